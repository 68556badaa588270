/*
 * Sets up an obstacle with health from its record and a score and coin reward from the party's
 * gimmick settings. Contact goes through HitPlayer to HurtUnit and a burst, while shots go through
 * Damage to the shared DamageSub with this obstacle's two sounds.
 */
#include "battle/gimmicks/gimmick_action_002.h"

#include <algorithm>

#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "engine/base/numbers.h"

namespace Braxo::Play {

namespace {
constexpr auto DAMAGE_SE = static_cast<Sys::eSeId>(6331);
constexpr auto DESTROY_SE = static_cast<Sys::eSeId>(6330);
}  // namespace

void mbGimmickAction002::SetParams(const std::vector<float>& vals) {
    m_Element = GM::eElement(toInt(Param(vals, 0)));
    m_Attack = toLong(Param(vals, 1, 1));
    // A record with fewer than three values gives 1 health, so the obstacle starts alive.
    m_Life = m_Health = vals.size() < 3 ? 1 : toLong(vals[2]);
    if (auto party = mbPlayerMan::Instance(); party && party->gimmick()) {
        m_Score = party->gimmick()->DAMAGE_OBSTACLE_SCORE;
        m_CoinNum = party->gimmick()->DAMAGE_OBSTACLE_COIN_NUM;
    }
    SetElementColor();
}

void mbGimmickAction002::HitPlayer(Ref<GameObject>) {
    auto party = mbPlayerMan::Instance();
    float reduce = 0;
    // The reduction stays 0 unless the party has the special and the settings are loaded.
    if (party && party->HaveSpecialSpec(GM::eSpecialSpec::DamageObstacleInvalid) && party->gimmick())
        reduce = std::clamp(party->gimmick()->DAMAGE_OBSTACLE_REDUCE, 0.0f, 1.0f);
    if (!HurtUnit(eCollisionLayer::DAMAGE_OBSTACLE, reduce)) return;
    // The burst needs both a hit that counted and health left, so an obstacle at 0 health plays
    // none.
    if (m_Health != 0) startRoutine(HitAction());
}

void mbGimmickAction002::Damage(int64_t val, int updown, bool critical, int playIdx, eAttackType attackType) {
    DamageSub(val, updown, critical, playIdx, attackType, DAMAGE_SE, DESTROY_SE);
}

void mbGimmickAction002::onUpdate() {
    DriftWithMap();
    UpdateHPBar();
    CheckVisible();
}

}  // namespace Braxo::Play
