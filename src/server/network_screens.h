// What the system-wide error reactions need of the screens: the view shown, the one network-error
// dialog, the retry window and the service-stopped dialog. The screen framework installs it; until
// it has, the reactions log what they would have shown.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Braxo::Network {

class cHttpClient;

class iNetworkScreens {
  public:
    virtual ~iNetworkScreens() = default;

    // Whether the view manager exists, and the view it shows (an eView value; 0 before the first).
    virtual bool hasViewManager() const = 0;
    virtual int currentView() const = 0;

    // The retry window: when it is the current window, adds the request to it and answers true.
    virtual bool addToCurrentRetryWindow(const std::shared_ptr<cHttpClient>& request) = 0;
    // Opens the retry window over the current view and adds the request to it.
    virtual void openRetryWindow(const std::shared_ptr<cHttpClient>& request) = 0;

    // The network-error dialog with texts given by localisation key and a single button; at most one
    // is up (a second call while one is shown does nothing). The button runs `action`, then the
    // dialog goes away.
    virtual void openNetworkErrorDialog(const std::string& titleKey, const std::string& textKey,
                                        const std::string& buttonKey, std::function<void()> action) = 0;
    // Whether the current window is that dialog.
    virtual bool isNetworkErrorDialogCurrent() const = 0;
    // Destroys the current window, when there is one.
    virtual void destroyCurrentWindow() = 0;
    // A dialog without buttons, with input switched off: the game stays on it.
    virtual void openServiceStopped(const std::string& title, const std::string& text) = 0;
    // The localised text of a key.
    virtual std::string localize(const std::string& key) const = 0;
    // The screens' part of leaving for a fresh start: no current window and none to return to, the
    // back key, input and view changes by the shortcut bar enabled.
    virtual void resetParameters() = 0;
};

// The installed screens, or nullptr.
iNetworkScreens* networkScreens();
void setNetworkScreens(iNetworkScreens* screens);

}  // namespace Braxo::Network
