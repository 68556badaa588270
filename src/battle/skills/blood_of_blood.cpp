/*
 * Launches blood gems, flies them along the floor to a target and bursts them. Launch pays the
 * life and starts LaunchAction, which puts the new gem into the slot numbered by the current use
 * count. From then on PerFrame moves the gem in each filled slot and calls Burst when it arrives
 * or when a living target comes within reach. The m_Gem vectors run in parallel, so one index
 * means the same gem in all of them, and they must keep the same size.
 */
#include "battle/skills/blood_of_blood.h"

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/skill_bullet_effects.h"
#include "battle/hud/ui_man.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/calc.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

// A distance this small counts as arrival. The limit also keeps PerFrame from dividing by a
// distance of zero.
constexpr float kArrived = 0.001f;
// Given to the gem's launch base as its life time, long enough that flight and burst decide when a
// gem ends.
constexpr float kGemLife = 9999;
constexpr float kBurstDestroyWait = 0.1f;
constexpr int kAllTargets = 255;

}  // namespace

void mbPlayerSkill048::describe(Type<mbPlayerSkill048>& type) {
    type.link("m_Bman", &mbPlayerSkill048::m_Bman);
    type.link("m_ActionBase", &mbPlayerSkill048::m_ActionBase);
    type.field("m_LaunchSpeed", &mbPlayerSkill048::m_LaunchSpeed);
}

// Only looks up references. Paying life and launching a gem belong to Launch, which repeats the
// look-ups and so doesn't depend on this having run.
void mbPlayerSkill048::FirstFrame() {
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    BaseFirstFrame();
}

void mbPlayerSkill048::Launch() {
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    m_LaunchSpeed = SkillKit::actionParam(5);
    SkillKit::PayLife(m_ActionBase.get(), SkillKit::actionParam(2));
    startRoutine(LaunchAction());
    startRoutine(SkillAction());
    BaseFirstFrame();
}

Routine mbPlayerSkill048::SkillAction() {
    SkillKit::showCastEffect(SKILL_ID, LAUNCH_EFFECT_LIFE_TIME);
    co_return;
}

Routine mbPlayerSkill048::LaunchAction() {
    const cNightwalkerEigenvalue& n = NightwalkerTable();
    // At least one slot is made, even if the table gives zero or less.
    const size_t slots = static_cast<size_t>(std::max(n.BLOOD_BLOOD_GEM_NUM, 1));
    const float wind = SkillKit::actionParam(0) * n.BLOOD_TRADING_WIND_SCALE;
    // The slots are made on the first use only. Later uses keep them, so gems still in flight from
    // earlier uses are not lost.
    if (m_GemObj.empty()) {
        m_GemObj.assign(slots, Ref<GameObject>());
        m_GemState.assign(slots, GEM_STATE_NONE);
        m_GemTargetObj.assign(slots, Ref<GameObject>());
        m_GemTargetPos.assign(slots, Vector3());
        m_GemTargetDistance.assign(slots, 0);
    }
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_BLOODGEM_shoot);
    const GM::eElement element = m_ActionBase ? m_ActionBase->GetElement() : SkillKit::unitElement();
    // Set before the gem is launched from this base further down.
    if (auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID1)) base->m_LifeTime = kGemLife;
    auto camera = cCalc::GetMainCamera(false);
    auto* party = SkillKit::playerMan();
    // The count is read before countUse raises it at the end, so the first use takes slot 0 and
    // the third takes slot 2. A negative count is treated as 0.
    const int slot = std::max(SkillKit::skillUses(), 0);
    Ref<GameObject> unit = m_Bman ? m_Bman->m_PlayerObj : Ref<GameObject>();
    auto gem = unit ? SkillKit::launchOn(*unit, BULLET_LAUNCH_BASE_ID1, 0, element, SkillKit::playIndex())
                    : Ref<GameObject>();
    const bool inSlot = slot >= 0 && static_cast<size_t>(slot) < m_GemObj.size();
    if (gem && inSlot) {
        // Only the two named wind systems are scaled by the reach; the gem's other particle
        // systems keep their size. Each of the two draws its own random seed.
        for (auto& system : gem->getComponentsInChildren<ParticleSystem>(true)) {
            const std::string& name = system->gameObject().name();
            if (name != "WindWhite" && name != "WindAdd") continue;
            system->setRandomSeed(static_cast<uint32_t>(Random::shared().range(0, 999)));
            system->transform().setLocalScale(Vector3::one() * wind);
        }
        const size_t i = static_cast<size_t>(slot);
        m_GemObj[i] = gem;
        m_GemState[i] = GEM_STATE_LAUNCHED;
        if (auto shield = SkillKit::layerObject(SkillKit::PLAYER_SHIELD_LAYER))
            gem->transform().setParent(&shield->transform(), true);
        const Vector3 p1 = gem->transform().position();
        Vector3 offset;
        if (auto target = cCalc::GetNearestTarget(p1, offset, 0)) {
            m_GemTargetObj[i] = target;
            m_GemTargetPos[i] = target->transform().position();
        } else {
            // Without a target the gem flies straight ahead: it keeps its x and aims at the wall's
            // depth.
            m_GemTargetObj[i] = nullptr;
            m_GemTargetPos[i] = Vector3(p1.x, 0, WALL_Z);
        }
        const Vector3 f = cCalc::GetFloorPos(camera, m_GemTargetPos[i]);
        // Measured on the floor plane, height left out. PerFrame counts this distance down, so it
        // fixes the flight time here: 10 units at a launch speed of 5 take 2 seconds.
        m_GemTargetDistance[i] = Vector2(f.x - p1.x, f.z - p1.z).magnitude();
    }
    m_SkillBusyCount = n.SKILL_WAIT_SHOT;
    if (auto icon = m_SkillIcon.get(); icon && party && SkillKit::skillUses() >= 0) {
        // The count doesn't yet include this use. With a maximum of 3, the third use sees 2, and 2
        // + 1 reaches the maximum, so the gauge is emptied. The cool speed is one over the
        // cool-down time, 0.25 for 4 seconds, and the lower bound limits how small the divisor can
        // get.
        if (SkillKit::skillUses() + 1 >= SkillKit::skillUsesMax()) {
            icon->m_Rate = 0;
            icon->m_CoolSpeed = 1 / std::max(n.SKILL_COOL_DOWN_TIME, SkillKit::kLeastCoolDown);
        }
        SkillKit::countUse();
    }
    co_await nextFrame();
}

void mbPlayerSkill048::PerFrame() {
    BasePerFrame();
    if (m_GemObj.empty()) return;
    const float reach = SkillKit::actionParam(0);
    // Fetched once a frame and shared by the reach test of all gems.
    const std::vector<Ref<GameObject>> targets = cCalc::GetAliveTarget(kAllTargets, 0);
    auto camera = cCalc::GetMainCamera(false);
    const float dt = SkillKit::frameTime();
    for (size_t i = 0; i < m_GemObj.size(); ++i) {
        auto gem = m_GemObj[i];
        if (!gem) continue;
        const Vector3 pos = gem->transform().position();
        if (m_GemState[i] == GEM_STATE_LAUNCHED) {
            // The remaining distance shrinks by time and speed alone, so a target that moves
            // changes the gem's path but not its flight time.
            m_GemTargetDistance[i] = std::max(m_GemTargetDistance[i] - dt * m_LaunchSpeed, 0.0f);
            // Once the target object is gone, its last known position stays the aim.
            if (auto target = m_GemTargetObj[i]) m_GemTargetPos[i] = target->transform().position();
            const Vector3 f = cCalc::GetFloorPos(camera, m_GemTargetPos[i]);
            const Vector2 diff(f.x - pos.x, f.z - pos.z);
            const float m = diff.magnitude();
            const float left = m_GemTargetDistance[i];
            if (left <= kArrived || m <= kArrived) {
                gem->transform().setPosition(Vector3(f.x, 0, f.z));
                Burst(i);
            } else {
                // Places the gem exactly `left` short of the aim, on the line between them. With m
                // = 5 and left = 4, k is 0.2 and the gem covers a fifth of the way. The arrival
                // test above guarantees that m isn't zero here.
                const float k = (m - left) / m;
                gem->transform().setPosition(Vector3(pos.x + diff.x * k, 0, pos.z + diff.y * k));
            }
        }
        // A gem that burst on arrival has left its slot by now, and this check keeps it from
        // bursting a second time in the same frame.
        if (m_GemState[i] == GEM_STATE_BOMB || !m_GemObj[i]) continue;
        for (const auto& target : targets) {
            if (!target) continue;
            const Vector3 f = cCalc::GetFloorPos(camera, target->transform().position());
            if (Vector2(f.x - pos.x, f.z - pos.z).magnitude() < reach) {
                Burst(i);
                // Burst has emptied the slot, but the local `gem` still refers to the object. Its
                // sphere is switched off for the short wait before it is destroyed.
                if (auto sphere = gem->getComponentInChildren<SphereCollider>(true))
                    sphere->setEnabled(false);
                break;
            }
        }
    }
}

// Launches the burst on the gem while the gem still exists, then clears the slot at once, although
// the object itself goes a moment later. The slot is cleared even if no burst could be launched;
// sound and scale are then left out. The scale is twice the action parameter, so 1.5 gives 3.
void mbPlayerSkill048::Burst(size_t i) {
    auto gem = m_GemObj[i];
    if (!gem) return;
    const GM::eElement element = m_ActionBase ? m_ActionBase->GetElement() : SkillKit::unitElement();
    if (auto burst = SkillKit::launchOn(*gem, BULLET_LAUNCH_BASE_ID2, 0, element, SkillKit::playIndex())) {
        Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_BLOODGEM_burst);
        if (auto scale = burst->getComponentInChildren<Eff_BurstScale>(true))
            scale->_scale = SkillKit::actionParam(1) * 2;
    }
    destroy(gem, kBurstDestroyWait);
    m_GemObj[i] = nullptr;
    m_GemState[i] = GEM_STATE_BOMB;
}

}  // namespace Braxo::Play
