/*
 * Poses a copy of a figure in the shared world, photographs it at twice the size and shrinks the
 * result, then stacks the layers of an icon by pixel arithmetic. Averaging and layering work on
 * premultiplied colours; pictures are turned to straight alpha as the last step before they are
 * returned for saving.
 */
#include "studio.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "framing.h"
#include "offscreen.h"

namespace Braxo::Shot {

namespace {

// From a little left of the front and a little above, as figures are shown in menus.
constexpr Vector3 kView{-0.32f, -0.2f, 1};
// How long a figure idles before it is drawn, so that it stands in its idle pose.
constexpr int kSettleFrames = 12;

}  // namespace

// Adding 127 rounds to the nearest value: colour 200 at alpha 128 gives 25727 / 255, which is 100.
Image premultiplied(const Image& straight) {
    Image out = straight;
    for (size_t i = 0; i + 3 < out.pixels.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            out.pixels[i + c] = uint8_t((int(out.pixels[i + c]) * out.pixels[i + 3] + 127) / 255);
    return out;
}

// The inverse of premultiplied, but for rounding: colour 100 at alpha 128 comes back as 199, not
// 200. Clear pixels become black, which also avoids dividing by zero, and the cap holds colours
// that exceed their alpha.
Image straightened(const Image& premultiplied) {
    Image out = premultiplied;
    for (size_t i = 0; i + 3 < out.pixels.size(); i += 4) {
        const int a = out.pixels[i + 3];
        for (int c = 0; c < 3; ++c)
            out.pixels[i + c] =
                a == 0 ? 0 : uint8_t(std::min(255, (int(out.pixels[i + c]) * 255 + a / 2) / a));
    }
    return out;
}

// With premultiplied colours a clear pixel adds nothing to the sum, so edges do not pick up a dark
// or stray tint. An odd last row or column is dropped.
Image halved(const Image& source) {
    Image out(source.width / 2, source.height / 2);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            uint8_t* to = out.row(y) + size_t(x) * 4;
            for (int c = 0; c < 4; ++c) {
                const int sum = source.at(2 * x, 2 * y)[c] + source.at(2 * x + 1, 2 * y)[c] +
                                source.at(2 * x, 2 * y + 1)[c] + source.at(2 * x + 1, 2 * y + 1)[c];
                to[c] = uint8_t((sum + 2) / 4);
            }
        }
    return out;
}

// Pictures of different sizes leave `under` unchanged, and a mask of another size is ignored.
void layOver(Image& under, const Image& over, const Image* mask) {
    if (under.width != over.width || under.height != over.height) return;
    for (size_t i = 0; i + 3 < under.pixels.size(); i += 4) {
        int keep = 255;
        if (mask && mask->pixels.size() == under.pixels.size()) keep = mask->pixels[i + 3];
        const int a = over.pixels[i + 3] * keep / 255;
        // Alpha goes through the same sum as the colours. A half-clear 100 (alpha 128) over an
        // opaque 200 gives 100 + 200 * 127 / 255 = 199, and its alpha stays 255.
        for (int c = 0; c < 4; ++c) {
            const int source = over.pixels[i + c] * keep / 255;
            under.pixels[i + c] = uint8_t(std::min(255, source + under.pixels[i + c] * (255 - a) / 255));
        }
    }
}

Image Studio::draw(const GameObject& figure, int width, int height, float top, float bottom, float margin) {
    Ref<GameObject> subject = instantiate(figure);
    // Switched off before the box is measured, so that a shadow neither shows nor widens the
    // framing.
    if (Transform* shadow = subject->transform().find("Shadow")) shadow->gameObject().setActive(false);
    // The steps come before measuring, because the box has to fit the pose that is drawn.
    for (int i = 0; i < kSettleFrames; ++i) m_World.engine.step();

    // The part of the drawn box between `bottom` and `top` (shares of its height from the bottom).
    Bounds box = drawnBounds(*subject);
    const float low = box.center.y - box.extents.y, high = box.center.y + box.extents.y;
    // For an icon, bottom is 0.36 and top is 1: a figure from 0 to 2 high is cut to 0.72 to 2,
    // with its centre at 1.36 and a half height of 0.64.
    const float from = low + (high - low) * bottom, to = low + (high - low) * top;
    box.center.y = (from + to) * 0.5f;
    box.extents.y = (to - from) * 0.5f;

    auto target = RenderTexture::create(width * 2, height * 2, 4);
    m_World.graphics.setScreenSize(width * 2, height * 2);
    m_World.graphics.setScreenTarget(Ref<RenderTexture>(target));
    Ref<GameObject> eye = GameObject::create("Studio Camera");
    Ref<Camera> camera = eye->addComponent<Camera>();
    camera->setFieldOfView(22);
    camera->setBackgroundColor(Color(0, 0, 0, 0));
    frame(*camera, box, kView, margin);
    m_World.engine.step();
    Image drawn = m_World.graphics.capture();
    // The world is shared by all pictures, so the camera and the copy have to be gone before the
    // next figure is drawn.
    destroyImmediate(Ref<Object>(eye));
    destroyImmediate(Ref<Object>(subject));
    m_World.graphics.setScreenTarget({});
    if (drawn.empty()) return Image(width, height);
    return halved(drawn);
}

Image Studio::icon(const GameObject& figure, const Image& back, const Image& frame) {
    const int size = m_Sizes.icon;
    Image figureShot = draw(figure, size, size, 1.0f, 0.36f, 0.1f);
    Image out = premultiplied(back);
    // `back` can serve as the mask in its straight form, since only the mask's alpha is read and
    // premultiplying does not change alpha.
    layOver(out, figureShot, &back);
    layOver(out, premultiplied(frame));
    return straightened(out);
}

Image Studio::portrait(const GameObject& figure) {
    return straightened(draw(figure, m_Sizes.portraitWidth, m_Sizes.portraitHeight, 1.0f, 0.0f, 0.04f));
}

}  // namespace Braxo::Shot
