#include "screens/rankings/view_challenge.h"

#include <algorithm>

#include "content/icon_classes.h"
#include "content/localize.h"
#include "core/debug.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/window_controller.h"
#include "screens/rankings/challenge_row.h"
#include "screens/rankings/ranking_term_widgets.h"
#include "screens/rankings/receipt_notices.h"
#include "screens/screen_kit.h"
#include "server/error_code.h"
#include "server/network_listener_manager.h"

namespace Braxo::View {

using GM::cLocalize;
using Network::cNetworkListenerManager;

namespace {

using ScreenKit::show;

constexpr mbView_Challenge::eViewState kTabs[] = {
    mbView_Challenge::eViewState::Normal, mbView_Challenge::eViewState::Daily,
    mbView_Challenge::eViewState::Limit, mbView_Challenge::eViewState::Hour};

bool iconsReady() {
    return Common::cMaterialIcon::IsDownloaded() && Common::cAccessoryIcon::Arrived() &&
           Common::cUnitIcon::Arrived();
}

}  // namespace

void mbView_Challenge::describe(Type<mbView_Challenge>& type) {
    type.link("m_challengeInfoPrefab", &mbView_Challenge::m_challengeInfoPrefab).required();
    type.link("m_challengeListParent", &mbView_Challenge::m_challengeListParent).required();
    type.link("m_challengeDurationPrefab", &mbView_Challenge::m_challengeDurationPrefab);
    type.link("m_challengePageIconPrefab", &mbView_Challenge::m_challengePageIconPrefab).required();
    type.link("m_allRecieveButton", &mbView_Challenge::m_allRecieveButton);
    type.field("m_switchButton", &mbView_Challenge::m_switchButton);
    type.link("m_allRecieveText", &mbView_Challenge::m_allRecieveText);
    type.link("m_challengePageListParent", &mbView_Challenge::m_challengePageListParent).required();
    type.field("m_challengeTabList", &mbView_Challenge::m_challengeTabList);
    type.link("m_challengeNontTextobj", &mbView_Challenge::m_challengeNontTextobj);
    type.link("m_mask", &mbView_Challenge::m_mask);
    type.field("m_indexCenter", &mbView_Challenge::m_indexCenter);
    type.method("OnClick_Normal", &mbView_Challenge::OnClick_Normal);
    type.method("OnClick_Daily", &mbView_Challenge::OnClick_Daily);
    type.method("OnClick_Limit", &mbView_Challenge::OnClick_Limit);
    type.method("OnClick_Hour", &mbView_Challenge::OnClick_Hour);
    type.method("OnClick_ChangePage", &mbView_Challenge::OnClick_ChangePage);
    type.method("OnClick_AllReceive", &mbView_Challenge::OnClick_AllReceive);
    type.method("OnClick_Back", &mbView_Challenge::OnClick_Back);
    type.method("OnClick_SelectReceive", &mbView_Challenge::OnClick_SelectReceive);
    type.method("OnClick_Close", &mbView_Challenge::OnClick_Close);
    type.method("OnClick_Ok", &mbView_Challenge::OnClick_Ok);
}

void mbView_Challenge::setParent(GameObject& child, GameObject& parent) {
    child.transform().setParent(&parent.transform(), false);
    child.transform().setLocalPosition({0, 0, 0});
    child.transform().setLocalScale({1, 1, 1});
    child.transform().setLocalRotation(Quaternion{});
}

void mbView_Challenge::openLoading() {
    if (auto* w = mbWindowController::instance(); w && !w->IsOpenLoading()) w->OpenLoading(&gameObject(), {});
}

void mbView_Challenge::closeLoading() {
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
}

std::optional<Network::cChallengeInfoList>& mbView_Challenge::cacheOf(eViewState tab) {
    switch (tab) {
        case eViewState::Normal:
            return m_normalChallengeList;
        case eViewState::Limit:
            return m_dateChallengeList;
        case eViewState::Hour:
            return m_hourChallengeList;
        case eViewState::Daily:
        default:
            return m_dailyChallengeList;
    }
}

const Network::cChallengeInfoList* mbView_Challenge::getList() const {
    auto* self = const_cast<mbView_Challenge*>(this);
    auto& cached = self->cacheOf(m_viewState);
    return cached ? &*cached : nullptr;
}

// ---- entering

void mbView_Challenge::enterTab() {
    m_selectIndex = 0;
    m_indexObject = 0;
    for (eViewState tab : kTabs) cacheOf(tab).reset();
    forgetPendingLists();
    m_initFlag = true;
    m_viewState = eViewState::Daily;
    cNetworkListenerManager::getChallengeStateList(this);
    for (const auto& tab : m_challengeTabList)
        if (auto* t = tab.get()) t->gameObject().setActive(false);
    resetTabDisplay();
    openLoading();
    if (auto* list = m_challengeListParent.get(); list && list->transform().parent())
        list->transform().parent()->gameObject().setActive(false);
    Common::cMaterialIcon::Download();
    Common::cAccessoryIcon::Download();
    Common::cUnitIcon::Download();
}

void mbView_Challenge::onEnable() {
    enterTab();
}

void mbView_Challenge::onStart() {
    m_selectIndex = 0;
    m_indexObject = 0;
    cNetworkListenerManager::getChallengeStateList(this);
    openLoading();
}

void mbView_Challenge::OnEnter(OnEnterHandler handler) {
    CreateGenericShortcut(nullptr);
    mbView_Base::OnEnter(std::move(handler));
}

void mbView_Challenge::resetTabDisplay() {
    m_selectIndex = 0;
    for (size_t i = 0; i < m_challengeTabList.size(); ++i)
        if (auto* tab = m_challengeTabList[i].get())
            tab->setEnable(static_cast<int>(i) == static_cast<int>(m_viewState));
}

void mbView_Challenge::requestList(eViewState tab) {
    switch (tab) {
        case eViewState::Normal:
            cNetworkListenerManager::getChallengeNormalList(this);
            break;
        case eViewState::Daily:
            cNetworkListenerManager::getChallengeDailyList(this);
            break;
        case eViewState::Limit:
            cNetworkListenerManager::getChallengeDateList(this);
            break;
        case eViewState::Hour:
            cNetworkListenerManager::getChallengeHourList(this);
            break;
    }
}

// ---- replies

void mbView_Challenge::onSuccessGetChallengeStateList(Network::cReply<Network::cChallengeStateList> list) {
    Sys::cDebug::Log("報酬リスト取得に成功");
    bool anyReward = false;
    if (list && list->challenge_state_list) {
        const auto& states = *list->challenge_state_list;
        for (size_t j = 0; j < states.size(); ++j) {
            if (j < m_challengeTabList.size())
                if (auto* tab = m_challengeTabList[j].get())
                    tab->setParameter(states[j].open_count, states[j].reward_count,
                                      states[j].limit_time_stamp);
            if (states[j].reward_count > 0) anyReward = true;
        }
    }
    if (auto* all = m_allRecieveButton.get()) all->setInteractable(anyReward);
    if (m_pendingList)
        requestList(m_pendingList->tab);
    else if (!cacheOf(m_viewState))
        requestList(m_viewState);
}

// As for a list: the screen keeps what it showed, and one entered just now comes in with its
// empty text rather than staying out of sight.
void mbView_Challenge::onFailedGetChallengeStateList(int) {
    Sys::cDebug::Log("報酬リスト取得に失敗");
    m_pendingList.reset();
    if (m_initFlag)
        displayChallengeList();
    else
        closeLoading();
}

void mbView_Challenge::onSuccessGetChallengeList(Network::cReply<Network::cChallengeInfoList> list) {
    Network::cChallengeInfoList sorted = list ? *list : Network::cChallengeInfoList{};
    sorted.sort();
    takePendingList();
    cacheOf(m_viewState) = std::move(sorted);
    if (iconsReady())
        displayChallengeList();
    else
        startRoutine(waitIconsThenDisplay());
}

// The tab keeps what it showed; a first list that never came shows the tab's empty text.
void mbView_Challenge::onFailedGetChallengeList(int) {
    m_pendingList.reset();
    if (m_initFlag)
        displayChallengeList();
    else
        closeLoading();
}

// A list given up in the retry window settles the screen as a failed one does: one entered just now
// comes in with its empty text, where it stayed out of sight.
void mbView_Challenge::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    switch (type) {
        case T::GetChallengeStateList:
        case T::GetChallengeNormalList:
        case T::GetChallengeDailyList:
        case T::GetChallengeDateList:
        case T::GetChallengeHourList:
            m_pendingList.reset();
            if (m_initFlag)
                displayChallengeList();
            else
                closeLoading();
            break;
        default:
            break;
    }
}

Routine mbView_Challenge::waitIconsThenDisplay() {
    while (!iconsReady()) co_await nextFrame();
    displayChallengeList();
}

void mbView_Challenge::displayChallengeList() {
    setChallengeList();
    closeLoading();
    if (m_initFlag) {
        startCurrentViewDirection(true, false);
        m_initFlag = false;
    }
}

// ---- the page

mbView_Challenge::sPageStrip mbView_Challenge::layoutPageStrip(int selectIndex, int indexObject,
                                                               int indexCenter, int count) {
    const int icons = PageIconCount;
    const int pages = (count - 1) / ChallengeListMax + 1;
    const int last = pages - 1;
    if (indexObject != indexCenter && indexCenter <= selectIndex &&
        selectIndex <= indexCenter + pages - icons)
        indexObject = indexCenter;
    if (indexObject >= icons)
        indexObject -= icons;
    else if (indexObject > last)
        indexObject -= pages;
    if (indexObject < 0) indexObject += std::min(icons, pages);
    sPageStrip strip;
    strip.indexObject = indexObject;
    for (int i = 0; i < icons; ++i) {
        if (i > last) {
            strip.pages[i] = -1;
            continue;
        }
        int q = selectIndex - indexObject + i;
        if (q < 0)
            q += pages;
        else if (q > last)
            q -= pages;
        strip.pages[i] = q;
    }
    return strip;
}

void mbView_Challenge::clearDurations() {
    for (auto& header : m_challengeDurationList)
        if (header) destroy(header);
    m_challengeDurationList.clear();
}

void mbView_Challenge::moveListTop() {
    auto* list = m_challengeListParent.get();
    if (!list || !list->transform().parent()) return;
    if (auto scroll = list->transform().parent()->gameObject().getComponent<ScrollRect>()) {
        scroll->stopMovement();
        scroll->setVerticalNormalizedPosition(1);
    }
}

void mbView_Challenge::setChallengeList() {
    GameObject* rowsParent = m_challengeListParent.get();
    if (!rowsParent) return;
    if (auto* area = rowsParent->transform().parent()) area->gameObject().setActive(true);
    const Network::cChallengeInfoList* list = getList();
    if (m_challengeList.empty()) {
        for (int i = 0; i < ChallengeListMax; ++i) {
            Ref<GameObject> row = m_challengeInfoPrefab
                                      ? instantiate(*m_challengeInfoPrefab, &rowsParent->transform())
                                      : Ref<GameObject>();
            if (row) setParent(*row, *rowsParent);
            m_challengeList.push_back(row ? row->getComponent<UI::mbUI_ChallengeInfo>()
                                          : Ref<UI::mbUI_ChallengeInfo>());
        }
        GameObject* iconsParent = m_challengePageListParent.get();
        for (int i = 0; i < PageIconCount && iconsParent; ++i) {
            Ref<GameObject> icon = m_challengePageIconPrefab
                                       ? instantiate(*m_challengePageIconPrefab, &iconsParent->transform())
                                       : Ref<GameObject>();
            if (icon) setParent(*icon, *iconsParent);
            auto widget =
                icon ? icon->getComponent<UI::mbUI_ChallengePageIcon>() : Ref<UI::mbUI_ChallengePageIcon>();
            if (auto* w = widget.get()) w->setPageNumber(i + 1);
            m_pageIconList.push_back(widget);
        }
    }
    clearDurations();

    const int count = list ? static_cast<int>(list->challenge_list.size()) : 0;
    for (const auto& arrow : m_switchButton)
        if (auto* b = arrow.get()) b->setInteractable(count > ChallengeListMax);
    const bool empty = count == 0;
    show(m_challengeNontTextobj, empty);
    for (const auto& arrow : m_switchButton)
        if (auto* b = arrow.get()) b->gameObject().setActive(!empty);
    show(m_challengePageListParent, !empty);

    std::string lastHeader;
    for (int slot = 0; slot < ChallengeListMax; ++slot) {
        auto* row = slot < static_cast<int>(m_challengeList.size()) ? m_challengeList[slot].get() : nullptr;
        if (!row) continue;
        const int index = m_selectIndex * ChallengeListMax + slot;
        if (index >= count) {
            row->gameObject().setActive(false);
            continue;
        }
        const Network::cChallengeInfo& info = list->challenge_list[index];
        std::string header = info.getDurationText();
        if (!header.empty() && header != lastHeader && m_challengeDurationPrefab) {
            Ref<GameObject> made = instantiate(*m_challengeDurationPrefab, &rowsParent->transform());
            if (made) {
                setParent(*made, *rowsParent);
                if (auto text = made->getComponentInChildren<Text>(true)) text->setText(header);
                made->transform().setSiblingIndex(row->transform().siblingIndex());
                m_challengeDurationList.push_back(made);
            }
            lastHeader = header;
        }
        row->gameObject().setActive(true);
        Ref<mbView_Challenge> self(this);
        Network::cChallengeInfo chosen = info;
        row->setChallengeParameter(info, [self, chosen] {
            if (auto* view = self.get()) view->OnClick_Receive(chosen);
        });
    }

    const sPageStrip strip = layoutPageStrip(m_selectIndex, m_indexObject, m_indexCenter, count);
    m_indexObject = strip.indexObject;
    for (int i = 0; i < static_cast<int>(m_pageIconList.size()); ++i) {
        auto* icon = m_pageIconList[i].get();
        if (!icon) continue;
        const int page = i < PageIconCount ? strip.pages[i] : -1;
        icon->gameObject().setActive(page >= 0);
        if (page < 0) continue;
        icon->setEnable(page == m_selectIndex);
        icon->setPageNumber(page + 1);
    }

    m_hasNeedResetScroll = true;
    m_resetCount = 2;
    moveListTop();
    openLoading();
}

void mbView_Challenge::onLateUpdate() {
    if (!m_hasNeedResetScroll) return;
    if (--m_resetCount <= 0) {
        m_hasNeedResetScroll = false;
        closeLoading();
    }
    moveListTop();
}

// ---- tabs and pages

void mbView_Challenge::switchTab(eViewState tab) {
    if (m_outdatedTab && *m_outdatedTab != tab) cacheOf(*m_outdatedTab).reset();
    m_outdatedTab.reset();
    m_viewState = tab;
    resetTabDisplay();
    m_selectIndex = 0;
    m_indexObject = 0;
}

void mbView_Challenge::changeChallengeList(eViewState tab) {
    m_pendingList.reset();
    if (cacheOf(tab)) {
        switchTab(tab);
        setChallengeList();
        return;
    }
    m_pendingList = sPendingList{tab, false};
    requestList(tab);
    openLoading();
}

void mbView_Challenge::takePendingList() {
    if (m_pendingList) {
        const sPendingList pending = *m_pendingList;
        m_pendingList.reset();
        if (pending.afresh)
            for (eViewState tab : kTabs) cacheOf(tab).reset();
        if (pending.afresh || pending.tab != m_viewState) switchTab(pending.tab);
    }
    // The list that has come replaces an outdated one of the tab shown.
    m_outdatedTab.reset();
}

void mbView_Challenge::forgetPendingLists() {
    m_pendingList.reset();
    m_outdatedTab.reset();
}

void mbView_Challenge::OnClick_Normal() {
    Sys::cDebug::Log("tap normal");
    if (m_viewState != eViewState::Normal) changeChallengeList(eViewState::Normal);
}

void mbView_Challenge::OnClick_Daily() {
    Sys::cDebug::Log("tap daily");
    if (m_viewState != eViewState::Daily) changeChallengeList(eViewState::Daily);
}

void mbView_Challenge::OnClick_Limit() {
    Sys::cDebug::Log("tap limit");
    if (m_viewState != eViewState::Limit) changeChallengeList(eViewState::Limit);
}

void mbView_Challenge::OnClick_Hour() {
    if (m_viewState != eViewState::Hour) changeChallengeList(eViewState::Hour);
}

void mbView_Challenge::OnClick_ChangePage(int step) {
    const Network::cChallengeInfoList* list = getList();
    const int count = list ? static_cast<int>(list->challenge_list.size()) : 0;
    const int last = (count - 1) / ChallengeListMax;
    m_selectIndex += step;
    m_indexObject += step;
    if (m_selectIndex < 0)
        m_selectIndex = last;
    else if (m_selectIndex > last)
        m_selectIndex = 0;
    setChallengeList();
}

// ---- receiving

void mbView_Challenge::OnClick_Receive(const Network::cChallengeInfo& info) {
    cNetworkListenerManager::recieveChallengeReward(this, info.challenge_id, info.count, info.limit_date);
    openLoading();
}

void mbView_Challenge::OnClick_AllReceive() {
    cNetworkListenerManager::recieveAllChallengeRewards(this);
    openLoading();
}

void mbView_Challenge::onSuccessRecieveChallengeReward(
    Network::cReply<Network::cRecieveChallengeRewardList> reward) {
    closeLoading();
    startRoutine(receiveResult(std::move(reward), false));
}

void mbView_Challenge::onFailedRecieveChallengeReward(int) {
    Sys::cDebug::LogError("報酬受取に失敗");
    closeLoading();
}

void mbView_Challenge::onSuccessRecieveAllChallengeRewards(
    Network::cReply<Network::cRecieveChallengeRewardList> rewardList) {
    closeLoading();
    startRoutine(receiveResult(std::move(rewardList), true));
}

void mbView_Challenge::onFailedRecieveAllChallengeRewards(int) {
    Sys::cDebug::LogError("報酬一括受取に失敗");
    closeLoading();
}

void mbView_Challenge::onSuccessGetUserInfo(Network::cReply<Network::cUserInfo>) {
    UpdateUserInfo(true);
}

void mbView_Challenge::onFailedGetUserInfo(int errorCode) {
    Sys::cDebug::Log(Network::cErrorCode::GetErrorInfo(errorCode));
}

Routine mbView_Challenge::notice(std::string text) {
    co_await showReceiptNotice(Ref<mbView_Base>(this),
                               {cLocalize::Get("Window_Challenge_Title"), std::move(text), "", false, true});
}

Routine mbView_Challenge::receiveResult(Network::cReply<Network::cRecieveChallengeRewardList> reply,
                                        bool all) {
    cNetworkListenerManager::getUserInfo(this);
    if (!reply) {
        Sys::cDebug::LogError("サーバからの返り値が不正");
        co_return;
    }
    if (reply->receive_item_count != 0)
        co_await notice(format(cLocalize::Get("ChallengeReceiveRewardCount"), reply->receive_item_count));
    if (!reply->get_unit_direction_list.empty()) {
        auto presented = std::make_shared<bool>(false);
        co_await presentGainedUnits(
            Ref<mbView_Base>(this), m_mask,
            {reply->get_unit_direction_list, mbWindow_GetUnit::eHowToGet::byCompose, false}, presented);
        if (!*presented) co_return;
    }
    if (reply->not_receive_count != 0)
        co_await notice(format(cLocalize::Get("ChallengeCanNotReceivedCount_"), reply->not_receive_count));
    if (reply->gift_box_count != 0)
        co_await notice(format(cLocalize::Get("ChallengeSendGiftBoxCount"), reply->gift_box_count));
    reloadAfterReceipt(all);
}

// Receiving all starts the screen afresh on the daily tab, without its entry transition; one
// reward reloads the tab shown. The page stays as it is until the new list comes.
void mbView_Challenge::reloadAfterReceipt(bool all) {
    m_initFlag = false;
    if (all)
        for (eViewState tab : kTabs)
            if (tab != m_viewState) cacheOf(tab).reset();
    if (cacheOf(m_viewState)) m_outdatedTab = m_viewState;
    m_pendingList = sPendingList{all ? eViewState::Daily : m_viewState, all};
    cNetworkListenerManager::getChallengeStateList(this);
    openLoading();
}

// ---- leaving and the view's windows

void mbView_Challenge::OnClick_Back() {
    Ref<mbView_Challenge> self(this);
    changeView(
        eView::Home,
        [self] {
            if (auto* view = self.get()) view->activeGenericShortcutDelegate();
        },
        true);
}

void mbView_Challenge::OnLeave(OnLeaveHandler handler) {
    mbView_Base::OnLeave(std::move(handler));
    if (auto* all = m_allRecieveButton.get()) all->setInteractable(true);
    clearDurations();
    for (auto& row : m_challengeList)
        if (row) destroy(row->object());
    for (auto& icon : m_pageIconList)
        if (icon) destroy(icon->object());
    m_challengeList.clear();
    m_pageIconList.clear();
    for (eViewState tab : kTabs) cacheOf(tab).reset();
    forgetPendingLists();
}

void mbView_Challenge::OnClick_Close() {
    if (auto* w = mbWindowController::instance()) w->ActiveWindow(false);
}

void mbView_Challenge::OnClick_SelectReceive() {
    OnClick_Close();
    if (auto* w = mbWindowController::instance()) w->setWindowObj({});
}

void mbView_Challenge::OnClick_Ok() {
    OnClick_Close();
    if (auto* w = mbWindowController::instance()) w->setWindowObj({});
}

}  // namespace Braxo::View
