// The bridge to the publisher's SDK: the persistent manager that calls it (login, user role,
// purchases, shares, tracking events, the market check) and keeps the login result, and the
// receiver whose methods the SDK calls back by name. Off a platform with the SDK every call is
// skipped and the login counts as successful at once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace Braxo::Network {

class cUserInfo;

// The publisher login result; every field is absent until the SDK sends it.
struct RuvoSDKUserModel {
    std::optional<std::string> code;
    std::optional<std::string> message;
    std::optional<std::string> sign;
    std::optional<std::string> timestamp;
    std::optional<std::string> userId;
    std::optional<std::string> loginType;

    RuvoSDKUserModel() = default;
    RuvoSDKUserModel(std::string c, std::string m, std::string s, std::string t, std::string u, std::string l)
        : code(std::move(c)),
          message(std::move(m)),
          sign(std::move(s)),
          timestamp(std::move(t)),
          userId(std::move(u)),
          loginType(std::move(l)) {}
};

class TorvaneManager final : public Component {
    BRAXO_OBJECT(TorvaneManager, Component)
  public:
    // The server names known to the publisher; only LIVE is ever sent.
    enum class eTargetServer { LOCALHOST = 0, LIVE = 1, DEV = 2, REVIEW = 3, KOREA = 4 };

    static TorvaneManager* Instance() { return s_instance; }

    RuvoSDKUserModel user;
    bool isRuvoSDKLoginSuccess = false;
    bool hasRuvoSDKLoginAttemptComplete = true;

    // The platform with the publisher's SDK is the one this game presents as Android.
    static bool isAndroidRuntime();
    static bool isiOSRuntime() { return false; }

    void InitKivraMarket();
    void Login();
    static void SetUserRole(const cUserInfo& info);
    static void BuyProduct(const std::string& productId);
    static void SocialShareToFacebook();
    static void SocialShareToLine();
    static void SocialShareToWhatsApp();
    static void SendTrackingEventLog(const std::string& eventName, const std::string& message);
    // A local notice after a purchase; this game shows none.
    void SetPurchaseSuccessLocalPushNotification(const std::string& productId, int itemId);

    // Signs in with the publisher and waits for the answer; the caller then reads the result.
    Routine WaitForRuvoSDKLoginFinishedEnumerator();

    // The current time in UTC+8 as text, as every order id and event message carries it.
    static std::string sdkTimeText();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void onApplicationQuit() override;
    static void describe(Type<TorvaneManager>&) {}

  private:
    static void callSdk(std::string_view logged, std::string_view method, std::vector<std::string> arguments);
    static TorvaneManager* s_instance;
    bool m_isCopy = false;
};

// The scene object that the SDK answers: each method takes the one text of a message.
class RuvoSDKMessageReceiver final : public Component {
    BRAXO_OBJECT(RuvoSDKMessageReceiver, Component)
  public:
    void GetRuvoSDKLoginCode(std::string code);
    void GetRuvoSDKLoginMessage(std::string message);
    void GetRuvoSDKLoginSign(std::string sign);
    void GetRuvoSDKLoginTimestamp(std::string timestamp);
    void GetRuvoSDKLoginUserId(std::string userId);
    void GetRuvoSDKLoginLoginType(std::string loginType);
    void ReceiveRuvoSDKLoginCompleteMessage(std::string isSuccess);
    void ReceiveRuvoSDKPurchaseResultMessage(std::string message);
    void ReceiveRuvoSDKSocialShareResultMessage(std::string message);
    void ReceiveKivraMarketCheckMessage(std::string message);

    static void describe(Type<RuvoSDKMessageReceiver>& type);
};

// Installs the desktop stand-in for the publisher's SDK, answering the receiver object of that
// name, with purchases credited by the game server's developer action.
void installPublisherSdkStandIn(const std::string& receiverName);

}  // namespace Braxo::Network
