/*
 * Draws two UI scenes into a render texture, saves each capture as a PNG in the binary folder and
 * compares a few pixels. Both tests go the same way: set the target and screen sizes, install the
 * UI, build the scene, step the engine, capture. The first builds a retained tree of canvas
 * objects through UiWindow, which also makes its sprites from generated textures; the second uses
 * a component that issues its controls anew in each overlay call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/overlay_gui.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "render_fixture.h"

namespace Braxo {

class UiToolPanel final : public Component, public OverlayGuiDrawer {
    BRAXO_OBJECT(UiToolPanel, Component)
  public:
    // The only state kept between overlay calls: beginScrollView takes the old offset and returns
    // the new one.
    Vector2 scroll;
    void onOverlayGui() override {
        OverlayGui::button({0, 0, 200, 48}, "UIを非表示");
        // Areas are x, y, width, height. This one ends at x = 144, where the next begins, and that
        // one's 432 fills up the screen width of 576. Each begin needs its matching end, with the
        // scroll view closed before the area around it.
        OverlayGui::beginArea({0, 128, 144, 768});
        OverlayGui::button("テストプレイ");
        OverlayGui::button("弾パターンテスト");
        OverlayGui::endArea();
        OverlayGui::beginArea({144, 128, 432, 768});
        scroll = OverlayGui::beginScrollView(scroll);
        for (int i = 0; i < 30; ++i) {
            // Set on every pass, so that the yellow of the third button does not carry over to
            // those after it.
            OverlayGui::setContentColor(i == 2 ? Color::yellow() : Color::white());
            OverlayGui::button(i == 0 ? std::string("何もしない") : "Pattern " + std::to_string(i - 1));
        }
        OverlayGui::endScrollView();
        OverlayGui::endArea();
    }
    static void describe(Type<UiToolPanel>&) {}
};

namespace {

constexpr int kUiWidth = 576, kUiHeight = 1024;

// A rounded panel for nine-slicing: a light rim, a darker inside with a vertical gradient.
std::shared_ptr<Texture> panelTexture(Color top, Color bottom, Color rim, int size = 48, float radius = 14) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // (cx, cy) is the nearest point of the rectangle inset by radius on all sides, so
            // radius - d tells how far a pixel lies inside the rounded outline. The 0.5 takes the
            // pixel's centre.
            float cx = std::clamp(float(x) + 0.5f, radius, float(size) - radius);
            float cy = std::clamp(float(y) + 0.5f, radius, float(size) - radius);
            float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            // Fades over one pixel to smooth the outline. With size 48 and radius 14, the corner
            // pixel has d of about 19.1 and alpha 0, while the middle of the left edge has d =
            // 13.5 and alpha 1.
            float alpha = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            // Stays 0 for the outer pixels and then rises to 1. Going in from the left edge at
            // mid-height, radius - d is 0.5, 1.5, 2.5, 3.5, so three pixels show the rim and the
            // fourth is all fill.
            float edge = std::clamp(radius - d - 2.5f, 0.0f, 1.0f);  // inside the rim
            // Dividing by size - 1 gives row 0 exactly the top colour and the last row exactly the
            // bottom one.
            Color fill = Color::lerp(top, bottom, float(y) / float(size - 1));
            Color c = Color::lerp(rim, fill, edge);
            uint8_t* p = image.row(y) + x * 4;
            // Channels must lie in 0 to 1, since converting a float outside the byte's range is
            // undefined.
            p[0] = uint8_t(c.r * 255);
            p[1] = uint8_t(c.g * 255);
            p[2] = uint8_t(c.b * 255);
            // The colour is not multiplied by alpha, so half-covered pixels keep the full rim
            // colour.
            p[3] = uint8_t(alpha * 255);
        }
    return Texture::fromImage(std::move(image));
}

// Holds the canvas and shares ownership of every texture and sprite it makes, so those last at
// least as long as this object. Keep it alive while the scene is being drawn.
class UiWindow {
  public:
    UiWindow() {
        auto root = GameObject::create("Canvas");
        canvas = root->addComponent<Canvas>();
        root->addComponent<CanvasScaler>();
        panelSprite = sprite(
            panelTexture(Color(0.22f, 0.18f, 0.42f), Color(0.12f, 0.09f, 0.26f), Color(0.55f, 0.48f, 0.85f)));
        titleSprite = sprite(
            panelTexture(Color(1.0f, 0.84f, 0.42f), Color(0.86f, 0.56f, 0.16f), Color(1.0f, 0.95f, 0.75f)));
        rowSprite = sprite(panelTexture(Color(0.30f, 0.26f, 0.55f), Color(0.22f, 0.18f, 0.44f),
                                        Color(0.42f, 0.38f, 0.72f), 32, 9));
        buttonSprite = sprite(panelTexture(Color(0.98f, 0.72f, 0.30f), Color(0.80f, 0.42f, 0.12f),
                                           Color(1.0f, 0.93f, 0.70f), 40, 16));
    }

    Ref<Sprite> sprite(std::shared_ptr<Texture> texture) {
        m_Textures.push_back(texture);
        // Leaves a strip of four pixels in the middle to stretch: a width of 48 gives borders of
        // 22. The border must be no smaller than the corner radius, or the curve would stretch
        // too; the sizes used here give 22, 14 and 18 for radii 14, 9 and 16.
        float border = float(texture->width()) / 2 - 2;
        auto s = Sprite::create(Ref<Texture>(texture),
                                Rect(0, 0, float(texture->width()), float(texture->height())), {0.5f, 0.5f},
                                100, Vector4(border, border, border, border));
        m_Sprites.push_back(s);
        return Ref<Sprite>(s);
    }

    // A null parent puts the box directly under the canvas. Callers that need other anchors or
    // another pivot set them afterwards on the returned reference.
    RectTransform& box(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
        auto rt =
            GameObject::create(name, parent ? parent : &canvas->transform())->addComponent<RectTransform>();
        rt->setAnchoredPosition(position);
        rt->setSizeDelta(size);
        return *rt;
    }
    Picture& picture(RectTransform& r, Ref<Sprite> s, Color c = Color::white()) {
        auto p = r.gameObject().addComponent<Picture>();
        p->setSprite(s);
        // Slicing keeps the rounded corners at their own size however large the box is.
        p->setImageType(ImageType::Sliced);
        p->setColor(c);
        return *p;
    }
    Text& label(RectTransform& parent, const std::string& text, int size, TextAnchor anchor,
                Color c = Color::white()) {
        // The text gets a child object of its own, stretched over the parent with 12 units free at
        // the left and right. The zero size given here is replaced by the offsets, which are set
        // after the anchors because they are measured from them.
        RectTransform& r = box("Label", &parent.transform(), {}, {});
        r.setAnchorMin({0, 0});
        r.setAnchorMax({1, 1});
        r.setOffsetMin({12, 0});
        r.setOffsetMax({-12, 0});
        auto t = r.gameObject().addComponent<Text>();
        t->setText(text);
        t->setFontSize(size);
        t->setAlignment(anchor);
        t->setColor(c);
        return *t;
    }

    Ref<Canvas> canvas;
    Ref<Sprite> panelSprite, titleSprite, rowSprite, buttonSprite;

  private:
    std::vector<std::shared_ptr<Texture>> m_Textures;
    std::vector<std::shared_ptr<Sprite>> m_Sprites;
};

TEST(UiDraw, AWindowWithAListAndTextInThreeLanguages) {
    Testing::RenderWorld world(true);
    BRAXO_NEED_GPU(world.attached, world.error);
    auto target = RenderTexture::create(kUiWidth, kUiHeight, 4);
    // Target, graphics and input all get the same size; pixel() below counts on one canvas unit
    // being one pixel.
    world.graphics.setScreenSize(kUiWidth, kUiHeight);
    world.graphics.setScreenTarget(Ref<RenderTexture>(target));
    Input::setScreenSize(kUiWidth, kUiHeight);
    installUi(world.engine, &world.graphics);

    auto eye = GameObject::create("Camera")->addComponent<Camera>();
    eye->setBackgroundColor(Color(0.07f, 0.05f, 0.16f, 1));

    UiWindow ui;
    RectTransform& panel = ui.box("Panel", nullptr, {0, 0}, {520, 820});
    ui.picture(panel, ui.panelSprite);

    RectTransform& title = ui.box("Title", &panel.transform(), {0, -10}, {380, 72});
    title.setAnchorMin({0.5f, 1});
    title.setAnchorMax({0.5f, 1});
    title.setPivot({0.5f, 1});
    // Set again now that the anchors and pivot are at the top edge. The panel's top is at 820 / 2
    // = 410, so the title reaches from 364 to 436 and overlaps the edge.
    title.setAnchoredPosition({0, 26});
    ui.picture(title, ui.titleSprite);
    Text& heading = ui.label(title, "Quest Board  依頼", 34, TextAnchor::MiddleCenter);
    heading.setFontStyle(FontStyle::Bold);
    auto outline = heading.gameObject().addComponent<Outline>();
    outline->setEffectColor(Color(0.35f, 0.16f, 0.05f, 1));
    outline->setEffectDistance({2, -2});

    // A list of stages in a scroll view, taller than the view.
    RectTransform& view = ui.box("View", &panel.transform(), {0, 40}, {470, 560});
    view.gameObject().addComponent<Graphic>()->setColor(Color(0, 0, 0, 0.25f));
    view.gameObject().addComponent<Mask>();
    auto scroll = view.gameObject().addComponent<ScrollRect>();
    RectTransform& content = ui.box("Content", &view.transform(), {}, {0, 0});
    // Anchored to the view's top edge with the pivot at its own top, so the content grows
    // downwards as its height is fitted.
    content.setAnchorMin({0, 1});
    content.setAnchorMax({1, 1});
    content.setPivot({0.5f, 1});
    content.setAnchoredPosition({});
    auto column = content.gameObject().addComponent<VerticalLayoutGroup>();
    column->setPadding({10, 10, 10, 10});
    column->setSpacing(8);
    column->setChildControlWidth(true);
    column->setChildControlHeight(true);
    // Rows keep their preferred height instead of sharing out spare room.
    column->setChildForceExpandHeight(false);
    // Takes the height from the column: eight rows of 84, seven gaps of 8 and padding of 20 make
    // 748, more than the view's 560.
    content.gameObject().addComponent<ContentSizeFitter>()->setVerticalFit(FitMode::PreferredSize);
    scroll->setContent(Ref<RectTransform>(&content));
    scroll->setHorizontal(false);
    const char* rows[] = {"1-1  Forest Gate  森の門",  "1-2  Moonlit Ruins  月影の遺跡",
                          "1-3  Crystal Lake  水晶湖", "1-4  Ember Keep  炎の砦",
                          "1-5  Sky Garden  空中花园", "1-6  Storm Spire  雷鸣之塔",
                          "1-7  Abyss  深淵",          "1-8  Last Bastion  最后的堡垒"};
    int i = 0;
    for (const char* text : rows) {
        RectTransform& row = ui.box("Row", &content.transform(), {}, {0, 0});
        ui.picture(row, ui.rowSprite);
        auto e = row.gameObject().addComponent<LayoutElement>();
        // The column controls its children's size, so the row's height comes from here and not
        // from the zero size passed to box().
        e->setPreferredHeight(84);
        ui.label(row, text, 24, TextAnchor::MiddleLeft);
        RectTransform& gauge = ui.box("Gauge", &row.transform(), {-36, 0}, {44, 44});
        // Anchored to the middle of the row's right edge, with the centre 36 units in, which
        // leaves 14 between the ring and the edge.
        gauge.setAnchorMin({1, 0.5f});
        gauge.setAnchorMax({1, 0.5f});
        auto ring = gauge.gameObject().addComponent<Picture>();
        ring->setImageType(ImageType::Filled);
        // Grows row by row from one eighth in the first to a full ring in the last.
        ring->setFillAmount(float(i + 1) / 8.0f);
        ring->setColor(Color(0.45f, 0.95f, 0.65f, 1));
        ++i;
    }

    Text& sample = ui.label(panel, "", 22, TextAnchor::LowerCenter);
    // Mixes colour, bold and size tags with symbols, a character given by its bytes and a bold tag
    // that is never closed. No pixel of this line is checked below.
    sample.setText("<color=#FFD24AFF>★★★</color> <b>Bold</b> <size=30>Big</size> ▲▼× \xEE\x80\x80 <b>broken");
    // Must follow label(), which sets this offset to {12, 0}. The raised bottom edge keeps the
    // low-aligned text above the buttons.
    RectTransform::of(sample.gameObject())->setOffsetMin({12, 150});

    int clicks = 0;
    const char* buttons[] = {"OK", "キャンセル"};
    for (int b = 0; b < 2; ++b) {
        // Centres at -120 and 120 with a width of 200 leave a gap of 40 and end at 220, inside the
        // panel's half width of 260.
        RectTransform& r = ui.box(buttons[b], &panel.transform(), {b == 0 ? -120.0f : 120.0f, 60}, {200, 72});
        r.setAnchorMin({0.5f, 0});
        r.setAnchorMax({0.5f, 0});
        ui.picture(r, ui.buttonSprite);
        // The listener refers to a local of this test, so no click may be raised after the test
        // returns.
        r.gameObject().addComponent<Button>()->onClick().addListener([&] { ++clicks; });
        Text& t = ui.label(r, buttons[b], 28, TextAnchor::MiddleCenter);
        t.setFontStyle(FontStyle::Bold);
        t.gameObject().addComponent<Outline>()->setEffectColor(Color(0.4f, 0.18f, 0.04f, 1));
    }

    world.engine.step();
    world.engine.step();
    Image image = world.graphics.capture();
    ASSERT_EQ(image.width, kUiWidth);
    std::string error;
    // Saved before the pixel checks, so the picture is there to look at when one of them fails.
    ASSERT_TRUE(savePng(image, std::string(BRAXO_BINARY_DIR) + "/ui-window.png", error)) << error;

    // Canvas points count from the centre with y up, image pixels from the top left with y down.
    // The 288 and 512 are half of kUiWidth and kUiHeight and must change with them: (-280, 500)
    // becomes pixel (8, 12).
    auto pixel = [&](Vector2 canvasPoint) {
        const uint8_t* p = image.at(int(canvasPoint.x + 288), int(512 - canvasPoint.y));
        return Color32(p[0], p[1], p[2], p[3]);
    };
    // The list goes on below the view but the mask hides it: the panel shows there.
    EXPECT_GT(content.rect().height, 560);
    // The view is centred at y = 40 and 560 high, so its lower edge is at -240 and this point is
    // 12 below it. The content starts at 320 and reaches down to -428, so without the mask it
    // would extend past here.
    Color32 belowView = pixel({225, 40 - 280 - 12});
    // Plain panel a little further down, beside the buttons, which end at x = 220. The tolerance
    // of 12 leaves room for the panel's vertical gradient between the two points.
    Color32 panelInside = pixel({225, -290});
    EXPECT_NEAR(belowView.r, panelInside.r, 12);
    EXPECT_NEAR(belowView.b, panelInside.b, 12);
    // The title bar is gold, the backdrop deep violet.
    Color32 gold = pixel({-170, 410});
    EXPECT_GT(gold.r, 180);
    EXPECT_LT(gold.b, 140);
    // Left of the panel's edge at -260 and above the title, so only the camera's background is
    // there; its red of 0.07 is about 18 of 255.
    Color32 backdrop = pixel({-280, 500});
    EXPECT_LT(backdrop.r, 40);
}

TEST(UiDraw, TheDeveloperOverlayDrawsOverEverything) {
    Testing::RenderWorld world(true);
    BRAXO_NEED_GPU(world.attached, world.error);
    auto target = RenderTexture::create(kUiWidth, kUiHeight, 1);
    world.graphics.setScreenSize(kUiWidth, kUiHeight);
    world.graphics.setScreenTarget(Ref<RenderTexture>(target));
    Input::setScreenSize(kUiWidth, kUiHeight);
    installUi(world.engine, &world.graphics);
    GameObject::create("Camera")->addComponent<Camera>()->setBackgroundColor(Color(0.3f, 0.5f, 0.3f, 1));
    GameObject::create("Tools")->addComponent<UiToolPanel>();
    world.engine.step();
    Image image = world.graphics.capture();
    std::string error;
    ASSERT_TRUE(savePng(image, std::string(BRAXO_BINARY_DIR) + "/ui-overlay.png", error)) << error;
    // Inside a button the overlay's dark box covers the green backdrop; beside it the backdrop shows.
    const uint8_t* button = image.at(5, 140);
    // Plain image coordinates, y down: the areas end at 128 + 768 = 896, so row 1000 lies below
    // both.
    const uint8_t* backdrop = image.at(5, 1000);
    // Index 1 is green, the backdrop's strongest channel, so the dark box shows most clearly
    // there.
    EXPECT_LT(button[1], backdrop[1]);
}

}  // namespace
}  // namespace Braxo
