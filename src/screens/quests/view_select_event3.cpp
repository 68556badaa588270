/*
 * Fetches the point-ranking event and turns the reply, held in m_Info, into the period, key count,
 * points, ranking boards, reward list and level chooser. OnEnter sends the request; the success
 * handler stores the reply and runs Init, which fills the texts and starts a routine that builds
 * the neighbour rows once the unit icons have arrived. The chosen level lives in m_BossLv and
 * passes to the session when a fight is prepared. The scroller's page decides which board counts
 * as shown, and m_IsTotal carries that choice across visits and to the point ranking board.
 */
#include "screens/quests/view_select_event3.h"

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/debug.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/swipe_scroller.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/quests/event_result_texts.h"
#include "screens/quests/reward_item.h"
#include "screens/quests/ui_widgets.h"
#include "screens/rankings/ranking_term_widgets.h"
#include "screens/rankings/score_ranking.h"
#include "screens/rankings/view_point_ranking.h"
#include "screens/screen_kit.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/event_records.h"
#include "server/server_time.h"
#include "story/ui_tutorial.h"

namespace Braxo::View {

namespace {

constexpr std::string_view kRankingTextSuffix = "Ranking";
// Counting from 0, the suffix starts at index 5, so a name such as "Text_Ranking" matches, while
// one with a longer or shorter prefix does not.
constexpr size_t kTextNameSuffixFrom = 5;  // the sixth character of a text's object name
// Index into the view directions found under this screen, so the order of those components in the
// hierarchy matters to the reward window's animation.
constexpr int kRewardDirectionIndex = 2;
constexpr int kBoardPages = 2;  // the total and the day's ranking

// Copies the child pointers into a separate list, so callers can destroy or add children while
// they loop. A null parent gives an empty list.
std::vector<Transform*> childrenOf(const Ref<GameObject>& parent) {
    std::vector<Transform*> out;
    if (auto* p = parent.get())
        for (Transform* child : p->transform().children()) out.push_back(child);
    return out;
}

using ScreenKit::show;

}  // namespace

// Registers the authored members and the click handlers under string names; link takes the single
// references and field the lists. m_Notice is left out because it is looked up at run time, when
// its window opens.
void mbView_SelectEvent3::describe(Type<mbView_SelectEvent3>& type) {
    type.link("m_PeriodTxt", &mbView_SelectEvent3::m_PeriodTxt);
    type.link("m_KeyTxt", &mbView_SelectEvent3::m_KeyTxt);
    type.field("m_PointRankingTotalTxt", &mbView_SelectEvent3::m_PointRankingTotalTxt);
    type.field("m_PointRankingDailyTxt", &mbView_SelectEvent3::m_PointRankingDailyTxt);
    type.link("m_BossLvTxt", &mbView_SelectEvent3::m_BossLvTxt);
    type.link("m_EndTimeTxt", &mbView_SelectEvent3::m_EndTimeTxt);
    type.link("m_Scroll", &mbView_SelectEvent3::m_Scroll);
    type.field("m_OnTotalRanking", &mbView_SelectEvent3::m_OnTotalRanking);
    type.field("m_OnDailyRanking", &mbView_SelectEvent3::m_OnDailyRanking);
    type.link("m_ParentObj", &mbView_SelectEvent3::m_ParentObj);
    type.link("m_PageParentObj", &mbView_SelectEvent3::m_PageParentObj);
    type.field("m_SimpleTotalRankingParent", &mbView_SelectEvent3::m_SimpleTotalRankingParent);
    type.field("m_SimpleDailyRankingParent", &mbView_SelectEvent3::m_SimpleDailyRankingParent);
    type.link("m_RankPrefab", &mbView_SelectEvent3::m_RankPrefab);
    type.link("m_RewardScrollParent", &mbView_SelectEvent3::m_RewardScrollParent);
    type.link("m_RewardItemPrefab", &mbView_SelectEvent3::m_RewardItemPrefab);
    type.link("m_ItemInfoWin", &mbView_SelectEvent3::m_ItemInfoWin);
    type.link("m_KeyLight", &mbView_SelectEvent3::m_KeyLight);
    type.link("m_ItemWindowController", &mbView_SelectEvent3::m_ItemWindowController);
    type.method("OnClick_Reward", &mbView_SelectEvent3::OnClick_Reward);
    type.method("OnClick_RewardSwitch", &mbView_SelectEvent3::OnClick_RewardSwitch);
    type.method("OnClick_CloseRewardWin", &mbView_SelectEvent3::OnClick_CloseRewardWin);
    type.method("OnClick_Arrow", &mbView_SelectEvent3::OnClick_Arrow);
    type.method("OnClick_ItemInfoWin", &mbView_SelectEvent3::OnClick_ItemInfoWin);
    type.method("OnClick_SelectBossLv", &mbView_SelectEvent3::OnClick_SelectBossLv);
    type.method("OnClick_DicideSelectItem", &mbView_SelectEvent3::OnClick_DicideSelectItem);
    type.method("OnClick_CloseWin", &mbView_SelectEvent3::OnClick_CloseWin);
    type.method("OnClick_SelectItemArrow", &mbView_SelectEvent3::OnClick_SelectItemArrow);
    type.method("OnClick_QuestSortiePreparations", &mbView_SelectEvent3::OnClick_QuestSortiePreparations);
    type.method("OnClick_Ranking", &mbView_SelectEvent3::OnClick_Ranking);
    type.method("OnClick_RankingButton", &mbView_SelectEvent3::OnClick_RankingButton);
}

// ---------------------------------------------------------------- the level chooser's pages

int mbView_SelectEvent3::lastPageOf(int64_t maxLevel) {
    // Full pages are counted from 0, so an exact multiple of eight must give one back: 20 levels
    // give 20 / 8 = 2, pages 0 to 2, while 16 levels give 2 - 1 = 1, pages 0 and 1.
    if (maxLevel <= 0) return 0;
    return static_cast<int>(maxLevel / SELECT_ITEM_MAX - (maxLevel % SELECT_ITEM_MAX == 0 ? 1 : 0));
}

int64_t mbView_SelectEvent3::levelOn(int64_t maxLevel, int page, int button) {
    // Levels run downwards from the highest, eight to a page. With a top level of 20, button 3 on
    // page 1 is slot 11 and shows level 9; button 4 on page 2 is slot 20, past the end, and gives
    // 0.
    const int64_t slot = button + static_cast<int64_t>(SELECT_ITEM_MAX) * page;
    return slot < maxLevel ? maxLevel - slot : 0;
}

int64_t mbView_SelectEvent3::maxLevel() const {
    // Without a reply the highest level is 0, which makes lastPageOf return page 0 and levelOn
    // hide every button of the chooser.
    return m_Info ? m_Info->getBossMaxLevel() : 0;
}

bool mbView_SelectEvent3::scrollerOnTotal() const {
    // A missing scroller counts as showing the total board, which matches the default of
    // m_IsTotal.
    auto* scroll = m_Scroll.get();
    return !scroll || scroll->CurrentIndex() == 0;
}

// ---------------------------------------------------------------- entry and the request

void mbView_SelectEvent3::OnEnter(OnEnterHandler handler) {
    mbView_SelectEventCommon::OnEnter(std::move(handler));
    getEventStageList();
    CreateGenericShortcut(nullptr);
    setEnableView(true);
    // The two boards show one at a time; the arrows and a swipe turn to the other.
    if (auto* scroll = m_Scroll.get()) {
        // The callback stays with the scroller, so it goes through a Ref and checks it before use
        // instead of holding a bare this.
        Ref<mbView_SelectEvent3> self(this);
        scroll->setCallBackFunction([self](int page) {
            if (auto* v = self.get()) v->onScrollPage(page);
        });
        scroll->hideExcludeCenter();
        // m_IsTotal still holds the board shown when the screen was last left, or the one
        // SetRanking handed over, so the player returns to the same page.
        scroll->setCurrentIndex(m_IsTotal ? 0 : 1);
    }
    // The tabs are set from the scroller's actual page, so the two agree from the start.
    SetRankingBtnImg(scrollerOnTotal());
    startRoutine(Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::PointQuestFirst, 1.0f, "", -1, false));
    if (!bgFadeEnabled()) startRoutine(waitEnableFadeScript());
}

void mbView_SelectEvent3::getEventStageList() {
    // The icon download starts together with the request, because rankerRoutine waits for the
    // icons before it creates any row.
    Common::cUnitIcon::Download();
    Network::cNetworkListenerManager::getPointRankingEventInfo(this, 0);
    // The loading cover opened here is closed by both the success and the failure handler; a new
    // way out of the request has to close it as well.
    if (auto* w = windows()) w->OpenLoading(&gameObject(), {});
    mbView_SelectEventCommon::getEventStageList();
}

void mbView_SelectEvent3::onSuccessGetPointRankingEventInfo(
    Network::cReply<Network::cPointRankingEventInfo> info) {
    // Replacing m_Info can free the previous reply, so pointers taken from the old one, such as
    // the reward tiers given to the rows, must not be used after this. The loading cover closes
    // even if the reply is empty.
    m_Info = info;
    if (m_Info) Init();
    if (auto* w = windows()) w->CloseLoading();
}

void mbView_SelectEvent3::onFailedGetPointRankingEventInfo(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
    if (auto* w = windows()) w->CloseLoading();
    openTimeLimitOverDialog();
}

// A failed daily request is just logged: no window opens, and the ranking data already in m_Info
// stays in use.
void mbView_SelectEvent3::onFailedGetDailyPointRankingInfo(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
}

void mbView_SelectEvent3::SetText(const Ref<Text>& text, const std::string& content) {
    if (auto* t = text.get()) t->setText(content);
}

void mbView_SelectEvent3::Init() {
    // Requires a non-null m_Info, which the success handler checks before calling.
    const auto& info = *m_Info;
    // Every successful reply selects the highest level again, so a level picked earlier does not
    // survive a new request.
    m_BossLv = info.getBossMaxLevel();
    m_SelectItemPage = 0;
    SetText(m_PeriodTxt, cEventTexts::periodText(PERIOD_FORMAT, info.start_date, info.end_date));
    SetText(m_KeyTxt, format(GM::cLocalize::Get("Event_KeyCount"), info.remain_item_count));
    // With no key left the lamp gets the "Off" trigger; a single key is enough for "On", even if
    // the chosen stage costs more.
    if (auto* lamp = m_KeyLight.get()) lamp->setTrigger(info.remain_item_count < 1 ? "Off" : "On");
    // The format groups the digits, so 12345 points read as 12,345 inside the coloured part.
    for (auto& text : m_PointRankingTotalTxt)
        SetText(text, format(POINT_TEXT_GREEN, info.total_ranking_info.user_info.point));
    for (auto& text : m_PointRankingDailyTxt)
        SetText(text, format(POINT_TEXT_GREEN, info.daily_ranking_info.user_info.point));
    SetText(m_BossLvTxt, std::to_string(m_BossLv));
    SetText(m_EndTimeTxt, Sys::mbServerTimeManager::getRemainTermText(info.end_date));
    // The rows are built in a routine because they have to wait for the unit icons, while the
    // texts above can be shown at once.
    startRoutine(rankerRoutine());
}

Routine mbView_SelectEvent3::rankerRoutine() {
    co_await until([] { return Common::cUnitIcon::Arrived(); });
    // m_Info is tested again after the wait, since the routine resumes later than the Init call
    // that started it.
    if (!m_Info) co_return;
    CreateNearRanking(m_Info->total_ranking_info, m_SimpleTotalRankingParent);
    CreateNearRanking(m_Info->daily_ranking_info, m_SimpleDailyRankingParent);
    // Applied again once both boards have their new rows, so that just the centred page stays
    // visible.
    if (auto* scroll = m_Scroll.get()) scroll->hideExcludeCenter();
}

// ---------------------------------------------------------------- the neighbours

void mbView_SelectEvent3::CreateNearRanking(const Network::cPointRankingInfo& info,
                                            const std::vector<Ref<GameObject>>& parents) {
    // A rank below 1 means the player is not ranked in this board.
    const int64_t ownRank = info.user_info.rank;
    for (const auto& parent : parents) {
        auto* p = parent.get();
        if (!p) continue;
        auto grid = p->getComponent<GridLayoutGroup>();
        const bool ranked = ownRank > 0;
        if (grid) grid->setEnabled(ranked);
        const auto children = childrenOf(parent);
        // Child 0 is a fixed object shown to unranked players, so it is toggled and never
        // destroyed. The other children are rows from an earlier call and are removed, which lets
        // this method run repeatedly without piling up rows. A new child placed first in the
        // authored parent would break this.
        for (size_t i = 0; i < children.size(); ++i) {
            if (i == 0)
                children[i]->gameObject().setActive(!ranked);
            else
                destroy(Ref<GameObject>(&children[i]->gameObject()));
        }
    }
    // Unranked players get no neighbour rows, even if the reply lists some; the cleared board with
    // its first child stays.
    if (ownRank < 1) return;
    for (const auto& parent : parents)
        if (auto* p = parent.get())
            for (const auto& ranker : info.near_rank_user) CreateRanker(*p, ranker, ownRank);
}

void mbView_SelectEvent3::CreateRanker(GameObject& parent, const Network::cRankingUserInfo& ranker,
                                       int64_t ownRank) {
    auto* prefab = m_RankPrefab.get();
    if (!prefab) return;
    Ref<GameObject> row = instantiate(*prefab, &parent.transform());
    UI::placeEntry(row->transform(), parent.transform());
    row->setActive(true);
    if (auto widget = row->getComponent<UI::mbUI_ScoreRanking>()) {
        widget->setRankingInfo(ranker.rank, ranker.Name(), ranker.point);
        widget->setPointRankingScore(ranker.rank, ranker.point);
    }
    // The player's own row carries the marker, the first picture of the row.
    const auto pictures = row->getComponentsInChildren<Picture>(true);
    if (!pictures.empty()) pictures.front()->gameObject().setActive(ranker.rank == ownRank);
    // Wraps the text each label holds at this moment in a white colour tag, so the row must be
    // filled first; a text set later would lose the tag.
    for (auto& text : row->getComponentsInChildren<Text>(false)) {
        const std::string& name = text->gameObject().name();
        if (name.size() > kTextNameSuffixFrom &&
            std::string_view(name).substr(kTextNameSuffixFrom) == kRankingTextSuffix)
            text->setText(format("<color=#ffffffff>{0}</color>", text->text()));
    }
}

// ---------------------------------------------------------------- every frame

void mbView_SelectEvent3::onUpdate() {
    // The remaining time is recomputed every frame from the event's end date, so no countdown has
    // to be kept in step.
    if (m_Info) SetText(m_EndTimeTxt, Sys::mbServerTimeManager::getRemainTermText(m_Info->end_date));
    auto* popup = m_ItemInfoWin.get();
    if (!popup || !popup->activeInHierarchy()) return;
    // The scroll rect is expected exactly two levels above the reward rows' parent. If the
    // hierarchy differs, the popup is no longer closed by scrolling.
    Transform* parent = m_RewardScrollParent ? m_RewardScrollParent->transform().parent() : nullptr;
    Transform* list = parent ? parent->parent() : nullptr;
    auto scroll = list ? list->gameObject().getComponent<ScrollRect>() : Ref<ScrollRect>();
    if (!scroll) return;
    const Vector2 now = scroll->normalizedPosition();
    // The item popup closes as soon as the reward list moves. (0, 0) stands for no position
    // recorded yet: the first frame with the popup open stores the current position, and a later
    // frame that finds a different one hides the popup.
    if (m_RewardScrollPos.x == 0 && m_RewardScrollPos.y == 0)
        m_RewardScrollPos = now;
    else if (now.x != m_RewardScrollPos.x || now.y != m_RewardScrollPos.y)
        OnClick_ItemInfoWin();
}

void mbView_SelectEvent3::OnClick_ItemInfoWin() {
    show(m_ItemInfoWin, false);
    // Forgets the recorded position, so the next popup measures movement from where the list
    // stands then.
    m_RewardScrollPos = {0, 0};
}

// ---------------------------------------------------------------- rewards

Ref<mbViewDirection> mbView_SelectEvent3::thirdDirection() {
    const auto found = gameObject().getComponentsInChildren<mbViewDirection>(false);
    // Gives an empty reference when fewer than three directions are found; both callers then skip
    // the animation but still open or close the window.
    return found.size() > kRewardDirectionIndex ? found[kRewardDirectionIndex] : Ref<mbViewDirection>();
}

void mbView_SelectEvent3::OnClick_Reward() {
    if (!isEventState()) return;
    if (auto direction = thirdDirection()) direction->startDirection(false, false, true);
    OpenWin(WINDOW_REWARD, {});
    const bool total = scrollerOnTotal();
    SetRankingBtnImg(total);
    // The list starts with the rewards of the board shown on the screen behind; without a reply
    // the window opens with its list untouched.
    if (m_Info) SetRewardItem(total ? m_Info->total_ranking_info : m_Info->daily_ranking_info);
}

void mbView_SelectEvent3::OnClick_RewardSwitch(bool isTotal) {
    // The popup is hidden before SetRewardItem destroys the rows it was opened from.
    OnClick_ItemInfoWin();
    SetRankingBtnImg(isTotal);
    if (m_Info) SetRewardItem(isTotal ? m_Info->total_ranking_info : m_Info->daily_ranking_info);
    OnClick_Arrow(true);
}

void mbView_SelectEvent3::SetRewardItem(const Network::cPointRankingInfo& info) {
    // Old rows go first, so calling this again for the other board replaces the list instead of
    // extending it.
    for (Transform* child : childrenOf(m_RewardScrollParent)) destroy(Ref<GameObject>(&child->gameObject()));
    auto* parent = m_RewardScrollParent.get();
    auto* prefab = m_RewardItemPrefab.get();
    if (!parent || !prefab) return;
    for (const auto& tier : info.ranking_reward) {
        Ref<GameObject> row = instantiate(*prefab, &parent->transform());
        UI::placeEntry(row->transform(), parent->transform());
        row->setActive(true);
        // The row receives a pointer into the ranking info owned by m_Info, not a copy of its own,
        // so that reply must stay alive and its reward list unchanged while the row uses the
        // pointer.
        if (auto reward = row->getComponent<UI::mbUI_RewardItem>())
            reward->SetDisplay2(cEventTexts::rankTierLabel(tier.min_value, tier.max_value), &tier,
                                m_ItemWindowController);
    }
    // Each rebuild puts the list back to vertical position 1, so the offset scrolled to in one
    // board's rewards does not carry over to the other's.
    if (Transform* above = parent->transform().parent())
        if (auto scroll = above->gameObject().getComponentInParent(typeOf<ScrollRect>()))
            scroll.as<ScrollRect>()->setVerticalNormalizedPosition(1);
}

void mbView_SelectEvent3::OnClick_CloseRewardWin() {
    if (!isEventState()) return;
    if (auto direction = thirdDirection()) direction->startDirection(true, false, true);
    ActiveWin(false);
    // Clears the current window object as well, since onTapBackButton tells from it whether the
    // reward window is open.
    if (auto* w = windows()) w->setWindowObj({});
    show(m_ItemInfoWin, false);
}

bool mbView_SelectEvent3::onTapBackButton() {
    Ref<GameObject> current = windowObj();
    // The window is recognised by its object name, the prefix "WINDOW_" plus the window's key, so
    // renaming the object would stop the back button from closing it. For other windows, or none,
    // false leaves the tap to the caller.
    if (current && current->name() == std::string("WINDOW_") + WINDOW_REWARD) {
        OnClick_CloseRewardWin();
        return true;
    }
    return false;
}

void mbView_SelectEvent3::SetRankingBtnImg(bool isTotal) {
    for (auto& image : m_OnTotalRanking) show(image, isTotal);
    for (auto& image : m_OnDailyRanking) show(image, !isTotal);
}

// The boards stand one at a time, so a step is a turn to the other page rather than a glide.
void mbView_SelectEvent3::OnClick_Arrow(bool isRight) {
    // With two pages both arrows lead to the other board: from page 0, a step right gives 1 and a
    // step left gives -1, which wraps to 1.
    if (auto* scroll = m_Scroll.get())
        scroll->setCurrentIndex(UI::cPager::wrap(scroll->CurrentIndex() + (isRight ? 1 : -1), kBoardPages));
}

void mbView_SelectEvent3::onScrollPage(int page) {
    SetRankingBtnImg(page == 0);
}

// ---------------------------------------------------------------- the level chooser

void mbView_SelectEvent3::OnClick_SelectBossLv() {
    if (!isEventState()) return;
    OpenWin(WINDOW_SELECT, {});
    const int64_t top = maxLevel();
    // Opens the chooser on the page holding the chosen level. It starts at the last page, where
    // the levels are lowest, and steps back while the page's top level is below the choice. With
    // 20 levels and level 10 chosen, page 2 starts at 4, too low, and page 1 starts at 12, so page
    // 1 opens.
    m_SelectItemPage = lastPageOf(top);
    while (m_SelectItemPage > 0 && top - static_cast<int64_t>(SELECT_ITEM_MAX) * m_SelectItemPage < m_BossLv)
        --m_SelectItemPage;
    SetSelectBossLv();
}

void mbView_SelectEvent3::SetSelectBossLv() {
    const int64_t top = maxLevel();
    UpdatePageNum(lastPageOf(top));
    if (auto* icons = m_PageParentObj.get(); icons && icons->transform().parent())
        dimArrowsOfOnePage(&icons->transform().parent()->gameObject(), lastPageOf(top));
    const auto buttons = childrenOf(m_ParentObj);
    for (size_t k = 0; k < buttons.size(); ++k) {
        GameObject& button = buttons[k]->gameObject();
        const int64_t level = levelOn(top, m_SelectItemPage, static_cast<int>(k));
        // Buttons past level 1 on the last page are hidden: with 20 levels, page 2 shows 4, 3, 2
        // and 1 and hides the rest.
        button.setActive(level > 0);
        if (level <= 0) continue;
        const auto pictures = button.getComponentsInChildren<Picture>(true);
        // The second argument marks the button of the level now chosen, so the whole page is
        // redrawn when the chooser opens or turns.
        if (!pictures.empty()) Common::cIconManager::GetButtonBg(pictures.front().get(), level == m_BossLv);
        if (auto term = button.getComponent<UI::mbUI_RankingTermButton>())
            term->setParameter(static_cast<int>(k), false,
                               format(GM::cLocalize::Get("PointEvent_Level"), level));
    }
}

void mbView_SelectEvent3::OnClick_DicideSelectItem(int position) {
    if (!isEventState()) return;
    OnClick_CloseWin(true);
    // The + 1 makes position count from 1: with 20 levels on page 1, position 1 gives 20 - 1 - 8 +
    // 1 = 12, the level that levelOn returns for button 0.
    const int64_t level =
        maxLevel() - position - static_cast<int64_t>(SELECT_ITEM_MAX) * m_SelectItemPage + 1;
    // A position past the lowest level gives a value below 1 and leaves the earlier choice in
    // place.
    if (level >= 1) m_BossLv = level;
    SetText(m_BossLvTxt, std::to_string(m_BossLv));
}

void mbView_SelectEvent3::OnClick_CloseWin(bool enable) {
    if (!isEventState()) return;
    ActiveWin(false);
    show(m_ItemInfoWin, false);
    // The view is enabled again when enable is false; picking a level passes true and skips this
    // step.
    if (!enable) setEnableView(true);
    if (auto* w = windows()) w->setWindowObj({});
}

void mbView_SelectEvent3::OnClick_SelectItemArrow(int step) {
    const int last = lastPageOf(maxLevel());
    m_SelectItemPage += step;
    // Paging wraps at both ends: back from page 0 goes to the last page, and forward from the last
    // page to 0. With a single page, either arrow stays on page 0.
    if (m_SelectItemPage < 0)
        m_SelectItemPage = last;
    else if (m_SelectItemPage > last)
        m_SelectItemPage = 0;
    SetSelectBossLv();
}

void mbView_SelectEvent3::UpdatePageNum(int lastPage) {
    // The icons form a window that slides along with the page. On page 6 the first icon stands for
    // page 2 and is numbered 3, and the fifth is the current page, numbered 7. Icons past the last
    // page are hidden.
    const int first = firstIconPage(m_SelectItemPage);
    const auto icons = childrenOf(m_PageParentObj);
    for (size_t i = 0; i < icons.size(); ++i) {
        const int page = first + static_cast<int>(i);
        GameObject& object = icons[i]->gameObject();
        object.setActive(page <= lastPage);
        if (auto icon = object.getComponent<UI::mbUI_ChallengePageIcon>()) {
            icon->setEnable(page == m_SelectItemPage);
            icon->setPageNumber(page + 1);
        }
    }
}

// ---------------------------------------------------------------- start, boards and leaving

void mbView_SelectEvent3::OnClick_QuestSortiePreparations() {
    if (!isEventState()) return;
    auto& session = Sys::cGlobalValue::instance();
    // The level is stored in the session before the checks below, so it is set even when no stage
    // is found or the keys run short.
    session.pointRankingBossLevel = m_BossLv;
    if (!m_Info) return;
    // Points into m_Info's stage list, so it is valid for this call and must not be kept. A level
    // without a stage ends the call with no window opened.
    const Network::cPointRankingStageInfo* stage = nullptr;
    for (const auto& s : m_Info->stage_list)
        if (s.boss_level == m_BossLv) {
            stage = &s;
            break;
        }
    if (!stage) return;
    // Holding exactly the cost is enough. The keys are merely compared here, not deducted; the
    // cost goes to the session along with the stage.
    if (m_Info->remain_item_count >= stage->rengoku_key) {
        session.setPlayDifficulty(GM::eDifficulty::Easy);
        session.setStageId(stage->stage_id);
        session.setPlayCategory(GM::eStageCategory::Ranking);
        session.pointRankingRengokuKey = stage->rengoku_key;
        OpenWin(WINDOW_QUEST_SORTIE_PREPARATIONS, {});
        return;
    }
    OpenWin(WINDOW_ANNOUNCE2, {});
    // The notice is looked up after OpenWin, because windowObj() must already be the announcement
    // window. With 3 keys held and a cost of 5, its text gets the missing 2.
    if (Ref<GameObject> window = windowObj()) m_Notice = window->getComponentInChildren<mbUI_Notice>(true);
    if (auto* notice = m_Notice.get())
        notice->setText(format(GM::cLocalize::Get("PointRanking_NonKeyText"),
                               stage->rengoku_key - m_Info->remain_item_count));
}

void mbView_SelectEvent3::OnClick_Ranking(bool isTotal) {
    if (!isEventState()) return;
    setBgFade(false);
    Ref<mbView_SelectEvent3> self(this);
    m_IsTotal = isTotal;
    changeView(
        eView::PointRanking,
        [self] {
            if (auto* v = self.get()) v->activeGenericShortcutDelegate();
        },
        true);
    // Unloads the unit icons on the way out; going back and changeViewFunction do the same, and
    // the next getEventStageList requests them again.
    Common::cUnitIcon::Unload();
}

void mbView_SelectEvent3::OnClick_RankingButton() {
    OnClick_Ranking(scrollerOnTotal());
}

void mbView_SelectEvent3::SetRanking(bool isTotal) {
    // Sets the flag that OnEnter reads and also turns the scroller directly, so the board's choice
    // takes effect whether this runs before or after the screen is entered.
    m_IsTotal = isTotal;
    if (auto* scroll = m_Scroll.get()) scroll->setCurrentIndex(isTotal ? 0 : 1);
    SetRankingBtnImg(scrollerOnTotal());
}

void mbView_SelectEvent3::OnLeave(OnLeaveHandler handler) {
    mbView_SelectEventCommon::OnLeave(std::move(handler));
    show(m_ItemInfoWin, false);
    DeleteWin();
    // Reward rows are dropped on leaving and built again by OnClick_Reward, while the neighbour
    // rows stay until CreateNearRanking next clears them.
    for (Transform* child : childrenOf(m_RewardScrollParent)) destroy(Ref<GameObject>(&child->gameObject()));
    // Remembers the page for the next OnEnter, and must come before the lines below, which pass
    // the same value to the board.
    m_IsTotal = scrollerOnTotal();
    // The point ranking board, entered by now, opens on the page this screen showed.
    if (auto* views = mbViewController::instance())
        if (auto current = views->GetCurrentViewBase())
            if (auto board = current->gameObject().getComponent<mbView_PointRanking>())
                board->IsTotal(m_IsTotal);
}

void mbView_SelectEvent3::OnClick_Back() {
    mbView_SelectEventCommon::OnClick_Back();
    Common::cUnitIcon::Unload();
}

void mbView_SelectEvent3::changeViewFunction() {
    mbView_SelectEventCommon::changeViewFunction();
    Common::cUnitIcon::Unload();
}

void mbView_SelectEvent3::startCurrentViewDirection(bool isInDirection, bool isAuto) {
    startDirectionOverWindows(isInDirection, isAuto);
}

bool mbView_SelectEvent3::isEventEnd() {
    // The event counts as ended while no reply has been stored, and afterwards as soon as less
    // than one full second remains.
    return !m_Info || Sys::mbServerTimeManager::getRemainSeconds(m_Info->end_date) < 1;
}

}  // namespace Braxo::View
