// Action rows of the challenge actions. The receipt actions are spelt "receive", the types "Recieve".
#pragma once

#include "server/action.h"
#include "server/records/challenge_records.h"

namespace Braxo::Network::Actions {

using T = eListenerType;

namespace Challenge {
// The rows of this group leave out the fourth argument, so `exclusive` stays false and no
// challenge request holds back the others. The listener type has to match a route in
// `addChallengeRoutes`.
inline constexpr cAction<cUserIdParam, cChallengeInfoList> getChallengeNormalList{
    "challenge", "getChallengeNormalList", T::GetChallengeNormalList};
inline constexpr cAction<cUserIdParam, cChallengeInfoList> getChallengeDailyList{
    "challenge", "getChallengeDailyList", T::GetChallengeDailyList};
inline constexpr cAction<cUserIdParam, cChallengeInfoList> getChallengeDateList{
    "challenge", "getChallengeDateList", T::GetChallengeDateList};
inline constexpr cAction<cUserIdParam, cChallengeInfoList> getChallengeHourList{
    "challenge", "getChallengeHourList", T::GetChallengeHourList};
inline constexpr cAction<cUserIdParam, cChallengeStateList> getChallengeStateList{
    "challenge", "getChallengeStateList", T::GetChallengeStateList};
// The one row here whose request is more than the user id: it also names the challenge, the count
// and the end date.
inline constexpr cAction<cRecieveChallengeRewardInfo, cRecieveChallengeRewardList> recieveChallengeReward{
    "challenge", "receiveChallengeReward", T::RecieveChallengeReward};
inline constexpr cAction<cUserIdParam, cRecieveChallengeRewardList> recieveAllChallengeRewards{
    "challenge", "receiveAllChallengeRewards", T::RecieveAllChallengeRewards};
// Replies with the same record as `getChallengeStateList`, which lets both types use one route.
inline constexpr cAction<cUserIdParam, cChallengeStateList> getReceivableChallengeRewardCount{
    "challenge", "getReceivableChallengeRewardCount", T::GetReceivableChallengeRewardCount};
}  // namespace Challenge

}  // namespace Braxo::Network::Actions
