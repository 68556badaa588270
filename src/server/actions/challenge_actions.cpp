// The challenge actions of the facade, and their routes. The state lists also set the home
// model's count of receivable rewards.
#include "server/actions/challenge_actions.h"

#include "server/actions/challenge_listeners.h"
#include "server/network_listener_manager.h"
#include "server/network_send.h"
#include "server/records/record_services.h"
#include "server/reply_routes.h"

namespace Braxo::Network {

namespace ChallengeActions = Actions::Challenge;
using T = eListenerType;

// Returns nothing: the row supplies the address and listener type, `ofUser()` the request, and the
// outcome arrives later through the route that `addChallengeRoutes` registers for that type.
void cNetworkListenerManager::getChallengeNormalList(iGetChallengeListListener* listener) {
    send(ChallengeActions::getChallengeNormalList, ofUser(), listener);
}
void cNetworkListenerManager::getChallengeDailyList(iGetChallengeListListener* listener) {
    send(ChallengeActions::getChallengeDailyList, ofUser(), listener);
}
void cNetworkListenerManager::getChallengeDateList(iGetChallengeListListener* listener) {
    send(ChallengeActions::getChallengeDateList, ofUser(), listener);
}
// Like the normal, daily and date lists this ends in `onSuccessGetChallengeList`, which is not
// told which list it got. A listener that asks for several has to tell them apart itself.
void cNetworkListenerManager::getChallengeHourList(iGetChallengeListListener* listener) {
    send(ChallengeActions::getChallengeHourList, ofUser(), listener);
}
void cNetworkListenerManager::getChallengeStateList(iGetChallengeListListener* listener) {
    send(ChallengeActions::getChallengeStateList, ofUser(), listener);
}
void cNetworkListenerManager::recieveChallengeReward(iRecieveChallengeRewardListener* listener,
                                                     GM::eChallengeId challengeId, int64_t count,
                                                     const std::string& endDate) {
    // This request needs more than the user, so the record is built here with the session's user
    // id in front.
    send(ChallengeActions::recieveChallengeReward,
         cRecieveChallengeRewardInfo(sessionUserId(), challengeId, count, endDate), listener);
}
void cNetworkListenerManager::recieveAllChallengeRewards(iRecieveChallengeRewardListener* listener) {
    send(ChallengeActions::recieveAllChallengeRewards, ofUser(), listener);
}
// The reply is a state list and not a number, and it reaches the listener through the same
// callback as `getChallengeStateList`.
void cNetworkListenerManager::getReceivableChallengeRewardCount(iGetChallengeListListener* listener) {
    send(ChallengeActions::getReceivableChallengeRewardCount, ofUser(), listener);
}

namespace {

// Written by hand instead of with `routes.record` because a success has two receivers, the
// listener and the home model.
void stateListRoute(cReplyRoutes& routes, eListenerType type) {
    routes.add(type, {[](const cListenerParameter& p, cHttpClient& c) {
                          auto states = c.GetResponse<cChallengeStateList>();
                          // Gives null when the parameter holds no listener of this interface; the
                          // model below is updated even so.
                          if (auto* l = p.as<iGetChallengeListListener>())
                              l->onSuccessGetChallengeStateList(states);
                          // Runs after the listener, so a callback that reads the model's count
                          // still sees the previous one. Without models the step is skipped.
                          if (auto* models = networkModels()) models->SetChallengeCount(states.get());
                      },
                      cReplyRoutes::failure(&iGetChallengeListListener::onFailedGetChallengeStateList)});
}

}  // namespace

void addChallengeRoutes(cReplyRoutes& routes) {
    using L = iGetChallengeListListener;
    // Four types share one pair of callbacks, so a further list of this kind only needs its type
    // added here.
    for (T type : {T::GetChallengeNormalList, T::GetChallengeDailyList, T::GetChallengeDateList,
                   T::GetChallengeHourList})
        routes.record(type, &L::onSuccessGetChallengeList, &L::onFailedGetChallengeList);
    stateListRoute(routes, T::GetChallengeStateList);
    stateListRoute(routes, T::GetReceivableChallengeRewardCount);
    using R = iRecieveChallengeRewardListener;
    // The single and the bulk receipt carry the same record but report to separate callbacks.
    routes.record(T::RecieveChallengeReward, &R::onSuccessRecieveChallengeReward,
                  &R::onFailedRecieveChallengeReward);
    routes.record(T::RecieveAllChallengeRewards, &R::onSuccessRecieveAllChallengeRewards,
                  &R::onFailedRecieveAllChallengeRewards);
}

}  // namespace Braxo::Network
