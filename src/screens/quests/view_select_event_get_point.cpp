/*
 * Fetches the state of a point event, shows it, and hands its stages to the difficulty window.
 * m_EventInfo is the shared state: a reply fills it, the time display and the term test read it,
 * and clearing it makes onUpdate ask again once no window is current. It is kept over a battle so
 * that the stage selection can reopen at once, and dropped on any other leave. m_bannerId stays -1
 * until a banner has been shown, which also holds back the requests from onUpdate during the first
 * load.
 */
#include "screens/quests/view_select_event_get_point.h"

#include "content/icon_classes.h"
#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "screens/quests/window_select_difficulty.h"
#include "screens/shop/window_exchange_item.h"
#include "server/network_listener_manager.h"
#include "server/records/event_records.h"
#include "server/server_time.h"
#include "story/ui_tutorial.h"

namespace Braxo::View {

namespace {

constexpr int64_t kCurrentEvent = 0;

}  // namespace

void mbView_SelectEventGetPoint::describe(Type<mbView_SelectEventGetPoint>& type) {
    type.link("m_Banner", &mbView_SelectEventGetPoint::m_Banner);
    type.link("m_PointText", &mbView_SelectEventGetPoint::m_PointText);
    type.link("m_RemainDayText", &mbView_SelectEventGetPoint::m_RemainDayText);
    type.method("OnClick_QuestStart", &mbView_SelectEventGetPoint::OnClick_QuestStart);
    type.method("OnClick_ExchangeItem", &mbView_SelectEventGetPoint::OnClick_ExchangeItem);
}

void mbView_SelectEventGetPoint::requestEvent() {
    Network::cNetworkListenerManager::getPointGetEventInfo(this, kCurrentEvent);
    // Both reply handlers close this loading window, a null reply included. onUpdate takes an open
    // one as the sign that a request is still under way.
    if (auto* w = windows()) w->OpenLoading(&gameObject(), {});
}

void mbView_SelectEventGetPoint::OnEnter(OnEnterHandler handler) {
    mbView_SelectEventCommon::OnEnter(std::move(handler));
    Common::cShopBanner::Download(false);
    if (!m_EventInfo) {
        requestEvent();
        // -1 means no banner has been set yet, so the picture is hidden until bannerRoutine fills
        // it.
        if (m_bannerId == -1)
            if (auto* banner = m_Banner.get()) banner->gameObject().setActive(false);
        startRoutine(
            Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::GetPointQuestFirst, 1.0f, "", -1, false));
    }
    // After a battle the selection opens first from the data kept in m_EventInfo; the new request
    // then refreshes the points, and its reply updates the open difficulty window.
    if (m_returnFromGame) {
        selectStage(true);
        requestEvent();
    }
}

void mbView_SelectEventGetPoint::OnLeave(OnLeaveHandler handler) {
    // Undoes the setEnableView(false) made when a stage selection was opened.
    setEnableView(true);
    // On the way to a battle the data must survive, since isEventEnd takes missing data for an
    // event that is over.
    if (!m_returnFromGame) m_EventInfo.reset();
    Common::cShopBanner::Unload();
    Ref<GameObject> current = windowObj();
    if (current && current->activeSelf()) current->setActive(false);
    auto* views = mbViewController::instance();
    if (!views || views->nextView() != eView::TestPlay)
        if (auto difficulty = gameObject().getComponentInChildren<mbWindow_SelectDifficulty>(false))
            difficulty->gameObject().setActive(false);
    DeleteWin();
    setBgFade(true);
    mbView_SelectEventCommon::OnLeave(std::move(handler));
}

void mbView_SelectEventGetPoint::onSuccessGetPointGetEventInfo(
    Network::cReply<Network::cGetPointEventInfo> info) {
    m_EventInfo = info;
    if (!info) {
        if (auto* w = windows()) w->CloseLoading();
        return;
    }
    if (auto* text = m_PointText.get())
        text->setText(format(GM::cLocalize::Get("EventPointInfo"), info->point_info.point));
    if (auto* w = windows()) w->CloseLoading();
    // The difficulty window's data is set through a static call, so it works with no window open.
    // It must come before updateinfo, which refreshes the window.
    mbWindow_SelectDifficulty::setInitialData(*info);
    Ref<GameObject> current = windowObj();
    if (!current) {
        startRoutine(bannerRoutine(info->banner_id));
    } else if (auto difficulty = current->getComponent<mbWindow_SelectDifficulty>()) {
        difficulty->updateinfo();
    }
}

void mbView_SelectEventGetPoint::onFailedGetPointGetEventInfo(int /*errorCode*/) {
    failedServerAccess();
}

Routine mbView_SelectEventGetPoint::bannerRoutine(int64_t bannerId) {
    if (m_bannerId == bannerId) co_return;
    Common::cStageBanner::Download(false);
    co_await until([] { return Common::cStageBanner::IsDownloaded(); });
    // The picture is looked up after the wait, as it may have gone while the download ran.
    auto* banner = m_Banner.get();
    if (!banner) co_return;
    banner->setMaterial(Common::cStageBanner::GetBannerMaterial(bannerId));
    Ref<Sprite> sprite = Common::cStageBanner::GetBannerSprite(bannerId);
    banner->setSprite(sprite);
    // The rectangle takes the sprite's own size: a sprite of 600 by 200 gives a size delta of 600
    // by 200.
    if (sprite)
        if (auto rect = banner->gameObject().getComponent<RectTransform>())
            rect->setSizeDelta({sprite->rect().width, sprite->rect().height});
    banner->gameObject().setActive(true);
    // Written last, so a run that ended early for lack of a picture is tried again with the next
    // reply.
    m_bannerId = bannerId;
}

void mbView_SelectEventGetPoint::updateTime() {
    if (!m_EventInfo) return;
    if (auto* text = m_RemainDayText.get())
        text->setText(Sys::mbServerTimeManager::getRemainTermText(m_EventInfo->end_date));
}

void mbView_SelectEventGetPoint::onUpdate() {
    checkUpdateWindowObj();
    updateTime();
    waitStartStage();
    auto* w = windows();
    // This is how the points are renewed after an exchange: OnClick_ExchangeItem clears the data,
    // the open window holds the request back, and the first frame without a window sends it. The
    // loading test prevents a request on every frame until the reply comes.
    if (!windowObj() && m_bannerId != -1 && !m_EventInfo && w && !w->IsOpenLoading()) requestEvent();
}

void mbView_SelectEventGetPoint::OnClick_QuestStart() {
    setBgFade(false);
    selectStage(true);
}

void mbView_SelectEventGetPoint::selectStage(bool needCheckTerm) {
    // Capturing this is sound because the function is called, if at all, before
    // selectStageWithDifficulty returns.
    selectStageWithDifficulty(needCheckTerm, [this] {
        if (m_EventInfo) mbWindow_SelectDifficulty::setInitialData(*m_EventInfo);
    });
}

void mbView_SelectEventGetPoint::OnClick_ExchangeItem() {
    // The exchange window is the shop's; the points are asked for again once it is gone.
    OpenWin(WINDOW_EXCHANGE_ITEM, {});
    if (Ref<GameObject> opened = windowObj())
        if (auto exchange = opened->getComponent<mbWindow_ExchangeItem>())
            exchange->SetExchangeType(false, 0);
    m_EventInfo.reset();
}

void mbView_SelectEventGetPoint::updateEventClearInfo(const Network::cStageResultInfo& resultInfo) {
    mbView_SelectEventCommon::updateEventClearInfo(resultInfo);
    getEventStageList();
}

bool mbView_SelectEventGetPoint::isEventEnd() {
    // The test for an empty list must come before front() below, which needs at least one stage.
    if (!m_EventInfo || m_EventInfo->stage_list.empty()) return true;
    // The term comes from the first stage, not from the end_date that updateTime shows. With 0
    // seconds left the event still runs; at -1 it is over.
    return Sys::mbServerTimeManager::getRemainSeconds(m_EventInfo->stage_list.front().end_date) < 0;
}

void mbView_SelectEventGetPoint::startCurrentViewDirection(bool isInDirection, bool isAuto) {
    // The screen's windows lie under the view, so a direction of the view's own (not a window's)
    // shows or hides the screen's content rather than fading the view that holds them.
    if (!isAuto) {
        setEnableView(isInDirection);
        return;
    }
    // Automatic directions go to the base, which closes a current window with that window's
    // direction and brings the fade back.
    mbView_SelectEventCommon::startCurrentViewDirection(isInDirection, isAuto);
}

}  // namespace Braxo::View
