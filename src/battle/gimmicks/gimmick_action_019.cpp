/*
 * Tests each frame whether the unit stands in a rectangular wind lane and leaves the answer in
 * m_Hit. SetParams turns the object itself, so the routine started by onStart can test the lane in
 * local axes.
 */
#include "battle/gimmicks/gimmick_action_019.h"

namespace Braxo::Play {

void mbGimmickAction019::SetParams(const std::vector<float>& vals) {
    m_Range = Param(vals, 0, m_Range);
    m_WindAngle = Param(vals, 1, m_WindAngle);
    transform().setLocalRotation(Quaternion::euler(0, -m_WindAngle, 0));
}

void mbGimmickAction019::onStart() {
    mbGimmickActionBase::onStart();
    startRoutine(CheckAction());
}

void mbGimmickAction019::onUpdate() {
    DriftWithMap();
    CheckVisible();
}

Routine mbGimmickAction019::CheckAction() {
    while (true) {
        Vector3 unit;
        if (UnitPosition(unit)) {
            Vector3 q = transform().inverseTransformPoint(unit);
            // Both bounds are strict: with radius 2 and range 10, local (1, 0, -4) hits but (2, 0,
            // -4) misses.
            m_Hit = -m_Radius < q.x && q.x < m_Radius && -m_Range < q.z && q.z < 0;
        } else {
            m_Hit = false;
        }
        co_await nextFrame();
    }
}

void mbGimmickAction019::describe(Type<mbGimmickAction019>& type) {
    type.field("m_Radius", &mbGimmickAction019::m_Radius);
    type.field("m_Range", &mbGimmickAction019::m_Range);
    type.field("m_WindAngle", &mbGimmickAction019::m_WindAngle);
    type.field("m_Hit", &mbGimmickAction019::m_Hit);
}

}  // namespace Braxo::Play
