// The unit menu: the hub of the unit screens. It shows the parties one page at a time with the
// current party's four cards and its units' models on a stage, changes the current party with the
// arrows or a swipe, and leads to the owned-unit list, the party editor, the follower list, the
// growth window of a party unit and rune composition.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "framework/view_base.h"
#include "server/actions/tool_listeners.h"
#include "server/actions/unit_listeners.h"
#include "server/request_dropped.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
class cPartyList;
class cUserUnitList;
struct cItemInfoList;
struct cRuneComposeInfo;
struct cRuneComposeList;
struct cAccessoryStatus;
}  // namespace Braxo::Network

namespace Braxo::UI {
class mbUI_ElementColor;
class mbUI_PartyScroll;
class mbUI_SpriteList;
}  // namespace Braxo::UI

namespace Braxo::View {

class mbView_Unit final : public mbView_Base,
                          public Network::iGetPartyListListener,
                          public Network::iGetUserUnitListListener,
                          public Network::iComposeRuneListener,
                          public Network::iGetUserItemListListener,
                          public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbView_Unit, mbView_Base)
  public:
    static constexpr int UNIT_MAX_IN_PARTY = 4;
    static constexpr const char* HOME_POSE = "Home_Pose";
    static constexpr const char* WINDOW_COMPOSE_LIST = "ComposeList";
    static constexpr const char* WINDOW_CONFIRM_RUNE = "ConfirmRuneCompose";
    static constexpr const char* WINDOW_RUNE_RESULT = "RuneCompose";
    static constexpr const char* WINDOW_COMMON = "Common";

    // Authored.
    Ref<Text> m_PartyNumberText;
    std::vector<Ref<Picture>> m_PageItem;
    std::vector<Ref<GameObject>> m_ArrowObj;
    std::vector<Ref<GameObject>> m_PartyParent;
    Ref<UI::mbUI_PartyScroll> m_SwipeScroller;
    Ref<GameObject> m_CharaParent;
    Ref<GameObject> m_CharaScrollObj;
    std::vector<Ref<GameObject>> m_CharasParent;
    Ref<GameObject> m_UTurnParent;
    Ref<Picture> m_SourceRuneImg, m_ResultRuneImg;
    Ref<Text> m_ConfirmRuneText, m_ResultText;
    Ref<Text> m_BeforeCountText, m_AfterCountText;
    Ref<Text> m_ResultBeforeCountText, m_ResultAfterCountText;
    Ref<GameObject> m_ComposeWhite;
    Ref<UI::mbUI_ElementColor> m_LongNameTextBGColor;
    Vector3 m_UnitPosition{0, -66, -100};
    Vector3 m_UnitScale{35, 35, 35};

    std::vector<Network::cAccessoryStatus>* m_AccessoryList = nullptr;  // not used
    bool m_OpenDetail = false;
    bool m_IsEndLoad = false;
    bool m_IsHide = false;
    bool m_ListFailed = false;  // a party or unit list request of this entry failed
    bool m_IsChange = false;
    std::shared_ptr<Network::cItemInfoList> m_ItemList;
    std::shared_ptr<Network::cRuneComposeInfo> m_RuneInfo;
    std::shared_ptr<Network::cRuneComposeList> m_RuneList;
    Ref<GameObject> m_KeepWindow;
    // While a fusion's result waits for the fresh item list: the list before it, and the runes made.
    std::shared_ptr<Network::cItemInfoList> m_ItemsBeforeCompose;
    int m_ComposedCount = 0;

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    void onUpdate() override;
    void onEnable() override;

    void OnClick_UnitList();
    void OnClick_PartyFormation();
    void OnClick_FollowMonsterList();
    void OnClick_SwitchParty(int isRight);
    void OnClick_UnitIcon(int num);
    void OnClick_BackWindow();
    void UpdatePartyId(int id);

    // ---- rune compose
    void OnClick_Compose();
    void OnClick_ConfirmRuneCompose();
    void OnClick_DicideCompose();
    int64_t GetItemCount(int64_t id) const;
    // The owned count of a consumable in a list: 0 without one.
    static int64_t ItemCountIn(const Network::cItemInfoList* items, int64_t id);

    void onSuccessGetPartyList(Network::cReply<Network::cPartyList> partyList) override;
    void onFailedGetPartyList(int errorCode) override;
    void onSuccessGetUserUnitList(Network::cReply<Network::cUserUnitList>) override {}
    void onFailedGetUserUnitList(int errorCode) override;
    void onSuccessGetRuneComposeList(Network::cReply<Network::cRuneComposeList> list) override;
    void onFailedGetRuneComposeList(int errorCode) override;
    void onSuccessComposeRune(Network::cReply<Network::cRuneComposeInfo> info) override;
    void onFailedComposeRune(int errorCode) override;
    void onSuccessGetUserItemList(Network::cReply<Network::cItemInfoList> itemList) override;
    void onFailedGetUserItemList(int errorCode) override;
    void onRequestDropped(Network::eListenerType type) override;

    static void describe(Type<mbView_Unit>& type);

  private:
    Routine InitSet();
    Routine CoTuto();
    Routine InUnitDetail(int num);
    Routine LoadAll3D();
    // The downloads of the visit given up in the retry window: the player goes back to the screen
    // before, and the next visit asks for them again. False where there is none to go back to.
    bool leaveForGivenUpDownloads();
    Routine SwichParty();
    Routine ComposeAction();
    void settleItemsAfterCompose();
    void ActiveArrow(bool enable);
    void OutUnitDetail();
    void UpdateOneUnitParam(int64_t targetUnitId);
    void SetDisplayPartyInfo();
    void DisplayPartyInfo();
    void showPartyNumber();
    void showPages();
    Ref<GameObject> Create3D(Ref<GameObject> chara, GameObject& parent);
    void DestroyChara();
    void startInDirection();
    GameObject* holder(int party, int slot) const;
    UI::mbUI_SpriteList* runeList() const;
    void poseCurrent();
    void setText(const Ref<Text>& text, const std::string& value);
};

}  // namespace Braxo::View
