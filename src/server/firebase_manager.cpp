/*
 * Carries the account-link exchanges between the game and its server. A check or sign-in stores
 * the caller's callback in the component and sends a request with the component as listener. The
 * routes registered at the end unpack the reply and call that listener, which maps the reply's
 * text to a result and passes it to the callback. An overwrite bypasses the component and answers
 * the caller's own listener. One instance survives scene changes; later copies remove themselves.
 */
#include "server/firebase_manager.h"

#include "core/game_manager.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "server/account_records.h"
#include "server/network_listener_manager.h"
#include "server/reply_routes.h"

namespace Braxo::Network {

FirebaseManager* FirebaseManager::s_instance = nullptr;

// The comparison is exact and case-sensitive, so "Valid" gives Default, not Valid. Default is the
// answer for any text outside the three known ones.
FirebaseCheckResult FirebaseManager::mapCheckResult(const std::string& response) {
    if (response == "none") return FirebaseCheckResult::None;
    if (response == "valid") return FirebaseCheckResult::Valid;
    if (response == "invalid") return FirebaseCheckResult::Invalid;
    return FirebaseCheckResult::Default;
}

// Only the exact text "succeed" counts as success. The routes rely on this when they pass an empty
// string for a failure.
bool FirebaseManager::mapSignInResult(const std::string& response) {
    return response == "succeed";
}

// The login type is lowercased first, so "FB" becomes "fb" and gives Facebook. A missing or
// unknown type falls through to Guest; there is no error result.
FirebasePlatform FirebaseManager::ConvertRuvoSDKPlatformStringToFirebasePlatform(
    const RuvoSDKUserModel& user) {
    std::string type = lowerAscii(user.loginType.value_or(""));
    if (type == "torvane") return FirebasePlatform::Torvane;
    if (type == "google") return FirebasePlatform::Google;
    if (type == "apple") return FirebasePlatform::SignInWithApple;
    if (type == "facebook" || type == "fb") return FirebasePlatform::Facebook;
    if (type == "vexeleditor") return FirebasePlatform::VexelEditor;
    return FirebasePlatform::Guest;
}

void FirebaseManager::FirebaseCheck(const RuvoSDKUserModel& user,
                                    std::function<void(FirebaseCheckResult)> callback) {
    // Stored before the request goes out, so that it is in place whenever the answer comes. There
    // is one slot: a second check started before the first is answered replaces the first caller's
    // callback.
    firebaseCheckResultCallback = std::move(callback);
    cNetworkListenerManager::FirebaseCheck(user.userId.value_or(""), this);
}

void FirebaseManager::FirebaseSignIn(const RuvoSDKUserModel& user, std::function<void(bool)> callback) {
    firebaseSignInSuccessCallback = std::move(callback);
    // The platform goes out as the enumerator's name, not as the login type of the user model:
    // "apple" is sent as SignInWithApple. Renaming an enumerator therefore changes what the server
    // receives.
    cNetworkListenerManager::FirebaseSignIn(enumName(ConvertRuvoSDKPlatformStringToFirebasePlatform(user)),
                                            user.userId.value_or(""), this);
}

void FirebaseManager::FirebaseOverwrite(const RuvoSDKUserModel& user, IFirebaseOverwriteListener* listener) {
    cNetworkListenerManager::FirebaseOverwrite(user.userId.value_or(""), listener);
}

// Sends the component's own platform and firebaseToken fields, which must be set beforehand. It
// stores no callback, so the answer goes to whatever callback an earlier sign-in left, or to
// nobody.
void FirebaseManager::FirebaseSignIn() {
    cNetworkListenerManager::FirebaseSignIn(enumName(platform), firebaseToken, this);
}

// Neither callback is run by these empty bodies, so a caller must not wait for one. The same goes
// for the dialog callback of the one-argument FirebaseOverwrite.
void FirebaseManager::GoogleLogin(bool, bool, std::function<void()>, std::function<void()>) {}
void FirebaseManager::FacebookLogin(bool, bool, std::function<void()>, std::function<void()>) {}
void FirebaseManager::FirebaseSignOut(bool) {}
void FirebaseManager::FirebaseCheck() {}
void FirebaseManager::FirebaseOverwrite(std::function<void()>) {}
void FirebaseManager::InitCallback() {}
void FirebaseManager::ShowCurrentUserInfo() {}

void FirebaseManager::OnHideVexel(bool isGameShown) {
    // A scale of 0 stops scaled game time while the game is hidden. Showing it sets 1, not the
    // scale that was in force before.
    gameTime().setTimeScale(isGameShown ? 1.0f : 0.0f);
}

void FirebaseManager::GotoPellorinAPITestSceneButton() {
    Sys::cSceneManager::LoadScene("PellorinAPITest");
}

void FirebaseManager::OnSuccess(const std::string& response) {
    if (firebaseCheckResultCallback) firebaseCheckResultCallback(mapCheckResult(response));
}

// A check that failed answers as one that said nothing, so that the title goes on.
void FirebaseManager::OnFailure(int errorCode) {
    logWarning("[Firebase] the account-link check failed: " + std::to_string(errorCode));
    if (firebaseCheckResultCallback) firebaseCheckResultCallback(FirebaseCheckResult::Default);
}

void FirebaseManager::OnCheckRegistResponse(const std::string& response) {
    if (firebaseSignInSuccessCallback) firebaseSignInSuccessCallback(mapSignInResult(response));
}

// A check or a sign-in given up in the retry window answers as one that failed: the title waits
// for that answer before it goes on.
void FirebaseManager::onRequestDropped(eListenerType type) {
    // The component listens for both kinds of request, so the type decides which callback gets the
    // answer. An overwrite isn't handled here because its listener is the caller's object.
    if (type == eListenerType::FirebaseCheck && firebaseCheckResultCallback)
        firebaseCheckResultCallback(FirebaseCheckResult::Default);
    if (type == eListenerType::FirebaseCheckRegist && firebaseSignInSuccessCallback)
        firebaseSignInSuccessCallback(false);
}

Routine FirebaseManager::initialiseAuthentication() {
    // The co_return is what makes this body a coroutine; without it the function would have to
    // return a Routine itself.
    co_return;
}
Routine FirebaseManager::initialiseApplication() {
    co_return;
}
Routine FirebaseManager::initialiseMessaging() {
    co_await nextFrame();
}
// The steps run strictly one after another, each awaited before the next starts. The messaging
// step waits for the next frame, so the whole routine can't finish in the frame it starts.
Routine FirebaseManager::initialise() {
    co_await initialiseAuthentication();
    co_await initialiseApplication();
    co_await initialiseMessaging();
}

void FirebaseManager::onCreate() {
    if (s_instance) {
        // The flag keeps onStart from starting the set-up routine should it still run for a copy
        // that is marked for destruction.
        m_isCopy = true;
        destroy(object());
        return;
    }
    s_instance = this;
    // The root object is kept, not just this one, because a child would go down with its parent on
    // a scene change.
    Engine::current().scenes().keepAcrossScenes(gameObject().transform().root().gameObject());
}

void FirebaseManager::onStart() {
    if (!m_isCopy) startRoutine(initialise());
}

void FirebaseManager::onDestroy() {
    // A copy is destroyed too, and must not clear the pointer to the first instance; hence the
    // comparison.
    if (s_instance == this) s_instance = nullptr;
}

void FirebaseManager::describe(Type<FirebaseManager>& type) {
    type.method("GotoPellorinAPITestSceneButton", &FirebaseManager::GotoPellorinAPITestSceneButton);
}

// Each link reply hands the listener one field. Failures answer too, so that the title never waits
// for an answer that will not come.
void addAccountLinkRoutes(cReplyRoutes& routes) {
    routes.add(eListenerType::FirebaseCheck, {[](const cListenerParameter& p, cHttpClient& c) {
                                                  auto reply = c.GetResponse<ResponseFirebaseCheck>();
                                                  auto* l = p.as<IFirebaseCheckListener>();
                                                  if (!l) return;
                                                  // A request that succeeded can still yield no
                                                  // record. That case is reported as a failure, so the
                                                  // check's callback gets Default.
                                                  if (reply)
                                                      l->OnSuccess(reply->userValidity);
                                                  else
                                                      l->OnFailure(cErrorCode::Error_Unknown);
                                              },
                                              [](const cListenerParameter& p, cHttpClient&, int code) {
                                                  if (auto* l = p.as<IFirebaseCheckListener>())
                                                      l->OnFailure(code);
                                              }});
    routes.add(eListenerType::FirebaseCheckRegist,
               {[](const cListenerParameter& p, cHttpClient& c) {
                    auto reply = c.GetResponse<ResponseFirebaseCheckRegist>();
                    // A missing record becomes an empty string, which mapSignInResult turns into
                    // false. The failure handler does the same, so the error code doesn't reach
                    // the listener.
                    if (auto* l = p.as<IFirebaseCheckRegistListener>())
                        l->OnCheckRegistResponse(reply ? reply->firebaseSignIn : std::string());
                },
                [](const cListenerParameter& p, cHttpClient&, int) {
                    if (auto* l = p.as<IFirebaseCheckRegistListener>()) l->OnCheckRegistResponse("");
                }});
    routes.add(eListenerType::FirebaseOverwrite,
               {[](const cListenerParameter& p, cHttpClient& c) {
                    // On success the listener gets the user id from the record; without a record
                    // it gets Error_Unknown, as in the check route.
                    auto reply = c.GetResponse<ResponseFirebaseOverwrite>();
                    auto* l = p.as<IFirebaseOverwriteListener>();
                    if (!l) return;
                    if (reply)
                        l->OnFirebaseOverwriteSuccess(reply->overwrittenUserId);
                    else
                        l->OnFirebaseOverwriteFailure(cErrorCode::Error_Unknown);
                },
                [](const cListenerParameter& p, cHttpClient&, int code) {
                    if (auto* l = p.as<IFirebaseOverwriteListener>()) l->OnFirebaseOverwriteFailure(code);
                }});
}

}  // namespace Braxo::Network
