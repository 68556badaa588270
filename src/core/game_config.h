// The build configuration: the client and bundle version numbers, the bundle cache version, the
// game-server and content-server addresses, the build flags and the shop's fixed store ids. The
// addresses come from the deployment's settings ("game_server", "content_server" and the three
// other game servers), never from the code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/setting_base.h"
#include "engine/reflect/enum.h"

namespace Braxo::Sys {

enum class eTargetServer { LOCALHOST = 0, LIVE = 1, DEV = 2, REVIEW = 3, KOREA = 4 };
BRAXO_ENUM(eTargetServer, LOCALHOST, LIVE, DEV, REVIEW, KOREA)

class cGameConfig : public cSettingBase {
  public:
    static constexpr int VERSION = 10302;
    static constexpr int BUNDLE_VERSION_CODE = 27;
    static constexpr eTargetServer targetServer = eTargetServer::LIVE;
    static constexpr std::string_view CDN_PLATFORM = "Android/";
    static constexpr int BEGINNER_PROMOTION_PACKAGE_STORE_ID = 101;
    static constexpr int WEEKLY_PACKAGE_STORE_ID = 103;
    static constexpr int MINIMUM_DAILY_PACKAGE_STORE_ID = 104;
    static constexpr int MAXIMUM_DAILY_PACKAGE_STORE_ID = 106;
    static constexpr int MINIMUM_VISIBLE_KIVRA_STORE_ID = 7001;
    static constexpr int MAXIMUM_VISIBLE_KIVRA_STORE_ID = 7005;
    static constexpr std::string_view LOCALIZATION_KEY_LANGUAGE = "English";

    // The version attached to every bundle download: 27 until the launch reply replaces it.
    static uint32_t ASSETBUNDLE_CACHE_VERSION;
    // Nothing sets it; when set, requests would go to the review server.
    static bool shouldRedirectServer;
    // Set by the publisher SDK's market check.
    static bool isKivraMarketBuild;

    // Base addresses (scheme, host, "/") from the settings; empty when a setting is missing.
    static std::string LIVE_SERVER();
    static std::string DEV_SERVER();
    static std::string REVIEW_SERVER();
    static std::string KOREA_SERVER();
    // The live game server followed by "App/"; the review server's the same.
    static std::string WEB_API_HOST();
    static std::string WEB_API_HOST_REDIRECTED();
    static std::string CDN_HOST_LIVE();  // content server + "ZarvokAssetBundle-live/"
    static std::string CDN_HOST_DEV();   // content server + "ZarvokAssetBundle-dev/"

    // "1.3.2": the application's version name.
    // What in the settings keeps the game from talking to its game server: a `protocol_key` that is
    // not 16 bytes, or a base address of the game server in use (`game_server`, or
    // `game_server_review` while redirected) that is not an http or https address. Empty when they
    // are sound, else a line that names the setting (never the key's value).
    static std::string gameServerSettingsProblem();
    // The same, and a `content_server` that is not an http or https address.
    static std::string serverSettingsProblem();
    // The text key of what the player is told when the settings cannot reach the servers: the
    // settings file was damaged and ignored, or a setting is wrong. Empty when they are sound.
    static const char* serverSettingsNotice();
    // An http or https address with a host, without spaces or control characters.
    static bool isServerAddress(std::string_view address);

    static std::string GetVersionString();
    // "." and the lower-case name of the target server: ".live".
    static std::string GetServerString();
    // Empty for LOCALHOST and values outside 1..4.
    static std::string GetGameServerUrl(eTargetServer server);
    // The base address of every bundle download.
    static std::string GetDataServerUrl();
};

}  // namespace Braxo::Sys
