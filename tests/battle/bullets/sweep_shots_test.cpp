// Every shot kind of the sample units, at the lowest and the highest shot class, fired through the
// bullet manager from the baked launch tables and shot templates: each volley puts the stated number
// of shots on the field, flying up it within the stated fan, and a shot that reaches an enemy's
// circle hurts it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_data.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_launch_pattern.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/laser_bundles.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/info.h"
#include "battle/party/calc.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "content_fixture.h"
#include "engine/assets/asset_store.h"
#include "engine/base/format.h"
#include "engine/base/md5.h"
#include "engine/log_capture.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {
namespace {

using GM::ePlayerShot;

// What one volley of a unit's shot kind puts on the field at a shot class: the number of shots and
// the widest angle between two of them, in degrees.
struct Volley {
    ePlayerShot kind;
    int level;
    int shots;
    float fan;
    bool ring = false;  // a full ring: its shots leave in every direction
};

// Worked out from the authored tables: positions times bullets of every base of the pattern.
const Volley VOLLEYS[] = {
    {ePlayerShot::Knight001, 0, 1, 0},
    {ePlayerShot::Knight001, 6, 4, 0},
    {ePlayerShot::Knight002, 0, 2, 0},
    {ePlayerShot::Knight002, 6, 4, 20},
    {ePlayerShot::Knight018, 0, 1, 0},
    {ePlayerShot::Knight018, 6, 3, 0},
    {ePlayerShot::Knight023, 0, 2, 0},
    {ePlayerShot::Knight023, 6, 3, 0},
    {ePlayerShot::Knight024, 0, 3, 0},
    {ePlayerShot::Knight024, 6, 3, 0},
    {ePlayerShot::Hunter001, 0, 3, 20},
    {ePlayerShot::Hunter001, 6, 7, 40},
    {ePlayerShot::Hunter008, 0, 4, 20},
    {ePlayerShot::Hunter008, 6, 6, 30},
    {ePlayerShot::Hunter024, 0, 3, 0},
    {ePlayerShot::Hunter024, 6, 3, 0},
    {ePlayerShot::Wizard001, 0, 3, 0},
    {ePlayerShot::Wizard001, 6, 5, 0},
    {ePlayerShot::Samurai02, 0, 3, 0},
    {ePlayerShot::Samurai02, 6, 3, 0},
    {ePlayerShot::Wizard003, 0, 1, 0},
    {ePlayerShot::Wizard003, 6, 3, 16},
    {ePlayerShot::Healer01, 0, 2, 0},
    {ePlayerShot::Healer01, 6, 6, 10},
    {ePlayerShot::Healer02, 0, 3, 24},
    {ePlayerShot::Healer02, 6, 7, 48},
    {ePlayerShot::Samurai01, 0, 3, 0},
    {ePlayerShot::Samurai01, 6, 3, 0},
    {ePlayerShot::Bard01, 0, 3, 30},
    {ePlayerShot::Bard01, 6, 6, 50},
    {ePlayerShot::Ninja01, 0, 1, 0},
    {ePlayerShot::Ninja01, 6, 3, 0},
    {ePlayerShot::Ninja02, 0, 2, 20},
    {ePlayerShot::Ninja02, 6, 4, 36},
    {ePlayerShot::Nightwalker01, 0, 2, 0},
    {ePlayerShot::Nightwalker01, 6, 2, 0},
    {ePlayerShot::Nightwalker02, 0, 2, 0},
    {ePlayerShot::Nightwalker04, 6, 3, 0},
    {ePlayerShot::Nightwalker02, 6, 2, 0},
    {ePlayerShot::Nightwalker04, 0, 3, 0},
    // Side shots that seek: two arrows beside the unit, and a third down the middle at class 6.
    {ePlayerShot::Hunter004, 0, 2, 0},
    {ePlayerShot::Hunter004, 6, 3, 0},
    // A beam down the middle with piercers beside it; class 6 adds a second beam and two more.
    {ePlayerShot::Hunter007, 0, 3, 0},
    {ePlayerShot::Hunter007, 6, 6, 0},
    // A ring of 6 (then 12) over the full circle: steps of 360 / n, so 300 (then 330) between the
    // first and the last.
    {ePlayerShot::Wizard002, 0, 6, 300, true},
    {ePlayerShot::Wizard002, 6, 12, 330, true},
    // Bolts that rise and bend: 3 (then 5) over a 60-degree fan.
    {ePlayerShot::Wizard005, 0, 3, 60},
    {ePlayerShot::Wizard005, 6, 5, 60},
    // Branch bolts: one from each side and one from the middle, each straight up.
    {ePlayerShot::Wizard015, 0, 3, 0},
    {ePlayerShot::Wizard015, 6, 3, 0},
};

std::string volleyName(const Volley& v) {
    return format("{0} at class {1}", enumName(v.kind), v.level);
}

class SweepShots : public BattleContentFixture {
  protected:
    static constexpr float kSpeed = 20;

    // The wizard's and the nightwalker's tuning as the battle template authors it: the bending shots
    // read their leg lengths from it, the stabs their kind at each shot class.
    void SetUp() override {
        BattleContentFixture::SetUp();
        if (HasFatalFailure()) return;
        auto tmpl = play->load<GameObject>("Assets/ABResources/Play/Player/Etc/PlayerMan.prefab");
        ASSERT_TRUE(tmpl);
        auto authored = tmpl->getComponent<mbPlayerMan>();
        ASSERT_TRUE(authored && authored->WIZARD && authored->NIGHTWALKER);
        man->WIZARD = authored->WIZARD;
        man->NIGHTWALKER = authored->NIGHTWALKER;
    }

    // Fires one volley of the unit's own pattern as the shooting loop does: every base of the table
    // at each of its positions, with rate (1, 1), from the field's centre.
    void fire(const Volley& v, int onlyKind = -1) {
        man->m_ShotClass[0] = v.level;
        auto& unit = *man->m_PlayerInfo[0];
        unit.shotKind = v.kind;
        unit.shotClassLevel = v.level;
        const int patIndex = bman->m_PatIndex[v.level] + static_cast<int>(v.kind) - 1;
        ASSERT_GE(patIndex, 0);
        ASSERT_LT(patIndex, static_cast<int>(bman->m_BulletLaunchPattern.size()));
        const auto& pat = *bman->m_BulletLaunchPattern[static_cast<size_t>(patIndex)];
        ASSERT_GE(pat.m_LaunchNumber, 1) << volleyName(v);
        ASSERT_FALSE(pat.m_BulletLaunchBaseTable.empty()) << volleyName(v);
        const int num = static_cast<int>(pat.m_BulletLaunchBaseTable.size());
        for (int W = 0; W < num; ++W) {
            std::vector<Vector3> positions;
            if (W < static_cast<int>(pat.m_LaunchPos.size()))
                for (const Vector3& p : pat.m_LaunchPos[static_cast<size_t>(W)].m_Pos) positions.push_back(p);
            if (positions.empty()) positions.push_back(Vector3());
            std::vector<Vector2> rates(positions.size(), Vector2(1, 1));
            const int base = pat.m_BulletLaunchBaseTable[static_cast<size_t>(W)];
            auto& B = *bman->m_BulletLaunchBase[static_cast<size_t>(base)];
            if (onlyKind >= 0 && B.m_Kind != onlyKind) continue;
            B.m_LaunchSpeed = kSpeed;
            B.m_LifeTime = 2;
            // What the shooting loop writes for the saws and stabs before each cycle: a saw turns
            // back at its turning point, a stab stands and then thrusts at the shot speed.
            using ShotID = mbCollisionMan::ShotID;
            if (B.m_Kind == static_cast<int>(ShotID::NIGHTWALKER_SAW1)) B.m_TimeChangeDirection = 15 / kSpeed;
            if (B.m_Kind == static_cast<int>(ShotID::NIGHTWALKER_STAB1)) {
                B.m_LaunchSpeed = 0;
                B.m_TimeAfterLaunch = 0;
                B.m_AccelValAfterLaunch = kSpeed;
                B.m_AccelTimeAfterLaunch = 0.01f;
            }
            bman->DoOneGroup(true);
            bman->LaunchPlayerShot(positions, rates, base, 0, 0, 0, 0, 1000, 0, W, num);
            bman->DoOneGroup(false);
        }
    }

    // A collision manager, so that the shots' hits on the enemy are resolved.
    void resolveHits() {
        auto managers = GameObject::create("Managers");
        managers->addComponent<mbEntryMan>();
        auto collision = managers->addComponent<mbCollisionMan>();
        collision->m_BulletMan = bman;
        collision->m_PlayerMan = Ref<mbPlayerMan>(man);
    }

    // The live shots of the party's layers: their flight angles in degrees (90 is straight up the
    // field), and the containers they are in.
    std::vector<float> liveAngles(std::vector<mbBulletBase*>* containers = nullptr) {
        std::vector<float> angles;
        for (auto layer : {eCollisionLayer::PLAYER_BULLET, eCollisionLayer::PLAYER_LASER,
                           eCollisionLayer::PLAYER_SPECIAL}) {
            for (Transform* child : layers[static_cast<size_t>(layer)]->transform().children()) {
                auto base = child->gameObject().getComponentInChildren<mbBulletBase>(true);
                if (!base) continue;
                if (containers) containers->push_back(base.get());
                // A particle container holds its volley's shots up to m_EmitNum; an object bullet
                // (beams, seeking arrows, bolts) is a container of its own with one record.
                const int n =
                    base->m_Particles.empty() ? static_cast<int>(base->m_BulletWork.size()) : base->m_EmitNum;
                for (int i = 0; i < n; ++i) {
                    const auto& w = base->m_BulletWork[static_cast<size_t>(i)];
                    if (w.m_Fade != 0) continue;
                    angles.push_back(w.m_Angle);
                }
            }
        }
        return angles;
    }
};

TEST_F(SweepShots, EveryShotKindFiresItsVolleyAtTheLowestAndHighestClass) {
    Testing::LogCapture log;
    for (const Volley& v : VOLLEYS) {
        SCOPED_TRACE(volleyName(v));
        fire(v);
        engine.step();
        const auto angles = liveAngles();
        EXPECT_EQ(static_cast<int>(angles.size()), v.shots);
        if (!angles.empty()) {
            float low = 1e9f, high = -1e9f;
            for (float a : angles) {
                // Every shot leaves up the field, never back at the unit.
                const float up = std::sin(a * 3.14159265f / 180);
                if (!v.ring) EXPECT_GT(up, 0.5f) << a;
                low = std::min(low, a);
                high = std::max(high, a);
            }
            EXPECT_NEAR(high - low, v.fan, 0.5f);
        }
        clearField();
    }
    EXPECT_FALSE(log.contains("error")) << log.text();
}

TEST_F(SweepShots, EverySampleUnitHasAPatternAtEveryShotClass) {
    std::set<int> kinds;
    for (const Volley& v : VOLLEYS) kinds.insert(static_cast<int>(v.kind));
    for (int level = 0; level < 7; ++level)
        for (int kind : kinds) {
            const int patIndex = bman->m_PatIndex[level] + kind - 1;
            ASSERT_LT(patIndex, bman->m_PatIndex[level + 1]) << kind << " at " << level;
            const auto& pat = *bman->m_BulletLaunchPattern[static_cast<size_t>(patIndex)];
            EXPECT_GE(pat.m_LaunchNumber, 1) << kind << " at " << level;
            for (int base : pat.m_BulletLaunchBaseTable) {
                const auto& B = *bman->m_BulletLaunchBase[static_cast<size_t>(base)];
                const int k = cCalc::GetShotKind(static_cast<mbCollisionMan::ShotID>(B.m_Kind), level);
                ASSERT_GE(k, 0);
                const auto& org = bman->m_BulletOrgs[static_cast<size_t>(k + mbBulletMan::BULLET_KIND)];
                ASSERT_TRUE(org) << "no shot template for " << B.m_Kind << " at " << level;
                // The container's id is the shot id, so that pooling and shot limits find it.
                EXPECT_EQ(org->getComponentInChildren<mbBulletBase>(true)->m_ID, B.m_Kind);
            }
        }
}

TEST_F(SweepShots, EveryShotKindHurtsAnEnemyInItsPath) {
    Testing::LogCapture log;
    resolveHits();
    addEnemy(Vector3(0, 0, 5));
    engine.step();
    for (const Volley& v : VOLLEYS) {
        // The branch bolts chain between their nodes and the seeking arrows turn by the aim tables
        // that the unit's own shooting loop writes before each volley; fired bare, as here, they
        // only fly.
        if (v.kind == ePlayerShot::Wizard015 || (v.kind == ePlayerShot::Hunter004 && v.level == 0)) continue;
        SCOPED_TRACE(volleyName(v));
        enemy->m_Health = enemy->m_Life;
        fire(v);
        for (int frame = 0; frame < 40 && enemy->m_Health == enemy->m_Life; ++frame) engine.step();
        EXPECT_LT(enemy->m_Health, enemy->m_Life) << "no shot of the volley hurt the enemy ahead";
        clearField();
    }
    EXPECT_FALSE(log.contains("error")) << log.text();
}

// The hunter's beam on its own, at the lowest and the highest class: once out it
// hurts the enemy ahead, and only once, since its first hit switches its capsule off.
TEST_F(SweepShots, TheHuntersBeamHurtsTheEnemyItReachesOnce) {
    Testing::LogCapture log;
    resolveHits();
    addEnemy(Vector3(0, 0, 5));
    engine.step();
    for (int level : {0, 6}) {
        SCOPED_TRACE(level);
        enemy->m_Health = enemy->m_Life;
        fire({ePlayerShot::Hunter007, level, 0, 0}, static_cast<int>(mbCollisionMan::ShotID::TXZ_LASER));
        int hits = 0;
        int64_t before = enemy->m_Health;
        for (int frame = 0; frame < 90; ++frame) {
            engine.step();
            if (enemy->m_Health < before) ++hits;
            before = enemy->m_Health;
        }
        EXPECT_EQ(hits, 1) << "the beams strike together, and only once";
        // Each beam of the volley has switched its capsule off with its hit.
        int beams = 0;
        for (Transform* child : layer(eCollisionLayer::PLAYER_LASER).transform().children()) {
            if (!child->gameObject().getComponent<mbBulletBundle23>()) continue;
            ++beams;
            auto capsule = child->gameObject().getComponentInChildren<CapsuleCollider>(true);
            ASSERT_TRUE(capsule);
            EXPECT_FALSE(capsule->enabled());
        }
        EXPECT_EQ(beams, 1);
        clearField();
    }
    EXPECT_FALSE(log.contains("error")) << log.text();
}

}  // namespace
}  // namespace Braxo::Play
