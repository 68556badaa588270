// The account link: asks the game server whether the publisher account is tied to a game account,
// ties it when it is not, and replaces the account on this device when the server says so. There
// is no sign-in provider of its own; every exchange goes to the game server, keyed by the publisher
// user id.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "server/request_dropped.h"
#include "server/torvane_manager.h"
#include "server/user_listeners.h"

namespace Braxo::Network {

enum class FirebaseCheckResult { Default = 0, None = 1, Valid = 2, Invalid = 3 };
enum class FirebasePlatform {
    Guest = 0,
    VexelEditor = 1,
    Google = 2,
    Facebook = 3,
    AppleGameCenter = 4,
    SignInWithApple = 5,
    Torvane = 6
};
BRAXO_ENUM(FirebasePlatform, Guest, VexelEditor, Google, Facebook, AppleGameCenter, SignInWithApple, Torvane)

class FirebaseManager final : public Component,
                              public IFirebaseCheckListener,
                              public IFirebaseCheckRegistListener,
                              public iRequestDroppedListener {
    BRAXO_OBJECT(FirebaseManager, Component)
  public:
    static constexpr std::string_view TEST_TOKEN = "testToken";

    static FirebaseManager* Instance() { return s_instance; }

    std::function<void(FirebaseCheckResult)> firebaseCheckResultCallback;
    std::function<void(bool)> firebaseSignInSuccessCallback;
    std::function<void()> noneDialogCallback, validDialogCallback, invalidDialogCallback;
    std::function<void()> firebaseCheckRegistSuccessCallback, firebaseCheckRegistFailureCallback;
    FirebasePlatform platform = FirebasePlatform::Guest;
    std::string firebaseToken;

    // The callback hears once, with the mapped answer; a failed check answers Default.
    void FirebaseCheck(const RuvoSDKUserModel& user, std::function<void(FirebaseCheckResult)> callback);
    // The callback hears once: true exactly when the server tied the accounts; a failure is false.
    void FirebaseSignIn(const RuvoSDKUserModel& user, std::function<void(bool)> callback);
    // The listener hears the game user id now tied to the device, or the failure.
    void FirebaseOverwrite(const RuvoSDKUserModel& user, IFirebaseOverwriteListener* listener);
    static FirebasePlatform ConvertRuvoSDKPlatformStringToFirebasePlatform(const RuvoSDKUserModel& user);
    void FirebaseSignIn();

    // Provider operations: this game has no sign-in provider, so they do nothing.
    void GoogleLogin(bool shouldCheck, bool shouldSignIn, std::function<void()> success,
                     std::function<void()> failure);
    void FacebookLogin(bool shouldCheck, bool shouldSignIn, std::function<void()> success,
                       std::function<void()> failure);
    void FirebaseSignOut(bool logoutOnly);
    void FirebaseCheck();
    void FirebaseOverwrite(std::function<void()> dialogCallback);
    void InitCallback();
    void ShowCurrentUserInfo();
    void OnHideVexel(bool isGameShown);
    void GotoPellorinAPITestSceneButton();

    void OnSuccess(const std::string& response) override;
    void OnFailure(int errorCode) override;
    void OnCheckRegistResponse(const std::string& response) override;
    void onRequestDropped(eListenerType type) override;

    static FirebaseCheckResult mapCheckResult(const std::string& response);
    static bool mapSignInResult(const std::string& response);

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    static void describe(Type<FirebaseManager>& type);

  private:
    Routine initialise();
    Routine initialiseAuthentication();
    Routine initialiseApplication();
    Routine initialiseMessaging();
    static FirebaseManager* s_instance;
    bool m_isCopy = false;
};

}  // namespace Braxo::Network
