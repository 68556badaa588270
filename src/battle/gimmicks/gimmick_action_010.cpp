// The two magic circles: the slow circle and the speed-up circle share one routine.
#include "battle/gimmicks/gimmick_action_010.h"
#include "battle/effects/particle_switches.h"
#include "battle/gimmicks/gimmick_action_021.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {
constexpr auto CIRCLE_SE = static_cast<Sys::eSeId>(6326);
constexpr float ACTION010_ARMING_MARGIN = 3;
constexpr float DEFAULT_RADIUS = 3.5f;
}  // namespace

mbGimmickAction010::Rules mbGimmickAction010::CircleRules() const {
    auto party = mbPlayerMan::Instance();
    float radius = party && party->gimmick() ? party->gimmick()->SLOW_MAGIC_RADIUS : DEFAULT_RADIUS;
    // The values are matched to the Rules fields by position, so reordering that struct silently
    // changes both circles.
    return {radius, 3.0f, true, true, true, false};
}

// The speed-up circle inherits the whole routine and replaces just these rules: it gives up after
// 1 second unseen instead of 3, ignores time stops and has no counter spec.
mbGimmickAction010::Rules mbGimmickAction021::CircleRules() const {
    auto party = mbPlayerMan::Instance();
    float radius = party && party->gimmick() ? party->gimmick()->SPEEDUP_MAGIC_RADIUS : DEFAULT_RADIUS;
    return {radius, 1.0f, false, false, false, true};
}

void mbGimmickAction010::onStart() {
    mbGimmickActionBase::onStart();
    // CircleRules is virtual, so this shared start picks up the right radius for either circle. It
    // must be set before SlowAction, whose distance test reads it.
    m_SensorRadius = CircleRules().radius;
    startRoutine(SlowAction());
}

void mbGimmickAction010::onUpdate() {
    DriftWithMap();
    CheckVisible();
}

void mbGimmickAction010::onDestroy() {
    SetCircleLoop(false);
    mbGimmickActionBase::onDestroy();
}

void mbGimmickAction010::SetCircleLoop(bool on) {
    // Repeated calls with the same state do nothing, which lets SlowAction call this every frame
    // and keeps each start paired with one stop.
    if (on == m_PlaySe) return;
    m_PlaySe = on;
    auto eman = mbEntryMan::Instance();
    if (!eman) return;
    if (on) {
        eman->PlaySe(CIRCLE_SE);
    } else {
        eman->StopSe(CIRCLE_SE);
    }
}

Routine mbGimmickAction010::SlowAction() {
    const Rules rules = CircleRules();
    // The circle's area effect takes the circle's size and lights up while the unit is inside.
    Ref<Eff_SlowMapGimmick> area = getComponentInChildren<Eff_SlowMapGimmick>(true);
    if (area) area->_scale = rules.radius;
    co_await until([this] {
        Vector3 p = transform().position();
        return cCalc::IsInCamera({p.x, p.z}, ACTION010_ARMING_MARGIN);
    });
    SetCircleLoop(false);
    for (float unseen = 0; unseen < rules.unseenLimit;) {
        auto hud = mbUIMan::Instance();
        bool timeStop = hud && hud->m_TimeStop;
        if (WillRender()) {
            unseen = 0;
        } else if (!(rules.unseenHeldByTimeStop && timeStop)) {
            unseen += gameTime().deltaTime();
        }
        auto party = mbPlayerMan::Instance();
        Vector3 unit;
        // While sensing is false nothing is reported, so the party, the loop and the area effect
        // keep their last state.
        bool sensing = party && UnitPosition(unit) && !(rules.sensorHeldByTimeStop && timeStop) &&
                       !(rules.counteredBySpec && party->HaveSpecialSpec(GM::eSpecialSpec::SlowMagicInvalid));
        if (sensing) {
            // The party is told on each sensing frame, with false when the unit is outside, and
            // that is how the effect ends on leaving. A unit exactly on the radius counts as
            // outside.
            bool inside = (transform().position() - unit).magnitude() < m_SensorRadius;
            if (rules.speedUp) {
                party->SpeedupMagic(inside);
            } else {
                party->SlowMagic(inside);
            }
            SetCircleLoop(inside);
            if (area) area->_activeOn = inside;
        }
        co_await nextFrame();
    }
}

void mbGimmickAction010::describe(Type<mbGimmickAction010>& type) {
    type.field("m_SensorRadius", &mbGimmickAction010::m_SensorRadius);
}

}  // namespace Braxo::Play
