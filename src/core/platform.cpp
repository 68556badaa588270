/*
 * Keeps one process-wide set of services and hands out references to its members. Preferences,
 * alerts and HTTP must be installed before use, while settings, the bundle cache and the data
 * folder can be asked for at any time.
 */
#include "core/platform.h"

#include <stdexcept>
#include <string>

#include "engine/device/settings.h"

namespace Braxo::Sys {
namespace {

PlatformServices& services() {
    static PlatformServices installed;
    return installed;
}

template <class T>
T& need(T* service, const char* what) {
    // The name completes the message, as in "no HTTP client installed".
    if (!service) throw std::logic_error(std::string("no ") + what + " installed");
    return *service;
}

}  // namespace

void Platform::install(PlatformServices installed) {
    // The raw pointers are not owned, so those services must outlive their use here.
    services() = std::move(installed);
}

bool Platform::installed() {
    // The preference store alone decides this; other services may still be absent.
    return services().prefs != nullptr;
}

Prefs& Platform::prefs() {
    return need(services().prefs, "preference store");
}

const Settings& Platform::settings() {
    // Settings are optional: without a file every value is its fallback.
    static const Settings none;
    return services().settings ? *services().settings : none;
}

Alerts& Platform::alerts() {
    return need(services().alerts, "alert service");
}

HttpClient& Platform::http() {
    return need(services().http, "HTTP client");
}

const std::shared_ptr<BundleCache>& Platform::bundleCache() {
    // May be null, so callers test it.
    return services().bundleCache;
}

const std::filesystem::path& Platform::dataFolder() {
    return services().dataFolder;
}

}  // namespace Braxo::Sys
