// The gacha screen: the entrance with its banners, and the page of the chosen gacha with its
// banner, featured units, draw buttons and prices. One routine drives the screen through its
// conditions; the buttons only move the condition.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/view_base.h"
#include "server/records/gacha_records.h"
#include "server/records/master_types.h"
#include "server/records/unit_records.h"

// Holds the whole state of the gacha screen in one view object that its routines and button
// handlers share. A draw runs from ExecGacha through ExecDirection to ExecGetUnit, and ExecResult
// and SynthUnit then read the same server result again. These steps hand data on through
// m_is_multi, m_listIndex, m_listShuffle and m_listNew, not through arguments, so the reveal must
// have run before the result is opened. The draw routines wait across frames, so they keep a
// reference to the view and stop once it is gone.
class mbUI_HomeUnitImage;
class mbUI_HomeUnitModel;

namespace Braxo {
class Animator;
class Button;
class Camera;
class Graphic;
class Picture;
class PointerEventData;
class Text;
class Transform;
}  // namespace Braxo

namespace Braxo::Play {
class Eff_MaterialColor;
}

namespace Braxo::View {

class mbGenericShortcut;
class mbUI_GachaBanner;
class mbViewDirection;

class mbView_NormalGacha final : public mbView_Base {
    BRAXO_OBJECT(mbView_NormalGacha, mbView_Base)
  public:
    // The numbers are written out and do not follow the flow: PlayTicket is 12, after ResultMulti
    // at 11. Compare conditions by name, not by size.
    enum class eCond {
        None = 0,
        InitEntrance = 1,
        StandByEntrance = 2,
        StandBy = 3,
        Confirm = 4,
        ConfirmMulti = 5,
        ConfirmTicket = 6,
        PlayFree = 7,
        Play = 8,
        PlayMulti = 9,
        Result = 10,
        ResultMulti = 11,
        PlayTicket = 12,
        ResultTicket = 13,
        CMDetail = 14,
        Back = 15,
        Error = 16,
        NoTicket = 17,
        ShowList = 18
    };

    uint32_t m_GachaID = 0;
    uint32_t m_TicketIndex = 0;
    static constexpr const char* WINDOW_GET_UNIT_LIST = "GetUnitList";
    static constexpr const char* WINDOW_CONFIRM_TERMS = "ConfirmTerms";
    static constexpr const char* WINDOW_MOVE_ITEM_ANNOUNCE = "MoveItemAnnounce";
    static constexpr const char* WINDOW_DETAIL = "UnitDetail2";
    static constexpr const char* WINDOW_RESULT = "GachaResult";
    static constexpr const char* WINDOW_GETUNIT = "GachaGetUnit";
    static constexpr const char* GENERIC_SHORTCUT = "VIEW_GenericShortcut";
    static constexpr const char* WINDOW_SHORTAGE = "ShopGemShortage";
    static constexpr const char* WINDOW_DIALOG = "Common";
    // The braces mark where the number goes, so a cost of 5 reads ×5.
    static constexpr const char* COSTFMT = "×{0}";
    static constexpr const char* TITLEFMT = "{0}";
    eCond m_Condition = eCond::None;
    std::vector<Ref<GameObject>> m_ONCE_FIRST;
    std::vector<Ref<GameObject>> m_ELEVENTH_FIRST;
    std::vector<Ref<Button>> m_BUTTON_ONCE;
    std::vector<Ref<Button>> m_BUTTON_MULTI;
    Ref<GameObject> m_UnitListObj;
    Ref<Button> m_BUTTON_FREEONCE_N;
    Ref<Text> m_BUTTON_FREE_TITLE;
    Ref<Text> m_BUTTON_FREE_TIME;
    Ref<GameObject> m_OBJ_FREE_TIME;
    Ref<Text> m_NomalTitleSeveral;
    std::vector<Ref<Text>> m_TextCostOne;
    std::vector<Ref<Text>> m_TextCostMulti;
    std::vector<Ref<GameObject>> RareCountBody;
    std::vector<Ref<Text>> RareCount;
    std::vector<Ref<Graphic>> RareCertainty;
    std::vector<Ref<Text>> m_TextCountTicket;
    Ref<GameObject> m_Explanation;
    Ref<Text> m_ExplanationText;
    Ref<GameObject> m_GachaBack;
    std::vector<Ref<GameObject>> m_DisableAtGachaResult;
    Ref<GameObject> m_ControlMask;
    // Three waits in the order in which ExecGacha takes wait1 to wait3. The defaults add up to 6.0
    // here and to 8.0 in the multi set below.
    float m_SingleWait1 = 1;
    float m_SingleWait2 = 2.9f;
    float m_SingleWait3 = 2.1f;
    float m_MultiWait1 = 1;
    float m_MultiWait2 = 4.75f;
    float m_MultiWait3 = 2.25f;
    std::vector<Ref<GameObject>> FG3D;
    Ref<Camera> FC3D;
    Ref<GameObject> BGModel;
    Ref<GameObject> OrgParent;
    Ref<GameObject> EffectParent;
    Ref<GameObject> ResultParent;
    Ref<Text> GemCount;
    Ref<GameObject> RayEffPos;
    std::vector<float> RayEffPosY = {7.22f, 7.72f};
    bool m_FirstGacha = false;
    bool m_LockCMUpdate = false;
    bool m_FirstTimeCM = true;
    bool m_FirstFromEnter = true;
    int m_FreeCount = 0;
    KeptRoutine m_Routine;
    static constexpr const char* BGPName = "Canvas-BG_Model";
    static constexpr const char* BGName = "Canvas_BG";
    static constexpr const char* BCam = "Camera-BGCanvas";
    static constexpr const char* FCam = "Camera-UICanvas";
    bool m_IsInitTiket = false;
    Ref<mbGenericShortcut> m_ShortCut;
    // A request, not a count: it is raised after the acquisitions and after a draw that was given
    // up, and raising it twice before it is served is the same as once.
    bool m_rqUpdateShortCut = false;
    static constexpr float FEATURETIME = 15.0f;
    float m_FeatureTime = -1;
    int m_FeatureDir = 0;
    Ref<Picture> m_CharaBG;
    Ref<::mbUI_HomeUnitImage> m_CharaChangeE;
    Ref<::mbUI_HomeUnitModel> m_3DChara;
    std::vector<Ref<GameObject>> Rarity;
    std::vector<Ref<GameObject>> Rarity2;
    std::vector<Ref<GameObject>> ActionSkills;
    std::vector<Ref<GameObject>> PassiveSkills;
    std::vector<Ref<GameObject>> SpecialSpecs;
    std::vector<Ref<Text>> ActionSkillTexts;
    std::vector<Ref<Text>> PassiveSkillTexts;
    std::vector<Ref<Text>> PassiveTypeTexts;
    std::vector<Ref<Text>> SpecialSpecTexts;
    std::vector<Ref<Text>> UnitPopularNames;
    std::vector<Ref<Text>> UnitNames;
    std::vector<Ref<Text>> UnitCVs;
    std::vector<Ref<Text>> UnitInfos;
    std::vector<Ref<Picture>> Classes;
    std::vector<Ref<Picture>> Elements;
    Ref<GameObject> SkillDetail;
    Ref<GameObject> ElementEff;
    Ref<Play::Eff_MaterialColor> ElenemtEff2;
    Ref<mbViewDirection> ChangeDirection;
    float RotationTime = 0.3f;
    int m_CMIDX = 0;
    bool m_ISChangingCM = false;
    // Shared ownership keeps the unit's record alive for as long as it is held here, even if
    // another holder lets go of it.
    std::shared_ptr<Network::cUnitData> m_CurrentCMUNIT;
    std::vector<Ref<Camera>> m_CharaCamera;
    // ExecDirection copies this or the multi template for each draw and destroys the copy
    // afterwards; the template itself stays untouched for the next draw.
    Ref<GameObject> SingleDirectionTemplate;
    Ref<GameObject> MultiDirectionTemplate;
    Ref<GameObject> GetUnitTemplate;
    // Holder for the copy of GetUnitTemplate. termGachaGet destroys whatever children it finds
    // here, so nothing lasting may be placed under it.
    Ref<GameObject> m_GachaGet;
    Ref<GameObject> WaitTapTemplate;
    // Stays active after a fade in, so that it goes on covering the change of scene, and is
    // switched off after a fade out. ExecDirection also opens the loading display on its object.
    Ref<mbViewDirection> GachaFade;
    // Takes the trigger "Start" when the draw's crystal is about to appear and "End" when
    // SynthUnit finishes, so the two have to stay paired.
    Ref<Animator> AnimBGBrightness;
    Ref<mbViewDirection> EntranceDirection;
    Ref<GameObject> GachaRoomSrc;
    Ref<GameObject> m_GachaRoom;
    // Changes its meaning during a draw. ExecGacha stores the kind of draw that was asked for;
    // ExecGetUnit then overwrites it with whether more than one unit is revealed, and ExecResult
    // goes by that second value.
    bool m_is_multi = false;
    bool m_hide = false;
    // One entry for each copy of a drawn unit, holding the item's place in the server result.
    // Units with counts 2 and 1 at places 0 and 1 give 0, 0, 1.
    std::list<int> m_listIndex;
    // The reveal order, as positions in m_listIndex rather than in the server result. Both lists
    // have the same length after a reveal.
    std::list<int> m_listShuffle;
    // Holds an entry just for units that are new. The value is true until the unit's first reveal,
    // then false, and true again once the result window has asked about it.
    std::map<int, bool> m_listNew;
    static constexpr const char* KEYTERM = "GachaEventTerm";
    Ref<GameObject> GachaEntranceSrc;
    std::vector<Ref<GameObject>> ConnectedCoin;
    std::vector<Ref<GameObject>> ConnectedGem;
    std::vector<Ref<GameObject>> ConnectedEvent;
    std::vector<Ref<GameObject>> ConnectedTicket;
    Ref<GameObject> EntranceParent;
    Ref<GameObject> BannerParent;
    Ref<GameObject> EntranceRootObj;
    Ref<GameObject> GachaRootObj;
    Ref<GameObject> EntranceUnit;
    Ref<GameObject> EntranceTicket;
    std::map<GM::eGachaType, std::vector<Ref<GameObject>>> m_GachaContents;

    // ---- derived
    Network::cGachaInfo* GachaInfo() const;
    Network::cGachaInfo* PlayInfo() const;
    GM::eGachaType Mode() const;
    bool IsCMHidden() const { return m_hide; }

    // ---- view
    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    void OnPreLeave() override;

    // ---- buttons
    void OnClick_Once();
    void OnClick_Multi();
    void OnClick_FreeOnce();
    void OnClick_Ticket(int idx);
    void OnClick_GetUnitList();
    void OnClick_Skill();
    void OnClick_Back();
    void BackFromShortCut();
    void OnClick_Enter(Ref<mbUI_GachaBanner> banner);
    void OnClick_EnterUnit();
    void OnClick_EnterNormal();
    void OnClick_EnterTicket();
    void OnBeginDrag(Ref<PointerEventData> data);
    void OnEndDrag(Ref<PointerEventData> data);
    void requestUpdateShortCut() { m_rqUpdateShortCut = true; }
    void maskControl(bool control);
    Routine HideInfo();
    void ShowInfo();
    Routine Confirm(bool multi);
    Routine ConfirmTicket();
    // The texts are passed by value because a routine can still be waiting after the caller's own
    // strings are gone.
    Routine OpenDialog(std::string titleKey, std::string textKey,
                       std::string buttonKey = "Window_TimeLimitOverButton");
    static void setOnclickListener(Button* button, std::function<void()> action);

    // ---- main routine
    Routine Execute();

    // ---- draw presentation
    Routine ExecGacha(Ref<GameObject> parent, bool multi, float wait1, float wait2, float wait3);
    Routine ExecDirection(Ref<GameObject> parent, float wait1, float wait2, float wait3);
    // Static, so it touches nothing of the view and needs no check that the view still exists.
    // onTouch may be empty.
    static Routine WaitSecAndTap(float WaitSec, std::function<void()> onTouch);
    void StartFade(bool isin);
    Routine WaitFade(bool isin);

    // ---- reveal, result, acquisition
    Routine ExecGetUnit(std::function<void()> cleanup);
    // onOver is handed to the window that opens, or called at once when there is no unit to show.
    Routine ExecResult(std::function<void()> onOver);
    Routine SynthUnit();
    void initGachaGet();
    void termGachaGet();
    // The prime stride that shuffles a reveal of n units; 1 for four or fewer.
    static int RevealStride(int n, const std::function<int()>& position);

    // ---- featured units
    void UpdateCM();
    void ChangeCMDir();
    Routine ChangeCM();
    Routine RotateCM();
    Routine ResetCM();
    void ClearCM();
    void applyElementEff();
    Routine ExecSkill();
    static void active(const std::vector<Ref<GameObject>>& objects, bool on);
    static void activeim(const std::vector<Ref<Picture>>& images, bool on);
    static void settx(const std::vector<Ref<Text>>& texts, const std::string& text);

    // ---- entrance and page
    Routine InitEntrance();
    void makeEntrance(std::vector<Ref<GameObject>>& list, int64_t gid);
    void DeleteEntrance();
    void DeleteBanner();
    Routine initBanner();
    Routine ExecEnterDirection();
    Routine ExecBackDirection();
    void SetRoomMaterial();
    void initLayer();
    void InitEffect();

    // ---- page controls
    Routine initUI();
    void initUINomal();
    void initUIUnit();
    Routine initUITicket();
    void updateNormal();
    void setExplanation(bool enable);
    void ResetUI();
    Routine Blink(Ref<GameObject> object);

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    static void describe(Type<mbView_NormalGacha>& type);

  private:
    RoutineHandle m_RunningRoutine;
    // The last draw came back with units to show; a refused or failed one shows nothing.
    bool m_DrawnNow = false;
    Ref<GameObject> m_ShortcutParent;
    float m_BgDepth = 0;
    float m_UiDepth = 0;
};

// Views of the unit and event gachas that only do what every view does; every gacha is shown by
// the normal gacha's view.
class mbView_UnitGacha final : public mbView_Base {
    BRAXO_OBJECT(mbView_UnitGacha, mbView_Base)
  public:
    // Replaces the inherited per-frame work with nothing, whereas the event view below keeps the
    // inherited onUpdate.
    void onUpdate() override {}
    static void describe(Type<mbView_UnitGacha>&) {}
};

class mbView_EventGacha final : public mbView_Base {
    BRAXO_OBJECT(mbView_EventGacha, mbView_Base)
  public:
    static void describe(Type<mbView_EventGacha>&) {}
};

}  // namespace Braxo::View
