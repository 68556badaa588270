// The weekly ranking: the dates of one week's term, its rankers on a pair of ranker lists (a new
// term is filled into the hidden one and slides in while the other slides out), the player's own
// place and points, the term arrows and picker, and the window of the term's rank and point
// rewards with its rows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "framework/view_base.h"
#include "framework/window_base.h"
#include "server/records/ranking_records.h"
#include "server/request_dropped.h"
#include "server/user_listeners.h"

class mbRankerScrollControl;

namespace Braxo {
class Button;
class ScrollRect;
class Text;
}  // namespace Braxo

namespace Braxo::UI {
class mbUI_ItemSimpleInfo;
class mbUI_RankingTermButton;
class mbUI_UnitSimpleInfo;
}  // namespace Braxo::UI

namespace Braxo::View {

class mbViewDirection;
class mbWindow_SelectRankingTerm;
class mbWindow_WeeklyRankingReward;

// Listens for the replies to its own two requests and for requests that were dropped. At most one
// board is kept at a time, in m_rankingDetailInfo, and the visible rows are filled from it.
class mbView_WeeklyRanking final : public mbView_Base,
                                   public Network::iGetWeeklyRankingListListener,
                                   public Network::iGetWeeklyRankingListener,
                                   public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbView_WeeklyRanking, mbView_Base)
  public:
    static constexpr const char* WINDOW_SELECT_RANKING = "SelectRankingWeek";
    static constexpr const char* WINDOW_REWARD = "Reward";
    // The number of rankers up to which the list does not scroll.
    static constexpr int RankingFixedCount = 4;
    // Slots in m_rankingUIList, not fixed lists: after each slide the entries change places, so
    // slot 0 is the list on view and slot 1 the one to fill next.
    static constexpr int CurrentRanking = 0;
    static constexpr int NextRanking = 1;
    // Size of the slide; the sign, chosen for each slide, gives the side.
    static constexpr float kSlideDistance = 250;

    // The parts that make up one list. They are swapped as a unit, so a part added here moves
    // along with its list.
    class cRankingInfo {
      public:
        Ref<GameObject> m_RankingListParent;
        Ref<ScrollRect> m_ScrollRect;
        Ref<mbViewDirection> m_Direction;
        Ref<::mbRankerScrollControl> m_Scroll;

        static void describe(Type<cRankingInfo>& type);
    };

    // Authored.
    Ref<Text> m_rankingTermText;
    // Needs two entries for a board to be shown; with fewer, setRankingParameter returns without
    // drawing.
    std::vector<cRankingInfo> m_rankingUIList;
    Ref<Text> m_userRankText;
    Ref<GameObject> m_rankNoneObj;
    Ref<Text> m_userNameText;
    Ref<Text> m_userPointText;
    Ref<UI::mbUI_UnitSimpleInfo> m_userAvatarInfo;
    Ref<mbWindow_SelectRankingTerm> m_selectRankingTerm;
    Ref<mbWindow_WeeklyRankingReward> m_rankingReward;
    Ref<Text> m_leftTopText;
    Ref<GameObject> m_myRankObj;
    // The term arrows, shown when there are at least two weeks.
    std::vector<Ref<GameObject>> m_changeTermButtonObjs;
    Ref<Button> m_rewardButton;

    // Index into the list of weeks. It changes as soon as a week is chosen, so until the reply
    // comes it can be ahead of m_rankingDetailInfo.
    int m_currentRankingTermIndex = 0;
    // Null until a list reply arrives in this stay; an empty list means that it arrived without
    // weeks.
    std::shared_ptr<Network::cWeeklyRankingList> m_rankingList;
    // The board last drawn, shared with the reward window. Null until the stay's first board,
    // which is how termFailed knows that there is nothing to keep.
    std::shared_ptr<Network::cWeeklyRankingDetail> m_rankingDetailInfo;
    // Worked out when a board is filled, and applied to its list after the swap.
    bool m_isEnableScroll = false;
    bool m_isDirectionRight = false;
    // True from the first OnEnter of a stay until OnLeave.
    bool m_isEnter = false;
    // Set once the closing work in onUpdate has been done for this stay.
    bool m_isRunCloseDirection = false;

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    void onUpdate() override;

    void OnClick_Term();
    void OnClick_SelectTerm(Ref<UI::mbUI_RankingTermButton> button);
    void OnClick_MoveTerm(int step);
    void OnClick_Reward();
    void OnClick_Close();
    void OnClick_Back();
    void OnClick_RankingsReward();
    void OnClick_PointReward();
    // The row number counts from zero; arrayNumber is not used.
    void SetWeeklyRankerParam(Ref<GameObject> row, int number, int arrayNumber);

    void onSuccessGetWeeklyRankingList(Network::cReply<Network::cWeeklyRankingList> rankingList) override;
    void onFailedGetWeeklyRankingList(int errorCode) override;
    void onSuccessGetWeeklyRanking(Network::cReply<Network::cWeeklyRankingDetail> rankingInfo) override;
    void onFailedGetWeeklyRanking(int errorCode) override;
    // A board given up in the retry window shows as one that failed.
    void onRequestDropped(Network::eListenerType type) override;

    // Ranks by points in list order: equal points share the rank of the first of them.
    static int64_t displayRank(const std::vector<Network::cRankingUserInfo>& rankers, int number);
    static void setTransformParent(Transform& parent, Transform& child);

    static void describe(Type<mbView_WeeklyRanking>& type);

  private:
    void listFailed();
    void termFailed();
    void setRankingTermText();
    void requestTerm();
    // A coroutine: it returns to its caller before the board is drawn, so code after startRoutine
    // must not count on the new board.
    Routine showRanking(std::shared_ptr<Network::cWeeklyRankingDetail> detail);
    void setRankingParameter(std::shared_ptr<Network::cWeeklyRankingDetail> detail, int slot);
    void createUserPointRank(int64_t rank, int64_t point);
    void runSlideDirection();
    Routine slide();
    Routine setListParam();
    void swapRankingList();
    void checkBackButton();
    void showScrollArea(int slot, bool on);
    bool rewardShown() const;
    bool pickerShown() const;
    void closePicker();
    void setRewardButton(bool on);
    void openLoading();
    void closeLoading();
};

// Shows the rank rewards or the point rewards of one board, one page at a time, with a popup for a
// clicked item. Changing the board goes through setWeeklyRankingRewardInfo, which always rebuilds
// the rows.
class mbWindow_WeeklyRankingReward final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_WeeklyRankingReward, mbWindow_Base)
  public:
    // Authored.
    Ref<GameObject> m_rankInfoParent;
    Ref<ScrollRect> m_rankInfoScrollRect;
    Ref<GameObject> m_rankInfoPrefab;
    Ref<GameObject> m_pointInfoPrefab;
    Ref<Button> m_rankingButton;
    Ref<Button> m_pointButton;
    Ref<GameObject> m_itemInfoWindow;

    std::shared_ptr<Network::cWeeklyRankingDetail> m_rewardInfo;
    // Starts as Rank, so a first setRewardType(Rank) called directly would see no change and build
    // nothing; setWeeklyRankingRewardInfo sets None beforehand.
    GM::eWeeklyRankingRewardType m_rewardType = GM::eWeeklyRankingRewardType::Rank;
    // Set when rows are rebuilt, cleared by the next onUpdate that has a scroll rect.
    bool m_isNeedResetPosition = false;
    // False until setIcon has run with no resources loading.
    bool m_isLoadedIcon = false;
    // The icon the popup belongs to, empty while it is hidden.
    Ref<UI::mbUI_ItemSimpleInfo> m_displayItemInfo;
    // The popup's local position right after the click, from which its drift is measured.
    Vector3 m_displayItemPosition0{};

    void setWeeklyRankingRewardInfo(std::shared_ptr<Network::cWeeklyRankingDetail> info);
    void setRewardType(GM::eWeeklyRankingRewardType type);
    void OnClick_RankingRewards();
    void OnClick_PointRewards();
    void OnClick_ItemIcon(Ref<UI::mbUI_ItemSimpleInfo> icon);
    void OnClick_ItemInfoWindow();

    void onUpdate() override;
    static void describe(Type<mbWindow_WeeklyRankingReward>& type);

  private:
    void setRewardList();
    void setIcon();
    void placePopup();
    void hidePopup();
};

}  // namespace Braxo::View

namespace Braxo::UI {

// One row of the reward window: a title for the band and an icon for each of its items. The clicks
// are passed on to the window, which owns the single popup.
class mbUI_RankingRewardInfo final : public Component {
    BRAXO_OBJECT(mbUI_RankingRewardInfo, Component)
  public:
    // Authored.
    Ref<Text> m_rankText;
    Ref<GameObject> m_itemListParent;
    Ref<GameObject> m_itemPrefab;

    void setRewardInfo(const Network::cWeeklyRankingRewardInfo& info, GM::eWeeklyRankingRewardType type,
                       View::mbWindow_WeeklyRankingReward* window);
    // For ranks, min and max are places; for points they are the ends of a band of points.
    static std::string getTitleText(int64_t min, int64_t max, GM::eWeeklyRankingRewardType type);

    static void describe(Type<mbUI_RankingRewardInfo>& type);
};

}  // namespace Braxo::UI
