/*
 * Sets up a breakable obstacle from its map record, sends hits through the shared DamageSub with
 * two sounds of its own, and each frame drifts it with the map and refreshes its health bar.
 */
#include "battle/gimmicks/gimmick_action_014.h"

#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "engine/base/numbers.h"

namespace Braxo::Play {

namespace {
constexpr auto ACTION014_DAMAGE_SE = static_cast<Sys::eSeId>(6331);
constexpr auto ACTION014_DESTROY_SE = static_cast<Sys::eSeId>(6330);
}  // namespace

void mbGimmickAction014::SetParams(const std::vector<float>& vals) {
    // An empty record gives one point of health.
    m_Life = m_Health = vals.empty() ? 1 : toLong(vals[0]);
    // Without the tuning data, score and coins keep their earlier values.
    if (auto party = mbPlayerMan::Instance(); party && party->gimmick()) {
        m_Score = party->gimmick()->BREAKABLE_OBSTACLE_SCORE;
        m_CoinNum = party->gimmick()->BREAKABLE_OBSTACLE_COIN_NUM;
    }
}

void mbGimmickAction014::Damage(int64_t val, int updown, bool critical, int playIdx, eAttackType attackType) {
    DamageSub(val, updown, critical, playIdx, attackType, ACTION014_DAMAGE_SE, ACTION014_DESTROY_SE);
}

void mbGimmickAction014::onUpdate() {
    DriftWithMap();
    UpdateHPBar();
    CheckVisible();
}

}  // namespace Braxo::Play
