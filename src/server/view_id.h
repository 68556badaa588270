// The ids of the full-screen views. Server records name views (a banner's target, the selection
// view of a stage category), so the ids live here, below the screens that show them.
#pragma once

#include "engine/reflect/enum.h"

namespace Braxo::View {

// Numbers the full-screen views from 0 to 42 without gaps, with None as the zero value, and then
// lists the same names for the reflection macro. The numbers are written out, so a new view can be
// added at the end without moving the others. The four GetRewardEvent views and the four
// SelectEvent views are consecutive runs, starting at 7 and 30.
enum class eView {
    None = 0,
    Home = 1,
    SelectDifficulty = 2,
    Play = 3,
    Result = 4,
    GetRewardAdv = 5,
    GetRewardDaily = 6,
    GetRewardEvent1 = 7,
    GetRewardEvent2 = 8,
    GetRewardEvent3 = 9,
    GetRewardEvent4 = 10,
    GetRewardEventScore = 11,
    Title = 12,
    Present = 13,
    NormalChallenge = 14,
    DailyChallenge = 15,
    LimitChallenge = 16,
    Unit = 17,
    Quest = 18,
    Shop = 19,
    EventGacha = 20,
    UnitGacha = 21,
    NormalGacha = 22,
    Other = 23,
    UnitList = 24,
    PartyFormation = 25,
    FollowerList = 26,
    SelectAdv = 27,
    SelectDaily = 28,
    SelectGuerrilla = 29,
    SelectEvent1 = 30,
    SelectEvent2 = 31,
    SelectEvent3 = 32,
    SelectEvent4 = 33,
    SelectEventScore = 34,
    SelectEventGetPoint = 35,
    StageSelectAdv = 36,
    StageSelectDaily = 37,
    WeeklyRanking = 38,
    PointRanking = 39,
    TimeRanking = 40,
    Debug = 41,
    TestPlay = 42,
};
// The macro gets the names by hand, in the order of the enum, and does not pick up new enumerators
// by itself: add each new view here as well as above.
BRAXO_ENUM(eView, None, Home, SelectDifficulty, Play, Result, GetRewardAdv, GetRewardDaily, GetRewardEvent1,
           GetRewardEvent2, GetRewardEvent3, GetRewardEvent4, GetRewardEventScore, Title, Present,
           NormalChallenge, DailyChallenge, LimitChallenge, Unit, Quest, Shop, EventGacha, UnitGacha,
           NormalGacha, Other, UnitList, PartyFormation, FollowerList, SelectAdv, SelectDaily,
           SelectGuerrilla, SelectEvent1, SelectEvent2, SelectEvent3, SelectEvent4, SelectEventScore,
           SelectEventGetPoint, StageSelectAdv, StageSelectDaily, WeeklyRanking, PointRanking, TimeRanking,
           Debug, TestPlay)

}  // namespace Braxo::View
