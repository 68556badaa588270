// The sortie window's party pager and support items: four unit slots a page, the party number and
// its cost against the user's limit, the page marks, and one slot per support item kind with its
// owned count, choice and ban.
#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "content/resources.h"
#include "core/debug.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/swipe_scroller.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/quests/window_quest_sortie.h"
#include "screens/screen_kit.h"
#include "screens/units/element_color.h"
#include "screens/units/unit_simple_info.h"
#include "screens/units/window_unit_detail2.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/item_records.h"
#include "server/records/unit_records.h"
#include "server/user_records.h"

namespace Braxo::View {

using Network::cNetworkListenerManager;
using Sys::cGlobalValue;

namespace {

using ScreenKit::logError;

template <class T>
T* at(const std::vector<Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

void mbWindow_QuestSortiePreparations::onSuccessGetUserAllUnitInfoList(
    Network::cReply<Network::cAllUserUnitInfo>) {
    m_partyList = cGlobalValue::instance().partyList;
    Common::cUnitIcon::Download();
    Common::cAccessoryIcon::Download();
    Common::cMaterialIcon::Download();
    startRoutine(readiness());
}

void mbWindow_QuestSortiePreparations::onFailedGetUserAllUnitInfoList(int errorCode) {
    logError(errorCode);
    settleWithout(Network::eListenerType::GetUserAllUnitInfoList);
}

// A failed item list counts as an empty one, so that the panel is still filled and the loading
// window closes.
void mbWindow_QuestSortiePreparations::onSuccessGetUserItemList(
    Network::cReply<Network::cItemInfoList> itemList) {
    m_itemList = itemList ? itemList : std::make_shared<Network::cItemInfoList>();
    displayPartyInfo();
}

void mbWindow_QuestSortiePreparations::onFailedGetUserItemList(int errorCode) {
    logError(errorCode);
    settleWithout(Network::eListenerType::GetUserItemList);
}

void mbWindow_QuestSortiePreparations::onSuccessGetPartyList(Network::cReply<Network::cPartyList> partyList) {
    cGlobalValue::instance().partyList = partyList;
    m_partyList = partyList;
    displayPartyInfo();
}

void mbWindow_QuestSortiePreparations::onFailedGetPartyList(int errorCode) {
    logError(errorCode);
    settleWithout(Network::eListenerType::GetPartyList);
}

void mbWindow_QuestSortiePreparations::onSuccessGetUserUnitList(
    Network::cReply<Network::cUserUnitList> unitList) {
    cGlobalValue::instance().unitList = unitList;
    displayPartyInfo();
}

void mbWindow_QuestSortiePreparations::onFailedGetUserUnitList(int errorCode) {
    logError(errorCode);
    settleWithout(Network::eListenerType::GetUserUnitList);
}

// Without its stage, given up, the window goes as it does without the units: the retry window that
// covered it has returned to it meanwhile, and only a fresh window, opened by the next tap on the
// stage, asks for the stage again.
void mbWindow_QuestSortiePreparations::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    settleWithout(type == T::GetStageInfo ? T::GetUserAllUnitInfoList : type);
}

void mbWindow_QuestSortiePreparations::settleWithout(Network::eListenerType type) {
    using T = Network::eListenerType;
    auto* w = ScreenKit::windows();
    switch (type) {
        // Without the units the window has no party to show or start with. It goes, so that the
        // next tap on the stage opens a fresh one, which asks for them again.
        case T::GetUserAllUnitInfoList:
            if (w) {
                w->CloseLoading();
                if (w->windowObj().get() == &gameObject()) w->setWindowObj(nullptr);
            }
            destroy(Ref<GameObject>(&gameObject()));
            break;
        case T::GetUserItemList:
            if (!m_itemList) m_itemList = std::make_shared<Network::cItemInfoList>();
            displayPartyInfo();
            break;
        case T::GetStageInfo:
            if (w) {
                w->CloseLoading();
                w->ActiveWindow(false);
            }
            break;
        // No reward window comes: the wait for it ends, or the window could be neither closed nor
        // asked for its rewards again.
        case T::GetStageDropRewardList:
            m_isOpenWindow = false;
            m_waitOpenWindow.stop();
            m_IsWindowOpening = false;
            if (w) w->CloseLoading();
            break;
        case T::GetPointRankingEventInfo:
            failedRecordLookup();
            break;
        default:
            if (w) w->CloseLoading();
            break;
    }
}

Routine mbWindow_QuestSortiePreparations::readiness() {
    auto self = std::static_pointer_cast<mbWindow_QuestSortiePreparations>(shared_from_this());
    while (!Common::cUnitIcon::Arrived() || !Common::cAccessoryIcon::IsDownloaded() ||
           !Common::cMaterialIcon::IsDownloaded())
        co_await nextFrame();
    while (self->m_stageDataState != eStageDataState::Success &&
           self->m_stageDataState != eStageDataState::Failed)
        co_await nextFrame();
    // The window opened at the first look of its fade-in, which only this routine runs. A stage
    // without a record has no party panel to fill, but its time-limit dialog lies in the window:
    // the window still fades in, so that the dialog is seen and its button can close the window.
    if (self->m_stageDataState == eStageDataState::Failed) {
        self->fadeIn();
        co_return;
    }
    co_await nextFrame();
    self->displayPartyInfo();
    while (self->loadingOpen()) co_await nextFrame();
    auto panelActive = [&] {
        return self->m_preparationWindowObj && self->m_preparationWindowObj->activeSelf();
    };
    if (!panelActive()) {
        if (auto* w = ScreenKit::windows()) w->OpenLoading(&self->gameObject(), nullptr);
        while (!panelActive()) co_await nextFrame();
        if (auto* w = ScreenKit::windows()) w->CloseLoading();
    }
    self->fadeIn();
    while (self->m_direction && self->m_direction->isRunDirection()) co_await nextFrame();
    self->m_IsHideExcludeCenterFlag = false;
}

void mbWindow_QuestSortiePreparations::fadeIn() {
    if (!m_direction) m_direction = gameObject().getComponent<mbViewDirection>();
    if (auto* direction = m_direction.get()) direction->startDirection(true, false, true);
}

void mbWindow_QuestSortiePreparations::displayPartyInfo() {
    auto* w = ScreenKit::windows();
    if (m_isOpenUnitDetail && w && !w->IsOpenLoading()) w->OpenLoading(&gameObject(), nullptr);
    m_IsHideExcludeCenterFlag = !m_preparationWindowObj || !m_preparationWindowObj->activeSelf();
    auto& session = cGlobalValue::instance();
    // Missing lists or a registry still loading: the next reply or frame check fills the panel. Back
    // from a party member's detail, the unit icons may have gone: a unit's try-out lets them go as
    // its battle unloads, and cards filled without them would show blank pictures. They are asked
    // for again, and the cards wait for them under the loading window.
    const bool iconsGone = m_isOpenUnitDetail && !Common::cUnitIcon::IsDownloaded();
    if (iconsGone) Common::cUnitIcon::Download();
    if (!m_itemList || !m_partyList || !session.unitList || Sys::cResources::IsLoading() || iconsGone) {
        if (auto* pager = m_partyScroll.get()) pager->hideExcludeCenter();
        m_fillPending = true;
        return;
    }
    m_fillPending = false;
    if (auto* panel = m_preparationWindowObj.get()) panel->setActive(true);
    const auto& parties = m_partyList->party_list;
    for (size_t i = 0; i < m_partyInfos.size(); ++i)
        for (size_t k = 0; k < static_cast<size_t>(UnitMaxInParty); ++k) {
            auto* card = at(m_partyInfos[i].m_unitInfos, k);
            if (!card) continue;
            const int64_t id = i < parties.size() ? parties[i].GetUnitId(static_cast<int>(k)) : -1;
            const Network::cUnitData* unit = id > 0 ? session.unitList->getUnitInfo(id) : nullptr;
            for (Transform* child : card->transform().children()) {
                const bool hasButton = static_cast<bool>(child->gameObject().getComponent<Button>());
                child->gameObject().setActive(hasButton ? unit == nullptr : unit != nullptr);
            }
            card->gameObject().setActive(true);
            if (unit) {
                card->setUnitParameter(unit);
                card->SetCustomSkillCorrectValue(unit);
                if (auto* colours = m_LongNameTextBGColor.get())
                    card->SetLongNameBg(colours->GetLongNameBGTextColor(static_cast<int>(unit->element)));
            }
            auto button = card->gameObject().getComponentInChildren<Button>(true);
            if (button) {
                button->onClick().removeAllListeners();
                Ref<mbWindow_QuestSortiePreparations> self(this);
                if (unit) {
                    const int64_t unitId = unit->unit_id;
                    button->onClick().addListener([self, unitId] {
                        if (auto* win = self.get()) win->OnClick_UnitIcon(unitId);
                    });
                } else {
                    button->onClick().addListener([self] {
                        if (auto* win = self.get()) win->OnClick_NoneUnit();
                    });
                }
            }
        }
    if (auto* pager = m_partyScroll.get()) {
        pager->setCurrentIndex(m_currentPartyId);
        pager->hideExcludeCenter();
        Ref<mbWindow_QuestSortiePreparations> self(this);
        pager->setCallBackFunction([self](int index) {
            if (auto* win = self.get()) win->updatePartyId(index);
        });
    }
    setPartyNumberText();
    setPartyCost();
    setConsumeItemInfo();
    for (size_t i = 0; i < parties.size() && i < m_page.size(); ++i)
        Common::cIconManager::GetPageOnOffIcon(m_page[i].get(), static_cast<int>(i) == session.PartyId());
    m_isOpenUnitDetail = false;
    if (w) w->CloseLoading();
}

void mbWindow_QuestSortiePreparations::updatePartyId(int pageIndex) {
    m_currentPartyId = pageIndex;
    cGlobalValue::instance().setPartyId(pageIndex);
    setPartyNumberText();
    setPartyCost();
    if (m_partyList)
        for (size_t i = 0; i < m_partyList->party_list.size() && i < m_page.size(); ++i)
            Common::cIconManager::GetPageOnOffIcon(m_page[i].get(), static_cast<int>(i) == pageIndex);
}

void mbWindow_QuestSortiePreparations::OnClick_SwitchParty(int right) {
    if (!m_partyList) return;
    if (auto* pager = m_partyScroll.get()) pager->setNextIndex(right != 0);
}

void mbWindow_QuestSortiePreparations::setPartyNumberText() {
    if (auto* text = m_partyNumberText.get())
        text->setText(format(GM::cLocalize::Get("PartyNumber"), m_currentPartyId + 1));
}

void mbWindow_QuestSortiePreparations::setPartyCost() {
    if (m_costTexts.empty()) return;
    auto& session = cGlobalValue::instance();
    int64_t cost = 0;
    if (session.partyList && session.unitList) {
        const auto& parties = session.partyList->party_list;
        const int index = session.PartyId();
        if (index >= 0 && static_cast<size_t>(index) < parties.size())
            for (int slot = 0; slot < UnitMaxInParty; ++slot) {
                const int64_t id = parties[static_cast<size_t>(index)].GetUnitId(slot);
                if (id <= 0) break;
                if (const auto* unit = session.unitList->getUnitInfo(id)) cost += unit->cost;
            }
    }
    if (auto* text = at(m_costTexts, 0)) text->setText(std::to_string(cost));
    if (auto* text = at(m_costTexts, 1))
        text->setText(std::to_string(session.userInfo() ? session.userInfo()->party_cost : 0));
}

// A party slot opens the unit's detail window over this one, in its sortie form (the party's
// units to swipe through).
void mbWindow_QuestSortiePreparations::OnClick_UnitIcon(int64_t unitId) {
    if (m_IsWindowOpening || m_isOpenShop || !CheckWindowList("UnitDetail2")) return;
    auto& session = cGlobalValue::instance();
    const Network::cUnitData* unit = session.unitList ? session.unitList->getUnitInfo(unitId) : nullptr;
    if (!unit) return;
    if (auto* w = ScreenKit::windows()) {
        w->SetRendererEnableShortcut(false);
        w->SetRendererEnableSimpleDetail(false);
    }
    mbWindow_UnitDetail2::OpenDetail(this, *unit, Ref<GameObject>(&gameObject()), true);
    m_isOpenUnitDetail = true;
    m_isUpdateConsumeItem = true;
}

// An empty slot opens the detail window's unit list straight away: the unit chosen there joins the
// party.
void mbWindow_QuestSortiePreparations::OnClick_NoneUnit() {
    if (m_IsWindowOpening || m_isOpenShop || !CheckWindowList("UnitDetail2")) return;
    if (auto* w = ScreenKit::windows()) {
        w->SetRendererEnableShortcut(false);
        w->SetRendererEnableSimpleDetail(false);
    }
    mbWindow_UnitDetail2::OpenDetail(this, Ref<GameObject>(&gameObject()), true);
    m_isOpenUnitDetail = true;
    m_isUpdateConsumeItem = true;
}

void mbWindow_QuestSortiePreparations::setConsumeItemInfo() {
    for (size_t i = 0; i < m_consumeItemCountTexts.size() || i < m_consumeItemCheckImages.size(); ++i) {
        auto* check = at(m_consumeItemCheckImages, i);
        if (m_isUpdateConsumeItem) {
            setConsumeItemCount(static_cast<int>(i), check && check->enabled());
        } else {
            setConsumeItemCount(static_cast<int>(i), false);
            if (check) check->setEnabled(false);
            if (auto* icon = at(m_ConsumeItemIcons, i)) {
                icon->setMaterial(Common::cConsumeItemIcon::GetMaterial(static_cast<int>(i) + 1));
                icon->setSprite(Common::cConsumeItemIcon::GetSprite(static_cast<int>(i) + 1));
            }
        }
    }
    if (auto* key = m_rengokuKeyObj.get(); key && key->activeSelf()) {
        int64_t keys = 0;
        if (m_itemList)
            if (auto* item = m_itemList->getItemInfo(GM::eItemCategory::ConsumerGoods, kPointRankingKeyItem))
                keys = item->item_count;
        if (auto text = key->getComponentInChildren<Text>(true))
            text->setText(format(GM::cLocalize::Get("Event_KeyCount"), keys));
    }
    m_isUpdateConsumeItem = false;
}

bool mbWindow_QuestSortiePreparations::setConsumeItemCount(int slot, bool chosen) {
    auto* text = at(m_consumeItemCountTexts, static_cast<size_t>(slot));
    if (!text) return false;
    int64_t owned = 0;
    if (m_itemList)
        if (auto* item = m_itemList->getItemInfo(GM::eItemCategory::ConsumerGoods, slot + 1))
            owned = item->item_count;
    if (owned > 0) {
        text->setText(format(GM::cLocalize::Get("ItemInfo_Count"), chosen ? owned - 1 : owned));
        return true;
    }
    text->setText("x0");
    return false;
}

void mbWindow_QuestSortiePreparations::setSupportItemFlag(
    const std::vector<GM::cStageConditionData>& conditions) {
    for (auto& mark : m_consumeItemDisabledImages)
        if (auto* m = mark.get()) m->gameObject().setActive(false);
    for (const auto& condition : conditions) {
        if (condition.condition != GM::eStageCondition::SupportItemForbid) continue;
        const int slot = bannedSlot(condition.value);
        if (auto* mark = at(m_consumeItemDisabledImages, static_cast<size_t>(std::max(slot, 0)));
            mark && slot >= 0)
            mark->gameObject().setActive(true);
    }
}

void mbWindow_QuestSortiePreparations::OnClick_ConsumeItem(int slot) {
    Sys::cDebug::Log("tap consumeItem id : " + std::to_string(slot));
    const auto i = static_cast<size_t>(std::max(slot, 0));
    auto* banned = at(m_consumeItemDisabledImages, i);
    if (slot >= 0 && !(banned && banned->gameObject().activeSelf())) {
        if (auto* check = at(m_consumeItemCheckImages, i)) {
            check->setEnabled(!check->enabled());
            if (!setConsumeItemCount(slot, check->enabled())) check->setEnabled(false);
        }
    }
    if (auto* text = m_consumeItemInfoText.get())
        text->setText(GM::cLocalize::Get(format("UsePlayItemDescription_{0:D4}", slot + 1)));
}

void mbWindow_QuestSortiePreparations::updateDirection() {
    if (!m_direction) m_direction = gameObject().getComponent<mbViewDirection>();
    auto* pager = m_partyScroll.get();
    if (!pager) return;
    if ((m_direction && m_direction->isRunDirection()) || m_IsHideExcludeCenterFlag)
        pager->hideExcludeCenter();
    else
        pager->show();
}

// A fill that was put off (a list missing, the registry loading) is tried again every frame.
void mbWindow_QuestSortiePreparations::checkChangeUnitParam() {
    auto* w = ScreenKit::windows();
    const bool current = w && w->windowObj().get() == &gameObject();
    if (m_isOpenUnitDetail && current)
        displayPartyInfo();
    else if (m_fillPending && m_itemList && m_partyList && cGlobalValue::instance().unitList &&
             !Sys::cResources::IsLoading())
        displayPartyInfo();
}

void mbWindow_QuestSortiePreparations::checkConsumeItemCount() {
    auto* w = ScreenKit::windows();
    if (!m_isOpenShop || !w || w->windowObj().get() != &gameObject()) return;
    m_isUpdateConsumeItem = true;
    m_isOpenShop = false;
    cNetworkListenerManager::GetUserItemList(this);
}

}  // namespace Braxo::View
