/*
 * Holds the code behind the tuning tables: it describes the ten table classes, builds the two
 * defaults too long or too special to write inline, and answers the questions that the general
 * table is asked. Lookups take the table by const reference, scan a list in order and let the
 * first match win, so row order matters wherever keys repeat. Coins go through two stages:
 * PlanCoinBurst turns a reward into counts without touching anything, then LaunchCoinBurst feeds
 * those counts to the bullet manager, setting its coin state before each launch.
 */
#include <algorithm>

#include "battle/bullets/bullet_man.h"
#include "battle/party/bard_eigenvalue.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/healer_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/ninja_eigenvalue.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/party/wizard_eigenvalue.h"

namespace Braxo::Play {

// Each line pairs a class with the same field list that its header hands to BRAXO_TUNING_MEMBERS,
// so a row added to a list reaches both places without an edit here. A new table class needs its
// header included above and a line of its own.
BRAXO_TUNING_DESCRIBE(cEtcEigenvalue, BRAXO_ETC_EIGENVALUE_FIELDS)
BRAXO_TUNING_DESCRIBE(cGimmickEigenvalue, BRAXO_GIMMICK_EIGENVALUE_FIELDS)
BRAXO_TUNING_DESCRIBE(cKnightEigenvalue, BRAXO_KNIGHT_EIGENVALUE_FIELDS)
BRAXO_TUNING_DESCRIBE(cHunterEigenvalue, BRAXO_HUNTER_EIGENVALUE_FIELDS)
BRAXO_TUNING_DESCRIBE(cWizardEigenvalue, BRAXO_WIZARD_EIGENVALUE_FIELDS)
BRAXO_TUNING_DESCRIBE(cHealerEigenvalue, BRAXO_HEALER_EIGENVALUE_FIELDS)
BRAXO_TUNING_DESCRIBE(cSamuraiEigenvalue, BRAXO_SAMURAI_EIGENVALUE_FIELDS)
BRAXO_TUNING_DESCRIBE(cNightwalkerEigenvalue, BRAXO_NIGHTWALKER_EIGENVALUE_FIELDS)
BRAXO_TUNING_DESCRIBE(cBardEigenvalue, BRAXO_BARD_EIGENVALUE_FIELDS)
BRAXO_TUNING_DESCRIBE(cNinjaEigenvalue, BRAXO_NINJA_EIGENVALUE_FIELDS)

namespace {

// The sounds of the normal shots: one row per kind, kinds of a range sharing the row's sounds.
struct ShotSeRange {
    // Both ends are inclusive: a single kind is written with first equal to last, and a last below
    // first would give no rows at all.
    int first;
    int last;
    const char* se1;
    // Rows that leave this out get "None"; in the table below only kind 18 names a second sound.
    const char* se2 = "None";
};

constexpr const char* kKnight1 = "PL_KNIGHT_shot_01";
constexpr const char* kHunter1 = "PL_HUNTER_shot_01";
constexpr const char* kWizard1 = "PL_WIZARD_shot_01";
constexpr const char* kHealer1 = "PL_HEALER_shot_01";

// Ranges ascend and don't overlap, so each kind gets at most one row. Kinds 10, 184 to 202, 205 to
// 206 and 216 to 223 are in no range: FindShotSe gives null for them, which differs from a kind
// listed with "None", where a row is found. Keep new ranges free of overlap, since the later of
// two rows for one kind would never be reached.
constexpr ShotSeRange kShotSeRanges[] = {
    {0, 0, "None"},
    {1, 1, kKnight1},
    {2, 2, "PL_KNIGHT_shot_02"},
    {3, 3, "PL_KNIGHT_shot_03"},
    {4, 4, "PL_KNIGHT_shot_04"},
    {5, 9, kKnight1},
    {11, 14, kHunter1},
    {15, 15, "PL_HUNTER_shot_05"},
    {16, 16, "PL_HUNTER_shot_06"},
    {17, 17, "PL_HUNTER_shot_07"},
    {18, 18, kHunter1, "PL_HUNTER_shot_08"},
    {19, 19, kHunter1},
    {20, 20, "PL_HUNTER_shot_10"},
    {21, 21, kWizard1},
    {22, 22, "PL_WIZARD_shot_02"},
    {23, 23, kWizard1},
    {24, 24, "PL_WIZARD_shot_02"},
    {25, 25, kWizard1},
    {26, 26, "PL_WIZARD_shot_05"},
    {27, 30, kWizard1},
    {31, 34, kKnight1},
    {35, 37, "PL_KNIGHT_shot_02"},
    {38, 40, "PL_KNIGHT_shot_03"},
    {41, 44, kHunter1},
    {45, 47, "PL_HUNTER_shot_05"},
    {48, 50, kHunter1},
    {51, 54, kWizard1},
    {55, 57, "None"},
    {58, 60, "PL_WIZARD_shot_05"},
    {61, 61, kKnight1},
    {62, 62, "PL_HUNTER_shot_05"},
    {63, 63, kHunter1},
    {64, 64, kKnight1},
    {65, 65, "PL_KNIGHT_shot_05"},
    {66, 66, kKnight1},
    {67, 67, "PL_WIZARD_shot_03"},
    {68, 69, kHunter1},
    {70, 70, "PL_WIZARD_shot_02"},
    {71, 81, kHealer1},
    {82, 82, "PL_HEALER_shot_02"},
    {83, 83, "PL_HEALER_shot_03"},
    {84, 90, kHealer1},
    {91, 180, "None"},
    {181, 182, "PL_WIZARD_shot_05"},
    {183, 183, "PL_KNIGHT_shot_02"},
    {203, 204, kHunter1},
    {207, 214, kHunter1},
    {215, 215, "PL_WIZARD_shot_05"},
    {224, 224, "None"},
    {225, 230, kWizard1},
    {231, 246, kKnight1},
    {247, 262, kHunter1},
    {263, 278, kWizard1},
};

}  // namespace

// Expands the ranges into one row per kind, 249 rows in ascending order. The lookup then needs
// only an equality test and knows nothing of ranges, and tuned data can change one kind without
// splitting a range.
std::vector<cShotSe> DefaultShotSeTable() {
    std::vector<cShotSe> rows;
    // The range {5, 9, kKnight1} becomes five rows, kinds 5, 6, 7, 8 and 9, with the same two
    // names.
    for (const ShotSeRange& range : kShotSeRanges)
        for (int kind = range.first; kind <= range.last; ++kind)
            rows.emplace_back(static_cast<GM::ePlayerShot>(kind), range.se1, range.se2);
    return rows;
}

std::vector<cPassiveSkillChange> DefaultChangeSkillIcon() {
    return {{GM::ePassiveSkill::NightwalkerPartySkill01, GM::ePassiveSkill::Ochoshimono}};
}

// The result points into etc.SHOT_SE_TABLE, so it holds only while that table lives and its vector
// isn't changed. Callers have to handle null.
const cShotSe* FindShotSe(const cEtcEigenvalue& etc, GM::ePlayerShot shot) {
    for (const cShotSe& row : etc.SHOT_SE_TABLE)
        if (row.m_ShotId == shot) return &row;
    return nullptr;
}

// One step only: the icon skill found isn't looked up again, so a chain of two rows isn't followed
// to its end.
GM::ePassiveSkill IconSkill(const cEtcEigenvalue& etc, GM::ePassiveSkill skill) {
    for (const cPassiveSkillChange& row : etc.CHANGE_SKILL_ICON)
        if (row.m_Skill == skill) return row.m_IconSkill;
    return skill;
}

// Reads the list as (limit, speed) pairs and returns the speed of the first limit above n, so
// limits must ascend. With the defaults, 9 coins give 6, 10 give 12, 39 give 18 and 79 give 24.
// Limits are cut to whole numbers before the comparison.
float CoinRandomSpeed(const cEtcEigenvalue& etc, int n) {
    const FloatList& pairs = etc.COIN_RANDOM_SPEEDS;
    if (pairs.empty()) return 0;
    // Testing i + 1 keeps the speed of a pair inside the list; with an odd number of values the
    // last one is never taken as a limit.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2)
        if (n < static_cast<int>(pairs[i])) return pairs[i + 1];
    // Counts at or above the last limit keep the last speed: 80 coins or more give 24 with the
    // defaults.
    return pairs.back();
}

bool IsNoShadowMap(const cEtcEigenvalue& etc, int mapId) {
    for (int id : etc.NO_SHADOW_MAP)
        if (id == mapId) return true;
    return false;
}

sCoinBurst PlanCoinBurst(const cEtcEigenvalue& etc, int n) {
    sCoinBurst burst;
    // Nothing to pay out: the plan keeps its defaults, with no coin of either kind.
    if (n <= 0) return burst;
    if (n < etc.COIN_BIG_MIN_NUM) {
        burst.speedCount = n;
        burst.singleCoins = n;
        return burst;
    }
    // A worth below 1 would never use the coins up; one coin is the least a big coin can be worth.
    const int rate = std::max(etc.COIN_TO_BIG_COIN_RATE, 1);
    burst.speedCount = n / rate;
    burst.bigWorth = rate;
    int launched = 0;
    // The strict comparison keeps at least one coin back for the singles. With a rate of 10, 20
    // coins give 1 big and 10 single, 25 give 2 big and 5 single, and 30 give 2 big and 10 single.
    while (launched + rate < n) {
        ++burst.bigCoins;
        launched += rate;
    }
    burst.singleCoins = n - launched;
    return burst;
}

namespace {

constexpr int kCoinItem = 21;  // item bullet kinds
constexpr int kBigCoinItem = 31;

}  // namespace

// Target and speed are set once for the whole burst, before the first launch. With n of 0 or less
// no bullet is launched, yet the target, the speed and CoinLife are still set.
void LaunchCoinBurst(mbBulletMan& bullets, const cEtcEigenvalue& etc, Vector3 pos, int n, int speedCount) {
    const sCoinBurst burst = PlanCoinBurst(etc, n);
    bullets.CoinTargetObj({});
    // Zero counts as a given speedCount; only a negative one selects the planned value.
    bullets.SetCoinSpeed(speedCount >= 0 ? speedCount : burst.speedCount, 1);
    auto launch = [&](int kind, int worth) {
        // LaunchBullet has no argument for the worth, so it travels through CoinLife and has to be
        // written before each launch.
        bullets.CoinLife = worth;
        bullets.LaunchBullet(pos, kind, 0, -1, mbBulletMan::eBulletType::ITEM, 0, 0, 0, 0, 0);
    };
    for (int i = 0; i < burst.bigCoins; ++i) launch(kBigCoinItem, burst.bigWorth);
    for (int i = 0; i < burst.singleCoins; ++i) launch(kCoinItem, 1);
    // Leaves CoinLife at the worth of a single coin whatever was launched, so that a big coin's
    // worth can't linger in the shared manager.
    bullets.CoinLife = 1;
}

}  // namespace Braxo::Play
