/*
 * Registers each memo's one saved value with the class schema under the member's own name.
 */
#include "battle/effects/animator_memo.h"

namespace Braxo::Play {

void mbAnimatorMode::describe(Type<mbAnimatorMode>& type) {
    type.field("m_Mode", &mbAnimatorMode::m_Mode);
}

void mbAnimatorSpeed::describe(Type<mbAnimatorSpeed>& type) {
    type.field("m_Speed", &mbAnimatorSpeed::m_Speed);
}

}  // namespace Braxo::Play
