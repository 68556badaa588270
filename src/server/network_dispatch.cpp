// The reply dispatcher: the system-wide reactions to error codes, then the route of the request's
// listener type.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/local_value.h"
#include "core/platform.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/device/system.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "server/global_value.h"
#include "server/http_client.h"
#include "server/network_listener_manager.h"
#include "server/network_screens.h"
#include "server/reply_routes.h"
#include "server/request_dropped.h"
#include "server/view_id.h"

namespace Braxo::Network {

namespace {

using Request = std::shared_ptr<cHttpClient>;

constexpr int kLaunchUnanswered = -1;

View::eView currentView() {
    auto* screens = networkScreens();
    return screens ? static_cast<View::eView>(screens->currentView()) : View::eView::None;
}

bool onTitleOrNone() {
    View::eView view = currentView();
    return view == View::eView::Title || view == View::eView::None;
}

// The network-error dialog, or a log line while no screens are there to show it.
void openCommonWindow(const std::string& titleKey, const std::string& textKey, const std::string& buttonKey,
                      std::function<void()> action) {
    if (auto* screens = networkScreens()) {
        screens->openNetworkErrorDialog(titleKey, textKey, buttonKey, std::move(action));
        return;
    }
    logError("[FailedConnectServer] Common: " + textKey);
}

// The default button: a fresh start of the game scene, except on the title, where it only closes.
void leaveForFreshStart() {
    if (currentView() == View::eView::Title) return;
    Sys::mbGameManager::RemoveBeforeStartup();
    Sys::cSceneManager::LoadScene("01Game");
    cNetworkListenerManager::resetParameters();
}

void restartFromBoot() {
    Sys::mbGameManager::RemoveBeforeStartup();
    Sys::mbGameManager::setIsReboot(true);
    Sys::cSceneManager::LoadScene("00Entry");
    cNetworkListenerManager::resetParameters();
}

void dispatchFailure(const cListenerParameter& parameter, const Request& request, int code) {
    if (const auto* route = cReplyRoutes::all().find(parameter.m_ListenerType); route && route->failed)
        route->failed(parameter, *request, code);
}

Routine waitStartupSeq(cListenerParameter parameter, Request request) {
    co_await until([] { return Sys::mbGameManager::IsDoneStartup(); });
    cNetworkListenerManager::Success(parameter, request);
}

// Holds the launch check that failed on the transport until the player asks for it again.
class mbNetworkFailedRetryListener final : public Component {
    BRAXO_OBJECT(mbNetworkFailedRetryListener, Component)
  public:
    Request m_client;
    void onRetry() {
        if (m_client) m_client->ReConnect();
        m_client.reset();
        destroy(Ref<mbNetworkFailedRetryListener>(this));
    }
    static void describe(Type<mbNetworkFailedRetryListener>& type) {
        type.method("onRetry", &mbNetworkFailedRetryListener::onRetry);
    }
};

}  // namespace

void cNetworkListenerManager::Success(const cListenerParameter& listenerParameter,
                                      const Request& httpClient) {
    if (listenerParameter.m_ListenerType == eListenerType::None) return;
    if (session().LaunchError() == cErrorCode::Error_DoingMaintenance) {
        // After maintenance the game starts up again before anyone hears of the reply.
        session().setLaunchError(0);
        Sys::mbGameManager::Startup();
        if (auto* host = Sys::mbGameManager::instance())
            host->startRoutine(waitStartupSeq(listenerParameter, httpClient));
        return;
    }
    if (const auto* route = cReplyRoutes::all().find(listenerParameter.m_ListenerType);
        route && route->success)
        route->success(listenerParameter, *httpClient);
}

void cNetworkListenerManager::Failed(const cListenerParameter& listenerParameter, const Request& httpClient) {
    int code = httpClient->GetErrorCode();
    // The boot's first launch check opens none of the dialogs; the boot reads the code itself.
    bool quiet = listenerParameter.m_ListenerType == eListenerType::CheckLaunchInfo &&
                 session().LaunchError() == kLaunchUnanswered;
    switch (code) {
        case cErrorCode::Error_SessionTimeOut:
            if (!quiet) sessionTimeOut();
            break;
        case cErrorCode::Error_DoingMaintenance:
            if (!quiet) doingMaintenance();
            break;
        case cErrorCode::Error_HttpTimeOut:
        case cErrorCode::Error_WWWError:
            checkRetryAccess(listenerParameter, httpClient);
            return;
        case cErrorCode::Error_UpdateAppVersion:
            if (!quiet) needUpdateApp();
            break;
        case cErrorCode::Error_UpdateAssetBundle: {
            // On the play, result and title views no dialog interrupts, but the caller still hears.
            View::eView view = currentView();
            if (!quiet && view != View::eView::Play && view != View::eView::Result &&
                view != View::eView::Title)
                needUpdateAssetBundle();
            break;
        }
        case cErrorCode::Error_PurchaseValidateFailed:
            failedPurchaseWindow();
            session().setLaunchError(0);
            // The purchase sequence hears of it, so that it ends instead of waiting.
            if (listenerGroup(listenerParameter.m_ListenerType) != static_cast<int>(eListenerType::Purchase))
                return;
            break;
        case cErrorCode::Error_SystemUpdate:
            resetBeforeStartUp(listenerParameter.m_ListenerType);
            return;
        case cErrorCode::Error_ServiceStopped: {
            auto state = httpClient->GetErrorState();
            session().setErrorText(state ? state->error_text : std::string());
            if (!quiet) openServiceStopped();
            break;
        }
        default:
            break;
    }
    dispatchFailure(listenerParameter, httpClient, code);
}

bool cNetworkListenerManager::checkRetryAccess(const cListenerParameter& listenerParameter,
                                               const Request& httpClient) {
    if (listenerParameter.m_ListenerType == eListenerType::CheckLaunchInfo) {
        auto* host = Sys::mbGameManager::instance();
        if (!host) return false;
        Ref<mbNetworkFailedRetryListener> keep = host->object()->addComponent<mbNetworkFailedRetryListener>();
        keep->m_client = httpClient;
        Sys::Platform::alerts().show({"Server connection error", "Please try again", {"retry"}}, [keep](int) {
            if (auto* listener = keep.get()) listener->onRetry();
        });
        return true;
    }
    auto* screens = networkScreens();
    if (screens && screens->addToCurrentRetryWindow(httpClient)) return true;
    // What a tap given up goes on to ask is given up with it, where it would open one retry
    // window after the other. Not on the title: its start is one chain of requests (the link
    // check, the sign-in, the login and the first battle) that must each be answered or offered
    // again, or the next request goes out with a token the server no longer holds.
    if (httpClient && !onTitleOrNone() && isOfGivenUpTap(*httpClient)) {
        tellRequestDropped(listenerParameter);
        return true;
    }
    if (currentView() == View::eView::Play) {
        auto type = listenerParameter.m_ListenerType;
        // Only these may interrupt a battle; anything else failing there is dropped.
        bool retried = type == static_cast<eListenerType>(3001) || type == static_cast<eListenerType>(3008) ||
                       type == static_cast<eListenerType>(3009) || type == static_cast<eListenerType>(3010);
        if (!retried) {
            // No window offers it again: a sender that holds itself busy for it settles now.
            tellRequestDropped(listenerParameter);
            return false;
        }
    }
    if (!screens) {
        logError("[FailedConnectServer] RetryServerAccess");
        return false;
    }
    screens->openRetryWindow(httpClient);
    return true;
}

namespace {

// The acts (Input::pressCount) of the tap given up last: from the earliest that sent one of its
// requests to the Cancel itself.
struct cGivenUpTap {
    bool any = false;
    uint64_t from = 0;
    uint64_t to = 0;
    std::vector<std::string> actions;  // controller/action of the requests given up
};

cGivenUpTap& givenUpTap() {
    static cGivenUpTap tap;
    return tap;
}

std::string actionOf(const cHttpClient& request) {
    return request.controllerName() + "/" + request.actionName();
}

}  // namespace

void giveUpTap(const std::vector<std::shared_ptr<cHttpClient>>& requests) {
    cGivenUpTap& tap = givenUpTap();
    tap.any = true;
    tap.to = Input::pressCount();
    tap.from = tap.to;
    tap.actions.clear();
    for (const auto& request : requests) {
        if (!request) continue;
        tap.from = std::min(tap.from, request->tap());
        tap.actions.push_back(actionOf(*request));
    }
}

bool isOfGivenUpTap(const cHttpClient& request) {
    const cGivenUpTap& tap = givenUpTap();
    if (!tap.any || request.tap() < tap.from || request.tap() > tap.to) return false;
    return std::find(tap.actions.begin(), tap.actions.end(), actionOf(request)) == tap.actions.end();
}

bool isTapGivenUp() {
    const cGivenUpTap& tap = givenUpTap();
    return tap.any && Input::pressCount() == tap.to;
}

void tellRequestDropped(const cListenerParameter& parameter) {
    if (!parameter.m_Listener) return;
    // A screen gone meanwhile has nothing to settle.
    if (auto* object = dynamic_cast<Object*>(parameter.m_Listener.get()); object && object->isDestroyed())
        return;
    if (auto* sender = parameter.as<iRequestDroppedListener>())
        sender->onRequestDropped(parameter.m_ListenerType);
}

void cNetworkListenerManager::sessionTimeOut() {
    auto* screens = networkScreens();
    if (!screens || !screens->hasViewManager() || onTitleOrNone()) return;
    if (session().LaunchError() == cErrorCode::Error_SessionTimeOut && screens->isNetworkErrorDialogCurrent())
        return;
    openCommonWindow("Window_SessionTimeOut_Title", "Error_SessionTimeOut",
                     "Window_SessionTimeOut_DecideText", leaveForFreshStart);
    session().setLaunchError(cErrorCode::Error_SessionTimeOut);
}

void cNetworkListenerManager::doingMaintenance() {
    bool title = onTitleOrNone();
    openCommonWindow(
        "Window_Maintenance_Title", title ? "Error_DoingMaintenance_InTitle" : "Error_DoingMaintenance",
        title ? "WindowButtonText_Confirm" : "Window_Maintenance_DecideText", leaveForFreshStart);
    session().setLaunchError(cErrorCode::Error_DoingMaintenance);
}

void cNetworkListenerManager::needUpdateApp() {
    openCommonWindow("Window_UpdateApp_Title", "Error_UpdateApp", "Window_UpdateApp_DecideText", [] {
        auto* screens = networkScreens();
        if (!screens) return;
        screens->destroyCurrentWindow();
        openAddress(screens->localize("AndroidStoreUrl"));
    });
    session().setLaunchError(cErrorCode::Error_UpdateAppVersion);
}

void cNetworkListenerManager::needUpdateAssetBundle() {
    if (session().LaunchError() == cErrorCode::Error_UpdateAssetBundle) return;
    openCommonWindow("Window_UpdateAssetBundle_Title", "Error_UpdateAssetBundle",
                     "Window_UpdateAssetBundle_DecideText", leaveForFreshStart);
    session().setLaunchError(cErrorCode::Error_UpdateAssetBundle);
}

void cNetworkListenerManager::failedPurchaseWindow() {
    if (currentView() != View::eView::Shop) return;
    openCommonWindow("Window_FailedPurchase_Title", "Window_FailedPurchase_Text",
                     "Window_FailedPurchase_DecideText", leaveForFreshStart);
}

void cNetworkListenerManager::resetBeforeStartUp(eListenerType type) {
    if (session().LaunchError() == cErrorCode::Error_SystemUpdate) return;
    if (currentView() == View::eView::Result &&
        (type == eListenerType::Login || type == static_cast<eListenerType>(7001)))
        return;
    openCommonWindow("Window_SystemUpdate", "Error_SystemUpdate", "Window_SystemUpdate_DecideText",
                     restartFromBoot);
    session().setLaunchError(cErrorCode::Error_SystemUpdate);
}

void cNetworkListenerManager::openServiceStopped() {
    // The server's text is a format with the user id as {0}; a bad format shows as it stands. The
    // same notice may come as the record that the service-end scene reads (a title and a text):
    // the dialog then shows that record's title and text rather than the record.
    std::string title = "The service has ended";
    std::string notice = session().ErrorText();
    const auto record = Json::parse(notice);
    if (record.ok() && record.value.isObject() && record.value["text"].isString()) {
        notice = record.value["text"].asString();
        if (const std::string& own = record.value["title"].asString(); !own.empty()) title = own;
    }
    std::string text = format(notice, static_cast<int64_t>(Sys::cLocalValue::userId()));
    if (auto* screens = networkScreens()) {
        screens->openServiceStopped(title, text);
        return;
    }
    logError("[FailedConnectServer] Common: The service has ended");
}

void cNetworkListenerManager::resetParameters() {
    auto& state = session();
    state.adventureStageList = nullptr;
    state.setPlayChapter(0);
    state.setPlayOrder(0);
    state.unitList = nullptr;
    if (auto* screens = networkScreens()) screens->resetParameters();
    if (Engine::exists()) gameTime().setTimeScale(1);
}

namespace {
iNetworkScreens* s_screens = nullptr;
}

iNetworkScreens* networkScreens() {
    return s_screens;
}

void setNetworkScreens(iNetworkScreens* screens) {
    s_screens = screens;
}

}  // namespace Braxo::Network
