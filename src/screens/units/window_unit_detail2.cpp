/*
 * Shows one unit's detail page over the view or window that asked for it, and lets the player
 * swipe to its neighbours. The openers put the mode and the unit into statics before the window
 * exists, because onStart and setup read them to build the page. setup prepares what the mode and
 * unit decide, and apply then writes the unit into the widgets. Closing is split in two: Term just
 * marks the result, while the Execute routine, waiting for that mark, hides the window, restores
 * the screens behind according to the mode and destroys it. The mode goes back to None at the end,
 * so a later opening does not inherit it.
 */
#include "screens/units/window_unit_detail2.h"
#include "screens/units/unit_detail_gauge.h"

#include <algorithm>

#include "content/asset_names.h"
#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/game_config.h"
#include "core/game_manager.h"
#include "core/local_value.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/grid_scroll_control.h"
#include "framework/view_base.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/title_home/home_unit_image.h"
#include "screens/units/party_skill_icon.h"
#include "screens/units/skill_util.h"
#include "screens/units/switch_unit_detail.h"
#include "screens/units/unit_detail_common.h"
#include "screens/units/unit_detail_gauge.h"
#include "screens/units/unit_info.h"
#include "screens/units/unit_model_loader.h"
#include "screens/units/unit_param_bar.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"

namespace Braxo::View {

using Network::cUnitData;
using Sys::cGlobalValue;

// Static because it is set before a window exists. It holds a copy of the record, so a change made
// here has to be written back to the session's list, as onSuccessLookNewUnit does.
std::shared_ptr<cUnitData> mbWindow_UnitDetail2::m_Unit;
// Place of the shown unit in the gacha result list. From the starting -1 a step right gives 0, and
// a step left gives -2, which SwitchDetail wraps to the last result.
int mbWindow_UnitDetail2::m_SelectNumber = -1;
// The mode steers the swipe source, the back key and what Execute restores. An opener that does
// not set it runs with the value found here, which is why Execute resets it to None.
mbWindow_UnitDetail2::eOpenType mbWindow_UnitDetail2::m_OpenType = eOpenType::None;
int64_t mbWindow_UnitDetail2::m_GiftId = 0;
std::optional<Network::cCustomSkillComposeInfo> mbWindow_UnitDetail2::m_TargetCustomSkill;

namespace {

// A label that is not linked, or has gone, is passed over, so callers need no check of their own.
// d2Show below keeps the same rule.
void d2Put(const Ref<Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

void d2Show(const Ref<GameObject>& object, bool on) {
    if (auto* o = object.get()) o->setActive(on);
}

mbWindowController* d2Windows() {
    return mbWindowController::instance();
}

eView d2CurrentView() {
    auto* views = mbViewController::instance();
    return views ? views->GetCurrentView() : eView::None;
}

// The detail window on the window controller's current window, if it is one.
mbWindow_UnitDetail2* d2CurrentDetail() {
    // Gives a plain pointer, good for use at once. A routine that waits a frame must hold a Ref
    // instead, since the window can be destroyed meanwhile.
    auto* w = d2Windows();
    if (!w) return nullptr;
    Ref<GameObject> current = w->windowObj();
    if (!current) return nullptr;
    auto found = current->getComponent<mbWindow_UnitDetail2>();
    return found ? found.get() : nullptr;
}

// The current party's four slots, -1 where the session has no such party.
std::array<int64_t, 4> d2Party() {
    // Starts from four empty slots, so a missing party list or an index outside it still gives an
    // answer. Callers treat any id of 0 or less as an empty slot.
    std::array<int64_t, 4> slots{-1, -1, -1, -1};
    auto& session = cGlobalValue::instance();
    if (!session.partyList) return slots;
    const int index = session.PartyId();
    const auto& parties = session.partyList->party_list;
    if (index < 0 || static_cast<size_t>(index) >= parties.size()) return slots;
    for (int i = 0; i < 4; ++i)
        slots[static_cast<size_t>(i)] = parties[static_cast<size_t>(index)].GetUnitId(i);
    return slots;
}

// Runs the routine on the game manager, not on the window: Execute destroys the window and still
// has the back key and the callback to deal with afterwards. With no manager the routine is not
// started.
void d2RunOnManager(Routine routine) {
    if (auto* host = Sys::mbGameManager::instance()) host->startRoutine(std::move(routine));
}

}  // namespace

// Ties names to members and handlers. The strings stand apart from the C++ names, so renaming a
// member does not rename its entry, and both have to be kept in step with whatever looks the name
// up.
void mbWindow_UnitDetail2::describe(Type<mbWindow_UnitDetail2>& type) {
    type.link("m_MainWindow", &mbWindow_UnitDetail2::m_MainWindow);
    type.link("m_BGObject", &mbWindow_UnitDetail2::m_BGObject);
    type.field("m_HideObj", &mbWindow_UnitDetail2::m_HideObj);
    type.link("m_Mask", &mbWindow_UnitDetail2::m_Mask);
    type.link("m_HelpObj", &mbWindow_UnitDetail2::m_HelpObj);
    type.link("m_UnitName", &mbWindow_UnitDetail2::m_UnitName);
    type.link("m_Family", &mbWindow_UnitDetail2::m_Family);
    type.link("m_Life", &mbWindow_UnitDetail2::m_Life);
    type.link("m_Attack", &mbWindow_UnitDetail2::m_Attack);
    type.link("m_Point", &mbWindow_UnitDetail2::m_Point);
    type.link("m_CostText", &mbWindow_UnitDetail2::m_CostText);
    type.link("m_SuppleInfoText", &mbWindow_UnitDetail2::m_SuppleInfoText);
    type.link("m_LifeBar", &mbWindow_UnitDetail2::m_LifeBar);
    type.link("m_AtkBar", &mbWindow_UnitDetail2::m_AtkBar);
    type.link("m_PointBar", &mbWindow_UnitDetail2::m_PointBar);
    type.field("m_Element", &mbWindow_UnitDetail2::m_Element);
    type.field("m_Class", &mbWindow_UnitDetail2::m_Class);
    type.link("m_RareBase", &mbWindow_UnitDetail2::m_RareBase);
    type.link("m_RareTmp", &mbWindow_UnitDetail2::m_RareTmp);
    type.link("m_CustomSkillCorrectAtk", &mbWindow_UnitDetail2::m_CustomSkillCorrectAtk);
    type.link("m_CustomSkillCorrectLife", &mbWindow_UnitDetail2::m_CustomSkillCorrectLife);
    type.link("m_CustomSkillCorrectScore", &mbWindow_UnitDetail2::m_CustomSkillCorrectScore);
    type.link("m_RestExpTxt", &mbWindow_UnitDetail2::m_RestExpTxt);
    type.link("m_RestSkillExpTxt", &mbWindow_UnitDetail2::m_RestSkillExpTxt);
    type.field("m_Pages", &mbWindow_UnitDetail2::m_Pages);
    type.field("m_PageBtnObj", &mbWindow_UnitDetail2::m_PageBtnObj);
    type.field("m_ShotButtonImg", &mbWindow_UnitDetail2::m_ShotButtonImg);
    type.field("m_ActionSkillButtonImg", &mbWindow_UnitDetail2::m_ActionSkillButtonImg);
    type.field("m_BombButtonImg", &mbWindow_UnitDetail2::m_BombButtonImg);
    type.field("m_PartySkillIconImg", &mbWindow_UnitDetail2::m_PartySkillIconImg);
    type.link("m_PartySkillIconParent", &mbWindow_UnitDetail2::m_PartySkillIconParent);
    type.link("m_3DCharaParent", &mbWindow_UnitDetail2::m_3DCharaParent);
    type.link("m_SwitchDetailInfo", &mbWindow_UnitDetail2::m_SwitchDetailInfo);
    type.link("m_TestRoomObj", &mbWindow_UnitDetail2::m_TestRoomObj);
    type.link("m_BlackObj", &mbWindow_UnitDetail2::m_BlackObj);
    type.link("m_SocialShareButton", &mbWindow_UnitDetail2::m_SocialShareButton);
    type.link("m_VoiceButtonObj", &mbWindow_UnitDetail2::m_VoiceButtonObj);
    type.field("m_UnitButtonObjs", &mbWindow_UnitDetail2::m_UnitButtonObjs);
    type.link("m_GetUnitMask", &mbWindow_UnitDetail2::m_GetUnitMask);
    type.field("m_GetUnitButtonObjs", &mbWindow_UnitDetail2::m_GetUnitButtonObjs);
    type.link("m_MainCloseButton", &mbWindow_UnitDetail2::m_MainCloseButton);
    type.link("m_ElementBG", &mbWindow_UnitDetail2::m_ElementBG);
    type.link("m_FamilyIcon", &mbWindow_UnitDetail2::m_FamilyIcon);
    type.link("m_HelpLevel", &mbWindow_UnitDetail2::m_HelpLevel);
    type.link("m_InfoObj", &mbWindow_UnitDetail2::m_InfoObj);
    type.link("m_UnitIconBase", &mbWindow_UnitDetail2::m_UnitIconBase);
    type.link("m_UnitListParent", &mbWindow_UnitDetail2::m_UnitListParent);
    type.method("OnClick_Close", &mbWindow_UnitDetail2::OnClick_Close);
    type.method("OnClickZoom", &mbWindow_UnitDetail2::OnClickZoom);
    type.method("OnReturn", &mbWindow_UnitDetail2::OnReturn);
    type.method("OnClick_ImageClose", &mbWindow_UnitDetail2::OnClick_ImageClose);
    type.method("OnClick_Back", &mbWindow_UnitDetail2::OnClick_Back);
    type.method("OnClick_Info", &mbWindow_UnitDetail2::OnClick_Info);
    type.method("OnClick_ImageHelp", &mbWindow_UnitDetail2::OnClick_ImageHelp);
    type.method("OnClick_Voice", &mbWindow_UnitDetail2::OnClick_Voice);
    type.method("OnClick_TestRoom", &mbWindow_UnitDetail2::OnClick_TestRoom);
    type.method("OpenSocialShare", &mbWindow_UnitDetail2::OpenSocialShare);
    type.field("m_SkillSpec", &mbWindow_UnitDetail2::m_SkillSpec);
    type.field("m_ImageHelpName", &mbWindow_UnitDetail2::m_ImageHelpName);
    type.field("m_ImageHelpInf", &mbWindow_UnitDetail2::m_ImageHelpInf);
    type.field("m_SkillType", &mbWindow_UnitDetail2::m_SkillType);
    type.field("m_ShotType", &mbWindow_UnitDetail2::m_ShotType);
    type.field("m_Help", &mbWindow_UnitDetail2::m_Help);
    type.link("m_SkillImg", &mbWindow_UnitDetail2::m_SkillImg);
    type.link("m_ShotImg", &mbWindow_UnitDetail2::m_ShotImg);
    type.link("m_MaxLvText", &mbWindow_UnitDetail2::m_MaxLvText);
    type.link("m_SkillLvGauge", &mbWindow_UnitDetail2::m_SkillLvGauge);
    type.link("m_LvGauge", &mbWindow_UnitDetail2::m_LvGauge);
    type.link("m_SortModeText", &mbWindow_UnitDetail2::m_SortModeText);
    type.link("m_UnitListScroll", &mbWindow_UnitDetail2::m_UnitListScroll);
    type.link("m_SelectUnitInfo", &mbWindow_UnitDetail2::m_SelectUnitInfo);
    type.link("m_SelectUnitText", &mbWindow_UnitDetail2::m_SelectUnitText);
    type.method("OnClick_GetUnitSelectUnit", &mbWindow_UnitDetail2::OnClick_GetUnitSelectUnit);
    type.method("OnClick_DecideGetUnit", &mbWindow_UnitDetail2::OnClick_DecideGetUnit);
    type.method("OnClick_GetUnitBack", &mbWindow_UnitDetail2::OnClick_GetUnitBack);
    type.method("OnClick_UnitListBack", &mbWindow_UnitDetail2::OnClick_UnitListBack);
    type.method("OnClick_OpenSort", &mbWindow_UnitDetail2::OnClick_OpenSort);
    type.field("m_CustomSkillOnObjList", &mbWindow_UnitDetail2::m_CustomSkillOnObjList);
    type.field("m_CustomSkillOffObjList", &mbWindow_UnitDetail2::m_CustomSkillOffObjList);
    type.link("m_UnitListTopText", &mbWindow_UnitDetail2::m_UnitListTopText);
    type.method("OnClick_CustomSkill", &mbWindow_UnitDetail2::OnClick_CustomSkill);
    type.method("OnClick_OpenUnitList", &mbWindow_UnitDetail2::OnClick_OpenUnitList);
    type.method("OnClick_ChangeUnit", &mbWindow_UnitDetail2::OnClick_ChangeUnit);
    type.method("OnClick_OutUnit", &mbWindow_UnitDetail2::OnClick_OutUnit);
    type.link("m_ChangeUnitB", &mbWindow_UnitDetail2::m_ChangeUnitB);
    type.link("m_ChangeUnitA", &mbWindow_UnitDetail2::m_ChangeUnitA);
    type.link("m_ChangeUnitBeforeCost", &mbWindow_UnitDetail2::m_ChangeUnitBeforeCost);
    type.link("m_ChangeUnitAfterCost", &mbWindow_UnitDetail2::m_ChangeUnitAfterCost);
    type.field("m_AfterUnitChangeValue", &mbWindow_UnitDetail2::m_AfterUnitChangeValue);
}

// ---- opening

void mbWindow_UnitDetail2::SetUnit(const cUnitData& data) {
    // The session's id, m_Unit and the skill helper's unit are set together. SwitchDetailAction
    // sets the same three when the unit changes, so an addition here probably belongs there too.
    cGlobalValue::instance().testUnitId = static_cast<int>(data.unit_id);
    m_Unit = std::make_shared<cUnitData>(data);
    UI::cSkillUtil::setUnit(m_Unit);
}

// Makes a record with just its id filled in. Unlike the overload above, it leaves the skill
// helper's unit and the session's testUnitId as they were.
void mbWindow_UnitDetail2::SetUnit(int64_t uid) {
    m_Unit = std::make_shared<cUnitData>();
    m_Unit->unit_id = uid;
}

namespace {

// Relies on the view making the new window current before OpenWin returns. The result is null when
// there is no view, or when the window now current is not a detail window.
mbWindow_UnitDetail2* d2OpenedBy(mbView_Base* view, const Ref<GameObject>& back) {
    if (!view) return nullptr;
    view->OpenWin(mbWindow_UnitDetail2::WINDOW_NAME, back);
    return d2CurrentDetail();
}

mbWindow_UnitDetail2* d2OpenedBy(mbWindow_Base* win, const Ref<GameObject>& back) {
    if (!win) return nullptr;
    win->OpenWindow(mbWindow_UnitDetail2::WINDOW_NAME, back);
    return d2CurrentDetail();
}

}  // namespace

// The unit is set before the window opens, because setup and apply read it. The mode is not
// touched here, so the page runs in whatever mode m_OpenType already holds.
void mbWindow_UnitDetail2::OpenDetail(mbView_Base* view, const cUnitData& data, const Ref<GameObject>& back) {
    SetUnit(data);
    if (auto* window = d2OpenedBy(view, back)) d2RunOnManager(window->Execute(nullptr));
}

void mbWindow_UnitDetail2::OpenDetail(mbWindow_Base* win, const cUnitData& data, const Ref<GameObject>& back,
                                      bool isOpenQuest) {
    // The mode has to be in place before the window opens, since onStart branches on it. Outside a
    // quest it follows the view on screen; on a view not listed here it stays as it was.
    if (isOpenQuest) {
        m_OpenType = eOpenType::Quest;
    } else {
        const eView view = d2CurrentView();
        if (view == eView::Shop || view == eView::SelectEventGetPoint)
            m_OpenType = eOpenType::Shop;
        else if (view == eView::NormalGacha)
            m_OpenType = eOpenType::Gacha;
    }
    SetUnit(data);
    if (auto* window = d2OpenedBy(win, back)) d2RunOnManager(window->Execute(nullptr));
    // While the manager's back key is off, onUpdate reads the key itself in this mode.
    // OnClick_Close asks for it to be given back, and Execute does so once the window has closed.
    if (m_OpenType == eOpenType::Quest) Sys::mbBackButtonManager::enableBackButton(false);
}

void mbWindow_UnitDetail2::OpenDetail(mbView_Base* view, int64_t unitId, const Ref<GameObject>& back) {
    SetUnit(unitId);
    d2OpenedBy(view, back);
}

void mbWindow_UnitDetail2::OpenDetail(mbWindow_Base* win, int64_t unitId, const Ref<GameObject>& back) {
    SetUnit(unitId);
    d2OpenedBy(win, back);
}

// The arguments come by value because the coroutine outlives the call that made it; references to
// the caller's temporaries would dangle after the first wait.
Routine mbWindow_UnitDetail2::CoOpenDetail(Ref<mbView_Base> view, cUnitData data, Ref<GameObject> back,
                                           bool swipe, dOnOver onOver) {
    m_OpenType = eOpenType::Gacha;
    SetUnit(data);
    mbWindow_UnitDetail2* window = d2OpenedBy(view.get(), back);
    if (!window) co_return;
    if (auto* detector = window->m_SwitchDetailInfo.get()) detector->setIsInstantiated(swipe);
    Ref<mbWindow_UnitDetail2> self(window);
    auto* host = Sys::mbGameManager::instance();
    if (!host) co_return;
    // Execute belongs to the manager and is only awaited here, so this routine ends after the
    // window has closed and onOver has been called.
    RoutineHandle life = host->startRoutine(window->Execute(std::move(onOver)));
    co_await life;
}

Routine mbWindow_UnitDetail2::CoOpenDetail(Ref<mbWindow_Base> win, cUnitData data, Ref<GameObject> back,
                                           bool isOpenQuest, int selectNumber, dOnOver onOver) {
    // selectNumber is where swiping starts in the gacha result list; SwitchDetail steps from it.
    // It has no effect in Quest mode, which finds its place by looking the unit up in the party.
    m_OpenType = isOpenQuest ? eOpenType::Quest : eOpenType::Gacha;
    m_SelectNumber = selectNumber;
    SetUnit(data);
    mbWindow_UnitDetail2* window = d2OpenedBy(win.get(), back);
    if (!window) {
        // With no window there is no Execute to report the end, so the callback is made here;
        // otherwise whoever waits for it would be stuck.
        if (onOver) onOver();
        co_return;
    }
    // Awaited inside this routine, not handed to the manager as the overload above does, so the
    // closing steps run as part of the caller's wait.
    co_await window->Execute(std::move(onOver));
}

void mbWindow_UnitDetail2::OpenDetailGetUnit(mbView_Base* view, const Network::cItemInfoList& datas,
                                             const Ref<GameObject>& back) {
    m_OpenType = eOpenType::GetUnit;
    if (auto* views = mbViewController::instance()) views->SetRendererEnableShortcut(true);
    if (view) view->ActiveGenericShortcutBottomFilter(true);
    // No unit is chosen yet in this mode. setup, apply and SwitchDetail therefore have to cope
    // with a null m_Unit.
    m_Unit = nullptr;
    if (auto* window = d2OpenedBy(view, back)) {
        window->m_GetUnitAllList = datas;
        d2RunOnManager(window->Execute(nullptr));
    }
    Sys::mbBackButtonManager::enableBackButton(false);
}

// ---- life

Routine mbWindow_UnitDetail2::Execute(dOnOver onOver) {
    // Runs from opening to destruction: waits for Term's mark, plays the close, clears up,
    // restores the screens and calls onOver. The window can vanish during any wait, so it is held
    // by a Ref that is tested again after each one.
    Ref<mbWindow_UnitDetail2> self(this);
    // Cleared before the wait, so that a Close left from earlier does not end the window at once.
    m_Result = eResult::None;
    while (self && self->m_Result == eResult::None) co_await nextFrame();
    if (!self) {
        // The window went with its screen: the mode ends all the same.
        m_OpenType = eOpenType::None;
        if (onOver) onOver();
        co_return;
    }
    // Has to be cleared before Return is called, because the callback given to Return is what sets
    // it; clearing it afterwards could lose the signal and leave the wait below without an end.
    self->m_CloseDone = false;
    // Copied out while the window still exists: it may be gone after the closing wait, and the
    // back key has to be given back even then.
    const bool giveBackKey = self->m_GiveBackKeyOnClose;
    self->m_GiveBackKeyOnClose = false;
    self->Return([self] {
        if (auto* w = self.get()) w->m_CloseDone = true;
    });
    while (self && !self->m_CloseDone) co_await nextFrame();
    // Read after the wait on purpose of its order: if the window was destroyed while closing in
    // Quest mode, onDestroy has already switched the renderers on and reset the mode, and the
    // switch below then finds None.
    const eOpenType mode = m_OpenType;
    if (self) {
        if (auto* base = self->m_RareBase.get())
            for (Transform* child : base->transform().children())
                destroy(Ref<GameObject>(&child->gameObject()));
        if (auto* model = self->m_3DChara.get())
            for (Transform* child : model->transform().children())
                destroy(Ref<GameObject>(&child->gameObject()));
        // setup moved the backdrop under the background canvas, so destroying the window does not
        // take it along. Without this line it would stay on screen.
        if (self->m_BGObject) destroy(self->m_BGObject);
    }
    auto* views = mbViewController::instance();
    mbView_Base* view = views ? views->GetViewBase(views->GetCurrentView()).get() : nullptr;
    auto renderersOn = [views] {
        if (!views) return;
        views->SetRendererEnableSimpleDetail(true);
        views->SetRendererEnableShortcut(true);
    };
    switch (mode) {
        case eOpenType::Quest:
        case eOpenType::Shop:
            renderersOn();
            break;
        case eOpenType::GetUnit:
            if (view) view->ActiveGenericShortcutBottomFilter(false);
            if (!d2CurrentDetail() && views) views->SetRendererEnableShortcut(false);
            renderersOn();
            // Called while the window still exists, since both the flag and the function are its
            // members. The window is destroyed further down.
            if (self && self->m_IsGetUnit && self->m_ReceiveFunc) self->m_ReceiveFunc();
            break;
        case eOpenType::CustomSkill:
            if (!d2CurrentDetail()) {
                if (view) view->ActiveGenericShortcutBottomFilter(false);
                if (views) views->SetRendererEnableShortcut(false);
            }
            renderersOn();
            break;
        case eOpenType::CustomSkillR:
            if (view) view->ActiveGenericShortcut(false);
            renderersOn();
            break;
        // Gacha and None have no renderers or shortcut state to put back.
        default:
            break;
    }
    // Reset before the window is destroyed, so that onDestroy, which acts in Quest mode, finds
    // nothing left to do after a regular close.
    m_OpenType = eOpenType::None;
    // Kept in its own Ref so that the window controller's current window can still be compared
    // with it after the destroy call.
    Ref<GameObject> closed = self ? Ref<GameObject>(&self->gameObject()) : Ref<GameObject>();
    if (self) destroy(closed);
    if (giveBackKey) {
        // The closed window stays the current window, hidden, until the window controller notices
        // it has gone; a back key taken by the manager meanwhile would find no window and take the
        // screen under the sortie window back a view, leaving the sortie window open over a screen
        // it does not belong to. So the window returned to is made current first.
        if (auto* w = d2Windows(); w && (!w->windowObj() || w->windowObj() == closed))
            w->setWindowObj(w->GetBackWin());
        // Comes after the current window has been set, so the first press the manager takes finds
        // the window the player returned to.
        Sys::mbBackButtonManager::enableBackButton(true);
    }
    // Last of all, with the mode already None: a callback that opens another detail page can set
    // its own mode without this close wiping it.
    if (onOver) onOver();
}

// Does not close anything itself. Execute sees the mark in a later frame and does the rest, so the
// caller's remaining lines still run with the window in place. Calling it twice does no harm.
void mbWindow_UnitDetail2::Term() {
    m_Result = eResult::Close;
    UI::cSkillUtil::setUnit(nullptr);
}

void mbWindow_UnitDetail2::onStart() {
    // From here on onDisable counts as the end of the window; before it, being switched off is
    // ignored.
    m_Started = true;
    Init();
    if (Sys::cGameConfig::shouldRedirectServer) d2Show(m_SocialShareButton, false);
    d2Show(m_BlackObj, false);
    // The window's own filter flags, one for each flag of the stored party filter, all starting as
    // true. Taking the sizes from the stored ones keeps the two sets the same length.
    m_IsLocalNarrowDownElem.assign(Sys::cLocalValue::isPartyNarrowDownElem().size(), true);
    m_IsLocalNarrowDownClass.assign(Sys::cLocalValue::isPartyNarrowDownClass().size(), true);
    m_IsLocalNarrowDownRarity.assign(Sys::cLocalValue::isPartyNarrowDownRarity().size(), true);
    m_LocalSortMode = 1;
    Common::cShotIcon::Download();
    Common::cBombIcon::Download();
    Common::cActionSkillIcon::Download();
    Common::cPassiveSkillIcon::Download();
    switch (m_OpenType) {
        case eOpenType::Gacha:
        case eOpenType::Quest:
            d2Show(m_TestRoomObj, true);
            break;
        case eOpenType::GetUnit:
            d2Show(m_TestRoomObj, true);
            // This mode has no unit yet, so it leaves before setup and firstDisplay, which would
            // have nothing to show.
            GetUnitInit();
            return;
        case eOpenType::CustomSkill:
        case eOpenType::CustomSkillR:
            d2Show(m_TestRoomObj, false);
            // These modes begin with the unit list, not with a page, so there is nothing to swipe
            // between and the common path below is skipped.
            enableSwipe(false);
            SetCustomUnitList();
            return;
        default:
            d2Show(m_TestRoomObj, false);
            break;
    }
    if (!m_IsChangeUnit) {
        isInitEnd = false;
        // Must come before firstDisplay: it finds the m_UnitImage that firstDisplay waits for, and
        // picks the two skills that apply shows. isInitEnd stays false until that routine is
        // through.
        setup();
        startRoutine(firstDisplay());
    }
}

Routine mbWindow_UnitDetail2::firstDisplay() {
    // Waits for the picture before filling the page and playing the opening, so the page does not
    // come in with its picture still missing. The loop also ends if the picture object goes away.
    if (auto* image = m_UnitImage.get()) {
        image->setUnit(m_Unit ? m_Unit->unit_id : 0, true);
        while (m_UnitImage && m_UnitImage->IsLoading()) co_await nextFrame();
    }
    apply();
    if (auto direction = gameObject().getComponent<mbViewDirection>())
        direction->startDirection(true, false, true);
    isInitEnd = true;
}

void mbWindow_UnitDetail2::setup() {
    // Prepares what depends on the mode and the unit: swiping, party buttons, backdrop, icons and
    // the two skills. It runs at the first opening and again at each change of unit, so whatever
    // it sets must bear being set twice.
    auto& session = cGlobalValue::instance();
    bool swipe = false;
    switch (m_OpenType) {
        case eOpenType::None:
        case eOpenType::CustomSkill:
        case eOpenType::CustomSkillR:
            swipe = true;
            break;
        case eOpenType::Gacha:
            // One result is enough to switch swiping on. With a single result the step wraps to
            // the same unit, and SwitchDetailAction just plays the transition.
            swipe = session.gachaResultList && !session.gachaResultList->empty();
            break;
        case eOpenType::Quest: {
            // Sent from setup, so a party unit reached by a swipe is reported as looked at as
            // well, not just the first one.
            if (m_Unit) Network::cNetworkListenerManager::lookNewUnit(this, m_Unit->unit_id);
            int held = 0;
            // Swiping needs two filled slots. A party of {12, 7, -1, -1} gives held = 2 and can be
            // swiped; {12, -1, -1, -1} gives 1 and cannot.
            for (int64_t id : d2Party())
                if (id > 0) ++held;
            swipe = held > 1;
            break;
        }
        case eOpenType::GetUnit:
            swipe = !m_GetUnitList.empty();
            break;
        case eOpenType::Shop:
            swipe = false;
            break;
    }
    if (auto* detector = m_SwitchDetailInfo.get()) {
        // The handlers keep a Ref, not this, so a swipe reported after the window has gone does
        // nothing.
        Ref<mbWindow_UnitDetail2> self(this);
        // A right swipe goes to the previous unit and a left swipe to the next, as pages of a book
        // would; the flag of SwitchDetail means "next", not the finger's direction.
        detector->SetRightEvent([self] {
            if (auto* w = self.get()) w->SwitchDetail(false);
        });
        detector->SetLeftEvent([self] {
            if (auto* w = self.get()) w->SwitchDetail(true);
        });
    }
    enableSwipe(swipe);

    for (const Ref<GameObject>& button : m_UnitButtonObjs) d2Show(button, m_OpenType == eOpenType::Quest);
    if (m_OpenType == eOpenType::Quest && !m_UnitButtonObjs.empty()) {
        if (auto* first = m_UnitButtonObjs.front().get()) {
            // The first button needs another party unit to work with. Counting stops at the first
            // empty slot: showing 12 in {12, 7, -1, -1} gives others = 1 and a live button, while
            // {12, -1, -1, -1} gives 0 and a dead one.
            int others = 0;
            for (int64_t id : d2Party()) {
                if (id <= 0) break;
                if (!m_Unit || id != m_Unit->unit_id) ++others;
            }
            if (auto button = first->getComponent<Button>()) button->setInteractable(others > 0);
        }
    }

    auto image = gameObject().getComponent<::mbUI_HomeUnitImage>();
    m_UnitImage = image ? Ref<::mbUI_HomeUnitImage>(image.get()) : Ref<::mbUI_HomeUnitImage>();
    // From here the backdrop is no longer a child of the window, so hiding or destroying the
    // window does not reach it. Execute destroys it and reopen shows it separately.
    if (auto* views = mbViewController::instance())
        if (auto canvas = views->getBgCanvas(); canvas && m_BGObject)
            m_BGObject->transform().setParent(&canvas->transform(), false);

    if (!m_Unit) return;
    const cUnitData& u = *m_Unit;
    // Cleared first, because setup runs again on a swipe and a unit without such a skill would
    // otherwise show the one of the unit before it.
    m_ActionSkill = GM::eActionSkill::None;
    m_PassiveSkill = GM::ePassiveSkill::None;
    // Takes the first action entry whose skill is not 0; the loop below does the same for passive
    // ones. With entries action 0, action 31, passive 5 the result is 31 and 5.
    for (const auto& entry : u.skill)
        if (entry.is_action && entry.skill != 0) {
            m_ActionSkill = static_cast<GM::eActionSkill>(entry.skill);
            break;
        }
    for (const auto& entry : u.skill)
        if (!entry.is_action && entry.skill != 0) {
            m_PassiveSkill = static_cast<GM::ePassiveSkill>(entry.skill);
            break;
        }
    // Entry 0 of a button's pictures is the background, chosen by the unit's element, and entry 1
    // the icon itself. A shorter list or an unlinked picture leaves that part alone.
    auto iconPair = [&u](const std::vector<Ref<Picture>>& images, Ref<Sprite> icon, Ref<Material> material) {
        if (auto* bg = images.size() > 0 ? images[0].get() : nullptr) {
            bg->setSprite(Common::cActionSkillIcon::GetBgSprite(u.element));
            bg->setMaterial(Common::cActionSkillIcon::GetMaterial(Common::cIconAtlas::INVALID_ID));
        }
        if (auto* fg = images.size() > 1 ? images[1].get() : nullptr) {
            fg->setSprite(std::move(icon));
            fg->setMaterial(std::move(material));
        }
    };
    iconPair(m_ShotButtonImg, Common::cShotIcon::GetSprite(u.shot_type),
             Common::cShotIcon::GetMaterial(Common::cIconAtlas::INVALID_ID));
    iconPair(m_ActionSkillButtonImg,
             Common::cActionSkillIcon::GetSprite(static_cast<int>(u.action_skill.skill_id)),
             Common::cActionSkillIcon::GetMaterial(Common::cIconAtlas::INVALID_ID));
    iconPair(m_BombButtonImg, Common::cBombIcon::GetSprite(u.bomb),
             Common::cBombIcon::GetMaterial(Common::cIconAtlas::INVALID_ID));
    startRoutine(SetDisplaySkillAndShotDetail());
    d2Show(m_VoiceButtonObj, !Sys::cDebugSetting::isNoVoice());
    m_PlayVoice = Sys::eVoiceKind::None;

    // The party skill is taken by its position, the second entry, and not by the is_action flag
    // used above. A unit with fewer than two entries passes 0, and one with a special spec has the
    // icon hidden.
    if (u.spec == GM::eSpecialSpec::None) {
        const int s = u.skill.size() > 1 ? u.skill[1].skill : 0;
        UI::cPartySkillIcon::Set(m_PartySkillIconImg, m_PartySkillIconParent, s);
    } else {
        d2Show(m_PartySkillIconParent, false);
    }
}

void mbWindow_UnitDetail2::apply() {
    // Writes m_Unit into the page. It depends on setup having run for the same unit, since the
    // skills and the picture come from there.
    if (!m_Unit) return;
    const cUnitData& u = *m_Unit;
    // The model loads on its own while the rest of the page is filled. Load3DChara puts it in
    // place later and then sets m_ModelLoadEnded, which a swipe waits for.
    if (m_3DCharaParent) startRoutine(Load3DChara(u.unit_id));
    if (auto* image = m_UnitImage.get()) {
        image->setUnit(u.unit_id, true);
        startRoutine(WaitImage());
    }
    SetName(static_cast<int>(u.unit_id));
    SetElement(u.element);
    SetClass(u.class_);
    SetFamily(u.family);
    if (m_OpenType == eOpenType::Quest)
        SetSkillOpenQuest(m_ActionSkill, m_PassiveSkill, u.spec, u.shot_type, u.bomb);
    else
        SetSkill(m_ActionSkill, m_PassiveSkill, u.spec, u.shot_type, u.bomb);
    SetLife(u.life);
    SetPoint(u.score_point);
    SetAttack(u.attack);
    SetRarity(static_cast<int32_t>(u.rarity));
    SetCustomSkillCorrectValue();
    // Back to the first page, so a swipe made on another page does not leave the new unit open
    // there.
    OnClick_Info(0);
    const std::string flavour = GM::cLocalize::GetUnitFlavorText(static_cast<int>(u.unit_id));
    d2Put(m_SuppleInfoText, flavour);
    // Counts line breaks plus one and allows scrolling above six lines: five breaks make 6 and the
    // text stays fixed, six make 7 and it scrolls. A long line that wraps still counts as one.
    if (m_Pages.size() > 1 && m_Pages[1])
        if (auto scroll = m_Pages[1]->getComponentInChildren<ScrollRect>(true))
            scroll->setVertical(std::count(flavour.begin(), flavour.end(), '\n') + 1 > 6);
    const bool quest = m_OpenType == eOpenType::Quest;
    if (quest) {
        // What is still to go is the next threshold less what is held: 1200 needed with 950 held
        // shows 250. At the top level there is no next one, so dashes stand in for the number.
        const std::string& rest = GM::cLocalize::Get("UnitGauge_RestExp");
        d2Put(m_RestExpTxt,
              u.level < u.max_level ? format(rest, u.next_level_exp - u.exp) : format(rest, "---"));
        d2Put(m_RestSkillExpTxt, u.skill_level < u.max_skill_level
                                     ? format(rest, u.next_skill_level_exp - u.skill_exp)
                                     : format(rest, "---"));
    }
    // The two texts are filled in Quest mode alone, so in the other modes they are hidden rather
    // than left with stale or authored wording.
    if (m_RestExpTxt) m_RestExpTxt->gameObject().setActive(quest);
    if (m_RestSkillExpTxt) m_RestSkillExpTxt->gameObject().setActive(quest);
    d2Put(m_CostText, std::to_string(u.cost));
}

void mbWindow_UnitDetail2::SetName(int unitid) {
    // The id is padded to four digits to form the key: unit 42 looks up "UnitLongName_0042".
    d2Put(m_UnitName, GM::cLocalize::Get(format("UnitLongName_{0:D4}", unitid)));
}

void mbWindow_UnitDetail2::SetElement(GM::eElement element) {
    // Without an element the pictures stay as they are; they are not cleared.
    if (element == GM::eElement::None) return;
    // Gives null past the end of the list, so a page with fewer element pictures skips the extra
    // ones below.
    auto image = [this](size_t i) { return i < m_Element.size() ? m_Element[i].get() : nullptr; };
    Common::cIconManager::GetElementIcon(image(0), element);
    if (UI::HasElementImage(element))
        if (const int icon = UI::ElementImageIcon(element); icon > 0 && image(1))
            Common::cIconManager::GetIconRelatedUnit(image(1), icon);
    if (const int icon = UI::ElementBgIcon(element); icon > 0 && image(2))
        Common::cIconManager::GetIconRelatedUnit(image(2), icon);
}

void mbWindow_UnitDetail2::SetClass(GM::eUnitClass cla) {
    if (m_Class.empty()) return;
    Common::cIconManager::GetUnitClassIcon(m_Class[0].get(), cla);
    if (m_Class.size() > 1) UI::SetClassLabel(m_Class[1].get(), cla);
}

void mbWindow_UnitDetail2::SetFamily(GM::eFamily family) {
    // Two look-ups, one inside the other: family 3 gives the text of "FamilyName_0003", which is
    // then put into the "UnitDetail2_Family" pattern.
    if (m_Family)
        d2Put(m_Family, format(GM::cLocalize::Get("UnitDetail2_Family"),
                               GM::cLocalize::Get(format("FamilyName_{0:D4}", static_cast<int>(family)))));
}

void mbWindow_UnitDetail2::SetLife(int64_t life) {
    // The text shows the exact whole number; the bar gets it as a float, which is precise enough
    // for a length but not for very large values. SetAttack works the same way.
    d2Put(m_Life, std::to_string(life));
    if (auto* bar = m_LifeBar.get()) bar->SetGaugeValue(static_cast<float>(life), 1);
}

void mbWindow_UnitDetail2::SetAttack(int64_t attack) {
    d2Put(m_Attack, std::to_string(attack));
    if (auto* bar = m_AtkBar.get()) bar->SetGaugeValue(static_cast<float>(attack), 1);
}

void mbWindow_UnitDetail2::SetPoint(float point) {
    // Two decimals, unlike life and attack: 1.5 is shown as "1.50".
    d2Put(m_Point, format("{0:F2}", point));
    if (auto* bar = m_PointBar.get()) bar->SetGaugeValue(point, 1);
}

void mbWindow_UnitDetail2::SetRarity(int32_t rarity) {
    auto* base = m_RareBase.get();
    if (!base) return;
    // The children are gathered into a vector first, so destroying them cannot upset the loop.
    // They are cleared before new stars are made, or a swipe would add the new unit's stars to the
    // old ones.
    const std::vector<Transform*> old = base->transform().children();
    for (Transform* child : old) destroy(Ref<GameObject>(&child->gameObject()));
    auto* star = m_RareTmp.get();
    if (!star) return;
    // One copy of the template for each step of rarity, so 5 gives five stars and 0 gives none.
    // The copy is switched on because the template itself may be inactive.
    for (int32_t i = 0; i < rarity; ++i) {
        Ref<GameObject> copy = instantiate(*star, &base->transform(), false);
        if (copy) copy->setActive(true);
    }
}

void mbWindow_UnitDetail2::SetCustomSkillCorrectValue() {
    if (!m_Unit) return;
    UI::ShowCustomSkillCorrection(*m_Unit, m_CustomSkillCorrectAtk, m_CustomSkillCorrectLife,
                                  m_CustomSkillCorrectScore);
}

// ---- model and picture

void mbWindow_UnitDetail2::Init3DCharaMotion() {
    // Does nothing until a model is there, so it can be called freely. It is called again after
    // the page has been hidden or zoomed, to put the model back into its pose.
    if (auto* model = m_3DChara.get()) cUnitModelLoader::Pose(*model);
}

Routine mbWindow_UnitDetail2::Load3DChara(int64_t unitId) {
    Init3DCharaMotion();
    // The loader hands its result back through this shared Ref. It stays empty when no model could
    // be made, and the block below is then skipped.
    auto made = std::make_shared<Ref<GameObject>>();
    co_await cUnitModelLoader::Load(unitId, made);
    if (auto* model = made->get()) {
        model->setName(cUnitModelLoader::MODEL_NAME);
        if (auto* parent = m_3DCharaParent.get()) model->transform().setParent(&parent->transform(), false);
        model->transform().setLocalPosition({150, -210, -200});
        model->transform().setLocalEulerAngles({0, 180, 0});
        model->transform().setLocalScale({49.5f, 49.5f, 49.5f});
        cUnitModelLoader::SetLayer(*model, Sys::eLayer::Player, true);
        // The old model goes once the new one stands in its place, so there is no gap between the
        // two. The comparison keeps a model that came back as the same object from being
        // destroyed.
        if (m_3DChara && m_3DChara.get() != model) destroy(m_3DChara);
        m_3DChara = *made;
    }
    // Set with or without a model: SwitchDetailAction waits for it, and a failed load would
    // otherwise keep the page closed.
    m_ModelLoadEnded = true;
    Init3DCharaMotion();
    if (auto direction = gameObject().getComponent<mbViewDirection>(); direction && m_3DChara)
        direction->setModelList(m_3DChara.get());
}

Routine mbWindow_UnitDetail2::WaitImage() {
    if (!m_UnitImage) co_return;
    // The loading window does more than cover the page: onUpdate ignores the back key while it is
    // open.
    if (auto* w = d2Windows()) w->OpenLoading(&gameObject(), nullptr);
    while (m_UnitImage && m_UnitImage->IsLoading()) co_await nextFrame();
    if (auto* w = d2Windows()) w->CloseLoading();
}

// ---- switching

void mbWindow_UnitDetail2::SwitchDetail(bool isRight) {
    // One switch at a time: a swipe during one must not move the list's place either.
    if (m_Switching || !m_Unit) return;
    auto& session = cGlobalValue::instance();
    std::shared_ptr<cUnitData> next;
    switch (m_OpenType) {
        case eOpenType::Gacha: {
            if (!session.gachaResultList || session.gachaResultList->empty()) return;
            const int n = static_cast<int>(session.gachaResultList->size());
            // The list is a ring. With ten results, a step right from 9 gives 10 and wraps to 0,
            // and a step left from 0 gives -1 and wraps to 9.
            int i = m_SelectNumber + (isRight ? 1 : -1);
            if (i >= n) i = 0;
            if (i < 0) i = n - 1;
            m_SelectNumber = i;
            next = std::make_shared<cUnitData>((*session.gachaResultList)[static_cast<size_t>(i)]);
            break;
        }
        case eOpenType::Quest: {
            const auto party = d2Party();
            // A shown unit that is not in the party counts as slot 0, and stepping starts from
            // there.
            int s = 0;
            for (int i = 0; i < 4; ++i)
                if (party[static_cast<size_t>(i)] == m_Unit->unit_id) {
                    s = i;
                    break;
                }
            int t;
            if (isRight) {
                // Right goes to the next slot if it is filled, else back to slot 0. In {12, 7, 5,
                // -1} the step from slot 2 reaches the empty slot 3 and so lands on 12.
                t = s + 1;
                if (t > 3 || party[static_cast<size_t>(t)] <= 0) t = 0;
            } else {
                t = s - 1;
                // Left from slot 0 looks from the end for the last filled slot, since the party
                // may be short: in {12, 7, 5, -1} that is slot 2, unit 5.
                if (t < 0) {
                    t = 0;
                    for (int i = 3; i >= 0; --i)
                        if (party[static_cast<size_t>(i)] > 0) {
                            t = i;
                            break;
                        }
                }
            }
            const int64_t id = party[static_cast<size_t>(t)];
            const cUnitData* unit = session.unitList ? session.unitList->getUnitInfo(id) : nullptr;
            // Without a record in the session's list there is nothing to show, so the swipe is
            // dropped and the present unit stays.
            if (!unit) return;
            next = std::make_shared<cUnitData>(*unit);
            break;
        }
        case eOpenType::GetUnit: {
            if (m_GetUnitList.empty()) return;
            const int n = static_cast<int>(m_GetUnitList.size());
            // The place is found by unit id, not remembered as in the gacha case. A unit missing
            // from the list counts as the first entry.
            int a = 0;
            for (int i = 0; i < n; ++i)
                if (m_GetUnitList[static_cast<size_t>(i)].unit_id == m_Unit->unit_id) {
                    a = i;
                    break;
                }
            a += isRight ? 1 : -1;
            if (a >= n) a = 0;
            if (a < 0) a = n - 1;
            next = std::make_shared<cUnitData>(m_GetUnitList[static_cast<size_t>(a)]);
            break;
        }
        // The remaining modes have no list to step through.
        default:
            return;
    }
    startRoutine(SwitchDetailAction(std::move(next)));
}

void mbWindow_UnitDetail2::enableSwipe(bool on) {
    if (auto* detector = m_SwitchDetailInfo.get()) detector->setEnabled(on);
}

// The page's transition: the nearest one above the swipe detector, else the window's own.
Ref<mbViewDirection> mbWindow_UnitDetail2::switchDirection() const {
    // The transition above the detector is preferred; the window's own is used when there is none.
    // The result can be null, and the callers test for it.
    if (auto* detector = m_SwitchDetailInfo.get())
        if (auto found = detector->gameObject().getComponentInParent<mbViewDirection>()) return found;
    return gameObject().getComponent<mbViewDirection>();
}

Routine mbWindow_UnitDetail2::SwitchDetailAction(std::shared_ptr<cUnitData> next) {
    // Held until the page is open again. SwitchDetail turns swipes away meanwhile, so two of these
    // routines do not work on the page together.
    m_Switching = true;
    // Remembered so the wait further down can tell when the new model has taken the old one's
    // place.
    Ref<GameObject> before = m_3DChara;
    Ref<mbViewDirection> dir = switchDirection();
    if (dir) {
        // The page is closed and the closing waited out before the unit changes, so the player
        // does not see it being refilled.
        dir->startDirection(false, false, true);
        while (dir && dir->isRunDirection()) co_await nextFrame();
    }
    // A list that wraps to the same unit skips the reload and simply opens the page again.
    if (!next || !m_Unit || next->unit_id != m_Unit->unit_id) {
        // Stopped while the old unit is still set, before its successor takes over.
        stopVoice(true);
        m_Unit = next;
        UI::cSkillUtil::setUnit(m_Unit);
        cGlobalValue::instance().testUnitId = static_cast<int>(m_Unit ? m_Unit->unit_id : 0);
        isInitEnd = false;
        m_PassiveSkill = GM::ePassiveSkill::None;
        // Same order as at the first opening: setup, then the picture, then apply once the picture
        // has loaded.
        setup();
        if (auto* image = m_UnitImage.get()) image->setUnit(m_Unit ? m_Unit->unit_id : 0, true);
        while (m_UnitImage && m_UnitImage->IsLoading()) co_await nextFrame();
        // Must be set before apply, which starts the load. Without a parent for the model no load
        // is started, so it counts as ended from the outset and the wait below passes at once.
        m_ModelLoadEnded = !m_3DCharaParent;
        apply();
        // A model that cannot be made must not hold the page shut: the wait ends with the load.
        while (!m_ModelLoadEnded && m_3DChara == before) co_await nextFrame();
    }
    reopen(dir);
    while (dir && dir->isRunDirection()) co_await nextFrame();
    isInitEnd = true;
    m_Switching = false;
}

void mbWindow_UnitDetail2::reopen(const Ref<mbViewDirection>& direction) {
    // The page's object is switched on before its opening is played, and the backdrop separately,
    // as it hangs under the background canvas. The model is posed again in between.
    if (auto* d = direction.get()) d->gameObject().setActive(true);
    d2Show(m_BGObject, true);
    Init3DCharaMotion();
    if (auto* d = direction.get()) d->startDirection(true, false, true);
}

// ---- per frame

bool mbWindow_UnitDetail2::isZoomed() const {
    // There is no zoom flag: one hidden entry of m_HideObj is enough to count as zoomed. Whatever
    // else hides one of these objects would make the back key act as a return from zoom.
    for (const Ref<GameObject>& o : m_HideObj)
        if (o && !o->activeSelf()) return true;
    return false;
}

bool mbWindow_UnitDetail2::isCurrentWindow() const {
    auto* w = d2Windows();
    return w && w->windowObj().get() == &gameObject();
}

void mbWindow_UnitDetail2::onUpdate() {
    // Under the try-out's black cover the back key would close the window, or leave its page, as the
    // try-out starts; another window opened meanwhile would then have its opening cut short by it.
    if (m_TestRoomStarted) return;
    // The two special modes get the key first; when one of them has used it, nothing below may act
    // on the same press.
    if (getUnitBackKey() || customSkillBackKey()) return;
    // Quest and Shop read the key here. In the other modes left at this point it is not this
    // method's business.
    if (m_OpenType != eOpenType::Quest && m_OpenType != eOpenType::Shop) return;
    // Once Close is marked a further press is ignored, so the closing is not started a second time
    // while Execute is at work.
    if (!Input::backDown() || m_Result == eResult::Close) return;
    // The back key waits while the loading window is up (the try-out's download among others), and
    // while the unit list is still on its way.
    if (auto* windows = d2Windows(); windows && windows->IsOpenLoading()) return;
    if (m_UnitListOpening) return;
    // The innermost layer goes first: the unit list, then the zoom, then the page itself, and last
    // a sub-window standing in front of it. One press takes away one layer.
    if (m_IsChangeUnit)
        OnClick_UnitListBack();
    else if (isZoomed())
        OnReturn();
    else if (isCurrentWindow())
        OnClick_Close();
    else
        startRoutine(CloseWin());
}

// ---- leaving and sub-windows

void mbWindow_UnitDetail2::OnClick_Close() {
    if (auto* image = m_UnitImage.get()) image->setUnit(0, true);
    // This only marks the end. The rest of the method runs before Execute reacts, so the back-key
    // request below is in place when Execute reads it.
    Term();
    stopVoice(true);
    // In Quest mode the key comes back after the window has gone, through Execute, because a press
    // during the closing would act on the wrong window. The custom-skill modes get it back at
    // once.
    if (m_OpenType == eOpenType::Quest)
        m_GiveBackKeyOnClose = true;
    else if (m_OpenType == eOpenType::CustomSkill || m_OpenType == eOpenType::CustomSkillR)
        Sys::mbBackButtonManager::enableBackButton(true);
}

Routine mbWindow_UnitDetail2::CloseWin() {
    // Meant for a sub-window in front. With the detail window itself current there is nothing to
    // take away, and going on would hide the page.
    if (isCurrentWindow()) co_return;
    auto* w = d2Windows();
    if (!w) co_return;
    Ref<GameObject> front = w->windowObj();
    // The front window is waited for until it is really inactive, and only then does the page
    // become current, so the two do not both take input as the current window during the closing.
    w->ActiveWindow(false);
    while (front && front->activeSelf()) co_await nextFrame();
    // The controller is fetched again, since frames have passed since the first look.
    if (auto* again = d2Windows()) again->setWindowObj(Ref<GameObject>(&gameObject()));
}

void mbWindow_UnitDetail2::OnClick_ImageClose() {
    startRoutine(CloseWin());
}

void mbWindow_UnitDetail2::OnClick_Back() {
    auto* w = d2Windows();
    if (!w) return;
    Ref<GameObject> back = w->GetBackWin();
    if (!back) return;
    // Drops the first seven characters of the object's name to get the window name: ten characters
    // leave the last three, and seven or fewer leave an empty name.
    const std::string name = back->name().size() > 7 ? back->name().substr(7) : std::string();
    OpenWindow(name, {});
    // Set after OpenWindow, so the window gone back to ends up as the current one whatever the
    // opening did.
    w->setWindowObj(back);
}

void mbWindow_UnitDetail2::OnClick_Info(int i) {
    // Shows page i with its button marker and hides the rest. An index outside the list hides them
    // all.
    for (size_t k = 0; k < m_Pages.size(); ++k) d2Show(m_Pages[k], static_cast<int>(k) == i);
    for (size_t k = 0; k < m_PageBtnObj.size(); ++k) d2Show(m_PageBtnObj[k], static_cast<int>(k) == i);
    // The flavour text starts at its top each time; 1 is the upper end of the scroll range.
    if (i == 1 && m_Pages.size() > 1 && m_Pages[1])
        if (auto scroll = m_Pages[1]->getComponentInChildren<ScrollRect>(true))
            scroll->setVerticalNormalizedPosition(1);
}

void mbWindow_UnitDetail2::OnClickZoom() {
    // Hiding these objects is what zooming consists of, and isZoomed reads it back. setButton then
    // lays the mask over the page with its button live.
    for (const Ref<GameObject>& o : m_HideObj) d2Show(o, false);
    setButton(false);
}

// The mask goes on in both cases; the flag decides just about the help panel. OnReturn takes both
// away again.
void mbWindow_UnitDetail2::setButton(bool help) {
    d2Show(m_HelpObj, help);
    d2Show(m_Mask, true);
    if (m_Mask)
        if (auto button = m_Mask->getComponent<Button>()) button->setInteractable(true);
}

void mbWindow_UnitDetail2::OnReturn() {
    d2Show(m_HelpObj, false);
    for (const Ref<GameObject>& o : m_HideObj) d2Show(o, true);
    // The model is posed again now that the hidden parts are back.
    Init3DCharaMotion();
    d2Show(m_Mask, false);
}

// ---- server replies

void mbWindow_UnitDetail2::onSuccessLookNewUnit() {
    if (!m_Unit) return;
    // Cleared on the window's own copy, then carried into the session's list; without the second
    // step the list would still hold the unit as new.
    m_Unit->is_new = false;
    auto& session = cGlobalValue::instance();
    if (session.unitList) session.unitList->updateUnitInfo(m_Unit.get());
}

void mbWindow_UnitDetail2::onFailedLookNewUnit(int errorCode) {
    // A failure is logged and no more: the page stays usable, and the unit keeps its mark.
    Sys::cDebug::Log(Network::cErrorCode::GetErrorInfo(errorCode));
}

// ---- enable and disable

void mbWindow_UnitDetail2::onEnable() {
    Init3DCharaMotion();
    auto* views = mbViewController::instance();
    // What follows concerns the try-out alone; a window enabled for another reason needs just the
    // pose.
    if (!views || views->nextView() != eView::TestPlay) return;
    // Undoes what starting the try-out left behind. Until the flag is cleared onUpdate returns at
    // once, so the page would not answer the back key; the manager's key goes back to the state it
    // had before.
    if (m_TestRoomStarted) {
        m_TestRoomStarted = false;
        isInitEnd = true;
        Sys::mbBackButtonManager::enableBackButton(m_BackButtonManagerWasOn);
    }
    if (auto* black = m_BlackObj.get())
        if (auto direction = black->getComponent<mbViewDirection>())
            direction->startDirection(false, true, false);
    // The try-out battle lets the unit icons go as it unloads.
    if (!Common::cUnitIcon::IsDownloaded()) Common::cUnitIcon::Download();
}

void mbWindow_UnitDetail2::onDisable() {
    // The window controller may switch a new window off and on while it opens it; only a window
    // that has started ends when it is switched off.
    if (!m_Started) return;
    auto* views = mbViewController::instance();
    // Switched off for the try-out, the window is to be found again afterwards, so it must not be
    // marked as closed.
    if (views && views->nextView() == eView::TestPlay) {
        Init3DCharaMotion();
        return;
    }
    // Other causes, such as the screen going away, end the window: Execute sees the mark and
    // finishes the closing.
    Term();
}

void mbWindow_UnitDetail2::onDestroy() {
    // Reached in Quest mode when the window is destroyed without Execute's regular close, which
    // would have reset the mode first. The renderers behind are switched on here, because Execute
    // skips that step when it finds the window gone.
    if (m_OpenType == eOpenType::Quest) {
        m_OpenType = eOpenType::None;
        if (auto* views = mbViewController::instance()) {
            views->SetRendererEnableSimpleDetail(true);
            views->SetRendererEnableShortcut(true);
        }
    }
}

}  // namespace Braxo::View
