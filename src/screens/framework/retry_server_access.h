// The window that collects requests failed in transport and sends them again on retry.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "screens/framework/window_base.h"

namespace Braxo::Network {
class cHttpClient;
}  // namespace Braxo::Network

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
    // The requests that a Retry sent again, each with the number of times it had ended before, and
    // the loading window that the Retry opened again over them.
    struct cResend {
        std::vector<std::pair<std::shared_ptr<Network::cHttpClient>, int>> requests;
        Ref<GameObject> loading;
    };
    using cDropped = std::vector<std::shared_ptr<Network::cHttpClient>>;

    static inline int s_shown = 0;
    Ref<GameObject> m_returnWindow;
    bool m_returnShown = false;
    // The player's answer; once given, the window is on its way out, and a request failing
    // meanwhile, while the window is still the current one, is settled by the same answer.
    eAnswer m_answer = eAnswer::None;
    std::shared_ptr<cResend> m_resend;
    std::shared_ptr<cDropped> m_dropped;
    // Closes this window, whether or not it is still the current one, and then runs `then`.
    void close(std::function<void()> then = {});
    // Sends the request again `frames` frames from now, and counts it among those the Retry waits
    // for.
    void resend(std::shared_ptr<Network::cHttpClient> request, int frames);
    static Routine resendLater(std::shared_ptr<Network::cHttpClient> request, int frames);
    static Routine hideBlockerOnceSent(int frames);
    // Keeps the loading window that Retry opened until every request sent again has ended, then
    // closes it, unless it has been closed meanwhile (by the screen on its reply, or by a retry
    // window that a further failure opened).
    static Routine loadingUntilEnded(std::shared_ptr<cResend> resend);
    // Tells the sender of a cancelled request, when it listens for that, that it was dropped.
    static void tellDropped(const std::shared_ptr<Network::cHttpClient>& request);
};

}  // namespace Braxo::View
