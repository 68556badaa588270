// Drawing particles: one draw call a system, the data shaders' decoding, and a field of 2,500
// bullets written to particles-bullets.png in the build folder to be judged by eye. The last test
// prints the time a frame of those bullets takes to draw; it prints rather than fails, as the
// figure depends on the machine and its load.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <limits>

#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particles.h"
#include "engine/reflect/record.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/shape.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "render_fixture.h"

namespace Braxo {
namespace {

constexpr int kWidth = 576, kHeight = 1024;
constexpr float kPixelsPerUnit = 64;  // the camera shows 9 x 16 units of floor

struct Scene {
    Testing::RenderWorld world{true};
    std::shared_ptr<RenderTexture> target;
    Ref<Camera> camera;

    Scene() {
        if (!world.attached) return;
        target = RenderTexture::create(kWidth, kHeight, 1);
        world.graphics.setScreenSize(kWidth, kHeight);
        world.graphics.setScreenTarget(Ref<RenderTexture>(target));
        auto eye = GameObject::create("Main Camera");
        eye->transform().setPosition({0, 20, 0});
        eye->transform().setEulerAngles({90, 0, 0});  // straight down, +z up the screen
        camera = eye->addComponent<Camera>();
        camera->setOrthographic(true);
        camera->setOrthographicSize(float(kHeight) / kPixelsPerUnit / 2);
        camera->setBackgroundColor(Color(0.07f, 0.06f, 0.14f, 1));
    }
    // The pixel under a floor point, rows from the top.
    const uint8_t* at(const Image& image, float x, float z) const {
        const Vector3 p = camera->worldToScreenPoint({x, 0, z});
        return image.at(int(p.x), kHeight - 1 - int(p.y));
    }
};

Ref<ParticleSystem> bulletSystem(const std::string& name, const std::string& shader,
                                 Color tint = Color::white()) {
    auto object = GameObject::create(name);
    auto ps = object->addComponent<ParticleSystem>();
    ps->emission().enabled = false;
    ps->main().simulationSpace = SimulationSpace::World;
    ps->main().startLifetime = 100;
    ps->main().maxParticles = 4000;
    auto renderer = object->addComponent<ParticleRenderer>();
    renderer->setRenderMode(ParticleRenderMode::Horizontal);
    auto material = Material::create(shader);
    material->setColor(tint);
    renderer->setSharedMaterial(Ref<Material>(material));
    return ps;
}

void bullet(ParticleSystem& ps, Vector3 at, float angle, float speed, float size, Color32 color) {
    EmitParams p;
    p.position = at;
    p.velocity = Vector3(std::cos(angle * kDeg2Rad), 0, std::sin(angle * kDeg2Rad)) * speed;
    p.rotation = 90 - angle;
    p.startSize = size;
    p.startColor = color;
    ps.emit(p);
}

// Element colours of enemy bullets.
const Color32 kFlame(255, 92, 64), kAqua(72, 150, 255), kBreeze(90, 240, 120), kLight(255, 236, 120),
    kDark(190, 90, 255);

Vector3 around(Vector3 centre, float degrees, float radius) {
    return centre + Vector3(std::cos(degrees * kDeg2Rad), 0, std::sin(degrees * kDeg2Rad)) * radius;
}

// A bullet-hell moment: rings, a spiral, a fan of rice grains, aimed streams and pellets from the
// enemies above, the party's shots rising from below. 2,500 particles in eight systems.
int bulletField(std::vector<Ref<ParticleSystem>>& systems) {
    auto rings = bulletSystem("Rings", "Braxo/Particle Bullet");
    auto spiral = bulletSystem("Spiral", "Braxo/Particle Bullet");
    auto rice = bulletSystem("Rice", "Braxo/Particle Bullet");
    rice->gameObject().getComponent<ParticleRenderer>()->setRenderMode(ParticleRenderMode::Stretched);
    auto orbs = bulletSystem("Orbs", "Braxo/Particle Bullet");
    auto stream = bulletSystem("Stream", "Braxo/Particle Bullet");
    auto pellets = bulletSystem("Pellets", "Braxo/Particle Bullet");
    auto shots = bulletSystem("Shots", "Braxo/Particle Shot", Color(1, 0.8f, 0.35f, 1));
    auto ghosts = bulletSystem("Ghost shots", "Braxo/Particle Shot", Color(0.45f, 0.8f, 1, 1));
    systems = {rings, spiral, rice, orbs, stream, pellets, shots, ghosts};

    int count = 0;
    auto add = [&](ParticleSystem& ps, Vector3 at, float angle, float speed, float size, Color32 c) {
        bullet(ps, at, angle, speed, size, c);
        ++count;
    };
    const Vector3 boss(0, 0, 5.2f), left(-2.6f, 0, 2.4f), right(2.7f, 0, 3.4f), party(0, 0, -5.6f);
    // Rings widening from the two escorts, every other ring turned half a step.
    for (int ring = 0; ring < 8; ++ring)
        for (int k = 0; k < 36; ++k) {
            const float a = float(k) * 10 + float(ring % 2) * 5;
            const float r = 0.8f + float(ring / 2) * 1.15f;
            const bool west = ring % 2 == 0;
            add(*rings, around(west ? left : right, a, r), a, 3, 0.4f, west ? kFlame : kAqua);
        }
    // A five-armed spiral from the boss.
    for (int k = 0; k < 560; ++k) {
        const int arm = k % 5, step = k / 5;
        const float a = float(arm) * 72 + float(step) * 4.2f;
        add(*spiral, around(boss, a, 0.7f + float(step) * 0.07f), a + 50, 2, 0.34f, kDark);
    }
    // Rice grains fanning down from the boss.
    for (int k = 0; k < 400; ++k) {
        const float a = 222 + float(k % 25) * 4;
        add(*rice, around(boss, a, 1.2f + float(k / 25) * 0.62f), a, 4, 0.24f, kBreeze);
    }
    // A ring of large slow orbs.
    for (int k = 0; k < 30; ++k)
        add(*orbs, around({0, 0, 0.8f}, float(k) * 12, 3.3f), float(k) * 12, 1, 0.8f, kLight);
    // Streams aimed at the party from the escorts.
    for (int k = 0; k < 320; ++k) {
        const int lane = k % 8;
        const Vector3 from = lane < 4 ? left : right;
        const Vector3 to = party + Vector3(float(lane % 4) * 0.5f - 0.75f, 0, 0);
        const Vector3 way = (to - from).normalized();
        const float a = std::atan2(way.z, way.x) * kRad2Deg;
        add(*stream, from + way * (0.6f + float(k / 8) * 0.19f), a, 6, 0.22f, lane < 4 ? kLight : kFlame);
    }
    // Pellets scattered over the field.
    Random random(7);
    const Color32 palette[] = {kFlame, kAqua, kBreeze, kLight, kDark};
    while (count < 2500 - 160) {
        const Vector3 at(random.range(-4.3f, 4.3f), 0, random.range(-3.5f, 7.8f));
        add(*pellets, at, random.range(0.0f, 360.0f), 2, 0.2f, palette[random.range(0, 5)]);
    }
    // The party's shots: solid ones, and a volley not yet solid (green 0.1) that blinks (alpha).
    for (int k = 0; k < 120; ++k)
        add(*shots, {-0.9f + float(k % 6) * 0.36f, 0, -5.2f + float(k / 6) * 0.5f}, 90, 30, 0.7f,
            Color32(255, 255, 255, 255));
    for (int k = 0; k < 40; ++k)
        add(*ghosts, {-3 + float(k % 4) * 0.3f, 0, -5 + float(k / 4) * 0.6f}, 95, 30, 0.7f,
            Color32(255, 26, 255, 200));
    return count;
}

TEST(ParticleRender, ContentCanNameTheClassesAndTheShaders) {
    registerParticleTypes();
    EXPECT_TRUE(createByName("Braxo.ParticleSystem"));
    EXPECT_TRUE(createByName("Braxo.ParticleRenderer"));
    for (const char* name : {"Braxo/Particle", "Braxo/Particle Additive", "Braxo/Particle Bullet",
                             "Braxo/Particle Shot", "Braxo/Particle Number"})
        EXPECT_TRUE(Shader::find(name)) << name;
    EXPECT_TRUE(Shader::find("Braxo/Particle Number")->hasProperty("_Color7"));
}

TEST(ParticleRender, ASystemDrawsInOneCall) {
    Scene scene;
    BRAXO_NEED_GPU(scene.world.attached, scene.world.error);
    registerParticleTypes();
    for (const char* name : {"Braxo/Particle", "Braxo/Particle Additive", "Braxo/Particle Bullet",
                             "Braxo/Particle Shot", "Braxo/Particle Number"})
        EXPECT_TRUE(Shader::find(name)->program()) << name << " builds";
    auto ps = bulletSystem("Pellets", "Braxo/Particle Bullet");
    Random random(3);
    for (int i = 0; i < 2500; ++i)
        bullet(*ps, {random.range(-4.0f, 4.0f), 0, random.range(-7.0f, 7.0f)}, 0, 0, 0.3f, kAqua);
    scene.world.engine.step();
    EXPECT_EQ(scene.world.graphics.drawCalls(), 1);

    // Parked bullets (size 0) are alive but draw nothing, nor does a bullet at a place that is not a
    // number, which leaves the others drawn; a system of only those costs no call.
    std::vector<Particle> parked(ps->particleCount());
    ps->getParticles(parked);
    for (size_t i = 2; i < parked.size(); ++i) parked[i].startSize = 0;
    parked[0].position.x = std::numeric_limits<float>::quiet_NaN();
    ps->setParticles(parked);
    scene.world.engine.step();
    EXPECT_EQ(scene.world.graphics.drawCalls(), 1);
    parked[1].startSize = 0;
    ps->setParticles(parked);
    scene.world.engine.step();
    EXPECT_EQ(ps->particleCount(), 2500u);
    EXPECT_EQ(scene.world.graphics.drawCalls(), 0);
}

// Four particles over one spot of the floor, at four heights under a camera looking straight down:
// which one ends up on top tells the order they were drawn in. The last in the buffer is drawn last
// unsorted, the nearest with the distance sort, the oldest or the youngest with the age sorts.
TEST(ParticleRender, TheSortModesDrawTheLastTheNearestTheOldestOrTheYoungestOnTop) {
    Scene scene;
    BRAXO_NEED_GPU(scene.world.attached, scene.world.error);
    auto ps = bulletSystem("Stack", "Braxo/Particle");
    struct Row {
        float height, age;
        Color32 colour;
    };
    //                   nearest                oldest                  youngest               last
    const Row rows[] = {
        {3, 2, {255, 0, 0}}, {0, 5, {0, 255, 0}}, {1, 0.5f, {0, 0, 255}}, {2, 3, {255, 255, 0}}};
    std::vector<Particle> particles;
    for (const Row& row : rows) {
        Particle p;
        p.position = {0, row.height, 0};
        p.velocity = {};
        p.startSize = 1;
        p.startColor = row.colour;
        p.startLifetime = 10;
        p.remainingLifetime = 10 - row.age;
        particles.push_back(p);
    }
    auto renderer = ps->gameObject().getComponent<ParticleRenderer>();
    const std::pair<const char*, Color32> cases[] = {
        {R"({"sortMode": 0})", rows[3].colour},
        {R"({"sortMode": 1})", rows[0].colour},
        {R"({"sortMode": 2})", rows[1].colour},
        {R"({"sortMode": 3})", rows[2].colour},
    };
    for (const auto& [record, top] : cases) {
        std::string error;
        ASSERT_TRUE(readRecord(Json::parse(record).value, typeOf<ParticleRenderer>(), renderer.get(), &error))
            << error;
        ps->setParticles(particles);
        scene.world.engine.step();
        const Image image = scene.world.graphics.capture();
        ASSERT_FALSE(image.empty());
        const uint8_t* c = scene.at(image, 0, 0);
        EXPECT_NEAR(c[0], top.r, 8) << record;
        EXPECT_NEAR(c[1], top.g, 8) << record;
        EXPECT_NEAR(c[2], top.b, 8) << record;
    }
}

TEST(ParticleRender, NumberGlyphsTakeTheirSizeAndColourFromTheParticleColour) {
    Scene scene;
    BRAXO_NEED_GPU(scene.world.attached, scene.world.error);
    auto ps = bulletSystem("Numbers", "Braxo/Particle Number");
    ps->gameObject().getComponent<ParticleRenderer>()->setRenderMode(ParticleRenderMode::Billboard);
    // Colour id 2, 2 glyph units wide and 1 high, opaque; the particle itself is 0.01 across.
    EmitParams p;
    p.position = Vector3(0, 0, 0);
    p.velocity = Vector3();
    p.startSize = 0.01f;
    p.startColor = Color32(64, 32, 16, 255);
    ps->emit(p);
    scene.world.engine.step();
    const Image image = scene.world.graphics.capture();
    ASSERT_FALSE(image.empty());
    auto isGlyph = [&](float x, float z) {
        const uint8_t* c = scene.at(image, x, z);
        return c[0] > 200 && c[1] > 80 && c[1] < 140 && c[2] < 110;  // palette colour 2
    };
    EXPECT_TRUE(isGlyph(0, 0));
    EXPECT_TRUE(isGlyph(0.9f, 0.4f));
    EXPECT_TRUE(isGlyph(-0.9f, -0.4f));
    EXPECT_FALSE(isGlyph(1.15f, 0));
    EXPECT_FALSE(isGlyph(0, 0.6f));
}

TEST(ParticleRender, BulletFieldLooksLikeABulletHell) {
    Scene scene;
    BRAXO_NEED_GPU(scene.world.attached, scene.world.error);
    std::vector<Ref<ParticleSystem>> systems;
    ASSERT_EQ(bulletField(systems), 2500);
    scene.world.engine.step();
    EXPECT_LE(scene.world.graphics.drawCalls(), int(systems.size()));
    const Image image = scene.world.graphics.capture();
    ASSERT_FALSE(image.empty());
    std::string error;
    ASSERT_TRUE(savePng(image, std::string(BRAXO_BINARY_DIR) + "/particles-bullets.png", error)) << error;
}

TEST(ParticleRender, EnemyBulletsAreBrightWithADarkEdge) {
    Scene scene;
    BRAXO_NEED_GPU(scene.world.attached, scene.world.error);
    auto ps = bulletSystem("Orb", "Braxo/Particle Bullet");
    bullet(*ps, {0, 0, 0}, 0, 0, 2, kFlame);
    scene.world.engine.step();
    const Image image = scene.world.graphics.capture();
    ASSERT_FALSE(image.empty());
    const uint8_t* core = scene.at(image, 0, 0);
    const uint8_t* body = scene.at(image, 0.55f, 0);
    const uint8_t* rim = scene.at(image, 0.8f, 0);
    EXPECT_GT(core[1], 230);  // white-hot, though the bullet is red
    EXPECT_GT(body[0], 200);
    EXPECT_LT(body[1], body[0] - 60);
    EXPECT_LT(int(rim[0]) + rim[1] + rim[2], 90);  // darker than the body and about the ground
}

// Hostile bullets fly on the floor and turn their face to a camera that looks down the field at a
// slant: the lower half of such a bullet lies under the floor, and must still be drawn over it.
TEST(ParticleRender, ABulletOnTheFloorIsDrawnWholeOverTheGround) {
    Scene scene;
    BRAXO_NEED_GPU(scene.world.attached, scene.world.error);
    scene.camera->transform().setPosition({0, 14, -14});
    scene.camera->transform().setEulerAngles({45, 0, 0});
    auto ground = GameObject::create("Ground");
    ground->transform().setPosition({0, -0.5f, 0});
    auto slab = ground->addComponent<Shape>();
    slab->setKind(ShapeKind::Cube);
    slab->setSize({40, 1, 40});
    slab->setColor(Color(0.4f, 0.4f, 0.45f, 1));
    slab->apply();
    auto ps = bulletSystem("Orb", "Braxo/Particle Bullet");
    ps->gameObject().getComponent<ParticleRenderer>()->setRenderMode(ParticleRenderMode::Billboard);
    bullet(*ps, {0, 0, 0}, 0, 0, 2, kFlame);
    scene.world.engine.step();
    const Image image = scene.world.graphics.capture();
    ASSERT_FALSE(image.empty());
    const Vector3 centre = scene.camera->worldToScreenPoint({0, 0, 0});
    for (float up : {0.55f, -0.55f}) {  // units of the bullet's face, above and below its middle
        const uint8_t* body = image.at(int(centre.x), kHeight - 1 - int(centre.y + up * kPixelsPerUnit));
        EXPECT_GT(body[0], 200) << up;
        EXPECT_LT(body[1], body[0] - 60) << up;
    }
}

TEST(ParticleRender, ABulletFromATileOfASheetKeepsItsCoreBodyAndRim) {
    Scene scene;
    BRAXO_NEED_GPU(scene.world.attached, scene.world.error);
    auto ps = bulletSystem("Orb", "Braxo/Particle Bullet");
    ps->textureSheet() = {true, 8, 2, SheetFrameMode::Fixed, {}, 1, 13};
    bullet(*ps, {0, 0, 0}, 0, 0, 2, kFlame);
    scene.world.engine.step();
    const Image image = scene.world.graphics.capture();
    ASSERT_FALSE(image.empty());
    EXPECT_GT(scene.at(image, 0, 0)[1], 230);
    EXPECT_GT(scene.at(image, 0.55f, 0)[0], 200);
    const uint8_t* rim = scene.at(image, 0, 0.8f);
    EXPECT_LT(int(rim[0]) + rim[1] + rim[2], 90);
}

// A shot's quad is drawn cut down to where its glow can reach; what is left must still show the glow
// out to its edge on both sides, and leave the ground beyond it as it was.
TEST(ParticleRender, AShotIsDrawnOutToTheEdgeOfItsGlow) {
    Scene scene;
    BRAXO_NEED_GPU(scene.world.attached, scene.world.error);
    auto ps = bulletSystem("Shot", "Braxo/Particle Shot", Color(1, 0.8f, 0.35f, 1));
    ps->textureSheet() = {true, 4, 1, SheetFrameMode::Fixed, {}, 1, 2};
    bullet(*ps, {0, 0, 0}, 90, 0, 4, Color32(255, 255, 255, 255));
    scene.world.engine.step();
    const Image image = scene.world.graphics.capture();
    ASSERT_FALSE(image.empty());
    const uint8_t* ground = scene.at(image, 3, 0);
    auto off = [&](const uint8_t* p) {
        return std::abs(p[0] - ground[0]) + std::abs(p[1] - ground[1]) + std::abs(p[2] - ground[2]);
    };
    // Across the shot (4 units wide) its glow ends 4 / 4.8 units from the middle.
    for (float x : {0.0f, 0.5f, 0.6f, 0.7f}) {
        EXPECT_GT(off(scene.at(image, -x, 0)), x < 0.65f ? 40 : 5) << x;
        EXPECT_GT(off(scene.at(image, x, 0)), x < 0.65f ? 40 : 5) << x;
    }
    for (float x : {-0.9f, 0.9f, -1.5f, 1.5f}) EXPECT_EQ(off(scene.at(image, x, 0)), 0) << x;
}

TEST(ParticleRender, TimeToDrawTwoThousandFiveHundredBullets) {
    Scene scene;
    BRAXO_NEED_GPU(scene.world.attached, scene.world.error);
    std::vector<Ref<ParticleSystem>> systems;
    bulletField(systems);
    scene.world.engine.time().setTimeScale(0);  // the same field every frame, as the yardstick draws
    scene.world.engine.step();
    glFinish();
    constexpr int kFrames = 120;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
        scene.world.engine.step();
        glFinish();
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("particles %.3f ms/frame for 2,500 bullets at %d x %d (%s)\n", ms / kFrames, kWidth, kHeight,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    RecordProperty("ms_per_frame", std::to_string(ms / kFrames));
    // The software renderer draws the field in some 13 ms on the shared machine and the sprite
    // yardstick's 2,500 sprites in about 25; four times that is a field drawn wrong, not a slow minute.
    EXPECT_LT(ms / kFrames, 100.0) << "2,500 bullets should draw within 100 ms a frame";
}

}  // namespace
}  // namespace Braxo
