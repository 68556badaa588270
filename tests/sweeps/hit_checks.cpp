// Hit resolution in the live battle, the parts that need a whole battle around them: party shots on an
// enemy behind a reflect barrier, the nightwalker's stab blades, and the enemy bullets on the screen
// turned into coins.
#include <algorithm>
#include <cmath>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_bundle_25.h"
#include "battle/collision/collision_info.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/info.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action002.h"
#include "battle/party/calc.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/stage_entry.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "sweep_battle.h"

namespace Braxo::Sweep {

using Play::eCollisionLayer;

namespace {

// `check reflect`: the stage's barrier block; while the barrier stands, the party's shots wear the
// barrier down, reach the host only at the barrier's damage rate, and every hit that finds the
// barrier's launch timer free fires its counter-volley at the unit; once it breaks the host takes the
// shots whole.
void hitReflectCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    field.waitForPlay();
    field.quiet();
    Field::Ridden r = field.bringRidden(2);
    expect(r.host && r.rider, "no enemy behind a barrier");
    Ref<Play::mbEnemyActionBase> enemy = r.host->getComponent<Play::mbEnemyActionBase>();
    expect(enemy && enemy->m_ReflectBarrier, "the host does not know its barrier");
    // The gimmick put on the host lays the barrier itself around it.
    Ref<Play::mbMonsterGimmickAction002> barrier =
        enemy->m_ReflectBarrier->getComponentInChildren<Play::mbMonsterGimmickAction002>(true);
    expect(static_cast<bool>(barrier), "the barrier has no behaviour");
    expect(enemy->GetShieldEffect() == 0, "a standing barrier lets damage through the host's shield factor");
    const int64_t barrierLife = barrier->m_Health, hostLife = enemy->m_Health;
    const float rate = barrier->m_DamageRate;
    const int row = barrier->m_TableIndex;
    int hitsOnBarrier = 0, volleys = 0;
    float clock = 0, lastVolley = -1000, minGap = 1000;
    int bulletsBefore = Field::liveBullets(eCollisionLayer::ENEMY_BULLET, row);
    for (int f = 0; f < 120 * 60 && barrier && barrier->m_Health > 0 && enemy; ++f) {
        const int64_t b0 = barrier->m_Health, h0 = enemy->m_Health;
        field.step();
        clock += Play::mbEnemyActionBase::BattleDeltaTime();
        if (!barrier || !enemy) break;
        if (barrier->m_Health < b0) {
            ++hitsOnBarrier;
            if (rate == 0)
                expect(enemy->m_Health == h0, "a barrier with rate 0 let damage through to the host");
        }
        const int bullets = Field::liveBullets(eCollisionLayer::ENEMY_BULLET, row);
        if (bullets > bulletsBefore) {
            // A volley's bullets may come over a few frames; a new one starts after a pause.
            if (clock - lastVolley > 0.1f) {
                ++volleys;
                minGap = std::min(minGap, clock - lastVolley);
            }
            lastVolley = clock;
        }
        bulletsBefore = bullets;
    }
    expect(hitsOnBarrier > 0, "the party's shots never reached the barrier");
    expect(barrier && barrier->m_Health == 0,
           format("the barrier stood ({0} of {1})", barrier ? barrier->m_Health : -1, barrierLife));
    expect(volleys > 0, format("the barrier never fired back (pattern {0}, drawn {1}, {2} hits)",
                               barrier->m_BulletPatternIndex.empty() ? -9 : barrier->m_BulletPatternIndex[0],
                               barrier->WillRender(), hitsOnBarrier));
    if (barrier->m_LaunchInterval > 0 && volleys > 1)
        expect(minGap + 0.05f >= barrier->m_LaunchInterval,
               format("two fire-backs {0} s apart within the barrier's {1} s", minGap,
                      barrier->m_LaunchInterval));
    if (rate == 0) expect(enemy->m_Health == hostLife, "the host lost HP behind its barrier");
    // Broken, the barrier no longer shields the host, and the shots reach it whole.
    if (enemy && enemy->m_Health > 0) {
        expect(enemy->GetShieldEffect() == 1, "the broken barrier still shields the host");
        const int64_t h = enemy->m_Health;
        field.until([&] { return !enemy || enemy->m_Health < h; }, 20,
                    "the party's shots to reach the host after the barrier broke");
    }
}

// The stab blades on the party's laser layer.
std::vector<Ref<Play::mbBulletBundle25>> stabBlades() {
    std::vector<Ref<Play::mbBulletBundle25>> out;
    if (auto lasers = Field::layer(eCollisionLayer::PLAYER_LASER))
        for (auto& blade : lasers->getComponentsInChildren<Play::mbBulletBundle25>())
            if (blade->m_ShotType == Play::mbBulletBase::eShotType::NIGHTWALKER_STAB) out.push_back(blade);
    return out;
}

// The opacity of a blade as its meshes show it: the least alpha among them.
float bladeAlpha(const Play::mbBulletBundle25& blade) {
    float alpha = 1;
    for (auto& mesh : blade.gameObject().getComponentsInChildren<MeshRenderer>(true))
        if (auto material = mesh->sharedMaterial()) alpha = std::min(alpha, material->color().a);
    return alpha;
}

// `check stab`: the unit on the field is a stab unit; with an enemy in its line of fire, its blades
// come one a launch position; a blade stands faint beside the unit for the unit's substantiation
// time, keeping its place by the unit, then thrusts up the field, solid during the thrust, and the
// enemy is hurt. The check ends with a blade in mid-thrust, for the script to picture.
void stabCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    field.waitForPlay();
    field.quiet();
    auto party = Play::mbPlayerMan::Instance();
    expect(party && party->Param(), "no unit on the field");
    const float ghost = party->Param()->substantiationTime;
    const int row = field.row(static_cast<int>(Play::mbEntryTable::eCategory::Enemy));
    auto enemyObject = field.entryMan().EntryEnemy(1, row, inFire(9), Quaternion::identity(), field.stage(),
                                                   {0, 0.1f, 60, -1, 0, 0}, Play::mbEntryMan::eBorder::NONE,
                                                   0, false, -1, 0);
    expect(static_cast<bool>(enemyObject), "the spawn manager made no enemy");
    Ref<Play::mbEnemyActionBase> enemy = enemyObject->getComponent<Play::mbEnemyActionBase>();
    const int64_t life = enemy ? enemy->m_Health : 0;
    Ref<Play::mbBulletBundle25> blade;
    field.until(
        [&] {
            for (auto& b : stabBlades())
                if (b->m_BulletWork.front().m_Age < 0.05f) blade = b;
            return static_cast<bool>(blade);
        },
        3, "a stab blade on the field");
    const auto age = [&] { return blade ? blade->m_BulletWork.front().m_Age : 0.0f; };
    const auto offset = [&] {
        const std::optional<Vector3> unit = Field::unit();
        return blade && unit ? blade->transform().position() - *unit : Vector3();
    };
    field.step();
    const Vector3 beside = offset();
    while (blade && age() + FRAME < ghost) {
        expect(bladeAlpha(*blade) <= 0.2f,
               format("a blade {0} s old, not yet solid, shows at opacity {1}", age(), bladeAlpha(*blade)));
        expect(std::fabs(offset().x - beside.x) < 0.01f && std::fabs(offset().z - beside.z) < 0.01f,
               "a blade not yet solid left its place beside the unit");
        field.step();
    }
    expect(static_cast<bool>(blade), "the blade went before its thrust");
    const float startZ = blade->transform().position().z, startX = blade->transform().position().x;
    float solid = 0;
    field.until(
        [&] {
            solid = std::max(solid, bladeAlpha(*blade));
            return blade->transform().position().z > startZ + 4;
        },
        3, "the blade to thrust up the field");
    expect(solid > 0.99f, format("the blade thrust at opacity {0}, not solid", solid));
    expect(std::fabs(blade->transform().position().x - startX) < 0.5f, "the blade thrust off its line");
    field.until([&] { return !enemy || enemy->m_Health < life; }, 5, "the stab blades to hurt the enemy");
    // A fresh blade in mid-thrust for the picture.
    field.until(
        [&] {
            for (auto& b : stabBlades())
                if (b->m_BulletWork.front().m_Age > ghost + 0.2f && bladeAlpha(*b) > 0.99f) return true;
            return false;
        },
        3, "a solid blade in mid-thrust");
}

struct BulletCount {
    int onScreen = 0, offScreen = 0;
};

// The live enemy bullets that this frame's layer leaves hold (a bullet launched after the layers
// were gathered has none until the next frame), on the screen and off it.
BulletCount enemyBullets() {
    BulletCount c;
    for (auto layerId : {eCollisionLayer::ENEMY_BULLET, eCollisionLayer::BREAKABLE_BULLET}) {
        auto container = Field::layer(layerId);
        if (!container) continue;
        auto info = container->getComponent<Play::mbCollisionInfo>();
        if (!info) continue;
        for (int i = 0; i < info->m_LeafNum; ++i) {
            const auto& leaf = info->m_CollisionLeaf[static_cast<size_t>(i)];
            for (Transform* child : container->transform().children()) {
                if (static_cast<int32_t>(child->gameObject().instanceId()) != leaf.m_ObjIdx) continue;
                auto bullets = child->gameObject().getComponent<Play::mbBulletBase>();
                const size_t k = static_cast<size_t>(leaf.m_PartIdx);
                if (!bullets || k >= bullets->m_BulletWork.size() || k >= bullets->m_Particles.size() ||
                    bullets->m_BulletWork[k].m_Life == 0)
                    break;
                Vector3 p = bullets->m_Particles[k].position;
                (Play::cCalc::IsInCamera({p.x, p.z}, 1) ? c.onScreen : c.offScreen)++;
                break;
            }
        }
    }
    return c;
}

// `check coins`: the battle plays until enemy bullets fly; turned into coins, every live one on the
// screen becomes one coin where it was, and those off the screen fly on. Turning them again gives
// nothing more.
void coinsCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    field.waitForPlay();
    field.until([] { return enemyBullets().onScreen >= 3; }, 120, "enemy bullets on the screen");
    auto* collision = Play::mbCollisionMan::Instance();
    expect(collision != nullptr, "no collision manager");
    // The layers' leaves are this frame's: the frame has run its rebuild.
    const BulletCount before = enemyBullets();
    const int items = Field::liveBullets(eCollisionLayer::ITEM);
    auto party = Play::mbPlayerMan::Instance();
    expect(party && !party->BlessingBell, "the sample party holds the Blessing Bell");
    collision->ChangeEnemyBulletToCoin(GM::ePassiveSkill::None);
    const BulletCount after = enemyBullets();
    const int coins = Field::liveBullets(eCollisionLayer::ITEM) - items;
    expect(after.onScreen == 0, format("{0} bullets on the screen were not turned", after.onScreen));
    expect(coins == before.onScreen,
           format("{0} bullets on the screen gave {1} coins", before.onScreen, coins));
    expect(after.offScreen == before.offScreen,
           format("bullets off the screen went from {0} to {1}", before.offScreen, after.offScreen));
    collision->ChangeEnemyBulletToCoin(GM::ePassiveSkill::None);
    expect(Field::liveBullets(eCollisionLayer::ITEM) - items == coins,
           "turning spent bullets gave more coins");
}

}  // namespace

void addHitChecks(Checks& checks) {
    checks["reflect"] = hitReflectCheck;
    checks["stab"] = stabCheck;
    checks["coins"] = coinsCheck;
}

}  // namespace Braxo::Sweep
