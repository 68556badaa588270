// The challenge screen's widgets worked by hand: the share shown for a progress, the remaining
// text, the tab badge, the weak and resisted elements, the arguments each title takes, and where
// the page icons stand as the pages turn.
#include <gtest/gtest.h>

#include "content/localization.h"
#include "content/localize.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "screens/rankings/challenge_row.h"
#include "screens/rankings/view_challenge.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

using Network::cChallengeInfo;
using Ratio = UI::mbUI_ChallengeInfo::cAchievementRatio;
using TextType = Network::eChallengeTextType;

class ChallengeWidgets : public SessionStateTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(
            Sys::cLocalization::table().load("Key,English\n"
                                             "ChallengeManyAfter,{0} to go\n"
                                             "InfiniteTry_BattleCount,10\n"
                                             "ChallengeType_0029,Floors {0} to {1}\n"
                                             "ChallengeType_0003,{0}x {1} ({2})\n"
                                             "ChallengeType_0060,{0}x {1} ({2})\n"
                                             "StageCategoryName_0001,Adventure\n"
                                             "StageCategoryName_0007,Time Attack\n"
                                             "DifficultyName_0002,Normal\n"
                                             "EventDifficultyName_0002,Expert\n"
                                             "EventTitle-Hours004,Raid\n"
                                             "ChallengeType_0051,{0}x {1} ({2})\n"
                                             "ChallengeType_0054,{0}x {1} ({2})\n"
                                             "ChallengeType_0058,{0}x {1} ({2})\n"
                                             "EventTitle-TimeRanking012,Sprint\n"
                                             "EventTitle-ScoreRanking012,Rush\n"
                                             "EventTitle-Punitive003,Hunt\n"));
        Sys::cLocalization::setLanguage("English");
    }
};

TEST_F(ChallengeWidgets, TheShareNeverReadsFullOrEmptyByRounding) {
    struct Case {
        int64_t current, target;
        int percent;
    };
    for (Case c : std::initializer_list<Case>{{0, 5, 0},
                                              {1, 300, 1},     // 0.33 rounds to 0, shown as 1
                                              {299, 300, 99},  // 0.9967 is cut down
                                              {300, 300, 100},
                                              {1, 8, 12},      // 12.5 goes to the even neighbour
                                              {3, 8, 38},      // 37.5 likewise
                                              {7, 0, 100}}) {  // a target of 0 counts as 1
        const int64_t target = c.target == 0 ? 1 : c.target;
        const float rate = static_cast<float>(c.current) / static_cast<float>(target);
        EXPECT_EQ(Ratio::calculatePercent(c.current, target, rate), c.percent)
            << c.current << "/" << c.target;
    }
}

TEST_F(ChallengeWidgets, TheGaugeShowsWhatRemainsUntilDone) {
    auto row = GameObject::create("Row");
    auto percent = GameObject::create("Percent", &row->transform())->addComponent<Text>();
    auto remain = GameObject::create("Remain", &row->transform())->addComponent<Text>();
    auto gauge = GameObject::create("Gauge", &row->transform())->addComponent<Picture>();
    Ratio ratio;
    ratio.m_percent = percent;
    ratio.m_manyAfter = remain;
    ratio.m_gauge = gauge;
    ratio.setValue(0, 5);
    EXPECT_EQ(percent->text(), "0%");
    EXPECT_EQ(remain->text(), "5 to go");
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 0);
    ratio.setValue(300, 300);
    EXPECT_EQ(percent->text(), "100%");
    EXPECT_FALSE(remain->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 1);
}

TEST_F(ChallengeWidgets, ATabShowsItsBadgeAndHidesWhenNothingIsOpen) {
    auto host = GameObject::create("Tab");
    auto badge = GameObject::create("Badge", &host->transform());
    auto count = GameObject::create("Count", &badge->transform())->addComponent<Text>();
    auto tab = host->addComponent<UI::mbUI_ChallengeTab>();
    tab->m_rewardCount = count;
    tab->setParameter(3, 150, "");
    EXPECT_EQ(count->text(), "99");
    EXPECT_TRUE(badge->activeSelf());
    tab->setParameter(3, 0, "");
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_TRUE(host->activeSelf());
    tab->setParameter(0, 0, "");
    EXPECT_FALSE(host->activeSelf());
}

TEST_F(ChallengeWidgets, ElementsBeatInACircleAndLightAndDarkEachOther) {
    using enum GM::eElement;
    using Row = UI::mbUI_ChallengeInfo;
    for (auto [element, weak, resisted] :
         std::initializer_list<std::tuple<GM::eElement, GM::eElement, GM::eElement>>{{Flame, Aqua, Breeze},
                                                                                     {Aqua, Breeze, Flame},
                                                                                     {Breeze, Flame, Aqua},
                                                                                     {Light, Dark, Dark},
                                                                                     {Dark, Light, Light},
                                                                                     {Nothing, None, None},
                                                                                     {None, None, None}}) {
        EXPECT_EQ(Row::getWeakElement(element), weak);
        EXPECT_EQ(Row::getRegistElement(element), resisted);
    }
}

TEST_F(ChallengeWidgets, TitlesTakeTheirArgumentsByTextType) {
    cChallengeInfo info;
    // The endless floors name the set ending at the count: N floors back from it.
    info.challenge_type = GM::eChallengeType::StageClear_Infinite;
    info.challenge_text_type = TextType::InfiniteTry;
    info.count = 30;
    EXPECT_EQ(UI::mbUI_ChallengeInfo::getRewardTitle(info), "Floors 21 to 30");
    // A regular category takes the plain difficulty name, an event category the event's.
    info.challenge_type = GM::eChallengeType::StageClear1;
    info.challenge_text_type = TextType::StageClear1;
    info.count = 3;
    info.stage_category = 1;
    info.difficulty = 2;
    EXPECT_EQ(UI::mbUI_ChallengeInfo::getRewardTitle(info), "3x Adventure (Normal)");
    info.stage_category = 7;
    EXPECT_EQ(UI::mbUI_ChallengeInfo::getRewardTitle(info), "3x Time Attack (Expert)");
    // The hourly quests name their event by its chapter.
    info.challenge_type = GM::eChallengeType::StageClear_Gerira_Quest;
    info.challenge_text_type = TextType::Guerrilla;
    info.event_id = 3'004'000'000;
    EXPECT_EQ(UI::mbUI_ChallengeInfo::getRewardTitle(info), "3x Raid (Normal)");
    // The ranked events and the boss hunts name their event by the three digits after the
    // category's: 7012000000 is the twelfth time attack; a clear-time goal of another category
    // names a score event.
    struct Ranked {
        GM::eChallengeType type;
        TextType text;
        int stageCategory;
        int64_t eventId;
        const char* title;
    };
    for (Ranked r : std::initializer_list<Ranked>{
             {GM::eChallengeType::StageClear_Time, TextType::ClearTime, 7, 7'012'000'000,
              "3x Sprint (Expert)"},
             {GM::eChallengeType::StageClear_Time, TextType::ClearTime, 9, 9'012'000'000, "3x Rush (Expert)"},
             {GM::eChallengeType::StageClear_Score, TextType::Score, 9, 9'012'000'000, "3x Rush (Expert)"},
             {GM::eChallengeType::StageClear_Punitive2, TextType::Punitive1, 5, 5'003'000'000,
              "3x Hunt (Normal)"}}) {
        info.challenge_type = r.type;
        info.challenge_text_type = r.text;
        info.stage_category = r.stageCategory;
        info.event_id = r.eventId;
        EXPECT_EQ(UI::mbUI_ChallengeInfo::getRewardTitle(info), r.title) << r.eventId;
    }
    // No text type, or one out of range, gives no title.
    for (int none : {0, 21, -1}) {
        info.challenge_text_type = static_cast<TextType>(none);
        EXPECT_EQ(UI::mbUI_ChallengeInfo::getRewardTitle(info), "");
    }
}

TEST_F(ChallengeWidgets, ThePageIconsHoldTheCentreOnceEnoughPagesLieAround) {
    using View::mbView_Challenge;
    constexpr int kPerPage = mbView_Challenge::ChallengeListMax;
    // 7 pages, 5 icons, the centre at slot 2: from page 1 stepping right the highlight walks to slot
    // 2, then the numbers scroll under it.
    struct Step {
        int select, slot, first;
    };
    int slot = 0;
    for (Step s : std::initializer_list<Step>{{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 2, 1}, {4, 2, 2}}) {
        auto strip = mbView_Challenge::layoutPageStrip(s.select, slot, 2, 7 * kPerPage);
        EXPECT_EQ(strip.indexObject, s.slot) << "page " << s.select;
        EXPECT_EQ(strip.pages[0], s.first) << "page " << s.select;
        EXPECT_EQ(strip.pages[strip.indexObject], s.select);
        slot = strip.indexObject + 1;  // the next step right
    }
    // 21 challenges are two pages; past the last the view goes back to the first, and the icons
    // beyond the pages are hidden.
    auto wrapped = mbView_Challenge::layoutPageStrip(0, 2, 2, 21);
    EXPECT_EQ(wrapped.indexObject, 0);
    EXPECT_EQ(wrapped.pages[0], 0);
    EXPECT_EQ(wrapped.pages[1], 1);
    EXPECT_EQ(wrapped.pages[2], -1);
    auto one = mbView_Challenge::layoutPageStrip(0, 0, 2, 20);
    EXPECT_EQ(one.pages[0], 0);
    EXPECT_EQ(one.pages[1], -1);
}

}  // namespace
}  // namespace Braxo::Testing
