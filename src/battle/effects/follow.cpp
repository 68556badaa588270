#include "battle/effects/follow.h"

namespace Braxo::Play {

void mbFollow::onLateUpdate() {
    Follow();
}

void mbFollow::Follow() {
    auto target = m_TargetObj.get();
    if (!target) {
        // Only a target that has been there and gone takes the follower with it.
        if (m_HadTarget) destroy(object());
        return;
    }
    m_HadTarget = true;
    transform().setPosition(target->transform().transformPoint(m_OffsetPos) + m_WorldOffset);
}

void mbFollow::describe(Type<mbFollow>& type) {
    type.link("m_TargetObj", &mbFollow::m_TargetObj);
    type.field("m_OffsetPos", &mbFollow::m_OffsetPos);
    type.field("m_WorldOffset", &mbFollow::m_WorldOffset);
    type.field("m_Trace", &mbFollow::m_Trace);
    type.link("m_NextObj", &mbFollow::m_NextObj);
}

}  // namespace Braxo::Play
