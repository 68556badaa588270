// The ranking board of the point event: two pages, the event's total ranking and the ranking of
// one day, each with its ranker list and the player's own row, and a day window that lists the
// event's days eight to a page with page icons. It fetches the event record on entering and a
// day's ranking when a day is picked; its back button returns to the point event screen, which it
// tells which page was showing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/datetime.h"
#include "framework/view_base.h"
#include "server/actions/event_listeners.h"
#include "server/request_dropped.h"

class mbRankerScrollControl;

namespace Braxo {
class ScrollRect;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cPointRankingEventInfo;
struct cPointRankingInfo;
struct cRankingUserInfo;
}  // namespace Braxo::Network

namespace Braxo::UI {
class mbUI_ScoreRanking;
}

namespace Braxo::View {

class mbView_PointRanking final : public mbView_Base,
                                  public Network::iGetPointRankingEventInfoListener,
                                  public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbView_PointRanking, mbView_Base)
  public:
    static constexpr const char* WINDOW_SELECT = "Select";
    static constexpr int SELECT_ITEM_MAX = 8;
    static constexpr int RANKING_FIXED_COUNT = 7;
    static constexpr int64_t TIME_SEC = 86400;
    static constexpr int64_t kEventId = 6001001001;

    // Authored.
    Ref<GameObject> m_TotalRankingObj;
    Ref<GameObject> m_DailyRankingObj;
    Ref<Text> m_TotalRankingPeriod;
    Ref<Text> m_Daily;
    Ref<GameObject> m_ParentObj;      // the day window's slot buttons
    Ref<GameObject> m_PageParentObj;  // its page icons
    Ref<Text> m_SelectDailyTxt;       // the shown day, as the day window reads it back
    Ref<ScrollRect> m_TotalScroll;
    Ref<ScrollRect> m_DailyScroll;
    Ref<UI::mbUI_ScoreRanking> m_UserInfoT;
    Ref<UI::mbUI_ScoreRanking> m_UserInfoD;
    std::vector<Ref<Text>> m_UserNameText;
    Ref<GameObject> m_MyRankPrefab;
    Ref<::mbRankerScrollControl> m_ScrollTotal;
    Ref<::mbRankerScrollControl> m_ScrollDaily;

    std::shared_ptr<Network::cPointRankingEventInfo> m_RankingInfo;
    bool m_IsTotal = true;
    int m_SelectItemPage = 0;

    // The page to open on; the point event screen sets it on its way here.
    void IsTotal(bool isTotal) { m_IsTotal = isTotal; }

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;

    void OnClick_Arrow();
    void OnClick_SelectDaily();
    void OnClick_SelectItemArrow(int isRight);
    void OnClick_DicideSelectItem(int num);
    void OnClick_Close();
    void OnClick_Back();

    void onSuccessGetPointRankingEventInfo(Network::cReply<Network::cPointRankingEventInfo> info) override;
    void onFailedGetPointRankingEventInfo(int errorCode) override;
    void onSuccessGetDailyPointRankingInfo(Network::cReply<Network::cPointRankingInfo> info) override;
    void onFailedGetDailyPointRankingInfo(int errorCode) override;
    void onRequestDropped(Network::eListenerType type) override;
    void showDailyUnranked();

    // Row binding for a list's own-binding event.
    void SetRankerParam(Ref<GameObject> row, int number, int arrayNumber);

    void CreateRankingAction();
    void CreateRanking(Network::cPointRankingInfo* ranking, ::mbRankerScrollControl* list);
    void SetUserRank(Network::cRankingUserInfo info, UI::mbUI_ScoreRanking* row);
    void SetSelectDaily();
    void UpdatePageNum(int enableCondition);

    static void describe(Type<mbView_PointRanking>& type);

  private:
    Routine Init();
    DateTime startDate() const;
    int lastPage() const;
    bool totalShown() const;
};

}  // namespace Braxo::View
