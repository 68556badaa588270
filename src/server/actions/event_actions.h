// Action rows of the event actions. The point-collection action starts with a lower-case p.
#pragma once

#include "server/action.h"
#include "server/records/event_records.h"
#include "server/records/stage_play_records.h"

namespace Braxo::Network::Actions {

using T = eListenerType;

namespace Event {
// Describes each event action as a constant row: the parameter record it takes, the record its
// reply is read into, a group name, an action name and the listener type under which
// addEventRoutes() registers the callbacks. The facade methods hand these rows to send(). Rows
// hold no changing state, and being inline constexpr they can be included from several source
// files without clashing definitions.
inline constexpr cAction<cGetEventInfo, cScoreRankingEventInfo> getScoreRankingEventInfo{
    "event", "getScoreRankingEventInfo", T::GetScoreRankingEventInfo};
inline constexpr cAction<cGetEventInfo, cPointRankingEventInfo> getPointRankingEventInfo{
    "event", "getPointRankingEventInfo", T::GetPointRankingEventInfo};
inline constexpr cAction<cGetEventInfo, cPointRankingInfo> getDailyPointRankingInfo{
    "event", "getDailyPointRankingInfo", T::GetDailyPointRankingInfo};
inline constexpr cAction<cGetEventInfo, cDefeatBossEventInfo> getDefeatBossEventInfo{
    "event", "getDefeatBossEventInfo", T::GetDefeatBossEventInfo};
inline constexpr cAction<cGetEventInfo, cTimeAttackEventInfo> getTimeAttackEventInfo{
    "event", "getTimeAttackEventInfo", T::GetTimeAttackEventInfo};
inline constexpr cAction<cGetEventInfo, cTimeAttackRankingInfo> getDailyTimeAttackRankingInfo{
    "event", "getDailyTimeAttackRankingInfo", T::GetDailyTimeAttackRankingInfo};
// Replies with the same record as getScoreRankingInfo below, so a change to cScoreRankingInfo
// affects both.
inline constexpr cAction<cGetEventInfo, cScoreRankingInfo> getDailyScoreRankingInfo{
    "event", "getDailyScoreRankingInfo", T::GetDailyScoreRankingInfo};
inline constexpr cAction<cGetEventInfo, cInfiniteEventInfo> getInfiniteEventInfo{
    "event", "getInfiniteEventInfo", T::GetInfiniteEventInfo};
// The action name is not the same as the row's own name. The compiler cannot check the string, so
// renaming the row must leave it alone.
inline constexpr cAction<cGetEventInfo, cInfiniteEventRewardList> getInfiniteTryAllRewards{
    "event", "getInfiniteTryAllRewardList", T::GetInfiniteTryRewardList};
inline constexpr cAction<cGetEventInfo, cGetPointEventInfo> getPointGetEventInfo{
    "event", "getpointGetEventInfo", T::GetPointGetEventInfo};
inline constexpr cAction<cUserIdParam, cFinishedRankingList> getFinishedRankingList{
    "event", "getFinishedRankingList", T::GetFinishedRankingList};
inline constexpr cAction<cGetEventInfo, cFinishedRankingDetail> getFinishedRanking{
    "event", "getFinishedRanking", T::GetFinishedRanking};
// Takes the stage parameter instead of cGetEventInfo, because this ranking is looked up by stage.
inline constexpr cAction<cGetStageInfoParameter, cScoreRankingInfo> getScoreRankingInfo{
    "event", "getScoreRankingInfo", T::GetScoreRankingInfo};
}  // namespace Event

}  // namespace Braxo::Network::Actions
