// The sweep of the battle's effect components: each one, on the template of the sample game that
// carries it (or, for the components that battle code adds at run time, on the object that code
// gives it), changes what it should, comes through a pause with every value still a number, and
// cleans up after itself.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/baked_bundles.h"
#include "battle/battle_types.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/effects/auto_bone.h"
#include "battle/effects/bomb_effects.h"
#include "battle/effects/camera_effects.h"
#include "battle/effects/change_color.h"
#include "battle/effects/combined_mesh.h"
#include "battle/effects/earthquake.h"
#include "battle/effects/effect_helpers.h"
#include "battle/effects/event_receivers.h"
#include "battle/effects/fade_color.h"
#include "battle/effects/flash_color.h"
#include "battle/effects/follow.h"
#include "battle/effects/gimmick_effects.h"
#include "battle/effects/lifetime.h"
#include "battle/effects/material_color.h"
#include "battle/effects/particle_helpers.h"
#include "battle/effects/particle_switches.h"
#include "battle/effects/piece_movers.h"
#include "battle/effects/radius_rotation.h"
#include "battle/effects/rotate.h"
#include "battle/effects/scale_up_shots.h"
#include "battle/effects/skill_bullet_effects.h"
#include "battle/effects/skill_effects.h"
#include "battle/effects/tornado.h"
#include "battle/effects/types.h"
#include "battle/effects/vortex.h"
#include "battle/effects/web_magic.h"
#include "battle/party/calc.h"
#include "effect_fixture.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/controller.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/asset_types.h"
#include "engine/base/random.h"
#include "engine/log_capture.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "kit_bundle.h"

namespace Braxo::Play {
namespace {

using BattleTesting::EffectTest;
using BattleTesting::TreeAllNumbers;

// What an effect can change, read off its tree: each part kept apart, so that a row can name the
// one its component is there to change.
enum class Look { Colour, Size, Mesh, Position, Collider, Shown, Particles, Texture };

std::vector<float> Read(const GameObject& root, Look look) {
    std::vector<float> out;
    auto add = [&](std::initializer_list<float> values) { out.insert(out.end(), values); };
    std::vector<const Transform*> open{&root.transform()};
    while (!open.empty()) {
        const Transform* t = open.back();
        open.pop_back();
        const GameObject& obj = t->gameObject();
        switch (look) {
            case Look::Colour:
                for (auto& r : obj.getComponents<Renderer>())
                    for (const auto& m : r->materials())
                        for (const char* name : {"_Color", "_TintColor", "_FlashColor", "_RimColor"})
                            if (m && m->hasProperty(name)) {
                                Color c = m->color(name);
                                add({c.r, c.g, c.b, c.a});
                            }
                for (auto& r : obj.getComponents<Renderer>())
                    for (const auto& m : r->materials())
                        for (const char* name :
                             {"_FlashPower", "_HandleTime", "_GlowAdd", "_Outline", "_RimColorPower"})
                            if (m && m->hasProperty(name)) add({m->getFloat(name)});
                for (auto& g : obj.getComponents<Graphic>()) {
                    Color c = g->color();
                    add({c.r, c.g, c.b, c.a, g->enabled() ? 1.0f : 0.0f});
                    if (const Material* m = g->material().get(); m && m->hasProperty("_Color")) {
                        c = m->color("_Color");
                        add({c.r, c.g, c.b, c.a});
                    }
                }
                break;
            case Look::Size: {
                Vector3 v = t->localScale();
                add({v.x, v.y, v.z});
                break;
            }
            case Look::Mesh:
                for (auto& holder : obj.getComponents<MeshHolder>())
                    if (auto mesh = holder->sharedMesh()) {
                        add({static_cast<float>(mesh->vertexCount())});
                        for (const Vector3& v : mesh->vertices()) add({v.x, v.y, v.z});
                    }
                break;
            case Look::Position: {
                Vector3 p = t->position();
                Quaternion q = t->rotation();
                add({p.x, p.y, p.z, q.x, q.y, q.z, q.w});
                break;
            }
            case Look::Collider:
                for (auto& c : obj.getComponents<Collider>()) {
                    add({c->enabled() ? 1.0f : 0.0f, c->center().x, c->center().y, c->center().z});
                    if (auto* sphere = dynamic_cast<SphereCollider*>(c.get())) add({sphere->radius()});
                    if (auto* capsule = dynamic_cast<CapsuleCollider*>(c.get()))
                        add({capsule->radius(), capsule->height()});
                    if (auto* box = dynamic_cast<BoxCollider*>(c.get()))
                        add({box->size().x, box->size().y, box->size().z});
                }
                break;
            case Look::Shown:
                add({obj.activeSelf() ? 1.0f : 0.0f});
                for (auto& r : obj.getComponents<Renderer>()) add({r->enabled() ? 1.0f : 0.0f});
                break;
            case Look::Particles:
                for (auto& ps : obj.getComponents<ParticleSystem>()) {
                    const Color c = ps->main().startColor;
                    add({static_cast<float>(ps->particleCount()), c.r, c.g, c.b, c.a,
                         ps->main().startSize.constant()});
                }
                break;
            case Look::Texture:
                for (auto& r : obj.getComponents<Renderer>())
                    for (const auto& m : r->materials())
                        for (const char* name : {"_MainTex", "_MaskTex", "_DecalTex"})
                            if (m && m->hasProperty(name)) {
                                const Vector2 o = m->textureOffset(name);
                                add({o.x, o.y});
                            }
                break;
        }
        for (const Transform* c : t->children()) open.push_back(c);
    }
    return out;
}

// Every object of the active scene, at any depth. The "Quake_" wrappers that a shake puts above a
// layer container belong to the battle scene and stay; they are not counted.
size_t SceneObjects() {
    size_t n = 0;
    std::vector<const Transform*> open;
    for (auto& root : Engine::current().scenes().active().rootObjects())
        if (root) open.push_back(&root->transform());
    while (!open.empty()) {
        const Transform* t = open.back();
        open.pop_back();
        if (!t->gameObject().name().starts_with("Quake_")) ++n;
        for (const Transform* c : t->children()) open.push_back(c);
    }
    return n;
}

class SweepEffects : public EffectTest {
  protected:
    Ref<GameObject> space, mapRoot;
    Ref<GameObject> bulletsHost = GameObject::create("Bullets");
    Ref<mbBulletMan> bullets = bulletsHost->addComponent<mbBulletMan>();

    void SetUp() override {
        ::Braxo::Testing::registerBattleAndBelowTypes();
        mbBulletMan::SetInstance(bullets.get());
        space = GameObject::create("GameSpace");
        bullets->m_TargetObj = space;
        bullets->m_LayersObj.assign(COLLISION_LAYER_NUM, Ref<GameObject>());
        for (eCollisionLayer layer : {eCollisionLayer::MAP_GIMMICK, eCollisionLayer::MONSTER_GIMMICK})
            bullets->m_LayersObj[static_cast<size_t>(layer)] =
                GameObject::create(enumName(layer), &space->transform());
        Hud();
    }
    void TearDown() override {
        mbBulletMan::SetInstance(nullptr);
        EffectTest::TearDown();
    }

    Ref<GameObject> Template(const std::string& bundle, const std::string& path) {
        Ref<LoadedBundle> loaded = ::Braxo::Testing::OpenBakedBundle(bundle);
        if (!loaded) return {};
        return path.empty() ? Ref<GameObject>() : loaded->load<GameObject>(path);
    }

    // The player's pause, through the HUD's button; without a HUD, the time scale alone.
    void Pause() {
        if (mbUIMan::Instance())
            hud->UsePause();
        else
            gameTime().setTimeScale(gameTime().timeScale() == 0 ? 1.0f : 0.0f);
    }

    // Runs a row: `frames` frames, then its change check, a pause of 30 frames that must leave every
    // value a number, and then up to `cleanup` frames for its cleanup check.
    void Sweep(const std::string& name, const Ref<GameObject>& effect, int frames,
               const std::function<bool()>& changed, int cleanup, const std::function<bool()>& cleaned) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(effect);
        engine.run(frames);
        EXPECT_TRUE(changed()) << name << " changed nothing";
        Pause();
        engine.run(30);
        std::string bad;
        if (effect) EXPECT_TRUE(TreeAllNumbers(*effect, bad)) << bad;
        Pause();
        for (int i = 0; i < cleanup && !cleaned(); ++i) engine.step();
        EXPECT_TRUE(cleaned()) << name << " did not clean up";
    }
};

TEST_F(SweepEffects, ShakesOnTheirTemplatesMoveTheSceneryAndLetGo) {
    const char* paths[] = {"QuakeBossDead", "QuakeBossDead02", "QuakeBossDead03", "QuakeBomb"};
    auto gimmicks = bullets->m_LayersObj[static_cast<size_t>(eCollisionLayer::MAP_GIMMICK)];
    for (const char* path : paths) {
        auto source =
            Template("playasset", std::string("Assets/ABResources/Play/Player/Etc/") + path + ".prefab");
        auto shake = instantiate(*source);
        Ref<mbEarthquake> quake = shake->getComponent<mbEarthquake>();
        auto wrapper = [&] { return &gimmicks->transform().parent()->gameObject(); };
        float moved = 0;
        Sweep(
            path, shake, 10,
            [&] {
                moved = wrapper()->transform().localPosition().magnitude();
                return wrapper()->name() == "Quake_MAP_GIMMICK" && moved > 0;
            },
            400, [&] { return !quake && wrapper()->transform().localPosition() == Vector3(); });
        EXPECT_EQ(gimmicks->transform().localPosition(), Vector3());
        destroy(shake);
        engine.step();
        // Slow motion: the stage boss's shake holds the battle back for a moment.
        EXPECT_FLOAT_EQ(gameTime().timeScale(), hud->m_PlayTimeScale);
    }
}

TEST_F(SweepEffects, BossDeathSlowMotionRunsItsCurveAndRemovesOnlyItsChild) {
    auto source = Template("playasset", "Assets/ABResources/Play/Player/Etc/QuakeBossDead.prefab");
    auto shake = instantiate(*source);
    Transform* slow = shake->transform().find("SlowMotion");
    ASSERT_TRUE(slow);
    Ref<GameObject> slowObj(&slow->gameObject());
    Sweep(
        "mbTimeControl", shake, 3, [&] { return gameTime().timeScale() < 0.5f; }, 120,
        [&] { return !slowObj && gameTime().timeScale() == 1; });
    EXPECT_TRUE(shake);
}

TEST_F(SweepEffects, NumbersAndBannersRemoveThemselves) {
    const char* paths[] = {"PlayerDamageNumber", "PlayerHealNumber", "ItemGet", "RareItemGet"};
    Template("kitui", "");
    Template("playui", "");  // their animator controllers
    for (const char* path : paths) {
        auto source =
            Template("playasset", std::string("Assets/ABResources/Play/Scene/UI/") + path + ".prefab");
        ASSERT_TRUE(source) << path;
        auto shown = instantiate(*source);
        Ref<mbDestroy> timer = shown->getComponent<mbDestroy>();
        Sweep(
            path, shown, 2, [&] { return bool(timer) && timer->m_WaitTime > 0; }, 200,
            [&] { return !shown; });
    }
}

// A pickup's banner rises by its clip through its drift, which carries it to one side at a speed
// drawn once, for as long as the rise lasts, and then holds it there.
TEST_F(SweepEffects, PickupBannerDriftsToOneSideWhileItRises) {
    Template("kitui", "");
    Template("playui", "");
    auto source = Template("playasset", "Assets/ABResources/Play/Scene/UI/ItemGet.prefab");
    ASSERT_TRUE(source);
    Random::shared().reseed(11);
    auto banner = instantiate(*source);
    Transform* body = banner->transform().find("Body");
    ASSERT_TRUE(body);
    auto drift = body->gameObject().getComponent<Eff_UIDamageMove>();
    ASSERT_TRUE(drift && drift->_TexObj);
    engine.step();
    const float ran = drift->_ran;
    EXPECT_LE(std::fabs(ran), drift->_ranMax);
    EXPECT_GT(std::fabs(ran), 0);
    const Vector3 start = drift->_v3;
    engine.run(30);
    // Half way: as far aside as the speed and the time say, and risen as far as the clip said a
    // frame before (the clip moves after the drift has placed the banner).
    Vector3 at = body->localPosition();
    EXPECT_NEAR(at.x - start.x, ran * drift->_xPosMove * drift->_time, 1e-3f);
    EXPECT_GT(drift->_yPozAnimGet, 20);
    EXPECT_LT(drift->_yPozAnimGet, 40);
    EXPECT_NEAR(at.y, start.y + drift->_yPozAnimGet, 2);
    EXPECT_LT(at.y, start.y + drift->_yPozAnimGet);
    // Past the rise the drift holds a frame beyond its time, then stays.
    engine.run(40);
    const float held = body->localPosition().x;
    EXPECT_NEAR(held - start.x, ran * drift->_xPosMove * drift->_time, 1e-3f);
    EXPECT_GT(drift->_time, drift->_moveTime);
    EXPECT_LT(drift->_time, drift->_moveTime + 0.02f);
    engine.run(10);
    EXPECT_EQ(body->localPosition().x, held);
    destroy(banner);
}

// The wind ring round the gale drake's feet gutters out while its body flashes from a hit, and
// comes back whole once the flash is over.
TEST_F(SweepEffects, EnemyRingGuttersWhileItsBodyFlashes) {
    Template("kitfigure", "");
    Template("enemykit", "");
    auto source = Template("enemy0012", "Assets/ABResources/Play/Enemy/En_0012.prefab");
    ASSERT_TRUE(source);
    auto enemy = instantiate(*source);
    Transform* ring = enemy->transform().find("Extra/Ring");
    ASSERT_TRUE(ring);
    ASSERT_TRUE(enemy->getComponentInChildren<Eff_SeeObjectDamageColor>()->_seeObj);
    auto alpha = [&] { return ring->gameObject().getComponent<Renderer>()->material()->color("_Color").a; };
    engine.run(3);
    EXPECT_FLOAT_EQ(alpha(), 1);
    mbFlashColor::FlashRenderers(
        *enemy, {.color = Color(1, 1, 1, 1), .use3 = true, .lifeTime = 0.5f, .blinkCycle = 0.25f});
    float least = 1;
    for (int i = 0; i < 30; ++i) {
        engine.step();
        least = std::min(least, alpha());
    }
    EXPECT_LT(least, 0.2f);
    engine.run(60);
    EXPECT_FLOAT_EQ(alpha(), 1);
    destroy(enemy);
}

TEST_F(SweepEffects, CapeOfAUnitSwingsBehindItsMovementAndRestsAgain) {
    Template("kitfigure", "");
    auto source = Template("unit0012", "Assets/ABResources/Play/Player/Player0012.prefab");
    ASSERT_TRUE(source);
    auto unit = instantiate(*source);
    auto bone = unit->getComponentInChildren<Velk::App::cAutoBone>();
    ASSERT_TRUE(bone);
    engine.run(5);
    const Quaternion rest = bone->transform().localRotation();
    Sweep(
        "cAutoBone", unit, 20,
        [&] {
            unit->transform().setPosition(unit->transform().position() + Vector3(0.2f, 0, 0));
            engine.run(2);
            return !(bone->transform().localRotation() == rest);
        },
        1, [] { return true; });
    engine.run(300);
    EXPECT_LT(Quaternion::angle(bone->transform().localRotation(), rest), 10);
    destroy(unit);
    engine.step();
    EXPECT_FALSE(bone);
}

TEST_F(SweepEffects, StageGimmickVeilsBreatheAndFadeAwayWhenStopped) {
    for (const char* path : {"StageGimmick001", "StageGimmick002", "StageGimmick003"}) {
        auto source =
            Template("playasset", std::string("Assets/ABResources/Play/StageGimmick/") + path + ".prefab");
        auto veil = instantiate(*source);
        Ref<mbChangeColor> tint = veil->getComponent<mbChangeColor>();
        ASSERT_TRUE(tint);
        auto alpha = [&] {
            return veil->transform()
                .find("Veil")
                ->gameObject()
                .getComponent<Renderer>()
                ->material()
                ->color("_Color")
                .a;
        };
        engine.run(40);
        const float before = alpha();
        Sweep(
            path, veil, 40,
            [&] {
                const bool breathes = std::fabs(alpha() - before) > 0.01f;
                tint->m_Stop = true;
                return breathes;
            },
            120, [&] { return !veil; });
    }
}

// The effect components that sit on the sample game's templates, each on its own template: the
// fields its driver writes are written as the game writes them, after a few frames what the
// component is there to change has changed, a pause leaves every value a number, and once the effect
// is gone (by itself, or removed as its owner removes it) nothing it made is left in the scene.
TEST_F(SweepEffects, TemplateComponentsChangeTheirPartAndLeaveNothingBehind) {
    // Followers place themselves through the battle camera: the scene's main camera while no HUD
    // holds one.
    auto camera = GameObject::create("Main Camera");
    camera->addComponent<Camera>();
    camera->setTag("MainCamera");
    camera->transform().setPosition({0, 40, -48});
    camera->transform().setEulerAngles({44, 0, 0});
    // A stand-in for the unit on the field that followers ride on: it circles, so that whatever
    // follows it moves.
    auto pivot = GameObject::create("Pivot");
    auto unit = GameObject::create("Unit", &pivot->transform());
    unit->transform().setLocalPosition({3, 0, 0});
    unit->addComponent<mbInfo>()->m_CollisionLayer = eCollisionLayer::PLAYER;
    auto circle = pivot->addComponent<mbRotAnim>();
    circle->m_RotTarget = pivot;
    circle->m_RotSpeed = {0, 90, 0};
    auto followUnit = [&](GameObject& effect) {
        for (auto& follow : effect.getComponentsInChildren<mbFollow>(true)) follow->m_TargetObj = unit;
    };
    auto monsterGimmicks = [&] {
        return std::vector<float>{
            static_cast<float>(bullets->m_LayersObj[static_cast<size_t>(eCollisionLayer::MONSTER_GIMMICK)]
                                   ->transform()
                                   .childCount())};
    };

    struct Row {
        const char* components;  // what the row covers
        const char* bundle;
        const char* path;         // below Assets/ABResources/ without ".prefab", or a whole path
        std::vector<Look> looks;  // each must change
        int frames;
        bool removesItself;
        std::function<void(GameObject&)> drive = {};       // what its driver writes on creation
        std::function<std::vector<float>()> outside = {};  // what it changes outside its own tree
        int settle = 3;  // frames that what it made outside takes to go once it has gone
        // Rides on the unit: placed through the scene's camera, as in a battle without the HUD's.
        bool rides = false;
    };
    const Row rows[] = {
        {"Eff_LaserControl, Eff_MaterialColor, Eff_ColorJoint, mbLaserLength, Eff_LaserCharge, "
         "Eff_LineRendererControl",
         "playasset",
         "Play/Bullet/EnemyBullet006",
         {Look::Size, Look::Collider},
         70,
         false,
         // With no shooter to ride on, it stays where it was put.
         [](GameObject& laser) {
             for (auto& follow : laser.getComponentsInChildren<mbFollow>(true)) follow->setEnabled(false);
         }},
        {"Eff_LaserControl, Eff_LaserCharge (laser pylon)",
         "mapgimmick0028",
         "Play/MapGimmick/Gimmick028",
         {Look::Size, Look::Collider, Look::Shown},
         110,
         false},
        {"Eff_Invincible", "playasset", "Play/Player/Etc/PlayerBarrier", {Look::Size}, 30, false},
        {"Eff_RotationMove, Eff_SlowMapGimmick",
         "mapgimmick0049",
         "Play/MapGimmick/Gimmick049",
         {Look::Position},
         30,
         false},
        {"mbRotAnim, Eff_SlowMapGimmick",
         "mapgimmick0022",
         "Play/MapGimmick/Gimmick022",
         {Look::Position},
         30,
         false},
        {"mbFadeColor (fog)", "playasset", "Play/StageGimmick/StageGimmick004", {Look::Colour}, 90, false},
        {"mbFadeColor (darkness)",
         "playasset",
         "Play/StageGimmick/StageGimmick005",
         {Look::Colour},
         90,
         false},
        {"mbDestroy (vanish orb)", "playasset", "Play/Player/Etc/OrbVanish", {Look::Size}, 10, true},
        // The bombs, with the values their controllers write.
        {"Eff_Saint, Eff_MaterialColor (Saint)",
         "playasset",
         "Play/Player/Bomb/Bomb001",
         {Look::Size, Look::Collider, Look::Particles},
         40,
         false,
         [](GameObject& bomb) {
             bomb.getComponent<Eff_Saint>()->_lefiTime = 1;
             bomb.getComponentInChildren<Eff_MaterialColor>(true)->_attributeID = GM::eElement::Light;
         }},
        {"Eff_UDLR_Translate, Eff_CrazyShuriken, Eff_MaterialColor (Ghouls Scare-off)",
         "playasset",
         "Play/Player/Bomb/Bomb003",
         {Look::Position, Look::Particles},
         30,
         false,
         [](GameObject& bomb) {
             auto walls = bomb.getComponentInChildren<Eff_UDLR_Translate>(true);
             walls->_pos_U_Start = walls->_pos_R_Start = -1;
             walls->_pos_D_Start = walls->_pos_L_Start = 1;
             bomb.getComponentInChildren<Eff_CrazyShuriken>(true)->_lifeTime = 0.5f;
         }},
        {"Eff_CrazyShuriken, mbFollow (Crazy Shuriken)",
         "playasset",
         "Play/Player/Bomb/Bomb005",
         {Look::Position, Look::Particles},
         30,
         false,
         [&](GameObject& bomb) {
             followUnit(bomb);
             bomb.getComponentInChildren<Eff_CrazyShuriken>(true)->_lifeTime = 0.5f;
         },
         {},
         3,
         true},
        {"Eff_MagicSword, mbFollow (magic sword)",
         "playasset",
         "Play/Bullet/Shot045",
         {Look::Size, Look::Position, Look::Collider},
         60,
         false,
         [&](GameObject& sword) {
             followUnit(sword);
             auto look = sword.getComponentInChildren<Eff_MagicSword>(true);
             look->_sordScale = 1.5f;
             look->_rotationSpeed = 0.4f;
         },
         {},
         3,
         true},
        // The Yata sweep, with the distance and speed that its beam's container gives it from the
        // unit's values: the fan is built, the turning part spins and grows in.
        {"Eff_Radius_Rotation, mbFollow (Yata sweep)",
         "playasset",
         "Play/Bullet/Shot040",
         {Look::Mesh, Look::Position, Look::Size},
         20,
         false,
         [&](GameObject& beam) {
             followUnit(beam);
             auto sweep = beam.getComponentInChildren<Eff_Radius_Rotation>(true);
             sweep->_pos_X = 2;
             sweep->_pow = 360;
         },
         {},
         3,
         true},
        // The wind blade with a reach already flown: it fades and its cut goes off.
        {"Eff_XScaleUPShot (wind blade)",
         "playasset",
         "Play/Bullet5000/Shot5008",
         {Look::Colour, Look::Collider},
         20,
         false,
         [](GameObject& blade) { blade.getComponent<Eff_XScaleUPShot>()->_attackLength = 0; }},
        // The blood-trading slash widens by the time flown, at the speed its skill writes.
        {"Eff_XScaleUPShot (blood trading)",
         "playasset",
         "Play/Bullet6000/Shot6018",
         {Look::Size, Look::Collider},
         20,
         false,
         [](GameObject& slash) { slash.getComponent<Eff_XScaleUPShot>()->_timeScale = 12; }},
        // The samurai's second cut with its reach already flown: the blade and its edge fade.
        {"Eff_XScaleUPShot2xzPosition (second cut)",
         "playasset",
         "Play/Bullet5000/Shot5011",
         {Look::Colour},
         20,
         false,
         [](GameObject& cut) { cut.getComponent<Eff_XScaleUPShot2xzPosition>()->_attackLength = 0; }},
        // The hunting drone's marker, as its skill marks it: the reticle turns.
        {"Eff_HuntingDeone (hunting marker)",
         "playasset",
         "Play/Bullet/Shot062",
         {Look::Position},
         20,
         false,
         [](GameObject& marker) { marker.getComponent<Eff_HuntingDeone>()->_markActive = true; }},
        // The great boomerang, with the width, run and size its skill writes: the star runs ahead.
        {"Eff_BigShuriken (great boomerang)",
         "playasset",
         "Play/Bullet/Shot044",
         {Look::Position, Look::Size, Look::Collider},
         20,
         false,
         [](GameObject& star) {
             auto look = star.getComponent<Eff_BigShuriken>();
             look->_width = 2;
             look->_speed = 3;
             look->_scale = 2;
         }},
        // The shining spear at rest, with no unit to reach back to: its shaft shrinks to its base.
        {"Eff_YScaleUPShot (shining spear)",
         "playasset",
         "Play/Bullet/Shot033",
         {Look::Size, Look::Collider},
         10,
         false},
        // A web ray that rests: its burst swells in.
        {"Eff_WebMagicShot (web ray)",
         "playasset",
         "Play/Bullet/Shot059",
         {Look::Shown, Look::Size},
         20,
         false},
        // The samurai's cast draws its strokes by their masks.
        {"Eff_SamuraiShotControl (samurai cast)",
         "playasset",
         "Play/Player/Skill/Skill025",
         {Look::Texture},
         20,
         false},
        // A skill's cast effect shows its flash from its first frame on.
        {"Eff_SkillStartEffect (cast effect)",
         "playasset",
         "Play/Player/Skill/Skill003",
         {Look::Size},
         5,
         false},
        {"Eff_Tornado (whirlwind)",
         "playasset",
         "Play/Bullet/Shot046",
         {Look::Size, Look::Particles},
         30,
         false,
         [](GameObject& wind) {
             auto tornado = wind.getComponent<Eff_Tornado>();
             tornado->_effScale = 2;
             tornado->_lifeTime = 0.3f;
         }},
        {"Eff_Kessammusho (Blood Spray)",
         "playasset",
         "Play/Bullet6000/Shot6000",
         {Look::Particles},
         20,
         false},
        {"EFf_AimBomb, mbFollow (bomb cursor)",
         "playasset",
         "Play/Bullet/Shot019",
         {Look::Colour, Look::Position},
         40,
         false,
         [&](GameObject& cursor) {
             followUnit(cursor);
             cursor.getComponent<EFf_AimBomb>()->_active = true;
         },
         {},
         3,
         true},
        // The gauge and the mark that ride on the unit, as the HUD and the party give them.
        {"Eff_SkillDelayTime, Eff_ShaderHandleTime, Eff_MaterialColor, mbFollow (skill gauge)",
         "playasset",
         "Play/Player/Etc/UI_SkillGauge",
         {Look::Colour, Look::Texture, Look::Position},
         30,
         false,
         [&](GameObject& gauge) {
             followUnit(gauge);
             gauge.getComponent<Eff_MaterialColor>()->_attributeID = GM::eElement::Aqua;
             gauge.getComponent<Eff_SkillDelayTime>()->_directVU = 0.4f;
         },
         {},
         3,
         true},
        {"Eff_AnimatorTrigger, mbFollow (danger mark)",
         "playasset",
         "Play/Player/Etc/ColliderMark",
         {Look::Colour, Look::Position},
         30,
         false,
         [&](GameObject& mark) {
             followUnit(mark);
             mark.getComponentInChildren<Eff_AnimatorTrigger>(true)->_button = true;
         },
         {},
         3,
         true},
        {"Eff_PlayerMaterialAction (bomb shine)",
         "unit0012",
         "Assets/ABResources/Play/Player/Player0012.prefab",
         {Look::Colour},
         40,
         false,
         [](GameObject& figure) {
             figure.getComponentInChildren<Eff_PlayerMaterialAction>(true)->_bomShine = true;
         }},
        {"mbRotate (skill drone)",
         "playasset",
         "Play/Player/Skill/Skill033",
         {Look::Position},
         10,
         false,
         [](GameObject& drone) { drone.getComponent<mbRotate>()->m_RotAngle = 120; }},
        {"Eff_AttackMarkArea (arrow launcher's sensor)",
         "mapgimmick0023",
         "Play/MapGimmick/Gimmick023",
         {Look::Mesh},
         30,
         false,
         [](GameObject& launcher) {
             auto area = launcher.getComponentInChildren<Eff_AttackMarkArea>(true);
             area->_attackSine = true;
             area->_depth = 6;
             area->_angle = 40;
         }},
        // The monster gimmicks' looks, with the sizes their gimmicks give them.
        {"Eff_KnockBack (knock-back vortex)",
         "mongimmick0006",
         "Play/MonsterGimmick/MonsterGimmick006",
         {Look::Size},
         40,
         false,
         [](GameObject& vortex) {
             auto knock = vortex.getComponentInChildren<Eff_KnockBack>(true);
             knock->_repeatTime = 0.3f;
             knock->_effScale = 6;
         },
         monsterGimmicks,
         120},
        {"Eff_EnergyBurst, mbEarthquake (energy burst)",
         "mongimmick0007",
         "Play/MonsterGimmick/MonsterGimmick007",
         {Look::Size},
         30,
         false,
         [](GameObject& blast) { blast.getComponentInChildren<Eff_EnergyBurst>(true)->_effScale = 7; }},
    };
    Template("kitui", "");
    Template("kitfigure", "");
    Template("kiteffect", "");
    for (const Row& row : rows) {
        mbUIMan::SetInstance(row.rides ? nullptr : hud.get());
        const size_t before = SceneObjects();
        const std::string path = std::string(row.path).starts_with("Assets/")
                                     ? std::string(row.path)
                                     : std::string("Assets/ABResources/") + row.path + ".prefab";
        auto source = Template(row.bundle, path);
        ASSERT_TRUE(source) << row.path;
        auto effect = instantiate(*source);
        if (row.drive) row.drive(*effect);
        // The fog and darkness come in as their gimmick brings them.
        for (auto& fade : effect->getComponentsInChildren<mbFadeColor>(true))
            if (fade->object() != effect) fade->m_Start = true;
        // What changes is compared with the template as made; the fades, which hide their overlay on
        // their first frame and then bring it in, with that first frame.
        const bool fades = !effect->getComponentsInChildren<mbFadeColor>(true).empty();
        std::vector<std::vector<float>> first;
        const std::vector<float> outsideFirst = row.outside ? row.outside() : std::vector<float>();
        if (!fades)
            for (Look look : row.looks) first.push_back(Read(*effect, look));
        engine.step();
        ASSERT_TRUE(effect) << row.components << " went on its first frame";
        if (fades)
            for (Look look : row.looks) first.push_back(Read(*effect, look));
        Sweep(
            row.components, effect, row.frames,
            [&] {
                if (!effect) return false;
                bool all = true;
                for (size_t i = 0; i < row.looks.size(); ++i)
                    if (Read(*effect, row.looks[i]) == first[i]) {
                        ADD_FAILURE() << row.components << ": look " << static_cast<int>(row.looks[i])
                                      << " stood still";
                        all = false;
                    }
                if (row.outside && row.outside() == outsideFirst) {
                    ADD_FAILURE() << row.components << ": nothing changed outside it";
                    all = false;
                }
                return all;
            },
            row.removesItself ? 300 : 1, [&] { return row.removesItself ? !effect : true; });
        if (effect) destroy(effect);
        for (int i = 0; i < row.settle && SceneObjects() != before; ++i) engine.step();
        engine.run(3);
        EXPECT_EQ(SceneObjects(), before) << row.components << " left objects behind";
    }
    mbUIMan::SetInstance(hud.get());
}

// The battle camera's dim: raised as the last unit falls, it darkens the field on the camera's cover
// (holding still through a pause, as it runs on game time), and once lowered it clears and hides the
// cover again.
TEST_F(SweepEffects, BattleCameraDimDarkensAndClearsItsCover) {
    Template("kitui", "");
    Template("playui", "");
    Template("bench01", "");
    auto scene = ::Braxo::Testing::BakedStore().findScene("bench01");
    ASSERT_TRUE(scene);
    Ref<GameObject> cameraSource;
    for (auto& root : scene->roots())
        if (root && root->name() == "Main Camera") cameraSource = root;
    ASSERT_TRUE(cameraSource);
    auto camera = instantiate(*cameraSource);
    auto dim = camera->getComponent<Eff_CameraDimFade>();
    ASSERT_TRUE(dim);
    Ref<GameObject> cover(&camera->transform().find("DimCover")->gameObject());
    engine.step();
    const std::vector<float> clear = Read(*cover, Look::Colour);
    dim->_dimOn = true;
    Sweep(
        "Eff_CameraDimFade", camera, 20,
        [&] {
            dim->_dimOn = false;
            return cover->activeSelf() && Read(*cover, Look::Colour) != clear;
        },
        60, [&] { return !cover->activeSelf() && dim->_time <= 0; });
}

// The wyvern's lair hangs its miasma over the ground while the stage's boss lives: on screen, it
// finds the boss among the enemies, and once the boss has gone into its death state it waits its
// time and lifts, leaving nothing shown; a pause leaves every value a number.
TEST_F(SweepEffects, LairMiasmaLiftsAfterTheBossFalls) {
    Graphics graphics(engine);  // its culling tells the miasma that it is seen
    auto camera = GameObject::create("Main Camera");
    camera->addComponent<Camera>();
    camera->setTag("MainCamera");
    camera->transform().setPosition({0, 40, -48});
    camera->transform().setEulerAngles({44, 0, 0});
    auto enemies = GameObject::create("ENEMY", &space->transform());
    Template("kitground", "");
    Template("kitfigure", "");
    Template("enemykit", "");
    Template("kiteffect", "");
    auto part = instantiate(*Template("map0001", "Assets/ABResources/Play/Map/Stage001/Part003.prefab"));
    ASSERT_TRUE(part);
    part->transform().setPosition({0, 0, -20});
    auto lift = part->getComponentInChildren<Eff_BossMapEffectColtrol>();
    ASSERT_TRUE(lift);
    Ref<GameObject> murk(&part->transform().find("Miasma/Murk")->gameObject());
    engine.run(3);
    EXPECT_TRUE(lift->_camIn && lift->_bossFindRun) << "the lair's miasma is not seen on screen";

    auto boss = instantiate(*Template("boss0001", "Assets/ABResources/Play/Enemy/Boss001.prefab"));
    ASSERT_TRUE(boss);
    boss->transform().setParent(&enemies->transform());
    boss->transform().setPosition({0, 0, 10});
    engine.run(70);  // the look-up runs once a second
    ASSERT_TRUE(lift->_bossAnimator) << "the miasma did not find the boss";
    engine.run(60);
    EXPECT_TRUE(murk->activeSelf()) << "the miasma lifted while the boss lives";
    lift->_bossAnimator->setTrigger("Dead");
    Sweep(
        "Eff_BossMapEffectColtrol", part, 30, [&] { return lift->timOn && !lift->_button; }, 240,
        [&] { return lift->_button && !murk->activeSelf(); });
    for (auto& motes : part->getComponentsInChildren<ParticleSystem>(true))
        EXPECT_FALSE(motes->gameObject().activeInHierarchy());
}

// A boss's attack carries its own events: as it begins the body flares through its rim-lit
// materials and dies down again, the hands crack with sparks where they meet (for the bosses with
// arms), and the blow bursts at the main muzzle with dust at the feet. No event goes unheard.
TEST_F(SweepEffects, BossAttacksFlareSparkAndBurst) {
    ::Braxo::Testing::LogCapture log;
    for (const char* kit : {"kitfigure", "enemykit", "kiteffect"}) Template(kit, "");
    struct Boss {
        const char* bundle;
        const char* path;
        const char* trigger;
        bool hands;  // arms that meet in the attack
    };
    const Boss bosses[] = {
        {"boss0001", "Assets/ABResources/Play/Enemy/Boss001.prefab", "ActionA", true},
        {"boss0002", "Assets/ABResources/Play/Enemy/Boss002.prefab", "ActionA", true},
        {"boss0006", "Assets/ABResources/Play/Enemy/Boss006.prefab", "Attack_04", false},
        {"boss0011", "Assets/ABResources/Play/Enemy/Boss011.prefab", "ActionA", true},
        {"boss0026", "Assets/ABResources/Play/Enemy/Boss026.prefab", "ActionA", true},
        {"boss0053", "Assets/ABResources/Play/Enemy/Boss053.prefab", "ActionA", true},
    };
    for (const Boss& b : bosses) {
        SCOPED_TRACE(b.path);
        auto boss = instantiate(*Template(b.bundle, b.path));
        ASSERT_TRUE(boss);
        auto model = boss->transform().find("Body/Model");
        ASSERT_TRUE(model);
        auto animator = model->gameObject().getComponent<Animator>();
        auto flare = model->gameObject().getComponent<Eff_ColorChangeEvent>();
        auto spark = model->gameObject().getComponent<Eff_DistanceSpark>();
        ASSERT_TRUE(animator && flare && spark && model->gameObject().getComponent<Eff_EventPertilce>());
        auto emitter = [&](const char* name) {
            return boss->transform()
                .find(std::string("Body/") + name)
                ->gameObject()
                .getComponent<ParticleSystem>();
        };
        Ref<Material> body;
        for (auto& r : model->gameObject().getComponentsInChildren<Renderer>())
            if (r->material() && r->material()->hasProperty("_RimPower")) {
                body = r->material();
                break;
            }
        ASSERT_TRUE(body);
        engine.run(10);
        animator->setTrigger(b.trigger);
        float flash = 0, nearest = 1e9f;
        bool burst = false, dust = false, sparked = false, burstAtMuzzle = false;
        const Vector3 muzzle = boss->transform().find("Body/Muzzle")->position();
        for (int f = 0; f < 60; ++f) {
            engine.step();
            flash = std::max(flash, body->getFloat("_FlashPower"));
            const Vector3 l = spark->_targetPosition[0]->transform().position();
            const Vector3 r = spark->_targetPosition[1]->transform().position();
            nearest = std::min(nearest, (l - r).magnitude());
            if (emitter("Burst")->particleCount() > 0 && !burst) {
                burst = true;
                burstAtMuzzle = (emitter("Burst")->transform().position() - muzzle).magnitude() < 1e-3f;
            }
            dust = dust || emitter("Stomp")->particleCount() > 0;
            sparked = sparked || emitter("Spark")->particleCount() > 0;
        }
        EXPECT_GT(flash, 0.3f) << "the body did not flare";
        EXPECT_TRUE(burst && burstAtMuzzle) << "no burst at the muzzle";
        EXPECT_TRUE(dust) << "no dust at the feet";
        EXPECT_EQ(sparked, b.hands) << "hands came within " << nearest;
        engine.run(60);
        EXPECT_FLOAT_EQ(body->getFloat("_FlashPower"), 0) << "the flare did not die down";
        destroy(boss);
        engine.step();
    }
    EXPECT_FALSE(log.contains("has the event method")) << log.text();
}

// The spawn manager's pooled hit and burst effects (element tint only): each request writes the
// element, sets the new effect up and bursts it, so its emitters take the element colour and throw
// particles; through a pause every value stays a number, and its particles run out afterwards (the
// pooled object itself stays for the next request).
TEST_F(SweepEffects, PooledEffectsBurstInTheRequestsElementAndRunOut) {
    Template("boot", "");
    for (int id = 1; id <= 7; ++id) {
        const std::string name = "Effect00" + std::to_string(id);
        auto source = Template("boot", "Assets/Resources/Play/Scene/Effect/" + name + ".prefab");
        ASSERT_TRUE(source) << name;
        auto effect = instantiate(*source);
        auto tints = effect->getComponentsInChildren<Eff_MaterialColor>(true);
        ASSERT_FALSE(tints.empty()) << name;
        const std::vector<float> authored = Read(*effect, Look::Particles);
        for (auto& tint : tints) {
            tint->_attributeID = GM::eElement::Flame;
            tint->RunAwakeActively();
            tint->Emit(1, true);
        }
        Sweep(
            name, effect, 2, [&] { return Read(*effect, Look::Particles) != authored; }, 300,
            [&] {
                for (auto& ps : effect->getComponentsInChildren<ParticleSystem>(true))
                    if (ps->particleCount() > 0) return false;
                return true;
            });
        destroy(effect);
        engine.step();
    }
}

// The components that battle code adds to its own objects, each on such an object.
TEST_F(SweepEffects, RunTimeComponentsOnTheObjectsTheirCallersGiveThem) {
    // A hit flash on an enemy body returns to its colours and goes.
    auto body = ToonCube("Enemy");
    mbFlashColor::FlashRenderers(
        *body, {.color = Color::white(), .use3 = true, .lifeTime = 0.1f, .blinkCycle = 0.05f});
    Ref<mbFlashColor> flash = body->getComponent<mbFlashColor>();
    float peak = 0;
    Sweep(
        "mbFlashColor", body, 2,
        [&] {
            peak = MaterialOf(body)->getFloat("_FlashPower");
            return peak > 0;
        },
        60, [&] { return !flash && MaterialOf(body)->getFloat("_FlashPower") == 0; });

    // A vortex spawns swirls under the monster-gimmick layer; they and it stop.
    auto swirl = GameObject::createTemplate("Swirl");
    auto vortexObj = GameObject::create("Vortex");
    auto vortex = vortexObj->addComponent<Eff_Vortex>();
    vortex->_effObject = Ref<GameObject>(swirl);
    vortex->_effPbjectLifeTime = 0.5f;
    auto layer = bullets->m_LayersObj[static_cast<size_t>(eCollisionLayer::MONSTER_GIMMICK)];
    Sweep(
        "Eff_Vortex", vortexObj, 2, [&] { return layer->transform().childCount() == 1; }, 400,
        [&] { return !vortex->enabled() && layer->transform().childCount() == 0; });

    // A colour cycle tints its overlay and restores it when stopped.
    auto overlay = ToonCube("Overlay");
    auto tintObj = GameObject::create("Tint");
    auto tint = tintObj->addComponent<mbChangeColor>();
    tint->m_Target = overlay;
    tint->m_Colors = ParticleGradient({{Color(1, 0.4f, 0.2f, 1), 0}, {Color(0.2f, 0.4f, 1, 1), 1}}, {});
    Sweep(
        "mbChangeColor", tintObj, 20,
        [&] {
            tint->m_Stop = true;
            return !(MaterialOf(overlay)->color("_Color") == Color(0.2f, 0.4f, 0.6f, 1));
        },
        60, [&] { return !tintObj && MaterialOf(overlay)->color("_Color") == Color(0.2f, 0.4f, 0.6f, 1); });

    // The Yata beam's sweep, taken from the beam's template, as the container ends it: its blade
    // shrinks away and the sweep goes 0.1 s later, leaving nothing.
    Template("kiteffect", "");
    auto beam = instantiate(*Template("playasset", "Assets/ABResources/Play/Bullet/Shot040.prefab"));
    Transform* part = beam->transform().find("Sweep");
    ASSERT_TRUE(part);
    Ref<GameObject> sweep(&part->gameObject());
    part->setParent(nullptr);
    destroy(beam);
    Ref<Eff_Radius_Rotation> ring = sweep->getComponent<Eff_Radius_Rotation>();
    ASSERT_TRUE(ring);
    ring->_pos_X = 2;
    ring->_pow = 180;
    float blade = 1;
    Sweep(
        "Eff_Radius_Rotation", sweep, 10,
        [&] {
            ring->_fadeOut = true;
            destroy(sweep, 0.3f);
            return ring->RingMesh() && ring->RingMesh()->vertexCount() == 34 && ring->_yataPos &&
                   ring->_yataPos->transform().localPosition() == Vector3(-2, 0, 0);
        },
        60,
        [&] {
            if (ring && ring->_yataPos) blade = ring->_yataPos->transform().localScale().x;
            return !sweep;
        });
    EXPECT_EQ(blade, 0) << "the blade did not shrink away before the sweep went";
}

// The map props that change as a stage plays, on the map parts that carry them: the ruined city's
// arch, whose lintel turns see-through over the unit, and the frozen cave's ice spire, whose shards
// break out of its one mesh and grow back.

class MapProps : public ::testing::Test {
  protected:
    Engine engine;
    Ref<GameObject> bulletsHost = GameObject::create("Bullets");
    Ref<mbBulletMan> bullets = bulletsHost->addComponent<mbBulletMan>();

    void SetUp() override {
        ::Braxo::Testing::registerBattleAndBelowTypes();
        mbBulletMan::SetInstance(bullets.get());
        // The battle's camera: high behind the unit's end of the field, looking up it.
        auto camera = GameObject::create("Main Camera");
        camera->addComponent<Camera>();
        camera->setTag("MainCamera");
        camera->transform().setPosition({0, 40, -48});
        camera->transform().setEulerAngles({44, 0, 0});
    }
    void TearDown() override { mbBulletMan::SetInstance(nullptr); }

    static Ref<GameObject> Part(const std::string& map, const std::string& path) {
        for (const char* kit : {"kitground", "kiteffect"}) ::Braxo::Testing::OpenBakedBundle(kit);
        Ref<LoadedBundle> loaded = ::Braxo::Testing::OpenBakedBundle(map);
        if (!loaded) return {};
        Ref<GameObject> source = loaded->load<GameObject>(path);
        return source ? instantiate(*source) : Ref<GameObject>();
    }
    static Ref<GameObject> Find(const Ref<GameObject>& root, const char* path) {
        Transform* found = root ? root->transform().find(path) : nullptr;
        return found ? Ref<GameObject>(&found->gameObject()) : Ref<GameObject>();
    }
};

TEST_F(MapProps, ArchLintelClearsOverTheUnitAndComesBackWhole) {
    auto part = Part("map0005", "Assets/ABResources/Play/Map/Stage005/Part002.prefab");
    auto lintel = Find(part, "Arch/Lintel");
    ASSERT_TRUE(lintel);
    auto fade = lintel->getComponent<mbAlphaControl>();
    auto renderer = lintel->getComponent<MeshRenderer>();
    ASSERT_TRUE(fade && renderer);
    ASSERT_EQ(fade->m_AlphaMaterial.size(), 1u);
    ASSERT_TRUE(fade->m_BaseMaterial.front() && fade->m_AlphaMaterial.front());
    auto shaderOf = [&] { return renderer->sharedMaterial()->shader()->name(); };
    EXPECT_EQ(shaderOf(), "Braxo/Toon");
    // The stone's colour comes from its material, the same in both.
    EXPECT_EQ(fade->m_AlphaMaterial.front()->color(), fade->m_BaseMaterial.front()->color());
    EXPECT_LT(fade->m_BaseMaterial.front()->color().r, 0.9f);

    // The unit stands well aside: the arch stays as it is.
    auto unit = GameObject::create("Unit");
    bullets->m_PlayerObj = unit;
    unit->transform().setPosition(lintel->transform().position() + Vector3(0, -4.55f, -14));
    engine.run(20);
    EXPECT_EQ(fade->m_Alpha, 1);
    EXPECT_EQ(shaderOf(), "Braxo/Toon");

    // Under the lintel, where it hides the unit from the camera, it fades to its least alpha in
    // the see-through material.
    const Vector3 hidden = cCalc::GetFloorPos(cCalc::GetMainCamera(false), lintel->transform().position());
    unit->transform().setPosition(hidden + Vector3(1.2f, 0, 0));
    engine.run(5);
    EXPECT_LT(fade->m_Alpha, 1);
    EXPECT_GT(fade->m_Alpha, fade->m_MinAlpha);
    EXPECT_EQ(shaderOf(), "Braxo/Toon Transparent");
    engine.run(60);
    EXPECT_FLOAT_EQ(fade->m_Alpha, fade->m_MinAlpha);
    EXPECT_FLOAT_EQ(renderer->sharedMaterial()->color().a, fade->m_MinAlpha);

    // Away again, it rises back to whole and takes the opaque stone back.
    unit->transform().setPosition(hidden + Vector3(0, 0, -12));
    engine.run(60);
    EXPECT_EQ(fade->m_Alpha, 1);
    EXPECT_EQ(renderer->sharedMaterial(), fade->m_BaseMaterial.front());
    destroy(part);
}

TEST_F(MapProps, IceSpireShedsItsShardsOneByOneAndGrowsThemBack) {
    auto part = Part("map0006", "Assets/ABResources/Play/Map/Stage006/Part000.prefab");
    const uint64_t born = gameTime().frameCount();
    auto spire = Find(part, "Dressing/Spire1");
    ASSERT_TRUE(spire);
    auto controller = spire->getComponent<mbCombinedMeshController>();
    ASSERT_TRUE(controller && controller->org_mesh);
    const std::vector<Vector3> whole = controller->org_mesh->vertices();
    auto shown = [&] { return spire->getComponent<MeshHolder>()->sharedMesh()->vertices(); };
    struct Piece {
        const char* name;
        int start, length;
        float gone;  // seconds into the spire's round
    };
    const Piece pieces[] = {{"Foot", 0, 30, 99},
                            {"Shard1", 30, 25, 5.5f},
                            {"Shard2", 55, 25, 5.0f},
                            {"Shard3", 80, 25, 4.5f},
                            {"Shard4", 105, 25, 4.0f}};
    // The pieces' records cover the mesh end to end, and the pieces draw nothing of their own.
    int covered = 0;
    for (const Piece& piece : pieces) {
        auto record = Find(spire, piece.name)->getComponent<mbDummyMeshFillter>();
        ASSERT_TRUE(record) << piece.name;
        EXPECT_EQ(record->startIndex, covered) << piece.name;
        EXPECT_EQ(record->Length, piece.length) << piece.name;
        covered += record->Length;
    }
    EXPECT_EQ(covered, static_cast<int>(whole.size()));
    engine.step();
    for (const Piece& piece : pieces) EXPECT_FALSE(Find(spire, piece.name)->getComponent<MeshRenderer>());

    // Each look: which pieces are gone (every vertex of theirs at the hidden point) and which are
    // whole (every vertex where the spire was built).
    auto check = [&](float at) {
        SCOPED_TRACE("at " + std::to_string(at) + " s");
        const std::vector<Vector3> now = shown();
        ASSERT_EQ(now.size(), whole.size());
        for (const Piece& piece : pieces)
            for (int i = piece.start; i < piece.start + piece.length; ++i) {
                const Vector3 expected = at > piece.gone ? mbDummyMeshFillter::VANISH_POS : whole[size_t(i)];
                ASSERT_EQ(now[size_t(i)], expected) << piece.name << " vertex " << i;
            }
    };
    auto runTo = [&](float at) {
        engine.run(born + static_cast<uint64_t>(at * 60) - gameTime().frameCount());
    };
    for (float at : {3.9f, 4.2f, 4.7f, 5.2f, 6.0f}) {
        runTo(at);
        check(at);
    }
    // A new round: every shard is back.
    runTo(8.2f);
    check(0);
    destroy(part);
}

}  // namespace
}  // namespace Braxo::Play
