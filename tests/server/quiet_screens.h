// Screens for the system-wide error reactions that show nothing: a test overrides what it watches.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/network_screens.h"

namespace Braxo::Testing {

// Each override returns a fixed answer or does nothing, and the class keeps no state, so a derived
// test replaces just the calls it wants to record.
class QuietScreens : public Network::iNetworkScreens {
  public:
    bool hasViewManager() const override { return true; }
    int currentView() const override { return 0; }
    // False tells the caller that no open retry window took the client.
    bool addToCurrentRetryWindow(const std::shared_ptr<Network::cHttpClient>&) override { return false; }
    void openRetryWindow(const std::shared_ptr<Network::cHttpClient>&) override {}
    void openNetworkErrorDialog(const std::string&, const std::string&, const std::string&,
                                std::function<void()>) override {}
    bool isNetworkErrorDialogCurrent() const override { return false; }
    void destroyCurrentWindow() override {}
    void openServiceStopped(const std::string&, const std::string&) override {}
    // Hands the key back as the text, so a message can be checked without a string table.
    std::string localize(const std::string& key) const override { return key; }
    void resetParameters() override {}
};

}  // namespace Braxo::Testing
