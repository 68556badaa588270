#include "sortie_step.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "battle/runtime/test_main.h"
#include "content/asset_holders.h"
#include "content/gm_enums.h"
#include "content/resources.h"
#include "framework/view_controller.h"
#include "screens/quests/start_stage_manager.h"
#include "server/account_records.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/stage_id_converter.h"
#include "server/torvane_manager.h"
#include "server/user_listeners.h"

namespace Braxo::Drive {

namespace {

// The answer to a sign-in or a user-record request; the server client stores the record itself.
struct SortieSignIn final : Network::iUserInfoListener {
    bool done = false;
    int error = 0;
    void onSuccessGetUserInfo(Network::cReply<Network::cUserInfo>) override { done = true; }
    void onFailedGetUserInfo(int code) override {
        done = true;
        error = code ? code : -1;
    }
};

void sortieStepUntil(const BattleHost& host, const std::function<bool()>& done, int& budget,
                     const std::string& what) {
    while (!done()) {
        if (budget-- <= 0) throw std::runtime_error("timed out waiting for " + what);
        host.frame({});
    }
}

}  // namespace

void enterBattleBySortie(const BattleHost& host, int64_t stageId, int party, int timeoutFrames) {
    int budget = timeoutFrames;
    sortieStepUntil(
        host, [] { return View::mbViewController::instance() != nullptr; }, budget, "the screens");
    auto deviceKnown = [] {
        std::string id = Network::cSystemInfo::getDeviceUniqueId();
        return !id.empty() && id != "0";
    };
    if (!deviceKnown()) {
        if (auto* publisher = Network::TorvaneManager::Instance()) publisher->Login();
        sortieStepUntil(host, deviceKnown, budget, "the publisher's sign-in");
    }
    auto& signIn = lastingListener<SortieSignIn>();
    Network::cNetworkListenerManager::Login(&signIn, false, false);
    sortieStepUntil(host, [&signIn] { return signIn.done; }, budget, "the sign-in");
    if (signIn.error)
        throw std::runtime_error("the sign-in failed with error " + std::to_string(signIn.error));
    openAdventure(host, budget);

    // What the title's first download brings: the battle scene and its assets.
    Sys::cResources::PreloadAssetBundles({"bench01"});
    Sys::cPlayAsset::Download();
    sortieStepUntil(
        host, [] { return Sys::cPlayAsset::isDownloaded() && !Sys::cResources::IsLoading(); }, budget,
        "the battle scene's bundle");

    auto& session = Sys::cGlobalValue::instance();
    session.setPlayCategory(
        static_cast<GM::eStageCategory>(Network::cStageIdConverter::getStageCategory(stageId)));
    session.setStageId(stageId);
    session.setPartyId(party - 1);
    bool done = false;
    int failed = 0;
    View::cStartStageManager::startStage([&done] { done = true; },
                                         [&done, &failed](int code) {
                                             failed = code ? code : -1;
                                             done = true;
                                         });
    sortieStepUntil(host, [&done] { return done; }, budget, "the stage start and its downloads");
    if (failed) throw std::runtime_error("the stage start failed with error " + std::to_string(failed));
    // The start has paid the stage's stamina at the server, and the screens learn of it only as the
    // battle ends; a view that the script opens in the middle of the battle would show the user
    // record of before the start in its status bar. The record is fetched again, as it stands now.
    auto& record = lastingListener<SortieSignIn>();
    Network::cNetworkListenerManager::getUserInfo(&record);
    sortieStepUntil(host, [&record] { return record.done; }, budget, "the user record after the stage start");
    if (record.error)
        throw std::runtime_error("the user record after the stage start failed with error " +
                                 std::to_string(record.error));
    if (auto* views = View::mbViewController::instance()) views->Change(View::eView::Play, true);
    sortieStepUntil(host, [] { return Play::mbTestMain::Instance() != nullptr; }, budget, "the battle scene");
}

}  // namespace Braxo::Drive
