// Hits on a small enemy: HP loss, sound and HUD feedback, and on defeat the combo, the revenge volley
// and the rewards (score, drops, orbs and coins).
#include "battle/bullets/bullet_man.h"
#include "battle/effects/animator_memo.h"
#include "battle/effects/flash_color.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/runtime/challenge.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/stage_play_info.h"
#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "server/global_value.h"

namespace Braxo::Play {

namespace {

// Kinds handed to launchItem, which passes them on as the bullet kind of an ITEM launch.
constexpr int LIFE_ORB_ID = 22;
constexpr int POWER_ORB_ID = 23;

void launchItem(mbBulletMan& bullets, Vector3 pos, int kind) {
    bullets.LaunchBullet(pos, kind, 0, -1, mbBulletMan::eBulletType::ITEM, 0, 0, 0, 0, 0);
}

}  // namespace

void mbEnemyActionBase::Damage(int64_t val, int updown, Vector3 hitPos, bool critical, int playIdx,
                               eAttackType attackType) {
    // Defeat sets the health to 0 and returns here, so further hits on the same enemy, even within
    // one frame, stop at this check. Without it each of them would pay the rewards again.
    if (m_Health < 1) return;
    const float rate = cCalc::ConvSignToElement(updown);
    Sys::cSe::PlayOneShot(cCalc::GetEnemyDamageSe(rate));
    // The comparison is strict, so a hit equal to the remaining health defeats. With 100 health
    // left, a hit of 99 leaves 1 and a hit of 100 goes to Defeat.
    if (val < m_Health) {
        m_Health -= val;
        // The flag stays raised while DamageKakasiAction waits, so quick hits do not trigger the
        // reaction again before it has ended.
        if (IsKakasi && !m_KakasiDamage) startRoutine(DamageKakasiAction());
        if (rate >= 1) startRoutine(DamageFlashAction());
    } else {
        Defeat(val, updown, hitPos, playIdx, attackType);
    }
    m_HPBarCount = HP_BAR_WAIT;
    // The sum takes the full hit, not the health actually lost: 100 damage on an enemy with 30
    // left adds 100. An index outside the list, such as a negative one, is simply not counted.
    if (auto party = mbPlayerMan::Instance();
        party && playIdx >= 0 && playIdx < static_cast<int>(party->m_GivenDamageSum.size()))
        party->m_GivenDamageSum[static_cast<size_t>(playIdx)] += val;
    if (auto* hud = mbUIMan::Instance()) hud->EnemyDamage(object(), val, updown, critical, hitPos);
    m_DirtyHP = true;
}

// Runs in a fixed order: combo and play record, death animation, revenge volley, rewards. A
// self-destruction skips the first and the last step but still plays the animation and can still
// fire the volley.
void mbEnemyActionBase::Defeat(int64_t val, int updown, Vector3 hitPos, int playIdx, eAttackType attackType) {
    auto party = mbPlayerMan::Instance();
    const bool selfDestruction = attackType == eAttackType::SELF_DESTRUCTION;
    if (!selfDestruction) {
        // The combo grows before PayRewards reads GetComboRate for the coin count, so moving this
        // call below the rewards would change what a kill pays.
        if (auto* hud = mbUIMan::Instance()) hud->AddCombo(playIdx, attackType);
        if (party) party->DefeatEnemy();
        View::cStagePlayInfo::DefeatEnemy(playIdx, m_Id, val, m_MonsterGimmickFlag,
                                          m_EntryMan ? m_EntryMan->m_StageGimmickFlag : 0,
                                          static_cast<int>(attackType));
    }
    // LaunchAction compares the health with exactly 0 to stop a running pattern, so the value must
    // not be left negative after an overkill.
    m_Health = 0;
    if (auto animator = getComponentInChildren<Animator>()) {
        animator->setTrigger("Dead");
        // While time is stopped the animator's own speed is held in mbAnimatorSpeed. It is put
        // back here so the death animation can play during the stop, and the holder is removed at
        // once.
        if (TimeStopped())
            if (auto keeper = animator->gameObject().getComponent<mbAnimatorSpeed>()) {
                animator->setSpeed(keeper->m_Speed);
                destroyImmediate(keeper);
            }
    }
    mbBulletMan* bullets = mbBulletMan::Instance();
    // PayRewards uses the bullet manager without a check, so this return guards the rewards as
    // well as the volley.
    if (!bullets) return;
    // The entry table is fetched on first need and kept. An enemy without an entry manager has
    // none and fires no volley.
    if (!m_EntryTable && m_EntryMan) m_EntryTable = m_EntryMan->EntryTable();
    // A negative pattern means that this entry has no revenge volley. None is fired during a time
    // stop either.
    if (m_EntryTable && !TimeStopped() && m_EntryTable->GetReflectPattern(m_TableIndex) >= 0)
        bullets->ReflectEnemyBullet(object(), m_TableIndex);
    // The party check has to stay ahead of PayRewards, which dereferences the party straight away.
    if (Sys::cGlobalValue::instance().playCategory() == GM::eStageCategory::Test || selfDestruction ||
        m_AlterEgo || !party)
        return;
    PayRewards(updown, cCalc::ConvSignToElement(updown), hitPos, playIdx, attackType);
}

// Expects the party and the bullet manager to exist, as Defeat has checked. The HUD may be
// missing: then no score is added and the combo rate counts as 1.
void mbEnemyActionBase::PayRewards(int updown, float rate, Vector3 hitPos, int playIdx,
                                   eAttackType attackType) {
    auto party = mbPlayerMan::Instance();
    mbBulletMan* bullets = mbBulletMan::Instance();
    mbUIMan* hud = mbUIMan::Instance();
    const cEtcEigenvalue& etc = *party->etc();
    // The skill rate and the add rate are summed with 1 before multiplying, so they do not
    // compound: 0.2 and 0.1 give 1.3, not 1.32.
    const float factor = party->GetScoreCorrect(playIdx, GM::eStageCondition::None, attackType, updown) *
                         GetSpecialSpecScoreBonus(playIdx) *
                         (party->GetCustomSkillRate(GM::eCustomSkillType::ScoreUpOnDefeat, playIdx) +
                          party->ScoreAddRate(playIdx, rate) + 1);
    if (hud) {
        const int64_t score = hud->AddScore(m_Score, rate, factor, GM::eGetScoreState::Enemy, IsKira);
        const auto& sizes = etc.UI_SCORE_FONT_SCALE;
        // L reads entry 3, M entry 2 and other sizes entry 1. A table too short for the entry
        // falls back to a scale of 1.
        const size_t sizeIdx = m_Size == GM::eEnemySize::L ? 3 : m_Size == GM::eEnemySize::M ? 2 : 1;
        const float fontSize = sizeIdx < sizes.size() ? sizes[sizeIdx] : 1.0f;
        hud->DefeatEnemyScore(object(), score, updown, hitPos, fontSize);
    }
    const Vector3 pos = transform().position();
    party->LotteryDropItem(pos, m_Id, false);
    auto& challenge = View::cChallenge::instance();
    if (attackType == eAttackType::BOMB)
        challenge.killEnemyByBomb();
    else if (attackType == eAttackType::SKILL1)
        challenge.killEnemyByActionSkill();
    else if (attackType == eAttackType::SHOT)
        challenge.killEnemyByShot();
    // A won life orb either drops as an item or, when GetCoinThanLife is not 0, turns into that
    // many coins, which then take part in the quantity bonuses below.
    int coinsForOrb = 0;
    if (party->LotteryLifeOrb()) {
        coinsForOrb = party->GetCoinThanLife();
        if (coinsForOrb == 0) {
            Sys::cSe::PlayOneShot(Sys::eSeId::UI_BTL_orb_pop);
            launchItem(*bullets, pos, LIFE_ORB_ID);
        }
    }
    if (party->LotteryPowerOrb()) {
        Sys::cSe::PlayOneShot(Sys::eSeId::UI_BTL_orb_pop);
        launchItem(*bullets, pos, POWER_ORB_ID);
    }
    const float combo = hud ? hud->GetComboRate() : 1.0f;
    // The combo multiplies just the enemy's own coins, and the product is cut to a whole number:
    // with KasliChoice 0, combo 1.25 and m_Coin 10, 12.5 counts as 12.
    int n = coinsForOrb + party->CrisisIsCoin() + static_cast<int>(party->NotHunterGetCoinAdd) +
            static_cast<int>((party->KasliChoice() + 1) * (combo * static_cast<float>(m_Coin)));
    const float add =
        party->GetAccessoryEffectRate(GM::eAccessoryEffect::CoinQuantityAdd, party->PlayIndex());
    // The rate is a percentage and the extra is rounded up: 12 coins at 10 percent gain 2, giving
    // 14. The scale below then works on that larger number.
    if (add > 0) n += static_cast<int>(std::ceil(static_cast<float>(n) * add * 0.01f));
    if (party->BlessingBell && etc.COIN_NUM_SCALE > 1)
        n = static_cast<int>(std::ceil(static_cast<float>(n) * etc.COIN_NUM_SCALE));
    LaunchCoinBurst(*bullets, etc, pos, n);
}

// A plain product of party factors, so a single factor of 0 wipes out the score. Without a party
// it returns the neutral 1.
float mbEnemyActionBase::GetSpecialSpecScoreBonus(int playIdx) const {
    auto party = mbPlayerMan::Instance();
    if (!party) return 1;
    float bonus = party->GetRAC(Family) *
                  (party->GetSGC() * (party->GetSP(playIdx) * party->GetMOC(m_MonsterGimmickFlag)));
    if (IsMimic) bonus *= party->GetMAC(128);
    return bonus;
}

// Ends without effect if there is no renderer or the first one is flashing already, so rapid hits
// do not stack flashes.
Routine mbEnemyActionBase::DamageFlashAction() {
    if (!gameObject().getComponentInChildren<Renderer>(true) ||
        mbFlashColor::FirstRendererFlashes(gameObject()))
        co_return;
    mbFlashColor::FlashRenderers(gameObject(), {.color = m_DamageColor,
                                                .use3 = true,
                                                .lifeTime = m_DamageFlashTime,
                                                .blinkCycle = m_DamageBlinkCycle});
}

// Unlike DamageFlashAction, this one does not look for a flash in progress before starting its
// own.
Routine mbEnemyActionBase::AttackFlashAction(float waitTime) {
    co_await seconds(waitTime);
    mbFlashColor::FlashRenderers(gameObject(), {.color = m_AttackColor,
                                                .use1 = true,
                                                .use2 = true,
                                                .lifeTime = m_AttackFlashTime,
                                                .blinkCycle = m_AttackBlinkCycle});
}

// The flag goes up before the wait and down after it, which makes KAKASI_DAMAGE_WAIT the shortest
// time between two reactions.
Routine mbEnemyActionBase::DamageKakasiAction() {
    m_KakasiDamage = true;
    FireTrigger("Damage");
    co_await seconds(EtcTable().KAKASI_DAMAGE_WAIT);
    m_KakasiDamage = false;
}

// Tied to destruction rather than defeat, so an enemy removed without being beaten is registered
// too.
void mbEnemyActionBase::onDestroy() {
    // The stage end tells the server which enemies the play met.
    Network::cStagePlayEnemy met;
    met.id = m_Id;
    met.element = static_cast<int32_t>(m_Element);
    met.family = static_cast<int32_t>(Family);
    met.level = m_Level;
    met.attack = m_Attack;
    met.life = m_Life;
    met.coin = m_Coin;
    met.score = m_Score;
    View::cStagePlayInfo::RegistEnemy(&met);
}

}  // namespace Braxo::Play
