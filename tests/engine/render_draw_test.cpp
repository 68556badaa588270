#include <gtest/gtest.h>

#include <limits>

#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/quad_batch.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/shape.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "render_fixture.h"

namespace Braxo {

// Puts its mesh's corners pixelAt no number as the mesh is about to be drawn, after culling has passed it.
class CornerSpoiler final : public Component, public WillRenderListener {
    BRAXO_OBJECT(CornerSpoiler, Component)
  public:
    void onWillRender(Camera&) override {
        Ref<Mesh> mesh = gameObject().getComponent<MeshHolder>()->mesh();
        const float nan = std::numeric_limits<float>::quiet_NaN();
        mesh->setVertices(std::vector<Vector3>(mesh->vertexCount(), Vector3(nan, nan, nan)));
    }
    static void describe(Type<CornerSpoiler>&) {}
};

namespace {

constexpr int kDrawWidth = 96;
constexpr int kHeight = 128;

// A material of `shader` in `color`.
auto tinted(const char* shader, Color color) {
    auto made = Material::create(shader);
    made->setColor(color);
    return made;
}

Color32 pixelAt(const Image& image, int x, int yFromBottom) {
    const uint8_t* p = image.at(x, image.height - 1 - yFromBottom);
    return {p[0], p[1], p[2], p[3]};
}

struct DrawnScene {
    Testing::RenderWorld world{true};
    std::shared_ptr<RenderTexture> target = RenderTexture::create(kDrawWidth, kHeight);
    Ref<Camera> camera;

    DrawnScene() {
        if (!world.attached) return;
        world.graphics.setScreenSize(kDrawWidth, kHeight);
        world.graphics.setScreenTarget(Ref<RenderTexture>(target));
        auto eye = GameObject::create("Main Camera");
        eye->transform().setPosition({0, 0, -6});
        camera = eye->addComponent<Camera>();
        camera->setBackgroundColor(Color(0, 0, 0.25f, 1));
        camera->setFieldOfView(40);
    }
    Image frame() {
        world.engine.step();
        return world.graphics.capture();
    }
};

#define REQUIRE_GPU(scene) BRAXO_NEED_GPU((scene).world.attached, (scene).world.error)

TEST(RenderDraw, ALitCubeAndASpriteShowWhereTheCameraSeesThem) {
    DrawnScene s;
    REQUIRE_GPU(s);
    auto red = tinted("Braxo/Toon", Color(0.9f, 0.15f, 0.1f, 1));
    auto cube = createPrimitive(PrimitiveKind::Cube, "Cube", nullptr, Ref<Material>(red));
    cube->transform().setPosition({-0.8f, 0, 0});
    cube->transform().setEulerAngles({20, 35, 0});

    auto green = Texture::create(8, 8, Color32(20, 230, 40, 255));
    auto sprite = Sprite::create(Ref<Texture>(green), 8);  // 8 pixels a unit: one unit square
    auto holder = GameObject::create("Coin");
    holder->transform().setPosition({1.2f, 0, 0});
    holder->addComponent<SpriteRenderer>()->setSprite(Ref<Sprite>(sprite));

    Image image = s.frame();
    ASSERT_EQ(image.width, kDrawWidth);
    const Vector3 cubeAt = s.camera->worldToScreenPoint({-0.8f, 0, 0});
    const Vector3 spriteAt = s.camera->worldToScreenPoint({1.2f, 0, 0});
    const Color32 background = pixelAt(image, 2, 2);
    EXPECT_EQ(background, Color32(0, 0, 64, 255));
    const Color32 body = pixelAt(image, int(cubeAt.x), int(cubeAt.y));
    EXPECT_GT(body.r, 100);
    EXPECT_LT(body.g, body.r / 2);
    const Color32 coin = pixelAt(image, int(spriteAt.x), int(spriteAt.y));
    EXPECT_NEAR(coin.g, 230, 3);
    EXPECT_NEAR(coin.r, 20, 3);
    // The cube's outline and body, and the sprite.
    EXPECT_EQ(s.world.graphics.drawCalls(), 3);
}

TEST(RenderDraw, TransparencyDrawsBackToFrontAndNotANumberDrawsNothing) {
    DrawnScene s;
    REQUIRE_GPU(s);
    auto blue = tinted("Braxo/Unlit Transparent", Color(0, 0, 1, 0.5f));
    auto white = tinted("Braxo/Unlit Transparent", Color(1, 1, 1, 0.5f));
    // Made near first: sorting must still draw the far one first.
    auto nearQuad = createPrimitive(PrimitiveKind::Quad, "Near", nullptr, Ref<Material>(blue));
    nearQuad->transform().setPosition({0, 0, -1});
    auto farQuad = createPrimitive(PrimitiveKind::Quad, "Far", nullptr, Ref<Material>(white));
    farQuad->transform().setPosition({0, 0, 1});
    auto broken = createPrimitive(PrimitiveKind::Cube, "Broken");
    broken->transform().setLocalScale({std::numeric_limits<float>::quiet_NaN(), 1, 1});

    Image image = s.frame();
    const Color32 middle = pixelAt(image, kDrawWidth / 2, kHeight / 2);
    // Over the dark blue: white pixelAt half, then blue pixelAt half on top.
    EXPECT_NEAR(middle.r, 64, 4);
    EXPECT_NEAR(middle.b, 207, 4);
    EXPECT_EQ(s.world.graphics.drawCalls(), 2);
}

// A mesh whose place turns out to be no number only after culling has no depth to sort by. It draws
// nothing, and the others still draw back to front around it.
TEST(RenderDraw, AMeshWhoseDepthIsNoNumberLeavesTheOthersBackToFront) {
    DrawnScene s;
    REQUIRE_GPU(s);
    auto quad = [](const char* name, float z, Color color) {
        auto made = createPrimitive(PrimitiveKind::Quad, name, nullptr,
                                    Ref<Material>(tinted("Braxo/Unlit Transparent", color)));
        made->transform().setPosition({0, 0, z});
        return made;
    };
    // Made in an order that a sort misled by the spoilt one leaves as it is, the middle one last.
    auto farQuad = quad("Far", 1, Color(1, 1, 1, 0.5f));
    auto nearQuad = quad("Near", -1, Color(0, 0, 1, 0.5f));
    auto spoilt = quad("Spoilt", 0.5f, Color(1, 0, 0, 0.5f));
    spoilt->addComponent<CornerSpoiler>();
    auto middle = quad("Middle", 0, Color(0, 1, 0, 0.5f));

    const Image with = s.frame();
    const Color32 centre = pixelAt(with, kDrawWidth / 2, kHeight / 2);
    // Over the dark blue: white pixelAt half, then green, then blue.
    EXPECT_NEAR(centre.r, 32, 4);
    EXPECT_NEAR(centre.g, 96, 4);
    EXPECT_NEAR(centre.b, 167, 4);
    spoilt->setActive(false);
    const Image without = s.frame();
    EXPECT_TRUE(with.pixels == without.pixels);

    // A longer row, past where the sort stops placing one by one: every fourth spoilt, made out of
    // depth order, each in a colour of its own.
    for (auto* made : {&farQuad, &nearQuad, &middle}) (*made)->setActive(false);
    std::vector<Ref<GameObject>> row, spoiltOnes;
    for (int i = 0; i < 24; ++i) {
        const int k = i * 7 % 24;
        row.push_back(quad("Row", -1.5f + 0.125f * float(k),
                           Color(float(k % 3) * 0.5f, float(k % 4) / 3, float(k % 5) / 4, 0.5f)));
        if (i % 4 != 1) continue;
        row.back()->addComponent<CornerSpoiler>();
        spoiltOnes.push_back(row.back());
    }
    const Image rowWith = s.frame();
    for (auto& made : spoiltOnes) made->setActive(false);
    EXPECT_TRUE(rowWith.pixels == s.frame().pixels);
}

TEST(RenderDraw, AClearBlendedSheetCostsNoDrawUntilItFadesIn) {
    DrawnScene s;
    REQUIRE_GPU(s);
    auto dim = tinted("Braxo/Unlit Transparent", Color(0, 0, 0, 0));
    auto glow = tinted("Braxo/Additive", Color(1, 1, 1, 0));
    for (const auto& m : {dim, glow}) {
        auto sheet = createPrimitive(PrimitiveKind::Quad, "Sheet", nullptr, Ref<Material>(m));
        sheet->transform().setLocalScale({20, 20, 1});
    }
    Image image = s.frame();
    EXPECT_EQ(pixelAt(image, kDrawWidth / 2, kHeight / 2), Color32(0, 0, 64, 255));
    EXPECT_EQ(s.world.graphics.drawCalls(), 0);

    dim->setColor(Color(0, 0, 0, 0.5f));
    image = s.frame();
    EXPECT_NEAR(pixelAt(image, kDrawWidth / 2, kHeight / 2).b, 32, 2);
    EXPECT_EQ(s.world.graphics.drawCalls(), 1);
}

TEST(RenderDraw, FogFadesByDistanceInEachMode) {
    DrawnScene s;
    REQUIRE_GPU(s);
    auto white = Material::create("Braxo/Unlit");
    auto quad = createPrimitive(PrimitiveKind::Quad, "Wall", nullptr, Ref<Material>(white));
    quad->transform().setLocalScale({20, 20, 1});  // 6 units ahead, across the whole view
    struct Case {
        Fog fog;
        int expected;
    };
    const Case cases[] = {
        {Fog{false, Color(0, 0, 0, 1), FogMode::Linear, 0, 12, 0}, 255},
        {Fog{true, Color(0, 0, 0, 1), FogMode::Linear, 0, 12, 0}, 128},
        {Fog{true, Color(0, 0, 0, 1), FogMode::Exponential, 0, 0, 0.1f}, 140},         // e^-0.6
        {Fog{true, Color(0, 0, 0, 1), FogMode::ExponentialSquared, 0, 0, 0.1f}, 178},  // e^-0.36
    };
    for (const Case& c : cases) {
        s.world.graphics.fog() = c.fog;
        Image image = s.frame();
        EXPECT_NEAR(pixelAt(image, kDrawWidth / 2, kHeight / 2).r, c.expected, 2)
            << "mode " << int(c.fog.mode);
    }
}

TEST(RenderDraw, ToonRimAndGlowShowOnlyWhileTheirMaterialHasThem) {
    DrawnScene s;
    REQUIRE_GPU(s);
    // A black body, so that its edge shows only the red rim light and the red glow.
    auto toon = tinted("Braxo/Toon", Color(0, 0, 0, 1));
    toon->setColor("_RimColor", Color(1, 0, 0, 1));
    toon->setFloat("_Outline", 0);
    toon->setFloat("_RimPower", 1);
    createPrimitive(PrimitiveKind::Sphere, "Ball", nullptr, Ref<Material>(toon));
    const Vector3 edge = s.camera->worldToScreenPoint({0.47f, 0, 0});
    struct Case {
        float rim, glow;
        bool red;
    };
    for (const Case& c : {Case{1, 0, true}, Case{0, 0, false}, Case{0, 20, true}, Case{1, 20, true}}) {
        toon->setFloat("_RimColorPower", c.rim);
        toon->setFloat("_GlowAdd", c.glow);
        const Color32 at_edge = pixelAt(s.frame(), int(edge.x), int(edge.y));
        if (c.red)
            EXPECT_GT(at_edge.r, 60) << "rim " << c.rim << " glow " << c.glow;
        else
            EXPECT_LT(at_edge.r, 4) << "rim " << c.rim << " glow " << c.glow;
        EXPECT_LT(at_edge.g, 4);
    }
}

// Programs leave the picture out while it is plain white; one set later shows, and one taken off
// again leaves the material's colour.
TEST(RenderDraw, APictureShowsOnceItIsSetOnAMaterialThatDrewWithoutOne) {
    DrawnScene s;
    REQUIRE_GPU(s);
    auto red = Texture::create(4, 4, Color32(255, 0, 0, 255));
    for (const char* shader : {"Braxo/Unlit", "Braxo/Toon"}) {
        auto material = tinted(shader, Color(1, 1, 1, 1));
        material->setFloat("_Outline", 0);
        Ref<GameObject> cube = createPrimitive(PrimitiveKind::Cube, "Cube", nullptr, Ref<Material>(material));
        const Vector3 centre = s.camera->worldToScreenPoint({0, 0, 0});
        const Color32 plain = pixelAt(s.frame(), int(centre.x), int(centre.y));
        material->setTexture("_MainTex", Ref<Texture>(red));
        const Color32 pictured = pixelAt(s.frame(), int(centre.x), int(centre.y));
        material->setTexture("_MainTex", Ref<Texture>(&Texture::white()));
        const Color32 white = pixelAt(s.frame(), int(centre.x), int(centre.y));
        destroyImmediate(Ref<Object>(cube));
        EXPECT_GT(plain.g, 100) << shader;
        EXPECT_GT(pictured.r, 100) << shader;
        EXPECT_LT(pictured.g, 4) << shader;
        EXPECT_EQ(white, plain) << shader;
    }
}

// The ground's one pass gives the picture of the toon-lit ground with its patches blended over it
// as a layer of their own, level for level.
TEST(RenderDraw, GroundPassGivesTheGroundWithItsPatchesBlendedOver) {
    DrawnScene s;
    REQUIRE_GPU(s);
    auto wall = [](const char* name, const std::shared_ptr<Material>& material, float z) {
        Ref<GameObject> made = createPrimitive(PrimitiveKind::Plane, name, nullptr, Ref<Material>(material));
        made->transform().setPosition({0, 0, z});
        made->transform().setEulerAngles({-90, 0, 0});
        return made;
    };
    struct Case {
        Color32 ground, spot;
        float strength;
    };
    for (const Case& c : {Case{{90, 170, 60, 255}, {250, 240, 180, 255}, 0.35f},
                          Case{{200, 120, 33, 255}, {10, 20, 90, 200}, 0.35f},
                          Case{{17, 18, 19, 255}, {255, 255, 255, 255}, 0.8f},
                          Case{{128, 129, 130, 255}, {127, 126, 125, 101}, 0.5f}}) {
        auto groundPicture = Texture::create(4, 4, c.ground), spotPicture = Texture::create(4, 4, c.spot);
        auto toon = tinted("Braxo/Toon", Color(0.9f, 1, 0.8f, 1));
        toon->setTexture("_MainTex", Ref<Texture>(groundPicture));
        toon->setFloat("_RimColorPower", 0);
        toon->setFloat("_Outline", 0);
        auto layer = tinted("Braxo/Unlit Transparent", Color(1, 1, 1, c.strength));
        layer->setTexture("_MainTex", Ref<Texture>(spotPicture));
        Ref<GameObject> under = wall("Ground", toon, 1), over = wall("Patches", layer, 0.99f);
        const Color32 layered = pixelAt(s.frame(), kDrawWidth / 2, kHeight / 2);
        destroyImmediate(Ref<Object>(under));
        destroyImmediate(Ref<Object>(over));

        auto ground = tinted("Braxo/Ground", Color(0.9f, 1, 0.8f, 1));
        ground->setTexture("_MainTex", Ref<Texture>(groundPicture));
        ground->setTexture("_PatchTex", Ref<Texture>(spotPicture));
        ground->setColor("_PatchColor", Color(1, 1, 1, c.strength));
        Ref<GameObject> one = wall("Ground", ground, 1);
        const Color32 joined = pixelAt(s.frame(), kDrawWidth / 2, kHeight / 2);
        destroyImmediate(Ref<Object>(one));
        EXPECT_NE(layered, Color32(0, 0, 64, 255)) << "the layers were not drawn";
        EXPECT_EQ(joined, layered) << int(c.ground.r) << " under " << int(c.spot.r) << " at " << c.strength;
    }
}

TEST(RenderDraw, SpritesOfOneTextureJoinIntoOneDrawCall) {
    DrawnScene s;
    REQUIRE_GPU(s);
    auto texture = Texture::create(4, 4, Color32(255, 255, 255, 255));
    auto sprite = Sprite::create(Ref<Texture>(texture), 16);
    for (int i = 0; i < 12; ++i) {
        auto coin = GameObject::create("Coin");
        coin->transform().setPosition({float(i % 4) - 1.5f, float(i / 4) - 1.0f, 0});
        coin->addComponent<SpriteRenderer>()->setSprite(Ref<Sprite>(sprite));
    }
    s.frame();
    EXPECT_EQ(s.world.graphics.drawCalls(), 1);
}

TEST(RenderDraw, SmallMeshesOfOneMaterialJoinAndStillShowInPlace) {
    DrawnScene s;
    REQUIRE_GPU(s);
    auto gold = tinted("Braxo/Toon", Color(1, 0.8f, 0.1f, 1));
    for (int i = 0; i < 20; ++i) {
        auto coin = createPrimitive(PrimitiveKind::Cube, "Coin", nullptr, Ref<Material>(gold));
        coin->transform().setPosition({float(i % 5) - 2.0f, float(i / 5) - 1.5f, 0});
        coin->transform().setLocalScale({0.4f, 0.4f, 0.4f});
    }
    Image image = s.frame();
    EXPECT_EQ(s.world.graphics.drawCalls(), 2);  // every outline, then every body
    const Vector3 middle = s.camera->worldToScreenPoint({0, 0.5f, -0.2f});
    const Color32 c = pixelAt(image, int(middle.x), int(middle.y));
    EXPECT_GT(c.r, 150);
    EXPECT_GT(c.g, 100);
    EXPECT_LT(c.b, 90);
}

// The joined geometry's buffers are kept from frame to frame: each frame shows where the meshes are
// now, whether the geometry grew past its room or shrank, and a second camera in the frame shows its
// own.
TEST(RenderDraw, JoinedMeshesShowWhereTheyAreEachFrameAndInEachCamera) {
    DrawnScene s;
    REQUIRE_GPU(s);
    auto gold = tinted("Braxo/Toon", Color(1, 0.8f, 0.1f, 1));
    std::vector<Ref<GameObject>> coins;
    auto place = [&](size_t count, float x) {
        while (coins.size() < count)
            coins.push_back(createPrimitive(PrimitiveKind::Cube, "Coin", nullptr, Ref<Material>(gold)));
        for (size_t i = 0; i < coins.size(); ++i) {
            coins[i]->setActive(i < count);
            coins[i]->transform().setPosition({x + 0.3f * float(i % 4), 0.3f * float(i / 4) - 1.0f, 0});
            coins[i]->transform().setLocalScale({0.3f, 0.3f, 0.3f});
        }
    };
    auto goldAt = [&](const Image& image, Camera& camera, float x, float z = -0.2f) {
        const Vector3 p = camera.worldToScreenPoint({x, -1.0f, z});
        const Color32 c = pixelAt(image, int(p.x), int(p.y));
        return c.r > 150 && c.b < 90;
    };
    place(2, -1.5f);
    Image image = s.frame();
    EXPECT_TRUE(goldAt(image, *s.camera, -1.5f));
    EXPECT_FALSE(goldAt(image, *s.camera, 1.0f));
    place(24, 1.0f);  // more than the room of the first frame
    image = s.frame();
    EXPECT_FALSE(goldAt(image, *s.camera, -1.5f));
    EXPECT_TRUE(goldAt(image, *s.camera, 1.0f));
    place(2, -1.5f);
    image = s.frame();
    EXPECT_TRUE(goldAt(image, *s.camera, -1.5f));
    EXPECT_FALSE(goldAt(image, *s.camera, 1.0f));

    // A second camera on the right half of the screen, looking from the other side pixelAt the coins.
    place(2, -0.3f);
    s.camera->setRect({0, 0, 0.5f, 1});
    auto back = GameObject::create("Back Camera");
    back->transform().setPosition({0, 0, 6});
    back->transform().setRotation(Quaternion::euler(0, 180, 0));
    auto second = back->addComponent<Camera>();
    second->setBackgroundColor(Color(0, 0, 0.25f, 1));
    second->setFieldOfView(40);
    second->setRect({0.5f, 0, 0.5f, 1});
    second->setDepth(1);
    image = s.frame();
    EXPECT_TRUE(goldAt(image, *s.camera, -0.3f));
    EXPECT_GT(second->worldToScreenPoint({-0.3f, -1.0f, 0.2f}).x, kDrawWidth / 2);
    EXPECT_TRUE(goldAt(image, *second, -0.3f, 0.2f));
    EXPECT_FALSE(goldAt(image, *second, 0.6f, 0.2f));
}

// Figures are parts of one look in many colours: the colour rides in the vertices, so the parts draw
// together, each still in its own colour; a material that differs in anything else draws apart.
TEST(RenderDraw, MeshesWhoseMaterialsDifferOnlyInColourJoinAndKeepTheirColours) {
    DrawnScene s;
    REQUIRE_GPU(s);
    struct Part {
        float x;
        Color color;
        float rim;
    };
    const Part parts[] = {{-1.5f, Color(0.9f, 0.1f, 0.1f, 1), 0},
                          {0, Color(0.1f, 0.2f, 0.9f, 1), 0},
                          {1.5f, Color(0.1f, 0.9f, 0.1f, 1), 0.8f}};
    for (const Part& part : parts) {
        auto material = tinted("Braxo/Toon", part.color);
        material->setFloat("_RimColorPower", part.rim);
        for (float y : {-0.6f, 0.6f}) {
            auto cube = createPrimitive(PrimitiveKind::Cube, "Part", nullptr, Ref<Material>(material));
            cube->transform().setPosition({part.x, y, 0});
            cube->transform().setLocalScale({0.8f, 0.8f, 0.8f});
        }
    }
    Image image = s.frame();
    EXPECT_EQ(s.world.graphics.drawCalls(), 4);  // outlines and bodies of the two looks
    auto colourAt = [&](float x) {
        const Vector3 p = s.camera->worldToScreenPoint({x, 0.6f, -0.5f});
        return pixelAt(image, int(p.x), int(p.y));
    };
    const Color32 red = colourAt(-1.5f), blue = colourAt(0), green = colourAt(1.5f);
    EXPECT_GT(red.r, 2 * std::max(red.g, red.b));
    EXPECT_GT(blue.b, 2 * std::max(blue.r, blue.g));
    EXPECT_GT(green.g, 2 * std::max(green.r, green.b));
}

// A damage flash moves a toon material's "_FlashColor" and "_FlashPower" every frame; it rides in the
// vertices like the colour, so flashing parts still draw with the rest and still show their flash.
TEST(RenderDraw, FlashingToonPartsJoinAndStillShowTheirFlash) {
    DrawnScene s;
    REQUIRE_GPU(s);
    const float flashes[] = {0, 0.9f, 0.4f};
    for (int column = 0; column < 3; ++column) {
        auto material = tinted("Braxo/Toon", Color(0.1f, 0.1f, 0.6f, 1));
        material->setColor("_FlashColor", Color(1, 0, 0, 1));
        material->setFloat("_FlashPower", flashes[column]);
        for (float y : {-0.6f, 0.6f}) {
            auto cube = createPrimitive(PrimitiveKind::Cube, "Part", nullptr, Ref<Material>(material));
            cube->transform().setPosition({1.5f * float(column) - 1.5f, y, 0});
            cube->transform().setLocalScale({0.8f, 0.8f, 0.8f});
        }
    }
    Image image = s.frame();
    EXPECT_EQ(s.world.graphics.drawCalls(), 2);  // one look: its outlines, then its bodies
    auto redAt = [&](int column) {
        const Vector3 p = s.camera->worldToScreenPoint({1.5f * float(column) - 1.5f, 0.6f, -0.5f});
        return int(pixelAt(image, int(p.x), int(p.y)).r);
    };
    EXPECT_LT(redAt(0), 90);
    EXPECT_GT(redAt(1), 200);
    EXPECT_GT(redAt(2), redAt(0) + 60);
    EXPECT_GT(redAt(1), redAt(2) + 30);
}

// A shape far off draws a coarser level of itself, and still shows where it stands.
TEST(RenderDraw, ARoundShapeSmallOnScreenDrawsFewerTriangles) {
    DrawnScene s;
    REQUIRE_GPU(s);
    auto ball = GameObject::create("Ball")->addComponent<Shape>();
    ball->setKind(ShapeKind::Sphere);
    ball->setColor(Color(1, 0.85f, 0.1f, 1));
    ball->apply();
    uint32_t drawn = 0;
    detail::setDrawCallWatcher([&](const detail::DrawCallNote& n) {
        if (n.shader && n.shader->name() == "Braxo/Toon") drawn += n.indices;
    });
    auto trianglesAt = [&](float z) {
        ball->transform().setPosition({0, 0, z});
        drawn = 0;
        Image image = s.frame();
        const Vector3 p = s.camera->worldToScreenPoint({0, 0, z});
        EXPECT_GT(pixelAt(image, int(p.x), int(p.y)).r, 150) << "at " << z;
        return drawn / 3;
    };
    const uint32_t near = trianglesAt(0), far = trianglesAt(24);
    detail::setDrawCallWatcher({});
    EXPECT_EQ(near, ball->gameObject().getComponent<MeshHolder>()->sharedMesh()->triangles().size() / 3);
    EXPECT_GT(far, 0u);
    EXPECT_LT(far * 2, near);
}

// Far off, a shape with a wide outline draws its hull from a coarser level than its body, for the
// line still covers the body's edge; near, or with a line too thin to hide the difference, the hull
// keeps the body's triangles.
TEST(RenderDraw, AWideOutlineOnASmallShapeTakesACoarserHull) {
    DrawnScene s;
    REQUIRE_GPU(s);
    auto ball = GameObject::create("Ball")->addComponent<Shape>();
    ball->setKind(ShapeKind::Sphere);
    ball->apply();
    Ref<Material> material = ball->gameObject().getComponent<MeshRenderer>()->sharedMaterial();
    uint32_t body = 0, hull = 0;
    detail::setDrawCallWatcher([&](const detail::DrawCallNote& n) {
        if (!n.shader) return;
        if (n.shader->name() == "Braxo/Toon") body += n.indices / 3;
        if (n.shader->name() == "Braxo/Toon Outline") hull += n.indices / 3;
    });
    auto drawAt = [&](float z, float outline) {
        material->setFloat("_Outline", outline);
        ball->transform().setPosition({0, 0, z});
        body = hull = 0;
        s.frame();
        return std::pair(body, hull);
    };
    const auto [nearBody, nearHull] = drawAt(0, 0.03f);
    const auto [farBody, farHull] = drawAt(24, 0.03f);
    const auto [thinBody, thinHull] = drawAt(24, 0.0025f);
    detail::setDrawCallWatcher({});
    EXPECT_EQ(nearHull, nearBody);
    EXPECT_LT(farBody, nearBody);
    EXPECT_GT(farHull, 0u);
    EXPECT_LT(farHull, farBody);
    EXPECT_EQ(thinHull, thinBody);
}

// A line much wider than the usual one shows around a figure's parts, not over the parts beside and
// behind them: here the wide green line of a flat disc (a hat's brim) against a red ball a little
// behind it, and against the background above it, where it still shows.
TEST(RenderDraw, AWideOutlineShowsAroundThePartsBesideItNotOverThem) {
    DrawnScene s;
    REQUIRE_GPU(s);
    auto ball = [](const char* name, Vector3 pixelAt, Vector3 size, Color color, float outline) {
        auto shape = GameObject::create(name)->addComponent<Shape>();
        shape->setKind(ShapeKind::Sphere);
        shape->setColor(color);
        shape->apply();
        shape->transform().setPosition(pixelAt);
        shape->transform().setLocalScale(size);
        Ref<Material> material = shape->gameObject().getComponent<MeshRenderer>()->sharedMaterial();
        material->setFloat("_Outline", outline);
        material->setColor("_OutlineColor", Color(0, 1, 0, 1));
        return material;
    };
    Ref<Material> front = ball("Brim", {0, 0, 0}, {1, 1, 0.2f}, Color(0.2f, 0.2f, 1, 1), 0.03f);
    ball("Behind", {0.75f, 0, 0.6f}, {1, 1, 1}, Color(1, 0.1f, 0.1f, 1), 0);
    // The red ball's near surface just beside the disc, inside the wide line's reach.
    const Vector3 beside = s.camera->worldToScreenPoint({0.6f, 0, 0.12f});
    const Vector3 above = s.camera->worldToScreenPoint({0, 0.6f, 0});
    for (float outline : {0.03f, 0.0025f}) {
        front->setFloat("_Outline", outline);
        const Image image = s.frame();
        const Color32 red = pixelAt(image, int(beside.x), int(beside.y));
        EXPECT_GT(red.r, 100) << outline;
        EXPECT_LT(red.g, 60) << outline;
        const Color32 line = pixelAt(image, int(above.x), int(above.y));
        if (outline > 0.01f)
            EXPECT_GT(line.g, 150) << "the wide line shows against the background";
        else
            EXPECT_LT(line.g, 60) << "the usual line does not reach that far";
    }
}

TEST(RenderQuadBatch, RunsOfOneTextureAreOneDrawCallAndClipsCostNone) {
    Testing::RenderWorld world;
    auto a = Texture::create(2, 2, Color32(255, 0, 0, 255));
    auto b = Texture::create(2, 2, Color32(0, 255, 0, 255));
    QuadBatch batch;
    for (int i = 0; i < 10; ++i) {
        batch.setClip(i % 2 ? std::optional<Rect>(Rect(0, 0, 50, 50)) : std::nullopt);
        batch.quad(a.get(), Rect(float(i) * 10, 0, 10, 10), Rect(0, 0, 1, 1), Color32(255, 255, 255, 255));
    }
    batch.flush();
    EXPECT_EQ(batch.drawCalls(), 1);
    batch.resetDrawCalls();
    for (int i = 0; i < 10; ++i)
        batch.quad(i % 2 ? a.get() : b.get(), Rect(0, 0, 10, 10), Rect(0, 0, 1, 1),
                   Color32(255, 255, 255, 255));
    batch.flush();
    EXPECT_EQ(batch.drawCalls(), 10);
    batch.resetDrawCalls();
    // Triangles that name missing vertices are dropped; nothing left to draw costs nothing.
    const QuadVertex corners[3] = {};
    const uint16_t bad[3] = {0, 1, 7};
    batch.triangles(a.get(), corners, bad);
    batch.flush();
    EXPECT_EQ(batch.drawCalls(), 0);
}

// A piece with a corner that is not a number, or infinite, may show anywhere: a later piece does not
// go back under it to join an earlier run, whichever corner it is.
TEST(RenderQuadBatch, NoPieceJoinsAnEarlierRunPastOneWithACornerAtNoNumber) {
    Testing::RenderWorld world;
    auto a = Texture::create(2, 2, Color32(255, 0, 0, 255));
    auto b = Texture::create(2, 2, Color32(0, 255, 0, 255));
    const Color32 white(255, 255, 255, 255);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    QuadBatch batch;
    batch.setTransform(QuadBatch::pixelTransform(100, 100));
    struct Case {
        int corner;
        float x;
        int calls;
    };
    // All corners numbers first: the last piece lies apart from the middle one and joins the first.
    for (Case c : {Case{0, 60, 2}, Case{0, nan, 3}, Case{1, nan, 3}, Case{2, nan, 3}, Case{3, nan, 3},
                   Case{2, inf, 3}, Case{3, -inf, 3}}) {
        batch.quad(a.get(), Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), white);
        QuadVertex corners[4] = {{{60, 0}, {0, 0}, white},
                                 {{70, 0}, {1, 0}, white},
                                 {{70, 10}, {1, 1}, white},
                                 {{60, 10}, {0, 1}, white}};
        corners[c.corner].position.x = c.x;
        batch.quad(b.get(), corners);
        batch.quad(a.get(), Rect(30, 0, 10, 10), Rect(0, 0, 1, 1), white);
        batch.flush();
        EXPECT_EQ(batch.drawCalls(), c.calls) << c.corner << " " << c.x;
        batch.resetDrawCalls();
    }
}

// A veil's program draws the whole of its piece whatever the clip: a later piece under it must not
// go back before it to join an earlier run, or the veil would cover what lay on top of it.
TEST(RenderQuadBatch, APieceWhoseProgramIgnoresTheClipKeepsLaterPiecesAfterIt) {
    DrawnScene s;
    REQUIRE_GPU(s);
    s.camera->setCullingMask(0);
    auto red = Texture::create(2, 2, Color32(250, 0, 0, 255));
    auto veil = Material::create("Braxo/UI Fog");
    veil->setFloat("_DepthStart", 0);
    veil->setFloat("_BlurThick", 0.0001f);
    veil->setColor(Color(0, 0, 1, 0.5f));
    const Color32 white(255, 255, 255, 255);
    bool apart = false;
    int overlay = s.world.graphics.addOverlay([&](Camera* camera, QuadBatch& batch) {
        if (camera) return;
        auto piece = [&](Rect r, const Material* m) {
            batch.quad(m ? nullptr : red.get(), r, Rect(0, 0, 1, 1), white, m);
            if (apart) batch.flush();
        };
        piece(Rect(0, 0, 20, 20), nullptr);
        batch.setClip(Rect(70, 80, 20, 15));
        piece(Rect(0, 40, 96, 60), veil.get());
        batch.setClip(std::nullopt);
        piece(Rect(20, 60, 20, 20), nullptr);  // on the veil, away from its clip
    });
    const Image joined = s.frame();
    EXPECT_EQ(pixelAt(joined, 30, 70), Color32(250, 0, 0, 255));
    apart = true;
    EXPECT_EQ(joined.pixels, s.frame().pixels);
    s.world.graphics.removeOverlay(overlay);
}

// A piece joins an earlier run of its texture only past runs that lie elsewhere: the picture is the
// one drawn piece by piece, and the runs kept from a frame leave nothing behind in the next.
TEST(RenderQuadBatch, PiecesApartJoinEarlierRunsAndThePictureStaysTheSame) {
    DrawnScene s;
    REQUIRE_GPU(s);
    s.camera->setCullingMask(0);
    auto red = Texture::create(2, 2, Color32(250, 0, 0, 255));
    auto green = Texture::create(2, 2, Color32(0, 250, 0, 255));
    const Color32 white(255, 255, 255, 255);
    int mode = 0;  // 0 joined, 1 a draw call a piece, 2 one piece alone
    int overlay = s.world.graphics.addOverlay([&](Camera* camera, QuadBatch& batch) {
        if (camera) return;
        auto piece = [&](const Texture* t, Rect r) {
            batch.quad(t, r, Rect(0, 0, 1, 1), white);
            if (mode == 1) batch.flush();
        };
        if (mode == 2) return piece(green.get(), Rect(60, 60, 20, 20));
        for (int i = 0; i < 6; ++i) piece(i % 2 ? green.get() : red.get(), Rect(float(i) * 16, 0, 12, 40));
        piece(red.get(), Rect(0, 60, 40, 40));     // apart from the green row: joins the red one
        piece(green.get(), Rect(20, 80, 40, 40));  // over the red square
        piece(red.get(), Rect(25, 85, 10, 10));    // over the green: must not go back under it
        piece(green.get(), Rect(13, 0, 2, 40));    // in a gap of the row: joins the green run
    });
    const Image joined = s.frame();
    EXPECT_EQ(s.world.graphics.drawCalls(), 3);
    EXPECT_EQ(pixelAt(joined, 30, 90), Color32(250, 0, 0, 255));
    EXPECT_EQ(pixelAt(joined, 50, 110), Color32(0, 250, 0, 255));
    EXPECT_EQ(pixelAt(joined, 5, 65), Color32(250, 0, 0, 255));
    mode = 1;
    const Image single = s.frame();
    EXPECT_EQ(s.world.graphics.drawCalls(), 10);
    EXPECT_EQ(joined.pixels, single.pixels);
    mode = 0;
    s.frame();
    mode = 2;
    const Image alone = s.frame();
    EXPECT_EQ(s.world.graphics.drawCalls(), 1);
    EXPECT_EQ(pixelAt(alone, 5, 65), Color32(0, 0, 64, 255));
    EXPECT_EQ(pixelAt(alone, 30, 90), Color32(0, 0, 64, 255));
    EXPECT_EQ(pixelAt(alone, 70, 70), Color32(0, 250, 0, 255));
    s.world.graphics.removeOverlay(overlay);
}

TEST(RenderQuadBatch, QuadsShowInsideTheirClipOnly) {
    DrawnScene s;
    REQUIRE_GPU(s);
    s.camera->setCullingMask(0);
    int overlay = s.world.graphics.addOverlay([](Camera* camera, QuadBatch& batch) {
        if (camera) return;  // once, over the whole screen
        batch.setClip(Rect(0, 0, 48, 128));
        batch.quad(nullptr, Rect(0, 0, 96, 128), Rect(0, 0, 1, 1), Color32(255, 200, 0, 255));
    });
    Image image = s.frame();
    EXPECT_EQ(pixelAt(image, 10, 60), Color32(255, 200, 0, 255));
    EXPECT_EQ(pixelAt(image, 47, 60), Color32(255, 200, 0, 255));
    EXPECT_EQ(pixelAt(image, 48, 60), Color32(0, 0, 64, 255));
    EXPECT_EQ(s.world.graphics.drawCalls(), 1);
    s.world.graphics.removeOverlay(overlay);
}

// A picture from PNG bytes lets its pixels go once it is on the GPU: it still draws, reads back and
// draws again after its pixels were changed.
TEST(RenderPicture, APngPictureDrawsAndReadsBackAfterItsPixelsWentToTheGpu) {
    DrawnScene s;
    REQUIRE_GPU(s);
    s.camera->setCullingMask(0);
    Image picture(2, 2);
    const Color32 top(250, 10, 10, 255), bottom(10, 10, 250, 255);
    for (int x = 0; x < 2; ++x) {
        std::copy_n(&top.r, 4, picture.row(0) + x * 4);
        std::copy_n(&bottom.r, 4, picture.row(1) + x * 4);
    }
    std::string error;
    auto texture = Texture::fromPng(encodePng(picture), error);
    ASSERT_TRUE(texture) << error;
    texture->setFilter(FilterMode::Point);
    int overlay = s.world.graphics.addOverlay([&](Camera* camera, QuadBatch& batch) {
        if (!camera)
            batch.quad(texture.get(), Rect(0, 0, 96, 128), Rect(0, 0, 1, 1), Color32(255, 255, 255, 255));
    });
    Image image = s.frame();
    EXPECT_EQ(pixelAt(image, 40, 100), top);
    EXPECT_EQ(pixelAt(image, 40, 20), bottom);
    EXPECT_EQ(texture->pixel(0, 1), top);
    EXPECT_EQ(texture->image().pixels, picture.pixels);
    Image green(1, 1);
    green.pixels = {20, 240, 20, 255};
    texture->setPixels(0, 0, green);
    image = s.frame();
    EXPECT_EQ(pixelAt(image, 10, 100), Color32(20, 240, 20, 255));
    EXPECT_EQ(pixelAt(image, 90, 100), top);
    EXPECT_EQ(pixelAt(image, 40, 20), bottom);
    s.world.graphics.removeOverlay(overlay);
}

TEST(RenderPicture, PngBytesRoundTripAndBrokenOnesAreRefused) {
    Image image(3, 2);
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = uint8_t(i * 11);
    auto bytes = encodePng(image);
    ASSERT_FALSE(bytes.empty());
    std::string error;
    auto texture = Texture::fromPng(bytes, error);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->image().pixels, image.pixels);
    // Texture pixels count from the bottom left; the picture's first row is its top.
    EXPECT_EQ(texture->pixel(0, 1), Color32(0, 11, 22, 33));
    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(Texture::fromPng(bytes, error));
    EXPECT_FALSE(error.empty());
    const uint8_t junk[] = {1, 2, 3};
    EXPECT_FALSE(Texture::fromPng(junk, error));
}

}  // namespace
}  // namespace Braxo

namespace Braxo {
namespace {

TEST(RenderDraw, TheScreenTargetIsScaledIntoTheWindowWithBars) {
    Testing::RenderWorld world(true);
    BRAXO_NEED_GPU(world.attached, world.error);
    auto target = RenderTexture::create(32, 64, 4);
    world.graphics.setScreenSize(32, 64);
    world.graphics.setScreenTarget(Ref<RenderTexture>(target));
    auto eye = GameObject::create("Main Camera");
    eye->addComponent<Camera>()->setBackgroundColor(Color(1, 0, 0, 1));
    world.engine.step();
    // The test window is 64 x 64: the 1 : 2 picture fills the middle half.
    world.graphics.presentTarget(64, 64, Color(0, 0, 1, 1));
    Image window = readFramebuffer(0, 0, 64, 64);
    EXPECT_EQ(pixelAt(window, 4, 32), Color32(0, 0, 255, 255));
    EXPECT_EQ(pixelAt(window, 32, 32), Color32(255, 0, 0, 255));
    EXPECT_EQ(pixelAt(window, 60, 32), Color32(0, 0, 255, 255));
}

}  // namespace
}  // namespace Braxo
