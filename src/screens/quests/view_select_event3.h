// The selection screen of the point-ranking event: the player fights the event boss at a level of
// their choice, each level a stage that costs entry keys, and the points won go into a total and a
// daily ranking. The screen shows the period, the time left, the keys held, the player's points, a
// level chooser in pages of eight, the player's neighbours in both rankings on two swiped pages,
// and the reward tiers of both.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "screens/quests/view_select_event_common.h"
#include "server/actions/event_listeners.h"

namespace Braxo {
class Animator;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cPointRankingEventInfo;
struct cPointRankingInfo;
struct cRankingUserInfo;
}  // namespace Braxo::Network

namespace Braxo::UI {
class mbItemInfoWindowController;
class mbUI_SwipeScroller;
}  // namespace Braxo::UI

namespace Braxo::View {

class mbUI_Notice;

class mbView_SelectEvent3 final : public mbView_SelectEventCommon,
                                  public Network::iGetPointRankingEventInfoListener {
    BRAXO_OBJECT(mbView_SelectEvent3, mbView_SelectEventCommon)
  public:
    static constexpr const char* WINDOW_ANNOUNCE2 = "Announce2";
    static constexpr const char* WINDOW_SELECT = "Select";
    static constexpr int SELECT_ITEM_MAX = 8;
    static constexpr const char* POINT_TEXT_GREEN = "<color=#7DDB01FF>{0:#,0}</color> pts";
    static constexpr int kPageIconLead = 4;  // icons shown before the current page once it is past 4

    // Authored.
    Ref<Text> m_PeriodTxt;
    Ref<Text> m_KeyTxt;
    std::vector<Ref<Text>> m_PointRankingTotalTxt;
    std::vector<Ref<Text>> m_PointRankingDailyTxt;
    Ref<Text> m_BossLvTxt;
    Ref<Text> m_EndTimeTxt;
    Ref<UI::mbUI_SwipeScroller> m_Scroll;
    std::vector<Ref<GameObject>> m_OnTotalRanking;
    std::vector<Ref<GameObject>> m_OnDailyRanking;
    Ref<GameObject> m_ParentObj;
    Ref<GameObject> m_PageParentObj;
    std::vector<Ref<GameObject>> m_SimpleTotalRankingParent;
    std::vector<Ref<GameObject>> m_SimpleDailyRankingParent;
    Ref<GameObject> m_RankPrefab;
    Ref<GameObject> m_RewardScrollParent;
    Ref<GameObject> m_RewardItemPrefab;
    Ref<GameObject> m_ItemInfoWin;
    Ref<Animator> m_KeyLight;
    Ref<UI::mbItemInfoWindowController> m_ItemWindowController;

    Ref<mbUI_Notice> m_Notice;  // the text of the not-enough-keys notice, found in its window

    bool m_IsTotal = true;
    int m_SelectItemPage = 0;
    std::shared_ptr<Network::cPointRankingEventInfo> m_Info;
    Vector2 m_RewardScrollPos{0, 0};
    int64_t m_BossLv = 0;

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    void startCurrentViewDirection(bool isInDirection, bool isAuto) override;
    bool onTapBackButton() override;
    bool isEventEnd() override;
    void OnClick_Back() override;
    void changeViewFunction() override;
    // The event again, then the background fade.
    void getEventStageList() override;

    void onSuccessGetPointRankingEventInfo(Network::cReply<Network::cPointRankingEventInfo> info) override;
    void onFailedGetPointRankingEventInfo(int errorCode) override;
    void onSuccessGetDailyPointRankingInfo(Network::cReply<Network::cPointRankingInfo>) override {}
    void onFailedGetDailyPointRankingInfo(int errorCode) override;

    void Init();
    void SetText(const Ref<Text>& text, const std::string& content);
    void CreateNearRanking(const Network::cPointRankingInfo& info,
                           const std::vector<Ref<GameObject>>& parents);
    void CreateRanker(GameObject& parent, const Network::cRankingUserInfo& ranker, int64_t ownRank);

    void OnClick_Reward();
    void OnClick_RewardSwitch(bool isTotal);
    void SetRewardItem(const Network::cPointRankingInfo& info);
    void OnClick_CloseRewardWin();
    void SetRankingBtnImg(bool isTotal);
    void OnClick_Arrow(bool isRight);
    // The tabs follow the board the scroller shows.
    void onScrollPage(int page);
    void OnClick_ItemInfoWin();

    void OnClick_SelectBossLv();
    void SetSelectBossLv();
    void OnClick_DicideSelectItem(int position);
    void OnClick_CloseWin(bool enable);
    void OnClick_SelectItemArrow(int step);
    void UpdatePageNum(int lastPage);

    void OnClick_QuestSortiePreparations();
    void OnClick_Ranking(bool isTotal);
    void OnClick_RankingButton();
    // Called by the point ranking board when it is left.
    void SetRanking(bool isTotal);

    // The last page of the level chooser for a highest level of `maxLevel`, counted from 0.
    static int lastPageOf(int64_t maxLevel);
    // The level on button k of page p, or 0 where the button is hidden.
    static int64_t levelOn(int64_t maxLevel, int page, int button);
    // The first page the page icons stand for.
    static int firstIconPage(int page) { return page < kPageIconLead + 1 ? 0 : page - kPageIconLead; }

    void onUpdate() override;
    static void describe(Type<mbView_SelectEvent3>& type);

  private:
    Routine rankerRoutine();
    Ref<mbViewDirection> thirdDirection();
    int64_t maxLevel() const;
    bool scrollerOnTotal() const;
};

}  // namespace Braxo::View
