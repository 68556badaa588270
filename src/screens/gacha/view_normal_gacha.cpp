/*
 * Runs the gacha screen from the entrance to a gacha's page, through its draws and back. OnEnter
 * resets the visit and starts Execute, which loops once per frame and acts on m_Condition; the
 * button handlers only change m_Condition or m_GachaID, and the loop picks that up. A paid draw
 * goes from Confirm over Play to Result and back to StandBy, while tickets pass through
 * ConfirmTicket and PlayTicket first. m_GachaID is 0 while no gacha is chosen. The view may vanish
 * during a wait, so the routines hold a Ref to it and test it before going on.
 */
#include "screens/gacha/view_normal_gacha.h"

#include <charconv>

#include "battle/effects/material_color.h"
#include "content/icon_classes.h"
#include "content/localize.h"
#include "core/misc.h"
#include "core/sound/se.h"
#include "core/sound/voice.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/event_system.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/common_dialog.h"
#include "framework/generic_shortcut.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/gacha/gacha_manager.h"
#include "screens/gacha/gacha_widgets.h"
#include "screens/gacha/gacha_windows.h"
#include "screens/quests/ui_widgets.h"
#include "screens/shop/window_shop_shortage.h"
#include "screens/title_home/home_unit_image.h"
#include "screens/title_home/home_unit_model.h"
#include "screens/units/skill_util.h"
#include "server/global_value.h"
#include "story/ui_tutorial.h"

namespace Braxo::View {

using GM::cLocalize;
using GM::eGachaType;

namespace {

std::shared_ptr<cGachaManager> gacha_model() {
    return cGachaManager::instance();
}

// A view option that names a gacha: its id, or 0 when the text is no whole number.
uint32_t gacha_optionGachaId(const std::string& option) {
    // from_chars must consume the whole text: "12" gives 12, while "12a", an empty option or a
    // number too large for 32 bits gives 0, which Execute takes as no request.
    uint32_t id = 0;
    const char* end = option.data() + option.size();
    auto [at, error] = std::from_chars(option.data(), end, id);
    return error == std::errc() && at == end ? id : 0;
}

}  // namespace

// link registers a single object, field a value or a vector, and method a handler that is reached
// by name. A new button handler has to be added here as well as defined below.
void mbView_NormalGacha::describe(Type<mbView_NormalGacha>& type) {
    type.field("m_ONCE_FIRST", &mbView_NormalGacha::m_ONCE_FIRST);
    type.field("m_ELEVENTH_FIRST", &mbView_NormalGacha::m_ELEVENTH_FIRST);
    type.field("m_BUTTON_ONCE", &mbView_NormalGacha::m_BUTTON_ONCE);
    type.field("m_BUTTON_MULTI", &mbView_NormalGacha::m_BUTTON_MULTI);
    type.link("m_UnitListObj", &mbView_NormalGacha::m_UnitListObj);
    type.link("m_BUTTON_FREEONCE_N", &mbView_NormalGacha::m_BUTTON_FREEONCE_N);
    type.link("m_BUTTON_FREE_TITLE", &mbView_NormalGacha::m_BUTTON_FREE_TITLE);
    type.link("m_BUTTON_FREE_TIME", &mbView_NormalGacha::m_BUTTON_FREE_TIME);
    type.link("m_OBJ_FREE_TIME", &mbView_NormalGacha::m_OBJ_FREE_TIME);
    type.link("m_NomalTitleSeveral", &mbView_NormalGacha::m_NomalTitleSeveral);
    type.field("m_TextCostOne", &mbView_NormalGacha::m_TextCostOne);
    type.field("m_TextCostMulti", &mbView_NormalGacha::m_TextCostMulti);
    type.field("RareCountBody", &mbView_NormalGacha::RareCountBody);
    type.field("RareCount", &mbView_NormalGacha::RareCount);
    type.field("RareCertainty", &mbView_NormalGacha::RareCertainty);
    type.field("m_TextCountTicket", &mbView_NormalGacha::m_TextCountTicket);
    type.link("m_Explanation", &mbView_NormalGacha::m_Explanation);
    type.link("m_ExplanationText", &mbView_NormalGacha::m_ExplanationText);
    type.link("m_GachaBack", &mbView_NormalGacha::m_GachaBack);
    type.field("m_DisableAtGachaResult", &mbView_NormalGacha::m_DisableAtGachaResult);
    type.link("m_ControlMask", &mbView_NormalGacha::m_ControlMask);
    type.field("m_SingleWait1", &mbView_NormalGacha::m_SingleWait1);
    type.field("m_SingleWait2", &mbView_NormalGacha::m_SingleWait2);
    type.field("m_SingleWait3", &mbView_NormalGacha::m_SingleWait3);
    type.field("m_MultiWait1", &mbView_NormalGacha::m_MultiWait1);
    type.field("m_MultiWait2", &mbView_NormalGacha::m_MultiWait2);
    type.field("m_MultiWait3", &mbView_NormalGacha::m_MultiWait3);
    type.field("FG3D", &mbView_NormalGacha::FG3D);
    type.link("FC3D", &mbView_NormalGacha::FC3D);
    type.link("EffectParent", &mbView_NormalGacha::EffectParent).required();
    type.link("ResultParent", &mbView_NormalGacha::ResultParent);
    type.link("GemCount", &mbView_NormalGacha::GemCount);
    type.link("RayEffPos", &mbView_NormalGacha::RayEffPos);
    type.field("RayEffPosY", &mbView_NormalGacha::RayEffPosY);
    type.link("m_CharaBG", &mbView_NormalGacha::m_CharaBG);
    type.link("m_CharaChangeE", &mbView_NormalGacha::m_CharaChangeE).required();
    type.link("m_3DChara", &mbView_NormalGacha::m_3DChara).required();
    type.field("Rarity", &mbView_NormalGacha::Rarity);
    type.field("Rarity2", &mbView_NormalGacha::Rarity2);
    type.field("ActionSkills", &mbView_NormalGacha::ActionSkills);
    type.field("PassiveSkills", &mbView_NormalGacha::PassiveSkills);
    type.field("SpecialSpecs", &mbView_NormalGacha::SpecialSpecs);
    type.field("ActionSkillTexts", &mbView_NormalGacha::ActionSkillTexts);
    type.field("PassiveSkillTexts", &mbView_NormalGacha::PassiveSkillTexts);
    type.field("PassiveTypeTexts", &mbView_NormalGacha::PassiveTypeTexts);
    type.field("SpecialSpecTexts", &mbView_NormalGacha::SpecialSpecTexts);
    type.field("UnitPopularNames", &mbView_NormalGacha::UnitPopularNames);
    type.field("UnitNames", &mbView_NormalGacha::UnitNames);
    type.field("UnitCVs", &mbView_NormalGacha::UnitCVs);
    type.field("UnitInfos", &mbView_NormalGacha::UnitInfos);
    type.field("Classes", &mbView_NormalGacha::Classes);
    type.field("Elements", &mbView_NormalGacha::Elements);
    type.link("SkillDetail", &mbView_NormalGacha::SkillDetail);
    type.link("ElementEff", &mbView_NormalGacha::ElementEff);
    type.link("ElenemtEff2", &mbView_NormalGacha::ElenemtEff2);
    type.link("ChangeDirection", &mbView_NormalGacha::ChangeDirection);
    type.field("RotationTime", &mbView_NormalGacha::RotationTime);
    type.field("m_CharaCamera", &mbView_NormalGacha::m_CharaCamera);
    type.link("SingleDirectionTemplate", &mbView_NormalGacha::SingleDirectionTemplate).required();
    type.link("MultiDirectionTemplate", &mbView_NormalGacha::MultiDirectionTemplate).required();
    type.link("GetUnitTemplate", &mbView_NormalGacha::GetUnitTemplate).required();
    type.link("m_GachaGet", &mbView_NormalGacha::m_GachaGet).required();
    type.link("WaitTapTemplate", &mbView_NormalGacha::WaitTapTemplate).required();
    type.link("GachaFade", &mbView_NormalGacha::GachaFade).required();
    type.link("AnimBGBrightness", &mbView_NormalGacha::AnimBGBrightness);
    type.link("GachaRoomSrc", &mbView_NormalGacha::GachaRoomSrc);
    type.link("GachaEntranceSrc", &mbView_NormalGacha::GachaEntranceSrc).required();
    type.field("ConnectedCoin", &mbView_NormalGacha::ConnectedCoin);
    type.field("ConnectedGem", &mbView_NormalGacha::ConnectedGem);
    type.field("ConnectedEvent", &mbView_NormalGacha::ConnectedEvent);
    type.field("ConnectedTicket", &mbView_NormalGacha::ConnectedTicket);
    type.link("EntranceParent", &mbView_NormalGacha::EntranceParent).required();
    type.link("BannerParent", &mbView_NormalGacha::BannerParent).required();
    type.link("EntranceRootObj", &mbView_NormalGacha::EntranceRootObj).required();
    type.link("GachaRootObj", &mbView_NormalGacha::GachaRootObj).required();
    type.link("EntranceUnit", &mbView_NormalGacha::EntranceUnit);
    type.link("EntranceTicket", &mbView_NormalGacha::EntranceTicket);
    type.method("OnClick_Once", &mbView_NormalGacha::OnClick_Once);
    type.method("OnClick_Multi", &mbView_NormalGacha::OnClick_Multi);
    type.method("OnClick_FreeOnce", &mbView_NormalGacha::OnClick_FreeOnce);
    type.method("OnClick_Ticket", &mbView_NormalGacha::OnClick_Ticket);
    type.method("OnClick_GetUnitList", &mbView_NormalGacha::OnClick_GetUnitList);
    type.method("OnClick_Skill", &mbView_NormalGacha::OnClick_Skill);
    type.method("OnClick_Back", &mbView_NormalGacha::OnClick_Back);
    // the status bar's gacha button, sent by name while this screen is the current view
    type.method("BackFromShortCut", &mbView_NormalGacha::BackFromShortCut);
    type.method("OnClick_EnterUnit", &mbView_NormalGacha::OnClick_EnterUnit);
    type.method("OnClick_EnterNormal", &mbView_NormalGacha::OnClick_EnterNormal);
    type.method("OnClick_EnterTicket", &mbView_NormalGacha::OnClick_EnterTicket);
    type.method("OnBeginDrag", &mbView_NormalGacha::OnBeginDrag);
    type.method("OnEndDrag", &mbView_NormalGacha::OnEndDrag);
}

// ---- derived

Network::cGachaInfo* mbView_NormalGacha::GachaInfo() const {
    return gacha_model()->getGachaInfo(m_GachaID);
}

Network::cGachaInfo* mbView_NormalGacha::PlayInfo() const {
    // The ticket page covers several gachas with consecutive ids. For a page id of 4001 and index
    // 2 this looks up 4003; with index 0 it is the same entry as GachaInfo.
    return gacha_model()->getGachaInfo(m_GachaID + m_TicketIndex);
}

eGachaType mbView_NormalGacha::Mode() const {
    // The ticket page is of the ticket kind whether or not its entry is at hand.
    if (cGachaManager::IsTicket(m_GachaID)) return eGachaType::Ticket;
    // Any other page without an entry counts as None.
    auto* info = GachaInfo();
    return info ? info->gacha_type : eGachaType::None;
}

// ---- life

void mbView_NormalGacha::onCreate() {
    // Maps each kind of gacha to the objects that belong to its page. Event and Newcomer share one
    // group, so a change to ConnectedEvent shows on both.
    m_GachaContents[eGachaType::Normal] = ConnectedCoin;
    m_GachaContents[eGachaType::Unit] = ConnectedGem;
    m_GachaContents[eGachaType::Event] = ConnectedEvent;
    m_GachaContents[eGachaType::Newcomer] = ConnectedEvent;
    m_GachaContents[eGachaType::Ticket] = ConnectedTicket;
    if (auto* root = EntranceRootObj.get()) EntranceDirection = root->getComponent<mbViewDirection>();
}

void mbView_NormalGacha::onEnable() {
    // A main routine left unfinished when the object was switched off is continued here instead of
    // starting over. Before the first visit m_Routine is empty, and nothing happens.
    if (m_Routine.valid() && !m_Routine.done()) {
        Sys::mbBackButtonManager::enableBackButton(false);
        m_RunningRoutine = startRoutine(m_Routine);
    }
}

void mbView_NormalGacha::OnEnter(OnEnterHandler handler) {
    ResetUI();
    mbView_Base::OnEnter(std::move(handler));
    m_ISChangingCM = false;
    m_IsInitTiket = false;
    // Zero means that no gacha is chosen. The entrance handlers accept a tap only in this state,
    // and Execute stays at the entrance until the value changes.
    m_GachaID = 0;
    m_FirstFromEnter = true;
    m_LockCMUpdate = true;
    // Requested before the main routine starts, because Execute begins by waiting for the
    // catalogue or for the news that it failed.
    gacha_model()->getInfo(false);
    gacha_model()->ItemListGivenUp = false;
    CreateGenericShortcut(nullptr);
    m_ShortCut = m_Shortcut;
    if (auto* gems = GemCount.get()) gems->setText(std::to_string(Sys::cGlobalValue::instance().gem()));
    initLayer();
    // Everything starts hidden; Execute switches the entrance on.
    for (auto* o : {EntranceRootObj.get(), GachaRootObj.get(), EntranceUnit.get(), EntranceTicket.get()})
        if (o) o->setActive(false);
    InitEffect();
    for (auto& camera : m_CharaCamera)
        if (auto* c = camera.get()) c->setEnabled(false);
    Common::cUnitIcon::Download();
    startRoutine(Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::GachaFirst, 1, "", -1, false));
    // Started last, as Execute reads the state reset above. The routine is kept in m_Routine so
    // that onEnable can take it up again.
    m_Routine = KeptRoutine(Execute());
    m_RunningRoutine = startRoutine(m_Routine);
}

void mbView_NormalGacha::OnPreLeave() {
    mbBgFade::FadeIn(0.5f);
    mbView_Base::OnPreLeave();
}

void mbView_NormalGacha::OnLeave(OnLeaveHandler handler) {
    termGachaGet();
    // The background goes back under its original parent, so the next visit finds it in its usual
    // place.
    if (auto* back = m_GachaBack.get(); back && OrgParent)
        back->transform().setParent(&OrgParent->transform(), false);
    DeleteEntrance();
    DeleteBanner();
    UI::cSkillUtil::setUnit(nullptr);
    Sys::cVoice::StopAll();
    gacha_model()->ItemList.reset();
    // Dropping the routine keeps a later onEnable from resuming a visit that is over.
    m_Routine = KeptRoutine();
    mbView_Base::OnLeave(std::move(handler));
    Common::cSummonBanner::Unload();
}

void mbView_NormalGacha::onUpdate() {
    // The request stays pending until the bar is visible. One made at the confirmation while
    // HideInfo has the bar switched off is therefore served after ShowInfo brings it back.
    if (m_rqUpdateShortCut)
        if (auto* bar = m_ShortCut.get(); bar && bar->gameObject().activeInHierarchy()) {
            bar->UpdateUserInfo(true);
            m_rqUpdateShortCut = false;
        }
    if (auto* gems = GemCount.get()) gems->setText(std::to_string(Sys::cGlobalValue::instance().gem()));
    UpdateCM();
    updateNormal();
}

// ---- buttons

void mbView_NormalGacha::OnClick_Once() {
    // Like the handlers below, this accepts a tap only in StandBy. The first tap leaves that
    // state, so a second one in the same frame, on this or another button, is ignored and two
    // draws cannot start at once.
    if (m_Condition == eCond::StandBy) m_Condition = eCond::Confirm;
}

void mbView_NormalGacha::OnClick_Multi() {
    if (m_Condition == eCond::StandBy) m_Condition = eCond::ConfirmMulti;
}

void mbView_NormalGacha::OnClick_FreeOnce() {
    if (m_Condition == eCond::StandBy) m_Condition = eCond::PlayFree;
}

void mbView_NormalGacha::OnClick_Ticket(int idx) {
    // Ticket taps also need the loaded item list. A negative index is refused because the cast to
    // unsigned would turn it into a huge offset.
    if (m_Condition != eCond::StandBy || !gacha_model()->ItemList || idx < 0) return;
    // The index is stored before the condition changes, as ConfirmTicket adds it to the page id.
    m_TicketIndex = static_cast<uint32_t>(idx);
    m_Condition = eCond::ConfirmTicket;
}

void mbView_NormalGacha::OnClick_GetUnitList() {
    if (m_Condition == eCond::StandBy) m_Condition = eCond::ShowList;
}

void mbView_NormalGacha::OnClick_Skill() {
    if (m_Condition == eCond::StandBy) m_Condition = eCond::CMDetail;
}

void mbView_NormalGacha::OnClick_Back() {
    if (m_Condition == eCond::StandBy) m_Condition = eCond::Back;
}

void mbView_NormalGacha::BackFromShortCut() {
    // During the first draw the status bar offers no way back, whereas OnClick_Back still works
    // and leads to the home screen.
    if (m_Condition == eCond::StandBy && !m_FirstGacha) m_Condition = eCond::Back;
}

void mbView_NormalGacha::OnClick_Enter(Ref<mbUI_GachaBanner> banner) {
    // The first choice wins: once m_GachaID is set, further banner taps are ignored until the
    // entrance is open again.
    if (m_Condition != eCond::StandByEntrance || m_GachaID != 0 || !banner) return;
    m_GachaID = static_cast<uint32_t>(banner->ID());
}

void mbView_NormalGacha::OnClick_EnterUnit() {
    // Should the manager answer 0, the entrance simply goes on waiting.
    if (m_Condition == eCond::StandByEntrance && m_GachaID == 0) m_GachaID = gacha_model()->GetUnitGachaID();
}

void mbView_NormalGacha::OnClick_EnterNormal() {
    if (m_Condition == eCond::StandByEntrance && m_GachaID == 0)
        m_GachaID = gacha_model()->GetNormalGachaID();
}

void mbView_NormalGacha::OnClick_EnterTicket() {
    if (m_Condition != eCond::StandByEntrance || m_GachaID != 0) return;
    m_GachaID = cGachaManager::GetTicketGachaID();
    // Lets the main loop ask for the ticket items again after an earlier attempt was given up.
    gacha_model()->ItemListGivenUp = false;
}

void mbView_NormalGacha::maskControl(bool control) {
    if (auto* mask = m_ControlMask.get()) mask->setActive(control);
}

void mbView_NormalGacha::setOnclickListener(Button* button, std::function<void()> action) {
    if (!button) return;
    // Existing listeners go first, so setting a button up repeatedly does not make one tap run
    // several actions. Listeners added elsewhere are lost as well.
    button->onClick().removeAllListeners();
    button->onClick().addListener(std::move(action));
}

Routine mbView_NormalGacha::HideInfo() {
    // Counterpart of ShowInfo: page objects, cameras and status bar go off together. The wait for
    // a frame at the end lets a caller continue with the page already hidden.
    m_hide = true;
    for (auto& o : m_DisableAtGachaResult)
        if (auto* object = o.get()) object->setActive(false);
    for (auto& camera : m_CharaCamera)
        if (auto* c = camera.get()) c->setEnabled(false);
    if (auto* bar = m_ShortCut.get()) bar->gameObject().setActive(false);
    co_await nextFrame();
}

void mbView_NormalGacha::ShowInfo() {
    if (auto* direction = m_viewDirection.get()) direction->startDirection(true, false, true);
    m_hide = false;
    for (auto& o : m_DisableAtGachaResult)
        if (auto* object = o.get()) object->setActive(true);
    // Camera 1 belongs to the ticket page and camera 0 to all others. Only one is switched on
    // here; switching them off is done for the whole list in OnEnter and HideInfo.
    size_t camera = cGachaManager::IsTicket(m_GachaID) ? 1 : 0;
    if (camera < m_CharaCamera.size())
        if (auto* c = m_CharaCamera[camera].get()) c->setEnabled(true);
    if (auto* bar = m_ShortCut.get()) bar->gameObject().setActive(true);
    maskControl(false);
    applyElementEff();
}

// ---- checks before a draw

Routine mbView_NormalGacha::Confirm(bool multi) {
    // Execute sets the condition to Play or PlayMulti before calling this. Leaving it untouched
    // lets the draw go ahead, and any other outcome overwrites it.
    Ref<mbView_NormalGacha> self(this);
    auto gacha = gacha_model();
    if (gacha->Playing()) {
        m_Condition = eCond::StandBy;
        co_return;
    }
    auto* info = GachaInfo();
    if (!info) {
        m_Condition = eCond::StandBy;
        co_return;
    }
    int64_t price = multi ? info->Price11() : info->Price1();
    // The gems must cover the price, and an exact match is enough: 300 gems pay for a price of
    // 300, while 299 lead to the shortage window and back to StandBy.
    if (Sys::cGlobalValue::instance().gem() < price) {
        m_Condition = eCond::StandBy;
        co_await mbWindow_ShopShortage::WarnShortage(Ref<mbView_Base>(this), GM::eShopCost::Gem, price);
        co_return;
    }
    co_await mbWindow_GachaConfirm::Execute(Ref<mbView_Base>(this), multi);
    if (!self) co_return;
    if (!mbWindow_GachaConfirm::Confirm()) self->m_Condition = eCond::StandBy;
    // The entry is looked up anew, since the catalogue may have changed while the window was open.
    // This check comes last and overrides the player's answer: a gacha that has ended leads to
    // Error either way.
    if (auto* now = self->GachaInfo(); now && now->CheckEnd()) self->m_Condition = eCond::Error;
}

Routine mbView_NormalGacha::ConfirmTicket() {
    Ref<mbView_NormalGacha> self(this);
    // Set in advance, so a confirmed ticket draw needs no further change. Cancelling and having no
    // tickets each replace it below.
    m_Condition = eCond::PlayTicket;
    uint32_t id = m_GachaID + m_TicketIndex;
    int held = gacha_model()->getTicket(id);
    if (held > 0) {
        co_await mbWindow_GachaConfirmTicket::Execute(Ref<mbView_Base>(this), id);
        if (!self) co_return;
        // The window answers with the number of draws, and 0 means cancelled. The number is stored
        // in the manager, where the PlayTicket step reads it.
        int count = mbWindow_GachaConfirmTicket::Confirm();
        if (count != 0)
            gacha_model()->setGachaCount(count);
        else
            self->m_Condition = eCond::StandBy;
        co_return;
    }
    m_Condition = eCond::NoTicket;
}

Routine mbView_NormalGacha::OpenDialog(std::string titleKey, std::string textKey, std::string buttonKey) {
    OpenWin(WINDOW_DIALOG, {});
    auto* windows = mbWindowController::instance();
    Ref<GameObject> opened = windows ? windows->windowObj() : Ref<GameObject>();
    auto over = std::make_shared<bool>(false);
    if (opened)
        if (auto dialog = opened->getComponent<mbWindow_CommonDialog>()) {
            dialog->setText(cLocalize::Get(titleKey), cLocalize::Get(textKey));
            Ref<GameObject> target = opened;
            Ref<mbView_NormalGacha> self(this);
            // A button that reads "To quests", where tickets and gems are won, goes there.
            const bool toQuests = buttonKey == "Window_TimeLimitOverButton";
            // The tap may come long after this routine has ended, so the callback captures Refs
            // and a shared flag instead of this. The dialog is closed even if the view is gone;
            // only the change to the quests needs the view.
            dialog->setTapFunction(
                [target, over, self, toQuests] {
                    destroy(target);
                    if (auto* w = mbWindowController::instance()) w->setWindowObj({});
                    *over = true;
                    if (auto* view = self.get(); view && toQuests)
                        view->changeView(eView::Quest, nullptr, true);
                },
                cLocalize::Get(buttonKey), true);
        }
    // The dialog stays on top while the screen goes on; the player closes it later.
    while (*over) co_await nextFrame();
}

// ---- main routine

Routine mbView_NormalGacha::Execute() {
    // From here on members may be touched after a wait only if self is still set; the routine ends
    // quietly otherwise.
    Ref<mbView_NormalGacha> self(this);
    // skip leaves out the entrance's closing movement when a gacha is opened directly, and first
    // marks the opening pass, where the entrance is already in place.
    bool skip = false;
    bool first = true;
    uint32_t initial = 0;
    auto* views = mbViewController::instance();
    if (views && !views->option().empty()) initial = gacha_optionGachaId(views->option());
    if (auto* bar = m_ShortCut.get()) bar->SetTopItemEnable(true);
    if (auto* o = EntranceRootObj.get()) o->setActive(true);
    if (auto* o = GachaRootObj.get()) o->setActive(false);
    for (auto& [kind, group] : m_GachaContents)
        for (auto& o : group)
            if (auto* object = o.get()) object->setActive(false);
    auto gacha = gacha_model();
    // The lambda holds the manager by shared_ptr, so it stays alive for as long as the wait lasts.
    co_await until([gacha] { return gacha->GachaInfoList() || gacha->InfoFailed(); });
    if (!self) co_return;
    if (!gacha->GachaInfoList()) {
        // No catalogue came: the server client has shown why, and the screen goes back home.
        changeView(eView::Home, nullptr, true);
        co_return;
    }
    m_FirstGacha = gacha->checkFirstTimeNormal();
    // A first draw takes precedence over a gacha named in the view option and leads to the normal
    // gacha.
    if (m_FirstGacha) initial = gacha->GetNormalGachaID();
    m_Condition = eCond::InitEntrance;
    // Only a gacha that passes the manager's check is opened directly. The loop then starts at
    // StandByEntrance with an id already set, as if a banner had been tapped; otherwise the
    // entrance opens as usual.
    if (initial != 0 && gacha->checkGacha(initial) == cGachaManager::eErr::None) {
        m_GachaID = initial;
        m_Condition = eCond::StandByEntrance;
        skip = true;
    }
    m_TicketIndex = 0;
    // changeView ends this loop by way of the current view, so the steps that leave the screen
    // need no flag of their own.
    while (self && views && views->GetCurrentView() == eView::NormalGacha) {
        switch (m_Condition) {
            case eCond::None:
            case eCond::ResultTicket:
                break;
            case eCond::InitEntrance: {
                m_TicketIndex = 0;
                Sys::mbBackButtonManager::enableBackButton(true);
                if (!first) {
                    if (auto* d = EntranceDirection.get(); d && !d->isRunDirection())
                        d->startDirection(true, false, true);
                } else if (auto* d = EntranceDirection.get()) {
                    // The screen object outlives a visit: one left from a gacha's page keeps the
                    // entrance faded out by the way into that page, and the next visit would show
                    // only the bars. It starts as it stands at the end of its opening.
                    d->setDirectionFirstState(false);
                }
                first = false;
                co_await InitEntrance();
                if (!self) co_return;
                Ref<mbViewDirection> d = EntranceDirection;
                // StandByEntrance is set only after the opening has played, so banner taps during
                // the movement have no effect.
                co_await until([d] { return !d || !d->isRunDirection(); });
                if (!self) co_return;
                m_Condition = eCond::StandByEntrance;
                break;
            }
            case eCond::StandByEntrance: {
                // Nothing chosen yet: the same test is made again next frame.
                if (m_GachaID == 0) break;
                if (!skip)
                    if (Ref<mbViewDirection> d = EntranceDirection) {
                        d->startDirection(false, true, true);
                        co_await until([d] { return !d || !d->isRunDirection(); });
                        if (!self) co_return;
                    }
                skip = false;
                co_await ExecEnterDirection();
                if (!self) co_return;
                // Without usable data there is no page to show, so the screen goes home.
                if (gacha->ListFailed() && !gacha->IsGachaOk()) {
                    changeView(eView::Home, nullptr, true);
                    co_return;
                }
                // The page is made visible before StandBy is set, which is what makes its buttons
                // respond.
                ShowInfo();
                m_LockCMUpdate = false;
                // On a gacha's page the back key is read by the StandBy step itself, so the
                // general handling is switched off. InitEntrance switches it on again.
                Sys::mbBackButtonManager::enableBackButton(false);
                m_Condition = eCond::StandBy;
                break;
            }
            case eCond::StandBy:
                // Escape is ignored while an object of this name exists, so a press does not also
                // leave the page beneath it.
                if (Sys::cInput::GetEscape() && !GameObject::find("WINDOW_Common")) {
                    m_Condition = eCond::Back;
                    break;
                }
                // Loads the tickets on demand. Result clears ItemList, so after a draw this runs
                // again and the counts are refreshed. It is started and not awaited, which keeps
                // the buttons responsive in the meantime.
                if (Mode() == eGachaType::Ticket && !gacha->ItemList && !m_IsInitTiket &&
                    !gacha->ItemListGivenUp)
                    startRoutine(initUITicket());
                break;
            case eCond::Confirm:
                Sys::cVoice::StopAll();
                // Has to precede Confirm, which may change the condition to StandBy or Error;
                // setting it afterwards would wipe out the player's refusal.
                m_Condition = eCond::Play;
                co_await Confirm(false);
                if (!self) co_return;
                // The gem count may have changed, so the status bar is asked to update when it is
                // next visible.
                m_rqUpdateShortCut = true;
                break;
            case eCond::ConfirmMulti:
                Sys::cVoice::StopAll();
                m_Condition = eCond::PlayMulti;
                co_await Confirm(true);
                if (!self) co_return;
                m_rqUpdateShortCut = true;
                break;
            case eCond::ConfirmTicket:
                Sys::cVoice::StopAll();
                co_await ConfirmTicket();
                if (!self) co_return;
                break;
            case eCond::PlayFree:
                // The free draw skips the confirmation. The following condition is set before the
                // draw begins, so the handlers, which need StandBy, stay locked throughout.
                m_Condition = eCond::Result;
                Sys::cSe::Play(Sys::eSeId::UI_GACHA_ambience_loop, true);
                co_await ExecGacha(EffectParent, false, m_SingleWait1, m_SingleWait2, m_SingleWait3);
                if (!self) co_return;
                updateNormal();
                break;
            case eCond::Play:
                m_Condition = eCond::Result;
                Sys::cSe::Play(Sys::eSeId::UI_GACHA_ambience_loop, true);
                co_await ExecGacha(EffectParent, false, m_SingleWait1, m_SingleWait2, m_SingleWait3);
                if (!self) co_return;
                break;
            case eCond::PlayMulti:
                m_Condition = eCond::ResultMulti;
                Sys::cSe::Play(Sys::eSeId::UI_GACHA_ambience_loop, true);
                co_await ExecGacha(EffectParent, true, m_MultiWait1, m_MultiWait2, m_MultiWait3);
                if (!self) co_return;
                break;
            case eCond::Result:
            case eCond::ResultMulti: {
                // Read before the condition is overwritten, as the end of a first draw depends on
                // it.
                bool single = m_Condition == eCond::Result;
                gacha->ItemList.reset();
                m_TicketIndex = 0;
                m_Condition = eCond::StandBy;
                // Copied before the waits below, so all later decisions in this step rest on the
                // same answer.
                bool drawn = m_DrawnNow;
                if (drawn) {
                    // The result window runs on as a routine of its own and may end after this
                    // one is gone with the view: the flag it sets must outlive this frame.
                    auto over = std::make_shared<bool>(false);
                    co_await ExecResult([over] { *over = true; });
                    if (!self) co_return;
                    co_await until([over] { return *over; });
                    if (!self) co_return;
                    co_await SynthUnit();
                    if (!self) co_return;
                }
                Sys::cSe::Stop(Sys::eSeId::UI_GACHA_ambience_loop);
                // The first draw ends here without showing the page again. With m_FirstGacha
                // cleared, the Back step takes the way to the entrance and not the one to the home
                // screen.
                if (single && drawn && m_FirstGacha) {
                    m_FirstGacha = false;
                    m_Condition = eCond::Back;
                    break;
                }
                // A catalogue still on its way is awaited, so the page does not return with old
                // prices.
                co_await until([gacha] { return !gacha->GettingInfo(); });
                if (!self) co_return;
                // A draw given up may have been made: the prices come from the catalogue fetched
                // again after it.
                if (!drawn && gacha->PlayGivenUp()) {
                    co_await initUI();
                    if (!self) co_return;
                }
                ShowInfo();
                break;
            }
            case eCond::PlayTicket:
                // One ticket plays as a single draw, two or more as a multiple draw: a count of 1
                // gives Play and 3 gives PlayMulti.
                m_Condition = gacha->GachaCount() > 1 ? eCond::PlayMulti : eCond::Play;
                break;
            case eCond::CMDetail:
                // Locked while the skill detail is open and released only after it has closed.
                m_LockCMUpdate = true;
                co_await ExecSkill();
                if (!self) co_return;
                m_LockCMUpdate = false;
                m_Condition = eCond::StandBy;
                break;
            case eCond::Back:
                // The next condition is set first; after the way back has played, the loop reopens
                // the entrance. In a first draw the change to the home screen ends the loop
                // instead.
                m_Condition = eCond::InitEntrance;
                Sys::cVoice::StopAll();
                if (m_FirstGacha) {
                    changeView(eView::Home, nullptr, true);
                } else {
                    co_await ExecBackDirection();
                    if (!self) co_return;
                }
                break;
            case eCond::Error:
                co_await OpenDialog("GachaErrorTitle", "GachaError");
                if (!self) co_return;
                m_Condition = eCond::Back;
                break;
            case eCond::NoTicket:
                co_await OpenDialog("GachaErrorTicketTitle", "GachaErrorTicket");
                if (!self) co_return;
                // Back to the first ticket, so a later look-up does not start from the one that
                // was missing. The page itself stays open.
                m_TicketIndex = 0;
                m_Condition = eCond::StandBy;
                break;
            case eCond::ShowList:
                if (auto* info = GachaInfo()) {
                    Ref<mbWindow_GachaUnitList> list = mbWindow_GachaUnitList::Open(
                        Ref<mbView_Base>(this), static_cast<int>(info->gacha_id));
                    // The Ref turns null when the list window is destroyed, which is the sign that
                    // the player has closed it. If no window came up, the wait ends at once.
                    co_await until([list] { return !list; });
                    if (!self) co_return;
                }
                m_Condition = eCond::StandBy;
                break;
        }
        // Every step that stays in the loop ends with one frame of waiting, so a condition set in
        // one step is acted on in the next frame.
        co_await nextFrame();
    }
    // The ticket items belong to this visit and are dropped, unless the view is already gone.
    if (self) gacha_model()->ItemList.reset();
}

}  // namespace Braxo::View
