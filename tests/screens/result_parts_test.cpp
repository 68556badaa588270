// The result view's parts: the play record's pieces and tables, the level gauge's run, the
// parameter rows, the gained-experience text, the level-up cut-in rows, the drop panel's change
// texts and the navigation's error texts.
#include <gtest/gtest.h>

#include "battle/runtime/stage_play_info.h"
#include "engine/animation/animator.h"
#include "engine/base/deflate.h"
#include "engine/base/json.h"
#include "engine/reflect/record.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/scroll_helpers.h"
#include "framework/text_controller.h"
#include "screens/quests/ui_gauge.h"
#include "screens/quests/ui_widgets.h"
#include "screens/quests/view_result.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/records/stage_play_records.h"
#include "server/records/stage_records.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

using View::cStagePlayInfo;

// A piece that does not inflate becomes a marker text that is not JSON, so the caller's parse or
// comparison fails with something readable instead of reading an empty result.
std::string inflated(const Bytes& piece) {
    auto out = inflateRaw(piece);
    return out ? std::string(out->begin(), out->end()) : std::string("<damaged>");
}

// The play record and the session's piece size are shared by the whole process. The record is
// emptied before and after each test, and the size goes back to 0, so that neither reaches the
// next test.
class PlayRecord : public SessionStateTest {
  protected:
    PlayRecord() { cStagePlayInfo::Reset(); }
    ~PlayRecord() override {
        cStagePlayInfo::Reset();
        Sys::cGlobalValue::instance().checkDataSize = 0;
    }
    // Each call logs one entry, so n is also the number of entries that the pieces have to share
    // out.
    void combos(int n) {
        for (int i = 0; i < n; ++i) cStagePlayInfo::GetCombo(cStagePlayInfo::eGetComboState::Enemy, 1);
    }
};

// Size 0 means no splitting: all 7 entries go in one piece. Otherwise the count is entries divided
// by size, rounded up: 2500 by 1000 gives 3 pieces with 500 in the last, and exactly 1000 gives 1
// with no empty piece after it. No entries under a set size give no piece at all.
TEST_F(PlayRecord, PiecesByTheSessionSize) {
    struct Case {
        int size, entries, count;
        std::vector<size_t> pieces;
    };
    const Case cases[] = {
        {0, 7, 1, {7}},
        {1000, 2500, 3, {1000, 1000, 500}},
        {1000, 1000, 1, {1000}},
        {1000, 0, 0, {}},
    };
    for (const auto& c : cases) {
        // Entries pile up until a reset; without it the second case would hold 2507 entries
        // instead of 2500.
        cStagePlayInfo::Reset();
        Sys::cGlobalValue::instance().checkDataSize = c.size;
        combos(c.entries);
        EXPECT_EQ(cStagePlayInfo::calculateSendCount(), c.count) << c.size << "/" << c.entries;
        // Pieces are numbered from 0. The case without entries lists no pieces, so there only the
        // count is checked.
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            auto parsed = Json::parse(inflated(cStagePlayInfo::getDividePlayInfo(static_cast<int>(i))));
            ASSERT_TRUE(parsed.error.empty());
            EXPECT_EQ(parsed.value["list"].size(), c.pieces[i])
                << c.size << "/" << c.entries << " piece " << i;
        }
    }
}

// An entry's count says how many of its parameters are in use, and it differs by kind: 10 for a
// score, 4 for a combo, 9 for a gimmick, 5 for points. What a parameter index means depends on the
// kind too, so moving one changes the record that is sent.
TEST_F(PlayRecord, EntriesHaveTheirLayoutsAndPieceZeroGoesWithTheEnd) {
    Sys::cGlobalValue::instance().checkDataSize = 0;
    cStagePlayInfo::GetScore(cStagePlayInfo::eGetScoreState::Enemy, 120, 100, 2.f, 1.2f, 3, 1);
    cStagePlayInfo::GetCombo(cStagePlayInfo::eGetComboState::Stop, 0);
    cStagePlayInfo::DefeatGimmick(0, 31, 500, true, true, 2);
    cStagePlayInfo::GetPoint(7, 40);
    cStagePlayInfo::GetCoin(cStagePlayInfo::eGetCoinState::None, 3);
    auto& log = cStagePlayInfo::instance().log();
    // Five calls leave four entries: a coin gain with the state None is not logged.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].count, 10);
    EXPECT_EQ(log[0].param[1], 0.f);
    EXPECT_EQ(log[0].param[2], 120.f);
    EXPECT_EQ(log[0].param[6], 100.f);
    EXPECT_EQ(log[0].param[7], 3.f);
    EXPECT_EQ(log[1].count, 4);
    // A combo's second parameter is its state as a number; Stop is written as 6, and the JSON
    // below must carry the same 6.
    EXPECT_EQ(log[1].param[1], 6.f);
    EXPECT_EQ(log[2].count, 9);
    EXPECT_EQ(log[2].param[6], 0.f);  // a map gimmick is no monster gimmick
    EXPECT_EQ(log[2].param[7], 1.f);
    EXPECT_EQ(log[3].count, 5);
    EXPECT_EQ(log[3].param[4], 7.f);

    auto parsed = Json::parse(cStagePlayInfo::pieceText(0));
    ASSERT_TRUE(parsed.error.empty());
    // Only the parameters in use are written out: the combo's count of 4 gives a list of 4.
    EXPECT_EQ(parsed.value["list"][1]["param"].size(), 4u);
    EXPECT_EQ(parsed.value["list"][1]["param"][1].asInt(), 6);

    // With size 0 the whole record is piece 0 of 1, and the end-of-stage request carries it
    // itself. Its bytes are the compressed form of the same text that pieceText gives.
    Network::cEndStageParameter p;
    cStagePlayInfo::SetStagePlayInfo(p);
    EXPECT_EQ(p.play_info_index, 0);
    EXPECT_EQ(p.play_info_count, 1);
    EXPECT_EQ(inflated(Bytes(p.play_info.begin(), p.play_info.end())), cStagePlayInfo::pieceText(0));
}

// Registering is repeatable, so callers need not check whether an entry is already there. What
// makes an entry distinct differs by table, as the three blocks show.
TEST_F(PlayRecord, TablesHoldEachEnemyBossPartAndUnitOnce) {
    Network::cStagePlayEnemy slime;
    slime.id = 5;
    slime.level = 3;
    cStagePlayInfo::RegistEnemy(&slime);
    cStagePlayInfo::RegistEnemy(&slime);
    // The same id at another level is an entry of its own, so id 5 at levels 3 and 4 makes two.
    // The repeated level 3 and the null pointer add nothing.
    Network::cStagePlayEnemy stronger = slime;
    stronger.level = 4;
    cStagePlayInfo::RegistEnemy(&stronger);
    cStagePlayInfo::RegistEnemy(nullptr);
    EXPECT_EQ(cStagePlayInfo::instance().enemies().size(), 2u);

    std::vector<Network::cStagePlayEnemy> parts;
    // The parts share id 9 and level 10 and differ only in the part number, so that number has to
    // count in the comparison or just one of the three would remain.
    for (int p = 1; p <= 3; ++p) {
        Network::cStagePlayEnemy part;
        part.id = 9;
        part.level = 10;
        part.part = p;
        parts.push_back(part);
    }
    cStagePlayInfo::RegistBossParts(parts);
    cStagePlayInfo::RegistBossParts(parts);
    EXPECT_EQ(cStagePlayInfo::instance().bosses().size(), 3u);

    Network::cStagePlayUnit pip;
    pip.id = 68;
    cStagePlayInfo::RegistUnit(&pip);
    cStagePlayInfo::RegistUnit(&pip);
    EXPECT_EQ(cStagePlayInfo::instance().units().size(), 1u);
}

// Level and rate together make one position, and the text shows the share of the gain covered so
// far. From 3.5 to 5.5, standing at 4.5 is half the way, so 100 shows as +50. When start and end
// are equal the divisor would be 0, and the whole gain is shown instead.
TEST(GaugeText, GainedExperienceCountsUpAndNeverDividesByZero) {
    struct Case {
        int64_t total;
        int sv;
        float sr;
        int ev;
        float er;
        int cv;
        float cr;
        const char* text;
    };
    const Case cases[] = {
        {100, 3, 0.5f, 5, 0.5f, 4, 0.5f, "+50"},
        {100, 3, 0.5f, 5, 0.5f, 5, 0.5f, "+100"},
        {0, 3, 0.5f, 5, 0.5f, 4, 0.5f, "+0"},
        {40, 7, 0.3f, 7, 0.3f, 7, 0.3f, "+40"},  // no rise: the whole gain
        {0, 7, 0.3f, 7, 0.3f, 7, 0.3f, "+0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(View::mbUI_Gauge::gainedExpText(c.total, c.sv, c.sr, c.ev, c.er, c.cv, c.cr), c.text)
            << c.total << " " << c.sv << "->" << c.ev;
}

// A bare gauge whose label and fill are wired by hand, so the tests can read what a run writes
// without loading the real view.
class Gauges : public SessionStateTest {
  protected:
    Gauges() {
        auto object = GameObject::create("Gauge");
        level = GameObject::create("Level", &object->transform())->addComponent<Text>();
        fill = GameObject::create("Fill", &object->transform())->addComponent<Picture>();
        gauge = object->addComponent<View::mbUI_Gauge>();
        gauge->m_text = level;
        gauge->m_gauge = fill;
    }
    Ref<Text> level;
    Ref<Picture> fill;
    Ref<View::mbUI_Gauge> gauge;
};

// The run from 3.5 to 5.25 fills the bar past level 4 and then level 5, which makes two level-up
// steps, and it ends on the exact final rate.
TEST_F(Gauges, RunWrapsAtEachLevelAndLandsOnTheEnd) {
    gauge->runGauge("Lv.{0}", 3, 0.5f, 5, 0.25f, 3.f);
    // The limit keeps a run that never ends from hanging the test; the check after the loop then
    // reports it.
    for (int i = 0; i < 400 && gauge->IsRunGauge(); ++i) step();
    EXPECT_FALSE(gauge->IsRunGauge());
    EXPECT_EQ(gauge->m_levelUpSteps, 2);
    EXPECT_EQ(level->text(), "Lv.5");
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
}

// A skipped run counts a single level-up step although two levels were gained, so the step count
// is not the number of levels risen once a run has been skipped.
TEST_F(Gauges, SkipJumpsToTheEndWithOneLevelUp) {
    gauge->runGauge("Lv.{0}", 3, 0.5f, 5, 0.25f, 3.f);
    gauge->skipDirection();
    // The state is read only after some steps, so the test does not ask skipDirection to finish
    // the run within the call.
    step(3);
    EXPECT_FALSE(gauge->IsRunGauge());
    EXPECT_EQ(gauge->m_levelUpSteps, 1);
    EXPECT_EQ(level->text(), "Lv.5");
}

// With equal start and end the run must still finish and write its label, without counting a
// level-up.
TEST_F(Gauges, NoRiseNoLevelUp) {
    gauge->runGauge("Lv.{0}", 4, 0.5f, 4, 0.5f, 3.f);
    for (int i = 0; i < 400 && gauge->IsRunGauge(); ++i) step();
    EXPECT_EQ(gauge->m_levelUpSteps, 0);
    EXPECT_EQ(level->text(), "Lv.4");
}

TEST_F(Gauges, RowsShowTheValueOfEachLevel) {
    auto object = GameObject::create("Row");
    auto row = object->addComponent<View::mbUI_GaugeParamUpInfo>();
    row->m_paramText = GameObject::create("Now", &object->transform())->addComponent<Text>();
    row->m_paramUpText = GameObject::create("Up", &object->transform())->addComponent<Text>();
    row->m_defaultParamText = GameObject::create("Before", &object->transform())->addComponent<Text>();

    // After one level the row shows 1.25 + 0.25 = 1.5, with the rise and the starting value in
    // texts of their own.
    row->setValue(1.25f, 0.25f, 1.5f, false);
    row->updateParameter(1);
    EXPECT_EQ(row->m_paramText->text(), "1.5");
    EXPECT_EQ(row->m_paramUpText->text(), "+0.25");
    EXPECT_EQ(row->m_defaultParamText->text(), "1.25");

    // The argument of updateParameter is an index into this list, with the starting value at 0.
    // The rise is measured from that start, not from the level before: 13 - 10 gives +3, not +2.
    row->setValueList({10, 11, 13}, true);
    row->updateParameter(2);
    EXPECT_EQ(row->m_paramText->text(), "13");
    EXPECT_EQ(row->m_paramUpText->text(), "+3");
    row->updateParameter(5);  // beyond the list: the texts stay
    EXPECT_EQ(row->m_paramText->text(), "13");
}

// A reply that leaves out a unit's rise of attack, life and score keeps the panel's rows as they
// stand; one that gives it writes them.
TEST_F(Gauges, AUnitPanelWritesItsRowsOnlyFromARiseTheReplyGives) {
    auto panel = GameObject::create("Panel");
    auto info = panel->addComponent<View::mbUI_UnitExpInfo>();
    std::vector<Ref<Text>> before;
    // The loop goes through pointers to the panel's fields so that it can fill them in place. Its
    // order, attack, life, score, is also the order of the texts checked by index at the end.
    for (auto* field : {&info->m_attackParam, &info->m_hpParam, &info->m_pointRateParam}) {
        auto object = GameObject::create("Row", &panel->transform());
        *field = object->addComponent<View::mbUI_GaugeParamUpInfo>();
        auto text = GameObject::create("Before", &object->transform())->addComponent<Text>();
        // A marker that no reply would write, so any write to the row shows.
        text->setText("kept");
        (*field)->m_defaultParamText = text;
        before.push_back(text);
    }
    // The fields stand without braces so that the same unit can be closed as it is or continued
    // with direction_param.
    const std::string unit = R"("unit_id": 1, "before_level": 3, "before_exp": 10, "level": 4, "exp": 90)";

    Network::cStageResultExpInfo bare;
    ASSERT_TRUE(fromJson(Json::parse("{" + unit + "}").value, bare));
    // A missing key leaves the member empty, and that is how the panel can tell no rise given from
    // a rise of zero.
    EXPECT_FALSE(bare.direction_param);
    info->setUnitParameter(&bare);
    for (const auto& text : before) EXPECT_EQ(text->text(), "kept");

    Network::cStageResultExpInfo full;
    ASSERT_TRUE(fromJson(Json::parse("{" + unit + R"(, "direction_param": {
        "attack_param": {"base_value": 120, "result_value": 130},
        "life_param": {"base_value": 1300, "result_value": 1400},
        "score_point_param": {"base_value": 1.25, "result_value": 1.5}}})")
                             .value,
                         full));
    // The Before text takes base_value, not result_value, and the score rate keeps its decimals.
    info->setUnitParameter(&full);
    EXPECT_EQ(before[0]->text(), "120");
    EXPECT_EQ(before[1]->text(), "1300");
    EXPECT_EQ(before[2]->text(), "1.25");
}

// Both rankings write any change of rank, a fall as a rise, so that a refill never leaves the
// change of the play before on the panel.
TEST_F(PlayRecord, TheRankingPanelWritesFallsAsItWritesRises) {
    auto object = GameObject::create("DropRanking");
    auto panel = object->addComponent<View::mbUI_DropRankingResult>();
    auto text = [&object](const char* name) {
        return GameObject::create(name, &object->transform())->addComponent<Text>();
    };
    panel->m_scoreRankingRankUpCountText = text("ScoreChange");
    panel->m_weeklyRankingRankUpCountText = text("PointChange");
    // The image list is read by position: the rise picture first, the fall picture second.
    auto fall = GameObject::create("Fall", &object->transform())->addComponent<Picture>();
    panel->m_scoreRankingRankUpImage = {
        GameObject::create("Rise", &object->transform())->addComponent<Picture>(), fall};

    // This first fill leaves a 4 on the panel, which the fall after it has to overwrite.
    Network::cStageResultInfo reply;
    reply.score_rank = 12;
    reply.score_rank_delta = 4;
    reply.point_rank_delta = 2;
    panel->setParameter(reply);
    EXPECT_EQ(panel->m_scoreRankingRankUpCountText->text(), "4");

    reply.score_rank_delta = -3;
    reply.point_rank_delta = -3;
    panel->setParameter(reply);
    EXPECT_TRUE(panel->m_scoreRankingRankUpCountText->gameObject().activeSelf());
    EXPECT_EQ(panel->m_scoreRankingRankUpCountText->text(), "-3");
    EXPECT_EQ(panel->m_weeklyRankingRankUpCountText->text(), "-3");
    EXPECT_TRUE(fall->gameObject().activeSelf());

    // No change hides the text rather than showing a 0.
    reply.score_rank_delta = 0;
    panel->setParameter(reply);
    EXPECT_FALSE(panel->m_scoreRankingRankUpCountText->gameObject().activeSelf());
}

// At its end the result moves the rare-drop marks out of sight, so that they do not stay over the
// next screen.
TEST_F(PlayRecord, TheEndHidesTheRareDropMarks) {
    // The rarity is set only in the drop list from the stage's start; the reply's drop has the
    // same category and id but no rarity set here. Both have to be in place before the result
    // ends.
    auto& s = Sys::cGlobalValue::instance();
    auto stage = std::make_shared<Network::cStartStageResponse>();
    Network::cStageDropInfo rare;
    rare.item_category = GM::eItemCategory::Material;
    rare.item_id = 3;
    rare.rarity = GM::eRarity::_4;
    stage->drop_list = {rare};
    s.stageData = stage;

    auto view = GameObject::create("VIEW_Result")->addComponent<View::mbView_Result>();
    auto drops = GameObject::create("Drops", &view->transform());
    auto panel = drops->addComponent<View::mbUI_DropRankingResult>();
    // The marks hang below the row as icon, mark, glow, the nesting in which the panel has to find
    // them.
    panel->m_dropItemParent = GameObject::create("Row", &drops->transform());
    auto icon = GameObject::create("Icon", &panel->m_dropItemParent->transform());
    auto mark = GameObject::create("RareMark", &icon->transform());
    auto glow = GameObject::create("Glow", &mark->transform());
    // The glow starts in front at z -100 and must end at 100: the marks are hidden by moving them
    // in depth, so this check reads the position and not the active flag.
    glow->transform().setLocalPosition({0, 0, -100});
    view->m_pointRankingResult = drops;

    auto reply = std::make_shared<Network::cStageResultInfo>();
    Network::cItemInfo dropped;
    dropped.item_category = GM::eItemCategory::Material;
    dropped.item_id = 3;
    reply->drop_list = std::vector<Network::cItemInfo>{dropped};
    view->m_resultInfo = reply;
    // The state is set by hand to the one from which a single click leads to End, so the earlier
    // directions need not run.
    view->m_currentDirectionState = View::mbView_Result::eDirectionState::GetUnit;
    view->OnClick_Next();
    EXPECT_EQ(view->m_currentDirectionState, View::mbView_Result::eDirectionState::End);
    EXPECT_FLOAT_EQ(glow->transform().localPosition().z, 100);
    s.stageData.reset();
}

// Going back to the quest menu hides the view, not its content: the view shows itself again when it
// is next entered, its content would stay hidden and the next result would be blank.
TEST_F(PlayRecord, BackToTheQuestMenuKeepsTheContentForTheNextResult) {
    auto view = GameObject::create("VIEW_Result")->addComponent<View::mbView_Result>();
    auto content = GameObject::create("Content", &view->transform());
    view->m_ViewObj = content;
    view->backQuestSelect();
    EXPECT_FALSE(view->gameObject().activeSelf());
    // activeSelf reads the object's own flag, so the content counts as active even though its
    // parent is now hidden.
    EXPECT_TRUE(content->activeSelf());
}

TEST(ResultParts, CutInRowsBalloonAndTexts) {
    using Cut = View::mbUI_ResultLevelUpCutIn;
    // Each row reads new value, old value, rise. The fractions are dropped, and the rise agrees
    // with the whole numbers beside it: 1290 - 1234 is 56, where cutting the raw 55.9 would give
    // 55. An unchanged value has an empty rise, not +0.
    EXPECT_EQ(Cut::wholeRow(1234.5f, 1290.4f), (std::array<std::string, 3>{"1290", "1234", "+56"}));
    EXPECT_EQ(Cut::wholeRow(800, 800), (std::array<std::string, 3>{"800", "800", ""}));
    // Rates always show two decimals here, so 1.2 reads 1.20.
    EXPECT_EQ(Cut::rateRow(1.2f, 1.25f), (std::array<std::string, 3>{"1.25", "1.20", "+0.05"}));

    // A fall brings its own minus sign, while a rise gets no plus, unlike the cut-in rows above.
    EXPECT_EQ(View::mbUI_DropRankingResult::rankDeltaText(-3), "-3");
    EXPECT_EQ(View::mbUI_DropRankingResult::rankDeltaText(4), "4");
    EXPECT_EQ(View::mbUI_DropRankingResult::rankDeltaText(0), "");

    // The balloon's x is held between -150 and 150, and it stands 100 above the item: y 10 becomes
    // 110.
    EXPECT_EQ(View::mbView_Result::itemBalloonPosition({200, 10, 0}).x, 150);
    EXPECT_EQ(View::mbView_Result::itemBalloonPosition({-400, 10, 0}).x, -150);
    EXPECT_EQ(View::mbView_Result::itemBalloonPosition({20, 10, 0}).y, 110);

    using E = Network::cErrorCode;
    // Two different rarity errors share one text key, and an error that has no text here gives an
    // empty key.
    EXPECT_EQ(View::mbView_Result::restartErrorKey(E::Error_UnitRarityLimitFailed),
              View::mbView_Result::restartErrorKey(E::Error_UnitRarityOver));
    EXPECT_EQ(View::mbView_Result::restartErrorKey(E::Error_MeeetStageRequireFailed),
              "Error_UnitStageRequireFailed");
    EXPECT_EQ(View::mbView_Result::restartErrorKey(E::Error_StaminaNotWorth), "");

    EXPECT_EQ(View::mbView_Result::getRankSe(GM::eResultRank::S), Sys::eSeId::UI_RESULT_grade_s);
    EXPECT_EQ(View::mbView_Result::getRankSe(GM::eResultRank::None), Sys::eSeId::UI_RESULT_grade_d);

    for (int n : {0, 5}) EXPECT_EQ(View::mbUI_UnitExpInfo::frameSpriteName(n), "thumbnail19");
    EXPECT_EQ(View::mbUI_UnitExpInfo::frameSpriteName(3), "Info160");
}

// The size is the width divided by the number of characters: 240 / 12 is 20. A width of 0 or less,
// as when a neighbour takes all the room, still gives 1. The length leaves out the markup tags, so
// the sample counts "Big and red" as 11, and it counts characters rather than bytes.
TEST(TextShrink, FitsTheWidthAndNeverGoesBelowOne) {
    using T = View::mbTextController;
    EXPECT_EQ(T::FitSize(240, 24, 12), 20);
    EXPECT_EQ(T::FitSize(240, 24, 10), 24);
    EXPECT_EQ(T::FitSize(0, 24, 12), 1);
    EXPECT_EQ(T::FitSize(-50, 24, 3), 1);
    EXPECT_EQ(T::GetTextLength("<size=30>Big</size> and <color=#f00>red</color>"), 11);
    EXPECT_EQ(T::GetTextLength("ÀB"), 2);
}

// A text beside a right-aligned one shrinks to the room the other leaves; a long line breaks before
// its front word only when the width ends between the front and the back word.
class TextFit : public SessionStateTest {
  protected:
    Ref<Text> text(const std::string& name, float width, const std::string& shown, int size) {
        auto object = GameObject::create(name);
        object->addComponent<RectTransform>()->setSizeDelta({width, 40});
        auto t = object->addComponent<Text>();
        t->setText(shown);
        t->setFontSize(size);
        return t;
    }
};

TEST_F(TextFit, BesideARightAlignedTextAndBreakingBeforeTheFrontWord) {
    auto controller = GameObject::create("Controller")->addComponent<View::mbTextController>();
    controller->m_MaxFontSize = 24;
    auto target = text("Target", 300, "twelve chars", 24);
    auto overlap = text("Overlap", 300, "12345", 20);
    overlap->setAlignment(TextAnchor::MiddleLeft);
    controller->MakeSize(*target, *overlap);
    EXPECT_EQ(target->fontSize(), 24);  // not right-aligned: left as it was
    overlap->setAlignment(TextAnchor::MiddleRight);
    controller->MakeSize(*target, *overlap);
    // The neighbour takes 5 characters of size 20, which is 100 of the 300, so the target's 12
    // characters share the remaining 200.
    EXPECT_EQ(target->fontSize(), View::mbTextController::FitSize(300 - 5 * 20, 24, 12));

    // The width of 200 at size 20 holds 10 characters. "Up" starts at 7, within the limit, and
    // "Speed" at 14, beyond it, so the line breaks before "Up" and the space stays on the first
    // line. A front word at 0 also breaks, leaving an empty first line.
    auto line = text("Line", 200, "Attack Up and Speed", 20);  // 9 characters fit before the last
    EXPECT_EQ(controller->MakeLineBreak(*line, "Up", "Speed"), "Attack \nUp and Speed");
    EXPECT_EQ(controller->MakeLineBreak(*line, "Attack", "Speed"), "\nAttack Up and Speed");
    EXPECT_EQ(controller->MakeLineBreak(*line, "and", "Speed"), "Attack Up and Speed");  // 10 is past 9
    // A back word that is not in the line leaves it unchanged.
    EXPECT_EQ(controller->MakeLineBreak(*line, "Up", "Down"), "Attack Up and Speed");
}

// The first step moves from 0 to 0.2, short of 0.5. The same move from 0.45 would reach 0.65, so
// the position is set to the target itself and the glide reports that it is done.
TEST(ScrollGlide, StopsOnTheTarget) {
    bool done = false;
    float p = View::mbUI_ScrollRectHorizontalDirection::step(0.f, 0.5f, 0.5f, 0.1f, done);
    EXPECT_FLOAT_EQ(p, 0.2f);
    EXPECT_FALSE(done);
    p = View::mbUI_ScrollRectHorizontalDirection::step(0.45f, 0.5f, 0.5f, 0.1f, done);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(p, 0.5f);
    p = View::mbUI_ScrollRectHorizontalDirection::step(0.55f, -0.5f, 0.5f, 0.1f, done);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace Braxo::Testing
