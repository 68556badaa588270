/*
 * Runs the window as a small state machine fed by two server requests. onStart asks for the id
 * lists, waitLoadBanner turns them into category buttons, and a chosen category, term, arrow or
 * difficulty ends in changeTerm, which asks for one ranking that onSuccessGetFinishedRanking
 * draws. m_currentIndex is a position in the category's id list, while m_selectEventId gives the
 * category and, outside point ranking, the event on show; the handlers read both. m_state decides
 * what the back button does and which page plays in or out.
 */
#include "screens/rankings/window_finished_ranking.h"

#include <algorithm>

#include "content/icon_classes.h"
#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/rankings/ranker_list.h"
#include "screens/rankings/ranking_term_widgets.h"
#include "screens/rankings/score_ranking.h"
#include "screens/rankings/window_select_ranking_term.h"
#include "screens/screen_kit.h"
#include "server/network_listener_manager.h"
#include "server/stage_id_converter.h"

namespace Braxo::View {

using GM::cLocalize;
using Network::cNetworkListenerManager;
using Network::cStageIdConverter;

namespace {

constexpr int kDifficultySlots = 4;

using ScreenKit::show;

}  // namespace

// Binds the authored references and the click handlers by name. m_rankingButton has to keep its
// order, since waitLoadBanner uses the position in it as the category number.
void mbWindow_ShowFinishedRanking::describe(Type<mbWindow_ShowFinishedRanking>& type) {
    type.field("m_rankingButton", &mbWindow_ShowFinishedRanking::m_rankingButton);
    type.link("m_rankingButtonParent", &mbWindow_ShowFinishedRanking::m_rankingButtonParent);
    type.link("m_buttonObj", &mbWindow_ShowFinishedRanking::m_buttonObj);
    type.link("m_rankingObj", &mbWindow_ShowFinishedRanking::m_rankingObj);
    type.link("m_rankingNotExistWindow", &mbWindow_ShowFinishedRanking::m_rankingNotExistWindow);
    type.link("m_rankingName", &mbWindow_ShowFinishedRanking::m_rankingName);
    type.link("m_rankingScrollRect", &mbWindow_ShowFinishedRanking::m_rankingScrollRect);
    type.link("m_selectTermWindow", &mbWindow_ShowFinishedRanking::m_selectTermWindow);
    type.link("m_rankingParent", &mbWindow_ShowFinishedRanking::m_rankingParent);
    type.link("m_userRankingInfo", &mbWindow_ShowFinishedRanking::m_userRankingInfo);
    type.link("m_topLeftTitle", &mbWindow_ShowFinishedRanking::m_topLeftTitle);
    type.link("m_scroll", &mbWindow_ShowFinishedRanking::m_scroll);
    type.link("m_selectDiffWindow", &mbWindow_ShowFinishedRanking::m_selectDiffWindow);
    type.link("m_selectDiffText", &mbWindow_ShowFinishedRanking::m_selectDiffText);
    type.field("m_diffButtonList", &mbWindow_ShowFinishedRanking::m_diffButtonList);
    type.link("m_selectDiffTitleText", &mbWindow_ShowFinishedRanking::m_selectDiffTitleText);
    type.method("OnClick_Back", &mbWindow_ShowFinishedRanking::OnClick_Back);
    type.method("OnClick_RankingType", &mbWindow_ShowFinishedRanking::OnClick_RankingType);
    type.method("OnClick_SelectTermWindow", &mbWindow_ShowFinishedRanking::OnClick_SelectTermWindow);
    type.method("OnClick_SelectTerm", &mbWindow_ShowFinishedRanking::OnClick_SelectTerm);
    type.method("OnClick_SelectDiff", &mbWindow_ShowFinishedRanking::OnClick_SelectDiff);
    type.method("OnClick_SelectTermArrow", &mbWindow_ShowFinishedRanking::OnClick_SelectTermArrow);
    type.method("OnClick_SelectDifficulty", &mbWindow_ShowFinishedRanking::OnClick_SelectDifficulty);
    type.method("OnClick_ConfirmNotExist", &mbWindow_ShowFinishedRanking::OnClick_ConfirmNotExist);
}

// Drops groups of three digits from the right until the category is left. 7003002 is cut to 7003
// and then 7; 10003002001 goes through 10003002 and 10003 to 10. An id under 1000 counts as a
// category already and comes back unchanged.
int64_t mbWindow_ShowFinishedRanking::getEventCategory(int64_t id) {
    if (id < 1000) return id;
    while (id > 999'999) id /= 1000;
    return id / 1000;
}

// Keeps the category and the three digits after it. 7003002 gives 7003, and the longer 7003002001
// is first cut to 7003002 and gives 7003 too, so ids of one chapter share a key. Ids under a
// million stay as they are, such as 6012.
int64_t mbWindow_ShowFinishedRanking::getEventId(int64_t id) {
    if (id < 1'000'000) return id;
    while (id > 999'999'999) id /= 1000;
    return id / 1000;
}

std::vector<int64_t> mbWindow_ShowFinishedRanking::termKeys(const std::vector<int64_t>& ids,
                                                            int64_t category) {
    std::vector<int64_t> keys;
    // Compares with the previous key alone, so ids of one term have to stand next to each other; a
    // term split in two runs would be listed twice.
    int64_t last = 0;
    for (int64_t id : ids) {
        // Point collection keeps one group of digits more, so that its orders count as separate
        // terms: 10003002001 gives 10003002000, where getEventId would give 10003.
        const int64_t key = category == kGetPoint ? id / 1000 * 1000 : getEventId(id);
        if (key == last) continue;
        keys.push_back(key);
        last = key;
    }
    return keys;
}

int mbWindow_ShowFinishedRanking::termPosition(const std::vector<int64_t>& keys, int64_t current,
                                               int64_t category) {
    for (size_t i = 0; i < keys.size(); ++i) {
        const bool same =
            category == kGetPoint ? keys[i] / 1000 == current / 1000 : keys[i] == getEventId(current);
        if (same) return static_cast<int>(i);
    }
    return 0;
}

// m_waiting is set even when a loading window is already open, so that onDisable knows there is
// one to close.
void mbWindow_ShowFinishedRanking::openLoading() {
    m_waiting = true;
    if (auto* w = mbWindowController::instance(); w && !w->IsOpenLoading()) w->OpenLoading(&gameObject(), {});
}

void mbWindow_ShowFinishedRanking::closeLoading() {
    m_waiting = false;
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
}

// Gives a pointer into m_rankingList, so it must not be kept once that list is replaced. The
// category is the index; null stands for no list yet or a number outside it.
const Network::cFinishedRankingInfo* mbWindow_ShowFinishedRanking::listOf(int64_t category) const {
    if (!m_rankingList || category < 0 || category >= static_cast<int64_t>(m_rankingList->list.size()))
        return nullptr;
    return &m_rankingList->list[static_cast<size_t>(category)];
}

// The ids of the chapter of `id` (and of its order in the point-collection category).
std::vector<int64_t> mbWindow_ShowFinishedRanking::idsOfChapter(int64_t id) const {
    const int64_t category = getEventCategory(id);
    const auto* list = listOf(category);
    if (!list) return {};
    const int order = category == kGetPoint ? static_cast<int>(cStageIdConverter::getStageOrder(id)) : 0;
    return list->getListByEventNumber(static_cast<int>(cStageIdConverter::getStageChapter(id)), order);
}

// ---- pages

void mbWindow_ShowFinishedRanking::playPage(const Ref<GameObject>& page, bool in) {
    auto* object = page.get();
    if (!object) return;
    // A page that is not shown has nothing to leave: its transition would block input and never
    // run to the end that lets it go again.
    if (!in && !object->activeInHierarchy()) {
        object->setActive(false);
        return;
    }
    if (in) object->setActive(true);
    auto direction = object->getComponent<mbViewDirection>();
    if (!direction) {
        object->setActive(in);
        return;
    }
    direction->startDirection(in, !in, true);
}

// Leaves the page alone when the state does not change, so an arrow pressed in ShowRanking brings
// new rows with no transition. Coming from SelectTerm or SelectDifficulty counts as a change and
// plays the ranking page in again. The pickers are not handled here but by closePickers and the
// click handlers.
void mbWindow_ShowFinishedRanking::changeState(eState next) {
    if (m_state == eState::ShowRanking && next != eState::ShowRanking) playPage(m_rankingObj, false);
    if (m_state == eState::RankingList && next != eState::RankingList) playPage(m_buttonObj, false);
    if (next == eState::ShowRanking && m_state != eState::ShowRanking) playPage(m_rankingObj, true);
    if (next == eState::RankingList && m_state != eState::RankingList) playPage(m_buttonObj, true);
    m_state = next;
}

void mbWindow_ShowFinishedRanking::showRankingNotExist() {
    playPage(m_rankingNotExistWindow, true);
}

void mbWindow_ShowFinishedRanking::closePickers() {
    // Tests the pickers themselves and not m_state, since changeTerm also comes here from the
    // arrows and the category buttons, with no picker open.
    if (auto* o = m_selectTermWindow.get(); o && o->activeSelf()) playPage(m_selectTermWindow, false);
    if (auto* o = m_selectDiffWindow.get(); o && o->activeSelf()) playPage(m_selectDiffWindow, false);
}

// ---- opening and the list

void mbWindow_ShowFinishedRanking::onStart() {
    if (auto* title = m_topLeftTitle.get()) title->setText(cLocalize::Get("Other_Menu_ShowRanking"));
    for (const auto& button : m_rankingButton) show(button, false);
    // None makes OnClick_Back do nothing until the list is in, and makes OnClick_ConfirmNotExist
    // leave the window if the request fails.
    m_state = eState::None;
    cNetworkListenerManager::getFinishedRankingList(this);
    openLoading();
    m_selectEventId = 0;
    m_currentIndex = 0;
    if (auto* own = m_userRankingInfo.get()) own->gameObject().setActive(false);
}

void mbWindow_ShowFinishedRanking::onDisable() {
    // A window closed while its request runs takes its loading window with it: the answer will
    // find no one to close it.
    if (m_waiting) closeLoading();
    // The window is made afresh at each opening.
    auto* windows = mbWindowController::instance();
    // Goes on only if the controller holds this very window; another one must not be destroyed.
    // The controller's reference is then emptied so that it does not point to a destroyed object.
    if (!windows || windows->windowObj().get() != &gameObject()) return;
    destroy(windows->windowObj());
    windows->setWindowObj({});
}

void mbWindow_ShowFinishedRanking::onSuccessGetFinishedRankingList(
    Network::cReply<Network::cFinishedRankingList> list) {
    startRoutine(waitLoadBanner(std::move(list)));
}

void mbWindow_ShowFinishedRanking::onFailedGetFinishedRankingList(int) {
    closeLoading();
    showRankingNotExist();
}

Routine mbWindow_ShowFinishedRanking::waitLoadBanner(Network::cReply<Network::cFinishedRankingList> list) {
    Common::cQuestAtlas::Download();
    // The rankers' avatars are unit icons, which the window may open before any screen asked for.
    Common::cUnitIcon::Download();
    while (!Common::cQuestAtlas::IsDownloaded() || !Common::cUnitIcon::Arrived()) co_await nextFrame();
    m_rankingList = list ? list : std::make_shared<Network::cFinishedRankingList>();
    int shown = 0;
    for (size_t c = 0; c < m_rankingButton.size(); ++c) {
        const auto* ids = listOf(static_cast<int64_t>(c));
        // A button needs a category with at least one id. Buttons beyond the end of the list are
        // hidden too, as listOf gives null for them.
        const bool on = ids && !ids->event_id.empty();
        show(m_rankingButton[c], on);
        if (on && m_rankingButton[c]) ++shown;
    }
    if (shown == 0) {
        closeLoading();
        onFailedGetFinishedRankingList(0);
        co_return;
    }
    if (m_transDirectEventId != 0) {
        // A direct event skips the category page. If its category has events, OnClick_RankingType
        // sets the state and asks for the ranking under the loading window that is already open.
        // m_buttonObj is hidden by hand because changeState is not used on this path.
        OnClick_RankingType(static_cast<int>(getEventCategory(m_transDirectEventId)));
        show(m_buttonObj, false);
    } else {
        closeLoading();
        changeState(eState::RankingList);
    }
    co_await nextFrame();
    if (auto* scroll = m_rankingButtonParent.get()) scroll->setVerticalNormalizedPosition(1);
}

// ---- a category and its terms

void mbWindow_ShowFinishedRanking::OnClick_RankingType(int category) {
    if (auto* title = m_topLeftTitle.get())
        title->setText(cLocalize::Get(format("StageCategoryName_{0:D4}", category)));
    if (auto* text = m_selectDiffText.get(); text && text->transform().parent())
        text->transform().parent()->gameObject().setActive(category != kPointRanking);
    const auto* list = listOf(category);
    if (!list || list->event_id.empty()) {
        showRankingNotExist();
        return;
    }
    // Starts from the last id: with five ids the index is 4. Index and id are set together because
    // they must name the same event. A direct id missing from the list leaves this choice in
    // place.
    m_currentIndex = static_cast<int>(list->event_id.size()) - 1;
    m_selectEventId = list->event_id.back();
    if (m_transDirectEventId != 0) {
        if (list->isExist(m_transDirectEventId)) {
            m_selectEventId = m_transDirectEventId;
            m_currentIndex = list->getId(m_transDirectEventId);
        }
        // Set directly, so that changeState finds ShowRanking when the answer arrives and does not
        // play the page in twice. The direct id is then cleared, or later category clicks would go
        // back to it.
        m_state = eState::ShowRanking;
        playPage(m_rankingObj, true);
        m_transDirectEventId = 0;
    }
    if (category != kPointRanking) {
        const std::vector<int64_t> offered = idsOfChapter(m_selectEventId);
        // Slot d stands for difficulty d + 1: a chapter with difficulties 1 and 3 shows slots 0
        // and 2 and hides the others.
        for (int d = 0; d < kDifficultySlots && d < static_cast<int>(m_diffButtonList.size()); ++d) {
            const bool on = std::any_of(offered.begin(), offered.end(), [d](int64_t id) {
                return cStageIdConverter::getStageDifficulty(id) == d + 1;
            });
            show(m_diffButtonList[static_cast<size_t>(d)], on);
        }
    }
    changeTerm(m_currentIndex);
}

// Asks for the ranking at a position in the category's id list. m_selectEventId is read for its
// category alone, so point ranking may pass a new index without touching the id; for the other
// categories selectAt, changeDiff or OnClick_RankingType set the id first. m_state stays as it is
// until the answer arrives.
void mbWindow_ShowFinishedRanking::changeTerm(int index) {
    m_currentIndex = index;
    closePickers();
    const auto* list = listOf(getEventCategory(m_selectEventId));
    if (!list || index < 0 || index >= static_cast<int>(list->event_id.size())) return;
    openLoading();
    cNetworkListenerManager::getFinishedRanking(this, list->event_id[static_cast<size_t>(index)]);
}

void mbWindow_ShowFinishedRanking::changeDiff(int index) {
    const auto* list = listOf(getEventCategory(m_selectEventId));
    // Checked before m_selectEventId is replaced, so a bad index leaves the selection untouched.
    if (!list || index < 0 || index >= static_cast<int>(list->event_id.size())) return;
    m_selectEventId = list->event_id[static_cast<size_t>(index)];
    changeTerm(index);
}

// ---- the ranking

void mbWindow_ShowFinishedRanking::onSuccessGetFinishedRanking(
    Network::cReply<Network::cFinishedRankingDetail> detail) {
    // Stored before anything is drawn, because createRanking and SetRankingRankerParam read it
    // from the member. A null reply becomes an empty detail.
    m_ranking = detail ? detail : std::make_shared<Network::cFinishedRankingDetail>();
    const int64_t id = m_ranking->event_id;
    const int64_t idCategory = getEventCategory(id);
    if (auto* title = m_selectDiffTitleText.get())
        title->setText(cLocalize::Get(format("Other_FinishedRankingDifficultyTitle{0:D3}", idCategory)));
    if (idCategory != kPointRanking)
        if (auto* text = m_selectDiffText.get())
            text->setText(cLocalize::Get(format("Other_FinishedRankingDifficultyName_{0}", id)));
    if (auto* rows = m_rankingParent.get())
        for (Transform* child : rows->transform().children()) destroy(Ref<GameObject>(&child->gameObject()));
    const auto category = static_cast<GM::eStageCategory>(cStageIdConverter::getStageCategory(id));
    // onStart hid the player's own row, so it is switched on here. The pointer passed to it lies
    // inside m_ranking and is good until the next answer replaces that detail.
    if (auto* own = m_userRankingInfo.get()) {
        own->gameObject().setActive(true);
        own->setRankingInfo(category, &m_ranking->user_info, true);
        own->SetMyRankName();
        own->IsPtstext(category != GM::eStageCategory::TimeAttack);
    }
    if (auto* name = m_rankingName.get())
        name->setText(cLocalize::Get(category == GM::eStageCategory::None
                                         ? format("RankingName_{0:D4}", id)
                                         : format("Other_FinishedRankingName_{0}", id)));
    createRanking();
    const size_t rankers = m_ranking->ranking ? m_ranking->ranking->size() : 0;
    // Four rankers stand still and a fifth unlocks the scrolling. An answer without a ranking
    // counts as 0.
    if (auto* scroll = m_rankingScrollRect.get()) scroll->setVertical(rankers > ScrollThreshold);
    closeLoading();
    startRoutine(resetListTop());
    changeState(eState::ShowRanking);
}

// By now m_state is no longer None, so confirming the notice closes the notice and not the window.
void mbWindow_ShowFinishedRanking::onFailedGetFinishedRanking(int) {
    closeLoading();
    showRankingNotExist();
}

// A list or a term given up in the retry window ends as one that did not come: the loading window
// goes and the notice leads back, where the window waited under it for an answer that would never
// come.
void mbWindow_ShowFinishedRanking::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    if (type != T::GetFinishedRankingList && type != T::GetFinishedRanking) return;
    closeLoading();
    showRankingNotExist();
}

Routine mbWindow_ShowFinishedRanking::resetListTop() {
    // Waits a frame after the new rows are handed over and then moves to the top, so a term opened
    // after scrolling starts at its first ranker.
    co_await nextFrame();
    if (auto* scroll = m_rankingScrollRect.get()) scroll->setVerticalNormalizedPosition(1);
}

void mbWindow_ShowFinishedRanking::createRanking() {
    auto* list = m_scroll.get();
    if (!list) return;
    list->ScrollEnd();
    list->ScrollReset();
    // Taken from m_selectEventId and not from the answer, as SetRankingRankerParam does, so that
    // the list and its rows agree on the category.
    const auto category = static_cast<GM::eStageCategory>(getEventCategory(m_selectEventId));
    if (m_ranking && m_ranking->ranking) {
        list->SetRankingData(*m_ranking->ranking, category, m_ranking->user_info.rank);
        return;
    }
    if (auto* content = list->m_Transform.get()) content->setSizeDelta({content->sizeDelta().x, 0});
    list->IsNoneRankerText(true, category);
}

// Fills one row with the ranker at index number. A number below 0 or past the end hides the row
// and a valid one switches it on again, so a row can be used again for another ranker.
void mbWindow_ShowFinishedRanking::SetRankingRankerParam(Ref<GameObject> row, int number, int) {
    auto* object = row.get();
    if (!object) return;
    const auto* rankers = m_ranking && m_ranking->ranking ? &*m_ranking->ranking : nullptr;
    const bool shown = rankers && number >= 0 && number < static_cast<int>(rankers->size());
    object->setActive(shown);
    if (!shown) return;
    auto line = object->getComponent<UI::mbUI_ScoreRanking>();
    if (!line) return;
    const auto& ranker = (*rankers)[static_cast<size_t>(number)];
    if (getEventCategory(m_selectEventId) == kTimeAttack) {
        line->setTimeAttackRankingInfo(ranker.rank, ranker.Name(), ranker.clear_time);
        line->IsPtstext(false);
        return;
    }
    line->setRankingInfo(ranker.rank, ranker.Name(), ranker.ScorePoint());
    line->setPointRankingScore(ranker.rank, ranker.ScorePoint());
}

// ---- terms

void mbWindow_ShowFinishedRanking::OnClick_SelectTermWindow() {
    const int64_t category = getEventCategory(m_selectEventId);
    const auto* list = listOf(category);
    auto* holder = m_selectTermWindow.get();
    if (!list || !holder) return;
    const std::vector<int64_t> keys = termKeys(list->event_id, category);
    // With no term listed there is nothing to choose: the picker stays shut.
    if (keys.empty()) return;
    const int64_t current = m_currentIndex >= 0 && m_currentIndex < static_cast<int>(list->event_id.size())
                                ? list->event_id[static_cast<size_t>(m_currentIndex)]
                                : 0;
    // The picker gets term keys in place of event ids, so the index its buttons give back is a
    // position among the keys. OnClick_SelectTerm builds the same keys to read it.
    auto terms = std::make_shared<Network::cFinishedRankingInfo>();
    terms->event_id = keys;
    if (auto picker = holder->getComponentInChildren<mbWindow_SelectRankingTerm>(true))
        picker->setParameter(terms, termPosition(keys, current, category));
    playPage(m_selectTermWindow, true);
    // Set directly, because changeState would play the ranking page out from under the picker.
    m_state = eState::SelectTerm;
}

void mbWindow_ShowFinishedRanking::selectAt(int64_t id) {
    const auto* list = listOf(getEventCategory(id));
    if (!list) return;
    m_selectEventId = id;
    m_currentIndex = list->getId(id);
    changeTerm(m_currentIndex);
}

void mbWindow_ShowFinishedRanking::OnClick_SelectTerm(Ref<UI::mbUI_RankingTermButton> button) {
    if (!button) return;
    const int64_t category = getEventCategory(m_selectEventId);
    const auto* list = listOf(category);
    if (!list) return;
    // The picker's index is a position among the term keys, not a chapter number nor a position
    // in the id list: the chosen key names the term.
    const std::vector<int64_t> keys = termKeys(list->event_id, category);
    if (button->Index() < 0 || button->Index() >= static_cast<int>(keys.size())) return;
    const int64_t key = keys[static_cast<size_t>(button->Index())];
    if (category == kPointRanking) {
        // Takes the first position with the chosen key other than the one on show, so picking a
        // term whose single id is on show sends no request.
        for (size_t i = 0; i < list->event_id.size(); ++i)
            if (getEventId(list->event_id[i]) == key && static_cast<int>(i) != m_currentIndex) {
                changeTerm(static_cast<int>(i));
                break;
            }
        return;
    }
    int64_t chapter = 0, order = 0;
    if (category == kGetPoint) {
        chapter = cStageIdConverter::getStageChapter(key);
        order = cStageIdConverter::getStageOrder(key);
    } else {
        // The key is category and chapter, so 7003 gives chapter 3. order stays 0, which the test
        // below takes as nothing to compare.
        chapter = key % 1000;
    }
    const int64_t oldChapter = cStageIdConverter::getStageChapter(m_selectEventId);
    const int64_t oldOrder = cStageIdConverter::getStageOrder(m_selectEventId);
    if (chapter == oldChapter && (order == 0 || order == oldOrder)) return;
    const std::vector<int64_t> ids =
        list->getListByEventNumber(static_cast<int>(chapter), static_cast<int>(order));
    if (ids.empty()) return;
    // Keeps the difficulty on show if the new term has it, else takes the term's last id: from
    // difficulty 2, a term listing 1 and then 3 opens at 3.
    int64_t next = ids.back();
    for (int64_t id : ids)
        if (cStageIdConverter::getStageDifficulty(id) ==
            cStageIdConverter::getStageDifficulty(m_selectEventId)) {
            next = id;
            break;
        }
    selectAt(next);
}

void mbWindow_ShowFinishedRanking::OnClick_SelectTermArrow(bool right) {
    const int64_t category = getEventCategory(m_selectEventId);
    const auto* list = listOf(category);
    if (!list || list->event_id.empty()) return;
    if (category == kPointRanking) {
        const int count = static_cast<int>(list->event_id.size());
        // Wraps round at both ends. With five ids, right from 4 gives 5 and then 0; left from 0
        // gives -1 and then 4.
        int index = m_currentIndex + (right ? 1 : -1);
        if (index >= count) index = 0;
        if (index < 0) index = count - 1;
        changeTerm(index);
        return;
    }
    const int64_t next = category == kGetPoint ? list->getNextEventIdGetPoint(m_selectEventId, right)
                                               : list->getNextEventId(m_selectEventId, right);
    if (next == m_selectEventId) return;
    selectAt(next);
}

// ---- difficulties

void mbWindow_ShowFinishedRanking::OnClick_SelectDifficulty() {
    const auto* list = listOf(getEventCategory(m_selectEventId));
    if (!list) return;
    const std::vector<int64_t> ids = idsOfChapter(m_selectEventId);
    for (size_t i = 0; i < m_diffButtonList.size(); ++i) {
        auto* object = m_diffButtonList[i].get();
        if (!object) continue;
        object->setActive(i < ids.size());
        if (i >= ids.size()) continue;
        // The button carries the position in the whole category list, not among the chapter's ids,
        // because OnClick_SelectDiff compares it with m_currentIndex and passes it to changeDiff.
        // The flag is false for the difficulty on show.
        const int index = list->getId(ids[i]);
        if (auto term = object->getComponent<UI::mbUI_RankingTermButton>())
            term->setParameter(index, index != m_currentIndex,
                               cLocalize::Get(format("Other_FinishedRankingDifficultyName_{0}", ids[i])));
    }
    playPage(m_selectDiffWindow, true);
    m_state = eState::SelectDifficulty;
}

void mbWindow_ShowFinishedRanking::OnClick_SelectDiff(Ref<UI::mbUI_RankingTermButton> button) {
    if (!button || button->Index() == m_currentIndex) return;
    changeDiff(button->Index());
}

// ---- leaving

void mbWindow_ShowFinishedRanking::OnClick_Back() {
    switch (m_state) {
        case eState::None:
            return;
        case eState::RankingList:
            Return();
            return;
        case eState::ShowRanking:
            if (auto* title = m_topLeftTitle.get()) title->setText(cLocalize::Get("Other_Menu_ShowRanking"));
            changeState(eState::RankingList);
            return;
        case eState::SelectTerm:
            playPage(m_selectTermWindow, false);
            // The ranking page stayed on under the picker, so the state is set without
            // changeState, which would play that page in again.
            m_state = eState::ShowRanking;
            return;
        case eState::SelectDifficulty:
            playPage(m_selectDiffWindow, false);
            m_state = eState::ShowRanking;
            return;
    }
}

void mbWindow_ShowFinishedRanking::OnClick_ConfirmNotExist() {
    // From None there is no page below to go back to, so the window itself closes too.
    if (m_state == eState::None) Return();
    playPage(m_rankingNotExistWindow, false);
}

}  // namespace Braxo::View
