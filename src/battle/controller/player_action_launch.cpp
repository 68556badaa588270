// The shooting loop: the routines that fire the unit's pattern and the patterns it adds, with their
// per-unit values written into the launch bases before every cycle, in sub-frame time.
#include "battle/controller/player_action_launch.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_launch_pattern.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/controller/battle_access.h"
#include "battle/effects/follow.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/test_main.h"
#include "core/sound/se.h"
#include "engine/base/numbers.h"
#include "server/global_value.h"

namespace Braxo::Play {

using namespace ControllerDetail;

namespace {

// Bit of m_StageGimmickFlag that stops shooting: 1 << 13 is 8192. LaunchAction ends at once when
// it is set, unless the party has ShotSealedInvalid.
constexpr int kShotSealBit = 13;

// Without a HUD the answer is false, so the normal values are used.
bool berserk() {
    auto* ui = hud();
    return ui && ui->Berserk();
}

// Null for an index outside the merged list; a pattern's index comes from arithmetic on levels and
// shot kinds, so callers must test the result.
cBulletLaunchPattern* mergedPattern(mbBulletMan& bman, int index) {
    if (index < 0 || index >= static_cast<int>(bman.m_BulletLaunchPattern.size())) return nullptr;
    return bman.m_BulletLaunchPattern[index].get();
}

cBulletLaunchBase* mergedBase(mbBulletMan& bman, int index) {
    if (index < 0 || index >= static_cast<int>(bman.m_BulletLaunchBase.size())) return nullptr;
    return bman.m_BulletLaunchBase[index].get();
}

// The wait slot of a routine, made when the party manager's table lacks it.
float& waitSlot(mbPlayerMan& pm, int playIndex, int slot) {
    if (!pm.m_ShotWait) pm.m_ShotWait.emplace();
    // An index outside the party is clamped to the nearest slot. New entries start at 0, meaning
    // no wait: asking for slot 5 in a list of 2 makes it 6 long. Growing the list can move it, so
    // do not keep the returned reference across a co_await.
    auto& slots = (*pm.m_ShotWait)[std::clamp(playIndex, 0, mbPlayerMan::PARTY_MAX_NUM - 1)];
    if (static_cast<int>(slots.size()) <= slot) slots.resize(slot + 1, 0.0f);
    return slots[slot];
}

// Points at the parameters for one shot level inside the unit's own table, or null when that level
// has none. Callers check the length themselves before reading by position.
const std::vector<float>* optionParams(const cPlayerInformation& unit, int level) {
    if (!unit.shotOptionParam || level < 0 || level >= static_cast<int>(unit.shotOptionParam->size()))
        return nullptr;
    return &(*unit.shotOptionParam)[level].m_Params;
}

}  // namespace

// Copies table row idx, column level into target. On failure target is left alone, so callers can
// load a default first and let the table override it, or use the result to choose a fallback.
bool mbPlayerActionBase::SetParam2(float& target, int idx, int level) const {
    auto* pm = m_PlayerMan.get();
    if (!pm || !pm->m_Param || !pm->m_Param->shotOptionParam2) return false;
    const auto& table = *pm->m_Param->shotOptionParam2;
    if (idx < 0 || idx >= static_cast<int>(table.size()) || level < 0) return false;
    const auto& params = table[idx].m_Params;
    if (static_cast<int>(params.size()) <= level) return false;
    target = params[level];
    return true;
}

void mbPlayerActionBase::ClearShotObject() {
    // The live bolts let go of their anchors; the next bolt volley makes a new list.
    for (auto& bolt : m_BranchBoltObjs)
        if (bolt)
            if (auto follow = bolt->getComponentInChildren<mbFollow>(true)) follow->m_TargetObj = nullptr;
    m_BranchBoltObjs.clear();
}

// Stops the running shot routines before dropping their handles, then starts anew. The wait slots
// live in the party manager and are not reset, so a restart does not shorten the pause before the
// next shot.
void mbPlayerActionBase::RestartLaunch() {
    for (auto& routine : launchRoutines) routine.stop();
    launchRoutines.clear();
    ClearShotObject();
    if (m_SamuraiRangeObj) destroy(m_SamuraiRangeObj);
    m_SamuraiRangeObj = nullptr;
    startRoutine(StartLaunchAction(false));
}

// Waits until play is on and the patterns are loaded, then starts the shooting routines for the
// unit now on the field. Their handles go into launchRoutines so that RestartLaunch can stop them.
Routine mbPlayerActionBase::StartLaunchAction(bool first) {
    co_await until([] { return mbTestMain::Instance() != nullptr; });
    co_await until([] { return mbTestMain::Instance() && mbTestMain::Instance()->IsPlay(); });
    auto pm = m_PlayerMan;
    if (!pm) co_return;
    int playIndex = pm->m_PlayIndex;
    co_await until([] {
        Ref<mbBulletMan> bman(mbBulletMan::Instance());
        return bman && !bman->m_BulletLaunchPattern.empty();
    });
    Ref<mbBulletMan> bman(mbBulletMan::Instance());
    // The extra pause applies to the first start of a test play; RestartLaunch passes false and
    // skips it.
    if (first && Sys::cGlobalValue::instance().isTestPlay() && pm->ETC && pm->ETC->TEST_ROOM_SHOT_WAIT > 0) {
        float wait = pm->ETC->TEST_ROOM_SHOT_WAIT;
        while (wait > 0) {
            co_await nextFrame();
            wait -= frameTime();
        }
    }
    int level = pm->m_ShotClass[std::clamp(playIndex, 0, mbPlayerMan::PARTY_MAX_NUM - 1)];
    // A negative m_PatIndex entry means that the patterns of this level have no place in the
    // merged list yet, so the routine waits for it.
    co_await until([bman, level] {
        return bman && level >= 0 && level < static_cast<int>(bman->m_PatIndex.size()) &&
               bman->m_PatIndex[level] >= 0;
    });
    if (!bman || !pm->m_Param) co_return;
    // Shot kinds count from 1, hence the -1: with m_PatIndex 40 and shot kind 3 the pattern is 42.
    int bpIdx = bman->m_PatIndex[level] + static_cast<int>(pm->m_Param->shotKind) - 1;
    cBulletLaunchPattern* pat = mergedPattern(*bman, bpIdx);
    if (!pat) co_return;

    int n = static_cast<int>(pat->m_AddPattern.size());
    // One handle per added pattern, then two for the unit's own pattern. The last stays empty when
    // the pattern needs a single routine.
    launchRoutines.assign(n + 2, RoutineHandle());
    for (int k = 0; k < n; ++k) {
        const auto& add = pat->m_AddPattern[k];
        // Added patterns pass k + 1 as their number, since 0 stands for the unit's own pattern.
        // m_ShotKind is used here directly as an index into the merged patterns.
        launchRoutines[k] =
            startRoutine(LaunchAction(-1, add.m_ShotKind, add.m_IntervalIndex, add.m_SpeedIndex, k + 1));
    }
    auto shotKind = pm->m_Param->shotKind;
    if (pm->HUNTER && cCalc::CheckPlayerShot(shotKind, pm->HUNTER->HUNTER008_LIKE_ID)) {
        // Two routines share one pattern: the first fires base 0 at the first interval, the second
        // fires the remaining bases at the second interval.
        launchRoutines[n] = startRoutine(LaunchAction(0, bpIdx, 1, 1, 0));
        launchRoutines[n + 1] = startRoutine(LaunchAction(1, bpIdx, 2, 1, 0));
    } else if (pm->m_Param->playerClass == GM::eUnitClass::Samurai) {
        launchRoutines[n] = startRoutine(SamuraiAction());
        launchRoutines[n + 1] = startRoutine(LaunchAction(-1, bpIdx, 1, 1, 0));
    } else {
        launchRoutines[n] = startRoutine(LaunchAction(-1, bpIdx, 1, 1, 0));
    }
}

// Fires one pattern until it is stopped. With idx -1 it fires the whole base table, with 0 just
// the first base, with 1 the bases from the second on. Each cycle refreshes the bases through
// prepareCycle; each launch reads its timing in prepareLaunch and fires through launchVolley.
Routine mbPlayerActionBase::LaunchAction(int idx, int bpIdx, int selectInterval, int selectSpeed,
                                         int addShotIdx) {
    auto pm = m_PlayerMan;
    auto bman = m_BulletMan ? m_BulletMan : Ref<mbBulletMan>(mbBulletMan::Instance());
    if (!pm || !bman || !pm->m_Param) co_return;
    LaunchWork w;
    w.idx = idx;
    w.bpIdx = bpIdx;
    w.selectInterval = selectInterval;
    w.selectSpeed = selectSpeed;
    w.addShotIdx = addShotIdx;
    w.playIndex = pm->m_PlayIndex;

    auto* entry = mbEntryMan::Instance();
    // The routine ends here instead of pausing, so shooting needs a new start after the seal is
    // lifted.
    if (entry && (entry->m_StageGimmickFlag & (1 << kShotSealBit)) &&
        !pm->HaveSpecialSpec(GM::eSpecialSpec::ShotSealedInvalid, -1))
        co_return;

    w.level = pm->m_ShotClass[std::clamp(w.playIndex, 0, mbPlayerMan::PARTY_MAX_NUM - 1)];
    w.camera = cCalc::GetMainCamera(false);
    w.pat = mergedPattern(*bman, bpIdx);
    w.unit = pm->m_Param;
    const cPlayerInformation& unit = *w.unit;
    readShotValues(w);

    w.idx1 = std::max(idx, 0);
    w.idx2 = (idx != 0 && w.pat) ? static_cast<int>(w.pat->m_BulletLaunchBaseTable.size()) : 1;
    // Gives each routine its own wait slot: the unit's own pattern uses 0 and 1, the first added
    // pattern starts at 2, the second at 4. Sharing a slot would let one routine overwrite
    // another's wait.
    w.swidx = w.idx1 + 2 * addShotIdx;

    // Serves out the wait left by an earlier run of this pattern. The slot is fetched again after
    // each frame because another routine may have grown the list meanwhile.
    while (waitSlot(*pm, w.playIndex, w.swidx) > 0) {
        co_await nextFrame();
        float& slot = waitSlot(*pm, w.playIndex, w.swidx);
        slot = std::max(slot - frameTime(), 0.0f);
    }

    readShotFamilies(w);
    w.subTime = 0;
    // The routine keeps its own clock. nextTime1 and nextTime are the start and end of the current
    // frame, and subTime is when the next volley is due, which may lie between them.
    w.nextTime = frameTime();
    w.nextTime1 = 0;
    w.flipIdx = 0;
    w.isBat = addShotIdx >= 1 && (w.isNightwalkerSaw || w.isNightwalkerStab1 || w.isNightwalkerStab2);
    // The parameter layout depends on the family. For the saw, entry 0 is the turning distance of
    // the main shot and entries 1 to 3 serve the bats; for the two stabs, entries 0 to 2 serve the
    // bats. Lists that are too short are ignored.
    if (const auto* p = optionParams(unit, w.level)) {
        if (w.isNightwalkerSaw) {
            if (addShotIdx >= 1 && p->size() >= 4) {
                w.SawBatNum = toInt((*p)[1]);
                w.SawBatInterval = (*p)[2];
                w.SawBatIntervalBerserk = (*p)[3];
            } else if (addShotIdx == 0 && !p->empty()) {
                w.SawTurningPoint = (*p)[0];
            }
        } else if ((w.isNightwalkerStab1 || w.isNightwalkerStab2) && addShotIdx >= 1 && p->size() >= 3) {
            w.SawBatNum = toInt((*p)[0]);
            w.SawBatInterval = (*p)[1];
            w.SawBatIntervalBerserk = (*p)[2];
        }
    }

    for (;;) {
        // An idle frame while another unit stands on the field or the party has fallen.
        if (pm->m_HP == 0 || pm->m_PlayIndex != w.playIndex) {
            co_await nextFrame();
            // The clock starts over, so time spent off the field is not paid back as a burst of
            // volleys on return.
            w.subTime = 0;
            w.nextTime = frameTime();
            w.nextTime1 = 0;
            continue;
        }
        bool waited = false;
        // Repeated each cycle because the values depend on the movement angle and on berserk,
        // which can change while the routine runs.
        prepareCycle(w);
        if (w.pat && w.pat->m_WaitLaunch > 0) {
            co_await seconds(w.pat->m_WaitLaunch);
            waited = true;
        }
        w.launchPosition = getComponentInChildren<mbLaunchPosition>(true);
        w.ShotIntervalReduce =
            pm->GetAccessoryEffectRate(GM::eAccessoryEffect::ShotIntervalReduce, pm->m_PlayIndex);
        w.FutileStruggleRate = pm->GetPassiveSkillRate(GM::ePassiveSkill::FutileStruggle, -1);
        w.bodyPos = transform().position();

        // One pass is one launch, and a frame skipped as busy counts as a pass too. A null table,
        // set by prepareCycle when there is nothing to fire, ends the loop at once.
        for (w.i = 0; w.pat && w.i < w.pat->m_LaunchNumber && pm->m_HP != 0 && w.table; ++w.i) {
            // While busy, or before the samurai's shot is allowed, no volley is owed: the clock is
            // reset and the bolts let go of their anchors.
            if (CheckBusy() || (w.isIaido && !m_SamuraiShotOk)) {
                co_await nextFrame();
                waited = true;
                w.nextTime1 = 0;
                w.nextTime = frameTime();
                w.subTime = 0;
                ClearShotObject();
                continue;
            }
            prepareLaunch(w);
            // Fires every volley due within this frame, so the rate does not depend on the frame
            // rate. With a frame of 0.033 and an interval of 0.015, volleys fall at 0, 0.015 and
            // 0.030, and subTime stops at 0.045. prepareLaunch keeps the interval from dropping
            // under SHOT_MINIMUM_INTERVAL, which bounds this loop.
            while (w.subTime < w.nextTime) {
                launchVolley(w);
                w.subTime += w.interval;
            }
            // Must run before the slot is written below: it tests the wait left by the previous
            // launch, not the one just earned.
            if (w.isIaido && m_SamuraiMotionCount == 0 && waitSlot(*pm, pm->m_PlayIndex, 0) == 0)
                startIaidoMotion(w);
            ++w.flipIdx;
            float& slot = waitSlot(*pm, w.playIndex, w.swidx);
            slot = w.subTime - w.nextTime;
            // Sleeps until the frame that contains subTime. Continuing the example, 0.045 is past
            // 0.033, so one frame passes, nextTime becomes 0.066 and the next volley is due 0.012
            // after that frame's start. On equality it waits too, matching the strict test of the
            // firing loop.
            while (w.nextTime <= w.subTime) {
                CheckBusy();
                co_await nextFrame();
                waited = true;
                w.nextTime1 = w.nextTime;
                w.nextTime += frameTime();
                // The remaining wait is stored each frame, so that a routine stopped here and
                // started again picks it up.
                waitSlot(*pm, w.playIndex, w.swidx) = std::max(w.subTime - w.nextTime, 0.0f);
            }
            // Counts the bats of one swarm and wraps: with SawBatNum 3 it runs 0, 1, 2, 0.
            // prepareLaunch uses it to place the long pause.
            if (w.isBat && ++w.SawBatCount >= w.SawBatNum) w.SawBatCount = 0;
        }
        // A pattern without bases or launches would otherwise cycle for ever within one frame.
        if (!waited) co_await nextFrame();
    }
}

// Builds the values of a run in layers: the unit's base values, the level table over them, then
// the range, rapid and speed skills. It runs once per LaunchAction, so a change in skill rates
// shows after a restart, while berserk is looked at again for each launch.
void mbPlayerActionBase::readShotValues(LaunchWork& w) {
    auto* pm = m_PlayerMan.get();
    const cPlayerInformation& unit = *w.unit;
    w.range1 = unit.range1;
    w.range2 = unit.range2;
    w.range3 = unit.range3;
    // The berserk values start equal to the normal ones, so a unit without shotOptionParam2 shoots
    // the same in both states.
    w.shotIntervalD = w.shotIntervalBerserk = unit.shotInterval;
    w.shotInterval2D = w.shotInterval2Berserk = unit.shotInterval2;
    w.shotNumLimitD = w.shotNumLimitBerserk = unit.shotNumLimit;
    if (unit.shotOptionParam2) {
        // Each added pattern has its own block of columns. If SHOT_LEVEL_MAX were 5, level 2 of
        // added pattern 1 would read column 7.
        int L = w.level + SHOT_LEVEL_MAX * w.addShotIdx;
        float berserkScale = pm->ETC ? pm->ETC->BERSERK_SHOT_INTERVAL_SCALE : 1;
        int berserkPlus = pm->ETC ? pm->ETC->BERSERK_SHOT_NUM_LIMIT_PLUS : 0;
        SetParam2(w.range1, SOP2_RANGE1, L);
        SetParam2(w.range2, SOP2_RANGE2, L);
        SetParam2(w.range3, SOP2_RANGE3, L);
        SetParam2(w.shotIntervalD, SOP2_SHOT_INTERVAL, L);
        // Without a berserk entry the value is derived from the normal interval, which must
        // therefore be read from the table first.
        if (!SetParam2(w.shotIntervalBerserk, SOP2_SHOT_INTERVAL_BERSERK, L))
            w.shotIntervalBerserk = w.shotIntervalD * berserkScale;
        SetParam2(w.shotInterval2D, SOP2_SHOT_INTERVAL2, L);
        if (!SetParam2(w.shotInterval2Berserk, SOP2_SHOT_INTERVAL2_BERSERK, L))
            w.shotInterval2Berserk = w.shotInterval2D * berserkScale;
        float limit = 0;
        if (SetParam2(limit, SOP2_SHOT_NUM_LIMIT, L)) w.shotNumLimitD = toInt(limit);
        if (SetParam2(limit, SOP2_SHOT_NUM_LIMIT_BERSERK, L))
            w.shotNumLimitBerserk = toInt(limit);
        else
            w.shotNumLimitBerserk = w.shotNumLimitD + berserkPlus;
    }
    w.addRange = pm->GetCustomSkillRate(GM::eCustomSkillType::ShotRange, -1);
    // The rate is a fraction on top of 1: a rate of 0.2 turns a range of 10 into 12.
    if (w.addRange > 0) {
        w.addRange += 1;
        w.range1 *= w.addRange;
        w.range2 *= w.addRange;
        w.range3 *= w.addRange;
    }
    w.shotRapid = pm->GetCustomSkillRate(GM::eCustomSkillType::ShopRapid, -1);
    if (w.shotRapid > 0) {
        // Rapid fire divides the interval: a rate of 0.25 turns 0.5 into 0.4. Normal and berserk
        // values are both scaled, since applyBerserk may switch between them at a later launch.
        // The lower bound keeps large rates from driving the interval towards 0.
        float f = 1 / (w.shotRapid + 1);
        float least = pm->ETC ? pm->ETC->CS_SHOT_RAPID_MIN : SHOT_MINIMUM_INTERVAL;
        for (float* v :
             {&w.shotIntervalD, &w.shotInterval2D, &w.shotIntervalBerserk, &w.shotInterval2Berserk})
            *v = std::max(f * *v, least);
    }
    applyBerserk(w);
    w.shotSpeed = unit.shotSpeed;
    w.shotSpeed2 = unit.shotSpeed2;
    w.addSpeed = pm->GetCustomSkillRate(GM::eCustomSkillType::ShotSpeed, -1);
    // Speed is raised without touching the ranges. prepareCycle divides range by speed, so faster
    // shots live shorter and still reach equally far.
    if (w.addSpeed > 0) {
        w.addSpeed += 1;
        w.shotSpeed *= w.addSpeed;
        w.shotSpeed2 *= w.addSpeed;
    }
}

// Selects the limit and intervals for the current state. prepareLaunch calls it again, so a switch
// of berserk takes effect at the next launch without a restart.
void mbPlayerActionBase::applyBerserk(LaunchWork& w) {
    bool b = berserk();
    w.shotNumLimit = b ? w.shotNumLimitBerserk : w.shotNumLimitD;
    w.shotInterval = b ? w.shotIntervalBerserk : w.shotIntervalD;
    w.shotInterval2 = b ? w.shotInterval2Berserk : w.shotInterval2D;
}

// Sets the family flags that steer the special cases of later steps. A class table that is not
// loaded leaves its flags at their LaunchWork defaults.
void mbPlayerActionBase::readShotFamilies(LaunchWork& w) {
    auto* pm = m_PlayerMan.get();
    auto kind = w.unit->shotKind;
    if (const auto* knight = pm->KNIGHT.get()) {
        w.isPear = cCalc::CheckPlayerShot(kind, knight->PEAR_LIKE_ID);
        w.isDoubleLance = cCalc::CheckPlayerShot(kind, knight->DOUBLE_LANCE_LIKE_ID);
        w.isTripleThrust = cCalc::CheckPlayerShot(kind, knight->TRIPLE_THRUST_LIKE_ID);
    }
    if (const auto* hunter = pm->HUNTER.get()) {
        w.isArch = cCalc::CheckPlayerShot(kind, hunter->ARCH_LIKE_ID);
        w.isSeparateShot = cCalc::CheckPlayerShot(kind, hunter->HUNTER004_LIKE_ID);
    }
    if (const auto* nightwalker = pm->NIGHTWALKER.get()) {
        w.isNightwalkerSaw = cCalc::CheckPlayerShot(kind, nightwalker->SAW_LIKE_ID);
        w.isNightwalkerStab1 = cCalc::CheckPlayerShot(kind, nightwalker->NIGHTWALKER02_LIKE_ID);
        w.isNightwalkerStab2 = cCalc::CheckPlayerShot(kind, nightwalker->NIGHTWALKER04_LIKE_ID);
    }
    if (const auto* samurai = pm->SAMURAI.get()) w.isIaido = cCalc::CheckPlayerShot(kind, samurai->COMMON_ID);
}

// Step 2 and 3 of a cycle: the base table of this cycle and the unit's values in its bases.
void mbPlayerActionBase::prepareCycle(LaunchWork& w) {
    auto* pm = m_PlayerMan.get();
    auto* bman = m_BulletMan.get();
    // A null table tells LaunchAction that this cycle has nothing to fire.
    w.table = nullptr;
    w.positions = nullptr;
    if (!w.pat || !bman) return;
    w.isPearStop = w.isPear && m_VelAngle == 0;
    w.table = &w.pat->m_BulletLaunchBaseTable;
    w.positions = &w.pat->m_LaunchPos;
    // The second set is taken only when both its bases and its positions exist, so the two lists
    // in use come from the same set.
    if (w.isPearStop && !w.pat->m_BulletLaunchBaseTable2.empty() && !w.pat->m_LaunchPos2.empty()) {
        w.table = &w.pat->m_BulletLaunchBaseTable2;
        w.positions = &w.pat->m_LaunchPos2;
    }
    if (w.table->empty()) {
        w.table = nullptr;
        return;
    }
    const auto& table = *w.table;
    int tableSize = static_cast<int>(table.size());
    // The table may have just been swapped for one of another length, so the end index follows it.
    // With idx 0 it stays at 1, for the first base alone.
    if (w.idx != 0) w.idx2 = tableSize;
    bool b = berserk();
    float Q = w.selectSpeed == 1 ? w.shotSpeed : w.shotSpeed2;
    // Life time is distance over speed: range 12 at speed 8 lives 1.5 seconds.
    float S = w.range1 / Q;
    auto baseAt = [&](int j) { return j >= 0 && j < tableSize ? mergedBase(*bman, table[j]) : nullptr; };

    if (w.idx < 0) {
        float R2 = w.range2 / Q, R3 = w.range3 / Q;
        // With no movement angle the knight families change speed. The pear shot then also takes
        // range2 for its main life time; the two lances recompute all three times, so their reach
        // stays the same at the new speed.
        if (m_VelAngle == 0) {
            if (w.isPear && pm->KNIGHT) {
                Q *= pm->KNIGHT->PEAR_SPEED_SCALE;
                S = w.range2 / Q;
            } else if ((w.isDoubleLance || w.isTripleThrust) && pm->KNIGHT) {
                Q *= w.isDoubleLance ? pm->KNIGHT->DOUBLE_LANCE_SPEED_SCALE
                                     : pm->KNIGHT->TRIPLE_THRUST_SPEED_SCALE;
                S = w.range1 / Q;
                R2 = w.range2 / Q;
                R3 = w.range3 / Q;
            }
        }
        w.shotNumLimit = b ? w.shotNumLimitBerserk : w.shotNumLimitD;
        const auto& rangeIndex = w.pat->m_RangeIndex;
        for (int j = w.idx1; j < w.idx2; ++j) {
            auto* base = baseAt(j);
            if (!base) continue;
            // The bases belong to the bullet manager, not to this routine, so what is written here
            // stays in them until the next cycle writes again.
            base->m_LaunchSpeed = Q;
            // If m_RangeIndex does not cover the table, the position decides: base 0 takes range
            // 1, base 1 range 2 and later ones range 3. Otherwise the list decides, and a number
            // other than 2 or 3 means range 1.
            int pick = tableSize > static_cast<int>(rangeIndex.size()) ? std::min(j, 2) + 1 : rangeIndex[j];
            base->m_LifeTime = pick == 3 ? R3 : pick == 2 ? R2 : S;
        }
        if (const auto* p = optionParams(*w.unit, w.level)) {
            for (int k = w.idx1; k < w.idx2; ++k) {
                auto* base = baseAt(k);
                if (!base) continue;
                // The second base is the middle of the arch and keeps its own angle and turn. The
                // others mirror each other: with a first parameter of 30, the first base gets 150
                // and the third 210.
                if (w.isArch && p->size() >= 5 && k != w.idx1 + 1) {
                    float sign = k > w.idx1 ? 1.0f : -1.0f;
                    base->m_LaunchCenterAngle = sign * (*p)[0] + 180;
                    base->m_TimeChangeDirection = (*p)[1];
                    base->m_TurningTimer = (*p)[2];
                    base->m_TurningRate = (*p)[3];
                    base->m_TurningRotation = sign * (*p)[4];
                }
                // The turning point is a distance; dividing by Q makes the saw turn at the same
                // place at any speed.
                if (w.isNightwalkerSaw && w.addShotIdx == 0)
                    base->m_TimeChangeDirection = w.SawTurningPoint / Q;
            }
        }
    } else {
        // Used by the routines that split one pattern between them. Both write the whole table,
        // the first base at the selected speed and the rest at shotSpeed2. The limit is set for
        // idx 0 alone, as launchVolley does not test it for idx 1.
        if (w.idx == 0) w.shotNumLimit = b ? w.shotNumLimitBerserk : w.shotNumLimitD;
        for (int j = 0; j < tableSize; ++j) {
            auto* base = baseAt(j);
            if (!base) continue;
            if (j == 0) {
                base->m_LaunchSpeed = Q;
                base->m_LifeTime = S;
            } else {
                base->m_LaunchSpeed = w.shotSpeed2;
                base->m_LifeTime = (j == 1 ? w.range2 : w.range3) / w.shotSpeed2;
            }
        }
    }
}

// Steps 2 to 7 of one launch: berserk values, launch point, interval and the live group count.
void mbPlayerActionBase::prepareLaunch(LaunchWork& w) {
    auto* pm = m_PlayerMan.get();
    auto* bman = m_BulletMan.get();
    bool b = berserk();
    applyBerserk(w);
    // Comes after applyBerserk, which would overwrite it. With SawBatNum 3, counts 0 and 1 get the
    // short bat interval, and count 2 gets the long pause before the next swarm.
    if (w.isBat)
        w.shotInterval2 = w.SawBatCount < w.SawBatNum - 1 ? (b ? w.SawBatIntervalBerserk : w.SawBatInterval)
                                                          : w.shotInterval2D;

    w.launchVelocity = Vector3();
    // The unit itself with no velocity is the fallback when no launch point can be found.
    w.launchTransform = object();
    if (auto* lp = w.launchPosition.get()) {
        int point = w.pat->m_LaunchPoint;
        // Points from 200 up are looked up outside the position list and keep zero velocity; lower
        // ones index the list and bring their own velocity.
        if (point >= 200) {
            w.launchTransform = cCalc::GetExtraTransform(point, w.pat->m_SpecialPos, object(), "launchPos");
        } else if (point >= 0 && point < static_cast<int>(lp->m_PositionObject.size()) &&
                   lp->m_PositionObject[point]) {
            w.launchTransform = lp->m_PositionObject[point];
            if (point < static_cast<int>(lp->m_Vel.size())) w.launchVelocity = lp->m_Vel[point];
        }
        if (!w.launchTransform) w.launchTransform = object();
    }

    w.shotOver = false;
    w.interval = w.selectInterval == 1 ? w.shotInterval : w.shotInterval2;
    int breakCount = w.pat->m_BreakCount;
    // Puts a longer or shorter pause at the end of each group: with a break count of 4, launches
    // 3, 7 and 11 of flipIdx use shotInterval2.
    if (breakCount >= 1 && w.flipIdx % breakCount == breakCount - 1) w.interval = w.shotInterval2;
    // The rate is a negative percentage and counts only at or below the HP limit: -30 multiplies
    // the interval by 0.7. The accessory reduction below multiplies the result again, so 20 there
    // gives 0.56 in all.
    if (w.FutileStruggleRate < 0 && pm->WIZARD && pm->HP_Rate() <= pm->WIZARD->FUTILE_STRUGGLE_RAT)
        w.interval = std::max(w.interval * (1 + w.FutileStruggleRate * 0.01f), 0.01f);
    if (w.ShotIntervalReduce > 0)
        w.interval = std::max((1 - w.ShotIntervalReduce * 0.01f) * w.interval, 0.01f);
    w.interval = std::max(w.interval, SHOT_MINIMUM_INTERVAL);
    // Counts the live groups once per launch. launchVolley raises the number itself, so several
    // volleys in one frame still respect the limit.
    w.shotNum = bman ? bman->CountGroupShot((*w.table)[0], mbBulletMan::eBulletType::PLAYER_SHOT) : 0;
}

void mbPlayerActionBase::startIaidoMotion(LaunchWork&) {
    auto* pm = m_PlayerMan.get();
    if (!pm->SAMURAI) return;
    // LaunchAction starts the motion only while this count is 0, so setting it here blocks another
    // start until it has run down.
    m_SamuraiMotionCount =
        berserk() ? pm->SAMURAI->IAI_MOTION_BUSY_TIME2B : pm->SAMURAI->IAI_MOTION_BUSY_TIME2;
    if (!m_SeIds.empty() && m_SeIds[0] != 0) Sys::cSe::PlayOneShot(static_cast<Sys::eSeId>(m_SeIds[0]));
    if (auto animator = getComponentInChildren<Animator>(true))
        animator->setTrigger(berserk() ? "Slash02_B" : "Slash02");
}

// Fires one volley at subTime. The caller advances the time whether or not it fires, so a volley
// refused by the limit is dropped, not postponed.
void mbPlayerActionBase::launchVolley(LaunchWork& w) {
    auto* bman = m_BulletMan.get();
    if (!bman) return;
    // The limit binds routines with idx -1 or 0. shotOver stays set for the rest of the launch,
    // until prepareLaunch clears it.
    if (w.idx <= 0 && w.shotNum >= w.shotNumLimit) w.shotOver = true;
    if (w.shotOver) return;
    // Time from the start of the frame to this volley. A point moving at 5 per second, with a
    // volley due 0.012 into the frame, launches 0.06 further along.
    w.waitStart = w.subTime - w.nextTime1;
    w.offset = w.launchVelocity * w.waitStart;
    // Opens a group that is closed at the end; the bullets launched between belong to one volley.
    // The early returns stand before it, so a group is not left open.
    bman->DoOneGroup(true);
    w.target = nullptr;
    // Called once per volley, so its bases share one target and one laser length.
    w.laserLength = PreShot(w.target);
    int se = std::max(w.idx, 0);
    if (se < static_cast<int>(m_SeIds.size()) && m_SeIds[se] != 0)
        Sys::cSe::PlayOneShot(static_cast<Sys::eSeId>(m_SeIds[se]));
    Ref<GameObject> from = w.launchTransform ? w.launchTransform : object();
    w.position = from->transform().position() + w.offset;
    int tableSize = static_cast<int>(w.table->size());
    // A flipping pattern fires one base per launch, in turn: with three bases 0, 1, 2, 0. flipIdx
    // moves on after the launch, so volleys caught up within one frame use the same base.
    if (w.pat->m_FlipPos) {
        int W = w.flipIdx % tableSize;
        w.num = W + 1;
        launchBase(w, W);
    } else {
        // The end index is held to the table's size, since idx2 is 1 or a size taken earlier in
        // the cycle.
        w.num = std::min(w.idx2, tableSize);
        for (int W = w.idx1; W < w.num; ++W) launchBase(w, W);
    }
    // One volley counts as one towards the limit, however many bases it fired.
    ++w.shotNum;
    bman->DoOneGroup(false);
}

}  // namespace Braxo::Play
