// The launch check: what the client needs before anything else, answered without a session.
#include "router.h"
#include "server/user_actions.h"

namespace Braxo::Local {

void addLaunchActions(Router& router) {
    router.on(
        Network::Actions::checkLaunchInfo, Access::Open, [](Call& call, const Network::cCheckLaunchParam&) {
            constexpr std::string_view launch = "launch";
            Network::cCheckLaunchInfo info;
            info.app_version = Sys::cGameConfig::VERSION;
            info.html = static_cast<int32_t>(call.tables.setting(launch, "html"));
            // The bundle version moves on after every asset-update error, which the title waits for.
            info.version = static_cast<int32_t>(call.tables.setting(launch, "version") +
                                                std::stoll(call.store.meta("content_version").value_or("0")));
            info.assetbundle_cache_version =
                static_cast<int32_t>(call.tables.setting(launch, "assetbundle_cache_version"));
            info.riyou = static_cast<int32_t>(call.tables.setting(launch, "riyou"));
            info.cache_clear = call.tables.setting(launch, "cache_clear");
            info.launch_date = call.tables.settingText(launch, "launch_date");
            info.check_data_size = static_cast<int32_t>(call.tables.setting(launch, "check_data_size"));
            info.wait_all_request = static_cast<int32_t>(call.tables.setting(launch, "wait_all_request"));
            return info;
        });
}

}  // namespace Braxo::Local
