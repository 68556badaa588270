// Hits on a boss body, the form change, the death and its hand-over of the win, and the revive after
// a continue. Body 0 holds the HP of every form: every body's hit lowers it.
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/collision/collision_man.h"
#include "battle/effects/animator_memo.h"
#include "battle/effects/rotate.h"
#include "battle/enemies/boss_action_base.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_event.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/runtime/challenge.h"
#include "battle/runtime/stage_play_info.h"
#include "battle/runtime/test_main.h"
#include "content/master/enemy_data.h"
#include "core/debug_setting.h"
#include "core/sound/se.h"
#include "core/sound/voice.h"
#include "engine/animation/animator.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

// Undoes a time-stop freeze: the animator takes back the speed its mbAnimatorSpeed holds, and the
// keeper goes at once, so a second call changes nothing. NextFormAction writes the keeper when it
// freezes the animator again.
void restoreAnimatorSpeed(GameObject& body) {
    auto animator = body.getComponentInChildren<Animator>(true);
    if (!animator) return;
    if (auto keeper = animator->gameObject().getComponent<mbAnimatorSpeed>()) {
        animator->setSpeed(keeper->m_Speed);
        destroyImmediate(keeper);
    }
}

}  // namespace

// Takes one hit on this body. The hit either lowers the current form's HP or ends the form, which
// pays out score and coins and starts the form change or the death; both ways end with the damage
// total and the HP bar.
void mbBossActionMain::Damage(int64_t val, int updown, Vector3 hitPos, bool critical, int playIdx,
                              eAttackType attackType) {
    const float e = cCalc::ConvSignToElement(updown);
    // The form index is this body's own but the HP list is body 0's, so the index is checked
    // against that list, and hp is a reference through which the writes below reach the shared
    // value.
    mbBossActionMain* body0 = Body0();
    if (!body0) body0 = this;
    if (m_FormIdx < 0 || m_FormIdx >= static_cast<int>(body0->m_Health.size())) return;
    int64_t& hp = body0->m_Health[static_cast<size_t>(m_FormIdx)];
    // A form at 0 HP takes no more hits. NextFormAction raises m_FormIdx only at its end, so hits
    // that land during the change return here and cannot pay the defeat out twice.
    if (hp <= 0) return;
    Sys::cSe::PlayOneShot(cCalc::GetBossDamageSe(e));
    if (m_Event) m_Event->RandomSE(0);
    mbUIMan* hud = mbUIMan::Instance();
    auto party = mbPlayerMan::Instance();
    // A hit equal to the remaining HP already ends the form: with 100 left, 99 leaves 1 and 100
    // takes the other branch.
    if (val < hp) {
        hp -= val;
        if (e >= 1) startRoutine(DamageFlashAction());
        if (m_ReflectPatIndex >= 0 && !(hud && hud->m_TimeStop))
            if (auto* bullets = mbBulletMan::Instance()) bullets->ReflectBossBullet(object(), m_TableIndex);
    } else {
        // This branch runs at the end of any form, not just the last, so the defeat record, the
        // score and the coin burst come once per form.
        View::cStagePlayInfo::DefeatBoss(playIdx, static_cast<int>(m_BossId), val, m_MonsterGimmickFlag,
                                         m_EntryMan ? m_EntryMan->m_StageGimmickFlag : 0,
                                         static_cast<int>(attackType));
        hp = 0;
        if (hud) hud->AddCombo(playIdx, attackType);
        if (party && hud) {
            const float bonus = GetSpecialSpecScoreBonus(playIdx);
            // The skill and element rates add to 1 before the product: 0.2 and 0.1 give 1.3, which
            // the stage correction and the bonus then multiply.
            const float rate =
                party->GetScoreCorrect(playIdx, GM::eStageCondition::None, attackType, updown) * bonus *
                (party->GetCustomSkillRate(GM::eCustomSkillType::ScoreUpOnDefeat, playIdx) +
                 party->ScoreAddRate(playIdx, e) + 1);
            const int64_t gain = hud->AddScore(score(), e, rate, GM::eGetScoreState::Boss, false);
            const auto& sizes = party->etc()->UI_SCORE_FONT_SCALE;
            // A font table too short for the index falls back to a scale of 1.4.
            const size_t sizeIdx = IsUnitBoss ? 5 : 4;
            hud->DefeatBossScore(object(), gain, updown, hitPos,
                                 sizeIdx < sizes.size() ? sizes[sizeIdx] : 1.4f);
        }
        auto* entry = mbEntryMan::Instance();
        // The bodies move on together, whichever of them was hit. A slot that is empty or lacks
        // the component is passed over.
        for (size_t slot = 0; entry && slot < entry->m_BossObj.size(); ++slot) {
            GameObject* bodyObject = entry->m_BossObj[slot].get();
            if (!bodyObject) continue;
            auto body = bodyObject->getComponent<mbBossActionMain>();
            if (!body) continue;
            // Done for slot 0 alone, so the bullets turn to coins once per defeat, and before the
            // routines start, because their DestroyAllEnemyBullet would leave nothing to convert.
            if (slot == 0)
                if (auto* collision = mbCollisionMan::Instance())
                    collision->ChangeEnemyBulletToCoin(GM::ePassiveSkill::None);
            // Forms count from 0: with m_FormNum 3, indices 0 and 1 change form and index 2 dies.
            if (body->m_FormIdx < body->m_FormNum - 1) {
                body->startRoutine(body->NextFormAction());
                continue;
            }
            if (hud && hud->m_TimeStop) restoreAnimatorSpeed(gameObject());
            // Slot 0 stands for the whole boss here; without this test a boss of several bodies
            // would grant the drop, the defeat and the challenges once per body.
            if (slot == 0 && party) {
                party->LotteryDropItem(transform().position(), static_cast<int>(m_BossId), true);
                party->DefeatEnemy();
                auto& challenge = View::cChallenge::instance();
                const auto& roster = party->m_PlayerInfo;
                // An index outside the roster, or an empty roster slot, reports entry 0 to the
                // challenge.
                const bool known = playIdx >= 0 && playIdx < static_cast<int>(roster.size()) &&
                                   roster[static_cast<size_t>(playIdx)];
                challenge.defeatBoss(static_cast<int64_t>(m_BossId),
                                     known ? roster[static_cast<size_t>(playIdx)]->entryID : 0);
                if (party->DamageSum() == 0) challenge.clearStageNoDamage();
            }
            body->startRoutine(body->DeadAction());
        }
        // Without an entry manager the loop above has not run, so this body alone changes form or
        // dies.
        if (!entry) startRoutine(m_FormIdx < m_FormNum - 1 ? NextFormAction() : DeadAction());
        if (mbBulletMan* bullets = mbBulletMan::Instance(); bullets && party) {
            const Vector3 pos = transform().position();
            int orbCoins = 0;
            if (m_BattleMode == eBattleMode::MiddleBoss) {
                if (party->LotteryLifeOrb()) {
                    // A nonzero GetCoinThanLife replaces the life orb with that many extra coins
                    // in the burst below; the orb itself is launched only at 0.
                    orbCoins = party->GetCoinThanLife();
                    if (orbCoins == 0) {
                        Sys::cSe::PlayOneShot(Sys::eSeId::UI_BTL_orb_pop);
                        bullets->LaunchBullet(pos, 22, 0, -1, mbBulletMan::eBulletType::ITEM, 0, 0, 0, 0, 0);
                    }
                }
                if (party->LotteryPowerOrb()) {
                    Sys::cSe::PlayOneShot(Sys::eSeId::UI_BTL_orb_pop);
                    bullets->LaunchBullet(pos, 23, 0, -1, mbBulletMan::eBulletType::ITEM, 0, 0, 0, 0, 0);
                }
            }
            Sys::cSe::PlayOneShot(Sys::eSeId::UI_BTL_coin_pop);
            const float combo = hud ? hud->GetComboRate() : 1.0f;
            // The combo product drops its fraction, while the two raises below round up. Combo 1.5
            // on 14 coins with no extras gives 21; an add of 10 brings ceil(2.1) = 3 more, so 24;
            // a COIN_NUM_SCALE of 1.5 then makes 36.
            int n = party->CrisisIsCoin() + orbCoins + static_cast<int>(party->NotHunterGetCoinAdd) +
                    static_cast<int>(combo * static_cast<float>(coin()));
            const float add =
                party->GetAccessoryEffectRate(GM::eAccessoryEffect::CoinQuantityAdd, party->PlayIndex());
            if (add > 0) n += static_cast<int>(std::ceil(static_cast<float>(n) * add * 0.01f));
            const auto& etc = *party->etc();
            if (party->BlessingBell && etc.COIN_NUM_SCALE > 1)
                n = static_cast<int>(std::ceil(static_cast<float>(n) * etc.COIN_NUM_SCALE));
            // The boss's coins fly at the random speed of all of them, big coins or not.
            LaunchCoinBurst(*bullets, etc, pos, n, n);
        }
        if (IsUnitBoss && !Sys::cDebugSetting::isNoVoice()) {
            const int id = static_cast<int>(m_BossId);
            // Attack and start lines still playing are stopped first, so the damage line does not
            // sound over them.
            for (auto kind : {Sys::eVoiceKind::BossAttack1, Sys::eVoiceKind::BossAttack2,
                              Sys::eVoiceKind::BossAttack3, Sys::eVoiceKind::BossStart})
                if (Sys::cVoice::IsPlayingBoss(id, kind)) Sys::cVoice::StopBoss(id, kind);
            Sys::cVoice::PlayBoss(id, Sys::eVoiceKind::BossDamage);
        }
    }
    // The full hit is counted, even past the HP that was left: 100 on a form with 30 adds 100.
    if (party && playIdx >= 0 && playIdx < static_cast<int>(party->m_GivenDamageSum.size()))
        party->m_GivenDamageSum[static_cast<size_t>(playIdx)] += val;
    if (hud) {
        hud->BossDamage(object(), val, updown, critical, hitPos);
        // The bar covers all forms at once: with forms of 100 each, the first gone and the second
        // at 40 of three, it shows 140.
        int64_t sum = 0;
        for (int64_t h : body0->m_Health) sum += h;
        hud->SetBossHp(sum, body0->m_HealthSum);
    }
}

// A product of factors that Damage multiplies into the score rate, so a factor of 1 changes
// nothing, and 1 is also the answer without a party.
float mbBossActionMain::GetSpecialSpecScoreBonus(int playIdx) const {
    auto party = mbPlayerMan::Instance();
    if (!party) return 1;
    return party->GetRAC(Family) * party->GetSGC() * party->GetSP(playIdx) *
           party->GetMOC(m_MonsterGimmickFlag);
}

// Gives the rate left by the boss's protection: 0 behind a living barrier, which is asked first
// and so outranks the shields, and 1 when nothing living protects it.
float mbBossActionMain::GetShieldEffect() const {
    if (auto* barrier = m_ReflectBarrier.get()) {
        auto gimmick = barrier->getComponentInChildren<mbMonsterGimmickActionBase>(true);
        if (gimmick && gimmick->m_Health > 0) return 0;
    }
    // The first living shield in list order decides alone; rates are not combined, so shields of
    // 0.5 and 0.2 give 0.5.
    for (const auto& shield : m_Shields) {
        auto* object = shield.get();
        if (!object) continue;
        auto gimmick = object->getComponentInChildren<mbMonsterGimmickActionBase>(true);
        if (gimmick && gimmick->m_Health > 0) return gimmick->m_DamageRate;
    }
    return 1;
}

// The action pointer is cleared after the destroy, so a later call finds nothing left to destroy.
void mbBossActionMain::DestroyAttackAndBullet() {
    if (auto* collision = mbCollisionMan::Instance()) collision->DestroyAllEnemyBullet();
    if (m_BossActionBase) destroy(m_BossActionBase);
    m_BossActionBase = {};
}

// Plays the change from the current form to the next, and only then raises the index and calls
// NextForm. The waits make it span seconds, during which Damage ignores hits on the emptied form.
Routine mbBossActionMain::NextFormAction() {
    mbUIMan* hud = mbUIMan::Instance();
    // A frozen animator could not play the change, so its speed comes back for the routine's
    // length even while time is stopped.
    if (hud && hud->m_TimeStop) restoreAnimatorSpeed(gameObject());
    DestroyAttackAndBullet();
    if (auto* collision = mbCollisionMan::Instance()) collision->DestroyAllEnemyBullet();
    if (IsAntaeus) {
        // The colliders stay off through both waits, 4 + 2 seconds, until the united model stands.
        SetColliders(false);
        if (m_AnimIdx == 4) m_AnimIdx = 1;
        const std::string* split[] = {&m_AntaeusSplit_01, &m_AntaeusSplit_02, &m_AntaeusSplit_03,
                                      &m_AntaeusSplit_04};
        const std::string* unite[] = {&m_AntaeusUnite_01, &m_AntaeusUnite_02, &m_AntaeusUnite_03,
                                      &m_AntaeusUnite_04};
        // Appearances are numbered 1 to 4 and the trigger arrays from 0, so 2 picks
        // m_AntaeusSplit_02. An index past the list gives 0, which plays no trigger.
        const int ending =
            m_FormIdx < static_cast<int>(m_FormId.size()) ? m_FormId[static_cast<size_t>(m_FormIdx)] : 0;
        // The third appearance splits without its turn toward the unit.
        auto rotate = getComponentInChildren<mbRotate>(true);
        if (ending >= 1 && ending <= 4 && m_Anim) m_Anim->setTrigger(*split[ending - 1]);
        if (ending == 3 && rotate) rotate->m_UseTarget = false;
        co_await seconds(4);
        // The united model starts square, turned back at once.
        if (rotate) {
            rotate->m_RotAngle = 0;
            // Run by hand so that the zero angle shows now instead of at the next regular update.
            rotate->onUpdate();
        }
        // m_FormIdx still names the old form here, hence the + 1.
        const int next = m_FormIdx + 1 < static_cast<int>(m_FormId.size())
                             ? m_FormId[static_cast<size_t>(m_FormIdx + 1)]
                             : 0;
        if (next >= 1 && next <= 4) {
            if (m_Anim) m_Anim->setTrigger(*unite[next - 1]);
            if (next == 3 && rotate) rotate->m_UseTarget = true;
            if (m_LaunchPosition) m_LaunchPosition->ChangeForm(next - 1);
        }
        co_await seconds(2);
        RestoreColliders();
    } else {
        if (m_Anim) m_Anim->setTrigger(DAMAGE_TRIGGER);
        co_await seconds(DAMAGE_FORM_WAIT);
        if (m_Anim) m_Anim->setTrigger(DAMAGE_EXIT_TRIGGER);
    }
    // Time stop is read again because it may have begun or ended during the waits. The speed is
    // noted in the keeper before it is set to 0, for restoreAnimatorSpeed to give back.
    if (hud && hud->m_TimeStop && m_Anim) {
        auto keeper = m_Anim->gameObject().getComponent<mbAnimatorSpeed>();
        if (!keeper) keeper = m_Anim->gameObject().addComponent<mbAnimatorSpeed>();
        keeper->m_Speed = m_Anim->speed();
        m_Anim->setSpeed(0);
    }
    m_FormIdx += 1;
    NextForm();
}

// Plays the death, then hands over the win, shakes the screen and speaks the last line. An Antaeus
// boss clears the field here before its split, unite and death animations; the others leave that
// to PlayerWin.
Routine mbBossActionMain::DeadAction() {
    StopLoopSe();
    mbUIMan* hud = mbUIMan::Instance();
    mbBulletMan* bullets = mbBulletMan::Instance();
    if (IsAntaeus) {
        if (bullets) bullets->DestroyOgre();
        DestroyAttackAndBullet();
        if (auto* collision = mbCollisionMan::Instance()) {
            collision->KillLayersObject(eCollisionLayer::ENEMY);
            collision->KillLayersObject(eCollisionLayer::MAP_GIMMICK);
        }
        const std::string* split[] = {&m_AntaeusSplit_01, &m_AntaeusSplit_02, &m_AntaeusSplit_03,
                                      &m_AntaeusSplit_04};
        const int look =
            m_FormIdx < static_cast<int>(m_FormId.size()) ? m_FormId[static_cast<size_t>(m_FormIdx)] : 0;
        if (look >= 1 && look <= 4 && m_Anim) m_Anim->setTrigger(*split[look - 1]);
        co_await seconds(2);
        if (m_Anim) m_Anim->setTrigger(m_AntaeusUnite_01);
        co_await seconds(2);
        if (m_Anim) m_Anim->setTrigger(m_AntaeusDeath_01);
        // The bar goes before the tutorial wait, while BossDeadAction is held back until the
        // tutorial lets go.
        if (hud) hud->HideBossHp();
        while (hud && hud->isTutorialPaused()) co_await nextFrame();
        if (hud) hud->BossDeadAction();
    } else {
        if (m_Anim) m_Anim->setTrigger(DEATH_TRIGGER);
        if (m_BattleMode == eBattleMode::StageBoss && bullets) bullets->DestroyOgre();
        co_await nextFrame();
        while (hud && hud->isTutorialPaused()) co_await nextFrame();
        PlayerWin();
    }
    if (m_BattleMode != eBattleMode::MiddleBoss) {
        if (m_Event) {
            m_Event->StartActive(1);
            m_Event->StartSE(1);
        }
        if (m_BattleMode == eBattleMode::StageBoss) {
            if (auto party = mbPlayerMan::Instance()) {
                // The party may be at 0 HP by the time the boss dies. It then gets WaitForWin, and
                // neither SetWin is called here.
                if (party->HP() > 0) {
                    party->SetWin();
                    if (auto* main = mbTestMain::Instance()) main->SetWin();
                } else {
                    party->WaitForWin();
                }
            }
        }
    }
    if (auto* entry = mbEntryMan::Instance()) {
        // The middle boss test comes first, so a middle boss that is also a zako boss takes entry
        // 1, not 2.
        const size_t quake = m_BattleMode == eBattleMode::MiddleBoss ? 1
                             : cCalc::IsZakoBoss(m_BossId)           ? 2
                                                                     : 0;
        const auto& quakes = entry->QuakeBossDeadOrg();
        if (quake < quakes.size())
            if (auto* original = quakes[quake].get()) {
                // Only the copy is destroyed, after 6 seconds; the original stays for later
                // deaths.
                auto copy = instantiate(*original, Vector3(), Quaternion::identity());
                destroy(copy, 6);
            }
    }
    if (IsUnitBoss) {
        while (m_EntryMan && m_EntryMan->WaitingForAfterBossBattle()) co_await nextFrame();
        const float wait = EtcTable().BOSS_DEAD_VOICE_TIME;
        // Unscaled, so a slowed or stopped time scale does not stretch the pause before the voice.
        if (wait > 0) co_await unscaledSeconds(wait);
        if (!Sys::cDebugSetting::isNoVoice())
            Sys::cVoice::PlayBoss(static_cast<int>(m_BossId), Sys::eVoiceKind::BossDead);
    }
}

// A middle boss only loses its HP bar, and the early return keeps the field's enemies and gimmicks
// for the stage that goes on. For the other modes the field is cleared before BossDeadAction.
void mbBossActionMain::PlayerWin() {
    mbUIMan* hud = mbUIMan::Instance();
    if (m_BattleMode == eBattleMode::MiddleBoss) {
        if (hud) hud->HideBossHp();
        return;
    }
    DestroyAttackAndBullet();
    if (hud) hud->HideBossHp();
    if (auto* collision = mbCollisionMan::Instance()) {
        collision->KillLayersObject(eCollisionLayer::ENEMY);
        collision->KillLayersObject(eCollisionLayer::MAP_GIMMICK);
    }
    if (hud) hud->BossDeadAction();
}

void mbBossActionMain::Revive() {
    startRoutine(ReviveAction());
}

// A frame passes between DestroyOgre and the timer, and the bullet manager is fetched anew after
// it. Middle boss and rush battles do not start the stage timer here.
Routine mbBossActionMain::ReviveAction() {
    if (auto* bullets = mbBulletMan::Instance()) bullets->DestroyOgre();
    co_await nextFrame();
    if (m_BattleMode != eBattleMode::MiddleBoss && m_BattleMode != eBattleMode::Rush)
        if (auto* bullets = mbBulletMan::Instance()) bullets->StageTimerAction();
}

// Leaves without score, coins or a win: just the bar and this body's object go.
void mbBossActionMain::BossEscape() {
    if (auto* hud = mbUIMan::Instance()) hud->HideBossHp();
    destroy(object());
}

}  // namespace Braxo::Play
