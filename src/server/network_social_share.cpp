// The social-share reward of the facade, and its route.
#include "server/action.h"
#include "server/network_listener_manager.h"
#include "server/network_send.h"
#include "server/pellorin_ui_manager.h"
#include "server/reply_routes.h"
#include "server/user_records.h"

namespace Braxo::Network {

namespace Actions {
inline constexpr cAction<cUserIdParam, ResponseAddSocialShareCompleteReward> addSocialShareCompleteReward{
    "manage", "addSocialShareCompleteReward", eListenerType::AddSocialShareCompleteReward};
}

void cNetworkListenerManager::AddSocialShareCompleteReward(IAddSocialShareCompleteRewardListener* listener) {
    send(Actions::addSocialShareCompleteReward, cUserIdParam(sessionUserId()), listener);
}

// A failed reward reaches the panels too, so that their input blocker comes off.
void addSocialShareRoutes(cReplyRoutes& routes) {
    routes.record(eListenerType::AddSocialShareCompleteReward,
                  &IAddSocialShareCompleteRewardListener::OnAddSocialShareCompleteRewardResponse,
                  &IAddSocialShareCompleteRewardListener::OnAddSocialShareCompleteRewardFailure);
}

}  // namespace Braxo::Network
