// The party editor: the current party's four slot cards with their units' models, an edit copy of
// the party that must stay within the user's party cost, the owned-unit grid to fill a slot, the
// change window that compares two units, rearranging the slots by drag, paging between the five
// parties, and saving the whole party list on OK or before switching or leaving.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "framework/view_base.h"
#include "server/actions/unit_listeners.h"
#include "server/request_dropped.h"

namespace Braxo {
class Animator;
class Button;
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
class cPartyList;
struct cPartyInfo;
class cUnitData;
class cUserUnitList;
struct cItemInfoList;
}  // namespace Braxo::Network

namespace Braxo::UI {
class mbUI_DragUnitIcon;
class mbUI_ElementColor;
class mbUI_PartyScroll;
class mbUI_UnitInfo;
}  // namespace Braxo::UI

namespace Braxo::View {

class mbGridScrollControl;

// One model of the first load waiting to be placed.
class cRelocationUnitInfo {
  public:
    cRelocationUnitInfo(int pId, int64_t uId, int num, Ref<GameObject> unit)
        : m_partyId(pId), m_unitId(uId), m_number(num), m_unit(std::move(unit)) {}
    int GetPartyId() const { return m_partyId; }
    int GetNumber() const { return m_number; }
    int64_t UnitId() const { return m_unitId; }
    const Ref<GameObject>& Unit() const { return m_unit; }
    void setUnit(Ref<GameObject> unit) { m_unit = std::move(unit); }

  private:
    int m_partyId;
    int64_t m_unitId;
    int m_number;
    Ref<GameObject> m_unit;
};

class mbView_PartyFormation final : public mbView_Base,
                                    public Network::iUpdatePartyListListener,
                                    public Network::iGetUserUnitListListener,
                                    public Network::iGetPartyListListener,
                                    public Network::iLookNewUnitListener,
                                    public Network::iGetUserUnitInfoListener,
                                    public Network::iGetUserItemListListener,
                                    public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbView_PartyFormation, mbView_Base)
  public:
    static constexpr const char* WINDOW_UNIT_LIST = "UnitList";
    static constexpr const char* WINDOW_CHANGE_UNIT = "ChangeUnit";
    static constexpr const char* WINDOW_ERROR = "Error";
    static constexpr const char* WINDOW_CONFIRM = "Confirm";
    static constexpr const char* WINDOW_COMMON = "Common";
    static constexpr const char* WINDOW_CONFIRM_PARTY_SKILL = "ConfirmPartySkill";
    static constexpr int UNIT_MAX_IN_PARTY = 4;
    static constexpr const char* OUT_BUTTON_NAME = "Unit048";
    static constexpr const char* IN_BUTTON_NAME = "Info058";
    using Slots = std::array<int64_t, 4>;

    // Authored.
    Ref<Text> m_SortModeTxt;
    Ref<Text> m_TotalCostTxt;
    Ref<Text> m_MaxCostTxt;
    Ref<Button> m_OkBtn;
    std::vector<Ref<GameObject>> m_ArrowObj;
    Ref<Text> m_PartyNumberText;
    std::vector<Ref<GameObject>> m_PartyParent;
    Ref<UI::mbUI_PartyScroll> m_SwipeScroller;
    Ref<UI::mbUI_UnitInfo> m_BeforeUnitInfo, m_AfterUnitInfo;
    Ref<Text> m_BeforeUnitCost, m_AfterUnitCost;
    std::vector<Ref<Text>> m_AfterUnitChangevalue;
    Ref<Animator> m_CostOverAnim;
    Ref<UI::mbUI_ElementColor> m_LongNameTextBGColor;
    Ref<GameObject> m_CostOverNoButton;
    Ref<Picture> m_ReplaceButtonImg;
    Ref<GameObject> m_ReplaceDescriptionTextObj;
    Ref<GameObject> m_ReplaceContentsObj;
    Ref<GameObject> m_ReplaceDragUnit;
    Ref<GameObject> m_ReplaceActionUnit, m_ReplaceResultUnit;
    Ref<GameObject> m_3DCharaContent;
    Ref<GameObject> m_Edit3DCharaContent;
    Vector3 m_UnitPosition{15, -300, 250};
    Vector3 m_UnitScale{35, 35, 35};
    Ref<mbGridScrollControl> m_Scroll;
    std::vector<Ref<Button>> m_InOutBtnList;

    // State.
    Slots m_EditUnitId{-1, -1, -1, -1};
    std::shared_ptr<Network::cPartyList> m_PartyList;
    std::shared_ptr<Network::cUserUnitList> m_UnitList;
    int m_TotalCost = 0;
    bool m_IsOpenDetailWin = false;
    // The growth window opened over the view: it is open for as long as it stands shown, whatever
    // its own sub-windows and dialogs do to the current window meanwhile.
    Ref<GameObject> m_DetailWin;
    int64_t m_AfterTargetId = 0;
    int m_UpdatePartyId = -1;
    int m_EditPartyId = -1;
    float m_TextFlashTime = 0.667f;
    bool m_IsCostOver = false;
    bool m_Back = false;
    int m_SwitchIsRight = 0;
    bool m_IsPushSwithParty = false;
    int m_TargetNum = -1;
    bool m_isChangeView = false;
    static bool m_ReplaceUnitFlag;
    bool m_IsDragReplaceUnit = false;
    bool m_IsActionReplaceUnit = false;
    std::shared_ptr<Network::cItemInfoList> m_ItemList;
    bool m_IsOkBtn = false;
    int m_SelectUnitArea = -1;
    std::vector<int> m_UpdatePartyIdList;
    std::vector<cRelocationUnitInfo> m_RelocationList;
    bool m_IsUnitLoading = false;

    // ---- the view
    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    void onUpdate() override;

    // ---- the party rules, without a view
    // The summed cost of the filled slots in `units`; `over` is set when above `partyCost`.
    static int PartyCost(const Slots& slots, const Network::cUserUnitList* units);
    static bool IsOverCost(int total, int64_t partyCost) { return partyCost < total; }
    // The filled slots (id of 0 or more) packed to the front in their order, the rest -1.
    static Slots Packed(const Slots& slots);
    static int WrapParty(int index, int count) { return count <= 0 ? 0 : ((index % count) + count) % count; }
    static Slots SlotsOf(const Network::cPartyInfo& party);

    // ---- the editor: saving, leaving, switching parties and the cost rule
    void OnClick_OK();
    void OnClick_Back();
    void OnClick_SwitchParty(int isRight);
    void OnClick_OpenUnitDetail(int num);
    void OnClick_CostOverYes();
    void OnClick_Close();
    void OnClick_Confirm_Yes();
    void OnClick_Confirm_No();
    void UpdateParty(int id);
    void SwitchPartyCondition(int condition);
    bool IsCostOver(const Slots& list, bool setCost);
    void SetTotalCost();
    bool CheckEditParty(bool isBack);
    void AlignParty();
    void UnitUpdate(bool isOpenList);
    void UpdateOneUnitParam(int64_t targetUnitId);
    void BackFromUnitDetail(bool isParty);
    void SetUnitInOutButton(int num, bool isOutBtn);
    void InitUnitInOutButton();
    void ActiveArrow(bool enable);
    void PoseAnim();
    void SortUnit();
    bool IsUpdateParty(int partyId) const;

    // ---- choosing, replacing and taking out units
    void OnClick_UnitInOut(int num);
    void OnClick_OutUnit(int num);
    void OnClick_OpenUnitList(int num);
    void OnClick_CloseUnitList();
    void OnClick_OpenSortWindow();
    void OnClick_Ok_ChangeUnit();
    void OnClick_CloseChangeUnit();
    void SetScrollItem(Ref<GameObject> obj, int number, int arrayNumber);
    void CreateSortUnitList();
    void SetUnitIconParam(UI::mbUI_UnitInfo& info, int num);
    void OnClick_UnitListIcon(const Network::cUnitData& unit);
    void OpenUnitDetailWindow(const Network::cUnitData& unitD);
    void ChangeUnit();
    static bool IsSpriteCautionMark(int64_t unitId, const Network::cItemInfoList* itemList);

    // ---- rearranging the slots by drag
    void OnClick_ChangeUnit();
    void OnBeginDragEvent(int num);
    void OnEndDragEvent();
    void InUnitArea(int num) { m_SelectUnitArea = num; }
    void OutUnitArea() { m_SelectUnitArea = -1; }

    // ---- the unit models on the slots
    Ref<GameObject> Create3D(Ref<GameObject> chara, GameObject& parent);
    static Ref<GameObject> Get3dUnit(GameObject* parent);

    // ---- listeners
    void onSuccessUpdatePartyList() override;
    void onFailedUpdatePartyList(int errorCode) override;
    void onRequestDropped(Network::eListenerType type) override;
    void onSuccessGetUserUnitList(Network::cReply<Network::cUserUnitList> unitList) override;
    void onFailedGetUserUnitList(int errorCode) override;
    void onSuccessGetPartyList(Network::cReply<Network::cPartyList> partyList) override;
    void onFailedGetPartyList(int errorCode) override;
    void onSuccessLookNewUnit() override {}
    void onFailedLookNewUnit(int errorCode) override;
    void onSuccessGetUserUnitInfo(Network::cReply<Network::cUnitData> unitData) override;
    void onFailedGetUserUnitInfo(int errorCode) override;
    void onSuccessGetUserItemList(Network::cReply<Network::cItemInfoList> itemList) override;
    void onFailedGetUserItemList(int errorCode) override;

    static void describe(Type<mbView_PartyFormation>& type);

  private:
    Routine InitSet();
    void Init();
    void startInDirection();
    Routine CoTuto();
    Routine TextFlash();
    Routine SwichParty();
    Routine NoneSwichPartyAction();
    Routine FlashCostOver(int afterCost);
    Routine WaitAnim(Ref<GameObject> obj);
    Routine ChangeUnitAction();
    Routine LoadAll3D();
    Routine LoadOne3D(int64_t unitId, int targetNum);
    Routine LoadOneParty3D(int partyId);
    Routine makeModel(int64_t unitId, Ref<GameObject> parent, std::shared_ptr<Ref<GameObject>> made);
    void AllLoadedAction(const Network::cPartyList& loadList);
    void OneLoadedAction(int64_t unitId, int targetNum);
    void PartyLoadedAction(int partyId);

    // The slot card of party `party`, slot `slot` (child 3 - slot of the page).
    UI::mbUI_UnitInfo* slotCard(int party, int slot) const;
    GameObject* slotCardObject(int party, int slot) const;
    UI::mbUI_UnitInfo* currentCard(int slot) const;
    UI::mbUI_DragUnitIcon* dragIcon(int slot) const;
    void showUnitOnCard(UI::mbUI_UnitInfo& card, const Network::cUnitData& unit, int lineLength);
    void fillSlotCard(int party, int slot, int64_t unitId);
    void destroyModelOn(GameObject* holder);
    void placeModel(GameObject& model, GameObject& holder, Vector3 position, bool turn);
    bool dragHolderShown() const;
    Vector3 dragHolderPosition() const { return {m_UnitPosition.x, m_UnitPosition.y + 225, 100}; }
    void exchangeButtonsAndDragLayer();
    Slots savedCurrentParty() const;
    int64_t partyCostLimit() const;
    const Network::cUnitData* ownedUnit(int64_t unitId) const;
    bool windowIs(const char* name) const;
    void setCostTextRed(bool red);
    void logError(int errorCode) const;
    void changeToUnitMenu();

    // ---- saving: the session's party list is changed before the server has taken it
    using PartySlots = std::vector<Slots>;
    static PartySlots slotsOfAll(const Network::cPartyList& list);
    // Called before a save changes the session's list: with no save out, that list is the server's.
    void beginSave();
    void sendPartyList();
    // A save answered: taken, or failed or given up.
    void saveTaken();
    void saveRefused();
    // Puts the session's list back as the server holds it, with the pages and the edit copy that
    // show it.
    void keepServerParties();
    void tellPartyNotSaved();

    bool m_totalCostRed = false;
    int m_scrollListener = 0;
    // The parties as the server last took them, the session's list that the saves change, and the
    // lists sent by the saves still out, oldest first (the server takes them in that order).
    PartySlots m_ServerParties;
    std::shared_ptr<Network::cPartyList> m_SavedList;
    std::deque<PartySlots> m_SavesOut;
};

}  // namespace Braxo::View
