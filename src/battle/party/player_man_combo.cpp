// Passive skills that act on events rather than single hits: combo steps and combo ends, coins and
// life orbs picked up, bombs used, crowds of enemies on screen, barrages around the unit and lethal
// hits; and the combo timer set at battle start.
#include <cmath>

#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/effects/material_color.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/hud/ui_man.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/player_man_formulas.h"
#include "battle/party/wizard_eigenvalue.h"
#include "core/sound/se.h"
#include "engine/base/random.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using GM::ePassiveSkill;

namespace {

// Holds the event side of the party manager: other code calls these methods when a combo steps or
// ends, a pickup lands or a bomb goes off, and they turn a passive skill's rate into a heal, a
// barrier, coins or bomb charge. Skills that last for a time run as coroutines that share
// m_PassiveSkillActiveTime, one entry per slot and skill, with the damage code reading the same
// active times. The long-running routines remember the slot they started on and end once another
// unit takes the field, so they have to be started anew for that unit.
constexpr int kComboCoinLaunchBase = 21;
constexpr Sys::eSeId kCoinPopSe = static_cast<Sys::eSeId>(312);
// BombCoinAction loops while its timer is above zero, so this tiny value gives a single pass over
// the bullets in a frame of normal length.
constexpr float kBombCoinTimer = 0.001f;
constexpr float kDestructionLife = 5;

// Live enemies and bosses under the enemy layer that are on screen.
int enemiesOnScreen() {
    // The container does not exist before the bullets do, and that counts as an empty screen.
    Transform* container = LayerContainer(eCollisionLayer::ENEMY);
    if (!container) return 0;
    int count = 0;
    for (size_t i = 0; i < container->childCount(); ++i) {
        const GameObject& child = container->child(i).gameObject();
        // The boss lookup runs only when no enemy component is found, so a child counts at most
        // once. The health test leaves out defeated ones that are still drawn.
        if (auto* enemy = child.getComponentInChildren<mbEnemyActionBase>().get()) {
            if (enemy->m_Health > 0 && enemy->WillRender()) ++count;
        } else if (auto* boss = child.getComponentInChildren<mbBossActionMain>().get()) {
            if (boss->health() > 0 && boss->WillRender()) ++count;
        }
    }
    return count;
}

}  // namespace

// Heals at each whole multiple of COMBO_HEAL_NUM. With a step of 10, combo 30 gives q = 3 and 30
// == 10 * 3, so it heals; combo 35 also gives q = 3 but fails the comparison. A step of 0 turns
// the heal off instead of dividing by zero, and q > 0 keeps combo 0 from counting as a multiple.
void mbPlayerMan::AddComboPassiveSkillEffect() {
    float r = GetPassiveSkillRate(ePassiveSkill::ComboHeal, -1);
    mbUIMan* hud = mbUIMan::Instance();
    if (r <= 0 || !hud) return;
    int c = hud->GetComboNum();
    int n = KNIGHT->COMBO_HEAL_NUM;
    int q = n == 0 ? 0 : c / n;
    if (q > 0 && c == n * q && m_HP > 0) {
        HealEffect(1 << m_PlayIndex);
        PlayerHeal(static_cast<int64_t>(r), -1);
    }
}

// Returns the extra combo count, or 0. The passive's rate only switches the roll on; the chance
// and the amount both come from HUNTER.
int mbPlayerMan::CheatNumberOfCombo() {
    float r = GetPassiveSkillRate(ePassiveSkill::CheatNumberOfCombo, -1);
    if (r > 0 && Random::shared().value() < HUNTER->CHEAT_NUMBER_OF_COMBO_RATE)
        return HUNTER->CHEAT_NUMBER_OF_COMBO_NUM;
    return 0;
}

void mbPlayerMan::ComboEndAlchemy() {
    float r = GetPassiveSkillRate(ePassiveSkill::ComboEndAlchemy, -1);
    mbUIMan* hud = mbUIMan::Instance();
    mbBulletMan* bman = mbBulletMan::Instance();
    if (r <= 0 || !hud || !bman) return;
    // The combo is read from the HUD here, so the HUD must still hold the finished count when this
    // runs. Both steps round up: rate 0.25 at combo 30 gives 7.5, so 8 coins, and a bell scale of
    // 1.5 makes that 12.
    int n = static_cast<int>(std::ceil(r * static_cast<float>(hud->GetComboNum())));
    float scale = ETC->COIN_NUM_SCALE;
    if (BlessingBell && scale > 1) n = static_cast<int>(std::ceil(static_cast<float>(n) * scale));
    bman->CoinTargetObj(Ref<GameObject>());
    bman->SetCoinSpeed(1, 1);
    Sys::cSe::PlayOneShot(kCoinPopSe);
    const cHunterEigenvalue& h = *HUNTER;
    for (int i = 0; i < n; ++i) {
        Vector2 p = Random::shared().insideUnitCircle();
        // Maps the unit circle to an ellipse that is centred between ZMIN and ZMAX. With 2 and 10,
        // z is 6 plus or minus 4.
        Vector3 pos{p.x * h.COMBO_END_ALCHEMY_XMAX, 0,
                    (h.COMBO_END_ALCHEMY_ZMIN + h.COMBO_END_ALCHEMY_ZMAX) * 0.5f +
                        p.y * (h.COMBO_END_ALCHEMY_ZMAX - h.COMBO_END_ALCHEMY_ZMIN) * 0.5f};
        bman->LaunchBullet(pos, kComboCoinLaunchBase, 0, -1, mbBulletMan::eBulletType::ITEM, 0, 0, 0, 0, 0);
    }
}

// Each skill has its own counter per slot, which grows by the given amount. Reaching the threshold
// fires once and resets to 0, so any excess is dropped: at a threshold of 10, a count of 8 plus 5
// fires once and leaves 0, not 3.
void mbPlayerMan::AddCoinPassiveSkillEffect(int life) {
    const int s = m_PlayIndex;
    if (s < 0 || s >= PARTY_MAX_NUM) return;
    const cHunterEigenvalue& h = *HUNTER;
    if (float r = GetPassiveSkillRate(ePassiveSkill::CoinHeal, -1); r > 0) {
        m_CoinHealCount[s] += life;
        if (m_CoinHealCount[s] >= h.COIN_HEAL_NUM) {
            // A unit without life gets no heal, yet the counter is still reset.
            if (m_HP > 0) {
                HealEffect(1 << s);
                PlayerHeal(static_cast<int64_t>(r), -1);
            }
            m_CoinHealCount[s] = 0;
        }
    }
    // This rate is negative because it is a damage change in percent, which DamageSomethingEffect
    // adds to its multiplier while the timer runs.
    if (float r = GetPassiveSkillRate(ePassiveSkill::CoinBarrier, -1); r < 0) {
        m_CoinBarrierCount[s] += life;
        if (m_CoinBarrierCount[s] >= h.COIN_BARRIER_NUM) {
            ShowBarrier(m_CoinBarrierObj[s], m_CoinBarrierOrg, h.COIN_BARRIER_TIME);
            startRoutine(PassiveActiveTimerAction(ePassiveSkill::CoinBarrier, h.COIN_BARRIER_TIME));
            m_CoinBarrierCount[s] = 0;
        }
    }
    if (float r = GetPassiveSkillRate(ePassiveSkill::MotivationIsCoin, -1); r > 0) {
        m_MotivationIsCoinCount[s] += life;
        if (m_MotivationIsCoinCount[s] >= h.MOTIVATION_IS_COIN_NUM) {
            // The rate is a percentage: 5 charges 0.05.
            if (mbUIMan* hud = mbUIMan::Instance()) hud->PartialChargeBomb(r * 0.01f);
            m_MotivationIsCoinCount[s] = 0;
        }
    }
}

void mbPlayerMan::CheckNutritionalFortification() {
    if (GetPassiveSkillRate(ePassiveSkill::NutritionalFortification, -1) == 0) return;
    // Must be read before the new timer starts; afterwards a first activation could not be told
    // from a renewal, and the icon is added only for the first.
    bool wasIdle = GetPassiveSkillActiveTime(ePassiveSkill::NutritionalFortification) == 0;
    startRoutine(PassiveActiveTimerAction(ePassiveSkill::NutritionalFortification,
                                          WIZARD->NUTRITIONAL_FORTIFICATION_TIME));
    if (wasIdle)
        if (mbUIMan* hud = mbUIMan::Instance())
            hud->AddIcon(1, static_cast<int>(ePassiveSkill::NutritionalFortification));
}

void mbPlayerMan::BombPassiveSkillEffect() {
    if (float r = GetPassiveSkillRate(ePassiveSkill::BombHeal, -1); r > 0) {
        HealEffect(1 << m_PlayIndex);
        PlayerHeal(static_cast<int64_t>(r), -1);
    }
    int k = 0;
    const std::vector<ePassiveSkill> coins{ePassiveSkill::BombCoin, ePassiveSkill::BombCoin2};
    // Sets k to the index in coins of the skill whose rate was chosen, which then decides how long
    // bullets keep turning into coins.
    if (GetPassiveSkillRates(coins, k, -1) > 0) {
        ePassiveSkill winner = coins[static_cast<size_t>(k)];
        float timer = winner == ePassiveSkill::BombCoin2 ? HUNTER->BOMB_COIN2_TIMER : kBombCoinTimer;
        startRoutine(BombCoinAction(timer, winner));
    }
}

Routine mbPlayerMan::SetComboTimerAction(float val) {
    co_await nextFrame();
    co_await until([] { return mbUIMan::Instance() != nullptr; });
    co_await seconds(1);
    // The HUD is fetched again because it may have gone during the one-second wait.
    if (mbUIMan* hud = mbUIMan::Instance()) hud->SetComboTimer(val * ComboChain);
}

// The m_ShakingWithExcitement flag is true for as long as this routine runs. While too few enemies
// are on screen it polls at the slower interval; once the crowd is large enough it checks every
// frame.
Routine mbPlayerMan::ShakingWithExcitementAction() {
    m_ShakingWithExcitement = true;
    const int s = m_PlayIndex;
    const cWizardEigenvalue& w = *WIZARD;
    for (;;) {
        if (m_PlayIndex != s || m_HP <= 0) {
            m_ShakingWithExcitement = false;
            co_return;
        }
        m_EnemyNumInScreen = enemiesOnScreen();
        if (m_EnemyNumInScreen < w.SHAKING_WITH_EXCITEMENT) {
            co_await seconds(w.SHAKING_WITH_EXCITEMENT_INTERVAL);
            continue;
        }
        float& time = m_PassiveSkillActiveTime[s][static_cast<int>(ePassiveSkill::ShakingWithExcitement)];
        // A running timer is only topped up. Starting another routine on every frame would leave
        // many of them working on the same entry.
        if (time != 0)
            time = w.SHAKING_WITH_EXCITEMENT_TIME;
        else
            startRoutine(PassiveActiveTimerAction(ePassiveSkill::ShakingWithExcitement,
                                                  w.SHAKING_WITH_EXCITEMENT_TIME));
        co_await nextFrame();
    }
}

Routine mbPlayerMan::BarrageGuardAction() {
    const int s = m_PlayIndex;
    const cKnightEigenvalue& k = *KNIGHT;
    // This reference is kept across suspensions and stays bound to the starting slot, so the table
    // must stay in place while the routine lives.
    float& time = m_PassiveSkillActiveTime[s][static_cast<int>(ePassiveSkill::BarrageGuard)];
    bool guarding = false;
    for (;;) {
        if (m_PlayIndex != s || m_HP <= 0) co_return;
        while (BarrageGuardCount < k.BARRAGE_GUARD_BULLET_NUM) {
            if (m_PlayIndex != s) co_return;
            co_await nextFrame();
        }
        if (guarding && time != 0) {
            time = k.BARRAGE_GUARD_REMAIN_TIME;
        } else {
            startRoutine(PassiveActiveTimerAction(ePassiveSkill::BarrageGuard, k.BARRAGE_GUARD_REMAIN_TIME));
            guarding = true;
        }
        co_await nextFrame();
        // Holds the time at its full value while the barrage lasts, so the guard runs out only
        // after it thins: with a remain time of 3, about three seconds later.
        while (BarrageGuardCount >= k.BARRAGE_GUARD_BULLET_NUM && m_PlayIndex == s) {
            time = k.BARRAGE_GUARD_REMAIN_TIME;
            co_await nextFrame();
        }
        co_await nextFrame();
    }
}

Routine mbPlayerMan::MultipleDestructionAction() {
    co_await seconds(WIZARD->MULTIPLE_DESTRUCTION_WAIT);
    mbBulletMan* bman = mbBulletMan::Instance();
    const GameObject* org = m_MultipleDestructionOrg.get();
    // The unit is looked up after the wait, so the burst appears where it stands then, not where
    // it was hit.
    GameObject* unit = bman ? bman->m_PlayerObj.get() : nullptr;
    if (!org || !unit) co_return;
    Ref<GameObject> burst = instantiate(*org, unit->transform().position(), Quaternion{},
                                        LayerContainer(eCollisionLayer::PLAYER_SPECIAL));
    if (!burst) co_return;
    if (auto tint = burst->getComponentInChildren<Eff_MaterialColor>(true))
        tint->_attributeID = GetElement(m_PlayIndex);
    destroy(burst, kDestructionLife);
}

}  // namespace Braxo::Play
