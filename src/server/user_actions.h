// Action rows of the user, launch, tutorial and pre-registration actions.
#pragma once

#include "server/account_records.h"
#include "server/action.h"
#include "server/user_records.h"

namespace Braxo::Network {
// Declarations are enough here, as the rows below use these two types only as template arguments.
struct cWeeklyRankingList;
struct cWeeklyRankingDetail;
}  // namespace Braxo::Network

namespace Braxo::Network::Actions {

using T = eListenerType;

// A row names the type sent, the type read from the reply, the two texts that address the action,
// and the listener type for its answer. A row with a single type expects no record back.
inline constexpr cAction<cSystemInfo, cUserInfo> login{"user", "login", T::Login};
// Shares T::Login with the row above, so the listener type alone does not tell a sign-in from a
// later refresh of the user.
inline constexpr cAction<cUserIdParam, cUserInfo> getUserInfo{"user", "getUserInfo", T::Login};
// The same record type travels both ways: a cSystemInfo is sent and another is read back.
inline constexpr cAction<cSystemInfo, cSystemInfo> getDeviceInfo{"user", "getDeviceInfo", T::DeviceInfo};
inline constexpr cAction<cSystemInfo> deleteUser{"user", "deleteUser", T::DeleteUser};
// The three recovery rows share one listener type and one reply type, so a listener handles them
// alike; they differ in what is sent and where.
inline constexpr cAction<cRecoverStaminaInfo, cStaminaInfo> recoverStamina{"user", "recoverStamina",
                                                                           T::RecoverStamina};
inline constexpr cAction<cRecoverStaminaItemInfo, cStaminaInfo> recoverStaminaItem{
    "user", "recoverStaminaItem", T::RecoverStamina};
// Has the same action name and parameter as the first recovery row; only "debug" in place of
// "user" separates them.
inline constexpr cAction<cRecoverStaminaInfo, cStaminaInfo> debugRecoverStamina{"debug", "recoverStamina",
                                                                                T::RecoverStamina};
// Reads the same record as a recovery but under its own listener type, so a plain query is not
// taken for a recovery.
inline constexpr cAction<cUserIdParam, cStaminaInfo> getStaminaInfo{"user", "getStaminaInfo",
                                                                    T::GetUserStamina};
inline constexpr cAction<cUserIdParam, cGemInfo> getGemInfo{"user", "getGemInfo", T::GetUserGem};
inline constexpr cAction<cUserIdParam, cCoinInfo> getCoinInfo{"user", "getCoinInfo", T::GetUserCoin};
// Sends the record type that login reads back, yet expects none in return: success alone confirms
// the new name.
inline constexpr cAction<cUserInfo> setUserName{"user", "setUserName", T::SetUserName};
inline constexpr cAction<cUserAvatarInfo> setUserAvatarId{"user", "setUserAvatarId", T::SetUserAvatarId};
inline constexpr cAction<cUserBirthdayInfo> registUserBirthday{"user", "registUserBirthday",
                                                               T::RegistUserBirthday};
inline constexpr cAction<cUserIdParam, cWeeklyRankingList> getWeeklyRankingList{
    "user", "getWeeklyRankingList", T::WeeklyRankingList};
inline constexpr cAction<cGetWeeklyRankingInfo, cWeeklyRankingDetail> getWeeklyRanking{
    "user", "getWeeklyRanking", T::WeeklyRanking};
// Types match the row above exactly; the action name and the listener type are what keep the two
// answers apart.
inline constexpr cAction<cGetWeeklyRankingInfo, cWeeklyRankingDetail> getWeeklyRankingUserInfo{
    "user", "getWeeklyRankingUserInfo", T::WeeklyRankingUserInfo};
inline constexpr cAction<cUserPasswordInfo> updateUserPassword{"user", "updateUserPassword",
                                                               T::UpdateUserPassword};
// Sends the same record type as the update above. Its own listener type keeps a passed check from
// looking like a changed password.
inline constexpr cAction<cUserPasswordInfo> checkUserPassword{"user", "checkUserPassword",
                                                              T::CheckUserPassword};
// Replies with a full cUserInfo as login does, but under its own listener type, so it does not
// arrive as a login.
inline constexpr cAction<cUpdateDeviceInfoParam, cUserInfo> updateDeviceInfo{"user", "updateDeviceInfo",
                                                                             T::UpdateDeviceInfo};
inline constexpr cAction<cUserIdParam, cUserPasswordLength> getUserPasswordLength{
    "user", "getUserPasswordLength", T::GetUserPasswordLength};
inline constexpr cAction<cUserIdParam> resetUserPassword{"user", "resetUserPassword", T::ResetPassword};
inline constexpr cAction<cUserIdParam, cUserNoticeCount> getUserAccessNoticeCount{
    "user", "getUserAccessNoticeCount", T::GetUserNoticeCount};
inline constexpr cAction<cUserIdParam> updateUserNoticeAccessDate{"user", "updateUserNoticeAccessDate",
                                                                  T::UpdateUserNoticeAccessDate};
// Sends the device description instead of a cUserIdParam and reads no record: the outcome is
// success or an error code.
inline constexpr cAction<cSystemInfo> checkExistUser{"user", "checkExistUser", T::CheckExistUser};
inline constexpr cAction<cUserIdParam, ResponseGetSocialMigrationPlatform> getSocialMigrationPlatform{
    "user", "getSocialMigrationPlatform", T::GetSocialMigrationPlatform};
inline constexpr cAction<UserFirebaseOverwriteParameter, ResponseFirebaseCheck> firebaseCheck{
    "user", "firebaseCheck", T::FirebaseCheck};
// The action is named firebaseSignIn but its listener type is FirebaseCheckRegist, so search for
// both names when following this call.
inline constexpr cAction<UserSocialMigrationStatus, ResponseFirebaseCheckRegist> firebaseSignIn{
    "user", "firebaseSignIn", T::FirebaseCheckRegist};
inline constexpr cAction<UserFirebaseOverwriteParameter, ResponseFirebaseOverwrite> firebaseOverwrite{
    "user", "firebaseOverwrite", T::FirebaseOverwrite};
// T::None names no listener type, and user_listeners.h has no interface for a sign-out.
inline constexpr cAction<cUserIdParam> firebaseSignOut{"user", "firebaseSignOut", T::None};
// Unlike the other action names this one starts with a capital. The names are plain text the
// compiler cannot check, so keep the spelling.
inline constexpr cAction<cPreRegistrationInfo, ResponsePreRegistrationReward> preRegist{"manage", "PreRegist",
                                                                                        T::PreRegistration};

// Reads a cCheckLaunchInfo, although iCheckLaunchListener is told of success without being given
// the record.
inline constexpr cAction<cCheckLaunchParam, cCheckLaunchInfo> checkLaunchInfo{"launch", "checkLaunchInfo",
                                                                              T::CheckLaunchInfo};

// Both tutorial rows read a cTutorialState; separate listener types tell a stored step from a mere
// query.
inline constexpr cAction<cUpdateTutorialState, cTutorialState> updateTutorialState{
    "tutorial", "updateTutorialState", T::UpdateTutorialState};
inline constexpr cAction<cUserIdParam, cTutorialState> getTutorialState{"tutorial", "getTutorialState",
                                                                        T::GetTutorialState};

}  // namespace Braxo::Network::Actions
