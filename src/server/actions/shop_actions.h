// Action rows of the shop, gift, home, login bonus and reward actions.
#pragma once

#include "server/action.h"
#include "server/records/gift_records.h"
#include "server/records/home_records.h"
#include "server/records/shop_records.h"
#include "server/user_records.h"

namespace Braxo::Network::Actions {

using T = eListenerType;

namespace Shop {
// Describes the shop, gift, coupon, home, login bonus and reward actions as constant rows that the
// facade methods pass to send(). The first template argument is the parameter record and the
// second the reply. cArrayOf marks a list, and a row without a second argument expects no reply
// record. The listener type at the end leads to the callbacks registered by the route functions,
// so the kind of route has to fit the kind of reply.
inline constexpr cAction<cUserIdParam, cArrayOf<cShopInfo>> shopInfo{"shop", "get_info", T::ShopInfo};
inline constexpr cAction<cShopBuyParam, cShopBuyInfo> shopBuy{"shop", "buy", T::ShopBuy};
// Shares both records with shopBuy; its own listener type leads the answer to the consumption
// callbacks.
inline constexpr cAction<cShopBuyParam, cShopBuyInfo> shopBuyConsumption{"shop", "buy_consumption",
                                                                         T::ShopBuyConsumption};
inline constexpr cAction<cShopSellParam, cShopSell> shopSell{"shop", "sell", T::ShopSell};
// Replies with a cShopInfo list, as shopInfo does. The enumerator is spelled ShopSuffle, and the
// route uses the same spelling.
inline constexpr cAction<cUserIdParam, cArrayOf<cShopInfo>> shopShuffle{"shop", "shuffle", T::ShopSuffle};
inline constexpr cAction<cUserIdParam, cExchangeInfoList> getExchangeItemList{"shop", "getExchangeItemList",
                                                                              T::GetExchangeItemList};
// cExchangeParam has a place for an event id, which ExchangeItem() fills with 0.
inline constexpr cAction<cExchangeParam, cExchangeResultInfo> exchangeItem{"shop", "exchangeItem",
                                                                           T::ExchangeItem};
inline constexpr cAction<cUserIdParam, cExchangeInfoList> getExchangePointList{"shop", "getExchangePointList",
                                                                               T::GetExchangePointList};
inline constexpr cAction<cExchangeParam, cExchangeResultInfo> exchangePoint{"shop", "exchangePoint",
                                                                            T::ExchangeItem};
}  // namespace Shop

namespace Gift {
inline constexpr cAction<cUserIdParam, cArrayOf<cGiftItem>> getGiftList{"gift", "get_list", T::GetGiftList};
inline constexpr cAction<cReceiveGiftParam, cReceiveGiftResultSet> receiveGift{"gift", "receive",
                                                                               T::ReceiveGift};
// Carries no gift ids, only the user, but replies with the same cReceiveGiftResultSet as
// receiveGift.
inline constexpr cAction<cUserIdParam, cReceiveGiftResultSet> receiveGiftAll{"gift", "receive_all",
                                                                             T::ReceiveGiftAll};
// The first of five gift rows that share cGiftExchangeParam. Some are sent with just the user and
// the gift id, others with two further values, so a change to that record has to suit them all.
inline constexpr cAction<cGiftExchangeParam, cItemInfoList> getAbleExchangeList{"gift", "getAbleExchangeList",
                                                                                T::GetAbleExchangeList};
inline constexpr cAction<cGiftExchangeParam, cReceiveGiftResultSet> exchangeCard{"gift", "exchangeCard",
                                                                                 T::ExchangeCard};
// The row's name, the action name and the listener type differ here; the listener type is the one
// that must match the route.
inline constexpr cAction<cGiftExchangeParam, cCustomSkill> getGiftCustomSkillParam{
    "gift", "getCustomSkillInfo", T::GetGiftCustomSkillInfo};
// Replies with a cUnitData, the unit's record, where getGiftCustomSkillParam replies with the
// skill.
inline constexpr cAction<cGiftExchangeParam, cUnitData> updateUnitCustomSkill{"gift", "updateCustomSkill",
                                                                              T::UpdateGiftCustomSkill};
// Has no reply type, which is why its route is registered with empty().
inline constexpr cAction<cGiftExchangeParam> convertCustomSkillToItem{"gift", "convertCustomSkill",
                                                                      T::ConvertCustomSkillToItem};
// DebugAddGiftItem() fills in the user id and the lowest counts before it sends this row.
inline constexpr cAction<cDebugGiftParam, cArrayOf<cGiftItem>> debugAddGiftItem{"gift", "debug_add_item",
                                                                                T::Debug_AddGiftItem};
}  // namespace Gift

namespace Manage {
// Its parameter takes a user id handed in by the caller, unlike the rows whose parameter is built
// from the session's user.
inline constexpr cAction<RegisterCouponParameter, ResponseRegisterCoupon> registerCoupon{"manage", "coupon",
                                                                                         T::RegisterCoupon};
inline constexpr cAction<cUserIdParam, ResponseAddSocialShareCompleteReward> addSocialShareCompleteReward{
    "manage", "addSocialShareCompleteReward", T::AddSocialShareCompleteReward};
}  // namespace Manage

namespace Home {
// The parameter is a cUserIdParam like that of getHomeInfo, but GetHomeBanner() puts 0 in it.
inline constexpr cAction<cUserIdParam, cArrayOf<cHomeBanner>> getHomeBanner{"home", "get_banner",
                                                                            T::HomeBanner};
inline constexpr cAction<cUserIdParam, cHomeInfo> getHomeInfo{"home", "getHomeInfo", T::GetHomeInfo};
}  // namespace Home

namespace LoginBonus {
// The reply is a list of bonus items, so the route uses array().
inline constexpr cAction<cUserIdParam, cArrayOf<cLoginBonusItem>> checkLoginBonus{"login_bonus", "get",
                                                                                  T::GetLoginBonus};
inline constexpr cAction<cUserIdParam> debugLoginBonusUpdate{"login_bonus", "debug_update",
                                                             T::Debug_UpdateLoginBonus};
// Has the same listener type as debugLoginBonusUpdate, so a single route answers both; only the
// action name differs.
inline constexpr cAction<cUserIdParam> debugLoginBonusReset{"login_bonus", "debug_reset",
                                                            T::Debug_UpdateLoginBonus};
}  // namespace LoginBonus

namespace Reward {
// No reply record is expected. The day that the route stores comes from
// RecordServices::currentDay(), not from the server's answer to this action.
inline constexpr cAction<cUserIdParam> receiveRankingReward{"reward", "receiveRankingReward",
                                                            T::ReceiveRankingReward};
}  // namespace Reward

}  // namespace Braxo::Network::Actions
