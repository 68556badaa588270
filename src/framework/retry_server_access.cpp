#include "framework/retry_server_access.h"

#include <algorithm>
#include <utility>

#include "core/game_manager.h"
#include "core/misc.h"
#include "framework/back_button_manager.h"
#include "framework/window_controller.h"
#include "server/http_client.h"
#include "server/pellorin_ui_manager.h"
#include "server/request_dropped.h"

namespace Braxo::View {

namespace {
void showBlocker(bool show) {
    if (auto* overlay = Network::PellorinUIManager::Instance())
        if (auto* blocker = overlay->blockerImage.get()) blocker->setActive(show);
}
}  // namespace

void mbWindow_RetryServerAccess::describe(Type<mbWindow_RetryServerAccess>& type) {
    type.field("m_cancelButtonObj", &mbWindow_RetryServerAccess::m_cancelButtonObj);
    type.method("OnClick_Retry", &mbWindow_RetryServerAccess::OnClick_Retry);
    type.method("OnClick_Cancel", &mbWindow_RetryServerAccess::OnClick_Cancel);
}

void mbWindow_RetryServerAccess::onEnable() {
    ++s_shown;
    ++s_unanswered;
    m_answer = eAnswer::None;
    m_resend.reset();
    m_dropped.reset();
    showBlocker(false);
}

void mbWindow_RetryServerAccess::onDisable() {
    if (s_shown > 0) --s_shown;
    if (m_answer == eAnswer::None && s_unanswered > 0) --s_unanswered;
}

void mbWindow_RetryServerAccess::answer(eAnswer given) {
    if (m_answer == eAnswer::None && s_unanswered > 0) --s_unanswered;
    m_answer = given;
}

void mbWindow_RetryServerAccess::onUpdate() {
    // Once answered, the key is the screen's again: switched off while this window plays its way
    // out, it would stay off after the window had gone, since the loading window that a retry opens
    // remembers it as off too. And the loading window open then is the one Retry opened again.
    if (m_answer != eAnswer::None) return;
    Sys::mbBackButtonManager::enableBackButton(false);
    // A loading window opened after this one (a screen that asks as it opens) would cover it and
    // take the player's taps; the player answers here first, and the loading comes back on retry.
    if (auto* w = mbWindowController::instance(); w && w->IsOpenLoading()) {
        w->CloseLoading();
        m_enableLoading = true;
    }
}

void mbWindow_RetryServerAccess::setHttpClient(std::shared_ptr<Network::cHttpClient> httpClient,
                                               bool enableLoading) {
    // The window has its answer and is closing: a request failing now gets the same answer rather
    // than a place in a list that nobody reads any more.
    if (m_answer == eAnswer::Retry) {
        showBlocker(true);
        resend(std::move(httpClient), FIRST_RESEND_FRAMES);
        if (auto* host = Sys::mbGameManager::instance())
            host->startRoutine(hideBlockerOnceSent(FIRST_RESEND_FRAMES));
        return;
    }
    if (m_answer == eAnswer::Cancel) {
        if (m_dropped) m_dropped->push_back(std::move(httpClient));
        return;
    }
    takeAnother();
    m_httpClients.push_back(std::move(httpClient));
    if (enableLoading) m_enableLoading = true;
}

void mbWindow_RetryServerAccess::takeAnother() {
    if (!Sys::cEventSystemManager::Instance().enableEventSystem())
        Sys::cEventSystemManager::Instance().setEnableEventSystem(true);
    if ((!m_httpClients.empty() || !m_downloads.empty()) && !gameObject().activeSelf())
        if (auto* w = mbWindowController::instance()) w->ActiveWindow(false);
}

void mbWindow_RetryServerAccess::setDownload(std::shared_ptr<Sys::iRetryDownload> download) {
    if (!download) return;
    if (m_answer == eAnswer::Retry) {
        download->retry();
        return;
    }
    if (m_answer == eAnswer::Cancel) {
        download->giveUp();
        return;
    }
    takeAnother();
    if (std::find(m_downloads.begin(), m_downloads.end(), download) == m_downloads.end())
        m_downloads.push_back(std::move(download));
}

bool mbWindow_RetryServerAccess::cResent::ended() const {
    return !request || notSent || request->endedCount() > endedBefore;
}

void mbWindow_RetryServerAccess::resend(std::shared_ptr<Network::cHttpClient> request, int frames) {
    if (m_resend) m_resend->requests.push_back({request, request ? request->endedCount() : 0});
    if (auto* host = Sys::mbGameManager::instance())
        host->startRoutine(resendLater(std::move(request), frames, m_resend));
}

Routine mbWindow_RetryServerAccess::resendLater(std::shared_ptr<Network::cHttpClient> request, int frames,
                                                std::shared_ptr<cResend> resend) {
    for (int i = 0; i < frames; ++i) co_await nextFrame();
    if (!request) co_return;
    using eState = Network::cHttpClient::eRequestResponseState;
    const eState state = request->state();
    if (state == eState::TimeOut || state == eState::Error || state == eState::WWWError) {
        request->ReConnect();
        co_return;
    }
    // Nothing is sent, so nothing will end: the cover must not wait for it.
    if (resend)
        for (auto& entry : resend->requests)
            if (entry.request == request) entry.notSent = true;
}

Routine mbWindow_RetryServerAccess::hideBlockerOnceSent(int frames) {
    for (int i = 0; i <= frames; ++i) co_await nextFrame();
    // Once every request is out again nothing else hides the blocker outside the title's sequence,
    // so the screen would take no more taps.
    showBlocker(false);
}

Routine mbWindow_RetryServerAccess::loadingUntilEnded(std::shared_ptr<cResend> resend) {
    auto ours = [resend] {
        auto* w = mbWindowController::instance();
        return w && resend->loading && w->m_loadingObj.get() == resend->loading.get();
    };
    auto ended = [resend] {
        for (const auto& entry : resend->requests)
            if (!entry.ended()) return false;
        return true;
    };
    // Every request sent again ends within its time limit, and one failing again in transport opens
    // a retry window: this loop always ends.
    for (;;) {
        co_await until([ours, ended] { return !ours() || ended(); });
        auto* w = mbWindowController::instance();
        if (!w) co_return;
        if (ended()) {
            if (ours()) w->CloseLoading();
            co_return;
        }
        if (s_unanswered > 0) co_return;
        if (w->IsOpenLoading()) {
            // The screen's own loading window covers it now; when that goes with requests still
            // out, the one of the Retry comes back.
            co_await until([ended] {
                auto* windows = mbWindowController::instance();
                return !windows || !windows->IsOpenLoading() || ended() || s_unanswered > 0;
            });
            w = mbWindowController::instance();
            if (!w || ended() || s_unanswered > 0) co_return;
        }
        w->OpenLoading(resend->parent.get(), {});
        resend->loading = w->m_loadingObj;
        if (!resend->loading) co_return;
    }
}

void mbWindow_RetryServerAccess::OnClick_Retry() {
    answer(eAnswer::Retry);
    // The downloads start again at once, as the download alert's button starts them; the screen
    // that waits for them keeps itself covered meanwhile.
    for (auto& download : std::exchange(m_downloads, {}))
        if (download) download->retry();
    m_resend = std::make_shared<cResend>();
    // The blocker holds taps off until the requests are out again; with none kept nothing would
    // take it down.
    if (!m_httpClients.empty()) showBlocker(true);
    auto* host = Sys::mbGameManager::instance();
    int frames = FIRST_RESEND_FRAMES;
    for (auto& request : m_httpClients) {
        resend(request, frames);
        frames += RESEND_SPACING_FRAMES;
    }
    if (host && !m_httpClients.empty())
        host->startRoutine(hideBlockerOnceSent(frames - RESEND_SPACING_FRAMES));
    m_httpClients.clear();
    if (m_enableLoading)
        if (auto* w = mbWindowController::instance()) {
            Transform* parent = transform().parent();
            if (parent) m_resend->parent = Ref<GameObject>(&parent->gameObject());
            w->OpenLoading(parent ? &parent->gameObject() : nullptr, {});
            // A screen whose own loading window this one put away may never close the one opened
            // here: the window closes it itself once the requests sent again have ended.
            m_resend->loading = w->m_loadingObj;
            if (host && m_resend->loading) host->startRoutine(loadingUntilEnded(m_resend));
        }
    Sys::mbBackButtonManager::enableBackButton(true);
    close();
}

void mbWindow_RetryServerAccess::OnClick_Cancel() {
    // The requests go unanswered: once the window has gone, each sender that holds itself busy for
    // one hears of the drop and settles. The back key that this window held off comes back, as after
    // a retry.
    answer(eAnswer::Cancel);
    // The downloads are given up at once, before the screen that waits for them looks again, so
    // that it does not ask for them anew while the window closes.
    for (auto& download : std::exchange(m_downloads, {}))
        if (download) download->giveUp();
    Network::giveUpTap(m_httpClients);
    m_dropped = std::make_shared<cDropped>(std::move(m_httpClients));
    m_httpClients.clear();
    Sys::mbBackButtonManager::enableBackButton(true);
    close([dropped = m_dropped] {
        for (const auto& request : *dropped) tellDropped(request);
    });
}

void mbWindow_RetryServerAccess::tellDropped(const std::shared_ptr<Network::cHttpClient>& request) {
    if (request && request->listenerParameter()) Network::tellRequestDropped(*request->listenerParameter());
}

void mbWindow_RetryServerAccess::setReturnWindow(Ref<GameObject> window, bool shown) {
    m_returnWindow = std::move(window);
    m_returnShown = m_returnWindow && shown;
}

void mbWindow_RetryServerAccess::close(std::function<void()> then) {
    auto* w = mbWindowController::instance();
    if (!w) {
        if (then) then();
        return;
    }
    if (w->windowObj().get() == &gameObject()) {
        // The window it returns to is its own, not the top of the shared stack of windows to go
        // back to: that stack belongs to the windows under it, and may hold ones long closed.
        Ref<GameObject> self = object();
        Ref<GameObject> back = std::move(m_returnWindow);
        const bool shown = m_returnShown;
        m_returnShown = false;
        w->closeWindowObject(self, [self, back, shown, then = std::move(then)] {
            mbWindowController::putAway(self);
            if (auto* windows = mbWindowController::instance()) {
                if (windows->windowObj() == self) windows->setWindowObj(back);
                if (shown)
                    if (auto* window = back.get()) window->setActive(true);
            }
            if (then) then();
        });
        return;
    }
    // A window opened after this one (the home's login bonus, over a lesson whose record failed)
    // is the current one now, and this one stands in front of it: Return would close that window.
    // Only this one goes, and the current window stays as it is.
    Ref<GameObject> self = object();
    w->closeWindowObject(self, [self, then = std::move(then)] {
        mbWindowController::putAway(self);
        if (then) then();
    });
}

}  // namespace Braxo::View
