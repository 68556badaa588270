// The user, launch and tutorial actions of the facade, and their routes.
#include "core/debug_setting.h"
#include "core/game_config.h"
#include "core/local_value.h"
#include "core/misc.h"
#include "core/platform.h"
#include "core/text_util.h"
#include "engine/base/log.h"
#include "engine/device/settings.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/network_send.h"
#include "server/records/ranking_records.h"
#include "server/reply_routes.h"
#include "server/user_actions.h"
#include "server/user_listeners.h"

namespace Braxo::Network {

namespace A = Actions;
using T = eListenerType;

namespace {

// Callers choose the launch date and the two flags. Login passes its own flags and the stored
// launch date, while UpdateDeviceInfo passes that same date with both flags false. The flags are
// adjacent bools, so swapping them at a call still compiles.
cSystemInfo systemInfoFor(const std::string& launchDate, bool deleteUser, bool migrateUser) {
    return cSystemInfo::Get(launchDate, deleteUser, migrateUser);
}

}  // namespace

// Read again for every request that carries it, so a send made after storeUserInfo has replaced
// the session's user goes out under the new id without the caller doing anything.
int64_t sessionUserId() {
    return session().userId();
}

// Sends the launch date kept on the device, which the CheckLaunchInfo route writes. The launch
// check therefore has to be answered first if this request is to carry the date of the current
// launch. The reply goes through userInfoRoute, which stores the user before the listener hears of
// it.
void cNetworkListenerManager::Login(iUserInfoListener* listener, bool deleteUserFlag, bool migrateUser) {
    send(A::login, systemInfoFor(Sys::cLocalValue::launchDate(), deleteUserFlag, migrateUser), listener);
}
void cNetworkListenerManager::getUserInfo(iUserInfoListener* listener) {
    send(A::getUserInfo, cUserIdParam(sessionUserId()), listener);
}
void cNetworkListenerManager::RequestDeviceInfo(iDeviceInfoListener* listener) {
    send(A::getDeviceInfo, systemInfoFor("", false, false), listener);
}
// Carries the device's system info and not the session's user id. On success the DeleteUser route
// sets the stored user id to 0.
void cNetworkListenerManager::DeleteUser(iDeleteUserListener* listener) {
    send(A::deleteUser, systemInfoFor("", false, false), listener);
}
// The debug variant below fills the same record and differs only in the action it sends. All three
// recover requests take the same listener interface, so one screen can serve them all.
void cNetworkListenerManager::RecoverStamina(iRecoverStaminaListener* listener, bool recoverHalf) {
    cRecoverStaminaInfo record;
    record.user_id = sessionUserId();
    record.recover_half = recoverHalf;
    send(A::recoverStamina, record, listener);
}
// The value named category goes out as item_id. The item count is passed on as given, with no
// range check here.
void cNetworkListenerManager::RecoverStaminaItem(iRecoverStaminaListener* listener, int64_t category,
                                                 int64_t count) {
    cRecoverStaminaItemInfo record;
    record.user_id = sessionUserId();
    record.item_id = category;
    record.item_count = count;
    send(A::recoverStaminaItem, record, listener);
}
void cNetworkListenerManager::DebugRecoverStamina(iRecoverStaminaListener* listener, bool recoverHalf) {
    cRecoverStaminaInfo record;
    record.user_id = sessionUserId();
    record.recover_half = recoverHalf;
    send(A::debugRecoverStamina, record, listener);
}
void cNetworkListenerManager::GetUserStaminaInfo(iGetStaminaInfoListener* listener) {
    send(A::getStaminaInfo, cUserIdParam(sessionUserId()), listener);
}
void cNetworkListenerManager::getUserGemInfo(iGetUserGemInfoListener* listener) {
    send(A::getGemInfo, cUserIdParam(sessionUserId()), listener);
}
void cNetworkListenerManager::getUserCoinInfo(iGetUserCoinInfoListener* listener) {
    send(A::getCoinInfo, cUserIdParam(sessionUserId()), listener);
}
// Fills only the user id and the name, and leaves the other fields of cUserInfo as the record's
// constructor sets them. Use the overload below when more of the record has to be sent.
void cNetworkListenerManager::setUserName(iSetUserNameListener* listener, const std::string& userName) {
    cUserInfo record;
    record.user_id = sessionUserId();
    record.name = userName;
    send(A::setUserName, record, listener);
}
void cNetworkListenerManager::setUserName(iSetUserNameListener* listener, const cUserInfo& userInfo) {
    // Works on a copy because the caller's record is const and setBaseParam changes the record it
    // is called on. The caller's own object stays as it was.
    cUserInfo record = userInfo;
    record.setBaseParam();
    send(A::setUserName, record, listener);
}
void cNetworkListenerManager::SetUserAvatarId(iSetUserAvatarListener* listener, int64_t avatarId) {
    cUserAvatarInfo record;
    record.user_id = sessionUserId();
    record.avatar_id = avatarId;
    send(A::setUserAvatarId, record, listener);
}
void cNetworkListenerManager::registUserBirthday(iRegistUserBirthdayListener* listener,
                                                 const std::string& birthday) {
    cUserBirthdayInfo record;
    record.user_id = sessionUserId();
    record.birthday = birthday;
    send(A::registUserBirthday, record, listener);
}
void cNetworkListenerManager::GetWeeklyRankingList(iGetWeeklyRankingListListener* listener) {
    send(A::getWeeklyRankingList, cUserIdParam(sessionUserId()), listener);
}
void cNetworkListenerManager::GetWeeklyRanking(iGetWeeklyRankingListener* listener, int64_t rankingId) {
    cGetWeeklyRankingInfo record;
    record.user_id = sessionUserId();
    record.ranking_id = rankingId;
    send(A::getWeeklyRanking, record, listener);
}
// The second argument has no name and is not read: a call with 7 still sends ranking_id -1. The
// route hands the reply to the same two callbacks as GetWeeklyRanking, so a listener that sends
// both requests cannot tell the replies apart by the callback.
void cNetworkListenerManager::GetWeeklyRankingUserInfo(iGetWeeklyRankingListener* listener, int64_t) {
    cGetWeeklyRankingInfo record;
    record.user_id = sessionUserId();
    record.ranking_id = -1;
    send(A::getWeeklyRankingUserInfo, record, listener);
}
void cNetworkListenerManager::UpdateUserPassword(iSetUserPasswordListener* listener,
                                                 const std::string& oldPassword,
                                                 const std::string& password) {
    cUserPasswordInfo record;
    record.user_id = sessionUserId();
    record.password_old = oldPassword;
    record.password = password;
    send(A::updateUserPassword, record, listener);
}
void cNetworkListenerManager::CheckUserPassword(iSetUserPasswordListener* listener,
                                                const std::string& password) {
    cUserPasswordInfo record;
    record.user_id = sessionUserId();
    record.password_old = password;
    record.password = password;
    send(A::checkUserPassword, record, listener);
}
// Uses the user id it is given instead of the session's, because the session may hold another user
// or none at this point. A successful reply runs through userInfoRoute, so the returned user then
// becomes the session's user and its id is kept on the device.
void cNetworkListenerManager::UpdateDeviceInfo(iUserInfoListener* listener, int64_t userId,
                                               const std::string& password) {
    cUpdateDeviceInfoParam record;
    record.user_id = userId;
    record.password = password;
    // True only when the device has no stored user id. After a successful DeleteUser the stored id
    // is 0 and this sends true; with a stored id of 4711 it sends false. The nested device_info
    // has its own delete flag, which stays false.
    record.delete_user = Sys::cLocalValue::userId() == 0;
    record.device_info = systemInfoFor(Sys::cLocalValue::launchDate(), false, false);
    send(A::updateDeviceInfo, record, listener);
}
void cNetworkListenerManager::GetUserPasswordLength(iGetUserPasswordListener* listener) {
    send(A::getUserPasswordLength, cUserIdParam(sessionUserId()), listener);
}
void cNetworkListenerManager::ResetUserPassword(iResetUserPasswordListener* listener) {
    send(A::resetUserPassword, cUserIdParam(sessionUserId()), listener);
}
void cNetworkListenerManager::GetUserNoticeCount(iUserNoticeListener* listener) {
    send(A::getUserAccessNoticeCount, cUserIdParam(sessionUserId()), listener);
}
void cNetworkListenerManager::UpdateUserNoticeAccessDate(iUserNoticeListener* listener) {
    send(A::updateUserNoticeAccessDate, cUserIdParam(sessionUserId()), listener);
}
void cNetworkListenerManager::CheckExistUser(iCheckExistUserListener* listener) {
    send(A::checkExistUser, systemInfoFor("", false, false), listener);
}
void cNetworkListenerManager::GetSocialMigrationPlatform(IGetSocialMigrationPlatformListener* listener) {
    send(A::getSocialMigrationPlatform, cUserIdParam(sessionUserId()), listener);
}
// Identifies the device by its UUID token and sends no user id, so it does not depend on a user
// being in the session. FirebaseOverwrite builds the same record for a different action.
void cNetworkListenerManager::FirebaseCheck(const std::string& firebaseToken,
                                            IFirebaseCheckListener* listener) {
    send(A::firebaseCheck, UserFirebaseOverwriteParameter(Sys::Helper::GetUUIDToken(), firebaseToken),
         listener);
}
// Unlike the check and the overwrite, this sends the session's user id together with the device
// token, so the session's user must already be the one to be linked.
void cNetworkListenerManager::FirebaseSignIn(const std::string& platform, const std::string& firebaseToken,
                                             IFirebaseCheckRegistListener* listener) {
    send(A::firebaseSignIn,
         UserSocialMigrationStatus(sessionUserId(), Sys::Helper::GetUUIDToken(), platform, firebaseToken),
         listener);
}
void cNetworkListenerManager::FirebaseOverwrite(const std::string& firebaseToken,
                                                IFirebaseOverwriteListener* listener) {
    send(A::firebaseOverwrite, UserFirebaseOverwriteParameter(Sys::Helper::GetUUIDToken(), firebaseToken),
         listener);
}
// Takes no listener and goes out through sendUnheard, so the caller learns nothing of the outcome
// and a failure brings up no dialog. Code that follows must not assume that the sign-out has
// succeeded.
void cNetworkListenerManager::FirebaseSignOut() {
    sendUnheard(A::firebaseSignOut, cUserIdParam(sessionUserId()));
}
void cNetworkListenerManager::SendPreRegistrationReward(IPreRegistrationListener* listener) {
    cPreRegistrationInfo record;
    record.user_id = sessionUserId();
    // Read from the settings at the moment of sending, so the key has to be written there before
    // this is called.
    record.coupon_key = Sys::Platform::settings().text("pre_registration_coupon_key");
    send(A::preRegist, record, listener);
}

// Carries no user id, so it can run before any sign-in. Its reply supplies the launch date that
// Login sends, the feature switches and the asset cache version.
void cNetworkListenerManager::checkLaunchInfo(iCheckLaunchListener* listener) {
    cCheckLaunchParam record;
    record.is_ios = false;
    send(A::checkLaunchInfo, record, listener);
}

void cNetworkListenerManager::updateTutorialState(iUpdateTutorialStateListener* listener,
                                                  eTutorialType tutorialType) {
    cUpdateTutorialState record;
    record.user_id = sessionUserId();
    record.tutorial_type = tutorialType;
    send(A::updateTutorialState, record, listener);
}
// The tutorial type is not sent: the request names only the user, and the reply's flag replaces
// the session's tutorial state whichever type was asked for.
void cNetworkListenerManager::getTutorialState(iGetTutorialStateListener* listener, eTutorialType) {
    send(A::getTutorialState, cUserIdParam(sessionUserId()), listener);
}

// Stores a user record as the session's user: the name cut before its first "</b", the gem-shop
// override applied, and the user id kept on the device.
void storeUserInfo(const cReply<cUserInfo>& info) {
    // For the name "Mia</b>x" the find gives 3 and the resize leaves "Mia". A name without the tag
    // gives npos and stays whole. The cut is made in the reply record itself, before it is handed
    // to the session, so the listener called afterwards sees the shortened name too.
    auto cut = info->name.find("</b");
    if (cut != std::string::npos) info->name.resize(cut);
    session().setUserInfo(info);
    // The launch reply sets this same switch, so whichever of the two replies arrives last decides
    // it. With a launch value of false and a user value of true, the switch is true after sign-in.
    Sys::cDebugSetting::SetNoGemShop(info->no_gemshop);
    Sys::cLocalValue::setUserId(static_cast<int>(info->user_id));
}

namespace {

// Sign-in, user info and device update: without a record there is no user to store, so the caller
// hears of a failure.
void userInfoRoute(cReplyRoutes& routes, eListenerType type) {
    // Each route is a pair: the first handler takes the reply, the second the error code. A
    // request can succeed and still have no readable record, so the first handler also has to be
    // able to report a failure.
    routes.add(type, {[](const cListenerParameter& p, cHttpClient& c) {
                          auto info = c.GetResponse<cUserInfo>();
                          if (!info) {
                              cReplyRoutes::failWith(p, &iUserInfoListener::onFailedGetUserInfo,
                                                     cErrorCode::Error_Unknown);
                              return;
                          }
                          // The record is stored before the callback, so a listener can use
                          // session() and send further requests for the new user at once. It is
                          // stored even when there is no listener to call.
                          storeUserInfo(info);
                          if (auto* l = p.as<iUserInfoListener>()) l->onSuccessGetUserInfo(info);
                      },
                      [](const cListenerParameter& p, cHttpClient&, int code) {
                          // The error is written to the log only when no listener can take it. A
                          // listener that is present gets the code and has to show or log it
                          // itself.
                          if (auto* l = p.as<iUserInfoListener>())
                              l->onFailedGetUserInfo(code);
                          else
                              logError("ログインに失敗 : " + cErrorCode::GetErrorInfo(code));
                      }});
}

// A reply whose one field reaches the listener.
template <class Listener, class Reply, class Field>
void fieldRoute(cReplyRoutes& routes, eListenerType type, Field Reply::* field,
                void (Listener::*onSuccess)(const Field&)) {
    // A missing reply still counts as a success here, and the listener gets a default-built field:
    // a string field, for instance, arrives empty. The failure handler is left empty, so a
    // listener on such a route must not wait for a failure callback.
    routes.add(type, {[field, onSuccess](const cListenerParameter& p, cHttpClient& c) {
                          auto reply = c.GetResponse<Reply>();
                          if (auto* l = p.as<Listener>()) (l->*onSuccess)(reply ? (*reply).*field : Field{});
                      },
                      {}});
}

}  // namespace

// Ties each listener type to the callbacks that serve it. The type in a row of the action table
// has to have its route here with the same listener interface that the facade method accepts,
// because as<...>() is what turns the stored listener back into that interface.
void addUserRoutes(cReplyRoutes& routes) {
    userInfoRoute(routes, T::Login);
    userInfoRoute(routes, T::UpdateDeviceInfo);
    routes.record(T::DeviceInfo, &iDeviceInfoListener::onSuccessGetDeviceInfo,
                  &iDeviceInfoListener::onFailedGetDeviceInfo);
    routes.add(T::DeleteUser, {[](const cListenerParameter& p, cHttpClient&) {
                                   // The listener is called first and the stored id is cleared
                                   // after it, so inside onSuccessDeleteUser the device still
                                   // holds the old user id. The id is cleared even without a
                                   // listener.
                                   if (auto* l = p.as<iDeleteUserListener>()) l->onSuccessDeleteUser();
                                   Sys::cLocalValue::setUserId(0);
                               },
                               cReplyRoutes::failure(&iDeleteUserListener::onFailedDeleteUser)});
    routes.record(T::RecoverStamina, &iRecoverStaminaListener::onSuccessRecoverStamina,
                  &iRecoverStaminaListener::onFailedRecoverStamina);
    routes.record(T::GetUserStamina, &iGetStaminaInfoListener::onSuccessGetStaminaInfo,
                  &iGetStaminaInfoListener::onFailedGetStaminaInfo);
    routes.record(T::GetUserGem, &iGetUserGemInfoListener::onSuccessGetUserGemInfo,
                  &iGetUserGemInfoListener::onFailedGetUserGemInfo);
    routes.record(T::GetUserCoin, &iGetUserCoinInfoListener::onSuccessGetUserCoinInfo,
                  &iGetUserCoinInfoListener::onFailedGetUserCoinInfo);
    routes.empty(T::SetUserName, &iSetUserNameListener::onSuccessSetUserName,
                 &iSetUserNameListener::onFailedSetUserName);
    routes.empty(T::SetUserAvatarId, &iSetUserAvatarListener::onSuccessSetUserAvatar,
                 &iSetUserAvatarListener::onFailedSetuserAvatar);
    routes.empty(T::RegistUserBirthday, &iRegistUserBirthdayListener::onSuccessRegistUserBirthday,
                 &iRegistUserBirthdayListener::onFailedRegistUserBirthday);
    routes.record(T::WeeklyRankingList, &iGetWeeklyRankingListListener::onSuccessGetWeeklyRankingList,
                  &iGetWeeklyRankingListListener::onFailedGetWeeklyRankingList);
    // The ranking of a week and the user's own place in it come in the same record.
    for (eListenerType type : {T::WeeklyRanking, T::WeeklyRankingUserInfo})
        routes.record(type, &iGetWeeklyRankingListener::onSuccessGetWeeklyRanking,
                      &iGetWeeklyRankingListener::onFailedGetWeeklyRanking);
    routes.empty(T::UpdateUserPassword, &iSetUserPasswordListener::onSuccessSetUserPassword,
                 &iSetUserPasswordListener::onFailedSetUserPassword);
    routes.add(T::CheckUserPassword, {});
    routes.record(T::GetUserPasswordLength, &iGetUserPasswordListener::onSuccessGetUserPasswordLength,
                  &iGetUserPasswordListener::onFailedGetUserPasswordLength);
    routes.empty(T::ResetPassword, &iResetUserPasswordListener::onSuccessResetUserPassword,
                 &iResetUserPasswordListener::onFailedResetUserPassword);
    routes.add(T::GetUserNoticeCount, {[](const cListenerParameter& p, cHttpClient& c) {
                                           // The reply replaces the session's count even when it
                                           // holds no record, so NoticeCount may be null
                                           // afterwards. The listener is given that same value and
                                           // has to check it before reading the count.
                                           session().NoticeCount = c.GetResponse<cUserNoticeCount>();
                                           if (auto* l = p.as<iUserNoticeListener>())
                                               l->onSuccessGetUserNoticeCount(session().NoticeCount);
                                       },
                                       [](const cListenerParameter& p, cHttpClient&, int code) {
                                           if (auto* l = p.as<iUserNoticeListener>())
                                               l->onFailedGetUserNoticeCount(code);
                                           // A failed request resets a known count to 0, so an old
                                           // number is not left showing as news: 3 becomes 0.
                                           // Before the first successful reply there is no record,
                                           // hence the check.
                                           if (session().NoticeCount) session().NoticeCount->count = 0;
                                       }});
    routes.add(T::UpdateUserNoticeAccessDate,
               {[](const cListenerParameter& p, cHttpClient&) {
                    if (auto* l = p.as<iUserNoticeListener>()) l->onSuccessUpdateUserNoticeAccessDate();
                    // Once the access date is updated there is nothing unread, so the count is
                    // reset locally without a second request. The listener runs first and still
                    // sees the old count in the session.
                    if (session().NoticeCount) session().NoticeCount->count = 0;
                },
                cReplyRoutes::failure(&iUserNoticeListener::onFailedUpdateUserNoticeAccessDate)});
    routes.empty(T::CheckExistUser, &iCheckExistUserListener::onSuccessCheckExistUser,
                 &iCheckExistUserListener::onFailedCheckExistUser);
    // The member pointer picks the one field to pass on, and its type has to match the callback's
    // parameter, so a wrong pairing does not compile.
    fieldRoute(routes, T::GetSocialMigrationPlatform,
               &ResponseGetSocialMigrationPlatform::socialMigrationPlatform,
               &IGetSocialMigrationPlatformListener::OnSuccess);
    fieldRoute(routes, T::PreRegistration, &ResponsePreRegistrationReward::message,
               &IPreRegistrationListener::OnResponse);
    addAccountLinkRoutes(routes);
}

void addLaunchRoutes(cReplyRoutes& routes) {
    routes.add(T::CheckLaunchInfo, {[](const cListenerParameter& p, cHttpClient& c) {
                                        auto info = c.GetResponse<cCheckLaunchInfo>();
                                        if (!info) {
                                            // Without the reply the boot would go on with no launch values at
                                            // all.
                                            cNetworkListenerManager::failedLaunch(p,
                                                                                  cErrorCode::Error_Unknown);
                                            // Returning here leaves the session values, the
                                            // switches, the cache and the stored launch date as
                                            // they were. Only the launch error, and possibly the
                                            // server, change in failedLaunch.
                                            return;
                                        }
                                        // The session values and the switches are all set before
                                        // the listener is called, because the listener may carry
                                        // on with the boot straight away and read them.
                                        auto& state = session();
                                        state.htmlNum = info->html;
                                        state.versionNum = info->version;
                                        state.termsOfServiceAgreementStatus = info->riyou;
                                        state.checkDataSize = info->check_data_size;
                                        state.waitAllRequest = info->wait_all_request;
                                        using D = Sys::cDebugSetting;
                                        // Each switch is overwritten by every launch reply, so one
                                        // that was turned on earlier goes off again when the
                                        // server sends false.
                                        D::SetNoGemShop(info->no_gemshop);
                                        D::SetNoVoice(info->no_voice);
                                        D::SetNoEquip(info->no_equip);
                                        D::SetNoNotice(info->no_notice);
                                        D::SetNoHomeBanner(info->no_homebanner);
                                        D::SetNoInquiry(info->no_inquiry);
                                        D::SetNoMigrate(info->no_migrate);
                                        D::SetNoOfficialSite(info->no_officialsite);
                                        D::SetNoHelp(info->no_help);
                                        D::SetNoTracker(info->no_tracker);
                                        D::SetNoLoginbonus(info->no_loginbonus);
                                        D::SetNoTapjoy(info->no_tapjoy);
                                        D::SetNoAdjust(info->no_adjust);
                                        D::SetNoGrowthbeat(info->no_growthbeat);
                                        D::SetNoStory1(info->no_story1);
                                        D::SetNoStory2(info->no_story2);
                                        D::SetNoExchange(info->no_exchange);
                                        D::SetNoCustomSkill(info->no_customskill);
                                        // The steps below run after the callback. Code called
                                        // directly from onSuccessCheckLaunchInfo still finds the
                                        // earlier launch error, cache version and launch date.
                                        if (auto* l = p.as<iCheckLaunchListener>())
                                            l->onSuccessCheckLaunchInfo();
                                        // Clears the code that an earlier failedLaunch may have
                                        // left in the session, so that a successful retry does not
                                        // keep looking like a failed launch.
                                        state.setLaunchError(0);
                                        Sys::cGameConfig::ASSETBUNDLE_CACHE_VERSION =
                                            static_cast<uint32_t>(info->assetbundle_cache_version);
                                        // Cleans the cache once for each new mark. With a stored 5
                                        // and a reply of 7 the cache is cleaned and 7 is stored;
                                        // at the next launch 7 < 7 is false and the cache stays.
                                        // The mark is written after the cleaning, so if the game
                                        // stops in between, the next launch cleans again.
                                        if (Sys::cLocalValue::cacheClearTime() < info->cache_clear) {
                                            Sys::cMisc::CleanCache();
                                            Sys::cLocalValue::setCacheClearTime(info->cache_clear);
                                        }
                                        // Kept on the device for Login and UpdateDeviceInfo, which
                                        // send it back inside their system info.
                                        Sys::cLocalValue::setLaunchDate(info->launch_date);
                                    },
                                    [](const cListenerParameter& p, cHttpClient&, int code) {
                                        cNetworkListenerManager::failedLaunch(p, code);
                                    }});
}

// Reached both from the route's failure handler and from a reply without a record, which arrives
// as Error_Unknown. The code is kept in the session even when no listener is there, so the failure
// can still be read later.
void cNetworkListenerManager::failedLaunch(const cListenerParameter& listenerParameter, int errorCode) {
    if (auto* l = listenerParameter.as<iCheckLaunchListener>()) l->onFailedCheckLaunchInfo(errorCode);
    session().setLaunchError(errorCode);
    // This one code also switches the game to the EXAMIN server setting; other codes leave the
    // server alone. The switch comes after the listener's callback has returned.
    if (errorCode == cErrorCode::Error_AccessExamin) Sys::cDebugSetting::SetServer(Sys::eServerIs::EXAMIN);
}

namespace {

// Serves the update and the query alike, since both are answered with the user's tutorial state.
// The callbacks are captured by value because the route outlives this call.
template <class Listener>
void tutorialRoute(cReplyRoutes& routes, eListenerType type,
                   void (Listener::*onSuccess)(cReply<cTutorialState>), void (Listener::*onFailed)(int)) {
    routes.add(type, {[onSuccess, onFailed](const cListenerParameter& p, cHttpClient& c) {
                          auto state = c.GetResponse<cTutorialState>();
                          // Without a record there is no flag to store, so the session keeps its
                          // previous tutorial state and the listener gets a failure instead of a
                          // null record.
                          if (!state) {
                              cReplyRoutes::failWith(p, onFailed, cErrorCode::Error_Unknown);
                              return;
                          }
                          // Stored before the callback, so a listener that decides the next
                          // tutorial step from the session reads the new state.
                          session().setTutorialState(state->flag);
                          if (auto* l = p.as<Listener>()) (l->*onSuccess)(state);
                      },
                      cReplyRoutes::failure(onFailed)});
}

}  // namespace

// The listener type is deduced from the member pointers, so the success and failure callbacks of a
// route must belong to the same interface.
void addTutorialRoutes(cReplyRoutes& routes) {
    tutorialRoute(routes, T::UpdateTutorialState, &iUpdateTutorialStateListener::onSuccessUpdateTutorialState,
                  &iUpdateTutorialStateListener::onFailedUpdateTutorialState);
    tutorialRoute(routes, T::GetTutorialState, &iGetTutorialStateListener::onSuccessGetTutorialState,
                  &iGetTutorialStateListener::onFailedGetTutorialState);
}

}  // namespace Braxo::Network
