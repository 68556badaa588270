// The shop, gift, home, login bonus and reward actions of the facade, and their routes. Only the
// ranking reward leaves anything in the session: the day it was received.
#include "server/actions/shop_actions.h"

#include "server/actions/shop_listeners.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/network_send.h"
#include "server/records/record_services.h"
#include "server/reply_routes.h"

namespace Braxo::Network {

using T = eListenerType;

namespace ShopActions = Actions::Shop;

// Sends the shop, exchange, gift, coupon, home, login bonus and reward requests, and registers how
// their answers come back. A facade method builds the parameter record that an action row asks for
// and passes row, record and listener to send(). The route functions, one for each group, tie
// listener types to callbacks, with handlers of their own where a reply needs more than a plain
// hand-over. Apart from DebugAddGiftItem(), which can drop its item, each facade method sends one
// request per call.
void cNetworkListenerManager::ShopInfo(iShopInfoListener* listener) {
    send(ShopActions::shopInfo, ofUser(), listener);
}
void cNetworkListenerManager::ShopBuy(iShopBuyListener* listener, int64_t id, int32_t count) {
    send(ShopActions::shopBuy, cShopBuyParam(sessionUserId(), id, count), listener);
}
void cNetworkListenerManager::ShopBuyConsumption(iShopBuyConsumptionListener* listener, int64_t id,
                                                 int32_t count) {
    // Uses the same parameter record as ShopBuy(); the action row and the listener interface are
    // what set the two purchases apart.
    send(ShopActions::shopBuyConsumption, cShopBuyParam(sessionUserId(), id, count), listener);
}
// A span does not own its items, so the caller's storage has to stay valid at least while this
// call runs.
void cNetworkListenerManager::ShopSell(iShopSellListener* listener, std::span<const cShopItem> list) {
    send(ShopActions::shopSell, cShopSellParam(sessionUserId(), list), listener);
}
void cNetworkListenerManager::ShopShuffle(iShopShuffleListener* listener) {
    send(ShopActions::shopShuffle, ofUser(), listener);
}
void cNetworkListenerManager::GetExchangeItemList(iExchangeInfoListener* listener) {
    send(ShopActions::getExchangeItemList, ofUser(), listener);
}
void cNetworkListenerManager::ExchangeItem(iExchangeInfoListener* listener, int64_t shopId, int64_t count) {
    // The third argument is the event id, which an item exchange does not have, so 0 is passed.
    // Shop id 7 with count 3 gives (user, 7, 0, 3), while ExchangePoint() with event 40 gives
    // (user, 7, 40, 3).
    send(ShopActions::exchangeItem, cExchangeParam(sessionUserId(), shopId, 0, count), listener);
}
void cNetworkListenerManager::GetExchangePointList(iExchangeInfoListener* listener) {
    send(ShopActions::getExchangePointList, ofUser(), listener);
}
void cNetworkListenerManager::ExchangePoint(iExchangeInfoListener* listener, int64_t shopId, int64_t eventId,
                                            int64_t count) {
    send(ShopActions::exchangePoint, cExchangeParam(sessionUserId(), shopId, eventId, count), listener);
}

namespace G = Actions::Gift;

void cNetworkListenerManager::GetGiftList(iGetGiftListListener* listener) {
    send(G::getGiftList, ofUser(), listener);
}
// Takes the ids by value and moves them into the parameter, so giftId must not be relied on after
// the send. ReceiveGiftAll() needs no ids and sends only the user.
void cNetworkListenerManager::ReceiveGift(iGetGiftListListener* listener, std::vector<int64_t> giftId) {
    send(G::receiveGift, cReceiveGiftParam(sessionUserId(), std::move(giftId)), listener);
}
void cNetworkListenerManager::ReceiveGiftAll(iGetGiftListListener* listener) {
    send(G::receiveGiftAll, ofUser(), listener);
}
void cNetworkListenerManager::getAbleExchangeList(iExchangeCardListener* listener, int64_t giftId) {
    send(G::getAbleExchangeList, cGiftExchangeParam(sessionUserId(), giftId), listener);
}
void cNetworkListenerManager::ExchangeCard(iExchangeCardListener* listener, int64_t giftId,
                                           const cItemInfo& itemInfo) {
    // Only the category and the id of itemInfo go into the request; its other contents, if there
    // are any, are not sent.
    send(G::exchangeCard,
         cGiftExchangeParam(sessionUserId(), giftId, itemInfo.item_category, itemInfo.item_id), listener);
}
void cNetworkListenerManager::getGiftCustomSkillParam(iGiftCustomSkillListener* listener, int64_t giftId) {
    send(G::getGiftCustomSkillParam, cGiftExchangeParam(sessionUserId(), giftId), listener);
}
void cNetworkListenerManager::updateUnitCustomSkill(iGiftCustomSkillListener* listener, int64_t giftId,
                                                    int64_t unitId, int32_t slot) {
    // The third and fourth arguments are the unit id and the slot here, but the item category and
    // item id in ExchangeCard(). Keep the order when changing either call, since both build a
    // cGiftExchangeParam.
    send(G::updateUnitCustomSkill, cGiftExchangeParam(sessionUserId(), giftId, unitId, slot), listener);
}
void cNetworkListenerManager::convertCustomSkillToItem(iGiftCustomSkillListener* listener, int64_t giftId) {
    send(G::convertCustomSkillToItem, cGiftExchangeParam(sessionUserId(), giftId), listener);
}
// The user is named by the id passed in, not by sessionUserId(), so this request does not read the
// session's user here.
void cNetworkListenerManager::RegisterCoupon(IRegisterCouponListener* listener, const std::string& ruvoUserId,
                                             const std::string& code) {
    send(Actions::Manage::registerCoupon, RegisterCouponParameter(ruvoUserId, code), listener);
}
// The item is a copy, so the corrections below do not reach the caller's object.
void cNetworkListenerManager::DebugAddGiftItem(iDebugGiftListener* listener, cDebugGiftParam item) {
    // An item without a category or an id is dropped before anything is sent. The listener is not
    // told, so a caller must not wait for an answer in that case.
    if (item.item_category == GM::eItemCategory::None || item.item_id == 0) return;
    // Overwrites whatever user id the caller filled in, so the gift is always requested for the
    // session's user.
    item.user_id = sessionUserId();
    // Raises the count, and the set below, to at least 1: a count of 0 becomes 1, while 5 stays 5.
    if (item.item_count < 1) item.item_count = 1;
    if (item.item_set < 1) item.item_set = 1;
    send(G::debugAddGiftItem, item, listener);
}

void cNetworkListenerManager::GetHomeBanner(iHomeBannerListener* listener) {
    // The banner request goes out with user id 0 instead of the session's user.
    send(Actions::Home::getHomeBanner, cUserIdParam(0), listener);
}
void cNetworkListenerManager::getHomeInfo(iGetHomeInfoListener* listener) {
    send(Actions::Home::getHomeInfo, ofUser(), listener);
}
void cNetworkListenerManager::CheckLoginBonus(iLoginBonusListener* listener) {
    send(Actions::LoginBonus::checkLoginBonus, ofUser(), listener);
}
void cNetworkListenerManager::DebugLoginBonusUpdate(iLoginBonusListener* listener) {
    send(Actions::LoginBonus::debugLoginBonusUpdate, ofUser(), listener);
}
// Reset and update share one listener type, so both answer through onDebugLoginBonus() and the
// listener has to know which of them it sent.
void cNetworkListenerManager::DebugLoginBonusReset(iLoginBonusListener* listener) {
    send(Actions::LoginBonus::debugLoginBonusReset, ofUser(), listener);
}
void cNetworkListenerManager::ReceiveRankingReward(iReceiveRankingRewardListener* listener) {
    send(Actions::Reward::receiveRankingReward, ofUser(), listener);
}

// array() is used where the success callback takes a list, as for the shop contents and the
// shuffle, and record() where it takes a single record.
void addShopRoutes(cReplyRoutes& routes) {
    routes.array(T::ShopInfo, &iShopInfoListener::onSuccessShopInfo, &iShopInfoListener::onFailedShopInfo);
    routes.record(T::ShopBuy, &iShopBuyListener::onSuccessShopBuy, &iShopBuyListener::onFailedShopBuy);
    routes.record(T::ShopBuyConsumption, &iShopBuyConsumptionListener::onSuccessShopBuyConsumption,
                  &iShopBuyConsumptionListener::onFailedShopBuyConsumption);
    routes.record(T::ShopSell, &iShopSellListener::onSuccessShopSell, &iShopSellListener::onFailedShopSell);
    routes.array(T::ShopSuffle, &iShopShuffleListener::onSuccessShopShuffle,
                 &iShopShuffleListener::onFailedShopShuffle);
    using X = iExchangeInfoListener;
    routes.record(T::GetExchangeItemList, &X::onSuccessGetExchangeInfo, &X::onFailedGetExchangeInfo);
    // The item list and the point list end in the same callbacks. A listener that asks for both
    // must keep track of which request it made.
    routes.record(T::GetExchangePointList, &X::onSuccessGetExchangeInfo, &X::onFailedGetExchangeInfo);
    routes.record(T::ExchangeItem, &X::onSuccessExchangeItem, &X::onFailedExchangeItem);
    routes.record(T::ExchangePoint, &X::onSuccessExchangeItem, &X::onFailedExchangeItem);
}

// Uses all four ways to register: array(), record(), empty() for a reply without a record, and
// add() for the coupon.
void addGiftRoutes(cReplyRoutes& routes) {
    routes.array(T::GetGiftList, &iGetGiftListListener::onSuccessGetGiftList,
                 &iGetGiftListListener::onFailedGetGiftList);
    routes.record(T::ReceiveGift, &iReceiveGiftListener::onSuccessReceiveGift,
                  &iReceiveGiftListener::onFailedReceiveGift);
    routes.record(T::ReceiveGiftAll, &iReceiveGiftAllListener::onSuccessReceiveGiftAll,
                  &iReceiveGiftAllListener::onFailedReceiveGiftAll);
    using Card = iExchangeCardListener;
    routes.record(T::GetAbleExchangeList, &Card::onSuccessGetAbleExchangeList,
                  &Card::onFailedGetAbleExchangeList);
    routes.record(T::ExchangeCard, &Card::onSuccessExchangeCard, &Card::onFailedExchangeCard);
    using Custom = iGiftCustomSkillListener;
    routes.record(T::GetGiftCustomSkillInfo, &Custom::onSuccessGetGiftCustomSkillInfo,
                  &Custom::onFailedGetGiftCustomSkillInfo);
    routes.record(T::UpdateGiftCustomSkill, &Custom::onSuccessUpdateCustomSkill,
                  &Custom::onFailedUpdateCustomSkill);
    // The conversion brings back no record, so the success callback only tells that it was done.
    routes.empty(T::ConvertCustomSkillToItem, &Custom::onSuccessConvertCustomSkillToItem,
                 &Custom::onFailedConvertCustomSkillToItem);
    // The coupon has one handler for every answer: a failure reaches it without a reply, so that
    // the screen can take its loading sign down and say the coupon was not taken.
    routes.add(T::RegisterCoupon,
               {[](const cListenerParameter& p, cHttpClient& c) {
                    // as() can give null, in which case the reply is dropped without a call.
                    if (auto* l = p.as<IRegisterCouponListener>())
                        l->OnRegisterCouponResponse(c.GetResponse<ResponseRegisterCoupon>());
                },
                [](const cListenerParameter& p, cHttpClient&, int) {
                    // The error code is not passed on. An implementation must test for a null
                    // reply before it reads any field.
                    if (auto* l = p.as<IRegisterCouponListener>()) l->OnRegisterCouponResponse(nullptr);
                }});
    routes.array(T::Debug_AddGiftItem, &iDebugGiftListener::onSuccessDebugAddItem,
                 &iDebugGiftListener::onFailedDebugAddItem);
}

// Banners come as an array and the home information as a single record, matching the reply types
// in their rows.
void addHomeRoutes(cReplyRoutes& routes) {
    routes.array(T::HomeBanner, &iHomeBannerListener::onSuccessGetBanner,
                 &iHomeBannerListener::onFailedGetBanner);
    routes.record(T::GetHomeInfo, &iGetHomeInfoListener::onSuccessGetHomeInfo,
                  &iGetHomeInfoListener::onFailedGetHomeInfo);
}

void addLoginBonusRoutes(cReplyRoutes& routes) {
    // Serves CheckLoginBonus(), whose row carries this type; the debug actions have a type of
    // their own.
    routes.array(T::GetLoginBonus, &iLoginBonusListener::onSuccessGetLoginBonus,
                 &iLoginBonusListener::onFailedGetLoginBonus);
    // Neither debug action has a reply record, so one callback serves both outcomes: it gets 0
    // after a success and the error code after a failure.
    routes.add(T::Debug_UpdateLoginBonus, {[](const cListenerParameter& p, cHttpClient&) {
                                               if (auto* l = p.as<iLoginBonusListener>())
                                                   l->onDebugLoginBonus(0);
                                           },
                                           [](const cListenerParameter& p, cHttpClient&, int code) {
                                               if (auto* l = p.as<iLoginBonusListener>())
                                                   l->onDebugLoginBonus(code);
                                           }});
}

// The success half is written out because it has to store the day, while failure() builds the
// usual error callback. A failed request leaves the stored day as it was.
void addRewardRoutes(cReplyRoutes& routes) {
    routes.add(T::ReceiveRankingReward,
               {[](const cListenerParameter& p, cHttpClient&) {
                    // The day is stored before the listener is called, so a listener that reads it
                    // in its callback already finds the new value. It is also outside the null
                    // test, so it is stored even when there is no listener to tell.
                    Sys::cGlobalValue::instance().setReceiveRewardTime(RecordServices::currentDay());
                    if (auto* l = p.as<iReceiveRankingRewardListener>()) l->onSuccessReceiveRankingReward();
                },
                cReplyRoutes::failure(&iReceiveRankingRewardListener::onFailedReceiveRankingReward)});
}

}  // namespace Braxo::Network
