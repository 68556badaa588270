// Listener interfaces of the shop, gift, home, login bonus and reward actions.
#pragma once

#include <vector>

#include "server/listener.h"

namespace Braxo::Network {

// Declares the callback contracts through which shop, gift, home, login bonus and reward replies
// come back to the game code. An object that wants an answer implements the interface of that
// request; most requests report through a pair of callbacks, one for success and one that takes an
// integer error code. The interfaces add no state and no default bodies, so an implementer must
// override all the callbacks of an interface it takes on. The reply records are only declared by
// name here, so code that reads their members needs the full definitions.
struct cShopInfo;
struct cShopBuyInfo;
struct cShopSell;
struct cExchangeInfoList;
struct cExchangeResultInfo;
struct cGiftItem;
struct cReceiveGiftResultSet;
struct cItemInfoList;
struct cCustomSkill;
class cUnitData;
struct ResponseRegisterCoupon;
struct cHomeBanner;
struct cHomeInfo;
struct cLoginBonusItem;

// The virtual base lets one object implement several of these interfaces and still hold a single
// iNetworkListenerBase. With plain inheritance it would hold one copy per interface, and
// converting it to the base would be ambiguous.
class iShopInfoListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessShopInfo(cReplyArray<cShopInfo> response) = 0;
    virtual void onFailedShopInfo(int errorCode) = 0;
};
class iShopBuyListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessShopBuy(cReply<cShopBuyInfo> response) = 0;
    virtual void onFailedShopBuy(int errorCode) = 0;
};
// Takes the same reply record as iShopBuyListener but under callback names of its own, so an
// object that implements both can tell which kind of purchase was answered.
class iShopBuyConsumptionListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessShopBuyConsumption(cReply<cShopBuyInfo> response) = 0;
    virtual void onFailedShopBuyConsumption(int errorCode) = 0;
};
class iShopSellListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessShopSell(cReply<cShopSell> response) = 0;
    virtual void onFailedShopSell(int errorCode) = 0;
};
class iShopShuffleListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessShopShuffle(cReplyArray<cShopInfo> response) = 0;
    virtual void onFailedShopShuffle(int errorCode) = 0;
};
// Covers two requests, reading the list and carrying out an exchange; a class that needs just one
// of them must still override all four callbacks.
class iExchangeInfoListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetExchangeInfo(cReply<cExchangeInfoList> tradeList) = 0;
    virtual void onFailedGetExchangeInfo(int errorCode) = 0;
    virtual void onSuccessExchangeItem(cReply<cExchangeResultInfo> result) = 0;
    virtual void onFailedExchangeItem(int errorCode) = 0;
};
class iGetGiftListListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetGiftList(cReplyArray<cGiftItem> response) = 0;
    virtual void onFailedGetGiftList(int errorCode) = 0;
};
class iReceiveGiftListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessReceiveGift(cReply<cReceiveGiftResultSet> response) = 0;
    virtual void onFailedReceiveGift(int errorCode) = 0;
};
class iReceiveGiftAllListener : public virtual iNetworkListenerBase {
  public:
    // One cReceiveGiftResultSet, the record type that a single gift also uses, covers the whole
    // batch; it is not an array.
    virtual void onSuccessReceiveGiftAll(cReply<cReceiveGiftResultSet> response) = 0;
    virtual void onFailedReceiveGiftAll(int errorCode) = 0;
};
class iExchangeCardListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetAbleExchangeList(cReply<cItemInfoList> list) = 0;
    virtual void onFailedGetAbleExchangeList(int errorCode) = 0;
    virtual void onSuccessExchangeCard(cReply<cReceiveGiftResultSet> result) = 0;
    virtual void onFailedExchangeCard(int errorCode) = 0;
};
class iGiftCustomSkillListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetGiftCustomSkillInfo(cReply<cCustomSkill> info) = 0;
    virtual void onFailedGetGiftCustomSkillInfo(int errorCode) = 0;
    virtual void onSuccessUpdateCustomSkill(cReply<cUnitData> unit) = 0;
    virtual void onFailedUpdateCustomSkill(int errorCode) = 0;
    // No record comes with this success, so the listener has to remember for itself which skill it
    // asked to convert.
    virtual void onSuccessConvertCustomSkillToItem() = 0;
    virtual void onFailedConvertCustomSkillToItem(int errorCode) = 0;
};
class iDebugGiftListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessDebugAddItem(cReplyArray<cGiftItem> response) = 0;
    virtual void onFailedDebugAddItem(int errorCode) = 0;
};
// A failed coupon registration reaches nobody.
class IRegisterCouponListener : public virtual iNetworkListenerBase {
  public:
    virtual void OnRegisterCouponResponse(cReply<ResponseRegisterCoupon> response) = 0;
};
class iHomeBannerListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetBanner(cReplyArray<cHomeBanner> response) = 0;
    virtual void onFailedGetBanner(int errorCode) = 0;
};
class iGetHomeInfoListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetHomeInfo(cReply<cHomeInfo> info) = 0;
    virtual void onFailedGetHomeInfo(int errorCode) = 0;
};
// The developer commands answer onDebugLoginBonus with 0, or with the error code.
class iLoginBonusListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetLoginBonus(cReplyArray<cLoginBonusItem> response) = 0;
    virtual void onFailedGetLoginBonus(int errorCode) = 0;
    // This command has no failure callback of its own, so the implementer must branch on value;
    // treating each call as a success would hide the errors.
    virtual void onDebugLoginBonus(int value) = 0;
};
class iReceiveRankingRewardListener : public virtual iNetworkListenerBase {
  public:
    // The success carries no reward list, so a listener that wants to show what was received must
    // get it by other means.
    virtual void onSuccessReceiveRankingReward() = 0;
    virtual void onFailedReceiveRankingReward(int errorCode) = 0;
};

}  // namespace Braxo::Network
