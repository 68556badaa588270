#include "core/game_config.h"

#include "core/platform.h"
#include "engine/base/text.h"
#include "engine/device/settings.h"

namespace Braxo::Sys {
namespace {

// A base address always ends with "/", however the setting was written.
std::string baseAddress(std::string_view setting) {
    std::string address = Platform::settings().text(setting);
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

std::string cGameConfig::GetVersionString() {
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
