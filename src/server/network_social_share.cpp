// The social-share reward of the facade, and its route.
#include "server/actions/shop_actions.h"
#include "server/network_listener_manager.h"
#include "server/network_send.h"
#include "server/pellorin_ui_manager.h"
#include "server/reply_routes.h"
#include "server/user_records.h"

namespace Braxo::Network {

void cNetworkListenerManager::AddSocialShareCompleteReward(IAddSocialShareCompleteRewardListener* listener) {
    send(Actions::Manage::addSocialShareCompleteReward, cUserIdParam(sessionUserId()), listener);
}

// A failed reward reaches the panels too, so that their input blocker comes off.
void addSocialShareRoutes(cReplyRoutes& routes) {
    routes.record(eListenerType::AddSocialShareCompleteReward,
                  &IAddSocialShareCompleteRewardListener::OnAddSocialShareCompleteRewardResponse,
                  &IAddSocialShareCompleteRewardListener::OnAddSocialShareCompleteRewardFailure);
}

}  // namespace Braxo::Network
