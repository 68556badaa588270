// The API facade of the game server: one static operation per server action. A caller passes a
// listener (usually itself) and the action's arguments; the operation builds the request record,
// sends it with the action's row of the table (network_send.h), and the reply comes back through
// the dispatcher to the listener's success method, or its failure method with an error code.
//
// The dispatcher (Success, Failed) first applies the system-wide reactions to the error codes that
// concern the whole game (session time-out, maintenance, updates, service stopped, retry of
// transport failures), then calls the route of the request's listener type (reply_routes.h).
//
// Operations are declared by group; each group's are defined in network_<group>.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/listener_type.h"

namespace Braxo::Network {

class cHttpClient;
struct cListenerParameter;
class cUserInfo;

// Group 1, user.
class iUserInfoListener;
class iDeviceInfoListener;
class iDeleteUserListener;
class iRecoverStaminaListener;
class iGetStaminaInfoListener;
class iGetUserGemInfoListener;
class iGetUserCoinInfoListener;
class iSetUserNameListener;
class iSetUserAvatarListener;
class iRegistUserBirthdayListener;
class iGetWeeklyRankingListListener;
class iGetWeeklyRankingListener;
class iSetUserPasswordListener;
class iGetUserPasswordListener;
class iResetUserPasswordListener;
class iUserNoticeListener;
class iCheckExistUserListener;
class IGetSocialMigrationPlatformListener;
class IFirebaseCheckListener;
class IFirebaseCheckRegistListener;
class IFirebaseOverwriteListener;
class IPreRegistrationListener;
// Group 6, gift.
class IAddSocialShareCompleteRewardListener;
// Group 15, launch; 16, tutorial.
class iCheckLaunchListener;
class iUpdateTutorialStateListener;
class iGetTutorialStateListener;
enum class eTutorialType : int32_t;
// Group 18, purchase.
class iPurchaseInfoListener;
class iGetPurchaseLimitListener;
class IGetPurchaseInfoListener;
class IRuvoResultPurchaseListener;
class ICheckWeeklyPackageListener;
class ICheckDailyPackageListener;
enum class eOldType : int32_t;

class cNetworkListenerManager {
  public:
    // Dispatch of a finished request.
    static void Success(const cListenerParameter& listenerParameter,
                        const std::shared_ptr<cHttpClient>& httpClient);
    static void Failed(const cListenerParameter& listenerParameter,
                       const std::shared_ptr<cHttpClient>& httpClient);

    // The system-wide reactions (the title screen calls three of them directly).
    static bool checkRetryAccess(const cListenerParameter& listenerParameter,
                                 const std::shared_ptr<cHttpClient>& httpClient);
    static void doingMaintenance();
    static void needUpdateApp();
    static void sessionTimeOut();
    static void needUpdateAssetBundle();
    static void failedPurchaseWindow();
    static void resetBeforeStartUp(eListenerType type);
    static void openServiceStopped();
    static void resetParameters();

    // Group 1, user.
    static void Login(iUserInfoListener* listener, bool deleteUserFlag, bool migrateUser);
    static void getUserInfo(iUserInfoListener* listener);
    static void RequestDeviceInfo(iDeviceInfoListener* listener);
    static void DeleteUser(iDeleteUserListener* listener);
    static void RecoverStamina(iRecoverStaminaListener* listener, bool recoverHalf);
    static void RecoverStaminaItem(iRecoverStaminaListener* listener, int64_t category, int64_t count);
    static void DebugRecoverStamina(iRecoverStaminaListener* listener, bool recoverHalf);
    static void GetUserStaminaInfo(iGetStaminaInfoListener* listener);
    static void getUserGemInfo(iGetUserGemInfoListener* listener);
    static void getUserCoinInfo(iGetUserCoinInfoListener* listener);
    static void setUserName(iSetUserNameListener* listener, const std::string& userName);
    static void setUserName(iSetUserNameListener* listener, const cUserInfo& userInfo);
    static void SetUserAvatarId(iSetUserAvatarListener* listener, int64_t avatarId);
    static void registUserBirthday(iRegistUserBirthdayListener* listener, const std::string& birthday);
    static void GetWeeklyRankingList(iGetWeeklyRankingListListener* listener);
    static void GetWeeklyRanking(iGetWeeklyRankingListener* listener, int64_t rankingId);
    static void GetWeeklyRankingUserInfo(iGetWeeklyRankingListener* listener, int64_t rankingId);
    static void UpdateUserPassword(iSetUserPasswordListener* listener, const std::string& oldPassword,
                                   const std::string& password);
    static void CheckUserPassword(iSetUserPasswordListener* listener, const std::string& password);
    static void UpdateDeviceInfo(iUserInfoListener* listener, int64_t userId, const std::string& password);
    static void GetUserPasswordLength(iGetUserPasswordListener* listener);
    static void ResetUserPassword(iResetUserPasswordListener* listener);
    static void GetUserNoticeCount(iUserNoticeListener* listener);
    static void UpdateUserNoticeAccessDate(iUserNoticeListener* listener);
    static void CheckExistUser(iCheckExistUserListener* listener);
    static void GetSocialMigrationPlatform(IGetSocialMigrationPlatformListener* listener);
    static void FirebaseCheck(const std::string& firebaseToken, IFirebaseCheckListener* listener);
    static void FirebaseSignIn(const std::string& platform, const std::string& firebaseToken,
                               IFirebaseCheckRegistListener* listener);
    static void FirebaseOverwrite(const std::string& firebaseToken, IFirebaseOverwriteListener* listener);
    static void FirebaseSignOut();
    static void SendPreRegistrationReward(IPreRegistrationListener* listener);

    // Group 6, gift (the share reward of the overlay panels).
    static void AddSocialShareCompleteReward(IAddSocialShareCompleteRewardListener* listener);

    // Group 15, launch.
    static void checkLaunchInfo(iCheckLaunchListener* listener);
    // The launch check's failure: the listener hears, the session keeps the code, and 49 sends the
    // next check to the review server.
    static void failedLaunch(const cListenerParameter& listenerParameter, int errorCode);

    // Group 16, tutorial.
    static void updateTutorialState(iUpdateTutorialStateListener* listener, eTutorialType tutorialType);
    static void getTutorialState(iGetTutorialStateListener* listener, eTutorialType tutorialType);

    // Group 18, purchase.
    static void registPurchaseInfo(iPurchaseInfoListener* listener, int32_t itemId);
    static void resultPurchaseInfo(iPurchaseInfoListener* listener, int64_t handle,
                                   const std::string& purchaseNumber, const std::string& receipt,
                                   bool isSucceed, int64_t productIdCode);
    static void getPurchaseLimitInfo(iGetPurchaseLimitListener* listener, eOldType oldType);
    static void getPurchaseInfo(IGetPurchaseInfoListener* listener);
    static void getUserTotalCharge(IRuvoResultPurchaseListener* listener);
    static void CheckWeeklyPackage(ICheckWeeklyPackageListener* listener);
    static void CheckDailyPackage(ICheckDailyPackageListener* listener);
};

}  // namespace Braxo::Network
