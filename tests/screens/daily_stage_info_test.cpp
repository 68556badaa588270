// The stage row with difficulty buttons: which buttons a group shows and how tall the row grows,
// the released daily row's time left, the clear rank a result brings, and the taps after a refill.
#include "screens/quests/daily_stage_info.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens_fixture.h"
#include "server/global_value.h"
#include "server/records/stage_play_records.h"
#include "server/records/stage_records.h"
#include "server/server_time.h"

namespace Braxo::Testing {
namespace {

using GM::eDifficulty;
using GM::eResultRank;
using UI::mbUI_DailyStageInfo;

// Checks the stage row by building one from bare objects, filling it through setOpenDifficulty and
// reading back its buttons, height, texts and ranks. Filling comes first in the rank and tap
// tests: it ties each stage to the button its id names, and updateParameter and the taps then work
// on those filled buttons. Stages are passed as pointers to locals that live to the end of each
// use of the row. The played stage comes from the shared session and the time from the server
// clock, so tests set both before the row reads them.
class DailyStageRow : public ScreensTest {
  protected:
    // A row with a button a difficulty from Easy to Ultra.
    Ref<mbUI_DailyStageInfo> row() {
        auto object = GameObject::create("Row", &parent->transform());
        auto made = object->addComponent<mbUI_DailyStageInfo>();
        made->m_timeLimitText = GameObject::create("TimeLeft", &object->transform())->addComponent<Text>();
        // Slots are pushed in difficulty order, so list index is difficulty minus one: Easy (1) is
        // slot 0 and Ultra (4) is slot 3. The tests index the list on that basis.
        for (int d = 1; d <= 4; ++d) {
            auto slot = GameObject::create("Difficulty" + std::to_string(d), &object->transform());
            GameObject::create("Button", &slot->transform())->addComponent<Button>();
            mbUI_DailyStageInfo::cStageDifficultyInfo info;
            info.m_difficulty = static_cast<eDifficulty>(d);
            info.m_object = slot;
            info.m_rank = GameObject::create("Rank", &slot->transform())->addComponent<Picture>();
            info.m_notClearImage =
                GameObject::create("NotClear", &slot->transform())->addComponent<Picture>();
            info.m_consumeStaminaText =
                GameObject::create("Stamina", &slot->transform())->addComponent<Text>();
            made->m_difficultyList.push_back(info);
        }
        return made;
    }

    // The two stamina costs differ (12 and 4) so that a test can tell which one a slot charges.
    static Network::cStageSimpleInfo stage(int64_t id, eResultRank rank = eResultRank::None) {
        Network::cStageSimpleInfo s;
        s.stage_id = id;
        s.stamina = 12;
        s.stamina_cleared = 4;
        s.result_rank = rank;
        return s;
    }

    static bool shown(const mbUI_DailyStageInfo& r, int slot) {
        return r.m_difficultyList[static_cast<size_t>(slot)].Object()->activeSelf();
    }
};

TEST_F(DailyStageRow, ADifficultyWithoutASlotIsLeftOutAndTheRowGrowsByTheButtonsShown) {
    auto r = row();
    // The last digits of a stage id give its difficulty: 2001001002 goes to slot 1, while
    // 2001001005 asks for a fifth slot that the row lacks. The null entry must be skipped without
    // shifting the stages after it.
    const auto easy = stage(2001001001), normal = stage(2001001002), above = stage(2001001005);
    r->setOpenDifficulty({&easy, nullptr, &normal, &above}, {}, 0);
    EXPECT_TRUE(shown(*r, 0));
    EXPECT_TRUE(shown(*r, 1));
    EXPECT_FALSE(shown(*r, 2));
    EXPECT_FALSE(shown(*r, 3));
    // The height is 140 plus 70 for each button shown, so two buttons give 280. Counting the four
    // entries passed in would give 420.
    EXPECT_FLOAT_EQ(r->getComponent<LayoutElement>()->minHeight(), 140 + 2 * 70);
    EXPECT_EQ(r->setDifficultyState(0, 2001001005, 1, 1, eResultRank::None, {}), 0);
}

TEST_F(DailyStageRow, AReleasedDailyRowCountsMinutesThenSecondsAndStopsAtTheEnd) {
    // Minutes are used only above 60 seconds, so exactly 60 already reads as seconds. Zero still
    // counts as time left, and the limit is over only below it.
    EXPECT_EQ(mbUI_DailyStageInfo::releaseTimeText(61), "DailyReleaseLimitMinutes");
    EXPECT_EQ(mbUI_DailyStageInfo::releaseTimeText(60), "DailyReleaseLimitSeconds");
    EXPECT_EQ(mbUI_DailyStageInfo::releaseTimeText(0), "DailyReleaseLimitSeconds");
    EXPECT_EQ(mbUI_DailyStageInfo::releaseTimeText(-1), "TimeLimitOver");

    auto r = row();
    Sys::mbServerTimeManager::setCurrentServerTime("2024-06-01 12:00:00");
    r->m_isReleaseDaily = true;
    // One second before the server time set above, so the time left is -1 and the next step takes
    // the over branch.
    r->m_timeStamp = "2024-06-01 11:59:59";
    step();
    EXPECT_EQ(r->m_timeLimitText->text(), "TimeLimitOver");
    EXPECT_TRUE(r->m_timeStamp.empty()) << "the count stops";
}

TEST_F(DailyStageRow, AResultImprovesTheRankOfThePlayedDifficultyOnly) {
    struct Case {
        eResultRank held, result, shownAfter;
    };
    auto& session = Sys::cGlobalValue::instance();
    session.setPlayCategory(GM::eStageCategory::Daily);
    session.setPlayChapter(1);
    session.setPlayOrder(1);
    // updateParameter gets only the result, so the session has to say which stage was played.
    // Normal picks slot 1, the one checked below.
    session.setPlayDifficulty(eDifficulty::Normal);
    // In turn: a better result replaces the held rank, a worse one leaves it, and even D replaces
    // None.
    for (const Case& c : std::initializer_list<Case>{{eResultRank::C, eResultRank::B, eResultRank::B},
                                                     {eResultRank::B, eResultRank::C, eResultRank::B},
                                                     {eResultRank::None, eResultRank::D, eResultRank::D}}) {
        auto r = row();
        const auto easy = stage(2001001001, eResultRank::C), normal = stage(2001001002, c.held);
        r->setOpenDifficulty({&easy, &normal}, {}, 0);
        // This is the stage id without its last three digits: 2001001002 becomes 2001001.
        r->m_stageId = 2001001;  // the row's group, as a form sets it
        Network::cStageResultInfo result;
        result.result_rank = c.result;
        r->updateParameter(result);
        const auto& slot = r->m_difficultyList[1];
        EXPECT_EQ(slot.Rank(), c.shownAfter)
            << static_cast<int>(c.held) << " then " << static_cast<int>(c.result);
        EXPECT_EQ(r->m_difficultyList[0].Rank(), eResultRank::C) << "another difficulty keeps its rank";
        if (c.shownAfter == eResultRank::D) {
            EXPECT_TRUE(slot.NotClear()->gameObject().activeSelf()) << "D still reads as not cleared";
            EXPECT_EQ(slot.getStamina(slot.Rank()), 12) << "and costs the full stamina";
        } else {
            EXPECT_EQ(slot.getStamina(slot.Rank()), 4);
        }
    }
}

TEST_F(DailyStageRow, ARefilledButtonCallsBackOncePerTap) {
    auto r = row();
    const auto easy = stage(2001001001);
    std::vector<std::pair<int, int64_t>> taps;
    auto record = [&taps](int day, int64_t id) { taps.emplace_back(day, id); };
    r->setOpenDifficulty({&easy}, record, 3);
    // The second fill must replace the first listener. If it added another, the two taps below
    // would record four entries instead of two.
    r->setOpenDifficulty({&easy}, record, 3);
    auto button = r->m_difficultyList[0].Object()->getComponentInChildren<Button>(true);
    button->onClick().invoke();
    button->onClick().invoke();
    EXPECT_EQ(taps, (std::vector<std::pair<int, int64_t>>{{3, 2001001001}, {3, 2001001001}}));
}

}  // namespace
}  // namespace Braxo::Testing
