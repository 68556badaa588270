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
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "kit_bundle.h"

namespace Braxo::Play {
namespace {

using Testing::EffectTest;

// Every number a component holds (its own floats, vectors, rotations and colours, and lists of
// them) is finite.
bool AllNumbers(const Component& component, std::string& bad) {
    bool ok = true;
    auto* self = dynamic_cast<void*>(const_cast<Component*>(&component));
    forEachField(component.type(), self, [&](const FieldInfo& info, void* at) {
        auto check = [&](std::initializer_list<float> values) {
            for (float v : values)
                if (!std::isfinite(v)) {
                    ok = false;
                    bad = std::string(component.type().shortName()) + "." + info.name;
                }
        };
        switch (info.type->kind) {
            case FieldKind::Float:
                check({*static_cast<float*>(at)});
                break;
            case FieldKind::Vector2: {
                auto v = *static_cast<Vector2*>(at);
                check({v.x, v.y});
                break;
            }
            case FieldKind::Vector3: {
                auto v = *static_cast<Vector3*>(at);
                check({v.x, v.y, v.z});
                break;
            }
            case FieldKind::Quaternion: {
                auto q = *static_cast<Quaternion*>(at);
                check({q.x, q.y, q.z, q.w});
                break;
            }
            case FieldKind::Color: {
                auto c = *static_cast<Color*>(at);
                check({c.r, c.g, c.b, c.a});
                break;
            }
            default:
                break;
        }
    });
    return ok;
}

bool TreeAllNumbers(const GameObject& root, std::string& bad) {
    for (auto& c : root.getComponentsInChildren<Component>(true))
        if (c && !AllNumbers(*c, bad)) return false;
    for (Transform* t : std::vector<Transform*>{&const_cast<GameObject&>(root).transform()}) {
        const Vector3 p = t->position();
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            bad = root.name() + " position";
            return false;
        }
    }
    return true;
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
