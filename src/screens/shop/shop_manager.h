// The model of every shop: the lists the game server sends, one a shop kind, refreshed on request
// or at most once a minute; the periods of each kind by the server clock; buying, selling and
// reshuffling; the player's sale list; and the bookkeeping of the real-money shop (gem cap, the
// purchase limit of the declared age bracket, store registration, the store lock). The server
// makes every change of ownership; the model mirrors its answers.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "engine/base/datetime.h"
#include "engine/scene/component.h"
#include "server/actions/shop_listeners.h"
#include "server/actions/unit_listeners.h"
#include "server/purchase_listeners.h"
#include "server/purchase_records.h"
#include "server/records/accessory_records.h"
#include "server/records/record_services.h"
#include "server/records/shop_records.h"
#include "server/request_dropped.h"
#include "server/user_listeners.h"

namespace Braxo {
class Picture;
}

namespace Braxo::View {

// Why a gem-pack purchase could not be booked.
enum class eShopError { None = 0, Busy = 1, NoItem = 2, Expiration = 3, GemShortage = 4, CoinShortage = 5 };

// Age brackets, sent as the purchase-limit request's `old_type`.
using eOldType = Network::eOldType;

class cShopManager final : public Network::iShopInfoListener,
                           public Network::iShopBuyListener,
                           public Network::iShopBuyConsumptionListener,
                           public Network::iShopSellListener,
                           public Network::iShopShuffleListener,
                           public Network::iExchangeInfoListener,
                           public Network::iGetPurchaseLimitListener,
                           public Network::iAccessoryListListener,
                           public Network::iUserInfoListener,
                           public Network::iGetUserUnitListListener,
                           public Network::iRequestDroppedListener {
  public:
    enum class eAgeCheck { None = 0, Youth = 1, Accept = 2, Over = 3 };

    static constexpr int INTERVAL_MIN = 1;  // minutes between two unforced refreshes
    static constexpr int64_t MAXPURCHASELIMIT = Network::MAXPURCHASELIMIT;
    static constexpr int m_NumShops = 10;  // the kinds of eShop

    using ShopList = std::vector<Network::cShopInfo>;
    using Lists = std::array<std::shared_ptr<ShopList>, m_NumShops>;

    static std::shared_ptr<cShopManager> instance();
    // Forgets the model, as a new run would; only tests start afresh this way.
    static void release();

    // ---- lists and periods
    void requestUpdate() { m_RqUpdate = true; }
    void UpdateShopInfo(bool force);
    bool IsBusy() const { return m_Busy; }
    const ShopList* NormalShop() const { return list(GM::eShop::Normal); }
    const ShopList* GuerrillaShop() const { return list(GM::eShop::Guerrilla); }
    const ShopList* ConsumptionShop() const { return list(GM::eShop::Consumption); }
    const ShopList* AccountingShop() const { return list(GM::eShop::Accounting); }
    const ShopList* PawunShop() const { return list(GM::eShop::Pawn); }
    // Every kind's list, or none before the first reply that carried lists; a kind's slot stays
    // empty until a reply lists that kind.
    const Lists* ShopAll() const { return m_ShopInfo ? &*m_ShopInfo : nullptr; }
    const Network::cShopInfo* GuerrillaTop() const { return top(GM::eShop::Guerrilla); }
    const Network::cShopInfo* ConsumptionTop() const { return top(GM::eShop::Consumption); }
    const Network::cShopInfo* AccountingTop() const { return top(GM::eShop::Accounting); }
    const Network::cShopInfo* PawunTop() const { return top(GM::eShop::Pawn); }
    const Network::cShopInfo* CampaignTop() const;
    const Network::cShopInfo* GetShopInfoByInfo(const Network::cShopInfo* inf) const;
    int64_t getShopTimeRemain(GM::eShop shop);
    int64_t getGuerrillaTime();
    int64_t AccountingModfyDate() const;

    // ---- buying for coins or gems
    void setTarget(const Network::cShopInfo* inf, int32_t count);
    const std::optional<Network::cShopInfo>& getTarget() const { return m_TargetItem; }
    int32_t getTargetCount() const { return m_TargetCount; }
    void setTargetCount(int32_t count) { m_TargetCount = count; }
    void restTarget();
    bool IsAccessory() const;
    bool buyConsumption();
    const Network::cShopInfo* BuyResult() const { return m_BuyResult ? &*m_BuyResult : nullptr; }
    // Whether the last purchase went unanswered, given up in the retry window: it may or may not
    // have been made, and no limit or sale refused it.
    bool BuyDropped() const { return m_BuyDropped; }

    // ---- selling
    int32_t incSell(const Network::cShopInfo* inf, int32_t n);
    int32_t decSell(const Network::cShopInfo* inf, int32_t n);
    int32_t getListedCount(const Network::cShopInfo* inf) const;
    int64_t sellListedCost() const;
    bool sell();
    bool sellListed();
    void resetListed() { m_SellItem.clear(); }
    const Network::cShopSell* SellResult() const { return m_SellResult ? &*m_SellResult : nullptr; }
    // Whether the last sale went unanswered, given up in the retry window.
    bool SellDropped() const { return m_SellDropped; }
    const std::vector<Network::cShopItem>& SellItems() const { return m_SellItem; }

    // ---- reshuffling the normal shop
    bool shuffle();
    // Whether the last reshuffle went unanswered, given up in the retry window.
    bool ShuffleDropped() const { return m_ShuffleDropped; }
    int64_t lineupCost() const;

    // ---- the real-money shop
    void InitPurchase();
    bool checkGemLimit(int32_t sid) const;
    eShopError buyPurchase(int32_t sid, int64_t cost);
    int64_t PurchaseLimit() const { return m_PurchaseLimit; }
    void setPurchaseLimit(int64_t limit) { m_PurchaseLimit = limit; }
    static Routine checkAge(eOldType age, std::function<void(eAgeCheck)> setresult, int32_t cost);
    static Routine preCheckAge(std::function<void(int64_t)> minimamLimit);
    bool Lock() const { return m_LockStore; }
    void setLock(bool lock) { m_LockStore = lock; }
    int64_t Begin() const;
    void End(int64_t) const {}

    // ---- other data
    static Routine GetAccessoryList();
    const std::shared_ptr<Network::cAbleEquipAccessoryList>& AccessoryList() const { return m_AccessoryList; }
    void setAccessoryList(std::shared_ptr<Network::cAbleEquipAccessoryList> list) {
        m_AccessoryList = std::move(list);
    }
    static Routine getExchangeInfo();
    const std::optional<Network::cExchangeInfo>& ExchangePointInfo() const { return m_ExchangePointInfo; }
    static Routine SyncUnit();
    void SyncUserInfo();

    // ---- texts and icons
    static std::string getItemName(GM::eItemCategory cate, int64_t id);
    static std::string getItemFlavor(GM::eItemCategory cate, int64_t itemid);
    static std::string getItemColor(GM::eItemCategory cate, int64_t id);
    // Sets an item's icon on `icn` once its atlas or bundle is in (a material's bundle is waited
    // for at most ICON_WAIT_FRAMES); an item without a picture leaves the image off. `mono` shows
    // it greyed, for an item the player lacks.
    static Routine setItemIcon(Ref<Picture> icn, GM::eItemCategory cate, int64_t id, bool mono = false);
    static constexpr float MONO_SHADE = 0.45f;
    static constexpr int ICON_WAIT_FRAMES = 600;

    // ---- replies
    void onSuccessShopInfo(Network::cReplyArray<Network::cShopInfo> response) override;
    void onFailedShopInfo(int errorCode) override;
    void onSuccessShopBuy(Network::cReply<Network::cShopBuyInfo> response) override;
    void onFailedShopBuy(int errorCode) override;
    void onSuccessShopBuyConsumption(Network::cReply<Network::cShopBuyInfo> response) override;
    void onFailedShopBuyConsumption(int errorCode) override;
    void onSuccessShopSell(Network::cReply<Network::cShopSell> response) override;
    void onFailedShopSell(int errorCode) override;
    void onSuccessShopShuffle(Network::cReplyArray<Network::cShopInfo> response) override;
    void onFailedShopShuffle(int errorCode) override;
    void onSuccessGetExchangeInfo(Network::cReply<Network::cExchangeInfoList> tradeList) override;
    void onFailedGetExchangeInfo(int errorCode) override;
    // A request the player gave up in the retry window leaves the shop as a refused one does: no
    // longer busy, with nothing bought or sold here.
    void onRequestDropped(Network::eListenerType type) override;
    void onSuccessExchangeItem(Network::cReply<Network::cExchangeResultInfo>) override {}
    void onFailedExchangeItem(int) override {}
    void onSuccessGetPurchaseLimit(Network::cReply<Network::cPurchaseLimitInfo> info) override;
    void onFailedGetPurchaseLimit(int errorCode) override;
    void onSuccessGetAccessoryInfoList(Network::cReply<Network::cAbleEquipAccessoryList> list) override;
    void onFailedGetAccessoryInfoList(int errorCode) override;
    // The server client stores the user record and the unit list in the session itself.
    void onSuccessGetUserInfo(Network::cReply<Network::cUserInfo>) override {}
    void onFailedGetUserInfo(int) override {}
    void onSuccessGetUserUnitList(Network::cReply<Network::cUserUnitList>) override {}
    void onFailedGetUserUnitList(int) override {}

    // The time of the last list request or reply, on the shop's time scale.
    // The shop's time scale: whole seconds of a server date-time.
    static int64_t longtime(const DateTime& t);
    static int64_t now();

  private:
    const ShopList* list(GM::eShop kind) const;
    ShopList* list(GM::eShop kind);
    const Network::cShopInfo* top(GM::eShop kind) const;
    void splitIntoLists(const std::vector<Network::cShopInfo>& reply);
    // Both purchase replies: keep the result and the number bought around `mirror`, which makes
    // the held lists follow the result.
    void bookPurchase(const Network::cReply<Network::cShopBuyInfo>& response,
                      const std::function<void(const Network::cShopBuyInfo&)>& mirror);
    static Routine CoUpdateInfo();

    std::optional<Lists> m_ShopInfo;
    std::optional<Network::cShopInfo> m_BuyResult;
    bool m_BuyDropped = false;
    bool m_SellDropped = false;
    bool m_ShuffleDropped = false;
    std::optional<Network::cShopSell> m_SellResult;
    std::vector<Network::cShopItem> m_SellItem;
    std::optional<std::vector<Network::cShopItem>> m_SellItemFix;
    std::optional<Network::cShopInfo> m_TargetItem;
    int32_t m_TargetCount = 0;
    bool m_RqUpdate = false;
    bool m_Busy = false;
    int64_t m_Lastupdate = 0;
    int32_t m_CampaignIndex = -1;
    bool m_LockStore = true;
    std::optional<Network::cPurchaseLimitInfo> m_PurchaseLimitInfo;
    bool m_LoadingPurchaseLimit = false;
    eOldType m_PurchaseAge = eOldType::OVER_20;
    int64_t m_PurchaseLimit = MAXPURCHASELIMIT;
    bool wait = false;
    std::shared_ptr<Network::cAbleEquipAccessoryList> m_AccessoryList;
    std::optional<Network::cExchangeInfo> m_ExchangePointInfo;
    bool m_ExchangePointInfoBusy = false;
    int32_t m_BuyCount = 0;
};

}  // namespace Braxo::View
