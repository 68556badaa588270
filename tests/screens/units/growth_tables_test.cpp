// The arithmetic of unit growth against values worked out by hand: where experience lands in a
// level table (also past its end), the shot level shown for a rarity, and the value bar's
// piecewise scale with its minimum width and gain overlay.
#include "content/localization.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "screens/units/compose_item_info.h"
#include "screens/units/exp_ticket_list.h"
#include "screens/units/sprite_list.h"
#include "screens/units/switch_unit_detail.h"
#include "screens/units/unit_detail_common.h"
#include "screens/units/unit_detail_gauge.h"
#include "screens/units/unit_param_bar.h"
#include "screens/units/use_sprite.h"
#include "server/records/growth_records.h"
#include "server/records/sprite_records.h"
#include "server/records/unit_records.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

using UI::cLevelTable;

std::vector<Network::cUnitExpInfo> table(std::initializer_list<int64_t> starts) {
    std::vector<Network::cUnitExpInfo> entries;
    int64_t level = 1;
    for (int64_t exp : starts) entries.push_back({level++, exp});
    return entries;
}

TEST(LevelTable, ExperienceLandsOnTheLevelItReaches) {
    // Level 1 from 0, 2 from 100, 3 from 300, 4 from 600, 5 from 1000.
    auto entries = table({0, 100, 300, 600, 1000});
    cLevelTable t(&entries);
    struct Case {
        int level;
        int64_t exp;
        int gained, reached;
        float fraction;
    } cases[] = {
        {1, 50, 0, 1, 0.5f},      // inside the first level
        {1, 100, 1, 2, 0.0f},     // exactly the next level's start
        {1, 450, 2, 3, 0.5f},     // two levels on, half of level 3
        {2, 999, 2, 4, 0.9975f},  // one short of level 5
        {1, 1000, 3, 4, 1.0f},    // the table's last level: full bar, no step past the end
        {3, 99999, 1, 4, 1.0f},   // far past the end
    };
    for (const Case& c : cases) {
        auto landing = t.Land(c.level, c.exp);
        EXPECT_EQ(landing.gained, c.gained) << c.level << " " << c.exp;
        EXPECT_EQ(landing.level, c.reached) << c.level << " " << c.exp;
        EXPECT_FLOAT_EQ(landing.fraction, c.fraction) << c.level << " " << c.exp;
    }
    // A short or missing table never indexes past its end.
    std::vector<Network::cUnitExpInfo> none;
    EXPECT_EQ(cLevelTable(&none).Land(3, 500).gained, 0);
    EXPECT_EQ(cLevelTable(nullptr).Land(1, 500).level, 1);
    EXPECT_FLOAT_EQ(cLevelTable(nullptr).Fraction(1, 0), 1);
}

TEST(LevelTable, TakingBackWalksDownButNeverBelowTheStart) {
    auto entries = table({0, 100, 300, 600, 1000});
    cLevelTable t(&entries);
    // At level 1 with two levels previewed (450): back to 250 is one level on, back to 90 none.
    EXPECT_EQ(t.LandDown(1, 2, 250).gained, 1);
    EXPECT_FLOAT_EQ(t.LandDown(1, 2, 250).fraction, 0.75f);
    EXPECT_EQ(t.LandDown(1, 2, 90).gained, 0);
    EXPECT_EQ(t.LandDown(1, 2, -500).gained, 0);
    // The start of a level itself belongs to the level below when walking down.
    EXPECT_EQ(t.LandDown(1, 2, 100).gained, 0);
}

TEST(LevelTable, ShotLevelCorrectionByShownRarity) {
    const int corrections[] = {0, 0, 0, 0, 1, 2, 2, 0};  // rarities 0 to 7
    for (int rarity = 0; rarity < 8; ++rarity)
        EXPECT_EQ(UI::GetCorrectionShotLevel(rarity), corrections[rarity]);
    // The shot name shown: shot level - correction + 1.
    EXPECT_EQ(3 - UI::GetCorrectionShotLevel(4) + 1, 3);
    EXPECT_EQ(3 - UI::GetCorrectionShotLevel(5) + 1, 2);
    EXPECT_EQ(1 - UI::GetCorrectionShotLevel(2) + 1, 2);
}

class ParamBar : public SessionStateTest {
  protected:
    ParamBar() {
        root = GameObject::create("Bar");
        rect = root->addComponent<RectTransform>();
        rect->setSizeDelta({200, 20});
        slider = root->addComponent<Slider>();
        bar = root->addComponent<UI::mbUI_UnitParamBar>();
        bar->m_GaugeLength = 300;
        bar->m_Limit = 10000;
    }
    Ref<GameObject> root;
    Ref<RectTransform> rect;
    Ref<Slider> slider;
    Ref<UI::mbUI_UnitParamBar> bar;
};

TEST_F(ParamBar, TheScaleOfEachKind) {
    using UI::eParamGauge;
    struct Case {
        eParamGauge kind;
        float limit, value, fraction;
    } cases[] = {
        {eParamGauge::Life, 10000, 2500, 0.25f}, {eParamGauge::Life, 10000, 10000, 1.0f},
        {eParamGauge::Atk, 10000, 500, 0.05f},   {eParamGauge::Atk, 10000, 6000, 0.6f},
        {eParamGauge::Score, 3, 1.5f, 0.5f},     {eParamGauge::Score, 3, 1.0f, 1.0f / 3},
        {eParamGauge::Score, 3, 2.5f, 2.5f / 3}, {eParamGauge::None, 10000, 2500, 0.0f},
    };
    for (const Case& c : cases) {
        bar->m_ParamGauge = c.kind;
        bar->m_Limit = c.limit;
        EXPECT_NEAR(bar->CalculateGaugeValue(c.value), c.fraction, 1e-5) << c.value;
    }
    // Weights stretch their segment: the first segment counted twice.
    bar->m_ParamGauge = eParamGauge::Life;
    bar->m_Limit = 10000;
    bar->m_Rate1 = 2;
    EXPECT_NEAR(bar->CalculateGaugeValue(1000), 2.0f / 11, 1e-5);
    EXPECT_NEAR(bar->GrowBaseValue(1000, 5000), 300.0f / 11000, 1e-6);
}

TEST_F(ParamBar, MinimumWidthGrowsFromTheSameLeftEdge) {
    bar->m_ParamGauge = UI::eParamGauge::Life;
    bar->SetGaugeValue(2500, 0);
    // The first layout widened the bar to 300 and kept its left edge (x moved by 50).
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 300);
    EXPECT_FLOAT_EQ(bar->m_BasePosition.x, 50);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    // 100 of life is 3 units of bar: it shows 50 units, shifted left by half of the 47 missing.
    bar->SetGaugeValue(100, 1);
    EXPECT_FLOAT_EQ(slider->value(), 50.0f / 300);
    EXPECT_FLOAT_EQ(root->transform().localPosition().x, 50 - (50 - 3) / 2.0f);
    bar->SetGaugeValue(5000, 1);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_FLOAT_EQ(root->transform().localPosition().x, 50);
}

TEST_F(ParamBar, TheGainOverlayShowsOnlyAGain) {
    bar->m_ParamGauge = UI::eParamGauge::Life;
    bar->SetGaugeValue(2500, 0);
    auto overlay = GameObject::create("Rise", &root->transform())->addComponent<RectTransform>();
    auto lid = GameObject::create("Lid", &root->transform())->addComponent<RectTransform>();
    bar->CalculateRizeGauge(4000, overlay.get(), lid.get());
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(overlay->sizeDelta().x, 45);
    EXPECT_FLOAT_EQ(overlay->transform().localPosition().x, 300 * 0.25f / 2 - 14 + 22.5f);
    EXPECT_FLOAT_EQ(lid->transform().localPosition().x, 22.5f + 2);
    bar->CalculateRarityUpRizeGauge(2500, overlay.get(), lid.get());
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_FALSE(lid->gameObject().activeSelf());
    bar->CalculateRarityUpRizeGauge(4000, overlay.get(), lid.get());
    EXPECT_TRUE(lid->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(lid->transform().localPosition().x, 45 - 5 + (300 * 0.25f / 2 - 14));
    // Cut to the value: a quarter of the bar long, the slider full, the left edge kept.
    const float left = rect->anchoredPosition().x - rect->size().x / 2;
    bar->ChangeImageLength();
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EXPECT_FLOAT_EQ(rect->size().x, 75);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x - rect->size().x / 2, left);
}

}  // namespace
}  // namespace Braxo::Testing

namespace Braxo::Testing {
namespace {

TEST(ComposeList, CountsOfferedAndRarityLimits) {
    using UI::mbUI_SpriteList;
    struct Count {
        int64_t has, each, exp, max;
        int offered;
    } counts[] = {
        {1, 1000, 0, 100000, 1},    // one owned: only 1
        {25, 1000, 0, 100000, 10},  // at most ten
        {25, 1000, 500, 5000, 5},   // 4,500 missing: 1 to 5, the fifth reaching the cap
        {25, 9000, 0, 5000, 1},     // one already reaches the cap
        {3, 100, 0, 100000, 3},
    };
    for (const Count& c : counts)
        EXPECT_EQ(mbUI_SpriteList::OfferedCount(c.has, c.each, c.exp, c.max), c.offered)
            << c.has << " " << c.each;
    // Runes: the results stay within 999, the sources last.
    EXPECT_EQ(mbUI_SpriteList::OfferedRuneCount(30, 995, 3), 4);
    EXPECT_EQ(mbUI_SpriteList::OfferedRuneCount(7, 0, 3), 2);
    EXPECT_EQ(mbUI_SpriteList::OfferedRuneCount(2, 0, 3), 1);
    EXPECT_EQ(mbUI_SpriteList::OfferedRuneCount(300, 0, 3), 10);
    struct Limit {
        int64_t flag;
        int limit;
    } limits[] = {{0b11110, 4}, {0b1111111110, 0}, {-1, 0}, {0, 0}, {0b100, 0}, {0b10110, 2}};
    for (const Limit& l : limits) EXPECT_EQ(mbUI_SpriteList::GetSpriteLimit(l.flag), l.limit) << l.flag;
}

TEST(ComposeRow, ColourCodes) {
    using UI::mbUI_ComposeItemInfo;
    EXPECT_EQ(mbUI_ComposeItemInfo::GetColorCode({1, 1, 1, 1}), "ffffffff");
    EXPECT_EQ(mbUI_ComposeItemInfo::GetColorCode({0.03f, 0, 1, 0.5f}), "0700ff7f");
}

class DetailGauge : public SessionStateTest {
  protected:
    DetailGauge() {
        root = GameObject::create("Gauge");
        gauge = root->addComponent<UI::mbUI_UnitDetailGauge>();
        auto text = [&](const char* name) {
            return GameObject::create(name, &root->transform())->addComponent<Text>();
        };
        gauge->m_gauge = GameObject::create("Fill", &root->transform())->addComponent<Picture>();
        gauge->m_gaugeUpLevelText = text("Levels");
        gauge->m_updateLevel = text("Level");
        gauge->m_gaugeUpRateText = text("Gain");
        gauge->m_restExp = text("Rest");
        // The rest under the bar is a text of the tables, with the number or "---" in it.
        EXPECT_TRUE(
            Sys::cLocalization::table().load("Key,English,Japanese\nUnitGauge_RestExp,Next {0},未來 {0}\n"));
        Sys::cLocalization::setLanguage("Japanese");
    }
    ~DetailGauge() override {
        Sys::cLocalization::setLanguage("English");
        Sys::cLocalization::table().load("Key,English\n");
    }
    void runOut() {
        for (int frame = 0; frame < 60 * 60 && gauge->IsRun(); ++frame) step();
    }
    Ref<GameObject> root;
    Ref<UI::mbUI_UnitDetailGauge> gauge;
};

TEST_F(DetailGauge, EndStatesAndRuns) {
    // The end state given by the caller: past the cap the level shows the cap and the gain is cut.
    gauge->SetText(52, 0.3f, 4, 50, 4.7f);
    EXPECT_EQ(gauge->m_updateLevel->text(), "50");
    EXPECT_EQ(gauge->m_gaugeUpLevelText->text(), "+2");
    EXPECT_EQ(gauge->m_gaugeUpRateText->text(), "+4");
    EXPECT_FLOAT_EQ(gauge->m_gauge->fillAmount(), 1);

    // From (10, 0.9) to (11, 0.05): one wrap, level 11, "+1", the whole experience at the end.
    gauge->SetMaxLevel(30);
    gauge->SetTotalExp(150);
    gauge->SetExpInfo(table({0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200}));
    gauge->setGauge("", 10, 0.9f, true);
    gauge->runGauge("", 10, 0.9f, 11, 0.05f, 0.7f, true);
    runOut();
    EXPECT_FALSE(gauge->IsRun());
    EXPECT_EQ(gauge->m_updateLevel->text(), "11");
    EXPECT_EQ(gauge->m_gaugeUpLevelText->text(), "+1");
    EXPECT_EQ(gauge->m_gaugeUpRateText->text(), "+150");
    EXPECT_NEAR(gauge->m_gauge->fillAmount(), 0.05f, 1e-5);
    EXPECT_EQ(gauge->m_TotalAddValue, 1);
    EXPECT_NEAR(gauge->GetTotalRate(), 0.15f, 1e-5);

    // A start fraction of exactly 1 starts at the next level; a run to the cap shows a full bar and
    // nothing missing.
    gauge->setGauge("", 28, 1.0f, true);
    gauge->SetExpInfo(
        table({0,    100,  200,  300,  400,  500,  600,  700,  800,  900,  1000, 1100, 1200, 1300, 1400, 1500,
               1600, 1700, 1800, 1900, 2000, 2100, 2200, 2300, 2400, 2500, 2600, 2700, 2800, 2900, 3000}));
    gauge->runGauge("", 28, 1.0f, 30, 0.0f, 0.7f, true);
    EXPECT_EQ(gauge->m_startValue, 29);
    runOut();
    EXPECT_FLOAT_EQ(gauge->m_gauge->fillAmount(), 1);
    EXPECT_EQ(gauge->m_restExp->text(), "未來 ---");
    Sys::cLocalization::setLanguage("English");
    gauge->setRestExp(250);
    EXPECT_EQ(gauge->m_restExp->text(), "Next 250");
    gauge->setRestExp(0);
    EXPECT_EQ(gauge->m_restExp->text(), "Next ---");

    // A break leaves the bar where it is and keeps what was run.
    gauge->setGauge("", 1, 0.0f, true);
    gauge->runGauge("", 1, 0.0f, 5, 0.5f, 0.7f, true);
    step();
    step();
    gauge->Break();
    step();
    EXPECT_FALSE(gauge->IsRun());
    EXPECT_GT(gauge->GetTotalRate(), 0);
    EXPECT_LT(gauge->GetTotalRate(), 4.5f);
}

// A run stopped at once to stand on its end: the totals are end minus start, the fraction counted
// in, and the run is over.
TEST_F(DetailGauge, SettlingAtTheEndTotalsTheWholeRun) {
    gauge->SetMaxLevel(30);
    gauge->SetExpInfo(table({0, 100, 200, 300, 400, 500, 600}));
    gauge->setGauge("", 2, 0.25f, true);
    gauge->runGauge("", 2, 0.25f, 4, 0.5f, 0.7f, true);
    ASSERT_TRUE(gauge->IsRun());
    gauge->SetEndValue();
    EXPECT_FALSE(gauge->IsRun());
    EXPECT_EQ(gauge->m_TotalAddValue, 2);
    EXPECT_FLOAT_EQ(gauge->GetTotalRate(), 2.25f);
}

// A ticket added and taken back in one frame: the chained run finds the bar on its target and
// settles downward, so the gain reads nothing rather than the experience of the ticket.
TEST_F(DetailGauge, AChainBackToWhereTheBarStandsGainsNothing) {
    gauge->SetMaxLevel(30);
    gauge->SetTotalExp(300);
    gauge->SetExpInfo(table({0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
    gauge->setGauge("", 5, 0.25f, true);
    gauge->runGauge("", 5, 0.25f, 8, 0.25f, 0.7f, true);
    gauge->Break();
    gauge->startRoutine(gauge->ContinuityNext(5, 0.25f, 0.7f, false));
    step();
    runOut();
    EXPECT_EQ(gauge->m_gaugeUpRateText->text(), "+0%");
    EXPECT_EQ(gauge->m_TotalAddValue, 0);
    EXPECT_FLOAT_EQ(gauge->GetTotalRate(), 0);
    EXPECT_EQ(gauge->m_currentValue, 5);
}

}  // namespace
}  // namespace Braxo::Testing

namespace Braxo::Testing {
namespace {

class TicketList : public SessionStateTest {
  protected:
    TicketList() {
        root = GameObject::create("Tickets");
        list = root->addComponent<UI::mbUI_ExpTicketList>();
        for (float shade : {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f})
            list->m_NameColors.push_back({shade, 0, 0, 1});
        unit = std::make_shared<Network::cUnitData>();
        unit->level = 1;
        unit->max_level = 5;
        unit->element = GM::eElement::Flame;
        unit->next_level_exp = 1000;
        tickets = std::make_shared<Network::cUnitExpTicketList>();
        tickets->exp_info = table({0, 1000, 3000, 6000, 10000, 15000});
        tickets->exp_item_list = {{GM::eItemCategory::ConsumerGoods, 41, 2, 1000, GM::eElement::Aqua, 1.5f},
                                  {GM::eItemCategory::ConsumerGoods, 40, 3, 1000, GM::eElement::Flame, 1.5f}};
    }
    Ref<GameObject> root;
    Ref<UI::mbUI_ExpTicketList> list;
    std::shared_ptr<Network::cUnitData> unit;
    std::shared_ptr<Network::cUnitExpTicketList> tickets;
};

TEST_F(TicketList, NameColoursFrameAndExperience) {
    // Ids 5 to 9 take colours 0 to 4, 36 to 40 colour 4, 41 to 45 colour 5; ids that would fall
    // before the list or past it keep to its ends.
    struct Case {
        int64_t id;
        float shade;
    } cases[] = {{5, 0.1f}, {9, 0.5f}, {36, 0.5f}, {40, 0.5f}, {41, 0.6f}, {1, 0.1f}, {12, 0.1f}, {99, 0.6f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(list->GetNameColor(c.id).r, c.shade) << c.id;
    const float heights[] = {360, 470, 580, 690, 800, 910, 910};
    for (int rows = 0; rows <= 6; ++rows)
        EXPECT_FLOAT_EQ(UI::mbUI_ExpTicketList::FrameHeight(rows), heights[rows]);

    list->SetDisplay(unit, tickets);
    // Sorted by item id in place.
    EXPECT_EQ(tickets->exp_item_list.front().item_id, 40);
    // A ticket of the unit's own element with rate 1.5 gives 1,500; another gives its plain 1,000.
    list->AddTicket(40, 1);
    EXPECT_EQ(list->m_NowExp, 1500);
    EXPECT_EQ(list->GetPlusLevel(), 1);
    list->AddTicket(41, 1);
    EXPECT_EQ(list->m_NowExp, 2500);
    list->AddTicket(40, 1);
    EXPECT_EQ(list->GetPlusLevel(), 2);
    EXPECT_TRUE(list->CheckAddTicketEnable());
    // Taking every ticket back returns to no level gained, never below.
    for (int64_t id : {40, 41, 40, 40}) list->SubTicket(id, 1);
    EXPECT_EQ(list->GetPlusLevel(), 0);
    // A ticket the list does not hold changes nothing.
    list->AddTicket(7, 1);
    EXPECT_EQ(list->m_NowExp, -1500);
}

// A row a held ticket, in id order; the bar's run and its skip; the fraction of the level reached.
TEST_F(TicketList, RowsBarAndRate) {
    list->m_ItemBtnBase = GameObject::create("Row", &root->transform());
    list->m_ItemBtnBase->addComponent<UI::mbUI_ComposeItemInfo>();
    list->m_ItemBtnBase->setActive(false);
    list->m_ItemBtnParent = GameObject::create("Rows", &root->transform());
    list->m_Gauge = GameObject::create("Bar", &root->transform())->addComponent<UI::mbUI_UnitDetailGauge>();
    list->m_Gauge->m_gauge = GameObject::create("Fill", &root->transform())->addComponent<Picture>();
    list->m_Gauge->m_updateLevel = GameObject::create("Level", &root->transform())->addComponent<Text>();
    tickets->exp_item_list.push_back(
        {GM::eItemCategory::ConsumerGoods, 42, 0, 500, GM::eElement::Breeze, 1.5f});
    list->SetDisplay(unit, tickets);
    EXPECT_EQ(list->GetUseTicketKind(), 2) << "a ticket none of which is held has no row";
    const auto used = list->GetUseItemList();
    ASSERT_EQ(used.size(), 2u);
    EXPECT_EQ(used[0].item_id, 40);
    EXPECT_EQ(used[1].item_id, 41);
    EXPECT_EQ(used[1].item_category, GM::eItemCategory::ConsumerGoods);
    EXPECT_FLOAT_EQ(list->GetRate(), 0);

    // 1,500 of the unit's element: level 2 (1,000 to 3,000) a quarter full; a skip puts the bar
    // there at once, one level and a quarter up.
    list->AddTicket(40, 1);
    EXPECT_FLOAT_EQ(list->GetRate(), 0.25f);
    EXPECT_EQ(list->GetPlusLevel(), 1);
    EXPECT_TRUE(list->m_Gauge->IsRun());
    list->Skip();
    EXPECT_FALSE(list->m_Gauge->IsRun());
    // The run that was skipped has ended: frames after the skip add nothing to the totals.
    for (int frame = 0; frame < 5; ++frame) step();
    EXPECT_EQ(list->GetLevel(), 2);
    EXPECT_NEAR(list->GetTotalRate(), 1.25f, 1e-4);
    EXPECT_EQ(list->m_Gauge->m_TotalAddValue, 1);
    EXPECT_NEAR(list->m_Gauge->m_gauge->fillAmount(), 0.25f, 1e-4);
}

}  // namespace
}  // namespace Braxo::Testing

namespace Braxo::Testing {
namespace {

class UseSprite : public SessionStateTest {
  protected:
    UseSprite() {
        root = GameObject::create("UseSprite");
        panel = root->addComponent<UI::mbUI_UseSprite>();
        auto text = [&](const char* name) {
            return GameObject::create(name, &root->transform())->addComponent<Text>();
        };
        panel->m_AfterUnitLvText = text("After");
        panel->m_AddRateUnitLvText = text("Rate");
        panel->m_AfterCountText = text("Left");
        panel->m_LvUpText = GameObject::create("Up", &root->transform());
        for (const char* name : {"Before", "Marker", "AfterBar"})
            panel->m_GaugesImg.push_back(
                GameObject::create(name, &root->transform())->addComponent<Picture>());
        unit.level = 1;
        unit.max_level = 10;
        unit.exp = 250;
        unit.next_level_exp = 1000;
        sprite.sprite_id = 1;
        sprite.has_count = 1;
    }
    Ref<GameObject> root;
    Ref<UI::mbUI_UseSprite> panel;
    Network::cUnitData unit;
    Network::cExpSpriteInfo sprite;
};

TEST_F(UseSprite, TheLevelReachedByOneSprite) {
    const auto levels = table({0, 1000, 3000, 6000});
    // Exactly the experience missing, used at a quarter: one level, an empty after-bar, +75%; the
    // last sprite owned leaves none.
    sprite.value = 750;
    panel->SetExpCompose(unit, sprite, levels);
    EXPECT_EQ(panel->m_AfterUnitLvText->text(), "2");
    EXPECT_EQ(panel->m_AddRateUnitLvText->text(), "+75%");
    EXPECT_FLOAT_EQ(panel->m_GaugesImg[2]->fillAmount(), 0);
    EXPECT_FLOAT_EQ(panel->m_GaugesImg[0]->fillAmount(), 0.25f);
    EXPECT_TRUE(panel->m_LvUpText->activeSelf());
    EXPECT_EQ(panel->m_AfterCountText->text(), "0");
    // Experience past the table stops at its last level with a full bar.
    sprite.value = 99999;
    panel->SetExpCompose(unit, sprite, levels);
    EXPECT_EQ(panel->m_AfterUnitLvText->text(), "3");
    EXPECT_FLOAT_EQ(panel->m_GaugesImg[2]->fillAmount(), 1);
    EXPECT_EQ(panel->GetSpriteId(), 1);
}

TEST_F(UseSprite, TheSkillLevelReachedAndTheSlotSpriteShown) {
    auto text = [&](const char* name) {
        return GameObject::create(name, &root->transform())->addComponent<Text>();
    };
    panel->m_AfterSkillLvText = text("SkillAfter");
    panel->m_AddRateSkillLvText = text("SkillRate");
    panel->m_AddSkillLvText = text("SkillGain");
    panel->m_ComposeCoinText = text("Cost");
    for (const char* name : {"Exp", "Skill", "Slot"})
        panel->m_DisplayType.push_back(GameObject::create(name, &root->transform()));
    // Skill levels start at 0, 100, 300, 600 and 1000 experience; the unit stands half-way through
    // level 1 of 5.
    const auto levels = table({0, 100, 300, 600, 1000});
    unit.skill_level = 1;
    unit.max_skill_level = 5;
    unit.skill_exp = 50;
    unit.current_skill_level_exp = 0;
    unit.next_skill_level_exp = 100;
    // 300 more: two levels, a sixth into level 3, (2 + 1/6 - 1/2) = +166%; the marker bar is gone.
    sprite.value = 300;
    panel->SetSkillCompose(unit, sprite, levels);
    EXPECT_EQ(panel->m_AfterSkillLvText->text(), "3");
    EXPECT_EQ(panel->m_AddSkillLvText->text(), "+2");
    EXPECT_EQ(panel->m_AddRateSkillLvText->text(), "+166%");
    EXPECT_FLOAT_EQ(panel->m_GaugesImg[0]->fillAmount(), 0.5f);
    EXPECT_FALSE(panel->m_GaugesImg[1]->gameObject().activeSelf());
    EXPECT_NEAR(panel->m_GaugesImg[2]->fillAmount(), 1.0f / 6, 1e-5);
    EXPECT_TRUE(panel->m_LvUpText->activeSelf());
    EXPECT_TRUE(panel->m_DisplayType[1]->activeSelf());
    EXPECT_FALSE(panel->m_DisplayType[0]->activeSelf());
    // Far past the table: its last level, at the cap, with a full bar.
    sprite.value = 99999;
    panel->SetSkillCompose(unit, sprite, levels);
    EXPECT_EQ(panel->m_AfterSkillLvText->text(), "5");
    EXPECT_FLOAT_EQ(panel->m_GaugesImg[2]->fillAmount(), 1);
    // Too little for a level: none gained, the marker shown, no level-up mark.
    sprite.value = 10;
    panel->SetSkillCompose(unit, sprite, levels);
    EXPECT_EQ(panel->m_AfterSkillLvText->text(), "1");
    EXPECT_EQ(panel->m_AddSkillLvText->text(), "+0");
    EXPECT_TRUE(panel->m_GaugesImg[1]->gameObject().activeSelf());
    EXPECT_FALSE(panel->m_LvUpText->activeSelf());
    // A slot sprite shows its price and what is left, in the slot display only.
    sprite.coin = 3000;
    sprite.has_count = 2;
    panel->SetSlotCompose(unit, sprite, {}, 3);
    EXPECT_EQ(panel->GetCoin(), 3000);
    EXPECT_EQ(panel->m_ComposeCoinText->text(), "3000");
    EXPECT_EQ(panel->m_AfterCountText->text(), "1");
    EXPECT_TRUE(panel->m_DisplayType[2]->activeSelf());
    EXPECT_FALSE(panel->m_DisplayType[1]->activeSelf());
}

}  // namespace
}  // namespace Braxo::Testing

namespace Braxo::Testing {
namespace {

TEST(UnitSwitch, NeighbourByTheListItCameFrom) {
    using UI::cUnitNeighbour;
    const std::vector<int64_t> list = {5, 6, 7};
    EXPECT_EQ(cUnitNeighbour::InList(list, 7, true), 5);   // past the last: the first
    EXPECT_EQ(cUnitNeighbour::InList(list, 5, false), 7);  // before the first: the last
    EXPECT_EQ(cUnitNeighbour::InList(list, 99, true), 6);  // absent counts as the first
    // Party-editor slots (id, -1, id, id): the empty slot is skipped both ways.
    const std::vector<int64_t> slots = {5, -1, 7, 8};
    EXPECT_EQ(cUnitNeighbour::InSlots(slots, 5, true), 7);
    EXPECT_EQ(cUnitNeighbour::InSlots(slots, 7, false), 5);
    EXPECT_EQ(cUnitNeighbour::InSlots(slots, 5, false), 8);
    EXPECT_EQ(cUnitNeighbour::InSlots({-1, -1, -1, -1}, 5, true), 5);
    // The unit menu's party (A, B, -1, -1): next of B is A (the next slot is empty), previous of
    // A is B (the last filled slot from 3).
    const std::vector<int64_t> party = {5, 6, -1, -1};
    EXPECT_EQ(cUnitNeighbour::InParty(party, 6, true), 5);
    EXPECT_EQ(cUnitNeighbour::InParty(party, 5, false), 6);
    EXPECT_EQ(cUnitNeighbour::InParty(party, 5, true), 6);
}

TEST_F(DetailGauge, ASwipeMustPassItsDistance) {
    auto swipe = root->addComponent<UI::mbUI_SwitchUnitDetail>();
    swipe->m_swaipeSeId = Sys::eSeId::None;
    int left = 0, right = 0;
    swipe->SetLeftEvent([&] { ++left; });
    swipe->SetRightEvent([&] { ++right; });
    EXPECT_FALSE(swipe->SwipeEvent({300, 500}, {200, 500}));  // exactly the distance
    EXPECT_TRUE(swipe->SwipeEvent({300, 500}, {150, 500}));
    EXPECT_TRUE(swipe->SwipeEvent({100, 500}, {250, 520}));
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
    swipe->setIsInstantiated(false);
    EXPECT_FALSE(swipe->SwipeEvent({300, 500}, {0, 500}));
    EXPECT_EQ(left, 1);
}

}  // namespace
}  // namespace Braxo::Testing
