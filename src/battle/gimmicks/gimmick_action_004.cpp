/*
 * Runs a mine that goes off at most once. SetParams loads the record and sizes the effects to
 * match, onStart finds the mine's effect and starts BombAction, and that routine carries the mine
 * from arming through sensing, alert and fuse to the blast. The per-frame update only drifts the
 * object and checks visibility, so all trigger logic lives in the routine.
 */
#include "battle/gimmicks/gimmick_action_004.h"

#include "battle/bullets/bullet_man.h"
#include "battle/effects/gimmick_effects.h"
#include "battle/effects/particle_switches.h"
#include "battle/party/calc.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "core/sound/se.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {
constexpr auto ALERT_SE = static_cast<Sys::eSeId>(6309);
constexpr auto BURST_SE = static_cast<Sys::eSeId>(6310);
constexpr float ARMING_MARGIN = 3;  // world units around the view in which the mine arms
constexpr float INERT_AFTER = 1;    // seconds off screen, once seen, after which it never fires
// The mine's effect shows the blast and holds its collider on for half a second; the spent mine goes
// a little after.
constexpr float SPENT_TIME = 1;
constexpr float DEFAULT_BLAST_RADIUS = 5;
}  // namespace

// Slots 0, 1 and 4 fall back to the value the field already holds, so a short record keeps those
// defaults.
void mbGimmickAction004::SetParams(const std::vector<float>& vals) {
    m_SensorRadius = Param(vals, 0, m_SensorRadius);
    m_BombTimer = Param(vals, 1, m_BombTimer);
    m_BulletPatternIndex = toInt(Param(vals, 2));
    m_Element = GM::eElement(toInt(Param(vals, 3)));
    m_Attack = toLong(Param(vals, 4, float(m_Attack)));
    // The editor's record has six values (0 to 5); a shorter one has no blast.
    m_BlastAttack = toLong(Param(vals, 5, 0));
    if (auto trigger = getComponentInChildren<Eff_ParticleSystemTriggerPlay>(true))
        trigger->_triggerAreaSize = m_SensorRadius;
    if (auto mine = getComponentInChildren<Eff_MineMapGimmick>(true)) {
        auto party = mbPlayerMan::Instance();
        float blast = party && party->gimmick() ? party->gimmick()->MINE_BLAST_RADIUS : DEFAULT_BLAST_RADIUS;
        // The scale is set to twice the radius: the default radius of 5 gives 10.
        mine->_explotionScale = 2 * blast;
    }
    if (auto mark = getComponentInChildren<Eff_AttackMarkArea>(true)) {
        mark->_attackSine = true;
        // The mark reaches as far as the sensor, so the area shown is the one that triggers the
        // mine.
        mark->_depth = m_SensorRadius;
    }
    SetElementColor();
}

// The effect references are filled before the routine starts, because BombAction reaches them
// through MineEffect.
void mbGimmickAction004::onStart() {
    mbGimmickActionBase::onStart();
    m_Mine = getComponentInChildren<Eff_MineMapGimmick>(true);
    m_Mine2 = getComponentInChildren<Eff_StealthMineMapGimmick>(true);
    startRoutine(BombAction());
}

void mbGimmickAction004::onUpdate() {
    DriftWithMap();
    CheckVisible();
}

Routine mbGimmickAction004::BombAction() {
    co_await until([this] {
        Vector3 p = transform().position();
        return cCalc::IsInCamera({p.x, p.z}, ARMING_MARGIN);
    });
    bool seen = false;
    float offScreen = 0;
    co_await nextFrame();
    co_await nextFrame();
    while (true) {
        // Ending here leaves the mine in place but unable to fire, as nothing else in this class
        // restarts the routine.
        if (offScreen >= INERT_AFTER) co_return;
        bool visible = WillRender();
        // Off-screen time counts only after the first visible frame, so a mine armed inside the
        // margin but not yet seen cannot time out. Each visible frame clears the count: 0.6
        // seconds away, one frame in view and 0.6 away again stays below the limit of 1.
        if (!seen) {
            seen = visible;
        } else if (visible) {
            offScreen = 0;
        } else {
            offScreen += BattleDeltaTime();
        }
        auto bullets = mbBulletMan::Instance();
        auto party = mbPlayerMan::Instance();
        // The distance includes height and must be strictly below the radius, so a radius of 0
        // never triggers. The special is tested on each pass, not once at the start.
        bool triggered = bullets && bullets->m_PlayerObj && UnitOnField() && party &&
                         !party->HaveSpecialSpec(GM::eSpecialSpec::MineInvalid) &&
                         (transform().position() - bullets->m_PlayerPos).magnitude() < m_SensorRadius;
        if (triggered) break;
        co_await nextFrame();
    }
    if (Eff_MineBase* effect = MineEffect()) {
        Sys::cSe::PlayOneShot(ALERT_SE);
        effect->_contact = true;
    }
    if (offScreen >= INERT_AFTER) co_return;
    // The fuse does not look at the unit again: leaving the radius after the alert does not stop
    // the blast.
    co_await seconds(m_BombTimer);
    m_Exploded = true;
    // The effect is fetched anew instead of holding its raw pointer across the wait. Without one,
    // the sound and the bullet pattern still go ahead.
    if (Eff_MineBase* effect = MineEffect()) effect->_explotion = true;
    Sys::cSe::PlayOneShot(BURST_SE);
    startRoutine(LaunchAction(m_BulletPatternIndex, 0));
    destroy(object(), SPENT_TIME);
}

Eff_MineBase* mbGimmickAction004::MineEffect() const {
    if (auto mine = m_Mine.get()) return mine;
    return m_Mine2.get();
}

// The two effect references are left out; onStart looks them up among the children.
void mbGimmickAction004::describe(Type<mbGimmickAction004>& type) {
    type.field("m_SensorRadius", &mbGimmickAction004::m_SensorRadius);
    type.field("m_BombTimer", &mbGimmickAction004::m_BombTimer);
    type.field("m_BulletPatternIndex", &mbGimmickAction004::m_BulletPatternIndex);
    type.field("m_BlastAttack", &mbGimmickAction004::m_BlastAttack);
    type.field("m_Exploded", &mbGimmickAction004::m_Exploded);
}

}  // namespace Braxo::Play
