// The detail window of a unit met outside the growth window: a unit the gacha offers or drew, one
// the shop sells or exchanges, one the acquisition presentation shows, a member of the sortie
// party, the units an exchange card can become and the units that can take a custom skill. It
// shows the unit and never grows it. How it opens (`eOpenType`) decides its first page, whether
// the player may swipe to other units and what the back key and the close buttons do; the
// opening operations keep their choice in class-wide fields, because they run before the window
// exists, and the window's life runs on the game manager so that it outlives its opener.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/sound/voice.h"
#include "framework/window_base.h"
#include "server/actions/shop_listeners.h"
#include "server/actions/tool_listeners.h"
#include "server/actions/unit_listeners.h"
#include "server/records/item_records.h"
#include "server/records/unit_records.h"
#include "server/request_dropped.h"

class mbUI_HomeUnitImage;

namespace Braxo {
class Button;
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::UI {
class mbUI_SwitchUnitDetail;
class mbUI_UnitDetailGauge;
class mbUI_UnitInfo;
class mbUI_UnitParamBar;
}  // namespace Braxo::UI

namespace Braxo::Network {
struct cSlotSpriteComposeInfo;
}

namespace Braxo::View {

class mbView_Base;
class mbViewDirection;

class mbGridScrollControl;

class mbWindow_UnitDetail2 : public mbWindow_Base,
                             public Network::iLookNewUnitListener,
                             public Network::iExchangeCardListener,
                             public Network::iSlotSpriteComposeListener,
                             public Network::iUpdatePartyListListener,
                             public Network::iAccessoryListener,
                             public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbWindow_UnitDetail2, mbWindow_Base)
  public:
    enum class eOpenType {
        None = 0,
        Gacha = 1,
        Quest = 2,
        GetUnit = 3,
        Shop = 4,
        CustomSkill = 5,
        CustomSkillR = 6
    };
    enum class eResult { None = 0, Close = 1 };
    enum class eElmtImg { Icon = 0, TxtImg = 1, Max = 2 };

    static constexpr const char* WINDOW_IMAGEHELP = "SkillDetail";
    static constexpr const char* WINDOW_IMAGEHELP2 = "ShotDetail";
    static constexpr const char* LV_TEXT = " LV.{0}";
    static constexpr float FADETIME = 0.1f;
    static constexpr float FADESPEED = 0.16666667f;
    static constexpr int IdxAction = 0;
    static constexpr int IdxPassive = 1;
    static constexpr int IdxSpec = 2;
    static constexpr int IdxShot = 3;
    static constexpr int IdxBomb = 4;
    static constexpr bool VOICE_FLAG = true;
    static constexpr const char* WINDOW_UNITLIST = "UnitList";
    static constexpr const char* WINDOW_UNITSORT = "UnitSort";
    static constexpr const char* WINDOW_CHANGEUNIT = "ChangeUnit";
    static constexpr int MAX_PARTYUNIT = 4;
    static constexpr const char* WINDOW_NAME = "UnitDetail2";

    using dOnOver = std::function<void()>;

    // ---- opening (class-wide, before the window exists)

    // Shows `data` in the window opened over `view`; the mode stays as it was.
    static void OpenDetail(mbView_Base* view, const Network::cUnitData& data, const Ref<GameObject>& back);
    // Shows `data` in the window opened over `win`: the sortie party with `isOpenQuest`, else the
    // mode follows the current view (shop, event exchange, gacha).
    static void OpenDetail(mbWindow_Base* win, const Network::cUnitData& data, const Ref<GameObject>& back,
                           bool isOpenQuest);
    // Opens on a blank record holding only the unit id; nothing runs the window's life.
    static void OpenDetail(mbView_Base* view, int64_t unitId, const Ref<GameObject>& back);
    static void OpenDetail(mbWindow_Base* win, int64_t unitId, const Ref<GameObject>& back);
    // Opens over `view` in the gacha mode and ends when the window has closed (after `onOver`).
    static Routine CoOpenDetail(Ref<mbView_Base> view, Network::cUnitData data, Ref<GameObject> back,
                                bool swipe, dOnOver onOver);
    // Opens over `win` at the gacha result `selectNumber` (or the sortie party with
    // `isOpenQuest`) and ends when the window has closed, after `onOver`.
    static Routine CoOpenDetail(Ref<mbWindow_Base> win, Network::cUnitData data, Ref<GameObject> back,
                                bool isOpenQuest, int selectNumber, dOnOver onOver);
    // The party change list opened straight from an empty sortie slot: the chosen unit is added.
    static void OpenDetail(mbWindow_Base* win, const Ref<GameObject>& back, bool isOpenQuest);
    // The exchange-card choice among `datas` (the units the present can become).
    static void OpenDetailGetUnit(mbView_Base* view, const Network::cItemInfoList& datas,
                                  const Ref<GameObject>& back);
    // An exchange-card choice is open: a detail window stands already, and it is the only one.
    static bool IsChoosingExchangeUnit() { return m_OpenType == eOpenType::GetUnit; }

    static void SetUnit(const Network::cUnitData& data);
    static void SetUnit(int64_t uid);
    static void SetGiftId(int64_t id) { m_GiftId = id; }
    static int64_t GetGiftId() { return m_GiftId; }
    static void SetTargetCustomSkill(const Network::cCustomSkillComposeInfo& skill) {
        m_TargetCustomSkill = skill;
    }
    // The custom-skill target choice over `win`, after `SetTargetCustomSkill`.
    static void OpenDetailCustomSkill(mbWindow_Base* win, const Ref<GameObject>& back);
    static const std::shared_ptr<Network::cUnitData>& Unit() { return m_Unit; }

    void SetReceveFunc(std::function<void()> func) { m_ReceiveFunc = std::move(func); }
    void SetGetUnitAllList(const Network::cItemInfoList& datas) { m_GetUnitAllList = datas; }

    // The window's life: waits for the close request, closes, tidies the screens behind by mode
    // and calls `onOver`.
    Routine Execute(dOnOver onOver);
    void Term();

    // ---- handlers bound in the template
    void OnClick_Close();
    void OnClickZoom();
    void OnReturn();
    void OnClick_ImageClose();
    void OnClick_Back();
    void OnClick_Info(int i);
    void OnClick_ImageHelp(int num);
    void OnClick_Voice();
    void OnClick_TestRoom();
    void OpenSocialShare();

    // The shot level correction of a rarity, and the factor of an action skill's value.
    static int GetCorrectionShotLevel(int rarity);
    static float GetSkillValueRate(GM::eActionSkill aSkill);

    void onSuccessLookNewUnit() override;
    void onFailedLookNewUnit(int errorCode) override;

    // ---- the exchange-card choice
    void OnClick_UnitIcon(const Network::cUnitData& unitD);
    void OnClick_GetUnitSelectUnit();
    void OnClick_DecideGetUnit();
    void OnClick_GetUnitBack();
    void OnClick_UnitListBack();
    void OnClick_OpenSort();
    void onSuccessGetAbleExchangeList(Network::cReply<Network::cItemInfoList>) override {}
    void onFailedGetAbleExchangeList(int errorCode) override;
    void onSuccessExchangeCard(Network::cReply<Network::cReceiveGiftResultSet> result) override;
    void onFailedExchangeCard(int errorCode) override;
    Ref<Text> m_SortModeText;
    Ref<mbGridScrollControl> m_UnitListScroll;
    Ref<UI::mbUI_UnitInfo> m_SelectUnitInfo;
    Ref<Text> m_SelectUnitText;

    // ---- the party change list of a sortie member
    void OnClick_OpenUnitList();
    Routine OpenUnitList(bool isSkipDetail);
    void UpdateUnitList();
    void OnClick_SelectChangeUnit(const Network::cUnitData& targetUnit);
    void OnClick_ChangeUnit();
    void OnClick_OutUnit();
    // The party after the shown member `going` gives way to `coming`, or with `isSkipDetail` after
    // `coming` fills the first empty slot.
    static std::array<int64_t, 4> ChangedParty(const std::array<int64_t, 4>& slots, int64_t going,
                                               int64_t coming, bool isSkipDetail);
    // The party without `unitId`, the others moved up in their order.
    static std::array<int64_t, 4> PartyWithout(const std::array<int64_t, 4>& slots, int64_t unitId);
    // The party cost after the change is above the user's limit.
    bool CostOver() const;
    int GetTotalCost(bool isAfterCost, int targetCost) const;
    Routine FlashCostOver(int afterCost);
    void onSuccessUpdatePartyList() override;
    void onFailedUpdatePartyList(int errorCode) override;
    void onSuccessGetAccessory(Network::cReplyArray<Network::cAccessoryStatus> response) override;
    void onFailedGetAccessory(int errorCode) override;
    // A request given up in the retry window: the window is usable again, as after a refused one.
    void onRequestDropped(Network::eListenerType type) override;
    void onSuccessAddAccessory(Network::cReplyArray<Network::cAccessoryStatus>) override {}
    void onFailedAddAccessory(int errorCode) override { onFailedAccessoryCall(errorCode); }
    void onSuccessComposeAccessory(Network::cReplyArray<Network::cAccessoryStatus>) override {}
    void onFailedComposeAccessory(int errorCode) override { onFailedAccessoryCall(errorCode); }
    void onSuccessEquipAccessory(Network::cReplyArray<Network::cAccessoryStatus>) override {}
    void onFailedEquipAccessory(int errorCode) override { onFailedAccessoryCall(errorCode); }
    void onSuccessDebug(Network::cReplyArray<Network::cAccessoryStatus>) override {}
    void onFailedDebug(int errorCode) override { onFailedAccessoryCall(errorCode); }
    void onSuccessDebugEffect(Network::cReply<Network::cAccessoryEffect>) override {}
    void onFailedDebugEffect(int errorCode) override { onFailedAccessoryCall(errorCode); }
    bool m_IsSkipDetail = false;
    std::shared_ptr<Network::cUserUnitList> m_UnitList;
    std::shared_ptr<std::vector<Network::cAccessoryStatus>> m_AccList;
    Ref<UI::mbUI_UnitInfo> m_ChangeUnitB, m_ChangeUnitA;
    Ref<Text> m_ChangeUnitBeforeCost, m_ChangeUnitAfterCost;
    std::vector<Ref<Text>> m_AfterUnitChangeValue;

    // ---- authored: the detail page
    Ref<GameObject> m_MainWindow;
    Ref<GameObject> m_BGObject;
    std::vector<Ref<GameObject>> m_HideObj;
    Ref<GameObject> m_Mask;
    Ref<GameObject> m_HelpObj;
    Ref<Text> m_UnitName, m_Family, m_Life, m_Attack, m_Point, m_CostText, m_SuppleInfoText;
    Ref<UI::mbUI_UnitParamBar> m_LifeBar, m_AtkBar, m_PointBar;
    std::vector<Ref<Picture>> m_Element;
    std::vector<Ref<Picture>> m_Class;
    Ref<GameObject> m_RareBase, m_RareTmp;
    Ref<Text> m_CustomSkillCorrectAtk, m_CustomSkillCorrectLife, m_CustomSkillCorrectScore;
    Ref<Text> m_RestExpTxt, m_RestSkillExpTxt;
    std::vector<Ref<GameObject>> m_Pages, m_PageBtnObj;
    std::vector<Ref<Picture>> m_ShotButtonImg, m_ActionSkillButtonImg, m_BombButtonImg;
    std::vector<Ref<Picture>> m_PartySkillIconImg;
    Ref<GameObject> m_PartySkillIconParent;
    Ref<GameObject> m_3DCharaParent;
    Ref<GameObject> m_3DChara;
    Ref<UI::mbUI_SwitchUnitDetail> m_SwitchDetailInfo;
    Ref<GameObject> m_TestRoomObj;
    Ref<GameObject> m_BlackObj;
    Ref<GameObject> m_SocialShareButton;
    Ref<GameObject> m_VoiceButtonObj;
    std::vector<Ref<GameObject>> m_UnitButtonObjs;
    Ref<GameObject> m_GetUnitMask;
    std::vector<Ref<GameObject>> m_GetUnitButtonObjs;
    Ref<GameObject> m_MainCloseButton;
    std::vector<Ref<Text>> m_SkillSpec, m_ImageHelpName, m_ImageHelpInf, m_SkillType, m_ShotType;
    std::vector<Ref<Button>> m_Help;
    Ref<Picture> m_SkillImg, m_ShotImg;
    Ref<Text> m_MaxLvText;
    Ref<UI::mbUI_UnitDetailGauge> m_SkillLvGauge, m_LvGauge;
    // Read by no code; the template carries them.
    Ref<GameObject> m_ElementBG, m_FamilyIcon, m_HelpLevel, m_InfoObj, m_UnitIconBase, m_UnitListParent;

    GM::eActionSkill m_ActionSkill = GM::eActionSkill::None;
    GM::ePassiveSkill m_PassiveSkill = GM::ePassiveSkill::None;
    eResult m_Result = eResult::None;
    Sys::eVoiceKind m_PlayVoice = Sys::eVoiceKind::None;
    bool m_IsClickVoice = false;

    void onStart() override;
    void onUpdate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    static void describe(Type<mbWindow_UnitDetail2>& type);

  protected:
    // Fills the page from the unit's record; nothing without a unit.
    void setup();
    void apply();
    void SetName(int unitid);
    void SetElement(GM::eElement element);
    void SetClass(GM::eUnitClass cla);
    void SetFamily(GM::eFamily family);
    void SetLife(int64_t life);
    void SetAttack(int64_t attack);
    void SetPoint(float point);
    void SetRarity(int32_t rarity);
    void SetCustomSkillCorrectValue();
    void Init3DCharaMotion();
    void setButton(bool help);
    void SwitchDetail(bool isRight);
    void reopen(const Ref<mbViewDirection>& direction);
    void enableSwipe(bool on);
    Ref<mbViewDirection> switchDirection() const;
    bool isZoomed() const;
    bool isCurrentWindow() const;

    Routine firstDisplay();
    Routine Load3DChara(int64_t unitId);
    Routine WaitImage();
    Routine SwitchDetailAction(std::shared_ptr<Network::cUnitData> next);
    Routine CloseWin();

    // ---- skill texts, help pages, voices and try-out
    void SetSkill(GM::eActionSkill act, GM::ePassiveSkill pas, GM::eSpecialSpec spc, int shot, int bomb);
    void SetSkillOpenQuest(GM::eActionSkill act, GM::ePassiveSkill pas, GM::eSpecialSpec spc, int shot,
                           int bomb);
    void setSkillCommon(GM::eActionSkill act, GM::ePassiveSkill pas, GM::eSpecialSpec spc, int bomb);
    void ShowImageHelp(int num);
    void SetVoiceType();
    bool IsPlayVoiceAction2() const;
    // Stops the chosen voice kind when it plays; with `unload` also unloads the voices and frees
    // what nothing references.
    void stopVoice(bool unload);
    Routine SetDisplaySkillAndShotDetail();
    Routine SetSkillDetailText();
    Routine PlayVoiceAction();

    void GetUnitInit();
    void fillGetUnitGrid();
    void setGetUnitCard(UI::mbUI_UnitInfo& card, int index, int stat);
    void SetScrollItem(Ref<GameObject> cell, int number);
    void openGetUnitList();
    bool getUnitBackKey();
    Routine UnitUpdateAction(Network::cUnitData unit);
    // The party change list's own steps.
    static bool isPartyListMode();
    void fillPartyGrid();
    void setPartyCard(UI::mbUI_UnitInfo& card, int index);
    void setPartyScrollItem(Ref<GameObject> cell, int number);
    void openPartySort();
    void partyListBack();
    void closeDirectList();
    void commitParty(const std::vector<int64_t>& next);
    void onFailedAccessoryCall(int errorCode);
    std::shared_ptr<Network::cUnitData> m_ChangeUnitAfter;  // the unit of card A
    std::vector<int64_t> m_PreviousParty;
    bool m_AccListFailed = false;
    Routine GetUnitAction(std::shared_ptr<Network::cReceiveGiftResultSet> result);
    int m_ScrollListener = 0;

    // ---- the custom-skill target choice
  public:
    void SetCustomUnitList();
    std::vector<Network::cUnitData> GetPartyUnitList() const;
    void SetCustomSkill();
    void OnClick_CustomSkill(int num);
    // The slot window set a skill (`isCustomSkill`) or opened a slot: the page shows the unit anew.
    void UpdateCustomSkill(std::shared_ptr<Network::cUnitData> unit,
                           std::shared_ptr<Network::cSlotSpriteComposeInfo> slotInfo, bool isCustomSkill);
    void onSuccessGetSlotSpriteComposeInfo(Network::cReply<Network::cSlotSpriteComposeInfo> info) override;
    void onFailedGetSlotSpriteComposeInfo(int errorCode) override;
    void onSuccessExtendSlotSpriteCompose() override {}
    void onFailedExtendSlotSpriteCompose(int) override {}
    std::vector<Ref<GameObject>> m_CustomSkillOnObjList, m_CustomSkillOffObjList;
    Ref<Text> m_UnitListTopText;

  protected:
    void fillCustomGrid();
    bool isCustomListUp() const;
    bool customSkillBackKey();
    void setCustomCard(UI::mbUI_UnitInfo& card, int index, int stat);
    void openCustomSort();
    Routine CustomSkillPage();
    std::shared_ptr<Network::cSlotSpriteComposeInfo> m_SlotInfo;
    std::vector<Network::cUnitData> m_CustomUnitList;
    bool m_SlotInfoFailed = false;

    Ref<::mbUI_HomeUnitImage> m_UnitImage;
    bool isInitEnd = false;
    // The try-out has been chosen and the window has not shown again since: it is busy, and the
    // back key leaves it alone under the try-out's black cover.
    bool m_TestRoomStarted = false;
    // Whether the back-button manager was on when the try-out was chosen: leaving the try-out turns
    // it on, and a window that reads the back key itself must have it off again.
    bool m_BackButtonManagerWasOn = false;
    bool m_IsChangeUnit = false;
    // The unit list is on its way (its icons and the owned accessories are awaited): the back key
    // waits for it, as a return taken before the list shows would close the window itself.
    bool m_UnitListOpening = false;
    bool m_IsGetUnit = false;
    bool m_CloseDone = false;
    // The player closed a party member's window: the back key goes back to the back-button manager
    // once the window has gone and the sortie window under it is the current window again.
    bool m_GiveBackKeyOnClose = false;
    bool m_ModelLoadEnded = true;
    bool m_Switching = false;
    bool m_Started = false;
    bool m_ExchangeSent = false;
    // The party the session had before a refused or given-up update, put back; the loading closes.
    void keepPreviousParty();
    std::function<void()> m_ReceiveFunc;
    Network::cItemInfoList m_GetUnitAllList;
    std::vector<Network::cUnitData> m_GetUnitList;
    std::vector<bool> m_IsLocalNarrowDownElem, m_IsLocalNarrowDownClass, m_IsLocalNarrowDownRarity;
    int m_LocalSortMode = 1;

    static std::shared_ptr<Network::cUnitData> m_Unit;
    static int m_SelectNumber;
    static eOpenType m_OpenType;
    static int64_t m_GiftId;
    static std::optional<Network::cCustomSkillComposeInfo> m_TargetCustomSkill;
};

}  // namespace Braxo::View
