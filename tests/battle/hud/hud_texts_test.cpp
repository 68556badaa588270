#include <gtest/gtest.h>

#include "battle/hud/boss_hp.h"
#include "battle/hud/color_value.h"
#include "battle/hud/ui_radial.h"
#include "battle/hud/ui_result.h"
#include "battle/hud/ui_status_icon.h"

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

}  // namespace
}  // namespace Braxo::Play
