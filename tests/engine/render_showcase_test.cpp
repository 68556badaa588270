// Draws a small scene of every kind of renderer and writes it to render-showcase.png in the build
// folder, so that the look of the shaders can be judged by eye. The test checks what can be checked
// without eyes: the frame is drawn, and the lit and shaded sides of the figures differ.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "render_fixture.h"

namespace Braxo {
namespace {

// A tiled ground: two tones of moss with a lighter grout, enough to read depth by.
std::shared_ptr<Texture> groundTexture() {
    Image image(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The picture holds two by two tiles, alternating like a chessboard: x = 40, y = 10
            // gives 1 + 0, an odd sum, so the 138 tone. An even number of tiles each way keeps the
            // pattern going across the seams when it repeats.
            const bool tile = ((x / 32) + (y / 32)) % 2 == 0;
            const bool grout = x % 32 < 1 || y % 32 < 1;
            uint8_t* p = image.row(y) + x * 4;
            // Ranges from -6 to 6 and depends on nothing but the position, so each run draws the
            // same picture.
            const int noise = ((x * 37 + y * 91) % 13) - 6;
            p[0] = uint8_t(std::clamp((grout ? 70 : tile ? 150 : 138) + noise, 0, 255));
            p[1] = uint8_t(std::clamp((grout ? 62 : tile ? 132 : 120) + noise, 0, 255));
            p[2] = uint8_t(std::clamp((grout ? 72 : tile ? 112 : 104) + noise, 0, 255));
            p[3] = 255;
        }
    auto texture = Texture::fromImage(std::move(image));
    // The ground scales its texture coordinates by 4, which takes them past the picture's edge;
    // without repeating, the tiles would not go on there.
    texture->setWrap(WrapMode::Repeat);
    return texture;
}

// A gold coin: a disc with a darker rim and a highlight, transparent outside.
std::shared_ptr<Texture> coinTexture() {
    Image image(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // 15.5 is the middle of pixels 0 to 31, so the disc is symmetric.
            const float dx = float(x) - 15.5f, dy = float(y) - 15.5f;
            const float r = std::sqrt(dx * dx + dy * dy);
            uint8_t* p = image.row(y) + x * 4;
            // Brightness falls along the diagonal: 1 at the middle, 0.6 at dx = dy = 8, and held
            // at 1.2 from dx + dy = -8 on. 250 * 1.2 is 300, so the colours below have to be
            // clamped before they are narrowed to a byte.
            const float light = std::clamp(1.0f - (dx + dy) / 40.0f, 0.6f, 1.2f);
            const bool rim = r > 12.5f;
            p[0] = uint8_t(std::clamp((rim ? 190.0f : 250.0f) * light, 0.0f, 255.0f));
            p[1] = uint8_t(std::clamp((rim ? 120.0f : 196.0f) * light, 0.0f, 255.0f));
            p[2] = uint8_t(std::clamp((rim ? 30.0f : 70.0f) * light, 0.0f, 255.0f));
            p[3] = r < 15.5f ? 255 : 0;
        }
    return Texture::fromImage(std::move(image));
}

// A soft round shadow to lay under a figure.
std::shared_ptr<Texture> shadowTexture() {
    Image image(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const float dx = (float(x) - 15.5f) / 15.5f, dy = (float(y) - 15.5f) / 15.5f;
            const float fade = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            uint8_t* p = image.row(y) + x * 4;
            p[0] = 20;
            p[1] = 10;
            p[2] = 40;
            // Doubling the fade before clamping keeps the full 150 out to half the radius, then
            // lets it fall to 0 at the edge. At three quarters of the radius, fade is 0.25 and
            // alpha 75.
            p[3] = uint8_t(std::clamp(fade * 2.0f, 0.0f, 1.0f) * 150);
        }
    return Texture::fromImage(std::move(image));
}

// Takes only x and z from the position. The sprite is turned to lie flat and raised by 0.01, since
// at the ground's own height the two would fight over the depth test. The shadow picture is 32
// pixels at 32 a unit, so size is its width in world units.
void shadowUnder(const Ref<Sprite>& shadow, Vector3 at, float size) {
    auto object = GameObject::create("Shadow");
    object->transform().setPosition({at.x, 0.01f, at.z});
    object->transform().setEulerAngles({90, 0, 0});
    object->transform().setLocalScale({size, size, size});
    object->addComponent<SpriteRenderer>()->setSprite(shadow);
}

// Each figure gets a material of its own, so its colour reaches no other figure.
Ref<GameObject> figure(PrimitiveKind kind, Vector3 at, Vector3 scale, Color colour) {
    auto material = Material::create("Braxo/Toon");
    material->setColor(colour);
    auto object = createPrimitive(kind, enumName(kind), nullptr, Ref<Material>(material));
    object->transform().setPosition(at);
    object->transform().setLocalScale(scale);
    return object;
}

// The order matters: the target and the scene are set up first, one engine step follows, and only
// then is the picture captured, saved and measured.
TEST(RenderShowcase, ToonFiguresOnGroundWithASpriteAndALine) {
    Testing::RenderWorld world(true);
    BRAXO_NEED_GPU(world.attached, world.error);
    constexpr int kWidth = 288, kHeight = 512;
    auto target = RenderTexture::create(kWidth, kHeight, 4);
    world.graphics.setScreenSize(kWidth, kHeight);
    // The test's window is hidden and only 64 by 64, so the frame goes to a texture of the wanted
    // size instead.
    world.graphics.setScreenTarget(Ref<RenderTexture>(target));
    // The fog has the same colour as the camera's background, so the far ground fades into it
    // between 14 and 34 rather than ending in a hard edge.
    world.graphics.fog() = Fog{true, Color(0.16f, 0.13f, 0.32f, 1), FogMode::Linear, 14, 34};

    auto eye = GameObject::create("Main Camera");
    eye->transform().setPosition({0, 7.5f, -9.5f});
    eye->transform().setEulerAngles({34, 0, 0});
    auto camera = eye->addComponent<Camera>();
    camera->setFieldOfView(42);
    camera->setBackgroundColor(Color(0.16f, 0.13f, 0.32f, 1));

    auto ground = Material::create("Braxo/Toon");
    auto groundPicture = groundTexture();
    ground->setTexture(Ref<Texture>(groundPicture));
    ground->setTextureScale("_MainTex", {4, 4});
    ground->setFloat("_RimColorPower", 0);
    ground->setFloat("_Outline", 0);
    auto floor = createPrimitive(PrimitiveKind::Plane, "Ground", nullptr, Ref<Material>(ground));
    floor->transform().setLocalScale({2, 1, 4});
    floor->transform().setPosition({0, 0, 8});

    auto shadowPicture = shadowTexture();
    auto shadow = Sprite::create(Ref<Texture>(shadowPicture), 32);
    // These x and z values repeat those of the four figures below; move a figure and its shadow
    // has to move with it.
    shadowUnder(Ref<Sprite>(shadow), {-1.6f, 0, 1}, 2.6f);
    shadowUnder(Ref<Sprite>(shadow), {1.5f, 0, 0.5f}, 2.4f);
    shadowUnder(Ref<Sprite>(shadow), {0.2f, 0, 4}, 1.4f);
    shadowUnder(Ref<Sprite>(shadow), {-3.2f, 0, 6}, 1.4f);
    // Each height is half the figure's own, so that it stands on the ground: 0.8 for the cube of
    // 1.6, 1 for the sphere of 2.
    auto cube =
        figure(PrimitiveKind::Cube, {-1.6f, 0.8f, 1}, {1.6f, 1.6f, 1.6f}, Color(0.95f, 0.42f, 0.28f, 1));
    cube->transform().setEulerAngles({0, 35, 0});
    figure(PrimitiveKind::Sphere, {1.5f, 1.0f, 0.5f}, {2, 2, 2}, Color(0.35f, 0.62f, 1.0f, 1));
    figure(PrimitiveKind::Capsule, {0.2f, 1.0f, 4}, {1, 1, 1}, Color(0.55f, 0.9f, 0.45f, 1));
    figure(PrimitiveKind::Cylinder, {-3.2f, 0.6f, 6}, {1, 0.6f, 1}, Color(0.8f, 0.6f, 1.0f, 1));

    auto coinPicture = coinTexture();
    auto coinSprite = Sprite::create(Ref<Texture>(coinPicture), 32);
    for (int i = 0; i < 3; ++i) {
        auto coin = GameObject::create("Coin");
        coin->transform().setPosition({-0.4f + float(i) * 0.9f, 0.6f, -1.8f});
        // The same pitch as the camera's, so the coins face it squarely.
        coin->transform().setEulerAngles({34, 0, 0});
        coin->transform().setLocalScale({0.7f, 0.7f, 0.7f});
        coin->addComponent<SpriteRenderer>()->setSprite(Ref<Sprite>(coinSprite));
    }

    auto beam = GameObject::create("Beam")->addComponent<LineRenderer>();
    std::vector<Vector3> arc;
    // Counting to 24 inclusive gives 25 points and lets t reach 1. The height starts and ends at
    // 0.4 and peaks at 0.4 + 2.6 = 3 for t = 0.5.
    for (int i = 0; i <= 24; ++i) {
        const float t = float(i) / 24.0f;
        arc.push_back({-2.5f + 5 * t, 0.4f + 2.6f * std::sin(t * kPi), 2.5f + 1.5f * t});
    }
    beam->setPositions(arc);
    beam->setWidth(0.28f, 0.06f);
    beam->setColors(Color(1, 0.95f, 0.55f, 1), Color(1, 0.45f, 0.8f, 0.2f));
    beam->setSharedMaterial(Ref<Material>(Material::create("Braxo/Additive")));

    world.engine.step();
    Image image = world.graphics.capture();
    // Stops the test before pixels are read at positions worked out for this size.
    ASSERT_EQ(image.width, kWidth);
    std::string error;
    ASSERT_TRUE(savePng(image, std::string(BRAXO_BINARY_DIR) + "/render-showcase.png", error)) << error;

    // The sphere's lit side (upper left, toward the light) is brighter than its shaded side.
    const Vector3 lit = camera->worldToScreenPoint({1.5f - 0.5f, 1.0f + 0.5f, 0.5f - 0.5f});
    // Both points lie just inside the sphere of radius 1, at about 0.87 and 0.97 from its middle,
    // and on the side toward the camera, so they project onto its visible face.
    const Vector3 shade = camera->worldToScreenPoint({1.5f + 0.7f, 1.0f - 0.3f, 0.5f - 0.6f});
    auto brightness = [&](Vector3 p) {
        // Screen points count y from the bottom and the image counts rows from the top, so y = 0
        // reads row 511.
        const uint8_t* c = image.at(int(p.x), kHeight - 1 - int(p.y));
        return int(c[0]) + int(c[1]) + int(c[2]);
    };
    // The sums run up to 765; a margin of 30, or 10 a channel, keeps a tiny difference from
    // passing as shading.
    EXPECT_GT(brightness(lit), brightness(shade) + 30);
}

}  // namespace
}  // namespace Braxo
