/*
 * Drives one screen as a chain of requests and coroutines. Entering asks for the list of weeks,
 * its reply asks for the first week's board, and that board is filled into list slot 1. Slot 1
 * then slides in while slot 0 slides out, and the two entries swap, so slot 0 is again the list on
 * view. A failed or dropped request joins the same chain with an empty board when there is nothing
 * earlier to keep. The reward window shares the board's data, and its rows call back into it when
 * an item is clicked.
 */
#include "screens/rankings/view_weekly_ranking.h"

#include <algorithm>

#include "content/icon_classes.h"
#include "content/localize.h"
#include "content/resources.h"
#include "core/debug.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/item_simple_info.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/rankings/ranker_list.h"
#include "screens/rankings/ranking_term_widgets.h"
#include "screens/rankings/score_ranking.h"
#include "screens/rankings/window_select_ranking_term.h"
#include "screens/screen_kit.h"
#include "screens/units/unit_simple_info.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/user_records.h"

namespace Braxo::View {

using GM::cLocalize;
using Network::cNetworkListenerManager;
using RewardType = GM::eWeeklyRankingRewardType;

namespace {

// Material items have no icon atlas of their own here, so only the item masters are asked for.
const std::vector<std::string> kBundles = {"maccessorydata", "mitemdata"};
// Local units the popup sits above the icon it describes.
constexpr float kPopupRise = 100;
constexpr float kPopupReach = 125;  // the popup's x stays within this of the centre
constexpr float kPopupDrift = 100;  // the popup goes once its icon has moved this far
// Vertical scroll speed, in the scroll rect's own velocity units, from which the popup is dropped
// at once instead of following its icon.
constexpr float kPopupScrollSpeed = 0.1f;

using ScreenKit::show;

// Turns the whole event system off or on. checkBackButton tests the same switch, so the back key
// is ignored along with clicks while input is blocked. Each call with true needs a later call with
// false, or the screen stays dead.
void blockInput(bool block) {
    Sys::mbBackButtonManager::enableEventSystem(!block);
}

}  // namespace

void mbView_WeeklyRanking::cRankingInfo::describe(Type<cRankingInfo>& type) {
    type.link("m_RankingListParent", &cRankingInfo::m_RankingListParent);
    type.link("m_ScrollRect", &cRankingInfo::m_ScrollRect);
    type.link("m_Direction", &cRankingInfo::m_Direction);
    type.link("m_Scroll", &cRankingInfo::m_Scroll);
}

// The names are plain strings, so the compiler does not notice when one of them and its member
// drift apart. A member renamed here needs its string looked at as well.
void mbView_WeeklyRanking::describe(Type<mbView_WeeklyRanking>& type) {
    type.link("m_rankingTermText", &mbView_WeeklyRanking::m_rankingTermText);
    type.field("m_rankingUIList", &mbView_WeeklyRanking::m_rankingUIList);
    type.link("m_userRankText", &mbView_WeeklyRanking::m_userRankText);
    type.link("m_rankNoneObj", &mbView_WeeklyRanking::m_rankNoneObj);
    type.link("m_userNameText", &mbView_WeeklyRanking::m_userNameText);
    type.link("m_userPointText", &mbView_WeeklyRanking::m_userPointText);
    type.link("m_userAvatarInfo", &mbView_WeeklyRanking::m_userAvatarInfo);
    type.link("m_selectRankingTerm", &mbView_WeeklyRanking::m_selectRankingTerm);
    type.link("m_rankingReward", &mbView_WeeklyRanking::m_rankingReward);
    type.link("m_leftTopText", &mbView_WeeklyRanking::m_leftTopText);
    type.link("m_myRankObj", &mbView_WeeklyRanking::m_myRankObj);
    type.field("m_changeTermButtonObjs", &mbView_WeeklyRanking::m_changeTermButtonObjs);
    type.link("m_rewardButton", &mbView_WeeklyRanking::m_rewardButton);
    type.method("OnClick_Term", &mbView_WeeklyRanking::OnClick_Term);
    type.method("OnClick_SelectTerm", &mbView_WeeklyRanking::OnClick_SelectTerm);
    type.method("OnClick_MoveTerm", &mbView_WeeklyRanking::OnClick_MoveTerm);
    type.method("OnClick_Reward", &mbView_WeeklyRanking::OnClick_Reward);
    type.method("OnClick_Close", &mbView_WeeklyRanking::OnClick_Close);
    type.method("OnClick_Back", &mbView_WeeklyRanking::OnClick_Back);
    type.method("OnClick_RankingsReward", &mbView_WeeklyRanking::OnClick_RankingsReward);
    type.method("OnClick_PointReward", &mbView_WeeklyRanking::OnClick_PointReward);
}

// Shared by the reward window and its rows for freshly made objects. The parent is set first
// because the local position, rotation and scale that follow are relative to it; whatever offset
// the prefab was saved with is discarded.
void mbView_WeeklyRanking::setTransformParent(Transform& parent, Transform& child) {
    child.setParent(&parent, false);
    child.setLocalPosition({0, 0, 0});
    child.setLocalRotation(Quaternion{});
    child.setLocalScale({1, 1, 1});
}

// Opens the loading display unless it is open already, so a second request made during a first
// does not open it twice. closeLoading makes no such test and may be called when nothing was
// opened.
void mbView_WeeklyRanking::openLoading() {
    if (auto* w = mbWindowController::instance(); w && !w->IsOpenLoading()) w->OpenLoading(&gameObject(), {});
}

void mbView_WeeklyRanking::closeLoading() {
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
}

void mbView_WeeklyRanking::setRewardButton(bool on) {
    if (auto* b = m_rewardButton.get()) b->setInteractable(on);
}

// Reads the window's own active flag, not that of its parents: it can answer true while the whole
// screen is hidden. pickerShown works the same way, which is why closePicker asks about the
// hierarchy separately.
bool mbView_WeeklyRanking::rewardShown() const {
    auto* reward = m_rankingReward.get();
    return reward && reward->gameObject().activeSelf();
}

bool mbView_WeeklyRanking::pickerShown() const {
    auto* picker = m_selectRankingTerm.get();
    return picker && picker->gameObject().activeSelf();
}

// A slot outside the authored lists is ignored, so callers may name slot 1 even when just one list
// was authored. Hiding touches the scroll area alone and leaves the transition's object as it was.
void mbView_WeeklyRanking::showScrollArea(int slot, bool on) {
    if (slot < 0 || slot >= static_cast<int>(m_rankingUIList.size())) return;
    // A list that slid out hid the object its transition moves; showing the list shows that again.
    if (auto* direction = m_rankingUIList[slot].m_Direction.get(); direction && on)
        direction->gameObject().setActive(true);
    if (auto* area = m_rankingUIList[slot].m_ScrollRect.get()) area->gameObject().setActive(on);
}

// Does nothing when the picker is already closed, so it can be called from several exits. On a
// visible screen the picker slides out if it has a transition; without one it is simply switched
// off.
void mbView_WeeklyRanking::closePicker() {
    auto* picker = m_selectRankingTerm.get();
    if (!picker || !picker->gameObject().activeSelf()) return;
    // Hidden with the screen, it has no transition to play: that would block input for good.
    if (!picker->gameObject().activeInHierarchy()) {
        picker->gameObject().setActive(false);
        return;
    }
    if (auto direction = picker->getComponent<mbViewDirection>())
        direction->startDirection(false, true, true);
    else
        picker->gameObject().setActive(false);
}

// ---- entering and the term list

void mbView_WeeklyRanking::OnEnter(OnEnterHandler handler) {
    // The base class runs on each entry, also when the rest is skipped by m_isEnter below.
    mbView_Base::OnEnter(std::move(handler));
    CreateGenericShortcut(nullptr);
    m_isRunCloseDirection = false;
    // A second OnEnter with no OnLeave between them stops here, so the boards on view are kept and
    // no new request goes out. OnLeave clears the flag.
    if (m_isEnter) return;
    m_isEnter = true;
    // The weeks and the board of an earlier stay are not this stay's: a board that fails to come
    // now is the stay's first, and says it has no rankers rather than leave the lists hidden.
    m_rankingList.reset();
    m_rankingDetailInfo.reset();
    if (auto* title = m_leftTopText.get()) title->setText(cLocalize::Get("WeeklyRanking_Title"));
    m_currentRankingTermIndex = 0;
    show(m_myRankObj, false);
    // The reward button stays off until a board has finished its way in; setListParam or the
    // skipped slide turns it on.
    setRewardButton(false);
    cNetworkListenerManager::GetWeeklyRankingList(this);
    openLoading();
    m_isDirectionRight = false;
    if (!m_rankingUIList.empty())
        if (auto* scroll = m_rankingUIList[CurrentRanking].m_Scroll.get()) scroll->ScrollEnd();
    // Both lists begin the stay hidden. The first board is filled into slot 1 and is shown when
    // its slide begins.
    for (int slot = 0; slot < static_cast<int>(m_rankingUIList.size()); ++slot) {
        if (auto* direction = m_rankingUIList[slot].m_Direction.get())
            direction->setDirectionFirstState(true);
        showScrollArea(slot, false);
    }
    // The item masters are loaded in the background. The reward window's icons wait for them
    // through IsLoading in setIcon. OnLeave removes the same set.
    Sys::cResources::PreloadAssetBundles(kBundles);
}

void mbView_WeeklyRanking::onSuccessGetWeeklyRankingList(
    Network::cReply<Network::cWeeklyRankingList> rankingList) {
    // The choice goes back to the first week before the term text and the request below, as both
    // read this index.
    m_currentRankingTermIndex = 0;
    // A null reply becomes an empty list. From here on m_rankingList is set, so a later failure of
    // the list request keeps the board on view instead of drawing an empty one.
    m_rankingList = rankingList ? rankingList : std::make_shared<Network::cWeeklyRankingList>();
    const size_t terms = m_rankingList->weekly_ranking_list.size();
    // Arrows make sense from two weeks up: with one week OnClick_MoveTerm would have nowhere to go
    // and returns at once.
    for (const auto& arrow : m_changeTermButtonObjs) show(arrow, terms > 1);
    if (terms == 0) {
        // No week to ask for: the board as a week without rankers shows it, slid into view.
        if (auto* term = m_rankingTermText.get()) term->setText("");
        startRoutine(showRanking(std::make_shared<Network::cWeeklyRankingDetail>()));
        return;
    }
    setRankingTermText();
    // The loading display opened by OnEnter stays up through this second request;
    // setRankingParameter or termFailed closes it.
    requestTerm();
}

void mbView_WeeklyRanking::onFailedGetWeeklyRankingList(int) {
    listFailed();
}

// Sends a dropped request down the same path as a failed one, by the kind of request it was. Other
// kinds are ignored.
void mbView_WeeklyRanking::onRequestDropped(Network::eListenerType type) {
    if (type == Network::eListenerType::WeeklyRankingList) listFailed();
    if (type == Network::eListenerType::WeeklyRanking) termFailed();
}

// The picker goes at once, without its transition, as its weeks come from the list that failed.
// The empty board is drawn just when this stay has had no list at all.
void mbView_WeeklyRanking::listFailed() {
    closeLoading();
    if (auto* picker = m_selectRankingTerm.get()) picker->gameObject().setActive(false);
    if (!m_rankingList) startRoutine(showRanking(std::make_shared<Network::cWeeklyRankingDetail>()));
}

// Asks for the board by the week's ranking_id, not by its index. With no list, or an index outside
// it, nothing is sent, and the caller gets no sign of that.
void mbView_WeeklyRanking::requestTerm() {
    if (!m_rankingList || m_currentRankingTermIndex < 0 ||
        m_currentRankingTermIndex >= static_cast<int>(m_rankingList->weekly_ranking_list.size()))
        return;
    cNetworkListenerManager::GetWeeklyRanking(
        this, m_rankingList->weekly_ranking_list[static_cast<size_t>(m_currentRankingTermIndex)].ranking_id);
}

// Writes the chosen week's start and end date into the localized term text. The callers run it
// before the board arrives, so the dates change ahead of the rankers. An index outside the list
// leaves the old text standing.
void mbView_WeeklyRanking::setRankingTermText() {
    if (!m_rankingList || m_currentRankingTermIndex < 0 ||
        m_currentRankingTermIndex >= static_cast<int>(m_rankingList->weekly_ranking_list.size()))
        return;
    const auto& term = m_rankingList->weekly_ranking_list[static_cast<size_t>(m_currentRankingTermIndex)];
    if (auto* text = m_rankingTermText.get())
        text->setText(format(cLocalize::Get("RankingTerm_Weekly"),
                             mbWindow_SelectRankingTerm::convertDay(term.getStartDate()),
                             mbWindow_SelectRankingTerm::convertDay(term.getEndDate())));
}

// ---- a term's ranking

void mbView_WeeklyRanking::onSuccessGetWeeklyRanking(
    Network::cReply<Network::cWeeklyRankingDetail> rankingInfo) {
    // A null reply is replaced by an empty detail, as setRankingParameter reads through the
    // pointer without testing it. Other callers of showRanking also hand over a fresh, non-null
    // detail.
    startRoutine(showRanking(rankingInfo ? rankingInfo : std::make_shared<Network::cWeeklyRankingDetail>()));
}

void mbView_WeeklyRanking::onFailedGetWeeklyRanking(int) {
    termFailed();
}

// The reward window is closed because its rows belong to a board that was to be replaced. If an
// earlier board of this stay exists, its rows are left in place.
void mbView_WeeklyRanking::termFailed() {
    closeLoading();
    if (auto* reward = m_rankingReward.get()) reward->gameObject().setActive(false);
    // A first board that never came says it has no rankers rather than stand empty.
    if (!m_rankingDetailInfo) startRoutine(showRanking(std::make_shared<Network::cWeeklyRankingDetail>()));
}

// Waits for a running transition of the screen, then for the unit icons, and then fills the hidden
// list. The detail is taken by value on purpose: a coroutine keeps its own copy of such a
// parameter, so the data stays alive over the waits after the caller has returned.
Routine mbView_WeeklyRanking::showRanking(std::shared_ptr<Network::cWeeklyRankingDetail> detail) {
    while (isRunDirection()) co_await nextFrame();
    Common::cUnitIcon::Download();
    // Input is blocked just for the icon wait. The call after the loop must be reached for the
    // screen to answer again, so an early exit added between the two has to unblock input too.
    blockInput(true);
    while (!Common::cUnitIcon::Arrived()) co_await nextFrame();
    blockInput(false);
    setRankingParameter(std::move(detail), NextRanking);
}

// Fills one list with a board, updates the player's own line and the reward window, and starts the
// slide. The detail must not be null. If the slot was not authored, it returns before anything is
// stored or drawn.
void mbView_WeeklyRanking::setRankingParameter(std::shared_ptr<Network::cWeeklyRankingDetail> detail,
                                               int slot) {
    if (slot < 0 || slot >= static_cast<int>(m_rankingUIList.size())) return;
    // Stored before the rows are filled, because SetWeeklyRankerParam takes its ranker from this
    // member and not from an argument.
    m_rankingDetailInfo = detail;
    cRankingInfo& info = m_rankingUIList[slot];
    auto* scroll = info.m_Scroll.get();
    if (scroll) {
        // The list may still hold the rows of the week before last, since the two lists take
        // turns; it is ended and reset before new data goes in.
        scroll->ScrollEnd();
        scroll->ScrollReset();
    }
    show(m_myRankObj, true);
    // A local value, whose address goes to setUnitParameter below. The pointer is good until this
    // method returns and no longer.
    const Network::cUnitData avatar = detail->user_info.getAvatarUnitData();
    // A ranking that is absent and one that is present but empty differ: the absent one takes the
    // path below with the "no rankers" text, the empty one is handled here as a list of length 0.
    if (detail->ranking) {
        if (scroll) scroll->SetRankingData(*detail);
        // Four rows or fewer stand still, more can be scrolled: 4 rankers give false, 5 give true.
        // The value is applied to the scroll rect after the swap, in setListParam or in the
        // skipped slide.
        m_isEnableScroll = static_cast<int>(detail->ranking->size()) > RankingFixedCount;
        if (auto* area = info.m_ScrollRect.get()) {
            area->setVertical(true);
            area->setVerticalNormalizedPosition(1);
        }
        if (auto* face = m_userAvatarInfo.get()) face->setUnitParameter(&avatar);
        createUserPointRank(detail->user_info.rank, detail->user_info.point);
        if (auto* reward = m_rankingReward.get()) reward->setWeeklyRankingRewardInfo(detail);
        closeLoading();
        // The board may arrive with the reward window or the picker still open. The back button is
        // then kept off, and OnClick_Close turns it on again.
        if (rewardShown() || pickerShown()) Sys::mbBackButtonManager::enableBackButton(false);
        runSlideDirection();
        return;
    }
    m_isEnableScroll = false;
    // Rank 0 selects the "not ranked" display, whatever the points are.
    createUserPointRank(0, 0);
    closeLoading();
    // A week without rankers still hands its detail to the reward window, which reads the reward
    // bands and not the ranking.
    if (auto* reward = m_rankingReward.get()) reward->setWeeklyRankingRewardInfo(detail);
    runSlideDirection();
    if (auto* face = m_userAvatarInfo.get()) face->setUnitParameter(&avatar);
    if (scroll) scroll->IsNoneRankerText(true, GM::eStageCategory::Regular);
}

// Writes the player's own line. Rank 0 means no place: the rank text is emptied, the mark for an
// unranked player is shown and a fixed text replaces the points. The name stays empty when there
// is no user info.
void mbView_WeeklyRanking::createUserPointRank(int64_t rank, int64_t point) {
    std::string name;
    if (const auto& user = Sys::cGlobalValue::instance().userInfo()) name = user->name;
    if (auto* text = m_userNameText.get()) text->setText(format(cLocalize::Get("RankingUserName"), name));
    if (rank == 0) {
        if (auto* text = m_userRankText.get()) text->setText("");
        show(m_rankNoneObj, true);
        if (auto* text = m_userPointText.get()) text->setText(cLocalize::Get("RankingPointNotFound"));
        return;
    }
    show(m_rankNoneObj, false);
    if (auto* text = m_userRankText.get()) text->setText(std::to_string(rank));
    // The pattern groups the digits by thousands: 1234567 becomes 1,234,567.
    if (auto* text = m_userPointText.get()) text->setText(format("{0:#,0}", point));
}

// Walks from the top and moves the rank on whenever the points differ from the row above. With
// points 100, 100, 90 the rows 0, 1, 2 get the ranks 1, 1, 3. It compares neighbours alone, so
// equal points have to stand next to each other in the list.
int64_t mbView_WeeklyRanking::displayRank(const std::vector<Network::cRankingUserInfo>& rankers, int number) {
    int64_t rank = 1;
    for (int i = 1; i <= number && i < static_cast<int>(rankers.size()); ++i)
        if (rankers[static_cast<size_t>(i)].point != rankers[static_cast<size_t>(i - 1)].point) rank = i + 1;
    return rank;
}

// Fills one row for the ranker at a zero-based number. Rows outside the board are switched off, so
// with 3 rankers row 3 is hidden, and so are all rows when there is no ranking. A row that was
// hidden is switched on again before it is filled.
void mbView_WeeklyRanking::SetWeeklyRankerParam(Ref<GameObject> row, int number, int) {
    auto* object = row.get();
    if (!object) return;
    const auto* rankers =
        m_rankingDetailInfo && m_rankingDetailInfo->ranking ? &*m_rankingDetailInfo->ranking : nullptr;
    const bool shown = rankers && number >= 0 && number < static_cast<int>(rankers->size());
    object->setActive(shown);
    if (!shown) return;
    if (auto line = object->getComponent<UI::mbUI_ScoreRanking>())
        line->setRankingInfo(displayRank(*rankers, number), (*rankers)[static_cast<size_t>(number)]);
}

// ---- the slide between the two lists

void mbView_WeeklyRanking::runSlideDirection() {
    // slide indexes both lists without a test of its own and relies on this one.
    if (m_rankingUIList.size() < 2) return;
    // The two lists get opposite distances so that they move as a pair: stepping to a later week
    // gives 250 to the outgoing list and -250 to the incoming one, stepping back the reverse.
    const float d = m_isDirectionRight ? kSlideDistance : -kSlideDistance;
    // Under the open reward window the slide would not be seen, so both lists are put straight
    // into their end state. They are shown for that and hidden again afterwards; OnClick_Reward or
    // OnClick_Close later shows the current one.
    if (rewardShown()) {
        showScrollArea(CurrentRanking, true);
        showScrollArea(NextRanking, true);
        if (auto* dir = m_rankingUIList[CurrentRanking].m_Direction.get()) {
            dir->setSlideDistance(d);
            dir->skipDirection(false, true, true);
        }
        if (auto* dir = m_rankingUIList[NextRanking].m_Direction.get()) {
            dir->setSlideDistance(-d);
            dir->skipDirection(true, false, true);
        }
        // From here slot 0 means the list just filled, so the lines below set up the new board and
        // not the old one.
        swapRankingList();
        if (auto* area = m_rankingUIList[CurrentRanking].m_ScrollRect.get()) {
            area->setVertical(m_isEnableScroll);
            area->setVerticalNormalizedPosition(1);
        }
        setRewardButton(true);
        showScrollArea(CurrentRanking, false);
        showScrollArea(NextRanking, false);
        return;
    }
    startRoutine(slide());
}

// Shows both lists, gives them a frame, then starts the two transitions together. The swap comes
// last, in setListParam: done earlier, slot 0 would already be the new list and the wrong one
// would slide out.
Routine mbView_WeeklyRanking::slide() {
    co_await nextFrame();
    showScrollArea(CurrentRanking, true);
    showScrollArea(NextRanking, true);
    co_await nextFrame();
    const float d = m_isDirectionRight ? kSlideDistance : -kSlideDistance;
    if (auto* dir = m_rankingUIList[CurrentRanking].m_Direction.get()) {
        dir->setSlideDistance(d);
        dir->startDirection(false, true, true);
    }
    if (auto* dir = m_rankingUIList[NextRanking].m_Direction.get()) {
        dir->setSlideDistance(-d);
        dir->startDirection(true, false, true);
    }
    startRoutine(setListParam());
}

// Swaps the entries while the transitions still refer to their own objects, then sets the
// scrolling of the new current list a frame later. The reward button comes back at the very end,
// since it was switched off when the week changed.
Routine mbView_WeeklyRanking::setListParam() {
    swapRankingList();
    co_await nextFrame();
    if (auto* area = m_rankingUIList[CurrentRanking].m_ScrollRect.get()) {
        area->setVertical(m_isEnableScroll);
        area->setVerticalNormalizedPosition(1);
    }
    setRewardButton(true);
}

// Exchanges the references, not the objects on screen. With lists A and B in slots 0 and 1, B is
// filled and slides in, the swap puts B in slot 0, and the next week is filled into A.
void mbView_WeeklyRanking::swapRankingList() {
    if (m_rankingUIList.size() >= 2) std::swap(m_rankingUIList[CurrentRanking], m_rankingUIList[NextRanking]);
}

// ---- changing the term

void mbView_WeeklyRanking::OnClick_MoveTerm(int step) {
    if (!m_rankingList || m_rankingList->weekly_ranking_list.size() <= 1) return;
    const int terms = static_cast<int>(m_rankingList->weekly_ranking_list.size());
    // Taken from the step and not from the indices, so going round from the last week to the first
    // still slides as a step forward.
    m_isDirectionRight = step > 0;
    m_currentRankingTermIndex += step;
    // Goes round at both ends: with 3 weeks, index 2 plus 1 gives 3 and becomes 0, and index 0
    // minus 1 becomes 2. A larger step lands on the first or last week, not on a remainder.
    if (m_currentRankingTermIndex >= terms) m_currentRankingTermIndex = 0;
    if (m_currentRankingTermIndex < 0) m_currentRankingTermIndex = terms - 1;
    setRankingTermText();
    setRewardButton(false);
    requestTerm();
    openLoading();
}

void mbView_WeeklyRanking::OnClick_Term() {
    auto* picker = m_selectRankingTerm.get();
    // With no week listed there is nothing to choose: the picker stays shut.
    if (!picker || !m_rankingList || m_rankingList->weekly_ranking_list.empty()) return;
    // The picker is made active before it is filled and slid in; its back button rule is undone by
    // OnClick_SelectTerm or OnClick_Close.
    picker->gameObject().setActive(true);
    picker->setParameter(m_rankingList, m_currentRankingTermIndex);
    if (auto direction = picker->getComponent<mbViewDirection>())
        direction->startDirection(true, false, true);
    Sys::mbBackButtonManager::enableBackButton(false);
}

void mbView_WeeklyRanking::OnClick_SelectTerm(Ref<UI::mbUI_RankingTermButton> button) {
    closePicker();
    // The back key serves again once the picker has gone, whatever was chosen.
    Sys::mbBackButtonManager::enableBackButton(true);
    // No button, or the week already on view, just closes the picker; no request is made.
    if (!button || button->Index() == m_currentRankingTermIndex) return;
    // Compared before the index is overwritten. From index 1 to index 3 gives true, and the lists
    // slide as for a forward step.
    m_isDirectionRight = m_currentRankingTermIndex < button->Index();
    m_currentRankingTermIndex = button->Index();
    setRankingTermText();
    requestTerm();
    openLoading();
    setRewardButton(false);
}

// ---- the reward window

void mbView_WeeklyRanking::OnClick_Reward() {
    // Works as a toggle: with the window open it closes it and shows the current list again,
    // otherwise it opens it on the board last drawn.
    auto* reward = m_rankingReward.get();
    if (!reward) return;
    if (reward->gameObject().activeSelf()) {
        reward->gameObject().setActive(false);
        Sys::mbBackButtonManager::enableBackButton(true);
        showScrollArea(CurrentRanking, true);
        return;
    }
    reward->gameObject().setActive(true);
    // Filled again on each opening, which puts the window back on the rank rewards whichever page
    // it was left on.
    reward->setWeeklyRankingRewardInfo(m_rankingDetailInfo);
    Sys::mbBackButtonManager::enableBackButton(false);
    showScrollArea(CurrentRanking, false);
    // The slid-out list is hidden too, as its area may still be active from the last slide.
    showScrollArea(NextRanking, false);
}

void mbView_WeeklyRanking::OnClick_Close() {
    Sys::mbBackButtonManager::enableBackButton(true);
    // The picker is closed first and alone; the reward window and the lists are then left as they
    // are.
    if (pickerShown()) {
        closePicker();
        return;
    }
    if (auto* reward = m_rankingReward.get()) reward->gameObject().setActive(false);
    showScrollArea(CurrentRanking, true);
    showScrollArea(NextRanking, false);
}

void mbView_WeeklyRanking::OnClick_RankingsReward() {
    SetWinText(cLocalize::Get("RankingReward_Rank"));
}

void mbView_WeeklyRanking::OnClick_PointReward() {
    SetWinText(cLocalize::Get("RankingReward_Point"));
}

// ---- every frame, and leaving

void mbView_WeeklyRanking::checkBackButton() {
    // Runs each frame from onUpdate. With the picker or the reward window open, the back key
    // closes that instead of acting on the screen.
    if (!Sys::mbBackButtonManager::isEnableEventSystem() || !Input::backDown()) return;
    if (rewardShown() || pickerShown()) {
        OnClick_Close();
        Sys::mbBackButtonManager::enableBackButton(true);
        return;
    }
    // The incoming list keeps the distance of its last slide, which is -250 after a forward step.
    // It is set back to 250 here, and likewise in onUpdate and OnClick_Back, before the screen
    // goes.
    if (!m_rankingUIList.empty())
        if (auto* dir = m_rankingUIList[CurrentRanking].m_Direction.get())
            dir->setSlideDistance(kSlideDistance);
}

// Watches for the screen's own transition on its way out and then, once per stay, closes what is
// open above the lists. m_isRunCloseDirection holds it back on later frames until OnEnter clears
// it.
void mbView_WeeklyRanking::onUpdate() {
    checkBackButton();
    if (m_isRunCloseDirection) return;
    auto* direction = m_viewDirection.get();
    if (!direction || !direction->isRunDirection() || direction->isInDirection()) return;
    m_isRunCloseDirection = true;
    if (auto* reward = m_rankingReward.get()) reward->gameObject().setActive(false);
    closePicker();
    if (!m_rankingUIList.empty())
        if (auto* dir = m_rankingUIList[CurrentRanking].m_Direction.get())
            dir->setSlideDistance(kSlideDistance);
}

void mbView_WeeklyRanking::OnClick_Back() {
    if (!m_rankingUIList.empty())
        if (auto* dir = m_rankingUIList[CurrentRanking].m_Direction.get())
            dir->setSlideDistance(kSlideDistance);
    // The callback may run later, so it holds a reference to the view and tests it instead of
    // capturing a bare this.
    Ref<mbView_WeeklyRanking> self(this);
    changeView(
        eView::Home,
        [self] {
            if (auto* view = self.get()) view->activeGenericShortcutDelegate();
        },
        true);
}

// Closes both windows without a transition, ends the scrolling of the lists and clears m_isEnter,
// so that the next OnEnter sets the screen up afresh.
void mbView_WeeklyRanking::OnLeave(OnLeaveHandler handler) {
    mbView_Base::OnLeave(std::move(handler));
    if (auto* picker = m_selectRankingTerm.get()) picker->gameObject().setActive(false);
    if (auto* reward = m_rankingReward.get()) reward->gameObject().setActive(false);
    for (auto& info : m_rankingUIList)
        if (auto* scroll = info.m_Scroll.get()) scroll->ScrollEnd();
    m_isEnter = false;
    Sys::cResources::RemoveAssetBundles(kBundles, false);
}

// ---- the reward window

void mbWindow_WeeklyRankingReward::describe(Type<mbWindow_WeeklyRankingReward>& type) {
    type.link("m_rankInfoParent", &mbWindow_WeeklyRankingReward::m_rankInfoParent);
    type.link("m_rankInfoScrollRect", &mbWindow_WeeklyRankingReward::m_rankInfoScrollRect);
    type.link("m_rankInfoPrefab", &mbWindow_WeeklyRankingReward::m_rankInfoPrefab);
    type.link("m_pointInfoPrefab", &mbWindow_WeeklyRankingReward::m_pointInfoPrefab);
    type.link("m_rankingButton", &mbWindow_WeeklyRankingReward::m_rankingButton);
    type.link("m_pointButton", &mbWindow_WeeklyRankingReward::m_pointButton);
    type.link("m_itemInfoWindow", &mbWindow_WeeklyRankingReward::m_itemInfoWindow);
    type.method("OnClick_RankingRewards", &mbWindow_WeeklyRankingReward::OnClick_RankingRewards);
    type.method("OnClick_PointRewards", &mbWindow_WeeklyRankingReward::OnClick_PointRewards);
    type.method("OnClick_ItemIcon", &mbWindow_WeeklyRankingReward::OnClick_ItemIcon);
    type.method("OnClick_ItemInfoWindow", &mbWindow_WeeklyRankingReward::OnClick_ItemInfoWindow);
}

// The type is set to None first because setRewardType returns early when the type does not change.
// Without that, a new week's rewards would not replace the rows while the rank page is the one
// open.
void mbWindow_WeeklyRankingReward::setWeeklyRankingRewardInfo(
    std::shared_ptr<Network::cWeeklyRankingDetail> info) {
    m_rewardInfo = std::move(info);
    m_rewardType = RewardType::None;
    setRewardType(RewardType::Rank);
}

// Switches the page. The button of the page on view is made unclickable. The rows are rebuilt
// before the popup is hidden and the icons are set, so that setIcon finds the new rows.
void mbWindow_WeeklyRankingReward::setRewardType(RewardType type) {
    if (type == m_rewardType) return;
    m_rewardType = type;
    if (auto* b = m_rankingButton.get()) b->setInteractable(type != RewardType::Rank);
    if (auto* b = m_pointButton.get()) b->setInteractable(type != RewardType::Point);
    setRewardList();
    hidePopup();
    setIcon();
}

void mbWindow_WeeklyRankingReward::OnClick_RankingRewards() {
    setRewardType(RewardType::Rank);
}

void mbWindow_WeeklyRankingReward::OnClick_PointRewards() {
    setRewardType(RewardType::Point);
}

// Removes the old rows and makes one for each reward band of the current page. With no board the
// list is left empty; with no prefab an error is logged and the list is empty as well.
void mbWindow_WeeklyRankingReward::setRewardList() {
    auto* parent = m_rankInfoParent.get();
    if (!parent) return;
    for (Transform* child : parent->transform().children()) destroy(Ref<GameObject>(&child->gameObject()));
    if (!m_rewardInfo) return;
    const bool rank = m_rewardType == RewardType::Rank;
    const auto& bands = rank ? m_rewardInfo->ranking_reward : m_rewardInfo->point_reward;
    const Ref<GameObject>& prefab = rank ? m_rankInfoPrefab : m_pointInfoPrefab;
    if (!prefab) {
        Sys::cDebug::LogError("reward is null.");
        return;
    }
    for (const auto& band : bands) {
        Ref<GameObject> row = instantiate(*prefab, &parent->transform());
        if (!row) continue;
        mbView_WeeklyRanking::setTransformParent(parent->transform(), row->transform());
        if (auto info = row->getComponent<UI::mbUI_RankingRewardInfo>())
            info->setRewardInfo(band, m_rewardType, this);
    }
    // Two jobs left for onUpdate: moving the list to its start, and setting the new rows' icons if
    // setIcon cannot do it yet.
    m_isNeedResetPosition = true;
    m_isLoadedIcon = false;
}

// Leaves without marking the icons as loaded while resources are still coming, so onUpdate tries
// again each frame. Inactive children are included in the search.
void mbWindow_WeeklyRankingReward::setIcon() {
    if (Sys::cResources::IsLoading()) return;
    if (auto* parent = m_rankInfoParent.get())
        for (auto& icon : parent->getComponentsInChildren<UI::mbUI_ItemSimpleInfo>(true))
            if (auto* i = icon.get()) i->setIcon();
    m_isLoadedIcon = true;
}

// The icon is forgotten together with the popup. Were it kept, the next click on that icon would
// count as a second click and hide the popup instead of opening it.
void mbWindow_WeeklyRankingReward::hidePopup() {
    show(m_itemInfoWindow, false);
    m_displayItemInfo = {};
}

// Puts the popup at the icon's world position, then corrects it in local units: an icon at local
// (180, 40) gives (125, 140), one at (-60, 40) gives (-60, 140). The limit on x keeps the popup
// near the centre for icons at the edge.
void mbWindow_WeeklyRankingReward::placePopup() {
    auto* popup = m_itemInfoWindow.get();
    auto* icon = m_displayItemInfo.get();
    if (!popup || !icon) return;
    popup->transform().setPosition(icon->transform().position());
    Vector3 local = popup->transform().localPosition();
    local.y += kPopupRise;
    local.x = std::clamp(local.x, -kPopupReach, kPopupReach);
    popup->transform().setLocalPosition(local);
}

void mbWindow_WeeklyRankingReward::OnClick_ItemIcon(Ref<UI::mbUI_ItemSimpleInfo> icon) {
    if (!icon) return;
    // A second click on the same icon closes the popup; a click on another icon moves it there.
    if (m_displayItemInfo.get() == icon.get()) {
        hidePopup();
        return;
    }
    auto* popup = m_itemInfoWindow.get();
    if (!popup) return;
    popup->setActive(true);
    // Set before placePopup, which takes the icon from this member.
    m_displayItemInfo = icon;
    placePopup();
    // Recorded after the placing, so onUpdate compares two positions that have both been raised
    // and limited in the same way.
    m_displayItemPosition0 = popup->transform().localPosition();
    const std::string name = cLocalize::GetItemShortName(icon->ItemCategory(), icon->ItemId());
    const std::string category = cLocalize::Get(icon->ItemCategory());
    // The category goes on a second, coloured line, and is left out when it reads the same as the
    // name.
    std::string text = category != name ? name + "\n<color=#ffef6dff>" + category + "</color>" : name;
    if (auto label = popup->getComponentInChildren<Text>(true)) label->setText(text);
}

void mbWindow_WeeklyRankingReward::OnClick_ItemInfoWindow() {
    hidePopup();
}

// Finishes the work left by setRewardList, then keeps the popup on its icon while the list moves,
// or hides it when the list scrolls quickly or the icon has gone too far.
void mbWindow_WeeklyRankingReward::onUpdate() {
    if (!m_isLoadedIcon) setIcon();
    auto* scroll = m_rankInfoScrollRect.get();
    if (m_isNeedResetPosition && scroll) {
        scroll->setVerticalNormalizedPosition(1);
        m_isNeedResetPosition = false;
    }
    auto* popup = m_itemInfoWindow.get();
    if (!popup || !popup->activeSelf() || !m_displayItemInfo) return;
    if (scroll && std::abs(scroll->velocity().y) >= kPopupScrollSpeed) {
        hidePopup();
        return;
    }
    placePopup();
    const Vector3 at = popup->transform().localPosition();
    const float dx = at.x - m_displayItemPosition0.x, dy = at.y - m_displayItemPosition0.y;
    // Compares squares, which spares the root: a shift of 60 and 80 gives 10000 and the popup
    // stays, 60 and 81 gives 10161 and it goes.
    if (dx * dx + dy * dy > kPopupDrift * kPopupDrift) hidePopup();
}

}  // namespace Braxo::View

namespace Braxo::UI {

void mbUI_RankingRewardInfo::describe(Type<mbUI_RankingRewardInfo>& type) {
    type.link("m_rankText", &mbUI_RankingRewardInfo::m_rankText);
    type.link("m_itemListParent", &mbUI_RankingRewardInfo::m_itemListParent);
    type.link("m_itemPrefab", &mbUI_RankingRewardInfo::m_itemPrefab);
}

// A band of places with equal ends names a single place: 1 to 1 uses the first text, 2 to 10 the
// band text. Points always use the band text, and other types give an empty title.
std::string mbUI_RankingRewardInfo::getTitleText(int64_t min, int64_t max,
                                                 GM::eWeeklyRankingRewardType type) {
    switch (type) {
        case GM::eWeeklyRankingRewardType::Rank:
            return min == max ? format(GM::cLocalize::Get("Ranking_Place"), min)
                              : format(GM::cLocalize::Get("Ranking_PlaceBand"), min, max);
        case GM::eWeeklyRankingRewardType::Point:
            return format(GM::cLocalize::Get("Ranking_PointBand"), min, max);
        default:
            return {};
    }
}

// Adds item icons without removing earlier ones, so it is meant for a freshly made row, as
// setRewardList provides. The title is written even when the item parent or prefab is missing.
void mbUI_RankingRewardInfo::setRewardInfo(const Network::cWeeklyRankingRewardInfo& info,
                                           GM::eWeeklyRankingRewardType type,
                                           View::mbWindow_WeeklyRankingReward* window) {
    if (auto* title = m_rankText.get()) title->setText(getTitleText(info.min_value, info.max_value, type));
    auto* parent = m_itemListParent.get();
    if (!parent || !m_itemPrefab) return;
    Ref<View::mbWindow_WeeklyRankingReward> owner(window);
    for (const auto& item : info.item_list) {
        Ref<GameObject> made = instantiate(*m_itemPrefab, &parent->transform());
        if (!made) continue;
        View::mbView_WeeklyRanking::setTransformParent(parent->transform(), made->transform());
        auto icon = made->getComponent<mbUI_ItemSimpleInfo>();
        if (!icon) continue;
        icon->setItemParameter(item);
        if (auto button = made->getComponent<Button>()) {
            // Listeners the prefab brought along are dropped, so that a click runs just the
            // handler added here.
            button->onClick().removeAllListeners();
            // Window and icon are captured by value as references, since the handler outlives this
            // call. The window is tested on each click and nothing happens once it is gone.
            button->onClick().addListener([owner, icon] {
                if (auto* w = owner.get()) w->OnClick_ItemIcon(icon);
            });
        }
    }
}

}  // namespace Braxo::UI
