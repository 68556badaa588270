// Stands in for the publisher's SDK on a desktop, so that the game's real login, purchase, share
// and tracking paths run. It signs in one user for each save, asks before every purchase through
// the native alert, says that no money moves, and has the game's server credit what it sold through
// the crediting call that the game installs.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/device/sdk_interface.h"

namespace Braxo {

class Alerts;

class SdkStandIn final : public PublisherSdk {
  public:
    // Credits a purchase of the product with the server; `done` receives whether it was credited.
    using Creditor =
        std::function<void(const std::string& productId, std::function<void(bool credited)> done)>;

    // `saveFolder` gives the user id, which stays the same for a save and is new for a fresh one;
    // `rememberedUserId`, the user the save last signed in as, stands in for a lost id file.
    SdkStandIn(Alerts& alerts, std::filesystem::path saveFolder, std::string_view rememberedUserId = {});

    void call(std::string_view method, const std::vector<std::string>& arguments) override;
    void setCreditor(Creditor creditor) { m_Creditor = std::move(creditor); }
    // Names a product as a store's page shows it (name and price), for the question before a
    // purchase; empty for one the game does not list, which the question names by its id.
    using Describer = std::function<std::string(const std::string& productId)>;
    void setDescriber(Describer describer) { m_Describer = std::move(describer); }

    // The tracking events received, oldest first, as "name: message".
    const std::vector<std::string>& trackedEvents() const { return m_Tracked; }

  private:
    void login();
    void buy(const std::string& productId);

    Alerts& m_Alerts;
    std::string m_UserId;
    Creditor m_Creditor;
    Describer m_Describer;
    std::vector<std::string> m_Tracked;
};

}  // namespace Braxo
