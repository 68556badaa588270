// The unit detail windows' shared rules, worked by hand: the voice button's cycle, the shot level a
// party member shows, the party-skill icon of a skill named after another, and the shot's rates in
// its help text; the two detail windows' own conversions of shot level, skill rate and rounding.
#include <gtest/gtest.h>

#include "battle/party/player_information.h"
#include "content/localization.h"
#include "screens/units/party_skill_icon.h"
#include "screens/units/unit_skill_texts.h"
#include "screens/units/window_unit_detail2.h"
#include "screens/units/window_unit_simple_detail.h"
#include "server/records/unit_records.h"

namespace Braxo::Testing {
namespace {

using Sys::eVoiceKind;
using UI::cUnitSkillTexts;

TEST(DetailWindow, TheVoiceButtonCyclesAndTakesTheSecondActionVoiceOnlyForItsSkills) {
    Network::cUnitData unit;
    unit.action_skill.skill_id = static_cast<GM::eActionSkill>(48);
    const eVoiceKind withSecond[] = {eVoiceKind::Intro,     eVoiceKind::Gacha,  eVoiceKind::Levelup,
                                     eVoiceKind::Overlimit, eVoiceKind::Bomb,   eVoiceKind::Action,
                                     eVoiceKind::Action2,   eVoiceKind::Damage, eVoiceKind::Change,
                                     eVoiceKind::Intro};
    eVoiceKind kind = eVoiceKind::None;
    for (eVoiceKind expected : withSecond) {
        kind = cUnitSkillTexts::NextVoice(kind, unit);
        EXPECT_EQ(kind, expected);
    }
    unit.action_skill.skill_id = static_cast<GM::eActionSkill>(7);
    EXPECT_EQ(cUnitSkillTexts::NextVoice(eVoiceKind::Action, unit), eVoiceKind::Damage);
    // Kinds outside the cycle stay as they are.
    EXPECT_EQ(cUnitSkillTexts::NextVoice(eVoiceKind::Story, unit), eVoiceKind::Story);
}

TEST(DetailWindow, APartyMembersShotLevelIsCorrectedByItsShownRarity) {
    struct Case {
        int rarity, rarityUps, shotLevel, shown;
    };
    const Case cases[] = {{5, 0, 3, 2}, {3, 0, 3, 4}, {3, 1, 3, 3}, {6, 0, 1, 0}, {7, 0, 2, 3}};
    for (const Case& c : cases) {
        Network::cUnitData unit;
        unit.rarity = static_cast<GM::eRarity>(c.rarity);
        unit.rarityup_count = c.rarityUps;
        unit.shot_level = c.shotLevel;
        EXPECT_EQ(cUnitSkillTexts::ShownShotLevel(unit), c.shown) << c.rarity << "+" << c.rarityUps;
    }
}

TEST(DetailWindow, APartySkillNamedAfterAnotherWithATwoShowsTheOthersIcon) {
    EXPECT_EQ(UI::cPartySkillIcon::IconId(181), 10);  // PinchChance2 shows PinchChance
    EXPECT_EQ(UI::cPartySkillIcon::IconId(1), 1);
}

TEST(DetailWindow, TheShotHelpShowsItsRatesAsPercentsOrAsMultiples) {
    ASSERT_TRUE(
        Sys::cLocalization::table().load("Key,English\n"
                                         "PlayerShotDescription_0001,from {0}% to {1}%\n"
                                         "Skill_Times,{0}x\n"));
    Play::cPlayerInformation info;
    info.m_LevelShot = std::vector<Play::cBulletOptions>(2);
    auto rates = [&info](std::vector<Vector2> first, std::vector<Vector2> second) {
        (*info.m_LevelShot)[1].m_Shot = {Play::cBulletOption{{}, std::move(first)},
                                         Play::cBulletOption{{}, std::move(second)}};
    };
    Network::cUnitData unit;
    unit.shot_type = 1;
    unit.shot_level = 1;
    rates({{0, 0.8f}, {0, 1.2f}}, {{0, 1.5f}});
    EXPECT_EQ(cUnitSkillTexts::ShotDescription(unit, info), "from 80% to 150%");
    rates({{0, 12.5f}}, {{0, 20}});
    EXPECT_EQ(cUnitSkillTexts::ShotDescription(unit, info), "from 13x to 20x");
    // The simple detail window shows every rate as a percentage.
    EXPECT_EQ(cUnitSkillTexts::ShotPercentDescription(unit, info), "from 1250% to 2000%");
    // A level the table does not hold, a level without rates and a record without a table are
    // shot at full power, as the battle fires them, and read so rather than as 0%.
    unit.shot_level = 5;
    EXPECT_EQ(cUnitSkillTexts::ShotDescription(unit, info), "from 100% to 100%");
    unit.shot_level = 0;
    EXPECT_EQ(cUnitSkillTexts::ShotDescription(unit, info), "from 100% to 100%");
    info.m_LevelShot.reset();
    EXPECT_EQ(cUnitSkillTexts::ShotPercentDescription(unit, info), "from 100% to 100%");
}

TEST(DetailWindow, TheDetailWindowsConvertShotLevelsSkillRatesAndRoundingByTheirTables) {
    using View::mbWindow_UnitDetail2;
    using View::mbWindow_UnitSimpleDetail;
    // Shot-level correction by shown rarity: 4 -> 1, 5 and 6 -> 2, any other -> 0.
    const int corrections[] = {0, 0, 0, 0, 1, 2, 2, 0, 0};
    for (int rarity = 0; rarity <= 8; ++rarity) {
        EXPECT_EQ(mbWindow_UnitDetail2::GetCorrectionShotLevel(rarity), corrections[rarity]) << rarity;
        EXPECT_EQ(mbWindow_UnitSimpleDetail::GetCorrectionShotLevel(rarity), corrections[rarity]) << rarity;
    }
    // Shields read their value as it stands, the rest as a percentage; the unit detail window also
    // reads the heals (40 to 43) as they stand, the simple one does not.
    const struct {
        int skill;
        float detail, simple;
    } rates[] = {{6, 1, 1},    {7, 1, 1},     {8, 1, 1},     {31, 1, 1},     {40, 1, 100},
                 {43, 1, 100}, {5, 100, 100}, {9, 100, 100}, {39, 100, 100}, {44, 100, 100}};
    for (const auto& r : rates) {
        EXPECT_EQ(mbWindow_UnitDetail2::GetSkillValueRate(static_cast<GM::eActionSkill>(r.skill)), r.detail)
            << r.skill;
        EXPECT_EQ(mbWindow_UnitSimpleDetail::GetSkillValueRate(r.skill), r.simple) << r.skill;
    }
    // Halves round away from zero, at the digits asked for.
    EXPECT_FLOAT_EQ(mbWindow_UnitSimpleDetail::RoundingNum(0.125f, 2), 0.13f);
    EXPECT_FLOAT_EQ(mbWindow_UnitSimpleDetail::RoundingNum(-0.125f, 2), -0.13f);
    EXPECT_FLOAT_EQ(mbWindow_UnitSimpleDetail::RoundingNum(2.5f, 0), 3.0f);
    EXPECT_FLOAT_EQ(mbWindow_UnitSimpleDetail::RoundingNum(2.4f, 0), 2.0f);
    // A unit chosen by id alone is a blank record holding that id.
    mbWindow_UnitDetail2::SetUnit(int64_t{42});
    ASSERT_TRUE(mbWindow_UnitDetail2::Unit());
    EXPECT_EQ(mbWindow_UnitDetail2::Unit()->unit_id, 42);
    EXPECT_EQ(mbWindow_UnitDetail2::Unit()->level, Network::cUnitData{}.level);
}

}  // namespace
}  // namespace Braxo::Testing
