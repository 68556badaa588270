/*
 * Lets the player open a weekday's quests, release a locked weekday for gems, and pick a stage to
 * start. Entering requests the day list once per visit; setStageList stores the reply in the
 * shared list and fills the day buttons from it, and a reply to a release takes the same path. A
 * tap on a day then leads to its stage rows, the release confirmation or the time-limit dialog,
 * judged by that list and the server clock. m_selectDayOfWeek carries the chosen day through these
 * steps, and m_isViewStageList tells the back key which of the two lists it leaves. Replies and
 * window callbacks can come late, so they hold the view by Ref and test it before use.
 */
#include "screens/quests/view_select_daily.h"

#include "content/icon_classes.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/sound/se.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/common_dialog.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/quests/daily_stage_info.h"
#include "screens/quests/window_rule.h"
#include "screens/shop/window_purchase_navigation.h"
#include "screens/shop/window_shop_gem_shop.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/stage_records.h"
#include "server/server_time.h"
#include "server/user_records.h"
#include "story/ui_tutorial.h"

namespace Braxo::UI {

void mbUI_DailyQuestButton::describe(Type<mbUI_DailyQuestButton>& type) {
    type.link("m_disableButtonObj", &mbUI_DailyQuestButton::m_disableButtonObj);
    type.link("m_timeLimitText", &mbUI_DailyQuestButton::m_timeLimitText);
    type.link("m_gemImage", &mbUI_DailyQuestButton::m_gemImage);
    type.link("m_bannerImage", &mbUI_DailyQuestButton::m_bannerImage);
}

// The button is filled again for each new list, so the playable look is set first and an empty
// time stamp then overrides it through setLock. An empty stamp therefore locks the button even
// when enable is true.
void mbUI_DailyQuestButton::setParameter(int64_t bannerId, const std::string& limitTimeStamp, bool enable) {
    setEnableButton(enable);
    m_limitTimeStamp = limitTimeStamp;
    // Takes off the gem mark that an earlier setLock may have left on.
    if (auto* gem = m_gemImage.get()) gem->setActive(false);
    if (m_limitTimeStamp.empty()) setLock();
    // Writes the remaining time now rather than at the next update; for a locked day it returns at
    // once and keeps the price text.
    onUpdate();
    startRoutine(loadBanner(bannerId));
}

// The object is an overlay for the disabled look, hence the inverted flag. It changes the look
// only: whether the button takes taps is set apart from this, in setStageList.
void mbUI_DailyQuestButton::setEnableButton(bool enable) {
    if (auto* overlay = m_disableButtonObj.get()) overlay->setActive(!enable);
}

// Puts the release price where the remaining time stood. The time stamp is left to the caller,
// which must have it empty or clear it, or onUpdate would write the time over the price.
void mbUI_DailyQuestButton::setLock() {
    setEnableButton(false);
    if (auto* text = m_timeLimitText.get())
        text->setText(format(GM::cLocalize::Get("DailyReleaseCondition"),
                             Sys::cGlobalValue::instance().costOfOpenDailyStage()));
    if (auto* gem = m_gemImage.get()) gem->setActive(true);
}

// Counts down a playable day and turns it into a locked one when its time is over. An empty stamp
// marks a locked day, whose price text must stay.
void mbUI_DailyQuestButton::onUpdate() {
    if (m_limitTimeStamp.empty()) return;
    const std::string left = Sys::mbServerTimeManager::getRemainTimeText(m_limitTimeStamp);
    // The end is recognised by the text itself, so getRemainTimeText has to return exactly the
    // localized TimeLimitOver string for the lock to happen.
    if (left == GM::cLocalize::Get("TimeLimitOver")) {
        setLock();
        // With the stamp cleared, the next updates stop at the first line, so the lock is applied
        // once.
        m_limitTimeStamp.clear();
        return;
    }
    if (auto* text = m_timeLimitText.get()) text->setText(left);
}

// Starts the banner download and looks once a frame until it is there; the material and sprite are
// asked for only after that.
Routine mbUI_DailyQuestButton::loadBanner(int64_t bannerId) {
    Common::cStageBanner::Download(false);
    while (!Common::cStageBanner::IsDownloaded()) co_await nextFrame();
    // Fetched after the wait, not before, since the image may have gone while frames passed.
    if (auto* image = m_bannerImage.get()) {
        image->setMaterial(Common::cStageBanner::GetButtonMaterial(bannerId));
        image->setSprite(Common::cStageBanner::GetButtonSprite(bannerId));
    }
}

}  // namespace Braxo::UI

namespace Braxo::View {

using Sys::cGlobalValue;

// Null until a first list has come, so code reached by a tap has to test it. Being static, it
// outlasts a single screen, which lets a failed request fall back on the days of an earlier visit.
std::shared_ptr<Network::cDailyStageList> mbView_SelectDaily::m_stageList;

namespace {
constexpr int64_t kDailyBannerBase = 2000000000;  // category 2, chapter d: 2e9 + d × 1e6
constexpr int64_t kChapterStep = 1000000;
constexpr int kTapSound = static_cast<int>(Sys::eSeId::UI_PUB_tap_general);
// The day list scrolls only with two rows or more, or with a difficulty above Ultra.
constexpr int kScrollingRows = 2;
// Compared with the absolute vertical speed: at 0.1 or below the description counts as standing
// still.
constexpr float kSettledScrollSpeed = 0.1f;

void tapSound() {
    Sys::cSe::Play(static_cast<Sys::eSeId>(kTapSound), false);
}
}  // namespace

void mbView_SelectDaily::describe(Type<mbView_SelectDaily>& type) {
    type.field("m_dailyQuestList", &mbView_SelectDaily::m_dailyQuestList);
    type.link("m_dayOfWeekScrollRect", &mbView_SelectDaily::m_dayOfWeekScrollRect);
    type.link("m_openQuest", &mbView_SelectDaily::m_openQuest);
    type.link("m_openQuestParent", &mbView_SelectDaily::m_openQuestParent);
    type.link("m_openQuestPrefab", &mbView_SelectDaily::m_openQuestPrefab);
    type.link("m_descriptionObj", &mbView_SelectDaily::m_descriptionObj);
    type.link("m_descriptionText", &mbView_SelectDaily::m_descriptionText);
    type.link("m_descriptionScrollRect", &mbView_SelectDaily::m_descriptionScrollRect);
    type.field("m_descriptionScrollThreshold", &mbView_SelectDaily::m_descriptionScrollThreshold);
    type.link("m_GemShortageText", &mbView_SelectDaily::m_GemShortageText);
    type.link("m_GemShortageCount", &mbView_SelectDaily::m_GemShortageCount);
    type.link("m_GemShopButtonObj", &mbView_SelectDaily::m_GemShopButtonObj);
    type.link("m_GemShortageConfirmText", &mbView_SelectDaily::m_GemShortageConfirmText);
    type.link("m_dailyQuestAnimator", &mbView_SelectDaily::m_dailyQuestAnimator);
    type.method("OnClick_DayOfWeek", &mbView_SelectDaily::OnClick_DayOfWeek);
    type.method("OnClick_ReleaseQuest", &mbView_SelectDaily::OnClick_ReleaseQuest);
    type.method("OnClick_Close", &mbView_SelectDaily::OnClick_Close);
    type.method("OnClick_GemShop", &mbView_SelectDaily::OnClick_GemShop);
    type.method("OnClick_ReleaseDailyDetailInfo", &mbView_SelectDaily::OnClick_ReleaseDailyDetailInfo);
    type.method("OnClick_Back", &mbView_SelectDaily::OnClick_Back);
    type.method("OnClick_ReturnSelectDayOfWeek", &mbView_SelectDaily::OnClick_ReturnSelectDayOfWeek);
}

// Gives null both for a missing object and for one without a direction, so callers need a single
// test. The raw pointer is for use at once, not for keeping across frames.
mbViewDirection* mbView_SelectDaily::directionOf(GameObject* object) {
    if (!object) return nullptr;
    auto direction = object->getComponent<mbViewDirection>();
    return direction.get();
}

void mbView_SelectDaily::closeLoading() {
    if (auto* w = windows()) w->CloseLoading();
}

// ---------------------------------------------------------------- entering and the list

void mbView_SelectDaily::OnEnter(OnEnterHandler handler) {
    mbView_SelectStageBase::OnEnter(std::move(handler));
    // The flag inside getStageList lets a second call in the same visit pass without another
    // request.
    getStageList();
    CreateGenericShortcut(nullptr);
    // While no window is open this screen reads the back key itself, in onUpdate, so the manager
    // must not act on it too.
    Sys::mbBackButtonManager::enableBackButton(false);
    startRoutine(Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::DairyQuestFirst, 1.0f, "", -1, false));
}

// Sends one request per visit. OnLeave and OnClick_ReturnSelectDayOfWeek clear the flag; a failed
// reply does not, so a new attempt needs the screen to be left and entered again.
void mbView_SelectDaily::getStageList() {
    if (m_isStageGetFlag) return;
    // Both reply paths close this again, through setStageList or onFailedGetDailyStageList;
    // onUpdate does nothing while it is open.
    if (auto* w = windows()) w->OpenLoading(&gameObject(), nullptr);
    Network::cNetworkListenerManager::GetDailyStageList(this);
    // The description belongs to a chosen day and comes back in delaySetDayOfWeekParameter.
    if (auto* description = m_descriptionObj.get()) description->setActive(false);
    m_isStageGetFlag = true;
    // Set once here for the visit: OnClick_SelectStage later sets just the stage id.
    cGlobalValue::instance().setPlayCategory(GM::eStageCategory::Daily);
}

// Shared by the first request and by a release. The list must not be null, as it is read right
// after being stored; both callers test it first.
void mbView_SelectDaily::setStageList(std::shared_ptr<Network::cDailyStageList> stageList) {
    // Remembers the server's weekday on which the list came, so that OnClick_DayOfWeek can tell
    // when the day has changed since.
    m_prevDayOfWeek = Network::cDailyStageList::today();
    m_stageList = std::move(stageList);
    // A locked day opens the release confirmation; without that window there is nothing to tap.
    const bool releasable =
        static_cast<bool>(mbWindowController::GetTargetObj(WINDOW_CONFIRM_PURCHASE_GEM, m_WindowsObj));
    for (size_t k = 0; k < m_dailyQuestList.size(); ++k) {
        auto* button = m_dailyQuestList[k].get();
        if (!button) continue;
        const int day = static_cast<int>(k) + 1;
        std::string stamp;
        // A day beyond the end of the list keeps an empty stamp, which setParameter shows as
        // locked.
        if (static_cast<size_t>(day) < m_stageList->release_day_of_week.size())
            stamp = m_stageList->release_day_of_week[static_cast<size_t>(day)].end_date;
        const bool enable = m_stageList->checkEnableDayOfWeekQuest(day);
        // The banner id follows from the day: day 3 gives 2000000000 + 3 × 1000000 = 2003000000.
        button->setParameter(kDailyBannerBase + day * kChapterStep, stamp, enable);
        // A locked day still takes taps if it can be released, because that tap is what opens the
        // confirmation.
        if (auto tap = button->gameObject().getComponentInChildren<Button>(true))
            tap->setInteractable(enable || releasable);
    }
    closeLoading();
    Sys::mbBackButtonManager::enableBackButton(false);
}

// Stores the list, then chooses which of the two lists the screen comes in with. An empty reply is
// handled as a failure.
void mbView_SelectDaily::onSuccessGetDailyStageList(Network::cReply<Network::cDailyStageList> stageList) {
    if (!stageList) {
        onFailedGetDailyStageList(Network::cErrorCode::Error_Unknown);
        return;
    }
    // The reply is moved away here, so the code below reads m_stageList instead.
    setStageList(std::move(stageList));
    const auto& days = m_stageList->release_day_of_week;
    // False only for a chosen day that the list holds and that is no longer playable; -1 means
    // that no day has been chosen yet.
    const bool dayStillOpen = m_selectDayOfWeek < 0 ||
                              static_cast<size_t>(m_selectDayOfWeek) >= days.size() ||
                              m_stageList->checkEnableDayOfWeekQuest(m_selectDayOfWeek);
    Ref<mbView_SelectDaily> self(this);
    // The stage rows return only after a stage start, which OnLeave notes in m_isStageStartFlag,
    // and only if they were showing and their day is still open.
    if (dayStillOpen && m_isViewStageList && m_isStageStartFlag) {
        startWaitUnloadAssets([self] {
            if (auto* view = self.get()) view->inStageList();
        });
        return;
    }
    // Cleared so that the back key leaves the screen instead of turning to a day list that is
    // already showing.
    m_isViewStageList = false;
    startWaitUnloadAssets([self] {
        if (auto* view = self.get()) view->inDailyWeekList();
    });
}

// The screen comes in as it stands: the days of the last list, or, with none yet, days that take
// no taps; the back key and the menu bar leave it, and coming again asks again.
void mbView_SelectDaily::onFailedGetDailyStageList(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
    closeLoading();
    Sys::mbBackButtonManager::enableBackButton(false);
    // An older list keeps its buttons usable after a failure. Without one a tap could lead
    // nowhere, as OnClick_DayOfWeek returns at once.
    if (!m_stageList)
        for (const auto& entry : m_dailyQuestList)
            if (auto* button = entry.get())
                if (auto tap = button->gameObject().getComponentInChildren<Button>(true))
                    tap->setInteractable(false);
    m_isViewStageList = false;
    Ref<mbView_SelectDaily> self(this);
    startWaitUnloadAssets([self] {
        if (auto* view = self.get()) view->inDailyWeekList();
    });
}

// Repeats the tap on the remembered day. OnLeave destroyed the rows, so they are built again, and
// the day passes the same checks as for a real tap.
void mbView_SelectDaily::inStageList() {
    OnClick_DayOfWeek(m_selectDayOfWeek);
    if (auto* days = m_dayOfWeekScrollRect.get()) days->gameObject().setActive(false);
    if (auto* rows = m_openQuestParent.get()) rows->setActive(true);
    startCurrentViewDirection(true, false);
}

// Starts the change to the days and also sets both parts directly, so the stage panel is off when
// the screen itself comes in.
void mbView_SelectDaily::inDailyWeekList() {
    changeContent(false);
    if (auto* days = m_dayOfWeekScrollRect.get()) days->gameObject().setActive(true);
    if (auto* panel = m_openQuest.get()) panel->setActive(false);
    startCurrentViewDirection(true, false);
}

// ---------------------------------------------------------------- days and stages

void mbView_SelectDaily::OnClick_DayOfWeek(int dayOfWeek) {
    if (!m_stageList) return;
    // Stored before the checks, because the release request, the shortage text and the description
    // all read the day from this member.
    m_selectDayOfWeek = dayOfWeek;
    // The range test comes first, so checkReleaseDayOfWeek is asked only about days the list
    // holds.
    const bool released = dayOfWeek >= 0 &&
                          static_cast<size_t>(dayOfWeek) < m_stageList->release_day_of_week.size() &&
                          m_stageList->checkReleaseDayOfWeek(dayOfWeek);
    // When the server clock no longer confirms the weekday on which the list came, the list is out
    // of date for the ordinary days. A day that was released stays open to the check below.
    if (!Sys::mbServerTimeManager::checkDayOfWeek(m_prevDayOfWeek) && !released) {
        openLimitOverDialog();
        return;
    }
    if (m_stageList->checkEnableDayOfWeekQuest(dayOfWeek))
        openDayOfWeekStageList();
    else
        openReleaseDayOfWeekWindow(dayOfWeek);
}

// Its button leaves the screen through OnClick_ReturnSelectDayOfWeek, which also clears the
// request flag, so the next visit fetches a new list.
void mbView_SelectDaily::openLimitOverDialog() {
    OpenWin(WINDOW_LIMIT_OVER_QUEST, nullptr);
    Ref<mbView_SelectDaily> self(this);
    mbWindow_CommonDialog::SetTimeLimitOver(windowObj(), GM::cLocalize::Get("Window_TimeLimitOverTitle"),
                                            GM::cLocalize::Get("Window_TimeLimitOverText"), [self] {
                                                if (auto* view = self.get())
                                                    view->OnClick_ReturnSelectDayOfWeek();
                                            });
}

// Builds one row for each group that is open on the chosen day. Without parent, prefab or list
// nothing changes and the days stay in view.
void mbView_SelectDaily::openDayOfWeekStageList() {
    auto* parent = m_openQuestParent.get();
    auto* prefab = m_openQuestPrefab.get();
    if (!parent || !prefab || !m_stageList) return;
    // Runs from the last child down, so the remaining indexes hold whether a child goes at once or
    // later.
    for (size_t i = parent->transform().childCount(); i-- > 0;)
        destroy(&parent->transform().child(i).gameObject());
    const std::vector<int64_t> groups = m_stageList->getOpenDailyStageList(m_selectDayOfWeek);
    Ref<mbView_SelectDaily> self(this);
    for (int64_t group : groups) {
        Ref<GameObject> row = instantiate(*prefab, &parent->transform());
        row->transform().setLocalPosition({0, 0, 0});
        row->transform().setLocalScale({1, 1, 1});
        // The row reports a tap with its day and stage id. The callback holds the view by Ref, as
        // a row does not keep the view alive.
        if (auto info = row->getComponent<UI::mbUI_DailyStageInfo>())
            info->setParameter(m_selectDayOfWeek, group, *m_stageList, [self](int day, int64_t stageId) {
                if (auto* view = self.get()) view->OnClick_SelectStage(day, stageId);
            });
    }
    changeContent(true);
    // The number of rows goes along because the routine decides from it whether the list needs its
    // scroll bar.
    startRoutine(delaySetDayOfWeekParameter(static_cast<int>(groups.size())));
}

void mbView_SelectDaily::changeContent(bool toStageList) {
    startRoutine(changeContentRoutine(toStageList));
}

// Swaps the days and the stage panel: toStageList makes the days leave and the stages come, false
// the reverse. A part that is not there is skipped.
Routine mbView_SelectDaily::changeContentRoutine(bool toStageList) {
    GameObject* days = m_dayOfWeekScrollRect ? &m_dayOfWeekScrollRect->gameObject() : nullptr;
    GameObject* stages = m_openQuest.get();
    GameObject* leaving = toStageList ? days : stages;
    GameObject* coming = toStageList ? stages : days;
    if (leaving) {
        // The leaving part has to be active for its movement to be seen; one without a direction
        // has no movement and is switched off at once.
        leaving->setActive(true);
        if (auto* out = directionOf(leaving))
            out->startDirection(false, true, false);
        else
            leaving->setActive(false);
    }
    if (coming) {
        coming->setActive(true);
        if (auto* in = directionOf(coming)) in->startDirection(true, false, false);
    }
    // OnClick_Back reads this to choose between returning to the days and leaving the screen.
    m_isViewStageList = toStageList;
    // Nothing is waited for here; this statement is what makes the function a coroutine that
    // startRoutine can take.
    co_return;
}

// Shows the text of the chosen day and decides, once the layout has settled, whether it may
// scroll. Day 3 reads the entry DailyDescription_03.
Routine mbView_SelectDaily::delaySetDayOfWeekParameter(int rowCount) {
    auto* description = m_descriptionObj.get();
    if (description) description->setActive(true);
    if (auto* text = m_descriptionText.get())
        text->setText(GM::cLocalize::Get(format("DailyDescription_{0:D2}", m_selectDayOfWeek)));
    auto* scroll = m_descriptionScrollRect.get();
    if (!scroll) co_return;
    scroll->setVerticalNormalizedPosition(1);
    scroll->setVertical(true);
    // Gives the new text and rows a frame to be laid out before the scroll position is set again
    // and the height is read.
    co_await nextFrame();
    if (auto* panel = m_openQuest.get())
        if (auto list = panel->getComponentInChildren<ScrollRect>(true)) {
            list->setVertical(true);
            // One row with nothing above Ultra hides the bar; two rows, or one with a higher
            // difficulty, show it.
            const bool scrolls =
                rowCount >= kScrollingRows || (m_stageList && m_stageList->enableOverUltra());
            if (auto bar = list->verticalScrollbar()) bar->gameObject().setActive(scrolls);
        }
    // The scroll is fetched again after each wait, since the screen may have lost it in the
    // meantime.
    if ((scroll = m_descriptionScrollRect.get())) scroll->setVerticalNormalizedPosition(1);
    while ((scroll = m_descriptionScrollRect.get()) && std::abs(scroll->velocity().y) > kSettledScrollSpeed)
        co_await nextFrame();
    if (!(scroll = m_descriptionScrollRect.get())) co_return;
    auto* text = m_descriptionText.get();
    // Only a text higher than the threshold may be scrolled: with the default 250, a height of 250
    // stays fixed and 251 scrolls.
    scroll->setVertical(text && text->preferredHeight() > m_descriptionScrollThreshold);
}

void mbView_SelectDaily::OnClick_SelectStage(int dayOfWeek, int64_t stageId) {
    if (!m_stageList) return;
    for (const auto& entry : m_stageList->daily_stage_list) {
        if (entry.stage_id != stageId) continue;
        // Tested again at the tap, because the day can run out while its rows are on screen. The
        // limit dialog then opens and the stage id stays unset.
        if (!m_stageList->checkEnableDayOfWeekQuest(dayOfWeek)) {
            openLimitOverDialog();
            return;
        }
        break;
    }
    // Set before the window opens, so the choice is in place when the window starts.
    cGlobalValue::instance().setStageId(stageId);
    OpenWin(WINDOW_QUEST_SORITE_PREPARATIONS, nullptr);
    Sys::mbBackButtonManager::enableBackButton(true);
    // Tells onUpdate to leave the back key setting alone while this window is open; it is reset
    // once no window is current.
    m_isOpenQuestSortie = true;
}

void mbView_SelectDaily::updateClearInfo(const Network::cStageResultInfo& resultInfo) {
    auto* parent = m_openQuestParent.get();
    if (!parent) return;
    for (auto& row : parent->getComponentsInChildren<UI::mbUI_DailyStageInfo>(true))
        row->updateParameter(resultInfo);
}

// ---------------------------------------------------------------- releasing a day

void mbView_SelectDaily::openReleaseDayOfWeekWindow(int dayOfWeek) {
    OpenWin(WINDOW_CONFIRM_PURCHASE_GEM, nullptr);
    // Read after OpenWin, since this is how the opened window is reached; it is empty if none was
    // opened.
    Ref<GameObject> window = windowObj();
    if (!window) return;
    window->transform().setAsLastSibling();
    // The day is padded to four digits in this key, so day 3 reads
    // ReleaseDailyQuest_DayOfWeek_0003, and the price is put into the text found there.
    if (auto confirm = window->getComponent<mbWindow_ConfirmGem>()) {
        confirm->setText(format(GM::cLocalize::Get(format("ReleaseDailyQuest_DayOfWeek_{0:D4}", dayOfWeek)),
                                cGlobalValue::instance().costOfOpenDailyStage()));
        confirm->setGemCount(cGlobalValue::instance().gem());
    }
}

// Ends in one of three ways: the shortage window, a request to the server, or the notice that
// nothing can be released now. The chosen day is the one stored by OnClick_DayOfWeek.
void mbView_SelectDaily::OnClick_ReleaseQuest() {
    const int64_t price = cGlobalValue::instance().costOfOpenDailyStage();
    // Exactly the price is enough: with a price of 50, 50 gems pass and 49 do not. This is the
    // game's own count, and the server may still refuse with Error_GemNotWorth.
    if (cGlobalValue::instance().gem() < price) {
        tapSound();
        openGemShortageWindow();
        return;
    }
    if (m_stageList && m_stageList->is_able_release) {
        // No tap sound on this path: the reply plays its own, one for success and one for failure.
        Network::cNetworkListenerManager::ReleaseDailyStage(this, m_selectDayOfWeek);
        if (auto* w = windows()) w->OpenLoading(&gameObject(), nullptr);
        return;
    }
    tapSound();
    openNotAbleReleaseDaily();
}

void mbView_SelectDaily::openGemShortageWindow() {
    // Taken before the next OpenWin, after which windowObj gives the shortage window.
    Ref<GameObject> confirm = windowObj();
    OpenWin(WINDOW_GEM_SHORTAGE, confirm);
    Ref<GameObject> window = windowObj();
    if (window) window->transform().setAsLastSibling();
    if (auto* text = m_GemShortageText.get())
        text->setText(GM::cLocalize::Get(format("DailyReleaseGemShortage_{0:D4}", m_selectDayOfWeek)));
    setGemShortageCount();
    // The button and the text below follow the same setting, so the text mentions the shop only
    // when its button is shown.
    const bool noShop = Sys::cDebugSetting::isNoGemShop();
    if (auto* shop = m_GemShopButtonObj.get()) shop->setActive(!noShop);
    if (auto* text = m_GemShortageConfirmText.get())
        text->setText(GM::cLocalize::Get(noShop ? "GemShortage_NoGemShop" : "GemShortage_GemShop"));
}

// The missing gems as this game counts them. When the server finds too few where the game's count
// suffices, that count is out of date: the line stays empty until the user's values come again.
void mbView_SelectDaily::setGemShortageCount() {
    auto* count = m_GemShortageCount.get();
    if (!count) return;
    // A price of 50 with 30 gems gives 20 and shows the line; 50 gems or more give 0 or less and
    // hide it.
    const int64_t missing = cGlobalValue::instance().costOfOpenDailyStage() - cGlobalValue::instance().gem();
    count->gameObject().setActive(missing > 0);
    if (missing > 0) count->setText(format(GM::cLocalize::Get("ShopUIShortagePossession"), missing));
}

void mbView_SelectDaily::openNotAbleReleaseDaily() {
    // The confirmation is kept here because the dialog's button has to make it the current window
    // again.
    Ref<GameObject> confirm = windowObj();
    OpenWin(WINDOW_COMMON, confirm);
    Ref<GameObject> window = windowObj();
    if (!window) return;
    window->transform().setAsLastSibling();
    auto dialog = window->getComponent<mbWindow_CommonDialog>();
    if (!dialog) return;
    // Both stay 0 when there is no list or its time stamp cannot be read, which shows as 00:00.
    // Otherwise 5 and 30 become 05:30.
    int hour = 0, minute = 0;
    if (m_stageList)
        if (auto next = Sys::parseServerDateTime(m_stageList->next_maintenance_timestamp)) {
            hour = next->hour();
            minute = next->minute();
        }
    dialog->setText(
        GM::cLocalize::Get("Title_NotAbleReleaseDaily"),
        format(GM::cLocalize::Get("Text_NotAbleReleaseDaily"), format("{0:D2}:{1:D2}", hour, minute)));
    Ref<mbView_SelectDaily> self(this);
    Ref<GameObject> dialogObject = window;
    dialog->setTapFunction(
        [self, dialogObject, confirm] {
            if (auto* d = dialogObject.get()) d->setActive(false);
            if (auto* view = self.get()) {
                // Makes the confirmation current again before showing it, so that closing works on
                // it and not on the hidden dialog.
                if (auto* w = view->windows()) w->setWindowObj(confirm);
                if (auto* c = confirm.get()) c->setActive(true);
            }
        },
        GM::cLocalize::Get("Button_NotAbleReleaseDaily"), false);
}

void mbView_SelectDaily::onSuccessReleaseDailyStage(Network::cReply<Network::cDailyStageList> stageList) {
    if (!stageList) {
        onFailedReleaseDailyStage(Network::cErrorCode::Error_Unknown);
        return;
    }
    // A reply with no stages and no permission is a refusal, not a new list. Only its two release
    // values are copied, so the days already known stay in place.
    if (!stageList->is_able_release && stageList->daily_stage_list.empty()) {
        if (m_stageList) {
            m_stageList->is_able_release = false;
            m_stageList->next_maintenance_timestamp = stageList->next_maintenance_timestamp;
        }
        // Called after the copy, because the dialog it opens reads the maintenance time from
        // m_stageList.
        onFailedReleaseDailyStage(Network::cErrorCode::Error_NotAbleReleaseDaily);
        return;
    }
    Sys::cSe::Play(Sys::eSeId::UI_PUB_execution, false);
    setStageList(std::move(stageList));
    Ref<mbView_SelectDaily> self(this);
    // The current window is cleared only once closing is done; from then on onUpdate gives the
    // back key to this screen.
    if (auto* w = windows())
        w->closeWindow([self] {
            if (auto* view = self.get())
                if (auto* controller = view->windows()) controller->setWindowObj({});
        });
    // The release has cost gems, so the user's values are fetched again; the reply renews the menu
    // bar.
    Network::cNetworkListenerManager::getUserInfo(this);
}

// Two codes open a window of their own; for others the confirmation simply stays. In each case the
// loading that OnClick_ReleaseQuest opened is closed.
void mbView_SelectDaily::onFailedReleaseDailyStage(int errorCode) {
    tapSound();
    if (errorCode == Network::cErrorCode::Error_NotAbleReleaseDaily)
        openNotAbleReleaseDaily();
    else if (errorCode == Network::cErrorCode::Error_GemNotWorth) {
        openGemShortageWindow();
        // The server counted fewer gems than the game did, so the count is fetched again, and
        // onSuccessGetUserInfo then fills in the missing amount.
        Network::cNetworkListenerManager::getUserInfo(this);
    }
    closeLoading();
    Sys::mbBackButtonManager::enableBackButton(false);
}

// The reply itself is not read; the gem line is worked out from the shared values.
void mbView_SelectDaily::onSuccessGetUserInfo(Network::cReply<Network::cUserInfo>) {
    updateGenericShortcut();
    if (auto* w = windows())
        if (Ref<GameObject> current = w->windowObj())
            if (mbWindowController::windowName(*current) == WINDOW_GEM_SHORTAGE) setGemShortageCount();
}

void mbView_SelectDaily::onFailedGetUserInfo(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
}

// ---------------------------------------------------------------- windows and leaving

void mbView_SelectDaily::OnClick_Close() {
    Ref<mbView_SelectDaily> self(this);
    if (auto* w = windows())
        w->closeWindow([self] {
            if (auto* view = self.get())
                if (auto* controller = view->windows()) controller->setWindowObj({});
        });
}

void mbView_SelectDaily::OnClick_GemShop() {
    // Looked up before the current window is cleared, then handed to the shop together with this
    // view.
    Ref<GameObject> shortage = GetTargetWin(WINDOW_GEM_SHORTAGE);
    if (auto* w = windows()) w->setWindowObj({});
    mbWindow_ShopGemShop::GemShop(Ref<mbView_Base>(this), shortage);
}

void mbView_SelectDaily::OnClick_ReleaseDailyDetailInfo() {
    SetGenericShortcutAsLastSibling();
    OpenWin(WINDOW_DETAIL_INFO, nullptr);
    Ref<GameObject> window = windowObj();
    if (auto rule = window ? window->getComponent<mbWindow_Rule>() : Ref<mbWindow_Rule>())
        rule->SetReleaseDailyDetailText();
}

void mbView_SelectDaily::OnClick_Back() {
    // The first back returns to the days and the next one leaves, as changeContentRoutine clears
    // the flag in between.
    if (m_isViewStageList) {
        changeContent(false);
        return;
    }
    Ref<mbView_SelectDaily> self(this);
    if (auto* views = mbViewController::instance())
        views->BackView(true, true, [self] {
            if (auto* view = self.get()) view->activeGenericShortcutDelegate();
        });
}

// Unlike OnClick_Back this leaves the screen even from the stage rows, and the next visit starts
// with the days and a new request.
void mbView_SelectDaily::OnClick_ReturnSelectDayOfWeek() {
    m_isStageGetFlag = false;
    m_isViewStageList = false;
    Ref<mbView_SelectDaily> self(this);
    if (auto* views = mbViewController::instance())
        views->BackView(true, true, [self] {
            if (auto* view = self.get()) view->activeGenericShortcutDelegate();
        });
}

void mbView_SelectDaily::onUpdate() {
    auto* w = windows();
    // During loading, or with the event system off, neither the key nor its setting is touched.
    if (!w || w->IsOpenLoading() || !Sys::mbBackButtonManager::isEnableEventSystem()) return;
    // With no window the key belongs to this screen; with one open it goes to the manager.
    if (!w->windowObj()) {
        Sys::mbBackButtonManager::enableBackButton(false);
        m_isOpenQuestSortie = false;
        if (Input::backDown()) OnClick_Back();
    } else if (!m_isOpenQuestSortie) {
        Sys::mbBackButtonManager::enableBackButton(true);
    }
}

void mbView_SelectDaily::OnLeave(OnLeaveHandler handler) {
    mbView_SelectStageBase::OnLeave(std::move(handler));
    m_isStageGetFlag = false;
    m_isStageStartFlag = false;
    if (auto* w = windows()) {
        if (Ref<GameObject> current = w->windowObj()) {
            const std::string name = mbWindowController::windowName(*current);
            // Leaving with this window open is taken as a stage start, which lets the next list
            // reply bring the rows back.
            if (name == WINDOW_QUEST_SORITE_PREPARATIONS) m_isStageStartFlag = true;
            if (name == WINDOW_DETAIL_INFO) {
                // The window is destroyed and the reference dropped together, so that no later
                // code works on a window that is gone.
                destroy(current.get());
                w->setWindowObj({});
            }
        }
    }
    Sys::mbBackButtonManager::enableBackButton(true);
    // The rows do not outlive the visit; inStageList builds them anew from the list.
    if (auto* parent = m_openQuestParent.get())
        for (size_t i = parent->transform().childCount(); i-- > 0;)
            destroy(&parent->transform().child(i).gameObject());
}

}  // namespace Braxo::View
