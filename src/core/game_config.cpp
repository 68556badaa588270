/*
 * Turns the deployment's settings into the base addresses for game requests and bundle downloads,
 * and checks those settings. The addresses go through one helper that reads the setting at each
 * call and settles the trailing slash, so paths can be appended directly. The checks work on the
 * raw setting text instead and return the first problem found, or an empty string; the player's
 * notice is chosen from that result.
 */
#include "core/game_config.h"

#include "core/platform.h"
#include "engine/base/text.h"
#include "engine/device/settings.h"

namespace Braxo::Sys {
namespace {

// A base address always ends with "/", however the setting was written.
std::string baseAddress(std::string_view setting) {
    std::string address = Platform::settings().text(setting);
    // An empty setting stays empty, since a lone "/" would no longer read as missing.
    if (!address.empty() && address.back() != '/') address += '/';
    return address;
}

}  // namespace

uint32_t cGameConfig::ASSETBUNDLE_CACHE_VERSION = 27;
bool cGameConfig::shouldRedirectServer = false;
bool cGameConfig::isKivraMarketBuild = false;

std::string cGameConfig::LIVE_SERVER() {
    return baseAddress("game_server");
}

std::string cGameConfig::DEV_SERVER() {
    return baseAddress("game_server_dev");
}

std::string cGameConfig::REVIEW_SERVER() {
    return baseAddress("game_server_review");
}

std::string cGameConfig::KOREA_SERVER() {
    return baseAddress("game_server_korea");
}

std::string cGameConfig::WEB_API_HOST() {
    return GetGameServerUrl(eTargetServer::LIVE) + "App/";
}

std::string cGameConfig::WEB_API_HOST_REDIRECTED() {
    return REVIEW_SERVER() + "App/";
}

std::string cGameConfig::CDN_HOST_LIVE() {
    return baseAddress("content_server") + "ZarvokAssetBundle-live/";
}

std::string cGameConfig::CDN_HOST_DEV() {
    return baseAddress("content_server") + "ZarvokAssetBundle-dev/";
}

bool cGameConfig::isServerAddress(std::string_view address) {
    const std::string lower = lowerAscii(address);
    std::string_view rest = lower;
    if (rest.starts_with("https://"))
        rest.remove_prefix(8);
    else if (rest.starts_with("http://"))
        rest.remove_prefix(7);
    else
        return false;
    // What follows the scheme must begin with a host: a bare scheme, a path or a port alone is
    // refused.
    if (rest.empty() || rest.front() == '/' || rest.front() == ':') return false;
    // The unsigned cast keeps bytes above 127 from turning negative and counting as control
    // characters where char is signed.
    for (char c : address)
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f') return false;
    return true;
}

std::string cGameConfig::gameServerSettingsProblem() {
    constexpr size_t kKeyBytes = 16;
    const auto& settings = Platform::settings();
    const std::string key = settings.text("protocol_key");
    if (key.size() != kKeyBytes)
        return "The setting protocol_key has " + std::to_string(key.size()) + " bytes where " +
               std::to_string(kKeyBytes) + " are needed";
    // Just the game server in use is checked, so a bad address for the other one goes unreported.
    const std::string_view server = shouldRedirectServer ? "game_server_review" : "game_server";
    if (!isServerAddress(settings.text(server)))
        return "The setting " + std::string(server) + " is not an http or https address";
    return {};
}

std::string cGameConfig::serverSettingsProblem() {
    if (std::string problem = gameServerSettingsProblem(); !problem.empty()) return problem;
    if (!isServerAddress(Platform::settings().text("content_server")))
        return "The setting content_server is not an http or https address";
    return {};
}

const char* cGameConfig::serverSettingsNotice() {
    if (serverSettingsProblem().empty()) return "";
    // The file's state matters only once a check has failed: a damaged file with sound settings
    // gives no notice.
    return Platform::settings().fileProblem().empty() ? "Error_CannotTalkToServer"
                                                      : "Error_SettingsFileUnusable";
}

std::string cGameConfig::GetVersionString() {
    // The last two parts take two digits each, so neither may exceed 99: 10302 / 10000 is 1, 103 %
    // 100 is 3 and 10302 % 100 is 2.
    return std::to_string(VERSION / 10000) + "." + std::to_string(VERSION / 100 % 100) + "." +
           std::to_string(VERSION % 100);
}

std::string cGameConfig::GetServerString() {
    return "." + lowerAscii(enumName(targetServer));
}

std::string cGameConfig::GetGameServerUrl(eTargetServer server) {
    switch (server) {
        case eTargetServer::LIVE:
            return LIVE_SERVER();
        case eTargetServer::DEV:
            return DEV_SERVER();
        case eTargetServer::REVIEW:
            return REVIEW_SERVER();
        case eTargetServer::KOREA:
            return KOREA_SERVER();
        default:
            return {};
    }
}

std::string cGameConfig::GetDataServerUrl() {
    return CDN_HOST_LIVE() + std::string(CDN_PLATFORM);
}

}  // namespace Braxo::Sys
