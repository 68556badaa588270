#include "framework/screens_for_network.h"

#include "content/asset_names.h"
#include "content/localize.h"
#include "content/resources.h"
#include "core/game_manager.h"
#include "core/misc.h"
#include "core/text_util.h"
#include "engine/base/log.h"
#include "framework/back_button_manager.h"
#include "framework/common_dialog.h"
#include "framework/generic_shortcut.h"
#include "framework/retry_server_access.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "server/http_client.h"
#include "server/network_screens.h"
#include "server/request_dropped.h"

namespace Braxo::View {

namespace {

constexpr std::string_view COMMON_PATH = "Assets/Resources/View/Window/WINDOW_Common";
constexpr std::string_view RETRY_PATH = "Assets/Resources/View/Window/WINDOW_{0}";
constexpr float NETWORK_DIALOG_Z = -400;
constexpr float RETRY_Z = -200;

// Where the network-error dialog lives: the persistent game manager's overlay canvas, else the
// view manager's.
GameObject* dialogParent() {
    if (auto* manager = Sys::mbGameManager::instance()) {
        auto& t = manager->transform();
        for (size_t i = 0; i < t.childCount(); ++i)
            if (t.child(i).gameObject().name() == "Indicator") return &t.child(i).gameObject();
        return &manager->gameObject();
    }
    if (auto* views = mbViewController::instance()) return &views->gameObject();
    return nullptr;
}

class cScreensForNetwork final : public Network::iNetworkScreens {
  public:
    bool hasViewManager() const override { return mbViewController::instance() != nullptr; }

    int currentView() const override {
        auto* views = mbViewController::instance();
        return views ? static_cast<int>(views->GetCurrentView()) : 0;
    }

    bool addToCurrentRetryWindow(const std::shared_ptr<Network::cHttpClient>& request) override {
        auto* windows = mbWindowController::instance();
        auto* retry = currentRetryWindow();
        if (!retry) return false;
        retry->setHttpClient(request, windows->IsOpenLoading());
        return true;
    }

    void openRetryWindow(const std::shared_ptr<Network::cHttpClient>& request) override {
        auto* windows = mbWindowController::instance();
        bool loading = windows && windows->IsOpenLoading();
        if (auto* retry = openNewRetryWindow())
            retry->setHttpClient(request, loading);
        else
            offeredNowhere(request);
    }

    // A download that a screen asked for goes where the screen's failed requests go, so that the
    // player meets one dialog and can give it up there. At start-up, on the title and in a battle
    // there is no screen to go back to: the one retry alert keeps those.
    static bool takeFailedDownload(const std::shared_ptr<Sys::iRetryDownload>& download) {
        auto* views = mbViewController::instance();
        if (!download || !download->canGiveUp() || !views || !mbWindowController::instance()) return false;
        eView view = views->GetCurrentView();
        if (view == eView::None || view == eView::Title || view == eView::Play) return false;
        auto* retry = currentRetryWindow();
        if (!retry && Network::isTapGivenUp()) {
            // Asked for by the tap the player has just given up: given up with it.
            download->giveUp();
            return true;
        }
        if (!retry) retry = openNewRetryWindow();
        if (!retry) return false;
        retry->setDownload(download);
        return true;
    }

    static mbWindow_RetryServerAccess* currentRetryWindow() {
        auto* windows = mbWindowController::instance();
        if (!windows || !windows->windowObj()) return nullptr;
        return windows->windowObj()->getComponent<mbWindow_RetryServerAccess>().get();
    }

    // Opens the retry window over the current view as the current window; none without the window
    // template or a view.
    static mbWindow_RetryServerAccess* openNewRetryWindow() {
        auto* windows = mbWindowController::instance();
        auto* views = mbViewController::instance();
        if (!windows || !views) return nullptr;
        windows->CloseLoading();
        Ref<GameObject> prefab = Sys::cResources::Load<GameObject>(format(RETRY_PATH, "RetryServerAccess"));
        auto view = views->GetCurrentViewBase();
        if (!prefab || !view) return nullptr;
        // The current window is the one to return to. One whose closing is under way (a list
        // that closed itself as it sent its request) is not shown again afterwards.
        Ref<GameObject> before = windows->windowObj();
        bool beforeShown = before && before->activeSelf();
        if (auto direction = before ? before->getComponent<mbViewDirection>() : nullptr)
            if (direction->isRunDirection() && !direction->isInDirection()) beforeShown = false;
        windows->OpenWindow("RetryServerAccess", {prefab}, &view->gameObject(), {});
        Ref<GameObject> window = windows->windowObj();
        if (!window) return nullptr;
        // The view may still be faded out, waiting for the very answer that failed.
        mbWindowController::keepInSight(*window);
        Vector3 p = window->transform().localPosition();
        window->transform().setLocalPosition({p.x, p.y, RETRY_Z});
        window->transform().setAsLastSibling();
        auto retry = window->getComponent<mbWindow_RetryServerAccess>();
        if (retry) retry->setReturnWindow(before, beforeShown);
        return retry.get();
    }

    void openNetworkErrorDialog(const std::string& titleKey, const std::string& textKey,
                                const std::string& buttonKey, std::function<void()> action) override {
        if (auto* shown = m_dialog.get(); shown && shown->gameObject().activeSelf()) return;
        if (auto* old = m_dialog.get()) destroy(old->object());
        GameObject* parent = dialogParent();
        Ref<GameObject> window = Sys::cPrefabUtil::Create(COMMON_PATH, parent, true);
        if (!window) return;
        Vector3 p = window->transform().localPosition();
        window->transform().setLocalPosition({p.x, p.y, NETWORK_DIALOG_Z});
        window->transform().setAsLastSibling();
        m_dialog = window->getComponent<mbWindow_CommonDialog>();
        auto* dialog = m_dialog.get();
        if (!dialog) return;
        dialog->state = mbWindow_CommonDialog::eState::NetworkError;
        dialog->setText(GM::cLocalize::Get(titleKey), GM::cLocalize::Get(textKey));
        Ref<GameObject> keep = window;
        dialog->setTapFunction(
            [keep, action] {
                if (keep) destroy(keep);
                if (action) action();
            },
            GM::cLocalize::Get(buttonKey), false);
        // The input may be off under a transition or a loading step; the player must reach it.
        Sys::cEventSystemManager::Instance().setEnableEventSystem(true);
    }

    bool isNetworkErrorDialogCurrent() const override {
        auto* dialog = m_dialog.get();
        return dialog && dialog->gameObject().activeInHierarchy();
    }

    void destroyCurrentWindow() override {
        if (auto* dialog = m_dialog.get()) destroy(dialog->object());
        auto* windows = mbWindowController::instance();
        if (windows && windows->windowObj()) {
            mbWindowController::putAway(windows->windowObj());
            windows->setWindowObj({});
        }
    }

    void openServiceStopped(const std::string& title, const std::string& text) override {
        GameObject* parent = dialogParent();
        Ref<GameObject> window = Sys::cPrefabUtil::Create(COMMON_PATH, parent, true);
        if (!window) return;
        window->transform().setAsLastSibling();
        if (auto dialog = window->getComponent<mbWindow_CommonDialog>()) {
            dialog->state = mbWindow_CommonDialog::eState::NetworkError;
            dialog->setText(title, text);
            dialog->disableAllButton();
        }
        Sys::cEventSystemManager::Instance().setEnableEventSystem(false);
    }

    std::string localize(const std::string& key) const override { return GM::cLocalize::Get(key); }

    void resetParameters() override {
        if (auto* windows = mbWindowController::instance()) {
            windows->setWindowObj({});
            windows->ClearBackWin();
        }
        Sys::mbBackButtonManager::enableBackButton(true);
        Sys::cEventSystemManager::Instance().setEnableEventSystem(true);
        mbGenericShortcut::setEnebleViewChange(true);
    }

  private:
    // With no screen to offer it again on (the boot's scene, a scene still being set up), the
    // request is given up as a retry window's Cancel gives it up: its sender hears of it and
    // settles instead of waiting for good.
    static void offeredNowhere(const std::shared_ptr<Network::cHttpClient>& request) {
        if (!request) return;
        logWarning("no screen to offer " + request->controllerName() + "/" + request->actionName() +
                   " again on: it is given up");
        if (request->listenerParameter()) Network::tellRequestDropped(*request->listenerParameter());
    }

    Ref<mbWindow_CommonDialog> m_dialog;
};

}  // namespace

void nameScreensForNetwork() {
    static cScreensForNetwork screens;
    Network::setNetworkScreens(&screens);
    Sys::cManagerSteps::downloadFailed() = &cScreensForNetwork::takeFailedDownload;
}

void nameShownOnForUnitCopies() {
    using Sys::cAssetNameManager;
    cAssetNameManager::shownOn = [] {
        auto* views = mbViewController::instance();
        switch (views ? views->GetCurrentView() : eView::None) {
            case eView::Play:
                return cAssetNameManager::eShownOn::Battle;
            case eView::SelectAdv:
                return cAssetNameManager::eShownOn::AdventureMap;
            default:
                return cAssetNameManager::eShownOn::Screens;
        }
    };
}

}  // namespace Braxo::View
