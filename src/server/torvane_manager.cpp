/*
 * Carries requests from the game to the publisher's SDK and brings its answers back. Requests go
 * through callSdk to the installed PublisherSdk; answers reach RuvoSDKMessageReceiver by method
 * name and are stored in the single TorvaneManager or handed to the purchase, panel and
 * configuration code. Login joins both directions: a routine clears a flag, asks the SDK and waits
 * until the receiver sets the flag again. A caller that reads the user after that wait sees the
 * fields that arrived before the completion message.
 */
#include "server/torvane_manager.h"

#include "core/game_config.h"
#include "core/game_manager.h"
#include "core/local_value.h"
#include "core/platform.h"
#include "core/text_util.h"
#include "engine/base/log.h"
#include "engine/device/sdk_standin.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "server/pellorin_ui_manager.h"
#include "server/purchase.h"
#include "server/user_records.h"

namespace Braxo::Network {

TorvaneManager* TorvaneManager::s_instance = nullptr;

// Decided at run time by whether an SDK is installed, not by the platform the program was built
// for.
bool TorvaneManager::isAndroidRuntime() {
    return PublisherSdk::current() != nullptr;
}

std::string TorvaneManager::sdkTimeText() {
    return Sys::Helper::GetCSTNow().toString();
}

// The first text is for the log alone; the second is the name the SDK is called by. Without an SDK
// it returns before logging, so callers need no check of their own.
void TorvaneManager::callSdk(std::string_view logged, std::string_view method,
                             std::vector<std::string> arguments) {
    auto* sdk = PublisherSdk::current();
    if (!sdk) return;
    logDebug("[Torvane Manager] <<<<<< Access from Android Runtime! : " + std::string(logged));
    sdk->call(method, arguments);
}

void TorvaneManager::InitKivraMarket() {
    callSdk("InitKivraMarket()", "initKivraMarket", {});
}

void TorvaneManager::Login() {
    callSdk("Login()", "login", {});
}

void TorvaneManager::SetUserRole(const cUserInfo& info) {
    // This method is static and may run without a manager. The publisher's user id is then sent as
    // an empty text, as it is when the login has not delivered one.
    std::string publisherUser = s_instance ? s_instance->user.userId.value_or("") : "";
    callSdk(
        "SetUserRole()", "setUserRole",
        {publisherUser, std::to_string(info.user_id), info.name, std::to_string(info.level), "1", "LIVE"});
}

void TorvaneManager::BuyProduct(const std::string& productId) {
    // The order id is made anew for each call from a fixed prefix and the current time; the
    // product id must stay second, as the arguments carry no names.
    callSdk("BuyProduct(productId)", "buyProduct",
            {"Android cpOrderId from Pellorin " + sdkTimeText(), productId});
}

void TorvaneManager::SocialShareToFacebook() {
    callSdk("SocialShareToFacebook()", "socialShareToFacebook", {});
}

void TorvaneManager::SocialShareToLine() {
    callSdk("SocialShareToLine()", "socialShareToLine", {});
}

void TorvaneManager::SocialShareToWhatsApp() {
    callSdk("SocialShareToWhatsApp()", "socialShareToWhatsApp", {});
}

void TorvaneManager::SendTrackingEventLog(const std::string& eventName, const std::string& message) {
    callSdk("SendTrackingEventLog(eventName, message)", "sendTrackingEventLog", {eventName, message});
}

void TorvaneManager::SetPurchaseSuccessLocalPushNotification(const std::string&, int) {}

Routine TorvaneManager::WaitForRuvoSDKLoginFinishedEnumerator() {
    // Cleared before Login, because an answer that came during the call would otherwise be wiped
    // out and the wait below would not end.
    hasRuvoSDKLoginAttemptComplete = false;
    if (isAndroidRuntime()) {
        Login();
    } else {
        // With no SDK nobody will answer, so both flags are set here and the wait ends at once.
        isRuvoSDKLoginSuccess = true;
        hasRuvoSDKLoginAttemptComplete = true;
    }
    // On the SDK path ReceiveRuvoSDKLoginCompleteMessage ends this wait, for a refused login as
    // well as a successful one; the caller has to read isRuvoSDKLoginSuccess to tell them apart.
    co_await until([this] { return hasRuvoSDKLoginAttemptComplete; });
    logDebug("[Torvane Manager] publisher login finished");
}

void TorvaneManager::onCreate() {
    if (s_instance) {
        // The first manager stays in charge with its login result. The mark keeps onStart and
        // onApplicationQuit from repeating the market check or the quit event should they still
        // run on this copy.
        m_isCopy = true;
        destroy(object());
        return;
    }
    s_instance = this;
    // The root object is kept, not just this one, so everything else under the same root outlives
    // a scene change too.
    Engine::current().scenes().keepAcrossScenes(gameObject().transform().root().gameObject());
}

void TorvaneManager::onStart() {
    if (!m_isCopy) InitKivraMarket();
}

void TorvaneManager::onDestroy() {
    // A copy is destroyed while the first manager lives on, so the pointer is cleared only by the
    // object it names.
    if (s_instance == this) s_instance = nullptr;
}

void TorvaneManager::onApplicationQuit() {
    if (!m_isCopy) SendTrackingEventLog("ad_outlogin", sdkTimeText());
}

// Each login field comes in a message of its own and is dropped when no manager exists. None of
// these setters ends the login wait.
void RuvoSDKMessageReceiver::GetRuvoSDKLoginCode(std::string code) {
    if (auto* m = TorvaneManager::Instance()) m->user.code = std::move(code);
}
void RuvoSDKMessageReceiver::GetRuvoSDKLoginMessage(std::string message) {
    if (auto* m = TorvaneManager::Instance()) m->user.message = std::move(message);
}
void RuvoSDKMessageReceiver::GetRuvoSDKLoginSign(std::string sign) {
    if (auto* m = TorvaneManager::Instance()) m->user.sign = std::move(sign);
}
void RuvoSDKMessageReceiver::GetRuvoSDKLoginTimestamp(std::string timestamp) {
    if (auto* m = TorvaneManager::Instance()) m->user.timestamp = std::move(timestamp);
}
// SetUserRole later sends this id back to the SDK together with the game's own user id.
void RuvoSDKMessageReceiver::GetRuvoSDKLoginUserId(std::string userId) {
    if (auto* m = TorvaneManager::Instance()) m->user.userId = std::move(userId);
}
void RuvoSDKMessageReceiver::GetRuvoSDKLoginLoginType(std::string loginType) {
    if (auto* m = TorvaneManager::Instance()) m->user.loginType = std::move(loginType);
}

void RuvoSDKMessageReceiver::ReceiveRuvoSDKLoginCompleteMessage(std::string isSuccess) {
    logDebug("[Torvane Manager] >>>>>> Receiving Login Complete from RuvoSDK API : " + isSuccess);
    auto* m = TorvaneManager::Instance();
    if (!m) return;
    // Only the exact text "true" counts as success; "True" or "1" is a refusal. The result is
    // written before the flag that the waiting routine watches.
    m->isRuvoSDKLoginSuccess = isSuccess == "true";
    m->hasRuvoSDKLoginAttemptComplete = true;
}

void RuvoSDKMessageReceiver::ReceiveRuvoSDKPurchaseResultMessage(std::string message) {
    logDebug("[Torvane Manager] >>>>>> Receiving Purchase Result from RuvoSDK API : " + message);
    Common::cPurchase::instance().OnRuvoResultPurchaseResponse(message);
}

void RuvoSDKMessageReceiver::ReceiveRuvoSDKSocialShareResultMessage(std::string message) {
    logDebug("[Torvane Manager] >>>>>> Receiving SocialShare Result from RuvoSDK API : " + message);
    // Any text other than "success" is still reported, as false; without a panel manager the
    // result is dropped.
    if (auto* panels = PellorinUIManager::Instance())
        panels->AddSocialShareCompleteReward(message == "success");
}

void RuvoSDKMessageReceiver::ReceiveKivraMarketCheckMessage(std::string message) {
    logDebug("[Torvane Manager] >>>>>> Receiving Kivra Market Check Message from RuvoSDK API : " + message);
    // This can only switch the flag on; any other message leaves it as it was. The question is
    // asked by InitKivraMarket when the manager starts.
    if (message == "isKivraMarketBuild") Sys::cGameConfig::isKivraMarketBuild = true;
}

void RuvoSDKMessageReceiver::describe(Type<RuvoSDKMessageReceiver>& type) {
    using R = RuvoSDKMessageReceiver;
    // The SDK finds its target by these texts, so they must stay the same even if a method is
    // renamed, and a new answer needs its own row here.
    type.method("GetRuvoSDKLoginCode", &R::GetRuvoSDKLoginCode);
    type.method("GetRuvoSDKLoginMessage", &R::GetRuvoSDKLoginMessage);
    type.method("GetRuvoSDKLoginSign", &R::GetRuvoSDKLoginSign);
    type.method("GetRuvoSDKLoginTimestamp", &R::GetRuvoSDKLoginTimestamp);
    type.method("GetRuvoSDKLoginUserId", &R::GetRuvoSDKLoginUserId);
    type.method("GetRuvoSDKLoginLoginType", &R::GetRuvoSDKLoginLoginType);
    type.method("ReceiveRuvoSDKLoginCompleteMessage", &R::ReceiveRuvoSDKLoginCompleteMessage);
    type.method("ReceiveRuvoSDKPurchaseResultMessage", &R::ReceiveRuvoSDKPurchaseResultMessage);
    type.method("ReceiveRuvoSDKSocialShareResultMessage", &R::ReceiveRuvoSDKSocialShareResultMessage);
    type.method("ReceiveKivraMarketCheckMessage", &R::ReceiveKivraMarketCheckMessage);
}

void installPublisherSdkStandIn(const std::string& receiverName) {
    auto sdk = std::make_shared<SdkStandIn>(Sys::Platform::alerts(), Sys::Platform::dataFolder(),
                                            Sys::cLocalValue::publisherUser());
    // The receiver name and both purchase hooks are set before the install, since the pointer is
    // moved away there and is empty afterwards.
    sdk->setReceiverName(receiverName);
    sdk->setCreditor(&Common::creditStandInPurchase);
    sdk->setDescriber(&Common::describeStandInProduct);
    PublisherSdk::install(std::move(sdk));
}

}  // namespace Braxo::Network
