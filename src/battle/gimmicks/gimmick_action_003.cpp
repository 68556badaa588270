/*
 * Keeps the floor's element and attack from its record, tints it, and starts a hit burst on each
 * HitPlayer call without hurting the unit itself.
 */
#include "battle/gimmicks/gimmick_action_003.h"

#include "engine/base/numbers.h"

namespace Braxo::Play {

void mbGimmickAction003::SetParams(const std::vector<float>& vals) {
    m_Element = GM::eElement(toInt(Param(vals, 0)));
    m_Attack = toLong(Param(vals, 1, 1));
    SetElementColor();
}

void mbGimmickAction003::HitPlayer(Ref<GameObject>) {
    startRoutine(HitAction());
}

void mbGimmickAction003::onUpdate() {
    DriftWithMap();
    CheckVisible();
}

}  // namespace Braxo::Play
