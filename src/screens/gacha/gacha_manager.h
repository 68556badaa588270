// The gacha model: the catalogue and prize lists as the game server last sent them, the prices,
// first-time discounts, free draws and ticket holdings worked out from them, and the draw request
// with its result. One instance per sign-in; the title drops it so that the next sign-in fetches
// afresh.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/scene/component.h"
#include "server/actions/gacha_listeners.h"
#include "server/actions/unit_listeners.h"
#include "server/records/gacha_records.h"
#include "server/records/item_records.h"
#include "server/request_dropped.h"
#include "server/user_listeners.h"

namespace Braxo::View {

class cGachaManager final : public Network::iGachaInfoListener,
                            public Network::iGachaListListener,
                            public Network::iGachaPlayListener,
                            public Network::iUserInfoListener,
                            public Network::iGetUserUnitListListener,
                            public Network::iGetUserItemListListener,
                            public Network::IGetTotalGachaListener,
                            public Network::iRequestDroppedListener {
  public:
    enum class eErr {
        None = 0,
        NotExist = 1,
        Shortage = 2,
        NoItem = 3,
        Disable11 = 4,
        NoUser = 5,
        UnKnown = 6
    };
    using dResult = std::function<void(bool)>;

    static constexpr uint32_t TICKETGACHABASE = 4000;
    static constexpr uint32_t TICKETGACHAMAX = 4999;
    static constexpr uint32_t FREE_NORMAL_MASK = 0x3A;  // First, Daily, Daily2, Daily3
    static constexpr uint32_t DAILY_MASK = 0x38;        // Daily, Daily2, Daily3

    static std::shared_ptr<cGachaManager> instance();
    static void release();

    // ---- catalogue
    void getInfo(bool force);
    void getList(bool force);
    bool GettingInfo() const { return m_GettingInfo; }
    bool GettingList() const { return m_GettingList; }
    // The last catalogue or prize-list request failed; cleared when the next one is sent.
    bool InfoFailed() const { return m_InfoFailed; }
    bool ListFailed() const { return m_ListFailed; }
    const std::vector<Network::cGachaInfo>* GachaInfoList() const { return m_GachaInfoBase.get(); }
    const std::map<uint32_t, std::vector<Network::cGachaItem>>& GachaListbyID() const {
        return m_GachaListByID;
    }
    bool IsGachaOk() const { return !m_GachaListByID.empty(); }
    Network::cGachaInfo* getGachaInfo(uint32_t gachaId);
    const std::vector<Network::cGachaItem>* getGachaList(uint32_t gachaId);
    eErr checkGacha(uint32_t gachaId);
    Network::cGachaInfo* _getinf(uint32_t gachaId);
    Network::cGachaInfo* _getinf(GM::eGachaType type);
    uint32_t GetNormalGachaID();
    uint32_t GetUnitGachaID();
    static uint32_t GetTicketGachaID() { return TICKETGACHABASE; }
    static bool IsTicket(uint32_t id) { return id >= TICKETGACHABASE && id <= TICKETGACHAMAX; }
    int getRareCount(uint32_t gachaId);

    // ---- prices; below 0 when that draw is not possible
    int CostOne(uint32_t gachaId);
    int Cost11(uint32_t gachaId);
    int CostNomal();
    int CostSeveral();
    int getNormalMax();
    int checkFree();
    bool checkFirstTimeNormal();
    bool checkDiscountOne(uint32_t gachaId);
    bool _checkDiscountOne(uint32_t gachaId) { return checkDiscountOne(gachaId); }
    bool checkDiscount11(uint32_t gachaId);
    bool checkDiscountOneUnit();
    bool checkDiscountUnit11();

    // ---- affordability
    int _getcoin();
    int _getcgem();
    eErr _checkCost(uint32_t gachaId);
    eErr check(uint32_t gachaId);
    eErr checkUnit();
    eErr check11(uint32_t gachaId);
    eErr checkNormal();
    eErr Error() const { return m_Error; }

    // ---- tickets
    int _checkTicket(uint32_t gachaId);
    int getTicket(uint32_t gachaId);
    bool _useTicket(uint32_t gachaId, int count);
    Routine GetItemList();
    Routine AccessItem(GM::eItemCategory cate, int64_t id,
                       std::function<void(const Network::cItemInfo*)> action);
    void ClearUserItemList() { ItemList.reset(); }
    std::shared_ptr<Network::cItemInfoList> ItemList;
    bool ItemLoading = false;
    // The player gave up the list of items held in the retry window: it is not asked for again
    // until the player comes to a ticket page anew.
    bool ItemListGivenUp = false;

    // ---- draws
    bool playGacha(uint32_t gachaId, GM::eGachaCost costtype);
    bool playGachaMulti(uint32_t gachaId, GM::eGachaCost costtype);
    int GachaCount() const { return m_GachaCount; }
    void setGachaCount(int count) { m_GachaCount = count < 0 ? 0 : count; }
    bool Playing() const { return m_Playing; }
    bool PlayOver() const { return m_PlayOver; }
    bool PlaySuccess() const { return m_PlaySuccess; }
    // The error code of the last failed draw; 0 after a success.
    int PlayError() const { return m_PlayError; }
    // The last draw was given up in the retry window: the server may or may not have made it.
    bool PlayGivenUp() const { return m_PlayGivenUp; }
    // Whether a draw reply holds only what the gacha can give, each unit with its record.
    static bool IsSoundResult(const Network::cGachaResult& result,
                              const std::vector<Network::cGachaItem>* prizes);
    const std::vector<Network::cGachaItem>& Result() const { return m_GachaResult; }
    const std::vector<Network::cItemInfoLightness>* BonusItem() const;
    static const std::vector<Network::cUnitData>& OldUnitList();
    void SyncUnit();
    void SyncUserInfo();

    // ---- replies
    void onSuccessGetGachaInfo(Network::cReplyArray<Network::cGachaInfo> response) override;
    void onFailedGetGachaInfo(int errorCode) override;
    void onSuccessGetGachaList(Network::cReplyArray<Network::cGachaItem> response) override;
    void onFailedGetGachaList(int errorCode) override;
    void onSuccessGachaPlay(Network::cReply<Network::cGachaResult> response) override;
    void onFailedGachaPlay(int errorCode) override;
    // A request the player gave up in the retry window: what waited for it goes on as after a
    // refused one (a draw given up draws nothing here, and the page comes back).
    void onRequestDropped(Network::eListenerType type) override;
    void onDebugGacha(int) override {}
    void onSuccessGetUserInfo(Network::cReply<Network::cUserInfo>) override {}
    void onFailedGetUserInfo(int) override {}
    void onSuccessGetUserUnitList(Network::cReply<Network::cUserUnitList>) override {}
    void onFailedGetUserUnitList(int) override {}
    void onSuccessGetUserItemList(Network::cReply<Network::cItemInfoList> itemList) override;
    void onFailedGetUserItemList(int errorCode) override;
    void OnGetTotalGachaResponse(Network::cReply<Network::ResponseGetTotalGacha> response) override;

  private:
    // The draw ends without a result.
    void endPlay(int errorCode);
    void procResult(bool success);
    void callbackPlayOver(bool success);
    // The cost kind that the gacha's kind asks for when the caller names none.
    static GM::eGachaCost costOfKind(const Network::cGachaInfo& info);
    Routine GetTotalGachaEnumerator();
    const Network::cGachaInfo* firstNormal();

    std::optional<Network::cGachaInfo> m_InfoTicketDummy;
    std::shared_ptr<std::vector<Network::cGachaInfo>> m_GachaInfoBase;
    std::shared_ptr<std::vector<Network::cGachaItem>> m_GachaListBase;
    std::vector<Network::cItemInfoLightness> m_GachaBonus;
    std::vector<Network::cGachaItem> m_GachaResult;
    std::map<uint32_t, std::vector<Network::cGachaItem>> m_GachaListByID;
    std::map<uint32_t, size_t> m_GachaInfoByID;  // index into the catalogue
    DateTime m_InfoTimeStamp = *DateTime::make(2000, 1, 1);
    DateTime m_ListTimeStamp = *DateTime::make(2000, 1, 1);
    eErr m_Error = eErr::None;
    bool m_GettingInfo = false;
    bool m_InfoFailed = false;
    bool m_ListFailed = false;
    int m_PlayError = 0;
    bool m_PlayGivenUp = false;
    uint32_t m_PlayingGacha = 0;
    bool m_GettingList = false;
    bool m_Playing = false;
    int m_CostCoin = 0;
    int m_CostGem = 0;
    std::vector<Network::cUnitData> m_OldUnitList;
    int m_GachaCount = 1;
    // The completion a draw call installs. Only the draw's own reply delivers it: a catalogue or
    // prize list that comes in while the draw is in flight would otherwise report it as a success.
    dResult m_Result;
    bool m_PlayOver = false;
    bool m_PlaySuccess = false;
    bool shouldCheckTotalGacha = false;
};

}  // namespace Braxo::View
