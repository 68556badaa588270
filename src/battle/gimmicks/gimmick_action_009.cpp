/*
 * Watches the distance to the unit and hands this object to the party manager when the unit comes
 * close enough. onStart launches WormholeAction, which does all the sensing, while onUpdate only
 * drifts the object and checks visibility. The jump radii are stored here but not used in this
 * code.
 */
#include "battle/gimmicks/gimmick_action_009.h"

#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {
constexpr float ACTION009_ARMING_MARGIN = 3;
constexpr float UNSEEN_LIMIT = 1;
constexpr float DEFAULT_SENSOR = 4;
}  // namespace

void mbGimmickAction009::SetParams(const std::vector<float>& vals) {
    m_RadiusMin = Param(vals, 0, m_RadiusMin);
    m_RadiusMax = Param(vals, 1, m_RadiusMax);
}

void mbGimmickAction009::onStart() {
    mbGimmickActionBase::onStart();
    startRoutine(WormholeAction());
}

void mbGimmickAction009::onUpdate() {
    DriftWithMap();
    CheckVisible();
}

Routine mbGimmickAction009::WormholeAction() {
    co_await until([] { return mbUIMan::Instance() != nullptr; });
    co_await until([this] {
        Vector3 p = transform().position();
        return cCalc::IsInCamera({p.x, p.z}, ACTION009_ARMING_MARGIN);
    });
    // Only an unbroken second out of sight ends the routine; 0.6 seconds followed by one visible
    // frame starts again from 0. After that the object still drifts but no longer catches the
    // unit.
    for (float unseen = 0; unseen < UNSEEN_LIMIT;) {
        if (WillRender()) {
            unseen = 0;
        } else {
            unseen += BattleDeltaTime();
        }
        auto hud = mbUIMan::Instance();
        auto party = mbPlayerMan::Instance();
        auto cause = UnitInvincibleCause();
        Vector3 unit;
        // UnitPosition fills unit as part of this chain, so the position may be used only when
        // mayAct is true. Revive and bomb invincibility block the jump; other causes do not.
        bool mayAct = hud && party && !hud->BombBusy() && !hud->BombMotionBusy() && !hud->m_TimeStop &&
                      cause != eCauseInvincible::REVIVE && cause != eCauseInvincible::BOMB &&
                      UnitPosition(unit) && !party->HaveSpecialSpec(GM::eSpecialSpec::WormholeInvalid);
        if (mayAct) {
            float sensor = party->gimmick() ? party->gimmick()->WORMHOLE_SENSOR : DEFAULT_SENSOR;
            if ((transform().position() - unit).magnitude() < sensor) party->WormholeIn(object());
        }
        co_await nextFrame();
        // Holds both the sensor and the unseen clock while a jump is under way, so the wormhole
        // cannot trigger again in the middle of it.
        co_await asLongAs([] {
            auto pm = mbPlayerMan::Instance();
            return pm && pm->WormholeBusy;
        });
    }
}

void mbGimmickAction009::describe(Type<mbGimmickAction009>& type) {
    type.field("m_RadiusMin", &mbGimmickAction009::m_RadiusMin);
    type.field("m_RadiusMax", &mbGimmickAction009::m_RadiusMax);
}

}  // namespace Braxo::Play
