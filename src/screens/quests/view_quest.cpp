/*
 * Asks the server which quest categories are open, builds a button from a prefab for those that
 * have one, and sends the player on to the tapped category's view. Entering the view clears old
 * buttons, sends the request and opens the loading window. The reply fills the list and starts
 * routines that put banners in once their downloads are through; a last routine then closes the
 * loading window, starts the view's entrance and restores the scroll position saved on leaving.
 * After that each button keeps its own countdown and destroys its object when the limit date has
 * passed.
 */
#include "screens/quests/view_quest.h"

#include "content/icon_classes.h"
#include "content/localize.h"
#include "content/resources.h"
#include "core/debug.h"
#include "core/support.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/common_dialog.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "screens/screen_kit.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/stage_records.h"
#include "server/server_time.h"
#include "server/stage_id_converter.h"
#include "server/support.h"
#include "story/ui_tutorial.h"

namespace Braxo::UI {

using GM::eStageCategory;

// Binds the authored members by name, so a renamed member needs its string kept in step with the
// authored data. m_limitDate is not listed because setText fills it at run time.
void mbUI_CategoryButton::describe(Type<mbUI_CategoryButton>& type) {
    type.link("m_bgImage", &mbUI_CategoryButton::m_bgImage);
    type.link("m_titleText", &mbUI_CategoryButton::m_titleText);
    type.link("m_limitText", &mbUI_CategoryButton::m_limitText);
    type.field("m_limitText2", &mbUI_CategoryButton::m_limitText2);
    type.link("m_uniqueValue", &mbUI_CategoryButton::m_uniqueValue);
    type.field("m_releaseConditionObjs", &mbUI_CategoryButton::m_releaseConditionObjs);
    type.link("m_releaseConditionText", &mbUI_CategoryButton::m_releaseConditionText);
    type.field("m_bannerId", &mbUI_CategoryButton::m_bannerId);
}

// Categories that run as numbered events build their key from the id padded to three digits:
// InfiniteTry with id 7 looks up "EventTitle-InfiniteTry007". The others use one fixed key and
// ignore the id. A category not listed gets an empty title.
std::string mbUI_CategoryButton::titleText(eStageCategory category, int64_t eventId) {
    const auto id = static_cast<int32_t>(eventId);
    switch (category) {
        case eStageCategory::Regular:
            return GM::cLocalize::Get("EventTitle-Regular");
        case eStageCategory::Daily:
            return GM::cLocalize::Get("EventTitle-Daily");
        case eStageCategory::Hours:
            return GM::cLocalize::Get("EventTitle-Hours");
        case eStageCategory::InfiniteTry:
            return GM::cLocalize::Get(format("EventTitle-InfiniteTry{0:D3}", id));
        case eStageCategory::Punitive:
            return GM::cLocalize::Get("EventTitle-Punitive");
        case eStageCategory::Ranking:
            return GM::cLocalize::Get(format("EventTitle-PointRanking{0:D3}", id));
        case eStageCategory::TimeAttack:
            return GM::cLocalize::Get(format("EventTitle-TimeRanking{0:D3}", id));
        case eStageCategory::TimesLimited:
            return GM::cLocalize::Get(format("EventTitle-TimeLimited{0:D3}", id));
        case eStageCategory::Ranking2:
            return GM::cLocalize::Get("EventTitle-ScoreRanking");
        case eStageCategory::GetPoint:
            return GM::cLocalize::Get("EventTitle-GetPoint");
        default:
            return "";
    }
}

// The meaning of the number depends on the category: 85 reads "85%" for Regular, but fills a
// localized floor, count, rank or point template elsewhere. For InfiniteTry and Ranking, zero
// means there is nothing to show yet and becomes "--". Categories without a case return an empty
// string, which blanks the authored text.
std::string mbUI_CategoryButton::valueText(eStageCategory category, int64_t value) {
    switch (category) {
        case eStageCategory::Regular:
            return format("{0}%", value);
        case eStageCategory::InfiniteTry:
            return value == 0 ? format(GM::cLocalize::Get("QuestCategory_Floor"), "--")
                              : format(GM::cLocalize::Get("QuestCategory_Floor"), value);
        case eStageCategory::Punitive:
            return format(GM::cLocalize::Get("QuestCategory_Times"), value);
        case eStageCategory::Ranking:
            // The card's caption names the rank already: the value is the place alone.
            return value == 0 ? format(GM::cLocalize::Get("QuestCategory_Rank"), "--")
                              : format(GM::cLocalize::Get("QuestCategory_Rank"), value);
        case eStageCategory::GetPoint:
            return format(GM::cLocalize::Get("EventPointInfo"), value);
        default:
            return "";
    }
}

void mbUI_CategoryButton::setText(Text* text, const std::string& context) {
    if (text) text->setText(context);
}

void mbUI_CategoryButton::setText(eStageCategory category, int64_t value, const std::string& limitDate,
                                  const std::string& limitDate2, int64_t eventId,
                                  const std::string& releaseCondition) {
    // Only stored here: onUpdate draws the countdown from it and removes the button when it runs
    // out. An empty date means no countdown and no removal.
    m_limitDate = limitDate;
    setLimitDate2(limitDate2);
    if (m_uniqueValue) setText(m_uniqueValue.get(), valueText(category, value));
    if (auto* title = m_titleText.get()) title->setText(titleText(category, eventId));
    setReleaseCondition(releaseCondition);
}

void mbUI_CategoryButton::setLimitDate2(const std::string& limitDate2) {
    // An empty date, or one that does not parse, leaves the end-date texts as they were authored.
    if (limitDate2.empty()) return;
    auto date = Sys::parseServerDateTime(limitDate2);
    if (!date) return;
    // Each text has its own template, numbered from one: the text at index 0 uses
    // "Quest_Hours_LimitText1", the next "Quest_Hours_LimitText2". All templates receive the same
    // five date parts, so a prefab with more texts needs as many keys.
    for (size_t i = 0; i < m_limitText2.size(); ++i)
        setText(m_limitText2[i].get(),
                format(GM::cLocalize::Get(format("Quest_Hours_LimitText{0:D1}", static_cast<int>(i) + 1)),
                       date->year(), date->month(), date->day(), date->hour(), date->minute()));
}

void mbUI_CategoryButton::setReleaseCondition(const std::string& releaseCondition) {
    // The marks of a locked category are expected to be active in the prefab. This method can only
    // hide them, so a button once unlocked is not locked again by a later call.
    if (!releaseCondition.empty()) return;
    for (auto& object : m_releaseConditionObjs)
        if (auto* o = object.get()) o->setActive(false);
}

void mbUI_CategoryButton::setBg(eStageCategory category) {
    auto* image = m_bgImage.get();
    if (!image) return;
    const char* sprite = nullptr;
    if (category == eStageCategory::Ranking) sprite = "unique0054";
    if (category == eStageCategory::TimeAttack) sprite = "unique0056";
    if (category == eStageCategory::Ranking2) sprite = "unique0055";
    // Without a sprite of its own the category's image is switched off, so no stale picture shows
    // while the banner loads. setHomeBanner and setBgButtonBanner switch it on again, which is why
    // setBg has to come before them.
    if (!sprite) {
        image->setEnabled(false);
        return;
    }
    image->setMaterial(Common::cUIAtlas::GetMaterial(sprite));
    image->setSprite(Common::cUIAtlas::GetSprite(sprite));
}

void mbUI_CategoryButton::setHomeBanner(int bannerId) {
    auto* image = m_bgImage.get();
    if (!image) return;
    // Zero stands for no banner from the server and falls back to the id authored on the prefab:
    // with m_bannerId 12, a call with 0 shows 12 and a call with 30 shows 30.
    const int id = bannerId == 0 ? m_bannerId : bannerId;
    image->setEnabled(true);
    image->setMaterial(Common::cQuestAtlas::GetMaterial(id));
    image->setSprite(Common::cQuestAtlas::GetSprite(id));
}

void mbUI_CategoryButton::setBgButtonBanner(int64_t eventId) {
    auto* image = m_bgImage.get();
    if (!image) return;
    image->setEnabled(true);
    image->setMaterial(Common::cStageBanner::GetButtonMaterial(eventId));
    image->setSprite(Common::cStageBanner::GetButtonSprite(eventId));
}

void mbUI_CategoryButton::disableBanner() {
    if (auto* image = m_bgImage.get()) image->setEnabled(false);
}

void mbUI_CategoryButton::onUpdate() {
    if (m_limitDate.empty()) return;
    // Passing the limit destroys the whole button object, not just its text. Clearing m_limitDate
    // makes any further call return at the top, so the destruction is requested once.
    if (Sys::mbServerTimeManager::checkPassedTime(m_limitDate)) {
        destroy(Ref<GameObject>(&gameObject()));
        m_limitDate.clear();
        return;
    }
    setText(m_limitText.get(), Sys::mbServerTimeManager::getRemainTimeText(m_limitDate));
}

}  // namespace Braxo::UI

namespace Braxo::View {

using GM::eStageCategory;
using UI::mbUI_CategoryButton;

namespace {

constexpr int64_t kStageBannerIds = 1000000000;  // banner ids above this come from the stage banners

using ScreenKit::logError;

}  // namespace

// OnClick_Category is not registered by name: its listeners are attached in code for each button,
// because they carry that button's category, id and condition.
void mbView_Quest::describe(Type<mbView_Quest>& type) {
    type.link("m_buttonParent", &mbView_Quest::m_buttonParent);
    type.field("m_buttonPrefabList", &mbView_Quest::m_buttonPrefabList);
    type.link("m_limitTexts", &mbView_Quest::m_limitTexts);
    type.link("m_adventureClearRate", &mbView_Quest::m_adventureClearRate);
    type.link("m_pointRankingRank", &mbView_Quest::m_pointRankingRank);
    type.link("m_infiniteTryLevel", &mbView_Quest::m_infiniteTryLevel);
    type.link("m_bossClearCount", &mbView_Quest::m_bossClearCount);
    type.method("OnClick_CloseWindow", &mbView_Quest::OnClick_CloseWindow);
    type.method("OnClick_NumberLimit", &mbView_Quest::OnClick_NumberLimit);
}

// The middle test is a range over the numeric values of eView, so it depends on the order of that
// enum: a view inserted between SelectAdv and SelectEventScore also keeps the scroll position.
bool mbView_Quest::keepsScroll(eView before) {
    const int b = static_cast<int>(before);
    return before == eView::SelectDifficulty ||
           (b >= static_cast<int>(eView::SelectAdv) && b <= static_cast<int>(eView::SelectEventScore)) ||
           before == eView::PointRanking || before == eView::TimeRanking;
}

void mbView_Quest::setText(Text* text, const std::string& context) {
    if (text) text->setText(context);
}

// Looks for the scroll rect upwards from the button parent on every call. It gives null when the
// parent is unset or no scroll rect is found, so callers check the result.
ScrollRect* mbView_Quest::scroll() const {
    auto* parent = m_buttonParent.get();
    if (!parent) return nullptr;
    auto found = parent->getComponentInParent(typeOf<ScrollRect>());
    return found ? found.as<ScrollRect>().get() : nullptr;
}

void mbView_Quest::destroyButtons() {
    if (auto* parent = m_buttonParent.get())
        for (Transform* child : parent->transform().children())
            destroy(Ref<GameObject>(&child->gameObject()));
}

void mbView_Quest::OnEnter(OnEnterHandler handler) {
    mbView_Base::OnEnter(std::move(handler));
    CreateGenericShortcut(nullptr);
    destroyButtons();
    auto* views = mbViewController::instance();
    // The position survives only a return from one of the category views. From elsewhere, or
    // without a view controller, the list starts at the top, which is 1.
    if (!views || !keepsScroll(views->beforeView())) m_scrollPos = 1;
    Sys::cResources::PreloadAssetBundles({"mstagedata"});
    Network::cNetworkListenerManager::GetOpenStageCategory(this);
    if (auto* w = mbWindowController::instance()) w->OpenLoading(&gameObject(), nullptr);
    Common::cQuestAtlas::Download(false);
}

void mbView_Quest::OnLeave(OnLeaveHandler handler) {
    mbView_Base::OnLeave(std::move(handler));
    // The position has to be read before the buttons are destroyed, while the list still has its
    // full content.
    if (auto* list = scroll()) m_scrollPos = list->verticalNormalizedPosition();
    destroyButtons();
    Common::cQuestAtlas::Unload();
}

void mbView_Quest::onSuccessGetOpenStageCategory(
    Network::cReply<Network::cOpenStageCategoryList> categoryList) {
    auto* parent = m_buttonParent.get();
    if (!parent) return;
    // Clears the list again although OnEnter did so, so that a second reply replaces the buttons
    // and does not add to them.
    destroyButtons();
    int scrolling = 0;
    if (categoryList)
        for (const auto& info : categoryList->category_list) {
            // The category is used directly as an index into the prefab list. A negative value
            // turns into a huge size_t, so the one bounds test rejects it as well as categories
            // newer than the list. An empty slot or an open_count of zero also skips the entry.
            const auto index = static_cast<size_t>(info.stage_category);
            if (index >= m_buttonPrefabList.size() || !m_buttonPrefabList[index] || info.open_count == 0)
                continue;
            Ref<GameObject> made = instantiate(*m_buttonPrefabList[index], &parent->transform());
            if (!made) continue;
            auto button = made->getComponentInChildren<mbUI_CategoryButton>(true);
            if (button) {
                button->setText(info.stage_category, info.value, info.limit_date, info.end_date,
                                info.event_id, info.release_condition);
                button->setBg(info.stage_category);
            }
            if (auto tap = made->getComponentInChildren<Button>(true)) {
                // The listener outlives this loop, so it holds copies of the category, id and
                // condition instead of a reference into the reply, and checks its Ref to the view
                // at tap time.
                Ref<mbView_Quest> self(this);
                const auto category = info.stage_category;
                const int64_t id = info.event_id;
                const std::string condition = info.release_condition;
                tap->onClick().addListener([self, category, id, condition] {
                    if (auto* view = self.get()) view->OnClick_Category(category, id, condition);
                });
            }
            if (button) {
                // Large ids belong to the stage banners: 1000000001 goes there, 1000000000 still
                // goes to the quest atlas. GetPoint and Punitive use the stage banners whatever
                // their id. What is left for the quest atlas is at most 1000000000, which fits the
                // narrowing to 32 bits.
                if (info.stage_category == eStageCategory::GetPoint ||
                    info.stage_category == eStageCategory::Punitive || info.banner_id > kStageBannerIds)
                    startRoutine(loadBgButtonBanner(button, info.banner_id));
                else
                    startRoutine(loadHomeBanner(button, static_cast<int32_t>(info.banner_id)));
            }
            if (info.open_count > 0) ++scrolling;
        }
    // With four counted buttons the list stays fixed; the fifth makes it scroll.
    if (auto* list = scroll()) list->setVertical(scrolling > kScrollingButtons);
    startRoutine(waitLoadBanner());
}

// The routine runs over many frames, during which the button may be destroyed by its countdown or
// a rebuilt list. It therefore takes the Ref by value and checks it after the wait. loadHomeBanner
// follows the same rule.
Routine mbView_Quest::loadBgButtonBanner(Ref<mbUI_CategoryButton> button, int64_t bannerId) {
    Common::cStageBanner::Download(false);
    while (!Common::cStageBanner::IsDownloaded()) co_await nextFrame();
    if (auto* b = button.get()) b->setBgButtonBanner(bannerId);
}

Routine mbView_Quest::loadHomeBanner(Ref<mbUI_CategoryButton> button, int bannerId) {
    while (!Common::cQuestAtlas::IsDownloaded()) co_await nextFrame();
    if (auto* b = button.get()) b->setHomeBanner(bannerId);
}

// Runs even for a reply without categories, since the loading window from OnEnter is closed at the
// end of this path.
Routine mbView_Quest::waitLoadBanner() {
    while (Sys::cResources::IsLoading() || !Common::cQuestAtlas::IsDownloaded()) co_await nextFrame();
    Ref<mbView_Quest> self(this);
    startWaitUnloadAssets([self] {
        if (auto* view = self.get()) view->startInDirection();
    });
}

void mbView_Quest::startInDirection() {
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
    startCurrentViewDirection(true, false);
    startRoutine(Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::QuestSelectFirst, 1.0f, "", -1, false));
    // Applied only now, when the buttons exist; on the empty list of OnEnter the saved position
    // would have nothing to scroll.
    if (auto* list = scroll()) list->setVerticalNormalizedPosition(m_scrollPos);
}

// The list comes in as it stands (the categories of the last reply, or none), so that the back key
// and the menu bar lead away from a screen the player can see.
void mbView_Quest::onFailedGetOpenStageCategory(int errorCode) {
    logError(errorCode);
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
    Ref<mbView_Quest> self(this);
    // Shorter than the success path: no tutorial is started and the saved scroll position is left
    // untouched for a later visit.
    startWaitUnloadAssets([self] {
        if (auto* view = self.get()) view->startCurrentViewDirection(true, false);
    });
}

void mbView_Quest::OnClick_Category(eStageCategory category, int64_t id,
                                    const std::string& releaseCondition) {
    // A condition text that is not empty means the category is locked: the dialog shows that text
    // and the method returns without touching the session or changing the view.
    if (!releaseCondition.empty()) {
        OpenWin("Common", nullptr);
        auto window = windowObj();
        auto dialog = window ? window->getComponent<mbWindow_CommonDialog>() : Ref<mbWindow_CommonDialog>();
        if (!dialog) return;
        dialog->setText(GM::cLocalize::Get("Quest_ReleaseConditionWindowTitle"), releaseCondition);
        Ref<mbWindow_CommonDialog> held = dialog;
        dialog->setTapFunction(
            [held] {
                if (auto* d = held.get()) d->Return();
            },
            GM::cLocalize::Get("Quest_ReleaseConditionWindowButton"), false);
        return;
    }
    auto& session = Sys::cGlobalValue::instance();
    // Hours and Punitive put a stage id into the session before the view changes. Hours takes the
    // id as it is, while Punitive has it built from the event id. The other categories leave the
    // session's stage id alone.
    switch (category) {
        case eStageCategory::Regular:
            Sys::cTracker::SendAdventureQuest();
            break;
        case eStageCategory::Hours:
            session.setStageId(id);
            break;
        case eStageCategory::Punitive:
            session.setStageId(Sys::cGlobalValue::getStageId(
                eStageCategory::Punitive, static_cast<int32_t>(id), 1, GM::eDifficulty::Easy));
            break;
        default:
            break;
    }
    Ref<mbView_Quest> self(this);
    changeView(
        Network::cStageIdConverter::convertCategoryToView(category),
        [self] {
            if (auto* view = self.get()) view->changeViewActive();
        },
        true);
}

void mbView_Quest::changeViewActive() {
    ActiveGenericShortcut(true);
    auto* views = mbViewController::instance();
    if (!views) return;
    // Runs as the callback of changeView, so the current view is looked up again here. Only views
    // derived from mbView_SelectStageBase are asked for their stage list; for other views the cast
    // gives null and nothing is requested.
    if (auto* select = dynamic_cast<mbView_SelectStageBase*>(views->GetCurrentViewBase().get()))
        select->getStageList();
}

void mbView_Quest::OnClick_CloseWindow() {
    ActiveWin(false);
}

}  // namespace Braxo::View
