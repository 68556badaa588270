/*
 * Plays the publisher's part locally: each call is matched by method name, and results go out
 * through answer as named messages, never as return values. Login answers at once from the user id
 * fixed at construction. A purchase passes through two callbacks, first the player's choice in the
 * alert and then the creditor's verdict, and reports one result at the end of whichever path it
 * takes.
 */
#include "engine/device/sdk_standin.h"

#include <chrono>

#include "engine/base/log.h"
#include "engine/device/system.h"

namespace Braxo {

namespace {

// The argument after the activity, or empty.
std::string argumentAt(const std::vector<std::string>& arguments, size_t index) {
    // A missing argument reads as empty text, so a short argument list never indexes past the end.
    return index < arguments.size() ? arguments[index] : std::string();
}

}  // namespace

SdkStandIn::SdkStandIn(Alerts& alerts, std::filesystem::path saveFolder, std::string_view rememberedUserId)
    : m_Alerts(alerts), m_UserId(deviceId(saveFolder, rememberedUserId)) {}

void SdkStandIn::call(std::string_view method, const std::vector<std::string>& arguments) {
    if (method == "login") {
        login();
    } else if (method == "buyProduct") {
        buy(argumentAt(arguments, 1));
    } else if (method == "socialShareToFacebook") {
        answer("ReceiveRuvoSDKSocialShareResultMessage", "success");
    } else if (method == "sendTrackingEventLog") {
        m_Tracked.push_back(argumentAt(arguments, 0) + ": " + argumentAt(arguments, 1));
        logInfo("publisher SDK stand-in: tracking event " + argumentAt(arguments, 0));
    } else if (method == "initKivraMarket" || method == "setUserRole" || method == "socialShareToLine" ||
               method == "socialShareToWhatsApp") {
        // Nothing to answer: this is no market build, and the other calls have no answer.
    } else {
        logWarning("publisher SDK stand-in: unknown method " + std::string(method));
    }
}

void SdkStandIn::login() {
    // Without an id only the final message goes out, with "false", and none of the login values.
    if (m_UserId.empty()) {
        logError("publisher SDK stand-in: no user id could be kept for this save");
        answer("ReceiveRuvoSDKLoginCompleteMessage", "false");
        return;
    }
    auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    answer("GetRuvoSDKLoginCode", "0");
    answer("GetRuvoSDKLoginMessage", "signed in to the stand-in publisher");
    answer("GetRuvoSDKLoginSign", "stand-in");
    answer("GetRuvoSDKLoginTimestamp", std::to_string(now.count()));
    answer("GetRuvoSDKLoginUserId", m_UserId);
    answer("GetRuvoSDKLoginLoginType", "unique");
    // Posted last, after the values that the receiver needs to complete the login.
    answer("ReceiveRuvoSDKLoginCompleteMessage", "true");
}

void SdkStandIn::buy(const std::string& productId) {
    // With no describer, or an empty description, the question shows the bare product id.
    std::string shown = m_Describer ? m_Describer(productId) : std::string();
    Alert ask{"Purchase",
              "Buy " + (shown.empty() ? productId : shown) + "?\nThis is a stand-in store: no money moves.",
              {"Buy", "Cancel"}};
    m_Alerts.show(std::move(ask), [this, productId](int button) {
        // Button 0 is "Buy", the first label; any other number counts as a refusal and is answered
        // as a failure.
        if (button != 0) {
            answer("ReceiveRuvoSDKPurchaseResultMessage", "failure");
            return;
        }
        // Checked when the button is pressed, so a creditor installed while the question is open
        // still serves this purchase.
        if (!m_Creditor) {
            logError("publisher SDK stand-in: nothing credits purchases");
            answer("ReceiveRuvoSDKPurchaseResultMessage", "failure");
            return;
        }
        // Success is reported only once the creditor confirms; agreeing to the question is not
        // enough.
        m_Creditor(productId, [this](bool credited) {
            answer("ReceiveRuvoSDKPurchaseResultMessage", credited ? "success" : "failure");
        });
    });
}

}  // namespace Braxo
