// The growth window of an owned unit, as the unit screens open it: the unit's card with its shot,
// skill and party skill, its values on their bars, its levels and the experience still to go, its
// over-limit marks and its flavour text. It hosts the unit's growth by sprites: a menu of the
// experience and skill sprite lists, the request, the refresh of the unit and the items from the
// server, and the level-up presentation. Its sub-windows stack on one another; the back key closes
// the top one, and with none open leaves the window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "core/sound/voice.h"
#include "engine/base/math.h"
#include "framework/window_base.h"
#include "server/actions/tool_listeners.h"
#include "server/actions/unit_listeners.h"
#include "server/request_dropped.h"
#include "server/user_listeners.h"

namespace Braxo {
class Animator;
class Button;
class Picture;
class Text;
}  // namespace Braxo

class mbUI_HomeUnitImage;

namespace Braxo::Network {
class cUnitData;
struct cExpSpriteComposeInfo;
struct cSkillExpSpriteComposeInfo;
struct cSlotSpriteComposeInfo;
struct cUnitAddExpInfo;
struct cItemInfoList;
struct cOverLimitCostList;
struct cAbleEquipAccessoryList;
}  // namespace Braxo::Network

namespace Braxo::UI {
class mbUI_UnitInfo;
class mbUI_UnitParamBar;
class mbUI_UnitDetailGauge;
class mbUI_SpriteList;
class mbUI_SwitchUnitDetail;
class mbUI_EquipList;
class mbUI_ItemIcon;
}  // namespace Braxo::UI

namespace Braxo::View {

class mbWindow_UnitDetail : public mbWindow_Base,
                            public Network::iLookNewUnitListener,
                            public Network::iGetUserUnitInfoListener,
                            public Network::iGetUserItemListListener,
                            public Network::iGetUserCoinInfoListener,
                            public Network::iExpSpriteComposeListener,
                            public Network::iSkillExpSpriteComposeListener,
                            public Network::iSlotSpriteComposeListener,
                            public Network::iGetOverLimitItemListener,
                            public Network::iOverLimitListener,
                            public Network::iRarityUpListener,
                            public Network::iGradeUpListener,
                            public Network::iUnitAccessoryListener,
                            public Network::iAccessoryListener,
                            public Network::iSetUserAvatarListener,
                            public Network::iUserInfoListener,
                            public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbWindow_UnitDetail, mbWindow_Base)
  public:
    static constexpr const char* LV_TEXT = "LV.{0}";
    static constexpr const char* HOME_POSE = "Home_Pose";
    static constexpr const char* WINDOW_ERROR = "Error";
    static constexpr const char* WINDOW_OVER_LIMIT = "OverLimit";
    static constexpr const char* WINDOW_SKILL_Detail = "SkillDetail";
    static constexpr const char* WINDOW_CONFIRM_SHOOT = "ConfirmShoot";
    static constexpr const char* WINDOW_CONFIRM_AVATAR = "ConfirmAvatar";
    static constexpr const char* WINDOW_RARITYUP = "RarityUp";
    static constexpr const char* WINDOW_RARITY_UP_ACTION = "RarityUpAction";
    static constexpr const char* WINDOW_CLASS_CHANGE = "ClassChange";
    static constexpr const char* WINDOW_CLASS_CHANGE_ACTION = "ClassChangeAction";
    enum class eSpriteComposeType { Exp = 0, Skill = 1, Slot = 2 };

    // The unit shown; chosen before the window exists and replaced by every growth reply.
    static std::shared_ptr<Network::cUnitData> m_Unit;

    // Chooses the owned unit the window shows when it is next opened and starts its downloads.
    static void SetUnit(int64_t unitId);
    void SetShowPartyList(const std::vector<int64_t>& unitIds, bool isOpenList);
    // The screens behind the window drawn again and the back key on, as when the window closes
    // for a battle.
    void CloseUnitDetail();

    std::vector<int64_t> m_ShowUnitIds;
    bool m_IsOpenList = false;
    bool m_isInitUnitInfo = true;
    bool m_isUpdateEnd = false;
    bool m_BackButton = false;
    bool m_IsEffectPriority = false;
    std::shared_ptr<Network::cItemInfoList> m_ItemList;
    int m_StackCount = 0;
    Ref<GameObject> m_KeepWindow;
    bool m_IsOpenCommon = false;
    Ref<GameObject> m_ParentWin;
    eSpriteComposeType m_SpriteComposeType = eSpriteComposeType::Exp;
    std::shared_ptr<Network::cExpSpriteComposeInfo> m_ExpSpriteInfo;
    std::shared_ptr<Network::cSkillExpSpriteComposeInfo> m_SkillSpriteInfo;
    std::shared_ptr<Network::cSlotSpriteComposeInfo> m_SlotInfo;
    bool m_IsExpSpriteUpdate = false;
    bool m_IsSkillSpriteUpdate = false;
    Sys::eVoiceKind m_PlayVoice = Sys::eVoiceKind::None;

    // Authored.
    Ref<Text> m_UnitName, m_CostText;
    Ref<Picture> m_Element, m_ElemIcon, m_ElementBG, m_ClassIcon, m_Class_;
    Ref<::mbUI_HomeUnitImage> m_LargeIcon;
    Ref<Picture> m_AvatarImg;
    Ref<Text> m_AvatarTxt;
    std::vector<Ref<GameObject>> m_Info;
    std::vector<Ref<Button>> m_TopInfoBtn;
    std::vector<Ref<Text>> m_SkillInfos, m_SkillType, m_ShotTypeTexts;
    std::vector<Ref<Picture>> m_ShotButtonImg, m_ActionSkillButtonImg, m_PartySkillIconImg;
    Ref<GameObject> m_PartySkillIconParent;
    std::vector<Ref<Text>> m_ConfirmTxt;
    Ref<Picture> m_ShotImg, m_SkillImg;
    Ref<GameObject> m_BlackObj, m_StoryButtonObj, m_SocialShareButton;
    Ref<GameObject> m_3DChara;
    Vector3 m_unitOffsetPos{100, -110, -100};
    std::vector<Ref<Text>> m_LifeText, m_ATKText, m_ScoreText, m_LevelTxts, m_LevelMaxTxts;
    Ref<Picture> m_DefaultExpGauge, m_DefaultSkillExpGauge;
    Ref<Text> m_RestExpTxt, m_RestSkillExpTxt, m_SkillLvTxt;
    Ref<Text> m_CustomSkillCorrectAtk, m_CustomSkillCorrectLife, m_CustomSkillCorrectScore;
    std::vector<Ref<GameObject>> m_OverLimit;
    Ref<Button> m_OverLimitBtn;
    // Only a unit with a rarity still to reach can open its rarity up.
    Ref<Button> m_RarityUpBtn;
    Ref<GameObject> m_CompleteObj;
    Ref<GameObject> m_RareStar, m_RareUpStar;
    std::vector<Ref<UI::mbUI_UnitParamBar>> m_UnitParams;
    Ref<Text> m_SuppleInfoText;
    Ref<GameObject> m_UnitDetailMain;
    Ref<GameObject> m_CenterBGObj;
    Ref<GameObject> m_BGModelParent;
    Ref<GameObject> m_3DCharaParent;
    float m_FadeTime = 0.5f;
    Ref<GameObject> m_FilterObj;
    Ref<GameObject> m_WindowBgFilterObj;
    Ref<Button> m_SpriteExpBtn, m_SpriteSkillBtn;
    Ref<UI::mbUI_UnitDetailGauge> m_LvUpGauge, m_SkillLvUpGauge;
    Ref<GameObject> m_LvUpCutInObj;
    std::vector<Ref<GameObject>> m_SpriteSignObj;
    Ref<GameObject> m_SlotSignObj;  // time-limited slot sprites are held
    Ref<GameObject> m_PrevButton, m_NextButton;
    Ref<UI::mbUI_SwitchUnitDetail> m_SwitchDetailInfo;
    Ref<GameObject> m_VoiceBtn;
    bool m_IsClickVoice = false;
    bool m_IsOverLimit = false;
    // A grade up has been sent and its reply, refusal or drop has not come: Decide waits for it.
    bool m_IsGradeUp = false;
    bool m_IsDetailSwipe = false;

    // ---- display
    void Display();
    // Every skill text with children shows "LV.{level}" in the first text below it.
    void SetSkillLevelTexts(int64_t level);
    void SetInitDisplay();
    void SetBasicInfo();
    void SetCustomSkillCorrectValue();
    void SetLimitBreakInfo();
    void SetUnitRarityStar();
    Ref<GameObject> CreateCloneObj(GameObject& baseObj, Transform& parent);
    bool IsPSkillEffectPriority();

    void SetInitDisplayParts();
    void SetClassInfo(GM::eUnitClass class_, Picture* classIconImg, Picture* classImg);
    void SetAvatarIcon();
    Routine Load3DChara(int64_t unitId);
    void Init3DCharaMotion();
    void Set3DCharaEnabled(bool enable);

    // ---- info tabs, the zoomed picture and the detail pages
    void OnClick_Info(int i);
    void SetInfo(int i);
    void SetBtnState(Button* btn, bool enable);
    void OnClick_ZoomUnitIcon();
    void OnClick_ZoomOutUnitIcon();
    void OnClick_Detail();
    void OnClick_SkillDetail();
    Routine LoadWaitScreenShot(std::string name);
    void SetDisplaySkillAndShotDetail();
    void SetSkillDetailText();
    static std::vector<float> SetUpParamList(int count, float baseV, float addV, int disits);

    // ---- avatar, story, try-out and the other buttons
    void OnClick_Avatar();
    void OnClick_AvatarSet(bool isSet);
    void onSuccessSetUserAvatar() override;
    void onFailedSetuserAvatar(int errorCode) override;
    void onSuccessGetUserInfo(Network::cReply<Network::cUserInfo> response) override;
    void onFailedGetUserInfo(int errorCode) override;
    void OnClick_PlayStory();
    Routine PlayStory();
    void OnClick_TestRoom();
    void OpenSocialShare();
    void OnClick_ShopSellItem();
    Routine OpenPawnShop();

    // ---- sub-windows and the back key
    void OnClick_Back();
    bool backWindow();
    void ClearStackWindow();
    void SetWindowBgFilter(bool enable);
    Routine WaitDirection();
    Routine WaitOpenDirection();

    // ---- growth by sprites
    void OnClick_OpenSpriteWindow();
    void OnClick_OpenSpriteComposeWindow(int num);
    void OnClick_DecideUseSprite();
    Routine WaitSpriteInfo();
    Routine NewLevelUpAction(Network::cUnitAddExpInfo addInfo);
    Routine NewSkillLevelUpAction(Network::cUnitAddExpInfo addInfo);

    void OnClick_Return();
    void OnClick_Switch(int step);
    // ---- over limit
    void OnClick_OverLimitConfirm();
    void OnClick_OverLimit();
    Routine OpenOverLimitWindow(Network::cOverLimitCostList list);
    Routine ClassChangeFadeOut();
    void onSuccessGetOverLimitItem(Network::cReply<Network::cOverLimitCostList> list) override;
    void onFailedGetOverLimitItem(int errorCode) override;
    void onSuccessOverLimit(Network::cReply<Network::cUnitData> unitData) override;
    void onFailedOverLimit(int errorCode) override;
    // The common dialog over the growth window, the current sub-window put aside.
    void openCommon(const std::string& title, const std::string& text, std::function<void()> confirm);
    // A message over the page itself: its OK leaves the page current and gives the back key back.
    void openPageNotice(const std::string& title, const std::string& text);
    void openOverLimitError(const char* key, bool refused);

    // ---- the over-limit presentation
    void OnClick_BackAction();

    // ---- rarity up
    void OnClick_RarityUp();
    void OnClick_ActionRarityUp();
    void OnClick_BackActionRarityUp();
    Routine RarityUpAction(Network::cUnitData before);
    Routine CoTuto();
    void onSuccessRarityUp(Network::cReply<Network::cUnitData> unitData) override;
    void onFailedRarityUp(int errorCode) override;

    // ---- grade up
    void OnClick_GradeUp();
    void OnClick_DecideGradeUp();
    void onSuccessGradeUp(Network::cReply<Network::cUnitData> unitData) override;
    void onFailedGradeUp(std::vector<int> errorCodes) override;
    // The grade up's outcome has come: Decide may send again, and the back key, held while the
    // request was out, comes back unless a presentation opened meanwhile holds it.
    void endGradeUp();
    // A request left unanswered by the player: the window settles as after a refused one, without
    // its message, so that it can be left and the step taken again.
    void onRequestDropped(Network::eListenerType type) override;

    // ---- the custom-skill page
    std::vector<Ref<Button>> m_CustomSkillButtons;
    Routine WaitCustomSkillInfo(int i);
    void OnClick_CustomSkillSlot(int num);
    // The slot window opened a slot: the page shows the unit as it is now.
    void UpdateUnit(std::shared_ptr<Network::cUnitData> unit,
                    std::shared_ptr<Network::cSlotSpriteComposeInfo> slotInfo);
    // The slot window opened a slot but could not learn the slots after it: the page shows the unit
    // as far as it came (null: as it was), and asks for the slots again before it offers another.
    void ForgetSlotInfo(std::shared_ptr<Network::cUnitData> unit);
    void SetCustomSkillButtons();

    // ---- voices
    void OnClick_Voice();
    Routine PlayVoiceAction();
    void SetVoiceType();
    bool IsPlayVoiceAction2() const;
    // The neighbour of the shown unit in the list the window was opened from; `isRight` true is
    // the next one (a left swipe).
    void SwitchDetailFromUnit(bool isRight);
    void SwitchDetailFromUnitList(bool isRight);
    void SwitchDetailFromParty(bool isRight, bool isOpenList);
    void SwitchDetail(int64_t nextUnitId);
    Routine SwitchDetailRoutine(int64_t nextUnitId);

    // ---- accessories: the slots of the page, the list of a slot, its sort and the change of wearer
    int m_SelectSlot = -1;
    int64_t m_ChangeUnitId = -1;
    std::shared_ptr<Network::cAbleEquipAccessoryList> m_EquipAccList;
    // Authored: one icon a slot of the page (0 weapon, 1 guard, then the accessory slots).
    std::vector<Ref<UI::mbUI_ItemIcon>> m_EquipSlots;
    void OnClick_EquipSlot(int num);
    Routine WaitSlotInfoForEquip(int num);
    void OnClick_Equip();
    void OnClick_TakeOffEquip();
    void OnClick_OpenEquipSort();
    void OnClick_ChangeEquipSort();
    void OnClick_ConfirmChangeEquipUnit();
    void OnClick_ChangeEquipUnit();
    // Shows what each slot of the page wears, from the slot information.
    void SetEquipSlots();
    void onSuccessGetAbleEquipList(Network::cReply<Network::cAbleEquipAccessoryList> accessoryList) override;
    void onFailedGetAbleEquipList(int errorCode) override;
    void onSuccessAddUnitAccessory() override;
    void onFailedAddUnitAccessory(int errorCode) override;
    void onSuccessChangeUnitAccessory() override;
    void onFailedChangeUnitAccessory(int errorCode) override;
    void onSuccessRemoveUnitAccessory() override;
    void onFailedRemoveUnitAccessory(int errorCode) override;
    void onSuccessSwapUnitAccessory() override;
    void onFailedSwapUnitAccessory(int errorCode) override;
    void onSuccessGetAccessory(Network::cReplyArray<Network::cAccessoryStatus>) override {}
    void onFailedGetAccessory(int errorCode) override;
    void onSuccessAddAccessory(Network::cReplyArray<Network::cAccessoryStatus>) override {}
    void onFailedAddAccessory(int errorCode) override;
    void onSuccessComposeAccessory(Network::cReplyArray<Network::cAccessoryStatus>) override {}
    void onFailedComposeAccessory(int errorCode) override;
    void onSuccessEquipAccessory(Network::cReplyArray<Network::cAccessoryStatus>) override {}
    void onFailedEquipAccessory(int errorCode) override;
    void onSuccessDebug(Network::cReplyArray<Network::cAccessoryStatus>) override {}
    void onFailedDebug(int errorCode) override;
    void onSuccessDebugEffect(Network::cReply<Network::cAccessoryEffect>) override {}
    void onFailedDebugEffect(int errorCode) override;

    // ---- the party cost after a rarity up
    // Whether the current party, with the shown unit's new record, costs more than the user's limit.
    bool CheckCostOver() const;
    // Warns of a party over its cost; the back key comes back when the warning closes.
    void CostOver();

    // ---- replies
    void onSuccessLookNewUnit() override {}
    void onFailedLookNewUnit(int errorCode) override;
    void onSuccessGetUserUnitInfo(Network::cReply<Network::cUnitData> unitData) override;
    void onFailedGetUserUnitInfo(int errorCode) override;
    void onSuccessGetUserItemList(Network::cReply<Network::cItemInfoList> itemList) override;
    void onFailedGetUserItemList(int errorCode) override;
    void onSuccessGetUserCoinInfo(Network::cReply<Network::cCoinInfo> coinInfo) override;
    void onFailedGetUserCoinInfo(int errorCode) override;
    void onSuccessGetExpSpriteComposeInfo(Network::cReply<Network::cExpSpriteComposeInfo> info) override;
    void onFailedGetExpSpriteComposeInfo(int errorCode) override;
    void onSuccessAddExpSpriteCompose(Network::cReply<Network::cUnitAddExpInfo> info) override;
    void onFailedAddExpSpriteCompose(int errorCode) override;
    void onSuccessGetSkillExpSpriteComposeInfo(
        Network::cReply<Network::cSkillExpSpriteComposeInfo> info) override;
    void onFailedGetSkillExpSpriteComposeInfo(int errorCode) override;
    void onSuccessAddSkillExpSpriteCompose(Network::cReply<Network::cUnitAddExpInfo> info) override;
    void onFailedAddSkillExpSpriteCompose(int errorCode) override;
    void onSuccessGetSlotSpriteComposeInfo(Network::cReply<Network::cSlotSpriteComposeInfo> info) override;
    void onFailedGetSlotSpriteComposeInfo(int errorCode) override;
    void onSuccessExtendSlotSpriteCompose() override;
    void onFailedExtendSlotSpriteCompose(int errorCode) override;

    void onStart() override;
    void onUpdate() override;
    void onEnable() override;
    void onDestroy() override;
    static void describe(Type<mbWindow_UnitDetail>& type);

  private:
    // The unit shown, with its downloads, the screens behind left as they are.
    static void chooseUnit(int64_t unitId);
    static void refreshShortcutNumbers();
    Routine opening();
    void setUpSwipe();
    std::vector<int64_t> currentPartySlots() const;
    void showUnit(int64_t unitId);
    std::vector<int64_t> pageList() const;
    static bool iconsReady();
    UI::mbUI_SpriteList* currentList() const;
    // A reply's record of the shown unit becomes the shown unit (and the skills' unit); a reply of
    // another unit changes nothing here and gives false.
    bool takeShownUnit(const Network::cUnitData& unit);
    void openLoading();
    void closeLoading();
    // A failed compose leaves the window as it was before the request.
    void recoverFromCompose();
    void refreshSpriteSigns();
    void refreshSlotSign();
    bool directionRunning() const;
    // The page, its backdrop and the model shown again with the model's pose, after a presentation.
    void showPageAgain();
    // The picture of the unit's large picture, switched off while a presentation shows it.
    void setLargePictureEnabled(bool enable);
    bool m_IconsShown = false;
    // The model's load has ended, with or without a model.
    bool m_ModelLoadEnded = true;
    bool m_Started = false;
    // The refresh after a compose failed: the presentation waiting for it goes on.
    bool m_UpdateFailed = false;
    // The information request of a list failed: its wait ends without opening it. One flag a kind,
    // so that the experience list opening does not forget that the skill list must be asked again.
    bool m_ExpSpriteInfoFailed = false, m_SkillSpriteInfoFailed = false;
    bool m_Composing = false;
    bool m_ItemListFailed = false;
    UI::mbUI_EquipList* currentEquipList() const;
    // The loading window over the growth window, the current sub-window left current.
    void openEquipLoading();
    // A refused accessory request: the loading window goes and the page is current again.
    void recoverFromEquip();
    bool m_SlotInfoFailed = false;
    // The pawn shop is open over the window, or being opened.
    bool m_SellOpen = false;
    // The picture's frame while it is zoomed: where it stood in the page, to go back there.
    bool m_PictureZoomed = false;
    Vector2 m_FrameRestPos;
    Vector3 m_FrameRestScale{1, 1, 1};
};

}  // namespace Braxo::View
