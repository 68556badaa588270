// Action rows of the stage and play actions. The seven that change a play's server state are exclusive.
#pragma once

#include "server/action.h"
#include "server/records/ranking_records.h"
#include "server/records/stage_play_records.h"
#include "server/user_records.h"

namespace Braxo::Network::Actions {

using T = eListenerType;

namespace Stage {
// Describes the stage and play requests as compile-time constants, each tying a group string and
// an action string to a parameter type, a listener type and, with one exception, a named reply
// record. The facade methods in stage_actions.cpp pass these rows to send, and the listener type
// is the key under which the reply's route is registered. A change of record type therefore has to
// be made in step in the row, in the parameter the facade builds and in the listener callback.
inline constexpr cAction<cGetStageInfoParameter, cStageInfoList> getStageList{"stage", "getStageList",
                                                                              T::GetStageList};
inline constexpr cAction<cGetStageInfoParameter, cStageInfo> getStageInfo{"stage", "getStageInfo",
                                                                          T::GetStageInfo};
inline constexpr cAction<cGetStageInfoParameter, cDailyStageList> getDailyStageList{
    "stage", "getDailyStageList", T::GetDailyStageList};
// Guerrilla stages come back in the daily list record, so a change to cDailyStageList affects the
// daily, guerrilla and release replies alike.
inline constexpr cAction<cGetStageInfoParameter, cDailyStageList> getGuerrillaStageList{
    "stage", "getGuerrillaStageList", T::GetGuerrillaStageList};
inline constexpr cAction<cGetStageInfoParameter, cEventStageList> getEventStageList{
    "stage", "getEventStageList", T::GetEventStageList};
// The action string is shorter than the constant's name. The two are independent, so renaming the
// constant does not change what is asked of the server.
inline constexpr cAction<cStartStageParameter, cStageDropRewardInfo> getStageDropRewardList{
    "stage", "getStageDropReward", T::GetStageDropRewardList};
inline constexpr cAction<cStartStageParameter, cStartStageResponse> startStage{"stage", "start",
                                                                               T::StartStage, kExclusive};
inline constexpr cAction<cStartStageParameter, cContinueStageResponse> continueStage{
    "stage", "continueStage", T::ContinueStage, kExclusive};
// The reply is a user record, which the route stores; the listener's success callback receives no
// argument.
inline constexpr cAction<cStartStageParameter, cUserInfo> retryStage{"stage", "retry", T::RetryStage,
                                                                     kExclusive};
inline constexpr cAction<cStartStageParameter, cUserInfo> retireStage{"stage", "retire", T::RetireStage,
                                                                      kExclusive};
inline constexpr cAction<cEndStageParameter, cStageResultInfo> endStage{"stage", "end", T::EndStage,
                                                                        kExclusive};
// Names no reply type, so cAction's default applies. The route matches this by using the empty
// form and a callback without a record.
inline constexpr cAction<cEndStageParameter> sendCheckData{"stage", "sendCheckData", T::SendCheckData,
                                                           kExclusive};
inline constexpr cAction<cGetScoreRankingParam, cRankingUserList> getScoreRanking{"stage", "getScoreRanking",
                                                                                  T::GetScoreRanking};
inline constexpr cAction<cGetStageInfoParameter, cOpenStageCategoryList> getOpenStageCategory{
    "stage", "getOpenStageCategory", T::GetOpenStageCategory};
inline constexpr cAction<cReleaseDailyStageParameter, cDailyStageList> releaseDailyStage{
    "stage", "releaseDailyStage", T::ReleaseDailyStage, kExclusive};
inline constexpr cAction<cGetItemDropStageParam, cItemDropStageList> getItemDropStageList{
    "stage", "getItemDropStageList", T::GetItemDropStageList};
}  // namespace Stage

namespace Play {
// The play rows use their own group string, and the request record is itself the list of enemies
// whose parameters are wanted.
inline constexpr cAction<cEnemyInfoList, cEnemyParamList> getEnemyParams{"play", "getEnemyParams",
                                                                         T::GetEnemyParams};
inline constexpr cAction<cBossInfoList, cBossParamList> getBossParams{"play", "getBossParams",
                                                                      T::GetBossParams};
}  // namespace Play

}  // namespace Braxo::Network::Actions
