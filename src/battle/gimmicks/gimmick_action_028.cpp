/*
 * Supplies the health, element and sounds of a breakable block and leaves hits, HP bar and removal
 * to the base class.
 */
#include "battle/gimmicks/gimmick_action_028.h"

#include "engine/base/numbers.h"

namespace Braxo::Play {

namespace {
constexpr auto ACTION028_DAMAGE_SE = static_cast<Sys::eSeId>(6331);
constexpr auto ACTION028_DESTROY_SE = static_cast<Sys::eSeId>(6330);
}  // namespace

void mbGimmickAction028::SetParams(const std::vector<float>& vals) {
    m_Life = m_Health = vals.empty() ? 1 : toLong(Param(vals, 0, 1));
    m_Element = GM::eElement::Aqua;
}

void mbGimmickAction028::Damage(int64_t val, int updown, bool critical, int playIdx, eAttackType attackType) {
    // For action type 28 a breaking hit fades the block and disables its colliders, then returns
    // before any defeat reward is paid.
    DamageSub(val, updown, critical, playIdx, attackType, ACTION028_DAMAGE_SE, ACTION028_DESTROY_SE);
}

void mbGimmickAction028::onUpdate() {
    DriftWithMap();
    UpdateHPBar();
    CheckVisible();
}

}  // namespace Braxo::Play
