// The sweep of the battle's effect components: each one, on the template of the sample game that
// carries it (or, for the components that battle code adds at run time, on the object that code
// gives it), changes what it should, comes through a pause with every value still a number, and
// cleans up after itself.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/register_types.h"
#include "battle/bullets/bullet_man.h"
#include "battle/effects/auto_bone.h"
#include "battle/effects/change_color.h"
#include "battle/effects/earthquake.h"
#include "battle/effects/fade_color.h"
#include "battle/effects/flash_color.h"
#include "battle/effects/follow.h"
#include "battle/effects/lifetime.h"
#include "battle/effects/particle_switches.h"
#include "battle/effects/radius_rotation.h"
#include "battle/effects/rotate.h"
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
#include "engine/log_capture.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "kit_bundle.h"

namespace Braxo::Play {
namespace {

using Testing::EffectTest;
using Testing::TreeAllNumbers;

// What an effect can change, read off its tree: each part kept apart, so that a row can name the
// one its component is there to change.
enum class Look { Colour, Size, Mesh, Position, Collider, Shown };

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
                        for (const char* name : {"_FlashPower", "_HandleTime", "_GlowAdd"})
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
        }
        for (const Transform* c : t->children()) open.push_back(c);
    }
    return out;
}

// Every object of the active scene, at any depth.
size_t SceneObjects() {
    size_t n = 0;
    std::vector<const Transform*> open;
    for (auto& root : Engine::current().scenes().active().rootObjects())
        if (root) open.push_back(&root->transform());
    while (!open.empty()) {
        const Transform* t = open.back();
        open.pop_back();
        ++n;
        for (const Transform* c : t->children()) open.push_back(c);
    }
    return n;
}

class SweepEffects : public EffectTest {
  protected:
    // The baked bundles stay open for the whole program: a bundle opens only once.
    static AssetStore& Store() {
        static AssetStore store;
        return store;
    }
    static std::vector<std::pair<std::string, Ref<LoadedBundle>>>& Bundles() {
        static std::vector<std::pair<std::string, Ref<LoadedBundle>>> bundles;
        return bundles;
    }
    Ref<GameObject> space, mapRoot;
    Ref<GameObject> bulletsHost = GameObject::create("Bullets");
    Ref<mbBulletMan> bullets = bulletsHost->addComponent<mbBulletMan>();

    void SetUp() override {
        registerAllTypes();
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
        Ref<LoadedBundle> loaded;
        for (auto& [name, open] : Bundles())
            if (name == bundle) loaded = open;
        if (!loaded) {
            std::string error;
            loaded = Store().open(Shot::bakeBundle(BRAXO_SOURCE_DIR "/assets", bundle).bytes, error);
            EXPECT_TRUE(loaded) << bundle << ": " << error;
            if (!loaded) return {};
            Bundles().emplace_back(bundle, loaded);
        }
        return path.empty() ? Ref<GameObject>() : loaded->load<GameObject>(path);
    }

    // Runs a row: `frames` frames, then its change check, a pause of 30 frames that must leave every
    // value a number, and then up to `cleanup` frames for its cleanup check.
    void Sweep(const std::string& name, const Ref<GameObject>& effect, int frames,
               const std::function<bool()>& changed, int cleanup, const std::function<bool()>& cleaned) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(effect);
        engine.run(frames);
        EXPECT_TRUE(changed()) << name << " changed nothing";
        hud->UsePause();
        engine.run(30);
        std::string bad;
        if (effect) EXPECT_TRUE(TreeAllNumbers(*effect, bad)) << bad;
        hud->UsePause();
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
    for (const char* path : paths) {
        auto source =
            Template("playasset", std::string("Assets/ABResources/Play/Scene/UI/") + path + ".prefab");
        if (!source) continue;
        auto shown = instantiate(*source);
        Ref<mbDestroy> timer = shown->getComponent<mbDestroy>();
        Sweep(
            path, shown, 2, [&] { return bool(timer) && timer->m_WaitTime > 0; }, 200,
            [&] { return !shown; });
    }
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

// The effect components that sit on the sample game's templates, each on its own template: after a
// few frames what the component is there to change has changed, a pause leaves every value a
// number, and once the effect is gone (by itself, or removed as its owner removes it) nothing it
// made is left in the scene.
TEST_F(SweepEffects, TemplateComponentsChangeTheirPartAndLeaveNothingBehind) {
    struct Row {
        const char* components;  // what the row covers
        const char* bundle;
        const char* path;         // below Assets/ABResources/, without ".prefab"
        std::vector<Look> looks;  // each must change
        int frames;
        bool removesItself;
    };
    const Row rows[] = {
        {"Eff_LaserControl, Eff_MaterialColor, Eff_ColorJoint",
         "playasset",
         "Play/Bullet/EnemyBullet006",
         {Look::Size, Look::Collider},
         70,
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
    };
    Template("kitui", "");
    for (const Row& row : rows) {
        const size_t before = SceneObjects();
        auto source = Template(row.bundle, std::string("Assets/ABResources/") + row.path + ".prefab");
        ASSERT_TRUE(source) << row.path;
        auto effect = instantiate(*source);
        // The fog and darkness come in as their gimmick brings them.
        for (auto& fade : effect->getComponentsInChildren<mbFadeColor>(true))
            if (fade->object() != effect) fade->m_Start = true;
        engine.step();
        ASSERT_TRUE(effect) << row.components << " went on its first frame";
        std::vector<std::vector<float>> first;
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
                return all;
            },
            row.removesItself ? 300 : 1, [&] { return row.removesItself ? !effect : true; });
        if (effect) destroy(effect);
        engine.run(3);
        EXPECT_EQ(SceneObjects(), before) << row.components << " left objects behind";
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

    // A sweep ring of bullet container 26 builds its mesh and shrinks its head away.
    auto ringObj = GameObject::create("Ring");
    auto centre = GameObject::create("P0", &ringObj->transform());
    auto inner = GameObject::create("P1", &ringObj->transform());
    auto outer = GameObject::create("P2", &ringObj->transform());
    auto head = GameObject::create("Head", &ringObj->transform());
    inner->transform().setLocalPosition(Vector3(0, 1, 0));
    outer->transform().setLocalPosition(Vector3(0, 2, 0));
    auto ring = ringObj->addComponent<Eff_Radius_Rotation>();
    ring->_point0 = centre;
    ring->_point1 = inner;
    ring->_point2 = outer;
    ring->_yataPos = head;
    ring->_rotObj = centre;
    ring->_pow = 180;
    Sweep(
        "Eff_Radius_Rotation", ringObj, 10,
        [&] {
            ring->_fadeOut = true;
            destroy(ringObj, 0.3f);
            return ring->RingMesh() && ring->RingMesh()->vertexCount() == 34;
        },
        60, [&] { return !ringObj; });
}

}  // namespace
}  // namespace Braxo::Play
