// The window that collects requests failed in transport and sends them again on retry.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/window_base.h"

namespace Braxo::Network {
class cHttpClient;
}  // namespace Braxo::Network

namespace Braxo::Sys {
class iRetryDownload;
}  // namespace Braxo::Sys

namespace Braxo::View {

class mbWindow_RetryServerAccess final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_RetryServerAccess, mbWindow_Base)
  public:
    static constexpr int FIRST_RESEND_FRAMES = 35;
    static constexpr int RESEND_SPACING_FRAMES = 5;

    Ref<GameObject> m_cancelButtonObj;
    std::vector<std::shared_ptr<Network::cHttpClient>> m_httpClients;
    bool m_enableLoading = false;

    void setHttpClient(std::shared_ptr<Network::cHttpClient> httpClient, bool enableLoading);
    // A download that a screen asked for and that failed joins the window too: Retry starts it
    // again, Cancel gives it up (the screen that waited for it goes back to where it was before).
    void setDownload(std::shared_ptr<Sys::iRetryDownload> download);
    // The window that was current when this one opened, to be current again once it closes: shown
    // again only when it was shown then, so that a window closing as its request went out (a list
    // closed by its own button) stays closed.
    void setReturnWindow(Ref<GameObject> window, bool shown);
    void OnClick_Retry();
    void OnClick_Cancel();

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    // A retry window is shown and waits for the player's answer: what else waits for a tap (a
    // lesson) stands aside meanwhile.
    static bool IsWaiting() { return s_shown > 0; }
    static void describe(Type<mbWindow_RetryServerAccess>& type);

  private:
    enum class eAnswer { None, Retry, Cancel };
    // The requests that a Retry sent again, and the loading window that the Retry opened again over
    // them under the object it opened it under.
    struct cResent {
        std::shared_ptr<Network::cHttpClient> request;
        int endedBefore = 0;   // the times it had ended before it was sent again
        bool notSent = false;  // it was in no state to be sent again, and will not end again
        bool ended() const;
    };
    struct cResend {
        std::vector<cResent> requests;
        Ref<GameObject> loading;
        Ref<GameObject> parent;
    };
    using cDropped = std::vector<std::shared_ptr<Network::cHttpClient>>;

    static inline int s_shown = 0;
    // Retry windows shown that the player has not answered yet.
    static inline int s_unanswered = 0;
    Ref<GameObject> m_returnWindow;
    bool m_returnShown = false;
    // The player's answer; once given, the window is on its way out, and a request failing
    // meanwhile, while the window is still the current one, is settled by the same answer.
    eAnswer m_answer = eAnswer::None;
    std::shared_ptr<cResend> m_resend;
    std::shared_ptr<cDropped> m_dropped;
    std::vector<std::shared_ptr<Sys::iRetryDownload>> m_downloads;
    // Shows the window again when it was hidden with a list already kept, and lets the player tap it.
    void takeAnother();
    void answer(eAnswer given);
    // Closes this window, whether or not it is still the current one, and then runs `then`.
    void close(std::function<void()> then = {});
    // Sends the request again `frames` frames from now, and counts it among those the Retry waits
    // for.
    void resend(std::shared_ptr<Network::cHttpClient> request, int frames);
    static Routine resendLater(std::shared_ptr<Network::cHttpClient> request, int frames,
                               std::shared_ptr<cResend> resend);
    static Routine hideBlockerOnceSent(int frames);
    // Keeps the screen covered until every request sent again has ended, then closes the loading
    // window that Retry opened. A screen closes the loading window on its reply, and another
    // request may still be out: the window comes back at once, unless the screen has opened its own
    // or a further failure has opened a retry window, which then answers for the cover.
    static Routine loadingUntilEnded(std::shared_ptr<cResend> resend);
    // Tells the sender of a cancelled request, when it listens for that, that it was dropped.
    static void tellDropped(const std::shared_ptr<Network::cHttpClient>& request);
};

}  // namespace Braxo::View
