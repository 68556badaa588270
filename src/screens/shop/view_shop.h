// The shop screen: an entry button for each shop and, above them, a banner for each campaign set
// sold over the counter. A tap opens that shop's window over the screen and the screen waits until
// the window is gone; an option of the view change opens one shop at once.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/view_base.h"
#include "screens/shop/shop_manager.h"
#include "server/purchase_listeners.h"
#include "server/purchase_records.h"
#include "server/request_dropped.h"

namespace Braxo {
class ScrollRect;
}

namespace Braxo::View {

class mbView_Shop final : public mbView_Base,
                          public Network::IGetPurchaseInfoListener,
                          public Network::ICheckWeeklyPackageListener,
                          public Network::ICheckDailyPackageListener,
                          public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbView_Shop, mbView_Base)
  public:
    // What the screen's routine does next.
    enum class eShopCondition {
        None = 0,
        GemShop = 1,
        ItemShop = 2,
        Guerrilla = 3,
        SellItem = 4,
        Stamina = 5,
        EquipWorkShop = 6,
        PointShop = 7,
        ExchangeItem = 8,
        OverTherCounter = 100,
        StandBy = 1000,
        Setup = 1001,
    };

    static constexpr const char* WINDOW_AGE = "CertifyAge";
    static constexpr const char* WINDOW_OVER = "CertifyOver";
    static constexpr const char* WINDOW_YOUTH = "CertifyYouth";
    static constexpr const char* WINDOW_STAMINA = "RecoveryStamina";
    static constexpr const char* WINDOW_EXCHANGE = "ExchangeItem";
    static constexpr const char* WINDOW_COMMON = "Common";
    static constexpr float m_BannerWidthMax = 500;

    // Authored.
    Ref<GameObject> m_SrcOverCounterBtn;
    Ref<GameObject> m_ParentBanner;
    Ref<ScrollRect> m_ScrollView;

    std::map<std::string, eShopCondition> m_DicOption;
    eShopCondition m_Condition = eShopCondition::None;
    const cShopManager::Lists* m_ShopInfo = nullptr;
    Ref<mbViewDirection> m_Direction;
    std::optional<Network::cShopInfo> m_TargetOverCounter;
    Ref<GameObject> m_ViewChild;
    std::vector<Ref<GameObject>> m_OverCounter;
    std::vector<int32_t> UserPurchaseList;
    std::vector<int32_t> UnavailableWeeklyPackageStoreIdList;
    std::vector<int32_t> UnavailableDailyPackageStoreIdList;
    bool hasGetPurchaseInfoFinished = false;
    bool hasCheckWeeklyPackageFinished = false;
    bool hasCheckDailyPackageFinished = false;

    static inline Ref<mbView_Shop> m_Instance;
    static inline bool m_RqCancel = false;

    // A shop screen is entered and has begun to leave.
    static bool ReqCancel() { return static_cast<bool>(m_Instance) && m_RqCancel; }

    void OnEnter(OnEnterHandler handler) override;
    void OnPreLeave() override;
    void OnLeave(OnLeaveHandler handler) override;

    void OnClickEntry(int ent);
    void OnClickItem(Ref<GameObject> itm);
    void OpenLoading();
    void CloseLoading();
    // The age-bracket dialogue: the age window and, for a young bracket, its follow-up; reports the
    // last verdict, none when a window closed without one.
    Routine CheckAge(std::function<void(int)> getresult, int32_t cost);
    // The present notice: a common dialog saying how many presents went to the present box.
    Routine PresentInfo(int32_t count);
    void InitDirection();
    Routine WaitDirection();

    void OnSuccessGetPurchaseInfo(
        Network::cReplyArray<Network::ResponseGetPurchaseInfo> responseArray) override;
    void OnFailedGetPurchaseInfo(int errorCode) override;
    void GetAvailableWeeklyPackages(
        Network::cReplyArray<Network::ResponseCheckWeeklyPackage> responseArray) override;
    void OnFailedCheckWeeklyPackage(int errorCode) override;
    void GetAvailableDailyPackages(
        Network::cReplyArray<Network::ResponseCheckDailyPackage> responseArray) override;
    void OnFailedCheckDailyPackage(int errorCode) override;
    // A query given up in the retry window counts as a failed one: the ids last known are kept.
    void onRequestDropped(Network::eListenerType type) override;

    // The state an option of a view change names, or None.
    eShopCondition conditionOfOption(const std::string& option) const;
    // Whether the banners would show the paid entry, by the bought and unavailable lists.
    bool bannerAllowed(const Network::cShopInfo& entry) const;

    void onCreate() override;
    static void describe(Type<mbView_Shop>& type);

  private:
    Routine Execute();
    Routine Setup();
    Routine SyncInfo();
    Routine SetupExBanner();
    Routine runShop(eShopCondition state);
    void ClearExBanner();
    Routine askAge(const char* name, std::shared_ptr<int> verdict);
};

}  // namespace Braxo::View
