// The phone's services as the game's code reaches them: the preference store, the deployment's
// settings, native alerts, HTTP and the bundle cache. The application installs them once it has
// made them; tests install their own. A service that was not installed throws when used.
#pragma once

#include <filesystem>
#include <memory>

namespace Braxo {
class Alerts;
class BundleCache;
class HttpClient;
class Prefs;
class Settings;
}  // namespace Braxo

namespace Braxo::Sys {

struct PlatformServices {
    Prefs* prefs = nullptr;
    const Settings* settings = nullptr;
    Alerts* alerts = nullptr;
    HttpClient* http = nullptr;
    std::shared_ptr<BundleCache> bundleCache;
    std::filesystem::path dataFolder;  // where the save lives
};

class Platform {
  public:
    // Replaces what was installed; an empty set uninstalls.
    static void install(PlatformServices services);
    static bool installed();

    static Prefs& prefs();
    static const Settings& settings();
    static Alerts& alerts();
    static HttpClient& http();
    static const std::shared_ptr<BundleCache>& bundleCache();
    static const std::filesystem::path& dataFolder();
};

}  // namespace Braxo::Sys
