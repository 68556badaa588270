// The adventure progress record's questions and its application of a stage end.
#include <algorithm>

#include "server/global_value.h"
#include "server/records/stage_play_records.h"
#include "server/records/stage_records.h"
#include "server/stage_id_converter.h"

namespace Braxo::Network {

namespace {

using GM::eDifficulty;
using GM::eResultRank;

// getNextOrder returns this for a chapter that lies before the furthest one, as all of its orders
// are then reached.
constexpr int kOrdersInChapter = 4;
// Stands in the stamina list for a stage that stage_list does not hold, so that the list keeps its
// positions.
constexpr int kStaminaOfMissingStage = 1000;

// Difficulty value 1 has index 0. A value of 0 gives -1, so the result needs a range check before
// it is used as an index.
int indexOf(eDifficulty difficulty) {
    return static_cast<int>(difficulty) - 1;
}

// Hard and Ultra are judged by their own entry; the other difficulties share the furthest position
// of all entries.
bool ownProgress(eDifficulty difficulty) {
    return difficulty == eDifficulty::Hard || difficulty == eDifficulty::Ultra;
}

// (chapter, order) lies beyond the position, chapters first.
bool further(int chapter, int order, const cNextStageInfo& than) {
    // (3, 1) lies beyond (2, 4), since the chapter decides first. An equal position is not beyond.
    if (chapter != than.next_chapter) return chapter > than.next_chapter;
    return order > than.next_order;
}

int64_t regularStageId(int chapter, int order, eDifficulty difficulty) {
    return cStageIdConverter::getStageId(static_cast<int64_t>(GM::eStageCategory::Regular), chapter, order,
                                         static_cast<int64_t>(difficulty));
}

}  // namespace

// Reading clears the flag, so an opening is reported once. A caller that needs the answer twice
// must keep it.
bool cStageInfoList::isOpenNextStage() {
    const bool open = m_isOpenNextStage;
    m_isOpenNextStage = false;
    return open;
}

// Answers whether the last applied stage end released the difficulty. With notReset the flag stays
// for a later reader; otherwise the first read uses it up. Without a flag list, or outside its
// range, the answer is false.
bool cStageInfoList::isOpenDifficulty(eDifficulty difficulty, bool notReset) {
    if (!m_isOpenDifficulty) return false;
    const int i = indexOf(difficulty);
    if (i < 0 || static_cast<size_t>(i) >= m_isOpenDifficulty->size()) return false;
    const bool open = (*m_isOpenDifficulty)[static_cast<size_t>(i)];
    if (!notReset) (*m_isOpenDifficulty)[static_cast<size_t>(i)] = false;
    return open;
}

// Looks at the stored progress and not at the one-time flag, so the answer stays the same however
// often it is asked.
bool cStageInfoList::isOpenedDifficulty(eDifficulty difficulty) const {
    const int i = indexOf(difficulty);
    if (i < 0 || static_cast<size_t>(i) >= next_stage_info.size()) return false;
    return next_stage_info[static_cast<size_t>(i)].next_chapter > 0;
}

// Null outside the list. The pointer leads into next_stage_info, so it must not be kept once that
// list is replaced or resized.
cNextStageInfo* cStageInfoList::getStageInfo(eDifficulty difficulty) {
    const int i = indexOf(difficulty);
    if (i < 0 || static_cast<size_t>(i) >= next_stage_info.size()) return nullptr;
    return &next_stage_info[static_cast<size_t>(i)];
}

// With chapters Easy 3, Normal 5 and Hard 2, the answer is 5 for Easy and Normal but 2 for Hard.
int cStageInfoList::getNextChapter(eDifficulty difficulty) const {
    if (ownProgress(difficulty)) {
        const int i = indexOf(difficulty);
        return static_cast<size_t>(i) < next_stage_info.size()
                   ? next_stage_info[static_cast<size_t>(i)].next_chapter
                   : 0;
    }
    int chapter = 0;
    for (const auto& info : next_stage_info) chapter = std::max(chapter, info.next_chapter);
    return chapter;
}

// With the furthest chapter at 3, chapter 4 gives 0, chapter 2 gives 4, and chapter 3 gives the
// stored order.
int cStageInfoList::getNextOrder(eDifficulty difficulty, int selectChapter) const {
    const int chapter = getNextChapter(difficulty);
    if (selectChapter > chapter) return 0;
    if (selectChapter < chapter) return kOrdersInChapter;
    if (ownProgress(difficulty)) {
        const int i = indexOf(difficulty);
        return static_cast<size_t>(i) < next_stage_info.size()
                   ? next_stage_info[static_cast<size_t>(i)].next_order
                   : 0;
    }
    if (next_stage_info.empty()) return 0;
    // Compares whole positions, so the order returned belongs to the furthest chapter and is not
    // the largest order of some earlier one.
    const cNextStageInfo* furthest = &next_stage_info.front();
    for (const auto& info : next_stage_info) furthest = &selectMoreInnerNextStageInfo(*furthest, info);
    return furthest->next_order;
}

// Returns a reference to one of its arguments, so neither may be a temporary that ends before the
// result is used. On a tie it returns b.
const cNextStageInfo& cStageInfoList::selectMoreInnerNextStageInfo(const cNextStageInfo& a,
                                                                   const cNextStageInfo& b) {
    return further(a.next_chapter, a.next_order, b) ? a : b;
}

// Uses the difficulty's own entry, also for Easy and Normal. At position (3, 2) the stages (2, 4)
// and (3, 2) are allowed and (3, 3) is not.
bool cStageInfoList::checkEnableStageDifficulty(eDifficulty difficulty, int selectChapter,
                                                int selectOrder) const {
    const int i = indexOf(difficulty);
    if (i < 0 || static_cast<size_t>(i) >= next_stage_info.size()) return false;
    return !further(selectChapter, selectOrder, next_stage_info[static_cast<size_t>(i)]);
}

// The list has three places in the order Easy, Normal, Hard; Ultra is not part of it. A stage with
// a rank counts as cleared and shows its cleared cost.
std::vector<int> cStageInfoList::getStaminaList(int chapter, int order) const {
    std::vector<int> list;
    for (eDifficulty difficulty : {eDifficulty::Easy, eDifficulty::Normal, eDifficulty::Hard}) {
        const cStageInfo* stage = getStageBaseData(chapter, order, difficulty);
        if (!stage)
            list.push_back(kStaminaOfMissingStage);
        else
            list.push_back(stage->result_rank != eResultRank::None ? stage->staminaCleared : stage->stamina);
    }
    return list;
}

const cStageInfo* cStageInfoList::getStageBaseData(int chapter, int order, eDifficulty difficulty) const {
    return getStageBaseData(regularStageId(chapter, order, difficulty));
}

// Linear search that returns the first match. The pointer leads into stage_list and is valid only
// while that list is unchanged.
const cStageInfo* cStageInfoList::getStageBaseData(int64_t stageId) const {
    for (const auto& stage : stage_list)
        if (stage.stageId == stageId) return &stage;
    return nullptr;
}

// None covers both an unknown stage and a known one without a rank.
eResultRank cStageInfoList::getClearRank(int64_t stageId) const {
    const cStageInfo* stage = getStageBaseData(stageId);
    return stage ? stage->result_rank : eResultRank::None;
}

std::vector<eResultRank> cStageInfoList::getClearRankList(GM::eStageCategory category,
                                                          int chapterOrder) const {
    // Indexed by the difficulty value itself and not by indexOf, so slot 0 stays None and slots 1
    // to 4 hold the ranks.
    std::vector<eResultRank> ranks(5, eResultRank::None);
    for (int d = 1; d <= 4; ++d)
        ranks[static_cast<size_t>(d)] =
            getClearRank(cStageIdConverter::getStageId(static_cast<int64_t>(category), chapterOrder, d));
    return ranks;
}

// Takes stage and difficulty from the session, so call it while the session still names the stage
// that just ended.
bool cStageInfoList::setStageClearInfo(const cStageResultInfo& info) {
    auto& session = Sys::cGlobalValue::instance();
    return setStageClearInfo(info, session.getStageId(), session.playDifficulty());
}

bool cStageInfoList::setStageClearInfo(const cStageResultInfo& info, int64_t stageId,
                                       eDifficulty playDifficulty) {
    // The stage end is applied also while an earlier opening is still pending.
    const bool pending = m_isOpenNextStage;
    const bool opened = setStageClearInfoInternal(info, stageId, playDifficulty);
    // True may therefore come from an earlier opening that isOpenNextStage() has not yet read, and
    // not from this stage end.
    m_isOpenNextStage = pending || opened;
    return m_isOpenNextStage;
}

// Applies the released difficulties first, then the rank and score, then the position. An unknown
// stage still gets the first step, but returns false before the rest.
bool cStageInfoList::setStageClearInfoInternal(const cStageResultInfo& info, int64_t stageId,
                                               eDifficulty playDifficulty) {
    std::vector<bool> released;
    // A flag without a value counts as not released. The new list replaces the former one,
    // including flags not yet read.
    for (const auto& flag : info.adventure_release_state) released.push_back(flag.value_or(false));
    m_isOpenDifficulty = released;
    // A released Normal takes over the position of Easy. The flag is only peeked at, so a later
    // isOpenDifficulty() call still sees it.
    if (isOpenDifficulty(eDifficulty::Normal, true))
        if (auto* normal = getStageInfo(eDifficulty::Normal))
            if (auto* easy = getStageInfo(eDifficulty::Easy)) normal->setChapterOrder(*easy);
    // Hard and Ultra start at chapter 1, order 1, whatever position they held before.
    for (eDifficulty difficulty : {eDifficulty::Hard, eDifficulty::Ultra})
        if (isOpenDifficulty(difficulty, true))
            if (auto* progress = getStageInfo(difficulty)) progress->setChapterOrder(1, 1);

    auto entry = std::find_if(stage_list.begin(), stage_list.end(),
                              [stageId](const cStageInfo& stage) { return stage.stageId == stageId; });
    if (entry == stage_list.end()) return false;
    updateClearRank(static_cast<size_t>(entry - stage_list.begin()), info.result_rank);
    // Stored as given, without a comparison with the former score.
    entry->high_score = info.higher_score;
    cNextStageInfo* progress = getStageInfo(playDifficulty);
    if (!progress) return false;
    // The position moves only forward: from (2, 3) a next stage of (2, 4) is taken, while
    // replaying an early stage that leads to (1, 2) changes nothing and returns false.
    return setOpenNextStage(*progress, entry->next_chapter, entry->next_order);
}

// Stored ranks only improve: an end without a rank leaves a stored rank as it is.
void cStageInfoList::updateClearRank(size_t index, eResultRank rank) {
    if (index >= stage_list.size()) return;
    eResultRank& stored = stage_list[index].result_rank;
    if (stored != eResultRank::None && rank == eResultRank::None) return;
    // A smaller rank value is the better one: stored 3 and new 1 give 1, stored 1 and new 3 stay
    // at 1.
    if (stored != eResultRank::None)
        stored = static_cast<eResultRank>(std::min(static_cast<int>(stored), static_cast<int>(rank)));
    else
        stored = rank;
}

// Returns true only if the position has really moved, which is what the caller reports as an
// opening.
bool cStageInfoList::setOpenNextStage(cNextStageInfo& info, int chapter, int order) {
    if (!checkOpenNextStage(info, chapter, order)) return false;
    info.setChapterOrder(chapter, order);
    return true;
}

// The test is strict, so reaching the stored position again does not count as a new opening.
bool cStageInfoList::checkOpenNextStage(const cNextStageInfo& current, int chapter, int order) {
    return further(chapter, order, current);
}

// Tries the hardest difficulty first and returns the first one with progress. Easy is the
// fallback, even when next_stage_info is empty.
eDifficulty cStageInfoList::getOpenDifficulty() const {
    for (eDifficulty difficulty : {eDifficulty::Ultra, eDifficulty::Hard, eDifficulty::Normal})
        if (isOpenedDifficulty(difficulty)) return difficulty;
    return eDifficulty::Easy;
}

}  // namespace Braxo::Network
