/*
 * Runs a chest that unlocks while the unit is near. SetParams reads the release time, scatter
 * range and lottery choice; StartAction waits for the HUD and then builds the gauge; onUpdate
 * feeds the unit's distance to UnlockStep until the chest opens. The gauge reference links the
 * two, since no unlocking happens before it exists.
 */
#include "battle/gimmicks/gimmick_action_006.h"

#include <algorithm>

#include "battle/bullets/bullet_man.h"
#include "battle/hud/ui_man.h"
#include "battle/hud/ui_radial.h"
#include "battle/party/calc.h"
#include "engine/animation/animator.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {
constexpr int ORB_LOTTERY_RECORD = 16;  // a record this long carries the orb choices from slot 3
constexpr int ORB_LOTTERY_OFFSET = 3;
}  // namespace

void mbGimmickAction006::SetParams(const std::vector<float>& vals) {
    m_ReleaseTime = Param(vals, 0, m_ReleaseTime);
    m_ScatterRange = Param(vals, 1, m_ScatterRange);
    // A missing count means 1, but an explicit 0 in a record of 16 or more values selects the orb
    // lottery, read from slot 3 on.
    m_LotteryCount = vals.size() <= 2 ? 1 : toInt(Param(vals, 2, 1));
    if (m_LotteryCount == 0 && vals.size() >= size_t(ORB_LOTTERY_RECORD))
        LotteryOrb(vals, ORB_LOTTERY_OFFSET);
    for (const char* decoration : {"Chain_control", "Wing_control"}) {
        // A template without one of these decorations is simply passed over.
        if (auto obj = FindNamed(gameObject(), decoration)) obj->setActive(false);
    }
}

void mbGimmickAction006::onStart() {
    mbGimmickActionBase::onStart();
    m_Anim = getComponentInChildren<Animator>();
    m_NearPlayer = false;
    startRoutine(StartAction());
}

Routine mbGimmickAction006::StartAction() {
    // Until the HUD exists m_Bar stays empty, and onUpdate skips the unlock step while still
    // drifting.
    co_await until([] { return mbUIMan::Instance() != nullptr; });
    m_Bar = MakeChestGauge();
    m_ChargeTime = 0;
    m_HitPosObj = FindNamed(gameObject(), HIT_POS_NAME);
    m_c1 = cCalc::GetMainCamera(false);
    ChestInit(m_LotteryCount, false);
}

void mbGimmickAction006::onUpdate() {
    DriftWithMap();
    float dt = gameTime().deltaTime();
    auto bar = m_Bar.get();
    auto bullets = mbBulletMan::Instance();
    auto unit = UnitOnField();
    if (bar && bullets && !m_Opend && unit) {
        const float d = (ChestPoint(m_HitPosObj, m_c1) - bullets->m_PlayerPos).magnitude();
        const sUnlock chest{m_ChargeTime, m_ReleaseTime,  m_NearPlayer,    m_Anim.get(),
                            *bar,         ALPHA_SPEED_UP, ALPHA_SPEED_DOWN};
        // The range is asked of the unit each frame, so a change to its chest range takes effect
        // at once.
        if (UnlockStep(chest, d < unit->GetItemRange(mbPlayerActionBase::eRangeType::CHEST), dt)) {
            // Set before the opening calls and tested above, so the chest opens only once.
            m_Opend = true;
            if (m_Anim) m_Anim->setTrigger(STATE_OPEN);
            OpenChest(m_ScatterRange, m_Bar, DELETE_TIME);
            // Drawn here for the opening frame, because later frames no longer enter this block.
            ShowUnlockGauge(chest, dt);
        }
    }
    CheckVisible();
}

// The gauge, animator, camera and hit point are left out; onStart and StartAction obtain them.
void mbGimmickAction006::describe(Type<mbGimmickAction006>& type) {
    type.field("m_ReleaseTime", &mbGimmickAction006::m_ReleaseTime);
    type.field("m_ScatterRange", &mbGimmickAction006::m_ScatterRange);
    type.field("m_ChargeTime", &mbGimmickAction006::m_ChargeTime);
    type.field("m_LotteryCount", &mbGimmickAction006::m_LotteryCount);
    type.field("m_Opend", &mbGimmickAction006::m_Opend);
    type.field("m_NearPlayer", &mbGimmickAction006::m_NearPlayer);
}

}  // namespace Braxo::Play
