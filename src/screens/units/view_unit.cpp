/*
 * Runs the menu screen that pages through the player's parties, shows a card and a 3D model for
 * each slot, opens a unit's growth window and fuses runes. Entering requests the lists that are
 * needed and starts InitSet, which waits for them, fills the cards and starts the entry direction;
 * the models load after that. The current party lives in the shared session, which the arrows, the
 * pager and the growth window all read or change. Server answers arrive in listener methods that
 * set fields or flags, and the routines poll these once a frame. Flags for the open growth window,
 * the finished model load and a running page change decide which routine may go on.
 */
#include "screens/units/view_unit.h"

#include <algorithm>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "content/resources.h"
#include "core/debug.h"
#include "core/local_value.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/common_dialog.h"
#include "framework/generic_shortcut.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/screen_kit.h"
#include "screens/units/element_color.h"
#include "screens/units/party_scroll.h"
#include "screens/units/sprite_list.h"
#include "screens/units/unit_info.h"
#include "screens/units/unit_model_loader.h"
#include "screens/units/view_party_formation.h"
#include "screens/units/window_unit_detail.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/item_records.h"
#include "server/records/sprite_records.h"
#include "server/records/unit_records.h"
#include "story/ui_tutorial.h"

namespace Braxo::View {

using Network::cNetworkListenerManager;
using Sys::cGlobalValue;
using UI::mbUI_UnitInfo;

namespace {

using ScreenKit::logError;

// The id is padded with zeros to four digits to build the key, so id 7 looks up
// "ConsumeItemName_0007".
std::string runeName(int64_t id) {
    return GM::cLocalize::Get(format("ConsumeItemName_{0:D4}", id));
}

}  // namespace

// Publishes the members and tap handlers under fixed strings. Renaming a member in C++ does not
// change its string, and whatever refers to the string has to be kept in step with it.
void mbView_Unit::describe(Type<mbView_Unit>& type) {
    type.link("m_PartyNumberText", &mbView_Unit::m_PartyNumberText);
    type.field("m_PageItem", &mbView_Unit::m_PageItem);
    type.field("m_ArrowObj", &mbView_Unit::m_ArrowObj);
    type.field("m_PartyParent", &mbView_Unit::m_PartyParent);
    type.link("m_SwipeScroller", &mbView_Unit::m_SwipeScroller);
    type.link("m_CharaParent", &mbView_Unit::m_CharaParent);
    type.link("m_CharaScrollObj", &mbView_Unit::m_CharaScrollObj);
    type.field("m_CharasParent", &mbView_Unit::m_CharasParent);
    type.link("m_UTurnParent", &mbView_Unit::m_UTurnParent);
    type.link("m_SourceRuneImg", &mbView_Unit::m_SourceRuneImg);
    type.link("m_ResultRuneImg", &mbView_Unit::m_ResultRuneImg);
    type.link("m_ConfirmRuneText", &mbView_Unit::m_ConfirmRuneText);
    type.link("m_ResultText", &mbView_Unit::m_ResultText);
    type.link("m_BeforeCountText", &mbView_Unit::m_BeforeCountText);
    type.link("m_AfterCountText", &mbView_Unit::m_AfterCountText);
    type.link("m_ResultBeforeCountText", &mbView_Unit::m_ResultBeforeCountText);
    type.link("m_ResultAfterCountText", &mbView_Unit::m_ResultAfterCountText);
    type.link("m_ComposeWhite", &mbView_Unit::m_ComposeWhite);
    type.link("m_LongNameTextBGColor", &mbView_Unit::m_LongNameTextBGColor);
    type.field("m_UnitPosition", &mbView_Unit::m_UnitPosition);
    type.field("m_UnitScale", &mbView_Unit::m_UnitScale);
    type.method("OnClick_UnitList", &mbView_Unit::OnClick_UnitList);
    type.method("OnClick_PartyFormation", &mbView_Unit::OnClick_PartyFormation);
    type.method("OnClick_FollowMonsterList", &mbView_Unit::OnClick_FollowMonsterList);
    type.method("OnClick_SwitchParty", &mbView_Unit::OnClick_SwitchParty);
    type.method("OnClick_UnitIcon", &mbView_Unit::OnClick_UnitIcon);
    type.method("OnClick_BackWindow", &mbView_Unit::OnClick_BackWindow);
    type.method("OnClick_Compose", &mbView_Unit::OnClick_Compose);
    type.method("OnClick_ConfirmRuneCompose", &mbView_Unit::OnClick_ConfirmRuneCompose);
    type.method("OnClick_DicideCompose", &mbView_Unit::OnClick_DicideCompose);
}

void mbView_Unit::setText(const Ref<Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

// Finds the object that a party slot's model hangs on. Gives null for a party or slot out of
// range, a missing container or one with fewer than four children, so callers have to check the
// result.
GameObject* mbView_Unit::holder(int party, int slot) const {
    if (party < 0 || party >= static_cast<int>(m_CharasParent.size()) || slot < 0 || slot > 3) return nullptr;
    auto* container = m_CharasParent[static_cast<size_t>(party)].get();
    if (!container || container->transform().childCount() < 4) return nullptr;
    // The children stand in reverse slot order: slot 0 is child 3 and slot 3 is child 0. The cards
    // under m_PartyParent follow the same order.
    return &container->transform().child(static_cast<size_t>(3 - slot)).gameObject();
}

// ---- entering

void mbView_Unit::OnEnter(OnEnterHandler handler) {
    // Copied before the base class enters and the shortcut bar is created, so seenUnits tells how
    // things stood before this visit. A list too short to hold index 2 counts as not seen, which
    // makes the unit list be requested below.
    std::vector<bool> seen = Sys::cLocalValue::isLookShortcut();
    bool seenUnits = seen.size() > 2 && seen[2];
    mbView_Base::OnEnter(std::move(handler));
    Common::cUnitIcon::Download();
    CreateGenericShortcut(nullptr);
    m_KeepWindow = nullptr;
    m_IsChange = false;
    ActiveArrow(true);
    auto& session = cGlobalValue::instance();
    // The flag is still set when the player comes back from the growth window. The cards are
    // already filled then, so the full setup is skipped and OutUnitDetail refreshes just what the
    // window may have changed. The session's party is first brought in line with the page the
    // pager shows.
    if (m_OpenDetail) {
        m_OpenDetail = false;
        if (m_SwipeScroller && m_SwipeScroller->CurrentIndex() != session.PartyId())
            session.setPartyId(m_SwipeScroller->CurrentIndex());
        OutUnitDetail();
        return;
    }
    // Reset before the requests go out. A failure left over from an earlier visit would otherwise
    // end InitSet's waits at once and bring the menu in without its cards.
    m_ListFailed = false;
    if (!session.partyList) cNetworkListenerManager::getPartyList(this);
    if (!seenUnits || !session.unitList) cNetworkListenerManager::getUserUnitList(this);
    cNetworkListenerManager::GetUserItemList(this);
    startRoutine(InitSet());
}

void mbView_Unit::ActiveArrow(bool enable) {
    for (auto& arrow : m_ArrowObj)
        if (auto* object = arrow.get())
            for (auto& button : object->getComponentsInChildren<Button>(true))
                button->setInteractable(enable);
}

// Goes back to the previous view after a download was given up. Returns true only when that change
// was started, and the calling routine must then end. False means there is no controller, no view
// to go back to or a change already running, and the caller carries on.
bool mbView_Unit::leaveForGivenUpDownloads() {
    auto* views = mbViewController::instance();
    if (!views || views->GetBackView(1) == eView::None || views->isChanging()) return false;
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
    // The menu's lesson, begun beside the models and standing aside for the retry window, goes
    // with the menu: it would come back over the screen before. It is shown on the next visit.
    // It held the shortcut bar's view changes off while it played, as the menu had them on.
    if (Story::mbUI_Tutorial::instance()) {
        Story::mbUI_Tutorial::Destroy();
        Story::mbUI_Tutorial::setEnableTutorial(false);
        mbGenericShortcut::setEnebleViewChange(true);
    }
    // The callback runs later, when this view may be gone, so it holds a Ref and checks it instead
    // of capturing the bare pointer. The other view changes in this class do the same.
    Ref<mbView_Base> view(this);
    views->BackView(true, true, [view] {
        if (auto* v = view.get()) v->activeGenericShortcutDelegate();
    });
    return true;
}

// Prepares the menu behind the loading window, which startInDirection closes at the end. The
// given-up count is noted first and compared for any difference, so downloads given up before this
// visit do not send the player back.
Routine mbView_Unit::InitSet() {
    int givenUp = Sys::cResources::GivenUpCount();
    if (auto* w = mbWindowController::instance()) w->OpenLoading(&gameObject(), nullptr);
    // The count is looked at first: the atlas asks for itself again while it has not arrived.
    for (;;) {
        if (Sys::cResources::GivenUpCount() != givenUp && leaveForGivenUpDownloads()) co_return;
        if (Common::cUnitIcon::Arrived()) break;
        co_await nextFrame();
    }
    auto& session = cGlobalValue::instance();
    // Without the lists the menu still comes in, its party pages unfilled, so that the player can
    // go on from it.
    while (!session.partyList && !m_ListFailed) co_await nextFrame();
    while (!session.unitList && !m_ListFailed) co_await nextFrame();
    // DisplayPartyInfo reads both lists without checking them, so it may be called only when both
    // are present.
    if (session.partyList && session.unitList) {
        DisplayPartyInfo();
        co_return;
    }
    // The cards have no data to show in this case, so they are hidden, while the party number and
    // page marks need nothing but the session's party id.
    for (const auto& party : m_PartyParent)
        if (auto* container = party.get())
            for (Transform* card : container->transform().children()) card->gameObject().setActive(false);
    showPartyNumber();
    showPages();
    Ref<mbView_Unit> self(this);
    startWaitUnloadAssets([self] {
        if (auto* view = self.get()) view->startInDirection();
    });
}

// Puts the pager on the session's party and has it report page changes to UpdatePartyId. The
// arrows do not rely on this report: OnClick_SwitchParty sets the party itself.
void mbView_Unit::SetDisplayPartyInfo() {
    auto* pager = m_SwipeScroller.get();
    if (!pager) return;
    pager->setCurrentIndex(cGlobalValue::instance().PartyId());
    pager->HideExcludeCenter();
    Ref<mbView_Unit> self(this);
    pager->setCallBackFunction([self](int id) {
        if (auto* view = self.get()) view->UpdatePartyId(id);
    });
}

void mbView_Unit::showPartyNumber() {
    // The party id counts from 0 and the label from 1, so party 0 is shown as 1.
    setText(m_PartyNumberText,
            format(GM::cLocalize::Get("PartyNumber"), cGlobalValue::instance().PartyId() + 1));
}

void mbView_Unit::showPages() {
    int current = cGlobalValue::instance().PartyId();
    for (size_t i = 0; i < m_PageItem.size(); ++i)
        Common::cIconManager::GetPageOnOffIcon(m_PageItem[i].get(), static_cast<int>(i) == current);
}

void mbView_Unit::DisplayPartyInfo() {
    SetDisplayPartyInfo();
    auto& session = cGlobalValue::instance();
    // Stops at the shorter of the two, so parties without a container and containers without a
    // party are left alone.
    for (size_t i = 0; i < session.partyList->party_list.size() && i < m_PartyParent.size(); ++i) {
        auto* container = m_PartyParent[i].get();
        for (int s = 0; s < 4; ++s) {
            int64_t u = session.partyList->party_list[i].GetUnitId(s);
            // The model holder and the card are separate objects. An empty slot's holder is
            // switched off, while its card stays on and shows that the slot is empty.
            if (auto* h = holder(static_cast<int>(i), s)) h->setActive(u > 0);
            if (!container || container->transform().childCount() < 4) continue;
            GameObject& cardObject = container->transform().child(static_cast<size_t>(3 - s)).gameObject();
            auto card = cardObject.getComponent<mbUI_UnitInfo>();
            // An empty slot's card says so: the pager shows every card of the page it brings in,
            // and an unfilled card would stand there as blank pictures.
            const auto* unit = u > 0 ? session.unitList->getUnitInfo(u) : nullptr;
            if (card) card->SetNotUnit(!unit);
            if (unit && card) {
                card->SetPartyFormationParam(unit);
                card->SetCustomSkillCorrectValue();
                card->MakeLine(8);
                if (auto* colours = m_LongNameTextBGColor.get())
                    card->SetLongNameBg(colours->GetLongNameBGTextColor(static_cast<int>(unit->element)));
            }
            cardObject.setActive(true);
        }
    }
    showPartyNumber();
    showPages();
    Ref<mbView_Unit> self(this);
    startWaitUnloadAssets([self] {
        if (auto* view = self.get()) view->startInDirection();
    });
}

// The direction has to start before LoadAll3D, whose first wait lasts as long as a direction is
// running. Started earlier, that routine would find none and load models during the entry.
void mbView_Unit::startInDirection() {
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
    startCurrentViewDirection(true, false);
    startRoutine(CoTuto());
    startRoutine(LoadAll3D());
}

Routine mbView_Unit::CoTuto() {
    co_await Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::UnitFirst, 1.0f, "", -1, false);
}

// ---- models

Ref<GameObject> mbView_Unit::Create3D(Ref<GameObject> chara, GameObject& parent) {
    return cUnitModelLoader::Stage(std::move(chara), parent, m_UnitScale);
}

// Loads the models in two passes. The first creates them under the staging parent, in party and
// slot order; the second moves them from there to their holders. A finished load makes further
// calls return at once, so OutUnitDetail can call this without knowing whether the models are
// still there.
Routine mbView_Unit::LoadAll3D() {
    // The shared pointer keeps the view alive while the routine is suspended.
    auto self = std::static_pointer_cast<mbView_Unit>(shared_from_this());
    if (self->m_IsEndLoad) co_return;
    while (self->isRunDirection()) co_await nextFrame();
    self->m_IsHide = false;
    const int givenUp = Sys::cResources::GivenUpCount();
    auto lost = [givenUp] { return Sys::cResources::GivenUpCount() != givenUp; };
    while (Sys::cResources::IsLoading() && !lost()) co_await nextFrame();
    if (lost() && self->leaveForGivenUpDownloads()) co_return;
    auto* staging = self->m_CharaParent.get();
    if (!staging) co_return;
    // Models left by an interrupted run would stand in front of the new ones, and the second pass,
    // which takes them by position, would give the slots the wrong models.
    cUnitModelLoader::Clear(staging);
    // Holding the list here keeps both passes on the same parties, even if a new reply replaces
    // the session's list while models are loading.
    auto parties = cGlobalValue::instance().partyList;
    if (!parties) co_return;
    for (const auto& party : parties->party_list)
        for (int s = 0; s < 4; ++s) {
            int64_t id = party.GetUnitId(s);
            // The second pass has to skip exactly the same ids. If the two tests differed, the
            // models after the first difference would land in the wrong slots.
            if (id < 0) continue;
            auto made = std::make_shared<Ref<GameObject>>();
            // The condition lets the load stop early once the growth window is being opened or a
            // download has been given up.
            co_await cUnitModelLoader::Load(id, made, [self, lost] { return self->m_OpenDetail || lost(); });
            // m_IsEndLoad stays false on this way out, so the call from OutUnitDetail starts the
            // loading over.
            if (self->m_OpenDetail) co_return;
            // The models of the later slots would fail into the retry window one after the other.
            if (lost() && self->leaveForGivenUpDownloads()) co_return;
            // Fetched again after each suspension, because the object behind the raw pointer may
            // have been destroyed in the meantime.
            staging = self->m_CharaParent.get();
            if (!staging) co_return;
            self->Create3D(*made, *staging);
        }
    while (self->m_SwipeScroller && !self->m_SwipeScroller->isSlide()) co_await nextFrame();
    staging = self->m_CharaParent.get();
    if (!staging) co_return;
    auto stage = self->m_CharaScrollObj ? self->m_CharaScrollObj->getComponent<mbViewDirection>() : nullptr;
    if (stage) {
        // The models fade in over a shorter time, 0.1875, than the 0.25 that is set again at the
        // end of the routine for later directions.
        stage->setDirectionParam(mbViewDirection::eDirectionType::Alpha,
                                 mbViewDirection::eDirectionType::Alpha, 0.1875f);
        stage->startDirection(!self->m_OpenDetail, false, true);
    }
    for (size_t i = 0; i < parties->party_list.size(); ++i)
        for (int s = 0; s < 4; ++s) {
            int64_t id = parties->party_list[i].GetUnitId(s);
            GameObject* h = self->holder(static_cast<int>(i), s);
            if (h) h->setActive(id > 0);
            if (id < 0 || staging->transform().childCount() == 0) continue;
            // The first child is always the next model, because moving a model to its holder takes
            // it out of staging. With models A and B loaded for slots 0 and 1, A goes to slot 0, B
            // becomes child 0, and the next round gives it to slot 1.
            GameObject& model = staging->transform().child(0).gameObject();
            if (!h) {
                // Detaching takes the model out of staging at once, whenever destroy takes effect,
                // so child 0 is the next slot's model in the following round.
                model.transform().setParent(nullptr, false);
                destroy(Ref<GameObject>(&model));
                continue;
            }
            model.transform().setParent(&h->transform(), false);
            model.transform().setLocalPosition(self->m_UnitPosition);
            model.transform().setLocalEulerAngles({0, 180, 0});
        }
    if (auto* pager = self->m_SwipeScroller.get()) pager->HideExcludeCenter();
    self->m_IsEndLoad = true;
    self->poseCurrent();
    // The growth window may be opened while the fade is still running. The models are then hidden
    // right away, and m_IsHide tells OutUnitDetail to show them and fade them in again.
    while (stage && stage->isRunDirection()) {
        if (self->m_OpenDetail) {
            self->m_IsHide = true;
            if (auto* pager = self->m_SwipeScroller.get()) pager->Hide();
            if (auto* s = self->m_CharaScrollObj.get()) s->setActive(false);
            break;
        }
        co_await nextFrame();
    }
    if (stage)
        stage->setDirectionParam(mbViewDirection::eDirectionType::Alpha,
                                 mbViewDirection::eDirectionType::Alpha, 0.25f);
}

// Poses the models of the current party alone. An id outside the containers does nothing.
void mbView_Unit::poseCurrent() {
    int current = cGlobalValue::instance().PartyId();
    if (current < 0 || current >= static_cast<int>(m_CharasParent.size())) return;
    if (auto* container = m_CharasParent[static_cast<size_t>(current)].get())
        cUnitModelLoader::PoseAll(*container);
}

// Removes the models from both places they can be in, the holders and the staging parent, since a
// load may have been interrupted in either pass. Clearing m_IsEndLoad lets the next LoadAll3D do
// its work again.
void mbView_Unit::DestroyChara() {
    m_IsEndLoad = false;
    for (auto& container : m_CharasParent) {
        auto* c = container.get();
        if (!c) continue;
        for (Transform* h : c->transform().children()) {
            h->gameObject().setActive(false);
            cUnitModelLoader::DestroyOn(&h->gameObject());
        }
    }
    cUnitModelLoader::Clear(m_CharaParent.get());
}

// ---- paging

void mbView_Unit::OnClick_SwitchParty(int isRight) {
    // Further taps are ignored until SwichParty clears the flag at the end of the slide. OnEnter
    // clears it as well, so a change that was cut off does not block the arrows on the next visit.
    if (m_IsChange) return;
    m_IsChange = true;
    auto* pager = m_SwipeScroller.get();
    if (pager) pager->setNextIndex(isRight != 0);
    auto& session = cGlobalValue::instance();
    int count = session.partyList ? static_cast<int>(session.partyList->party_list.size()) : 1;
    // WrapParty is handed the plain neighbour, which can lie outside the list: with five parties,
    // going left from 0 passes -1 and going right from 4 passes 5. Without a list the count is 1.
    session.setPartyId(mbView_PartyFormation::WrapParty(session.PartyId() + (isRight != 0 ? 1 : -1), count));
    showPages();
    if (pager) pager->ShowCurrentAndNext();
    startRoutine(SwichParty());
}

// Finishes a page change begun by an arrow. The page marks have changed already, but the party
// number waits for the slide to end.
Routine mbView_Unit::SwichParty() {
    auto self = std::static_pointer_cast<mbView_Unit>(shared_from_this());
    while (self->m_SwipeScroller && !self->m_SwipeScroller->isSlide()) co_await nextFrame();
    self->showPartyNumber();
    if (auto* pager = self->m_SwipeScroller.get()) pager->HideExcludeCenter();
    self->m_IsChange = false;
}

void mbView_Unit::UpdatePartyId(int id) {
    cGlobalValue::instance().setPartyId(id);
    showPartyNumber();
    showPages();
}

// ---- a party unit's growth window

void mbView_Unit::OnClick_UnitIcon(int num) {
    if (m_OpenDetail) return;
    // An empty slot's card has no unit to open.
    auto& session = cGlobalValue::instance();
    const int party = session.PartyId();
    if (!session.partyList || party < 0 || party >= static_cast<int>(session.partyList->party_list.size()) ||
        session.partyList->party_list[static_cast<size_t>(party)].GetUnitId(3 - num) <= 0)
        return;
    // Without the growth window among the menu's windows the tap does nothing, rather than leave
    // the menu waiting for a window that never opens.
    if (!mbWindowController::GetTargetObj(GM::cLocalize::Get("WindowName_UnitDetail"), m_WindowsObj)) return;
    // Set before the routine starts, so that a second tap is refused at once and a running
    // LoadAll3D sees it and stops.
    m_OpenDetail = true;
    startRoutine(InUnitDetail(num));
}

Routine mbView_Unit::InUnitDetail(int num) {
    auto self = std::static_pointer_cast<mbView_Unit>(shared_from_this());
    // A half-finished set of models is thrown away, because the second pass of LoadAll3D needs to
    // begin with staging in a known state. A finished set is kept and used again on return.
    if (!self->m_IsEndLoad) self->DestroyChara();
    co_await nextFrame();
    self->ActiveArrow(false);
    auto& session = cGlobalValue::instance();
    int party = session.PartyId();
    if (session.partyList && party >= 0 && party < static_cast<int>(session.partyList->party_list.size()))
        mbWindow_UnitDetail::SetUnit(
            session.partyList->party_list[static_cast<size_t>(party)].GetUnitId(3 - num));
    self->OpenWin(GM::cLocalize::Get("WindowName_UnitDetail"), {});
}

// Brings the menu back after the growth window: shows the models if they were hidden, refreshes
// the cards of the current party's units, asks for the item list again, and loads the models if
// the load had been broken off.
void mbView_Unit::OutUnitDetail() {
    if (m_IsHide) {
        if (auto* pager = m_SwipeScroller.get()) pager->HideExcludeCenter();
        if (auto* stage = m_CharaScrollObj.get()) {
            stage->setActive(true);
            cUnitModelLoader::PoseAll(*stage);
            if (auto direction = stage->getComponent<mbViewDirection>())
                direction->startDirection(true, false, true);
        }
        m_IsHide = false;
    }
    auto& session = cGlobalValue::instance();
    int party = session.PartyId();
    if (session.partyList && party >= 0 && party < static_cast<int>(session.partyList->party_list.size()))
        for (int s = 0; s < 4; ++s) {
            int64_t id = session.partyList->party_list[static_cast<size_t>(party)].GetUnitId(s);
            // The refresh ends at the first slot without a unit, so units in later slots would not
            // be reached. UpdateOneUnitParam walks the slots in the same way.
            if (id <= 0) break;
            UpdateOneUnitParam(id);
        }
    if (auto* views = mbViewController::instance()) views->SetRendererEnable(true);
    cNetworkListenerManager::GetUserItemList(this);
    startRoutine(LoadAll3D());
}

// Refreshes every card that shows the unit, in whichever parties it stands, because one unit can
// belong to several. Nothing happens when a list is missing or the unit is not in the unit list.
void mbView_Unit::UpdateOneUnitParam(int64_t targetUnitId) {
    auto& session = cGlobalValue::instance();
    if (!session.partyList || !session.unitList) return;
    const auto* unit = session.unitList->getUnitInfo(targetUnitId);
    if (!unit) return;
    for (size_t i = 0; i < session.partyList->party_list.size() && i < m_PartyParent.size(); ++i) {
        auto* container = m_PartyParent[i].get();
        if (!container || container->transform().childCount() < 4) continue;
        for (int s = 0; s < 4; ++s) {
            int64_t id = session.partyList->party_list[i].GetUnitId(s);
            if (id <= 0) break;
            if (id != targetUnitId) continue;
            if (auto card = container->transform()
                                .child(static_cast<size_t>(3 - s))
                                .gameObject()
                                .getComponent<mbUI_UnitInfo>()) {
                card->setUnitParameter(unit);
                card->SetCustomSkillCorrectValue();
            }
        }
    }
}

// ---- navigation

void mbView_Unit::OnClick_UnitList() {
    Ref<mbView_Unit> self(this);
    changeView(
        eView::UnitList,
        [self] {
            if (auto* v = self.get()) v->activeGenericShortcutDelegate();
        },
        true);
}

void mbView_Unit::OnClick_PartyFormation() {
    Ref<mbView_Unit> self(this);
    changeView(
        eView::PartyFormation,
        [self] {
            if (auto* v = self.get()) v->activeGenericShortcutDelegate();
        },
        true);
}

void mbView_Unit::OnClick_FollowMonsterList() {
    Ref<mbView_Unit> self(this);
    changeView(
        eView::FollowerList,
        [self] {
            if (auto* v = self.get()) v->activeGenericShortcutDelegate();
        },
        true);
}

void mbView_Unit::onUpdate() {
    auto* w = mbWindowController::instance();
    auto* window = w ? w->windowObj().get() : nullptr;
    // Only a window of this view: the shortcut bar's stamina window and its steps go back by their
    // own ways, and asking this view's list for them would hide the step shown and open nothing.
    if (!window || !window->activeSelf() || !ownsWindow(*window)) return;
    // The back key is left alone during the tutorial and while the growth window is open.
    if (!Input::backDown() || Story::mbUI_Tutorial::IsEnableTutorial() || m_OpenDetail) return;
    // OnClick_BackWindow does not itself hide the current window when it reopens an earlier one,
    // so the dialog is hidden first.
    if (window->getComponent<mbWindow_CommonDialog>()) window->setActive(false);
    OnClick_BackWindow();
}

// Takes one of three ways: it reopens the window the controller names as the previous one, closes
// the last window, or returns to the rune list kept in m_KeepWindow. The failure and drop handlers
// of a fusion also come here to bring the list back.
void mbView_Unit::OnClick_BackWindow() {
    auto* w = mbWindowController::instance();
    if (!w) return;
    if (Ref<GameObject> back = w->GetBackWin()) {
        // The first seven characters of the object's name are cut off to get the name OpenWin
        // expects. A ten-character name keeps its last three, and a name of seven or fewer stays
        // whole.
        std::string name = back->name().size() > 7 ? back->name().substr(7) : back->name();
        OpenWin(name, {});
        return;
    }
    auto* window = w->windowObj().get();
    if (!m_KeepWindow) {
        // Closing the last window ends rune composing: the list's state is cleared, and the back
        // button, switched off when the list opened, works again.
        if (window)
            if (auto list = window->getComponentInChildren<UI::mbUI_SpriteList>(true))
                list->ClearRuneCompose();
        if (window) window->setActive(false);
        w->setWindowObj(nullptr);
        Sys::mbBackButtonManager::enableBackButton(true);
        return;
    }
    // The current window can be null here, since OnClick_DicideCompose has already closed the
    // question when a fusion fails.
    if (window) window->setActive(false);
    w->setWindowObj(m_KeepWindow);
    m_KeepWindow->setActive(true);
    m_KeepWindow = nullptr;
}

void mbView_Unit::onEnable() {
    auto* views = mbViewController::instance();
    if (views && views->nextView() == eView::TestPlay) poseCurrent();
}

void mbView_Unit::OnLeave(OnLeaveHandler handler) {
    Common::cUnitIcon::Unload();
    mbView_Base::OnLeave(std::move(handler));
    // Leaving with the growth window open clears the flag, so the next OnEnter does the full setup
    // and not the short return from that window.
    if (m_OpenDetail) {
        if (auto* views = mbViewController::instance()) views->SetRendererEnable(true);
        m_OpenDetail = false;
    }
    DestroyChara();
    m_IsHide = false;
    if (auto* w = mbWindowController::instance())
        if (auto* window = w->windowObj().get()) {
            window->setActive(false);
            w->setWindowObj(nullptr);
        }
}

// ---- listeners

void mbView_Unit::onSuccessGetPartyList(Network::cReply<Network::cPartyList> partyList) {
    cGlobalValue::instance().partyList = std::move(partyList);
}

void mbView_Unit::onFailedGetPartyList(int errorCode) {
    logError(errorCode);
    // Ends InitSet's waits for either list. The routine then brings the menu in without its cards
    // instead of waiting for a list that will not come.
    m_ListFailed = true;
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
}

void mbView_Unit::onFailedGetUserUnitList(int errorCode) {
    logError(errorCode);
    m_ListFailed = true;
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
}

void mbView_Unit::onSuccessGetUserItemList(Network::cReply<Network::cItemInfoList> itemList) {
    // While a fusion is being finished, this assignment is also what lets ComposeAction continue.
    m_ItemList = std::move(itemList);
}

void mbView_Unit::onFailedGetUserItemList(int errorCode) {
    logError(errorCode);
    settleItemsAfterCompose();
}

// A fusion that went through but whose fresh item list never came: the result is shown all the
// same, with the counts of before moved by what the fusion took and made, as its question showed.
void mbView_Unit::settleItemsAfterCompose() {
    // Does nothing when a list is present or no fusion is waiting for one, so an ordinary failed
    // item request changes no counts.
    if (m_ItemList || !m_ItemsBeforeCompose) return;
    // The changes go into a copy, because the old list is shared and others may still be reading
    // it.
    auto items = std::make_shared<Network::cItemInfoList>(*m_ItemsBeforeCompose);
    bool madeHeld = false;
    for (auto& item : items->item_list) {
        if (item.item_category != GM::eItemCategory::ConsumerGoods || !m_RuneInfo) continue;
        // With 10 source runes and a source_count of 4, the entry becomes 6; with 3 held, the
        // result stops at 0 and does not go negative.
        if (item.item_id == m_RuneInfo->source_item)
            item.item_count =
                static_cast<int32_t>(std::max<int64_t>(0, item.item_count - m_RuneInfo->source_count));
        if (item.item_id == m_RuneInfo->result_item) {
            item.item_count += m_ComposedCount;
            madeHeld = true;
        }
    }
    // The result rune has no entry when the player held none before, so one is added with the
    // composed count.
    if (m_RuneInfo && !madeHeld) {
        Network::cItemInfo made;
        made.item_category = GM::eItemCategory::ConsumerGoods;
        made.item_id = m_RuneInfo->result_item;
        made.item_count = m_ComposedCount;
        items->item_list.push_back(made);
    }
    // Set even when m_RuneInfo is missing and no count was changed, because ComposeAction waits
    // for this list behind the loading window.
    m_ItemList = std::move(items);
}

// A request given up in the retry window: a fusion asked for leaves the runes as they were and the
// list comes back, as after a refusal; the item list after a fusion that went through is settled as
// after a failure.
void mbView_Unit::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    auto* w = mbWindowController::instance();
    switch (type) {
        case T::GetRuneComposeList:
            if (w) w->CloseLoading();
            break;
        case T::ComposeRune:
            if (w) w->CloseLoading();
            OnClick_BackWindow();
            break;
        case T::GetUserItemList:
            settleItemsAfterCompose();
            break;
        default:
            break;
    }
}

// ---- rune compose

UI::mbUI_SpriteList* mbView_Unit::runeList() const {
    for (auto& window : m_WindowsObj)
        if (auto* w = window.get())
            if (auto list = w->getComponentInChildren<UI::mbUI_SpriteList>(true)) return list.get();
    return nullptr;
}

// Entries of other categories are passed over even when their id matches. A missing list or entry
// counts as 0.
int64_t mbView_Unit::ItemCountIn(const Network::cItemInfoList* items, int64_t id) {
    if (!items) return 0;
    for (const auto& item : items->item_list)
        if (item.item_category == GM::eItemCategory::ConsumerGoods && item.item_id == id)
            return item.item_count;
    return 0;
}

int64_t mbView_Unit::GetItemCount(int64_t id) const {
    return ItemCountIn(m_ItemList.get(), id);
}

void mbView_Unit::OnClick_Compose() {
    // The loading window opened here is closed by whichever handler answers: success, failure or a
    // dropped request.
    cNetworkListenerManager::getRuneComposeList(this);
    if (auto* w = mbWindowController::instance()) w->OpenLoading(&gameObject(), nullptr);
}

void mbView_Unit::onSuccessGetRuneComposeList(Network::cReply<Network::cRuneComposeList> list) {
    auto* w = mbWindowController::instance();
    if (w) w->CloseLoading();
    // Kept beyond this call, because ComposeAction fills the list window from it again with the
    // new item counts.
    m_RuneList = std::move(list);
    OpenWin(WINDOW_COMPOSE_LIST, {});
    // The general back button stays off while the rune windows are up. onUpdate handles the back
    // key for them, and OnClick_BackWindow switches the button on again when the last one closes.
    Sys::mbBackButtonManager::enableBackButton(false);
    if (w)
        if (auto* window = w->windowObj().get()) window->transform().setAsLastSibling();
    if (auto* rune = runeList()) rune->SetRuneCompose(m_RuneList, m_ItemList, true);
}

// The request failed: the loading window goes, so that the menu takes input again.
void mbView_Unit::onFailedGetRuneComposeList(int errorCode) {
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
    logError(errorCode);
}

void mbView_Unit::OnClick_ConfirmRuneCompose() {
    auto* w = mbWindowController::instance();
    auto* rune = runeList();
    if (!w || !rune) return;
    m_RuneInfo = rune->GetRuneComposeInfo();
    if (!m_RuneInfo) return;
    // The list window is remembered and taken from the controller, so the question or notice
    // becomes the current window and OnClick_BackWindow can return to the list.
    m_KeepWindow = w->windowObj();
    w->setWindowObj(nullptr);
    int64_t owned = GetItemCount(m_RuneInfo->source_item);
    // Holding exactly enough is allowed: with a source_count of 5, owning 5 opens the question
    // showing 5 and 0, while owning 3 opens the notice.
    if (owned < m_RuneInfo->source_count) {
        OpenWin(WINDOW_COMMON, {});
        if (auto* window = w->windowObj().get())
            if (auto dialog = window->getComponent<mbWindow_CommonDialog>()) {
                Ref<mbView_Unit> self(this);
                dialog->setText(GM::cLocalize::Get("Unit_RuneComposeTitle"),
                                format(GM::cLocalize::Get("Unit_RuneComposeNotEnough"),
                                       runeName(m_RuneInfo->source_item), m_RuneInfo->source_count, owned));
                dialog->setTapFunction(
                    [self] {
                        if (auto* v = self.get()) v->OnClick_BackWindow();
                    },
                    "", false);
            }
    } else {
        if (auto* image = m_SourceRuneImg.get()) {
            image->setMaterial(
                Common::cConsumeItemIcon::GetMaterial(static_cast<int>(m_RuneInfo->source_item)));
            image->setSprite(Common::cConsumeItemIcon::GetSprite(static_cast<int>(m_RuneInfo->source_item)));
        }
        setText(m_BeforeCountText, std::to_string(owned));
        setText(m_AfterCountText, std::to_string(owned - m_RuneInfo->source_count));
        setText(m_ConfirmRuneText,
                format(GM::cLocalize::Get("Unit_RuneComposeConfirmText"), runeName(m_RuneInfo->source_item),
                       m_RuneInfo->source_count, runeName(m_RuneInfo->result_item)));
        OpenWin(WINDOW_CONFIRM_RUNE, {});
    }
    if (auto* window = w->windowObj().get()) window->transform().setAsLastSibling();
}

// Sends the fusion the player agreed to and prepares the result window in advance. m_KeepWindow is
// left set, so closing the result or failing leads back to the list.
void mbView_Unit::OnClick_DicideCompose() {
    auto* w = mbWindowController::instance();
    auto* rune = runeList();
    if (!w || !rune) return;
    m_RuneInfo = rune->GetRuneComposeInfo();
    if (!m_RuneInfo) return;
    int n = rune->GetRuneCount();
    // Kept for settleItemsAfterCompose, which adds it to the old count if the new item list does
    // not come.
    m_ComposedCount = n;
    if (auto* image = m_ResultRuneImg.get()) {
        image->setMaterial(Common::cConsumeItemIcon::GetMaterial(static_cast<int>(m_RuneInfo->result_item)));
        image->setSprite(Common::cConsumeItemIcon::GetSprite(static_cast<int>(m_RuneInfo->result_item)));
    }
    // These texts have to be filled now, since onSuccessComposeRune drops the item list they are
    // read from. Owning 2 and making 3 shows 2 and 5.
    int64_t owned = GetItemCount(m_RuneInfo->result_item);
    setText(m_ResultBeforeCountText, std::to_string(owned));
    setText(m_ResultAfterCountText, std::to_string(owned + n));
    if (auto* window = w->windowObj().get()) window->setActive(false);
    w->setWindowObj(nullptr);
    cNetworkListenerManager::composeRune(this, m_RuneInfo->result_item, n);
    w->OpenLoading(&gameObject(), nullptr);
}

void mbView_Unit::onSuccessComposeRune(Network::cReply<Network::cRuneComposeInfo>) {
    // The old list is put aside and m_ItemList emptied before the new request. An old list left in
    // place would end ComposeAction's wait at once with outdated counts, and emptying it after the
    // request could throw away a quick answer.
    m_ItemsBeforeCompose = m_ItemList;
    m_ItemList = nullptr;
    cNetworkListenerManager::GetUserItemList(this);
    if (m_RuneInfo)
        setText(m_ResultText,
                format(GM::cLocalize::Get("Unit_RuneComposeText"), runeName(m_RuneInfo->result_item)));
    startRoutine(ComposeAction());
}

// The request failed: the loading window goes and the list comes back.
void mbView_Unit::onFailedComposeRune(int errorCode) {
    auto* w = mbWindowController::instance();
    if (w) w->CloseLoading();
    logError(errorCode);
    OnClick_BackWindow();
}

Routine mbView_Unit::ComposeAction() {
    auto self = std::static_pointer_cast<mbView_Unit>(shared_from_this());
    while (!self->m_ItemList) co_await nextFrame();
    // From here on the fusion no longer waits for items, so a later failed item request leaves the
    // list alone.
    self->m_ItemsBeforeCompose = nullptr;
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
    Ref<Animator> flash;
    if (auto* white = self->m_ComposeWhite.get()) {
        white->transform().setAsLastSibling();
        white->setActive(true);
        flash = white->getComponent<Animator>();
        if (flash) flash->setTrigger("Start");
    }
    while (flash && flash->normalizedTime() < 0.3f) co_await nextFrame();
    // The list is refilled and the result window opened once the flash is 30 percent through, so
    // both change behind it. Without an animator the waits are skipped and the result appears at
    // once.
    if (auto* rune = self->runeList()) rune->SetRuneCompose(self->m_RuneList, self->m_ItemList, false);
    self->OpenWin(WINDOW_RUNE_RESULT, {});
    if (auto* w = mbWindowController::instance())
        if (auto* window = w->windowObj().get())
            if (auto* white = self->m_ComposeWhite.get()) {
                // Taking the flash's place moves the flash one back when the window came from
                // behind it; the flash then goes back in front, with the window directly behind.
                window->transform().setSiblingIndex(white->transform().siblingIndex());
                // For siblings list, result, flash, the line above gives list, flash, result, and
                // this one restores list, result, flash.
                white->transform().setAsLastSibling();
            }
    while (flash && flash->normalizedTime() < 1.0f) co_await nextFrame();
    if (auto* white = self->m_ComposeWhite.get()) {
        // The flash object is looked up again because it may have gone during the wait. It is
        // switched off once its animation has run to the end, so it no longer lies over the
        // result.
        white->setActive(false);
        white->transform().setAsLastSibling();
    }
}

}  // namespace Braxo::View
