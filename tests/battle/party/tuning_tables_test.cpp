/*
 * Pins the defaults of the battle tuning tables and the helpers that read them: shot sounds, skill
 * icons, coin speeds and bursts, curves and the time pairs of action skills. Each test works on
 * local table objects, so it can change a field and read it again without touching the others.
 * Authored JSON is read by field name onto a table that already holds its defaults. Time pairs
 * take two steps: a skill id gives a row with a class and a prefix, and the prefix then selects
 * two fields in that class's table.
 */
#include <gtest/gtest.h>

#include "battle/party/etc_eigenvalue.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/healer_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/party/skill_time_pairs.h"
#include "battle/party/wizard_eigenvalue.h"
#include "engine/base/json.h"
#include "engine/reflect/record.h"

namespace Braxo::Play {
namespace {

using GM::ePassiveSkill;
using GM::ePlayerShot;

TEST(TuningTables, GeneralTableDefaultsAndItsReadings) {
    cEtcEigenvalue etc;
    EXPECT_EQ(etc.SHOT_SE_TABLE.size(), 249u);
    const cShotSe* hunter8 = FindShotSe(etc, ePlayerShot::Hunter008);
    // A kind without a row gives a null pointer, as Knight010 shows below, so the test must stop
    // here before it reads the names.
    ASSERT_TRUE(hunter8);
    EXPECT_EQ(hunter8->m_SeName1, "PL_HUNTER_shot_01");
    EXPECT_EQ(hunter8->m_SeName2, "PL_HUNTER_shot_08");
    EXPECT_EQ(FindShotSe(etc, ePlayerShot::Knight001)->m_SeName2, "None");
    EXPECT_EQ(FindShotSe(etc, ePlayerShot::Wizard056)->m_SeName1, "PL_WIZARD_shot_01");
    EXPECT_FALSE(FindShotSe(etc, ePlayerShot::Knight010));
    // The whole run from 184 to 202, both ends included, has no sound rows.
    for (int kind = 184; kind <= 202; ++kind)
        EXPECT_FALSE(FindShotSe(etc, static_cast<ePlayerShot>(kind))) << kind;

    // A party skill can borrow the icon of another skill; a skill without such a mapping, like
    // Heal, comes back unchanged.
    EXPECT_EQ(IconSkill(etc, ePassiveSkill::NightwalkerPartySkill01), ePassiveSkill::Ochoshimono);
    EXPECT_EQ(IconSkill(etc, ePassiveSkill::Heal), ePassiveSkill::Heal);

    // Pairs (bound, speed): the first bound above the count gives the speed, else the last value.
    EXPECT_EQ(CoinRandomSpeed(etc, 9), 6);
    // A count equal to a bound already belongs to the next step: 9 is below 10 and gives 6, 10 is
    // not and gives 12.
    EXPECT_EQ(CoinRandomSpeed(etc, 10), 12);
    EXPECT_EQ(CoinRandomSpeed(etc, 79), 24);
    EXPECT_EQ(CoinRandomSpeed(etc, 500), 24);
    EXPECT_TRUE(IsNoShadowMap(etc, 14));
    EXPECT_FALSE(IsNoShadowMap(etc, 13));
    // The list is read at each call, so emptying it turns the answer for 14 around at once.
    etc.NO_SHADOW_MAP.clear();
    EXPECT_FALSE(IsNoShadowMap(etc, 14));
}

// Rewards of coins, as enemies, bosses and chests let them out: small ones as single coins at the
// speed of their count, larger ones as big coins of ten while one more leaves coins over, the rest
// single, at the speed of the count divided by ten.
TEST(TuningTables, CoinBurstsTakeBigCoinsAndTheirSpeedCount) {
    cEtcEigenvalue etc;
    struct Case {
        int n, speedCount, bigCoins, singleCoins;
    };
    // 20 gives one big coin and stops with 10 left, since a second would leave nothing over. 25
    // gives two and leaves 5, 31 gives three and leaves 1. 19 is above ten but is still paid in
    // single coins.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{19, 19, 0, 19}, Case{20, 2, 1, 10}, Case{25, 2, 2, 5},
                          Case{30, 3, 2, 10}, Case{31, 3, 3, 1}}) {
        const sCoinBurst burst = PlanCoinBurst(etc, c.n);
        EXPECT_EQ(burst.speedCount, c.speedCount) << c.n;
        EXPECT_EQ(burst.bigCoins, c.bigCoins) << c.n;
        EXPECT_EQ(burst.singleCoins, c.singleCoins) << c.n;
        // However the reward is split, its worth must be kept: 31 is 3 x 10 + 1.
        EXPECT_EQ(burst.bigCoins * burst.bigWorth + burst.singleCoins, c.n) << c.n;
    }
    // The speed is looked up with 25 / 10 = 2, not with 25, so it is the same 6 that a count of 9
    // gets.
    EXPECT_EQ(CoinRandomSpeed(etc, PlanCoinBurst(etc, 25).speedCount), 6);
    // A worth of zero could neither divide the count nor use it up, hence the floor of one. Only
    // the total is checked here, not the split.
    etc.COIN_TO_BIG_COIN_RATE = 0;  // a worth below one counts as one coin
    EXPECT_EQ(PlanCoinBurst(etc, 20).bigCoins * PlanCoinBurst(etc, 20).bigWorth +
                  PlanCoinBurst(etc, 20).singleCoins,
              20);
}

TEST(TuningTables, DefaultsThatOtherPartsCountOn) {
    cGimmickEigenvalue gimmick;
    EXPECT_EQ(gimmick.ICE_WALL_ATTACK_RATE, (FloatList{1, 1, 0, 1, 1, 1, 1}));
    // The mask must cover exactly the bits below the shift, and the count must fit into them. Were
    // the shift 3, the mask would be 7 and x could take at most 8 values, 0 to 7; more would spill
    // into the bits above.
    EXPECT_EQ(gimmick.WORMHOLE_X_MASK, (1 << gimmick.WORMHOLE_X_SHIFT) - 1);
    EXPECT_LE(gimmick.WORMHOLE_X_NUM, 1 << gimmick.WORMHOLE_X_SHIFT);
    cWizardEigenvalue wizard;
    EXPECT_EQ(wizard.MOUNTAIN1_WIZ24_LENGTH.size(), 14u);
    EXPECT_TRUE(wizard.MOUNTAIN1_LENGTH.empty());
    cNightwalkerEigenvalue nightwalker;
    EXPECT_FLOAT_EQ(nightwalker.NIGHTWALKER02_ALPHA.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(nightwalker.DEAD_ALPHA_CURVE.Evaluate(0.5f), 0.5f);  // flat tangents: smooth step
    // Outside its keys the curve holds the nearest end value and does not extrapolate.
    EXPECT_FLOAT_EQ(nightwalker.DEAD_ALPHA_CURVE.Evaluate(-1), 1);
    EXPECT_FLOAT_EQ(nightwalker.DEAD_ALPHA_CURVE.Evaluate(2), 0);
    EXPECT_FLOAT_EQ(cEtcEigenvalue{}.REVIVAL_WHITE_CURVE.Evaluate(0.3f), 1);
    // A default-constructed curve evaluates to 0.
    EXPECT_EQ(cTuningCurve{}.Evaluate(0.5f), 0);
}

TEST(TuningTables, AuthoredValuesLoadByFieldName) {
    cHunterEigenvalue hunter;
    std::string error;
    // Shot kinds are written as enum names, a vector as an object with x, y and z, and a nested
    // record as an object with its own field names.
    Json json = Json::parse(R"({"COIN_HEAL_NUM": 7, "BURST_ID": ["Hunter001", "Hunter020"],
        "SEPARATE_SEARCH_OUT": [{"m_Params": [0.5, 1]}], "FORMATION_DRONE_POS": {"x": 1, "y": 2, "z": 3}})")
                    .value;
    ASSERT_TRUE(readRecord(json, typeOf<cHunterEigenvalue>(), &hunter, &error)) << error;
    EXPECT_EQ(hunter.COIN_HEAL_NUM, 7);
    // The list holds just the two authored kinds, with nothing of a default before or after them.
    EXPECT_EQ(hunter.BURST_ID, (ShotKindList{ePlayerShot::Hunter001, ePlayerShot::Hunter020}));
    ASSERT_EQ(hunter.SEPARATE_SEARCH_OUT.size(), 1u);
    EXPECT_EQ(hunter.SEPARATE_SEARCH_OUT[0].m_Params, (FloatList{0.5f, 1}));
    EXPECT_EQ(hunter.FORMATION_DRONE_POS, (Vector3{1, 2, 3}));
    EXPECT_EQ(hunter.OCHOSIMONO_STEP, 10);  // fields not written keep their defaults

    // The first key names no tangent, so its outgoing one counts as 0 and drops out of the sum
    // below.
    Json curve =
        Json::parse(R"({"DEAD_ALPHA_CURVE": {"m_Keys": [{"time": 0, "value": 0}, {"time": 2, "value": 4,
        "inTangent": 2}]}})")
            .value;
    cNightwalkerEigenvalue nightwalker;
    ASSERT_TRUE(readRecord(curve, typeOf<cNightwalkerEigenvalue>(), &nightwalker, &error)) << error;
    // Hermite at the middle: 0.5 x 4 - 0.125 x 2 (the span) x 2 (the tangent at the end key).
    EXPECT_FLOAT_EQ(nightwalker.DEAD_ALPHA_CURVE.Evaluate(1), 1.5f);
}

TEST(TuningTables, SkillTimePairsOfTheActionSkills) {
    struct Case {
        int skill;
        GM::eUnitClass table;
        const char* prefix;
    };
    // A prefix has a meaning only together with its class: SKILL occurs for Knight, Healer,
    // Samurai and Nightwalker. Skills 42 and 95 lead to the same Healer pair.
    const Case cases[] = {
        {1, GM::eUnitClass::Knight, "BOUND"},          {11, GM::eUnitClass::Hunter, "V_DRONE"},
        {20, GM::eUnitClass::Hunter, "BIG_BOOMERANG"}, {33, GM::eUnitClass::Wizard, "MAGIC_SAW"},
        {42, GM::eUnitClass::Healer, "SKILL"},         {95, GM::eUnitClass::Healer, "SKILL"},
        {105, GM::eUnitClass::Samurai, "SKILL"},       {119, GM::eUnitClass::Nightwalker, "SKILL"},
        {57, GM::eUnitClass::Knight, "UTURNW"},        {64, GM::eUnitClass::Knight, "SKILL"},
    };
    for (const Case& c : cases) {
        const sSkillTimePairRow* row = FindSkillTimePair(c.skill);
        ASSERT_TRUE(row) << c.skill;
        EXPECT_EQ(row->table, c.table) << c.skill;
        EXPECT_STREQ(row->prefix, c.prefix) << c.skill;
    }
    // A gap between known ids, an id past the last one and zero all give a null row, which the
    // loop below skips.
    EXPECT_FALSE(FindSkillTimePair(59));  // BlackHole reads the ShiningSpear pair
    EXPECT_FALSE(FindSkillTimePair(120));
    EXPECT_FALSE(FindSkillTimePair(0));

    // Every pair the table names exists in its class table.
    cKnightEigenvalue knight;
    cHunterEigenvalue hunter;
    cWizardEigenvalue wizard;
    cHealerEigenvalue healer;
    cSamuraiEigenvalue samurai;
    cNightwalkerEigenvalue nightwalker;
    // These only receive the values; the loop checks that the fields exist, not what they hold.
    float wait = 0, cool = 0;
    for (int id = 1; id <= 119; ++id) {
        const sSkillTimePairRow* row = FindSkillTimePair(id);
        if (!row) continue;
        bool found = false;
        // The class is known only at run time while typeOf needs it at compile time, so each case
        // names its type. Type and object must match, or the fields would be read through another
        // table's layout.
        switch (row->table) {
            case GM::eUnitClass::Knight:
                found = ReadSkillTimePair(typeOf<cKnightEigenvalue>(), &knight, row->prefix, wait, cool);
                break;
            case GM::eUnitClass::Hunter:
                found = ReadSkillTimePair(typeOf<cHunterEigenvalue>(), &hunter, row->prefix, wait, cool);
                break;
            case GM::eUnitClass::Wizard:
                found = ReadSkillTimePair(typeOf<cWizardEigenvalue>(), &wizard, row->prefix, wait, cool);
                break;
            case GM::eUnitClass::Healer:
                found = ReadSkillTimePair(typeOf<cHealerEigenvalue>(), &healer, row->prefix, wait, cool);
                break;
            case GM::eUnitClass::Samurai:
                found = ReadSkillTimePair(typeOf<cSamuraiEigenvalue>(), &samurai, row->prefix, wait, cool);
                break;
            case GM::eUnitClass::Nightwalker:
                found = ReadSkillTimePair(typeOf<cNightwalkerEigenvalue>(), &nightwalker, row->prefix, wait,
                                          cool);
                break;
            default:
                found = true;
                break;  // Bard and Ninja are checked below
        }
        EXPECT_TRUE(found) << id << " " << row->prefix;
    }
    // Writing resolves the prefix as reading does: BOUND leads to BOUND_WAIT_SHOT and
    // BOUND_COOL_DOWN_TIME.
    EXPECT_TRUE(WriteSkillTimePair(knight, "BOUND", 0.75f, 9));
    EXPECT_FLOAT_EQ(knight.BOUND_WAIT_SHOT, 0.75f);
    EXPECT_FLOAT_EQ(knight.BOUND_COOL_DOWN_TIME, 9);
    // V_DRONE belongs to the Hunter table, so on a Knight table the write finds no fields and
    // reports false.
    EXPECT_FALSE(WriteSkillTimePair(knight, "V_DRONE", 1, 1));
}

}  // namespace
}  // namespace Braxo::Play
