#include <gtest/gtest.h>

#include "battle/hud/boss_hp.h"
#include "battle/hud/color_value.h"
#include "battle/hud/ui_radial.h"
#include "battle/hud/ui_result.h"
#include "battle/hud/ui_status_icon.h"
#include "battle/hud/ui_text.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Braxo::Play {
namespace {

TEST(HudTimeTexts, BossCountdownShowsTenthsAtTwoThirdsSize) {
    struct Case {
        float seconds;
        int fontSize;
        const char* text;
    };
    const Case cases[] = {
        {9.96f, 40, "9.<size=26>9</size>"},
        {10.0f, 40, "10.<size=26>0</size>"},
        {0.0f, 30, "0.<size=20>0</size>"},
        {125.34f, 41, "125.<size=27>3</size>"},
    };
    for (const Case& c : cases) EXPECT_EQ(bossTimeText(c.seconds, c.fontSize), c.text) << c.seconds;
}

TEST(HudTimeTexts, StageClockRoundsBeforeSplittingMinutes) {
    EXPECT_EQ(stageClockText(75.5f), " 1:15.50");
    EXPECT_EQ(stageClockText(600.0f), "10:00.00");
    EXPECT_EQ(stageClockText(0.0f), " 0:00.00");
    // Rounded after the split this would read 0:60.00.
    EXPECT_EQ(stageClockText(59.996f), " 1:00.00");
    EXPECT_EQ(stageClockText(119.994f), " 1:59.99");
}

TEST(HudTimeTexts, ResultTimeByCategory) {
    EXPECT_EQ(resultTimeText(83.4f, true), "1:23.40");
    EXPECT_EQ(resultTimeText(83.47f, false), "83.4");
    EXPECT_EQ(resultTimeText(59.996f, true), "1:00.00");
    EXPECT_EQ(resultTimeText(5.0f, false), "5.0");
    EXPECT_EQ(resultTimeText(0.05f, true), "0:00.05");
}

void expectColour(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-3f);
    EXPECT_NEAR(got.g, want.g, 1e-3f);
    EXPECT_NEAR(got.b, want.b, 1e-3f);
    EXPECT_NEAR(got.a, want.a, 1e-3f);
}

TEST(HudColourKeys, ChestRingColourByFill) {
    mbUIRadialBar ring;
    expectColour(ring.GetColor(0.25f, 0.5f), {1, 0.835f, 0.008f, 0.5f});
    expectColour(ring.GetColor(0.75f, 1), {1, 0.375f, 0, 1});
    // Outside every pair: the first pair, its factor clamped.
    expectColour(ring.GetColor(1.5f, 1), {1, 0.75f, 0, 1});
    expectColour(ring.GetColor(-0.5f, 1), {1, 0.92f, 0.016f, 1});
    // A rate on a key takes the first pair holding it.
    expectColour(ring.GetColor(0.5f, 1), {1, 0.75f, 0, 1});
}

TEST(HudColourKeys, TooFewKeysDoNotReadPastTheList) {
    EXPECT_EQ(blendColorKeys({}, 0.5f), Color::white());
    const std::vector<cColorValue> one{{0.2f, 0.3f, 0.4f, 1, 0}};
    EXPECT_EQ(blendColorKeys(one, 0.7f), Color(0.2f, 0.3f, 0.4f, 1));
}

TEST(HudStatusIcon, BlinksInTheLastTwoSeconds) {
    mbUIStatusIcon icon;
    EXPECT_FLOAT_EQ(icon.GetAlpha(0), 1);
    EXPECT_FLOAT_EQ(icon.GetAlpha(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(icon.GetAlpha(0.5f), 0);
    EXPECT_FLOAT_EQ(icon.GetAlpha(0.75f), 0.5f);
    EXPECT_FLOAT_EQ(icon.GetAlpha(1), 1);
}

TEST(HudResult, RewardRowsByTheRankNowAndTheBestBefore) {
    using State = mbUIResult::cAcquiredImages::eAcquiredState;
    constexpr int S = 1, A = 2, B = 3, C = 4, D = 5, NeverCleared = 6;
    struct Case {
        int now, before;
        State rows[4];  // the rows of ranks S, A, B and C
    };
    const Case cases[] = {
        // A after a best of B: A won now, B and C before, S not reached.
        {A, B, {State::Nonattainment, State::Get, State::Acquired, State::Acquired}},
        // A stage never cleared before has the best rank 6, so nothing counts as won before.
        {C, NeverCleared, {State::Nonattainment, State::Nonattainment, State::Nonattainment, State::Get}},
        {S, NeverCleared, {State::Get, State::Get, State::Get, State::Get}},
        // A worse clear than the best keeps the rows of the best.
        {D, A, {State::Nonattainment, State::Acquired, State::Acquired, State::Acquired}},
    };
    for (const Case& c : cases)
        for (int row = S; row <= C; ++row)
            EXPECT_EQ(mbUIResult::getAcquiredState(c.now, c.before, row), c.rows[row - 1])
                << "rank " << c.now << " after " << c.before << ", row " << row;
    EXPECT_EQ(mbUIResult::getRankSe(S), Sys::eSeId::UI_RESULT_grade_s);
    EXPECT_EQ(mbUIResult::getRankSe(C), Sys::eSeId::UI_RESULT_grade_c);
    EXPECT_EQ(mbUIResult::getRankSe(D), Sys::eSeId::UI_RESULT_grade_d);
    EXPECT_EQ(mbUIResult::getRankSe(0), Sys::eSeId::UI_RESULT_grade_d);
}

// A slider's label: the label's name and the slider's value in its general decimal form, on every
// change the slider reports; without a slider the text stays as it was.
TEST(HudSliderLabel, ShowsTheNameAndTheValueAsTheSliderReportsIt) {
    Engine engine;
    auto object = GameObject::create("Label");
    auto text = object->addComponent<Text>();
    auto label = object->addComponent<mbUIText>();
    label->OnChangeValue();
    text->setText("as authored");
    label->OnChangeValue();
    EXPECT_EQ(text->text(), "as authored");

    auto slider = GameObject::create("Slider")->addComponent<Slider>();
    slider->onValueChanged().addListener([label](float) { label->OnChangeValue(); });
    label->m_Slider = slider;
    label->m_LabelName = "Speed ";
    slider->setMaxValue(10);
    slider->setWholeNumbers(true);
    struct Case {
        float set;
        const char* shown;
    };
    for (const Case& c : {Case{7, "Speed 7"}, Case{3.4f, "Speed 3"}, Case{12, "Speed 10"}}) {
        slider->setValue(c.set);
        EXPECT_EQ(text->text(), c.shown) << c.set;
    }
    slider->setWholeNumbers(false);
    slider->setValue(3.0f / 7.0f);
    EXPECT_EQ(text->text(), "Speed 0.4285714");
}

}  // namespace
}  // namespace Braxo::Play
