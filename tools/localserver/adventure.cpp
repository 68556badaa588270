/*
 * Keeps each user's position per adventure difficulty in adventure_progress and judges from it
 * which stages are open. adventureProgress turns the rows into one vector that the open check, the
 * clear and the stage list read; storeProgress writes a position back. A clear compares positions
 * before it moves its own difficulty on, so a replay never sets progress back. The party check
 * stands apart: checkStageRequirements gathers units and requirement rows, and
 * stageRequirementRefusal judges them without the store.
 */
#include "adventure.h"

#include "accounts.h"
#include "server/error_code.h"
#include "units.h"

namespace Braxo::Local {

namespace {

using GM::eDifficulty;
using Network::cErrorCode;

// A clear of the last stage of the first chapter releases the next difficulty.
constexpr int kReleasingChapter = 1;
constexpr int kReleasingOrder = 4;

// The chapter decides first, so 2-1 is further than 1-4. Equal positions are not further, which is
// why the next stage itself counts as open. An unreleased difficulty has chapter 0, so a stage of
// chapter 1 is already further.
bool further(int chapter, int order, const Network::cNextStageInfo& than) {
    if (chapter != than.next_chapter) return chapter > than.next_chapter;
    return order > than.next_order;
}

// Overwrites the row even with an earlier position; a caller that must not move back compares
// first, as clearAdventureStage does.
void storeProgress(Call& call, int64_t user, int difficulty, const Network::cNextStageInfo& at) {
    call.store.run(
        "INSERT INTO adventure_progress (user_id, difficulty, chapter, stage_order) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (user_id, difficulty) DO UPDATE SET chapter = ?3, stage_order = ?4",
        {user, static_cast<int64_t>(difficulty), static_cast<int64_t>(at.next_chapter),
         static_cast<int64_t>(at.next_order)});
}

// Needs a non-empty vector and returns a reference into it, so the vector must outlive the result.
const Network::cNextStageInfo& furthestOf(const std::vector<Network::cNextStageInfo>& progress) {
    const Network::cNextStageInfo* furthest = &progress.front();
    for (const auto& info : progress)
        if (further(info.next_chapter, info.next_order, *furthest)) furthest = &info;
    return *furthest;
}

}  // namespace

std::vector<Network::cNextStageInfo> adventureProgress(Call& call, int64_t user) {
    std::vector<Network::cNextStageInfo> progress(kAdventureDifficulties);
    // Easy is open from 1-1 without a row; a stored Easy row replaces this below.
    progress[0].setChapterOrder(1, 1);
    Statement rows = call.store.prepare(
        "SELECT difficulty, chapter, stage_order FROM adventure_progress WHERE user_id = ?1");
    rows.bind({user});
    while (rows.step()) {
        const int64_t d = rows.integer(0);
        // The difficulty becomes an index, so a row outside 1 to 4 must not get past here.
        if (d < 1 || d > kAdventureDifficulties) continue;
        progress[static_cast<size_t>(d - 1)].setChapterOrder(static_cast<int32_t>(rows.integer(1)),
                                                             static_cast<int32_t>(rows.integer(2)));
    }
    return progress;
}

// Easy and Normal reach as far as any difficulty has (the map shows them so); Hard and Ultra only
// as far as their own.
bool adventureStageOpen(Call& call, int64_t user, const GM::cStageBaseData& stage) {
    if (stage.category != GM::eStageCategory::Regular) return true;
    const int d = static_cast<int>(stage.difficulty);
    if (d < 1 || d > kAdventureDifficulties) return false;
    const auto progress = adventureProgress(call, user);
    const auto& own = progress[static_cast<size_t>(d - 1)];
    // Tested before the shared reach: an unreleased Normal stays closed however far Easy has come.
    if (own.next_chapter == 0) return false;
    const bool shared = stage.difficulty == eDifficulty::Easy || stage.difficulty == eDifficulty::Normal;
    const auto& reach = shared ? furthestOf(progress) : own;
    // With Easy at 2-3 and Normal at 1-4, both are open up to and including 2-3.
    return !further(stage.chapter, stage.order, reach);
}

// Reads the progress once, then releases the next difficulty before it moves the cleared one. On a
// first clear of Easy 1-4, Normal is stored at 1-4 and then Easy moves on; in the other order
// Normal would start too far ahead.
std::array<bool, kAdventureDifficulties> clearAdventureStage(Call& call, int64_t user,
                                                             const GM::cStageBaseData& stage) {
    std::array<bool, kAdventureDifficulties> released{};
    const int d = static_cast<int>(stage.difficulty);
    if (stage.category != GM::eStageCategory::Regular || d < 1 || d > kAdventureDifficulties) return released;
    auto progress = adventureProgress(call, user);
    // The next difficulty starts where the cleared one stood before this clear (Normal), or at the
    // first stage (Hard and Ultra), as the client's record applies it.
    if (stage.chapter == kReleasingChapter && stage.order == kReleasingOrder && d < kAdventureDifficulties &&
        progress[static_cast<size_t>(d)].next_chapter == 0 && call.master.stage(stage.stageId + 1)) {
        // Reached only while the next difficulty is unreleased and a stage with the id one higher
        // exists. Index d is the next difficulty, as d itself counts from 1.
        Network::cNextStageInfo start;
        if (stage.difficulty == eDifficulty::Easy)
            start = progress[0];
        else
            start.setChapterOrder(1, 1);
        storeProgress(call, user, d + 1, start);
        released[static_cast<size_t>(d)] = true;
    }
    auto& own = progress[static_cast<size_t>(d - 1)];
    if (further(stage.next_chapter, stage.next_order, own)) {
        own.setChapterOrder(stage.next_chapter, stage.next_order);
        storeProgress(call, user, d, own);
    }
    return released;
}

// Finds the furthest regular stage of each difficulty in one pass, whatever the table's order. A
// difficulty without such stages keeps chapter 0 here, and its stored row is left as it was.
void openWholeAdventure(Call& call, int64_t user) {
    std::vector<Network::cNextStageInfo> last(kAdventureDifficulties);
    for (const auto& stage : call.master.stages.stage) {
        const int d = static_cast<int>(stage.difficulty);
        if (stage.category != GM::eStageCategory::Regular || d < 1 || d > kAdventureDifficulties) continue;
        auto& end = last[static_cast<size_t>(d - 1)];
        if (further(stage.chapter, stage.order, end)) end.setChapterOrder(stage.chapter, stage.order);
    }
    for (int d = 1; d <= kAdventureDifficulties; ++d)
        if (last[static_cast<size_t>(d - 1)].next_chapter > 0)
            storeProgress(call, user, d, last[static_cast<size_t>(d - 1)]);
}

Network::cStageInfoList adventureStageList(Call& call, int64_t user) {
    Network::cStageInfoList list;
    for (const auto& stage : call.master.stages.stage) {
        if (stage.category != GM::eStageCategory::Regular) continue;
        Network::cStageInfo info;
        // Copies just the base part that the entry shares with the table row; rank and score come
        // from the clear row below, if there is one.
        static_cast<GM::cStageBaseData&>(info) = stage;
        Statement row = call.store.prepare(
            "SELECT best_rank, high_score FROM stage_clears WHERE user_id = ?1 AND stage_id = ?2");
        row.bind({user, stage.stageId});
        if (row.step()) {
            info.result_rank = static_cast<GM::eResultRank>(row.integer(0));
            info.high_score = row.integer(1);
        }
        for (const auto& condition : call.master.stages.condition)
            if (condition.stageId == stage.stageId) info.condition.push_back(condition);
        list.stage_list.push_back(info);
    }
    list.next_stage_info = adventureProgress(call, user);
    return list;
}

namespace {

// The refusal of a unit restriction: the code of its one limited attribute, or the stage's own
// rule (70) when it limits several at once, whose text the client keeps for each stage.
int restrictionRefusal(const GM::cStageRequireUnitRestrict& r, const std::vector<Network::cUnitData>& units) {
    // One attribute: its flag, the code when it alone is limited, the restriction's test and the
    // unit's value for that test. The loops below work from these rows alone.
    struct Word {
        int32_t flag;
        int code;
        bool (GM::cRestrict::*allows)(int) const;
        int (*value)(const Network::cUnitData&);
    };
    const Word words[] = {
        {r.rarityFlag, cErrorCode::Error_UnitRarityLimitFailed, &GM::cRestrict::IsRarity,
         [](const Network::cUnitData& u) { return static_cast<int>(u.getRarity()); }},
        {r.classFlag, cErrorCode::Error_UnitClassLimitFailed, &GM::cRestrict::IsClass,
         [](const Network::cUnitData& u) { return static_cast<int>(u.class_); }},
        {r.elementFlag, cErrorCode::Error_UnitElementLimitFailed, &GM::cRestrict::IsElement,
         [](const Network::cUnitData& u) { return static_cast<int>(u.element); }},
        {r.familyFlag, cErrorCode::Error_UnitFamilyLimitFailed, &GM::cRestrict::IsFamily,
         [](const Network::cUnitData& u) { return static_cast<int>(u.family); }},
        {r.genderFlag, cErrorCode::Error_UnitGenderLimitFailed, &GM::cRestrict::IsGender,
         [](const Network::cUnitData& u) { return static_cast<int>(u.gender); }},
    };
    // The code depends on how many attributes are limited, not on how many a unit fails: with
    // class and element limited, a unit wrong in class alone gives 70; with class alone limited it
    // gives 66.
    int limited = 0;
    for (const Word& word : words)
        if (word.flag != GM::cRestrict::ALL) ++limited;
    for (const auto& unit : units)
        for (const Word& word : words)
            if (!(r.*word.allows)(word.value(unit)))
                return limited > 1 ? cErrorCode::Error_MeeetStageRequireFailed : word.code;
    return 0;
}

}  // namespace

// The user's own limit comes before the requirements, so it decides when several fail. A cost
// equal to a limit passes: 40 against 40 is met, 41 is refused. A party without units costs 0 and
// fails no rarity or restriction.
int stageRequirementRefusal(const std::vector<GM::cStageRequireData>& requirements,
                            const std::vector<Network::cUnitData>& units, int64_t partyCostLimit) {
    int64_t cost = 0;
    for (const auto& unit : units) cost += unit.cost;
    if (cost > partyCostLimit) return cErrorCode::Error_PartyCostOver;
    for (const auto& require : requirements) {
        const int rarity = static_cast<int>(require.rarity);
        int refusal = 0;
        switch (require.require) {
            case GM::eStageRequire::PartyCost:
                if (cost > require.cost) refusal = cErrorCode::Error_PartyCostOver;
                break;
            case GM::eStageRequire::PartyRarity_EqualOrLess:
                for (const auto& unit : units)
                    if (unit.getRarity() > rarity) refusal = cErrorCode::Error_UnitRarityOver;
                break;
            case GM::eStageRequire::PartyRarity_Equal:
                for (const auto& unit : units)
                    if (unit.getRarity() != rarity) refusal = cErrorCode::Error_UnitRarityLimitFailed;
                break;
            case GM::eStageRequire::PartyRestrict:
                refusal = restrictionRefusal(require.unitRestrict, units);
                break;
            default:  // stamina and keys are paid, not met
                break;
        }
        // The first failing requirement ends the check, so table order decides which refusal is
        // given.
        if (refusal) return refusal;
    }
    return 0;
}

void checkStageRequirements(Call& call, int64_t user, const GM::cStageBaseData& stage, int64_t partyId) {
    const auto parties = partyList(call, user);
    const Network::cPartyInfo* party = nullptr;
    for (const auto& entry : parties)
        if (entry.party_no == partyId) party = &entry;
    // refuse must not return here, as party is dereferenced below.
    if (!party) refuse(cErrorCode::Error_InvalidParams);
    std::vector<Network::cUnitData> units;
    for (int slot = 0; slot < Network::cPartyInfo::kSlotCount; ++slot) {
        // Empty slots and units the user does not own are left out, so they add no cost and cannot
        // fail a requirement.
        const int64_t id = party->GetUnitId(slot);
        if (id > 0 && ownsUnit(call, user, id)) units.push_back(unitData(call, user, id));
    }
    std::vector<GM::cStageRequireData> requirements;
    for (const auto& require : call.master.stages.require)
        if (require.stageId == stage.stageId) requirements.push_back(require);
    if (int refusal = stageRequirementRefusal(requirements, units, userInfo(call, user).party_cost))
        refuse(refusal);
}

}  // namespace Braxo::Local
