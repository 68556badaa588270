// The challenge (mission) screen: four tabs (normal, daily, limited, hourly), each the server's list
// of one kind in pages of twenty rows under deadline headers, with a strip of page icons. A reward
// is received with its row's button or all at once; the screen then tells what came of it,
// presents the units gained and reloads.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/view_base.h"
#include "server/actions/challenge_listeners.h"
#include "server/records/challenge_records.h"
#include "server/request_dropped.h"
#include "server/user_listeners.h"

namespace Braxo {
class Button;
class Text;
}  // namespace Braxo

namespace Braxo::UI {
class mbUI_ChallengeInfo;
class mbUI_ChallengeTab;
class mbUI_ChallengePageIcon;
}  // namespace Braxo::UI

namespace Braxo::View {

class mbView_Challenge final : public mbView_Base,
                               public Network::iGetChallengeListListener,
                               public Network::iRecieveChallengeRewardListener,
                               public Network::iUserInfoListener,
                               public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbView_Challenge, mbView_Base)
  public:
    static constexpr const char* WINDOW_ANNOUNCE = "Announce";
    static constexpr const char* WINDOW_SELECT_RECEIVE = "SelectReceive";
    static constexpr const char* WINDOW_COMMON = "Common";
    static constexpr int ChallengeListMax = 20;
    static constexpr int PageIconCount = 5;

    enum class eViewState { Normal = 0, Daily = 1, Limit = 2, Hour = 3 };

    eViewState m_viewState = eViewState::Daily;
    // Authored.
    Ref<GameObject> m_challengeInfoPrefab;
    Ref<GameObject> m_challengeListParent;
    Ref<GameObject> m_challengeDurationPrefab;
    std::vector<Ref<GameObject>> m_challengeDurationList;
    Ref<GameObject> m_challengePageIconPrefab;
    Ref<Button> m_allRecieveButton;
    std::vector<Ref<Button>> m_switchButton;
    Ref<Text> m_allRecieveText;
    Ref<GameObject> m_challengePageListParent;
    std::vector<Ref<UI::mbUI_ChallengeTab>> m_challengeTabList;
    std::vector<Ref<UI::mbUI_ChallengeInfo>> m_challengeList;
    Ref<GameObject> m_challengeNontTextobj;
    Ref<GameObject> m_mask;
    bool m_hasNeedResetScroll = false;
    int m_resetCount = 0;
    int m_selectIndex = 0;
    int m_indexObject = 0;
    int m_indexCenter = 2;
    bool m_initFlag = false;
    std::optional<Network::cChallengeInfoList> m_normalChallengeList, m_dailyChallengeList,
        m_dateChallengeList, m_hourChallengeList;
    std::vector<Ref<UI::mbUI_ChallengePageIcon>> m_pageIconList;

    void onEnable() override;
    void onStart() override;
    void onLateUpdate() override;
    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;

    void OnClick_Normal();
    void OnClick_Daily();
    void OnClick_Limit();
    void OnClick_Hour();
    void OnClick_ChangePage(int step);
    void OnClick_AllReceive();
    void OnClick_Back();
    void OnClick_SelectReceive();
    void OnClick_Close();
    void OnClick_Ok();
    void OnClick_Receive(const Network::cChallengeInfo& info);

    // The cached list of the tab shown; none until loaded.
    const Network::cChallengeInfoList* getList() const;
    static void setParent(GameObject& child, GameObject& parent);

    void onSuccessGetChallengeList(Network::cReply<Network::cChallengeInfoList> list) override;
    void onFailedGetChallengeList(int errorCode) override;
    void onSuccessGetChallengeStateList(Network::cReply<Network::cChallengeStateList> list) override;
    void onFailedGetChallengeStateList(int errorCode) override;
    void onRequestDropped(Network::eListenerType type) override;
    void onSuccessRecieveChallengeReward(
        Network::cReply<Network::cRecieveChallengeRewardList> reward) override;
    void onFailedRecieveChallengeReward(int errorCode) override;
    void onSuccessRecieveAllChallengeRewards(
        Network::cReply<Network::cRecieveChallengeRewardList> rewardList) override;
    void onFailedRecieveAllChallengeRewards(int errorCode) override;
    void onSuccessGetUserInfo(Network::cReply<Network::cUserInfo> response) override;
    void onFailedGetUserInfo(int errorCode) override;

    // Where the page icons stand, as the layout leaves them: the slot of the page shown and the
    // page each slot shows (-1 for a hidden slot).
    struct sPageStrip {
        int indexObject = 0;
        std::array<int, PageIconCount> pages{};
    };
    static sPageStrip layoutPageStrip(int selectIndex, int indexObject, int indexCenter, int count);

    static void describe(Type<mbView_Challenge>& type);

  private:
    // A list on its way that takes the page only once it is there: a tab not yet loaded, or a
    // reload after a receipt (the tab shown again at its page, or after receiving all the daily
    // tab from the top with every list anew). Until then the page shows what it showed, and a
    // request that fails, or that the player gives up at the retry window, leaves it so.
    struct sPendingList {
        eViewState tab = eViewState::Daily;
        bool afresh = false;
    };
    std::optional<sPendingList> m_pendingList;
    // The tab whose cached list a receipt has outdated; it stays only while that tab is shown.
    std::optional<eViewState> m_outdatedTab;

    void enterTab();
    void reloadAfterReceipt(bool all);
    void switchTab(eViewState tab);
    void takePendingList();
    void forgetPendingLists();
    void resetTabDisplay();
    void requestList(eViewState tab);
    std::optional<Network::cChallengeInfoList>& cacheOf(eViewState tab);
    void changeChallengeList(eViewState tab);
    Routine waitIconsThenDisplay();
    void displayChallengeList();
    void setChallengeList();
    void clearDurations();
    void moveListTop();
    void openLoading();
    void closeLoading();
    Routine receiveResult(Network::cReply<Network::cRecieveChallengeRewardList> reply, bool all);
    Routine notice(std::string text);
};

}  // namespace Braxo::View
