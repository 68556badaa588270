// Enumerations of the play selection that the session state keeps and the master data and server
// records share.
#pragma once

#include "engine/reflect/enum.h"

namespace Braxo::GM {

// Numbers the stage categories, difficulties and consumable items of a play selection. The values
// are written out because data outside the program shares them, so existing numbers must stay.
// Each BRAXO_ENUM list repeats its enumerators, and a new one belongs in both places.
enum class eStageCategory {
    None = 0,
    Regular = 1,
    Daily = 2,
    Hours = 3,
    InfiniteTry = 4,
    Punitive = 5,
    Ranking = 6,
    TimeAttack = 7,
    TimesLimited = 8,
    Ranking2 = 9,
    GetPoint = 10,
    Test = 11,
    DateAll = 1001,
};
BRAXO_ENUM(eStageCategory, None, Regular, Daily, Hours, InfiniteTry, Punitive, Ranking, TimeAttack,
           TimesLimited, Ranking2, GetPoint, Test, DateAll)

enum class eDifficulty {
    None = 0,
    Easy = 1,
    Normal = 2,
    Hard = 3,
    Ultra = 4,
    // The Above values are 1000 plus the difficulty they build on: AboveHard is 1000 + 3.
    AboveEasy = 1001,
    AboveNormal = 1002,
    AboveHard = 1003,
    AboveUltra = 1004,
};
BRAXO_ENUM(eDifficulty, None, Easy, Normal, Hard, Ultra, AboveEasy, AboveNormal, AboveHard, AboveUltra)

enum class eConsumeItem {
    None = 0,
    SupportItem01 = 1,
    SupportItem02 = 2,
    SupportItem03 = 3,
    SupportItem04 = 4,
    SupportItem05 = 5
};
BRAXO_ENUM(eConsumeItem, None, SupportItem01, SupportItem02, SupportItem03, SupportItem04, SupportItem05)

}  // namespace Braxo::GM
