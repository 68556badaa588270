// The launch of each base of a volley by its shot kind: where its bullets start, walls that stop
// them, and the kinds that need more than a plain player shot.
#include "battle/bullets/bullet_bundle_02.h"
#include "battle/bullets/bullet_bundle_18.h"
#include "battle/bullets/bullet_bundle_24.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_launch_pattern.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/laser_bundles.h"
#include "battle/collision/info.h"
#include "battle/controller/battle_access.h"
#include "battle/controller/player_action_launch.h"
#include "battle/effects/laser_control.h"
#include "battle/effects/material_color.h"
#include "battle/effects/skill_bullet_effects.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/runtime/entry_man.h"
#include "core/sound/se.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace Braxo::Play {

using namespace ControllerDetail;

namespace {

// Launches one base of a volley at a time: launchBase works out the start positions with a size
// and a power rate for each, moves or cancels those behind a wall, and then picks the launch call
// by shot kind. Branch bolts and iai strikes go on to launchBranchBolt and launchIaido, which
// start routines for hit frequency and staggered launches. LaunchWork carries the volley's values
// and is partly written back, while changes to a cBulletLaunchBase stay in the bullet manager's
// list beyond this volley. positions and rates must stay equal in length and hold at least one
// entry.
enum ShotKind {
    REFLECT_BULLET = 21,
    TRAIL_LASER = 26,
    GRENADE = 27,
    TXZ_LASER = 29,
    HUNTER007 = 42,
    KNIGHT_PIERCE1 = 85,
    HUNTER_SEARCH_PIERCE1 = 88,
    WIZARD_BRANCH_BOLT1 = 92,
    BRANCH_BOLT1_CENTER = 93,
    KNIGHT_TRIPLE_THRUST = 101,
    WIZARD_MAGIC_RING1 = 105,
    HUNTER_PIERCE1_ADD = 106,
    WIZARD_BRANCH_BOLT_SHOT = 107,
    SAMURAI_IAI1 = 112,
};

// A stopped position is sunk to this height instead of being erased, which keeps the positions
// paired with their rates.
constexpr float DEAD_Y = -10000;
constexpr int kWallEffectId = 3;
// Bases with W from 0 to 5 can hold a branch bolt; launchBranchBolt ignores higher ones.
constexpr int kBranchBoltSlots = 6;

// For these kinds the wall result is dropped and the position just goes to the floor. A base can
// ask for the same through m_IgnoreCancelLaunch.
bool kindIgnoresWalls(int kind) {
    switch (kind) {
        case GRENADE:
        case HUNTER007:
        case KNIGHT_PIERCE1:
        case HUNTER_SEARCH_PIERCE1:
        case WIZARD_BRANCH_BOLT1:
        case BRANCH_BOLT1_CENTER:
        case KNIGHT_TRIPLE_THRUST:
        case WIZARD_MAGIC_RING1:
        case HUNTER_PIERCE1_ADD:
            return true;
        default:
            return false;
    }
}

// Whether a wall hit by a shot position lets the shot through, stops it, or sends it to the body.
enum class WallRule { Pass, Stop, ToBody };

// Decides by the root object of the collider. A hit without a root, or on something not listed
// here, sends the shot to the body, so a new obstacle type gets that behaviour until it is added.
WallRule wallRule(const Ref<Collider>& collider, mbPlayerMan& pm) {
    auto root = mbInfo::GetRootObject(collider ? collider->object() : Ref<GameObject>());
    if (!root) return WallRule::ToBody;
    if (auto gimmick = root->getComponent<mbGimmickActionBase>()) {
        int type = gimmick->m_ActionTypeId;
        if (type == 12 || type == 13 || type == 14 || type == 28) return WallRule::Pass;
        // Type 2 stops shots only for units without the DamageObstacleInvalid spec; with it, the
        // result is ToBody and not Pass.
        if (type == 1 || (type == 2 && !pm.HaveSpecialSpec(GM::eSpecialSpec::DamageObstacleInvalid, -1)))
            return WallRule::Stop;
        return WallRule::ToBody;
    }
    if (auto monster = root->getComponent<mbMonsterGimmickActionBase>())
        if (monster->m_ActionTypeId == 10) return WallRule::Pass;
    return WallRule::ToBody;
}

}  // namespace

// W is the base's place in the volley and selects its entry in the table, the level shots and the
// pattern positions; baseIndex is its place in the bullet manager's list. An index outside that
// list launches nothing.
void mbPlayerActionBase::launchBase(LaunchWork& w, int W) {
    auto* bman = m_BulletMan.get();
    auto* pm = m_PlayerMan.get();
    const cPlayerInformation& unit = *w.unit;
    int baseIndex = (*w.table)[W];
    if (baseIndex < 0 || baseIndex >= static_cast<int>(bman->m_BulletLaunchBase.size())) return;
    cBulletLaunchBase& base = *bman->m_BulletLaunchBase[baseIndex];
    // The element is shifted down by one, so element 1 becomes attribute 0.
    int Attribute = static_cast<int>(unit.element) - 1;
    Transform& from = w.launchTransform ? w.launchTransform->transform() : transform();

    // Launch positions and their size and power rates.
    std::vector<Vector3> positions;
    std::vector<Vector2> rates;
    auto addSet = [&](const cBulletOption& option) {
        for (size_t k = 0; k < option.m_Pos.size(); ++k) {
            // Keeps the rotation and scale of the launch transform but moves the origin to the
            // volley position. With the transform unrotated at x 10, an option at x 1 and the
            // volley at x 5, the result is 11 - 10 + 5 = 6.
            positions.push_back(from.transformPoint(option.m_Pos[k]) - from.position() + w.position);
            // An option with fewer rates than positions fills up with 1 for size and power.
            rates.push_back(k < option.m_Rate.size() ? option.m_Rate[k] : Vector2(1, 1));
        }
    };
    int slot = -1;
    const auto& levelShot = unit.m_LevelShot;
    // The level shot table holds blocks of SHOT_LEVEL_MAX entries. A stopped pear shot reads the
    // second block; an additional shot reads block addShotIdx, and falls back to the plain level
    // if the table does not reach that far.
    if (w.isPearStop) {
        slot = w.level + SHOT_LEVEL_MAX;
    } else {
        slot = w.level;
        if (w.addShotIdx >= 1 && levelShot &&
            w.level + SHOT_LEVEL_MAX * w.addShotIdx < static_cast<int>(levelShot->size()))
            slot = w.level + SHOT_LEVEL_MAX * w.addShotIdx;
    }
    // Once a level shot entry is found, the pattern's own positions are not consulted: an empty
    // option gives the volley position. Every branch adds at least one position, which the later
    // uses of positions[0] and rates[0] need.
    if (levelShot && slot >= 0 && slot < static_cast<int>(levelShot->size())) {
        const auto& shots = (*levelShot)[slot].m_Shot;
        if (W < static_cast<int>(shots.size()) && !shots[W].m_Pos.empty())
            addSet(shots[W]);
        else {
            positions.push_back(w.position);
            rates.emplace_back(1, 1);
        }
    } else {
        const auto* sets = w.positions;
        if (sets && W < static_cast<int>(sets->size()) && !(*sets)[W].m_Pos.empty()) {
            for (const auto& p : (*sets)[W].m_Pos) {
                positions.push_back(from.transformPoint(p) - from.position() + w.position);
                rates.emplace_back(1, 1);
            }
        } else {
            positions.push_back(w.position);
            rates.emplace_back(1, 1);
        }
    }

    int kind = bman->GetShotKind(baseIndex);
    bool ignoreWalls = base.m_IgnoreCancelLaunch || kindIgnoresWalls(kind);
    // Shots that take time to appear start at their floor point with no wall test; bats are
    // excepted and tested like the others.
    if (unit.substantiationTime > 0 && !w.isBat) {
        for (auto& p : positions) p = cCalc::GetFloorPos(w.camera, p);
    } else {
        bool stopped = false;
        for (auto& p : positions) {
            Vector3 d = p - w.bodyPos;
            // The lower bound avoids a division by zero when the position coincides with the body.
            // The cast reaches one shot radius past the position, so a wall touching the shot
            // there counts too.
            float m = std::max(d.magnitude(), 0.01f);
            auto hit = Physics::sphereCast(w.bodyPos, SHOT_RADIUS, d / m, m + SHOT_RADIUS,
                                           static_cast<uint32_t>(m_ShotCollisionLayerMask));
            if (hit && !ignoreWalls) {
                // A reflecting shot starts from the body whatever the wall is, without asking
                // wallRule.
                if (kind == REFLECT_BULLET) {
                    p = w.bodyPos;
                } else {
                    switch (wallRule(hit->collider, *pm)) {
                        case WallRule::Pass:
                            break;
                        case WallRule::Stop:
                            if (auto* entry = mbEntryMan::Instance())
                                entry->GenBundleEffect(p, unit.element, kWallEffectId, 1);
                            p.y = DEAD_Y;
                            stopped = true;
                            // The continue skips the floor projection below, which would otherwise
                            // work on the sunk height.
                            continue;
                        case WallRule::ToBody:
                            p = w.bodyPos;
                            break;
                    }
                }
            }
            p = cCalc::GetFloorPos(w.camera, p);
        }
        // Sounded once per base, however many of its positions were stopped.
        if (stopped) Sys::cSe::PlayOneShot(Sys::eSeId::MAP_PUB_block_hit);
    }

    // The pattern's turn grows with w.i: at 15 degrees per step, step 3 gives 45. The cases below
    // add the launch angle or the target angle to it.
    float turn = w.i * w.pat->m_RotateAngle;
    int attacker = pm->m_PlayIndex;
    switch (kind) {
        case TRAIL_LASER: {
            auto launched =
                bman->LaunchPlayerShots(positions, rates, baseIndex, turn + m_LaunchAngle, Attribute,
                                        attacker, 0, w.laserLength, w.waitStart, W, w.num);
            std::vector<Ref<GameObject>> objects = launched ? *launched : std::vector<Ref<GameObject>>();
            int n = static_cast<int>(objects.size());
            // The first half of the lasers gets side 0 and the rest side 1, and each half counts
            // its parameters from 0. Of four lasers, 0 and 1 are side 0 with entries 0 and 1, and
            // 2 and 3 are side 1 with entries 0 and 1 again.
            int half = n / 2;
            const cBulletFloats* out = nullptr;
            const cBulletFloats* in = nullptr;
            if (pm->HUNTER && half >= 1) {
                const auto& outs = pm->HUNTER->SEPARATE_SEARCH_OUT;
                const auto& ins = pm->HUNTER->SEPARATE_SEARCH_IN;
                // The search tables are ordered by lasers per side, so two per side read entry 1.
                // If a table is too short, the lasers keep the aim values they already have.
                if (half - 1 < static_cast<int>(outs.size())) out = &outs[half - 1];
                if (half - 1 < static_cast<int>(ins.size())) in = &ins[half - 1];
            }
            for (int j = 0; j < n; ++j) {
                auto side =
                    objects[j] ? objects[j]->getComponent<mbBulletBundle24>() : Ref<mbBulletBundle24>();
                if (!side) continue;
                side->m_Side = j >= half ? 1 : 0;
                size_t e = static_cast<size_t>(j >= half ? j - half : j);
                if (out && e < out->m_Params.size()) side->AIM_OUT = out->m_Params[e];
                if (in && e < in->m_Params.size()) side->AIM_IN = in->m_Params[e];
            }
            break;
        }
        case TXZ_LASER: {
            // The beam is cut to range1: a measured length of 12 with range1 10 launches a beam of
            // 10. Only the first position and rate are used.
            float length = std::min(w.laserLength, w.range1);
            auto laser = bman->LaunchLaser(positions[0], rates[0], baseIndex, turn + m_LaunchAngle, Attribute,
                                           attacker, 0, length);
            if (laser) {
                if (auto container = laser->getComponent<mbBulletBundle15>())
                    container->m_TargetObj2 = w.target;
                // Nothing within reach: the beam runs its full length and shows no hit at its end.
                if (w.laserLength >= w.range1)
                    if (auto look = laser->getComponentInChildren<Eff_LaserControl>(true)) {
                        look->Obstructed = true;
                        if (look->_laserTop) look->_laserTop->setActive(false);
                    }
            }
            // Written back after the reach test above, which needs the uncut length. A later base
            // that sees the cut value still passes that test, since it then equals range1.
            w.laserLength = length;
            break;
        }
        case WIZARD_BRANCH_BOLT1:
        case BRANCH_BOLT1_CENTER:
            launchBranchBolt(w, W, baseIndex, base, positions, rates, Attribute);
            break;
        case WIZARD_MAGIC_RING1: {
            auto launched =
                bman->LaunchPlayerShots(positions, rates, baseIndex, turn + m_LaunchAngle, Attribute,
                                        attacker, 0, w.laserLength, w.waitStart, W, w.num);
            for (auto& o : launched ? *launched : std::vector<Ref<GameObject>>()) {
                auto ring = o ? o->getComponent<mbBulletBundle02>() : Ref<mbBulletBundle02>();
                if (!ring) continue;
                // The ring takes its count from the base and its rotation and radius steps from
                // range2 and range3, which do not act as distances for this kind.
                ring->m_MagicRingNum = base.m_BulletNum;
                ring->m_dRot = -w.range2;
                ring->m_dRadius = w.range3;
            }
            break;
        }
        case WIZARD_BRANCH_BOLT_SHOT: {
            auto launched =
                bman->LaunchPlayerShots(positions, rates, baseIndex, turn + m_LaunchAngle, Attribute,
                                        attacker, 0, w.laserLength, w.waitStart, W, w.num);
            // All bullets of the base take the size rate of the first position, multiplied onto
            // the scale they already have.
            float s = rates[0].x;
            for (auto& o : launched ? *launched : std::vector<Ref<GameObject>>())
                if (o) o->transform().setLocalScale(o->transform().localScale() * s);
            break;
        }
        case SAMURAI_IAI1:
            launchIaido(w, W, baseIndex, base, positions, rates, Attribute);
            break;
        default: {
            float term = m_LaunchAngle;
            bool stab = w.isNightwalkerStab1 || w.isNightwalkerStab2;
            // Only the main stab is retimed, not additional shots. The bullet stands still for the
            // substantiation time and then moves at speed; its life adds up fade, travel and that
            // delay: fade 0.2, range1 6, speed 12 and delay 0.5 give 0.2 + 0.5 + 0.5 = 1.2.
            if (w.addShotIdx == 0 && stab) {
                float speed = w.selectSpeed == 1 ? w.shotSpeed : w.shotSpeed2;
                float fade = 0;
                if (pm->NIGHTWALKER)
                    fade = w.isNightwalkerStab1 ? pm->NIGHTWALKER->NIGHTWALKER02_FADE_TIME
                                                : pm->NIGHTWALKER->NIGHTWALKER04_FADE_TIME;
                base.m_LaunchSpeed = 0;
                base.m_TimeAfterLaunch = unit.substantiationTime;
                base.m_AccelValAfterLaunch = speed;
                base.m_AccelTimeAfterLaunch = 0.01f;
                base.m_LifeTime = fade + w.range1 / speed + unit.substantiationTime;
            } else if (w.isSeparateShot) {
                // Separate shots drop the launch angle and keep just the pattern's turn.
                term = 0;
            } else if (w.isIaido) {
                term = -m_TargetAngle;
            }
            bman->LaunchPlayerShot(positions, rates, baseIndex, turn + term, Attribute, attacker, 0,
                                   w.laserLength, w.waitStart, W, w.num);
            break;
        }
    }
}

// A bolt is created once per W and then stays, so repeated volleys find its slot taken and return
// early. The interval is set before that check and therefore applies on each call.
void mbPlayerActionBase::launchBranchBolt(LaunchWork& w, int W, int baseIndex, cBulletLaunchBase& base,
                                          const std::vector<Vector3>& positions,
                                          const std::vector<Vector2>& rates, int Attribute) {
    auto* bman = m_BulletMan.get();
    auto* pm = m_PlayerMan.get();
    w.interval = std::max(w.unit->shotInterval, SHOT_MINIMUM_INTERVAL);
    if (m_BranchBoltObjs.empty()) {
        m_BranchBoltObjs.assign(kBranchBoltSlots, nullptr);
        m_BranchBoltNodes.assign(kBranchBoltSlots, nullptr);
    }
    if (W >= static_cast<int>(m_BranchBoltObjs.size()) || m_BranchBoltObjs[W]) return;
    // The long life and zero speed keep the bolt in place on its node; they are written to the
    // base before the bullet is launched from it.
    base.m_LifeTime = 100000;
    base.m_LaunchSpeed = 0;
    startRoutine(BranchBoltAction(baseIndex, w.shotIntervalD, w.shotIntervalBerserk));
    Transform& from = w.launchTransform ? w.launchTransform->transform() : transform();
    // The node is a child of the launch transform, so the bolt moves with it, and it is reused
    // when the slot needs a new bolt.
    if (!m_BranchBoltNodes[W]) m_BranchBoltNodes[W] = GameObject::create("BranchBolt", &from);
    m_BranchBoltNodes[W]->transform().setPosition(positions[0]);
    m_BranchBoltObjs[W] =
        bman->LaunchBullet(*m_BranchBoltNodes[W], baseIndex, 0, Attribute,
                           mbBulletMan::eBulletType::PLAYER_SHOT, 0, pm->m_PlayIndex, 0, 0, 0);
    auto bolt = m_BranchBoltObjs[W];
    auto magic = bolt ? bolt->getComponent<mbBulletBundle18>() : Ref<mbBulletBundle18>();
    if (!magic) return;
    float t = 2;
    if (!magic->m_Bolts.empty()) {
        if (!magic->m_BulletWork.empty()) {
            magic->m_BulletWork[0].m_Power = rates[0].y;
            magic->m_BulletWork[0].m_Power0 = rates[0].y;
        }
        // The bolt that shows: the second one, or the only one.
        auto shown = magic->m_Bolts.size() > 1 ? magic->m_Bolts[1] : magic->m_Bolts[0];
        if (shown) {
            if (auto tint = shown->getComponentInChildren<Eff_MaterialColor>(true))
                tint->_attributeID = w.unit->element;
            const auto* p = w.unit->shotOptionParam && w.level >= 0 &&
                                    w.level < static_cast<int>(w.unit->shotOptionParam->size())
                                ? &(*w.unit->shotOptionParam)[w.level].m_Params
                                : nullptr;
            auto volt = shown->getComponentInChildren<Eff_StickyVolt>(true);
            // Each base owns three values: angle, length and lock-on reach. W 1 reads entries 3, 4
            // and 5 and needs at least six in the list; with fewer, the effect is left unchanged
            // and the reach stays 2.
            if (volt && p && static_cast<int>(p->size()) >= 3 * W + 3) {
                volt->_angle = (*p)[3 * W];
                volt->_length = (*p)[3 * W + 1];
                volt->_scale = rates[0].x;
                t = (*p)[3 * W + 2];
            }
        }
    }
    // The reach grows with the size rate: the default 2 at rate 1.5 gives 3.
    magic->m_LockOnLength = t * rates[0].x;
}

// positions and rates are taken by value because the rates are rescaled here, which must not reach
// the caller's lists.
void mbPlayerActionBase::launchIaido(LaunchWork& w, int W, int baseIndex, cBulletLaunchBase& base,
                                     std::vector<Vector3> positions, std::vector<Vector2> rates,
                                     int Attribute) {
    auto* bman = m_BulletMan.get();
    auto* pm = m_PlayerMan.get();
    const cPlayerInformation& unit = *w.unit;
    Transform* parent = transform().parent();
    if (parent && componentByName(parent->gameObject(), "Braxo.Play.mbPlayerSkill100")) {
        // The parameters are increases, so 0.5 means one and a half times the size or power;
        // absent ones leave the rate unchanged.
        float sx = unit.actionParam.size() > 2 ? unit.actionParam[2] + 1 : 1;
        float sy = unit.actionParam.size() > 3 ? unit.actionParam[3] + 1 : 1;
        for (auto& r : rates) r = Vector2(r.x * sx, r.y * sy);
    }
    if (unit.shotOptionParam && w.level >= 0 && w.level < static_cast<int>(unit.shotOptionParam->size())) {
        const auto& p = (*unit.shotOptionParam)[w.level].m_Params;
        if (p.size() >= 4) {
            // A range bonus stretches the three times but not the acceleration value, and a factor
            // below 1 never shortens them. With addRange 1.5, a life time of 0.4 becomes 0.6.
            float scale = w.addRange > 1 ? w.addRange : 1;
            base.m_TimeAfterLaunch = p[0] * scale;
            base.m_AccelValAfterLaunch = p[1];
            base.m_AccelTimeAfterLaunch = p[2] * scale;
            base.m_LifeTime = p[3] * scale;
        }
    }
    float d = pm->SAMURAI ? pm->SAMURAI->IAI_SHOT_DELAY : 0;
    // The sign of the delay sets the order. With three bases, 0.1 gives 0, 0.1 and 0.2 seconds,
    // while -0.1 gives 0.2, 0.1 and 0, so the last base strikes first.
    float delay = d > 0 ? W * d : d < 0 ? (w.num - 1 - W) * -d : 0;
    float angle = w.i * w.pat->m_RotateAngle - m_TargetAngle;
    if (delay > 0)
        startRoutine(
            LaunchSubAction(positions, rates, baseIndex, angle, Attribute, w.waitStart, W, w.num, delay));
    else
        bman->LaunchPlayerShot(positions, rates, baseIndex, angle, Attribute, pm->m_PlayIndex, 0,
                               w.laserLength, w.waitStart, W, w.num);
}

// Positions and angle are those of the moment the strike was ordered, so a target moving during
// the delay does not bend it. The lists are held by value because the routine outlives the
// caller's; the managers are fetched and tested after the wait.
Routine mbPlayerActionBase::LaunchSubAction(std::vector<Vector3> positions, std::vector<Vector2> rates,
                                            int idx, float offsetAngle, int Attribute, float waitStart,
                                            int idx2, int num, float delay) {
    if (delay > 0) co_await seconds(delay);
    auto bman = m_BulletMan;
    auto pm = m_PlayerMan;
    if (!bman || !pm) co_return;
    bman->LaunchPlayerShot(positions, rates, idx, offsetAngle, Attribute, pm->m_PlayIndex, 0, 0, waitStart,
                           idx2, num);
}

// Keeps the base's hit frequency in step with the berserk state for as long as the same unit is in
// play.
Routine mbPlayerActionBase::BranchBoltAction(int j2, float shotIntervalD, float shotIntervalBerserk) {
    auto pm = m_PlayerMan;
    auto bman = m_BulletMan;
    if (!pm || !bman) co_return;
    int playIndex = pm->m_PlayIndex;
    bool applied = false;
    bool last = false;
    while (pm && pm->m_PlayIndex == playIndex) {
        auto* ui = hud();
        bool b = ui && ui->Berserk();
        // applied forces the first write, since last starts as false and would hide a unit that
        // begins outside berserk; after that the base is written only when the state flips.
        if (!applied || b != last) {
            if (j2 >= 0 && j2 < static_cast<int>(bman->m_BulletLaunchBase.size()))
                bman->m_BulletLaunchBase[j2]->m_HitFrequency = b ? shotIntervalBerserk : shotIntervalD;
            applied = true;
            last = b;
        }
        co_await nextFrame();
    }
}

}  // namespace Braxo::Play
