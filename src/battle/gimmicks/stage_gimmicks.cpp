// The thirteen stage-wide gimmicks but darkness: the heat, cold and acid waves, fog, the curse, the
// flag-only kinds and the stalker.
#include "battle/collision/info.h"
#include "battle/effects/change_color.h"
#include "battle/gimmicks/stage_gimmick_action_001.h"
#include "battle/gimmicks/stage_gimmick_action_002.h"
#include "battle/gimmicks/stage_gimmick_action_003.h"
#include "battle/gimmicks/stage_gimmick_action_004.h"
#include "battle/gimmicks/stage_gimmick_action_006.h"
#include "battle/gimmicks/stage_gimmick_action_007.h"
#include "battle/gimmicks/stage_gimmick_action_008.h"
#include "battle/gimmicks/stage_gimmick_action_009.h"
#include "battle/gimmicks/stage_gimmick_action_010.h"
#include "battle/gimmicks/stage_gimmick_action_011.h"
#include "battle/gimmicks/stage_gimmick_action_012.h"
#include "battle/gimmicks/stage_gimmick_action_013.h"
#include "battle/gimmicks/stage_gimmick_info.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

// The value of a parameter record as the damage of one tick, 0 without one.
int64_t tickAttack(const std::vector<float>& vals) {
    // A result of 0 leaves DamageOverTime idle, so a wave without parameters still shows its tint
    // but does no harm.
    return vals.empty() ? 0 : int64_t(toInt(vals[0]));
}

// Taking the flag as a pointer to member lets one helper serve all the flag conditions; without a
// battle record it does nothing.
void raise(bool cStageGimmickInfo::* flag) {
    if (auto info = mbStageGimmickActionBase::Info()) info->*flag = true;
}

// The tint of a damaging kind stops when the kind goes (a later kind replaced it, or the battle
// ended): a colour cycle fades out and removes its object itself; anything else goes at once.
void stopTint(const Ref<GameObject>& overlay) {
    // The overlay is empty if the gimmick goes before StartAction has finished its waits.
    if (!overlay) return;
    if (auto tint = overlay->getComponent<mbChangeColor>(); tint && tint->Running())
        tint->m_Stop = true;
    else
        destroy(overlay);
}

}  // namespace

// Writes the three overrides of a damaging kind. SetParams arms the base's tick and then starts
// the overlay. ATTACK_ELEMENT, ATTACK_INTERVAL and OBJ_ID are looked up in the class that N names,
// so a class given to this macro must have all three. N is pasted as text, which keeps the leading
// zeros of 001.
#define BRAXO_WAVE_KIND(N, FLAG)                                              \
    void mbStageGimmickAction##N::SetParams(const std::vector<float>& vals) { \
        m_Element = ATTACK_ELEMENT;                                           \
        m_Attack = tickAttack(vals);                                          \
        m_AttackInterval = ATTACK_INTERVAL;                                   \
        startRoutine(StartAction(OBJ_ID));                                    \
    }                                                                         \
    void mbStageGimmickAction##N::onStart() {                                 \
        mbStageGimmickActionBase::onStart();                                  \
        raise(&cStageGimmickInfo::FLAG);                                      \
    }                                                                         \
    void mbStageGimmickAction##N::onDestroy() {                               \
        stopTint(m_Object);                                                   \
    }

BRAXO_WAVE_KIND(001, m_HeatWave)
BRAXO_WAVE_KIND(002, m_ColdWave)
BRAXO_WAVE_KIND(003, m_StrongAcidMist)
#undef BRAXO_WAVE_KIND

void mbStageGimmickAction004::SetParams(const std::vector<float>& vals) {
    // The record runs start, end, start, end: first the plain pair, then the pair for the fog
    // spec. {40, 60, 50} sets the starts to 40 and 50 and the first end to 60, and leaves the
    // second end as it was.
    for (size_t i = 0; i < 2; ++i) {
        if (2 * i < vals.size()) m_StartZ[i] = vals[2 * i];
        if (2 * i + 1 < vals.size()) m_EndZ[i] = vals[2 * i + 1];
    }
    // Started last, since the routine picks its targets from the lists filled above.
    startRoutine(StartAction(OBJ_ID));
}

void mbStageGimmickAction004::onStart() {
    mbStageGimmickActionBase::onStart();
    raise(&cStageGimmickInfo::m_Fog);
}

void mbStageGimmickAction006::onStart() {
    mbStageGimmickActionBase::onStart();
    // The curse is stored as a number, so the raise helper, which only sets flags, does not fit.
    if (auto info = Info()) info->m_CurseOfDork = COOLDOWN_CURSE;
}

void mbStageGimmickAction006::onDestroy() {
    if (m_Object) destroy(m_Object);
}

// Writes the overrides of a kind that only raises a flag. SetParams is left to the base, which
// ignores the record, and an overlay, if there is one, is destroyed at once without the fade a
// colour cycle gets.
#define BRAXO_FLAG_KIND(N, FLAG)                \
    void mbStageGimmickAction##N::onStart() {   \
        mbStageGimmickActionBase::onStart();    \
        raise(&cStageGimmickInfo::FLAG);        \
    }                                           \
    void mbStageGimmickAction##N::onDestroy() { \
        if (m_Object) destroy(m_Object);        \
    }

// Kind 011 is not in this list because it also runs a routine of its own.
BRAXO_FLAG_KIND(007, m_WeaponWeakening)
BRAXO_FLAG_KIND(008, m_ItemTransparency)
BRAXO_FLAG_KIND(009, m_TimeCounterFaster)
BRAXO_FLAG_KIND(010, m_ActionSkillSealed)
BRAXO_FLAG_KIND(012, m_BombSealed)
BRAXO_FLAG_KIND(013, m_ShotSealed)
#undef BRAXO_FLAG_KIND

void mbStageGimmickAction011::SetParams(const std::vector<float>&) {
    // The record is not read; the stalker's speed, turning angle and revival time come from the
    // party's tuning.
    startRoutine(EnemyAction());
}

void mbStageGimmickAction011::onStart() {
    mbStageGimmickActionBase::onStart();
    raise(&cStageGimmickInfo::m_Stalker);
}

void mbStageGimmickAction011::onDestroy() {
    if (m_Object) destroy(m_Object);
}

// Loops without end: each pass sends one stalker, waits until it is gone, then counts down the
// revival time.
Routine mbStageGimmickAction011::EnemyAction() {
    constexpr float SPAWN_EDGE = 20;
    constexpr float SPAWN_FAR = 26;
    co_await until([] {
        auto eman = mbEntryMan::Instance();
        return eman && !eman->EnemyOrgs().empty() && eman->EnemyOrgs()[0];
    });
    while (true) {
        auto party = mbPlayerMan::Instance();
        // Tested every frame while no stalker is out, so losing the spec brings one. Gaining the
        // spec does not remove a stalker already sent; it only holds back the next.
        if (!party || party->HaveSpecialSpec(GM::eSpecialSpec::StalkerInvalid)) {
            co_await nextFrame();
            continue;
        }
        Random& random = Random::shared();
        Vector3 start;
        // Case 0 starts somewhere along z = -20, the others at x = -20 or x = 20 with z from -20
        // to 26. No case uses the side of high z.
        switch (random.range(0, 3)) {
            case 0:
                start = {random.range(-SPAWN_EDGE, SPAWN_EDGE), 0, -SPAWN_EDGE};
                break;
            case 1:
                start = {-SPAWN_EDGE, 0, random.range(-SPAWN_EDGE, SPAWN_FAR)};
                break;
            default:
                start = {SPAWN_EDGE, 0, random.range(-SPAWN_EDGE, SPAWN_FAR)};
                break;
        }
        const cGimmickEigenvalue* tuning = party->gimmick().get();
        // Speed comes first, then turning angle; without tuning both are 10, as is the revival
        // time.
        std::vector<float> params{tuning ? tuning->STALKER_SPEED : 10.0f,
                                  tuning ? tuning->STALKER_TURNING_ANGLE : 10.0f};
        float revival = tuning ? tuning->STALKER_REVIVAL_TIME : 10.0f;
        Ref<GameObject> stalker;
        if (auto eman = mbEntryMan::Instance()) {
            stalker = eman->EntryEnemy(7, 0, start, Quaternion::identity(), m_StageObj, params,
                                       mbEntryMan::NONE, 0, false, 0, 0);
        }
        // The entry may give nothing back. Then this step is skipped and the wait below ends at
        // once, which leads straight to the revival countdown.
        if (auto s = stalker.get()) {
            if (auto info = s->getComponentInChildren<mbInfo>())
                info->SetInvincible(10000, eCauseInvincible::DAMAGE_INTERVAL);
        }
        // The lambda holds its own copy of the reference, which turns false once the enemy is
        // destroyed.
        co_await asLongAs([stalker] { return static_cast<bool>(stalker); });
        // A stalker that could not be made is tried again after the same wait.
        for (float w = revival; w > 0;) {
            co_await nextFrame();
            // The countdown follows game time, not the wall clock.
            w -= gameTime().deltaTime();
        }
    }
}

}  // namespace Braxo::Play
