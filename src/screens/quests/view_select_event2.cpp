/*
 * Runs the screen of an event built around one target unit, and the row that shows such an event's
 * stages. Entering the screen settles the current stage id, then asks the server for the event
 * info by that stage's chapter; the reply fills m_EventInfo and EndDate, from which applyUI draws.
 * After that onUpdate refreshes the time left and sets the background fade by the window that is
 * open. The difficulty window takes its data through the static setInitialData, called on a reply
 * with info and again through selectStage. The row keeps a shared stage list of its own and
 * updates its own countdown.
 */
#include "screens/quests/view_select_event2.h"

#include "content/icon_manager.h"
#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/quests/event_result_texts.h"
#include "screens/quests/window_select_difficulty.h"
#include "screens/screen_kit.h"
#include "screens/title_home/home_unit_image.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/event_records.h"
#include "server/server_time.h"
#include "server/stage_id_converter.h"
#include "story/ui_tutorial.h"

namespace Braxo::View {

namespace {

// Added to an event id in OnEnter to get a stage id: 7000000 would become 7001001.
constexpr int64_t kFirstEasyStage = 1001;  // order 1, difficulty Easy
constexpr const char* kPaddedPeriodFormat = "Event_PeriodPadded";

using ScreenKit::setText;

}  // namespace

void mbView_SelectEvent2::describe(Type<mbView_SelectEvent2>& type) {
    type.field("m_Rarity", &mbView_SelectEvent2::m_Rarity);
    type.link("m_TargetName", &mbView_SelectEvent2::m_TargetName);
    type.link("m_TargetClass", &mbView_SelectEvent2::m_TargetClass);
    type.link("m_TargetFamily", &mbView_SelectEvent2::m_TargetFamily);
    type.link("m_TargetElement", &mbView_SelectEvent2::m_TargetElement);
    type.link("m_Period", &mbView_SelectEvent2::m_Period);
    type.link("m_RemainDays", &mbView_SelectEvent2::m_RemainDays);
    type.link("m_UnitImage", &mbView_SelectEvent2::m_UnitImage);
    type.link("m_openQuestParent", &mbView_SelectEvent2::m_openQuestParent);
    type.method("OnClick_SelectStage", &mbView_SelectEvent2::OnClick_SelectStage);
    type.method("OnClick_Reward", &mbView_SelectEvent2::OnClick_Reward);
    type.method("OnClick_Close", &mbView_SelectEvent2::OnClick_Close);
}

void mbView_SelectEvent2::OnEnter(OnEnterHandler handler) {
    mbView_SelectEventCommon::OnEnter(std::move(handler));
    // Hides the target's texts, icons and stars until applyUI has info to fill them with.
    EnableUI(false);
    // The view option carries an event id. The stage id has to be stored before _getStageList,
    // which derives the chapter from it; with an empty or unreadable option the stage id already
    // stored is used.
    if (auto* views = mbViewController::instance(); views && !views->option().empty())
        if (auto eventId = parseLong(views->option()))
            Sys::cGlobalValue::instance().setStageId(*eventId + kFirstEasyStage);
    _getStageList();
    // OnLeave clears this flag, so finding it set means the screen was entered again without being
    // left: it redraws from the info already held and does not start the tutorial a second time.
    if (m_IsEnterView) {
        applyUI();
    } else {
        if (!m_returnFromGame)
            startRoutine(
                Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::UnitQuestFirst, 1.0f, "", -1, false));
        m_IsEnterView = true;
    }
    // OnLeave turns the view on again, so this hiding does not outlast the visit.
    if (m_returnFromGame) setEnableView(false);
}

void mbView_SelectEvent2::OnLeave(OnLeaveHandler handler) {
    setEnableView(true);
    Ref<GameObject> current = windowObj();
    if (current && current->activeSelf()) current->setActive(false);
    auto* views = mbViewController::instance();
    if (!views || views->nextView() != eView::TestPlay)
        if (auto difficulty = gameObject().getComponentInChildren<mbWindow_SelectDifficulty>(false))
            difficulty->gameObject().setActive(false);
    DeleteWin();
    setBgFade(true);
    mbView_SelectEventCommon::OnLeave(std::move(handler));
    m_IsEnterView = false;
}

void mbView_SelectEvent2::_getStageList() {
    const int64_t chapter =
        Network::cStageIdConverter::getStageChapter(Sys::cGlobalValue::instance().getStageId());
    Network::cNetworkListenerManager::getDefeatBossEventInfo(this, chapter);
    // The loading window opened here is closed by onSuccessGetDefeatBossEventInfo, before it looks
    // at whether the reply holds anything.
    if (auto* w = windows()) w->OpenLoading(&gameObject(), {});
}

void mbView_SelectEvent2::onSuccessGetDefeatBossEventInfo(
    Network::cReply<Network::cDefeatBossEventInfo> info) {
    // An empty reply also replaces the old info: EndDate then keeps its earlier value, but
    // isEventEnd reports the event as over because there is no info.
    m_EventInfo = info;
    if (info) EndDate = info->end_date;
    if (auto* w = windows()) w->CloseLoading();
    applyUI();
    if (!info) return;
    // The static data is replaced first and an open difficulty window is updated after it; with
    // another window open, or none, only the data changes.
    mbWindow_SelectDifficulty::setInitialData(*info);
    if (Ref<GameObject> current = windowObj(); isDifficultyWindow(current))
        if (auto difficulty = current->getComponent<mbWindow_SelectDifficulty>()) difficulty->updateinfo();
}

void mbView_SelectEvent2::onFailedGetDefeatBossEventInfo(int /*errorCode*/) {
    // Dropping the info makes isEventEnd return true, so a tap on the reward button leads to the
    // time limit dialog.
    m_EventInfo.reset();
    failedServerAccess();
}

void mbView_SelectEvent2::applyUI() {
    if (const auto& info = m_EventInfo) {
        const auto& target = info->defeat_target_unit_data;
        // The id is padded to four digits to form the text key: unit 12 reads UnitName_0012.
        setText(m_TargetName, GM::cLocalize::Get(format("UnitName_{0:D4}", target.unit_id)));
        setRarity(static_cast<int>(target.rarity));
        if (auto* image = m_UnitImage.get()) image->setUnit(target.unit_id, true);
        if (auto* icon = m_TargetClass.get()) Common::cIconManager::GetUnitClassIcon(icon, target.class_);
        if (auto* icon = m_TargetElement.get()) Common::cIconManager::GetElementIcon(icon, target.element);
        if (auto* family = m_TargetFamily.get()) {
            // Family 0 means no family and clears the text. Otherwise the texts nest: family 3
            // looks up FamilyName_0003, which is put into UnitDetail2_Family, and that into
            // BossEvent_TargetFamily.
            const int kin = static_cast<int>(target.family);
            family->setText(kin != 0 ? format(GM::cLocalize::Get("BossEvent_TargetFamily"),
                                              format(GM::cLocalize::Get("UnitDetail2_Family"),
                                                     GM::cLocalize::Get(format("FamilyName_{0:D4}", kin))))
                                     : std::string());
        }
        setText(m_Period, cEventTexts::periodText(kPaddedPeriodFormat, info->start_date, info->end_date));
        updateTime();
        EnableUI(true);
    }
    // Runs with or without info, so rows left under the parent are removed even after an empty
    // reply.
    if (auto* parent = m_openQuestParent.get())
        for (Transform* child : parent->transform().children())
            destroy(Ref<GameObject>(&child->gameObject()));
}

void mbView_SelectEvent2::updateTime() {
    if (m_EventInfo) setText(m_RemainDays, Sys::mbServerTimeManager::getRemainTermText(EndDate));
}

void mbView_SelectEvent2::EnableUI(bool enable) {
    // Stars are only switched off here. Switching them on is left to setRarity, since applyUI
    // calls EnableUI(true) after it and would otherwise light every star whatever the rarity.
    if (!enable)
        for (auto& star : m_Rarity)
            if (auto* s = star.get()) s->setActive(false);
    if (auto* t = m_TargetName.get()) t->gameObject().setActive(enable);
    if (auto* i = m_TargetClass.get()) i->gameObject().setActive(enable);
    if (auto* i = m_TargetElement.get()) i->gameObject().setActive(enable);
    if (auto* t = m_TargetFamily.get()) t->gameObject().setActive(enable);
}

void mbView_SelectEvent2::setRarity(int rarity) {
    // Rarity 3 lights indexes 0, 1 and 2 and puts out the rest; 0 lights none, and a rarity above
    // the number of stars lights them all.
    for (size_t k = 0; k < m_Rarity.size(); ++k)
        if (auto* star = m_Rarity[k].get()) star->setActive(static_cast<int>(k) < rarity);
}

bool mbView_SelectEvent2::isEventEnd() {
    // No info and an empty stage list both count as an ended event. With info, the event is still
    // open at exactly 0 seconds left and ends at -1.
    if (!m_EventInfo || m_EventInfo->stage_list.empty()) return true;
    return Sys::mbServerTimeManager::getRemainSeconds(EndDate) < 0;
}

void mbView_SelectEvent2::selectStage(bool checkterm) {
    // The callback reads m_EventInfo when it runs, not when it is passed, so it hands over the
    // info held at that moment. A tap asks for the term check; the reopening in onUpdate does not.
    selectStageWithDifficulty(checkterm, [this] {
        if (m_EventInfo) mbWindow_SelectDifficulty::setInitialData(*m_EventInfo);
    });
}

void mbView_SelectEvent2::OnClick_SelectStage() {
    // onUpdate turns the fade back on in a frame where no window is open.
    setBgFade(false);
    selectStage(true);
}

void mbView_SelectEvent2::OnClick_Reward() {
    if (isEventEnd()) {
        openTimeLimitOverDialog();
        return;
    }
    OpenWin(WINDOW_REWARD, {});
}

void mbView_SelectEvent2::OnClick_Close() {
    ActiveWin(false);
}

void mbView_SelectEvent2::updateEventClearInfo(const Network::cStageResultInfo& resultInfo) {
    mbView_SelectEventCommon::updateEventClearInfo(resultInfo);
    // Fetches the event info again after a clear, so that the stage data shown comes from the
    // server's new reply.
    _getStageList();
}

void mbView_SelectEvent2::onUpdate() {
    updateTime();
    Ref<GameObject> current = windowObj();
    // With no window the fade is on, and a return from a battle with TestPlay as the next view
    // goes back to stage selection. Once the difficulty window is up and no direction is running,
    // the fade is turned off, and the bgFadeEnabled test keeps that from repeating each frame.
    if (!current) {
        setBgFade(true);
        auto* views = mbViewController::instance();
        if (views && views->nextView() == eView::TestPlay && m_returnFromGame) selectStage(false);
    } else if (isDifficultyWindow(current) && !isRunDirection() && bgFadeEnabled()) {
        setBgFade(false);
    }
    waitStartStage();
}

void mbView_SelectEvent2::startCurrentViewDirection(bool isInDirection, bool isAuto) {
    // The screen's windows lie under the view, so a direction of the view's own (not a window's)
    // shows or hides the screen's content rather than fading the view that holds them.
    if (!isAuto) {
        setEnableView(isInDirection);
        return;
    }
    mbView_SelectEventCommon::startCurrentViewDirection(isInDirection, isAuto);
}

}  // namespace Braxo::View

namespace Braxo::UI {

using ScreenKit::setText;

// ---------------------------------------------------------------- a boss event's stage row

void mbUI_BossEventDifficultyItem::describe(Type<mbUI_BossEventDifficultyItem>& type) {
    type.link("m_Title", &mbUI_BossEventDifficultyItem::m_Title);
    type.link("m_Target", &mbUI_BossEventDifficultyItem::m_Target);
    type.link("m_Period", &mbUI_BossEventDifficultyItem::m_Period);
    type.field("m_Rank", &mbUI_BossEventDifficultyItem::m_Rank);
}

void mbUI_BossEventDifficultyItem::SetInfo(
    std::shared_ptr<const std::vector<Network::cDefeatBossStageInfo>> inf, int index) {
    // A null or empty list leaves the row as it was, so m_Info never becomes empty through this
    // call and front() below is valid.
    if (!inf || inf->empty()) return;
    m_Info = std::move(inf);
    const auto& first = m_Info->front();
    setText(m_Title, GM::cLocalize::Get("BossEvent_Title"));
    // The index counts from 0 and is shown from 1: index 0 gives "vs", the unit's name and 1.
    setText(m_Target, format("vs {0} {1}", GM::cLocalize::Get(format("UnitName_{0:D4}", first.win_unit_id)),
                             index + 1));
    // Bounded by both kRankImages and the images present, so a shorter m_Rank is not read past its
    // end.
    for (int k = 0; k < kRankImages && static_cast<size_t>(k) < m_Rank.size(); ++k) {
        auto* image = m_Rank[static_cast<size_t>(k)].get();
        if (!image) continue;
        // The last three digits of a stage id choose the image: stage 7001002 sets the rank on
        // image 2. The first match wins, and an image with no matching stage is left unchanged.
        for (const auto& stage : *m_Info)
            if (stage.stage_id % 1000 == k) {
                Common::cIconManager::GetClearRankIcon(image, stage.result_rank);
                break;
            }
    }
    updateTime();
}

void mbUI_BossEventDifficultyItem::updateTime() {
    if (!m_Info || m_Info->empty()) return;
    // The first stage's end date stands for the whole row. onUpdate calls this each frame, which
    // is why the row holds on to the list.
    setText(m_Period, Sys::mbServerTimeManager::getRemainTimeText(m_Info->front().end_date));
}

void mbUI_BossEventDifficultyItem::onUpdate() {
    updateTime();
}

}  // namespace Braxo::UI
