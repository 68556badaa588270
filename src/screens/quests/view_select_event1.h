// The endless-floor event: a tower of floors climbed in sets of a few floors a battle. The event
// panel shows the term, the time left, the highest floor, the start floor chosen among the
// checkpoints and the rewards of reaching floors; the set list shows the next set and the sets
// cleared, four to a page, each starting a climb through the sortie window. After a battle of the
// event the screen opens on the set list.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "content/gm_enums.h"
#include "engine/base/math.h"
#include "screens/quests/view_select_event_common.h"
#include "server/actions/event_listeners.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cInfiniteEventInfo;
struct cInfiniteEventRewardList;
}  // namespace Braxo::Network

namespace Braxo::UI {

class mbItemInfoWindowController;

// One set of floors on the set list: its floors, clear rank and the time left in the event.
class mbUI_InfiniteTryQuestButton final : public Component {
    BRAXO_OBJECT(mbUI_InfiniteTryQuestButton, Component)
  public:
    using dCallBackFunction = std::function<void(int64_t stageId)>;

    // Authored.
    Ref<GameObject> m_disableButtonObj;
    Ref<Text> m_timeLimitText;
    Ref<Text> m_stageTitleText;
    Ref<Text> m_stageNameText;
    Ref<Picture> m_icon;
    Ref<Picture> m_clearRank;

    std::string m_limitTimeStamp;
    int64_t m_startStageId = 0;
    dCallBackFunction m_questButtonFunction;

    void setParameter(int64_t stageId, const std::string& limitTimeStamp, int battleCount,
                      GM::eResultRank rank, bool enable);
    void setEnableButton(bool enable);
    void QuestButtonTapFunction(dCallBackFunction function) { m_questButtonFunction = std::move(function); }
    void OnClick_QuestButton();

    void onUpdate() override;
    static void describe(Type<mbUI_InfiniteTryQuestButton>& type);
};

}  // namespace Braxo::UI

namespace Braxo::View {

class mbView_SelectEvent1 final : public mbView_SelectEventCommon,
                                  public Network::iGetInfiniteEventInfoListener {
    BRAXO_OBJECT(mbView_SelectEvent1, mbView_SelectEventCommon)
  public:
    static constexpr const char* WINDOW_SELECT = "Select";
    static constexpr int SELECT_ITEM_MAX = 8;                // checkpoints a page
    static constexpr int SELECT_BUTTON_MAX_COUNT = 4;        // sets a page of the set list
    static constexpr int64_t kFirstFloorStage = 4001000001;  // floor f: this + f × 1000
    static constexpr int64_t kFloorStep = 1000;
    static constexpr int kPageIconsFixed = 5;  // the page icons run from page 0 while the page is below

    // Authored.
    Ref<Text> m_PeriodTxt;
    Ref<Text> m_MostCheckPointHierarchyTxt;
    Ref<Text> m_SelectHierarchyTxt;
    Ref<Text> m_EndTimeTxt;
    Ref<GameObject> m_HierarchyParent;
    Ref<GameObject> m_RewardInfoWin;
    Ref<GameObject> m_RewardScrollParent;
    Ref<GameObject> m_RewardItemPrefab;
    Ref<GameObject> m_NewRecodeObj;
    Ref<GameObject> m_NotPointObj;
    Ref<GameObject> m_PageParentObj;
    Ref<UI::mbItemInfoWindowController> m_itemWindowController;
    Ref<GameObject> m_QuestButtonBase;
    Ref<GameObject> m_QuestButtonParent;
    Ref<GameObject> m_TopMenu;
    Ref<GameObject> m_SelectMenu;
    Ref<GameObject> m_AllClearObj;

    std::shared_ptr<Network::cInfiniteEventInfo> m_InfiniteEventInfo;
    std::shared_ptr<Network::cInfiniteEventRewardList> m_RewardList;
    int m_SelectHierarchy = 0;
    Vector2 m_RewardScrollPos{};
    int m_SelectItemPage = 0;

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    bool onTapBackButton() override;
    bool isEventEnd() override;
    void getEventStageList() override;

    void onSuccessGetInfiniteEventInfo(Network::cReply<Network::cInfiniteEventInfo> info) override;
    void onFailedGetInfiniteEventInfo(int errorCode) override;
    void onSuccessGetInfiniteAllRewardList(Network::cReply<Network::cInfiniteEventRewardList> list) override;
    void onFailedGetInfiniteAllRewardList(int errorCode) override;

    void OnClick_Start();
    void OnClick_SelectHierarchy();
    void OnClick_SelectItemArrow(int step);
    void OnClick_DicideSelectItem(int position);
    void OnClick_Reward();
    void OnClick_CloseWin(bool unused);
    void OnClick_Close();
    void OnClick_ItemInfoWindow();
    void OnClick_EventDetail();
    void OnClick_SeleceMenu();
    // The back button: from the set list to the event panel, else to the quest list.
    void OnClick_BackEndless();
    void OnClick_SelectArrow(int step);
    void OnClick_SelectStage(int64_t stageId);

    int GetCheckPointCount() const;
    int64_t GetLoopFloorCount() const;
    int GetMaxPage() const;
    int GetSelectStageCount() const;
    int64_t getFloorId() const;
    int GetMaxSelectPage() const;
    void SetSelectMenu();
    void UpdateSelectMenu();
    void UpdatePageNumber(int lastPage);
    static void SetText(Text* text, const std::string& content);

    // The start floor a checkpoint entry offers: floor 1 for entry 1, the next floor otherwise.
    static int64_t startFloorOf(int64_t checkPoint) { return checkPoint == 1 ? 1 : checkPoint + 1; }
    // The checkpoint before the last one that the result screen offers to stop at.
    static int64_t checkPointBeforeLast(const Network::cInfiniteEventInfo& info, int64_t totalFloors);
    // The floor a climb starts from until a checkpoint is chosen: a set back from the highest
    // floor reached, and floor 1 at the least (a tower not yet climbed has no floor 0).
    static int64_t defaultStartFloor(int64_t currentFloor, int battleCount);
    // The last index of pages of `perPage` for `count` entries (-1 for none).
    static int lastPageOf(int count, int perPage);

    void onUpdate() override;
    static void describe(Type<mbView_SelectEvent1>& type);

  private:
    bool m_selectMenuShown = false;
    // The back key is taken from the back-key manager while the floors list shows, so that it goes
    // back to the tower's panel as the list's Back does.
    bool m_backKeyTaken = false;
    void takeBackKey();
    int64_t totalFloors() const;
    Routine setUpRoutine();
    void fillCheckPoints();
    void fillRewards();
    void wrapPage(int step, int lastPage);
    void fadeEventPanel(bool in);
    Routine StartSelectMenuDirection(bool open);
};

}  // namespace Braxo::View
