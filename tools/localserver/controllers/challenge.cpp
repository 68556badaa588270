// The "challenge" controller: the four challenge lists, their counts for the tabs and the home, and
// receiving the reward of one reached goal or of every reached goal at once.
#include "challenges.h"
#include "router.h"
#include "server/actions/challenge_actions.h"

namespace Braxo::Local {

namespace ChallengeActions = Network::Actions::Challenge;

void addChallengeActions(Router& router) {
    auto list = [](ChallengeTab tab) {
        return [tab](Call& call, const Network::cUserIdParam& request) {
            return challengeList(call, call.user(request.user_id), tab);
        };
    };
    router.on(ChallengeActions::getChallengeNormalList, Access::Session, list(ChallengeTab::Normal));
    router.on(ChallengeActions::getChallengeDailyList, Access::Session, list(ChallengeTab::Daily));
    router.on(ChallengeActions::getChallengeDateList, Access::Session, list(ChallengeTab::Limit));
    router.on(ChallengeActions::getChallengeHourList, Access::Session, list(ChallengeTab::Hour));
    auto states = [](Call& call, const Network::cUserIdParam& request) {
        return challengeStates(call, call.user(request.user_id));
    };
    router.on(ChallengeActions::getChallengeStateList, Access::Session, states);
    router.on(ChallengeActions::getReceivableChallengeRewardCount, Access::Session, states);

    // ChallengeActions goal is named by its challenge and its count; a count of 0 names none.
    router.on(ChallengeActions::recieveChallengeReward, Access::Session,
              [](Call& call, const Network::cRecieveChallengeRewardInfo& request) {
                  const int64_t user = call.user(request.user_id);
                  if (request.count < 1) refuse(Network::cErrorCode::Error_InvalidParams);
                  return receiveChallenges(call, user, static_cast<int64_t>(request.challenge_id),
                                           request.count);
              });
    router.on(ChallengeActions::recieveAllChallengeRewards, Access::Session,
              [](Call& call, const Network::cUserIdParam& request) {
                  return receiveChallenges(call, call.user(request.user_id), 0, 0);
              });
}

}  // namespace Braxo::Local
