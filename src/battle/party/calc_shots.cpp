// Shot identities to the indices of the player-shot templates that they use at a class level.
#include "battle/party/calc.h"

namespace Braxo::Play {

namespace {

using ShotID = mbCollisionMan::ShotID;

// How a shot identity picks its template: by the level less one, by the level, or one template.
enum class LevelRule { ByLevelLessOne, ByLevel, Fixed };

// One row ties an identity to a rule and a base index; under the two level rules the base is where
// a run of templates for successive levels starts.
struct ShotKindRow {
    ShotID id;
    LevelRule rule;
    // Index for level 1 under ByLevelLessOne, for level 0 under ByLevel, and the whole answer
    // under Fixed.
    int first;
};

// Searched from the top, so the first row for an identity wins. Different identities may share a
// base: HUNTER_SEARCH1, NINJA_KUNAI1 and NINJA_SHURIKEN1 all start at 343. An identity that needs
// no special rule can stay out of the table, because GetShotKind then falls back to the class
// blocks.
constexpr ShotKindRow kShotKinds[] = {
    {ShotID::NORMAL_SHOT, LevelRule::ByLevelLessOne, 67},
    {ShotID::PIERCE_SHOT, LevelRule::ByLevelLessOne, 79},
    {ShotID::WIDE_SHOT, LevelRule::ByLevelLessOne, 73},
    {ShotID::HUNTER_SHOT, LevelRule::ByLevelLessOne, 127},
    {ShotID::HUNTER_SHORT_LASER, LevelRule::ByLevelLessOne, 151},
    {ShotID::REFLECT_BULLET, LevelRule::ByLevelLessOne, 211},
    {ShotID::WIZARD_SHOT_MNT2, LevelRule::ByLevelLessOne, 229},
    {ShotID::KNIGHT_LASER, LevelRule::ByLevelLessOne, 85},
    {ShotID::TRAIL_LASER, LevelRule::ByLevelLessOne, 157},
    {ShotID::NWAY_SHOT, LevelRule::ByLevelLessOne, 205},
    {ShotID::TXZ_LASER, LevelRule::ByLevelLessOne, 199},
    {ShotID::GRENADE_SHOCKWAVE, LevelRule::ByLevelLessOne, 169},
    {ShotID::KNIGHT_SHOT_X2, LevelRule::ByLevelLessOne, 91},
    {ShotID::KNIGHT_SHOT_X3, LevelRule::ByLevelLessOne, 97},
    {ShotID::KNIGHT_SHOT_X5, LevelRule::ByLevelLessOne, 103},
    {ShotID::KNIGHT_SHOT_X3S, LevelRule::ByLevelLessOne, 109},
    {ShotID::KNIGHT_SHOT_FRONT_BACK, LevelRule::ByLevelLessOne, 115},
    {ShotID::KNIGHT_SHOT_FRONT_BACK2, LevelRule::ByLevelLessOne, 121},
    {ShotID::HUNTER_SHOT_2, LevelRule::ByLevelLessOne, 133},
    {ShotID::HUNTER_SHOT_3, LevelRule::ByLevelLessOne, 139},
    {ShotID::HUNTER_SHOT_4, LevelRule::ByLevelLessOne, 421},
    {ShotID::HUNTER_SHOT_7, LevelRule::ByLevelLessOne, 163},
    {ShotID::HUNTER_SHOT_8, LevelRule::ByLevelLessOne, 175},
    {ShotID::GRENADE_SHOCKWAVE2, LevelRule::ByLevelLessOne, 181},
    {ShotID::HUNTER_SHOT_9, LevelRule::ByLevelLessOne, 187},
    {ShotID::HUNTER_SHOT_9_BACK, LevelRule::ByLevelLessOne, 193},
    {ShotID::WIZARD_SHOT_10, LevelRule::ByLevelLessOne, 223},
    {ShotID::WIZARD_SHOT_MNT1, LevelRule::ByLevel, 528},
    {ShotID::KNIGHT_STRAIGHT1, LevelRule::ByLevel, 241},
    {ShotID::KNIGHT_STRAIGHT2, LevelRule::ByLevel, 248},
    {ShotID::KNIGHT_WAVE1, LevelRule::ByLevel, 269},
    {ShotID::KNIGHT_PIERCE1, LevelRule::ByLevel, 290},
    {ShotID::HUNTER_SEARCH1, LevelRule::ByLevel, 343},
    {ShotID::HUNTER_SEARCH3, LevelRule::ByLevel, 357},
    {ShotID::HUNTER_SEARCH_PIERCE1, LevelRule::ByLevel, 371},
    {ShotID::HUNTER_BURST1, LevelRule::ByLevel, 392},
    {ShotID::BURST1_SHOCKWAVE, LevelRule::ByLevel, 399},
    {ShotID::WIZARD_WIDE1, LevelRule::ByLevel, 444},
    {ShotID::WIZARD_ALL_ROUND1, LevelRule::ByLevel, 514},
    {ShotID::KNIGHT_FORK1, LevelRule::ByLevel, 318},
    {ShotID::KNIGHT_DOUBLE_LANCE, LevelRule::ByLevel, 325},
    {ShotID::KNIGHT_TRIPLE_THRUST, LevelRule::ByLevel, 332},
    {ShotID::HUNTER_SCATTER1A, LevelRule::ByLevel, 407},
    {ShotID::HUNTER_SCATTER1B, LevelRule::ByLevel, 414},
    {ShotID::HUNTER_ARCH, LevelRule::ByLevel, 428},
    {ShotID::WIZARD_MAGIC_RING1, LevelRule::ByLevel, 521},
    {ShotID::HUNTER_PIERCE1_ADD, LevelRule::ByLevel, 436},
    {ShotID::WIZARD_KAMA, LevelRule::ByLevel, 552},
    {ShotID::HEALER_MEDIAL_CURVE2_1, LevelRule::ByLevel, 563},
    {ShotID::SAMURAI_2DAN, LevelRule::ByLevel, 586},
    {ShotID::SAMURAI_10JI1, LevelRule::ByLevel, 593},
    {ShotID::NIGHTWALKER_SAW1, LevelRule::ByLevel, 605},
    {ShotID::BARD_SHOWER1, LevelRule::ByLevel, 514},
    {ShotID::NINJA_KUNAI1, LevelRule::ByLevel, 343},
    {ShotID::NINJA_SHURIKEN1, LevelRule::ByLevel, 343},
    {ShotID::WIZARD_SHOT_MNT3, LevelRule::ByLevel, 542},
    {ShotID::WIZARD_SHOT, LevelRule::Fixed, 10},
    {ShotID::GRENADE, LevelRule::Fixed, 27},
    {ShotID::WIZARD_BRANCH_BOLT1, LevelRule::Fixed, 472},
    {ShotID::BRANCH_BOLT1_CENTER, LevelRule::Fixed, 479},
    {ShotID::WIZARD_BRANCH_BOLT_SHOT, LevelRule::Fixed, 549},
    {ShotID::WIZARD_LUX_MAGIC_BULLET, LevelRule::Fixed, 550},
    {ShotID::SAMURAI_IAI1C, LevelRule::Fixed, 575},
    {ShotID::SAMURAI_IAI1, LevelRule::Fixed, 576},
    {ShotID::NIGHTWALKER_BAT, LevelRule::Fixed, 626},
    {ShotID::WIZARD_WIND_CUTTER, LevelRule::Fixed, 559},
};

// First template index of each class block of skill shot identities (1000s to 6000s).
constexpr int kClassBlockFirst[] = {241, 343, 444, 560, 575, 604};

// Splits the identity into a thousands digit, which picks the block, and a remainder, which is the
// offset into it. For 2005, q is 2 and the result is 2005 - 2000 + 343 = 348. Identities below
// 1000 or from 7000 up give -1, which also keeps q - 1 inside the six entries of kClassBlockFirst.
int classBlockIndex(int id) {
    int q = id / 1000;
    if (id < 1000 || q > 6) return -1;
    return id - q * 1000 + kClassBlockFirst[q - 1];
}

}  // namespace

// Tries the stab identity first, then the table, then the class blocks, and at last returns the
// identity's own number as the index. At class level 3, NORMAL_SHOT gives 67 + 2 = 69 and
// KNIGHT_STRAIGHT1 gives 241 + 3 = 244.
int cCalc::GetShotKind(ShotID baseKind, int classLevel) {
    // Both offsets stop at 0, so a zero or negative level never reaches below a row's base. There
    // is no upper limit here; the caller's level decides how far into the run the index goes.
    int a = classLevel >= 1 ? classLevel - 1 : 0;
    int b = classLevel >= 0 ? classLevel : 0;
    int id = static_cast<int>(baseKind);
    // Handled ahead of the table because its offset comes from a lookup by level and not from
    // adding the level itself. The base 604 equals the start of the sixth class block.
    if (baseKind == ShotID::NIGHTWALKER_STAB1) return 604 + NightwalkerStabEntry(b);
    for (const ShotKindRow& row : kShotKinds) {
        if (row.id != baseKind) continue;
        switch (row.rule) {
            case LevelRule::ByLevelLessOne:
                return row.first + a;
            case LevelRule::ByLevel:
                return row.first + b;
            case LevelRule::Fixed:
                return row.first;
        }
    }
    // Reached only by identities without a row; the level plays no part from here on.
    int block = classBlockIndex(id);
    return block >= 0 ? block : id;
}

// Uses the class blocks alone, without the table or a level, so the result can differ from
// GetShotKind for the same identity. Outside 1000 to 6999 it returns -1, where GetShotKind would
// return the number itself.
int cCalc::GetSkillId2ShotIdx(ShotID baseKind) {
    return classBlockIndex(static_cast<int>(baseKind));
}

}  // namespace Braxo::Play
