// The adventure progress record: which stages each difficulty has open, the shared progress of
// Easy and Normal, and what a stage end changes.
#include <gtest/gtest.h>

#include "server/records/stage_play_records.h"
#include "server/records/stage_records.h"

namespace Braxo::Network {
namespace {

using GM::eDifficulty;
using GM::eResultRank;

// Plays stage ends against a cStageInfoList, which holds a next position per difficulty beside its
// list of stages. The small builders here make the records: positions, stages that name their
// successor, and results. setStageClearInfo takes a result, keeps the better rank, may move the
// position on, and returns whether an opening is waiting to be shown. isOpenNextStage and
// isOpenDifficulty clear what they report, so the order of calls matters in these tests.
cNextStageInfo at(int chapter, int order) {
    cNextStageInfo info;
    info.setChapterOrder(chapter, order);
    return info;
}

cStageInfoList progress(cNextStageInfo easy, cNextStageInfo normal, cNextStageInfo hard,
                        cNextStageInfo ultra) {
    cStageInfoList list;
    // Positions are stored in the order Easy, Normal, Hard, Ultra; 0-0 stands for a difficulty
    // without progress of its own.
    list.next_stage_info = {easy, normal, hard, ultra};
    return list;
}

cStageInfo stage(int chapter, int order, eDifficulty difficulty, int nextChapter, int nextOrder,
                 eResultRank rank = eResultRank::None) {
    cStageInfo info;
    // Chapter 1, order 4 gives 1'001'004'000 plus the difficulty's number, so the same stage has a
    // different id on each difficulty.
    info.stageId = 1000000000LL + chapter * 1000000LL + order * 1000LL + static_cast<int>(difficulty);
    info.chapter = chapter;
    info.order = order;
    info.difficulty = difficulty;
    info.next_chapter = nextChapter;
    info.next_order = nextOrder;
    info.stamina = 10;
    info.staminaCleared = 3;
    info.result_rank = rank;
    return info;
}

// With no release list given, the result opens no further difficulty.
cStageResultInfo end(eResultRank rank, std::vector<std::optional<bool>> released = {}) {
    cStageResultInfo info;
    info.result_rank = rank;
    info.higher_score = 1234;
    info.adventure_release_state = std::move(released);
    return info;
}

TEST(AdventureProgress, EasyAndNormalShareTheFurthestProgressHardAndUltraKeepTheirOwn) {
    cStageInfoList fresh = progress(at(1, 1), at(0, 0), at(0, 0), at(0, 0));
    EXPECT_EQ(fresh.getOpenDifficulty(), eDifficulty::Easy);
    EXPECT_FALSE(fresh.isOpenedDifficulty(eDifficulty::Hard));

    cStageInfoList list = progress(at(3, 2), at(0, 0), at(1, 3), at(0, 0));
    struct Case {
        eDifficulty difficulty;
        int chapter;
        int order;
    };
    // Normal has 0-0 of its own but answers with Easy's 3-2. A chapter already passed gives 4, and
    // one not yet reached gives 0, as chapter 4 does for Easy and chapter 2 for Hard.
    for (const Case& c :
         {Case{eDifficulty::Normal, 3, 2}, Case{eDifficulty::Easy, 2, 4}, Case{eDifficulty::Easy, 4, 0},
          Case{eDifficulty::Hard, 1, 3}, Case{eDifficulty::Hard, 2, 0}})
        EXPECT_EQ(list.getNextOrder(c.difficulty, c.chapter), c.order)
            << static_cast<int>(c.difficulty) << " chapter " << c.chapter;
    EXPECT_EQ(list.getNextChapter(eDifficulty::Normal), 3);
    EXPECT_EQ(list.getOpenDifficulty(), eDifficulty::Hard);
    // Of two equal positions the second is taken.
    const cNextStageInfo a = at(2, 2), b = at(2, 2);
    // The two positions are equal in value, so only their addresses can tell which one was
    // returned.
    EXPECT_EQ(&cStageInfoList::selectMoreInnerNextStageInfo(a, b), &b);
}

TEST(AdventureProgress, AStageEndKeepsTheBetterRankAndMovesOnlyForward) {
    // Progress stands at 2-1, which is also what stage 1-4 names as its next. Ending 1-4 again
    // therefore opens nothing new.
    cStageInfoList list = progress(at(2, 1), at(0, 0), at(0, 0), at(0, 0));
    list.stage_list = {stage(1, 4, eDifficulty::Easy, 2, 1, eResultRank::A),
                       stage(2, 1, eDifficulty::Easy, 2, 2)};
    const int64_t old = list.stage_list[0].stageId;

    // An old stage that names the current progress as its next: no step, the better rank kept.
    EXPECT_FALSE(list.setStageClearInfo(end(eResultRank::B), old, eDifficulty::Easy));
    EXPECT_EQ(list.getClearRank(old), eResultRank::A);
    // The score is stored even though the B of the same result lost to the stored A.
    EXPECT_EQ(list.stage_list[0].high_score, 1234);
    // The cleared Easy stage costs its staminaCleared of 3, not 10; the two difficulties with no
    // such stage in the list give 1000.
    EXPECT_EQ(list.getStaminaList(1, 4), (std::vector<int>{3, 1000, 1000}));

    // The furthest stage opens the next; the flag stays until the map reads it.
    EXPECT_TRUE(list.setStageClearInfo(end(eResultRank::S), list.stage_list[1].stageId, eDifficulty::Easy));
    EXPECT_EQ(list.getStageInfo(eDifficulty::Easy)->next_order, 2);
    // Progress is already at 2-2, so this repeat opens nothing; the result is true only because
    // the earlier opening has not been read. The C does not replace the S.
    EXPECT_TRUE(list.setStageClearInfo(end(eResultRank::C), list.stage_list[1].stageId, eDifficulty::Easy))
        << "still pending";
    EXPECT_EQ(list.getClearRank(list.stage_list[1].stageId), eResultRank::S);
    // A pending opening does not keep a later stage end from being applied.
    list.stage_list.push_back(stage(2, 2, eDifficulty::Easy, 2, 3));
    EXPECT_TRUE(list.setStageClearInfo(end(eResultRank::B), list.stage_list[2].stageId, eDifficulty::Easy));
    EXPECT_EQ(list.getClearRank(list.stage_list[2].stageId), eResultRank::B);
    EXPECT_EQ(list.getStageInfo(eDifficulty::Easy)->next_order, 3);
    // An end without a rank takes no stored rank away.
    list.setStageClearInfo(end(eResultRank::None), old, eDifficulty::Easy);
    EXPECT_EQ(list.getClearRank(old), eResultRank::A);
    // Reading the flag clears it, which is why the second call is false.
    EXPECT_TRUE(list.isOpenNextStage());
    EXPECT_FALSE(list.isOpenNextStage());
    // A stage the list does not have changes no progress.
    EXPECT_FALSE(list.setStageClearInfo(end(eResultRank::S), 99, eDifficulty::Easy));
}

TEST(AdventureProgress, AReleaseOpensNormalAtEasysPlaceAndHardAtTheStart) {
    // Hard starts at 3-1 so that the release has something to reset.
    cStageInfoList list = progress(at(1, 4), at(0, 0), at(3, 1), at(0, 0));
    list.stage_list = {stage(1, 4, eDifficulty::Easy, 2, 1)};
    // The release list follows the order of the positions, so its two true entries open Normal and
    // Hard. Normal takes Easy's 1-4 before this same stage end moves Easy to 2-1.
    EXPECT_TRUE(list.setStageClearInfo(end(eResultRank::S, {false, true, true, false}),
                                       list.stage_list[0].stageId, eDifficulty::Easy));
    EXPECT_EQ(list.getStageInfo(eDifficulty::Normal)->next_chapter, 1) << "copied before Easy moved on";
    EXPECT_EQ(list.getStageInfo(eDifficulty::Normal)->next_order, 4);
    EXPECT_EQ(list.getStageInfo(eDifficulty::Hard)->next_chapter, 1) << "Hard starts over even when further";
    EXPECT_EQ(list.getStageInfo(eDifficulty::Easy)->next_chapter, 2);
    EXPECT_TRUE(list.isOpenDifficulty(eDifficulty::Normal, false));
    EXPECT_FALSE(list.isOpenDifficulty(eDifficulty::Normal, false)) << "read once";
    // 1004 is chapter 1, order 4. Easy's rank stands at index 1 here, whereas index 1 of the
    // release list above is Normal.
    EXPECT_EQ(list.getClearRankList(GM::eStageCategory::Regular, 1004),
              (std::vector<eResultRank>{eResultRank::None, eResultRank::S, eResultRank::None,
                                        eResultRank::None, eResultRank::None}));
}

}  // namespace
}  // namespace Braxo::Network
