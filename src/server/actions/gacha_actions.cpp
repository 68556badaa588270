// The gacha actions of the facade, and their routes. The server draws; nothing is stored here.
#include "server/actions/gacha_actions.h"

#include "server/actions/gacha_listeners.h"
#include "server/network_listener_manager.h"
#include "server/network_send.h"
#include "server/reply_routes.h"

namespace Braxo::Network {

namespace GachaActions = Actions::Gacha;
using T = eListenerType;

// Sends the gacha requests and registers the callbacks for their replies. Each facade method wraps
// the session user's id and its arguments in the parameter record of an action row, and passes
// row, record and listener to send(). addGachaRoutes() then uses array() for lists, record() for
// single records and add() for an answer that needs its own handling.
void cNetworkListenerManager::GachaInfo(iGachaInfoListener* listener) {
    send(GachaActions::gachaInfo, cUserIdParam(sessionUserId()), listener);
}
// The list is taken by value and moved into the parameter, so its contents must not be relied on
// after that.
void cNetworkListenerManager::GachaList(iGachaListListener* listener, std::vector<uint32_t> list) {
    send(GachaActions::gachaList, cGachaIdList(sessionUserId(), std::move(list)), listener);
}
void cNetworkListenerManager::GachaPlay(iGachaInfoListener* listener, uint32_t gacha_id, GM::eGachaCost cost,
                                        int32_t num) {
    // The number goes before the cost here, the reverse of this method's own argument order.
    send(GachaActions::gachaPlay, cGachaPlayParam(sessionUserId(), gacha_id, num, cost), listener);
}
void cNetworkListenerManager::DebugGacha(iGachaInfoListener* listener, int32_t com, uint32_t gachaid) {
    send(GachaActions::debugGacha, cDebugGachaParam(sessionUserId(), com, gachaid), listener);
}
void cNetworkListenerManager::GetTotalGacha(iGachaInfoListener* listener) {
    send(GachaActions::getTotalGacha, cUserIdParam(sessionUserId()), listener);
}

void addGachaRoutes(cReplyRoutes& routes) {
    routes.array(T::GachaInfo, &iGachaInfoListener::onSuccessGetGachaInfo,
                 &iGachaInfoListener::onFailedGetGachaInfo);
    routes.array(T::GachaList, &iGachaListListener::onSuccessGetGachaList,
                 &iGachaListListener::onFailedGetGachaList);
    routes.record(T::GachaPlay, &iGachaPlayListener::onSuccessGachaPlay,
                  &iGachaPlayListener::onFailedGachaPlay);
    // With nullptr as the failure callback there is no member pointer to deduce from, so the
    // listener and reply types are spelled out.
    routes.record<IGetTotalGachaListener, ResponseGetTotalGacha>(
        T::GetTotalGacha, &IGetTotalGachaListener::OnGetTotalGachaResponse, nullptr);
    // The developer update answers with the number of prizes it sent, or the error code.
    routes.add(T::Debug_UpdateGacha, {[](const cListenerParameter& p, cHttpClient& c) {
                                          auto items = c.GetResponseArray<cGachaItem>();
                                          // A missing array counts as 0, just like an empty one;
                                          // three items give onDebugGacha(3).
                                          const int count = items ? static_cast<int>(items->size()) : 0;
                                          if (auto* l = p.as<iGachaPlayListener>()) l->onDebugGacha(count);
                                      },
                                      [](const cListenerParameter& p, cHttpClient&, int code) {
                                          if (auto* l = p.as<iGachaPlayListener>()) l->onDebugGacha(code);
                                      }});
}

}  // namespace Braxo::Network
