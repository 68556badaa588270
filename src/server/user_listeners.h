// Listener interfaces of the user, launch and tutorial actions.
#pragma once

#include <string>

#include "server/listener.h"

namespace Braxo::Network {

// Forward declarations suffice because these types appear only inside parameters of methods
// declared here. A class that implements a listener and reads the reply must include the full
// records.
class cUserInfo;
struct cSystemInfo;
struct cStaminaInfo;
struct cGemInfo;
struct cCoinInfo;
struct cUserPasswordLength;
class cUserNoticeCount;
struct cTutorialState;
struct cWeeklyRankingList;
struct cWeeklyRankingDetail;

// The base is inherited virtually, here and in each interface below, so one object can implement
// several listeners and still hold a single iNetworkListenerBase. Without that, converting such an
// object to the base would be ambiguous. The methods are pure, so an implementer has to define
// both outcomes.
class iUserInfoListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetUserInfo(cReply<cUserInfo> response) = 0;
    virtual void onFailedGetUserInfo(int errorCode) = 0;
};
class iDeviceInfoListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetDeviceInfo(cReply<cSystemInfo> response) = 0;
    virtual void onFailedGetDeviceInfo(int errorCode) = 0;
};
// Success carries nothing, in line with the deleteUser row, which names no reply type.
class iDeleteUserListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessDeleteUser() = 0;
    virtual void onFailedDeleteUser(int errorCode) = 0;
};
// One pair of methods serves the recoverStamina, recoverStaminaItem and debugRecoverStamina rows,
// which share a listener type; the reply does not say which was asked.
class iRecoverStaminaListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessRecoverStamina(cReply<cStaminaInfo> staminaInfo) = 0;
    virtual void onFailedRecoverStamina(int errorCode) = 0;
};
// Carries the same record as a recovery, but the distinct method names let one object implement
// both and treat a query differently.
class iGetStaminaInfoListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetStaminaInfo(cReply<cStaminaInfo> staminaInfo) = 0;
    virtual void onFailedGetStaminaInfo(int errorCode) = 0;
};
class iGetUserGemInfoListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetUserGemInfo(cReply<cGemInfo> gemInfo) = 0;
    virtual void onFailedGetUserGemInfo(int errorCode) = 0;
};
class iGetUserCoinInfoListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetUserCoinInfo(cReply<cCoinInfo> coinInfo) = 0;
    virtual void onFailedGetUserCoinInfo(int errorCode) = 0;
};
class iSetUserNameListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessSetUserName() = 0;
    virtual void onFailedSetUserName(int errorCode) = 0;
};
class iSetUserAvatarListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessSetUserAvatar() = 0;
    // The lower-case "u" is part of the name: an override spelled "SetUser" would not match, and
    // the class would stay abstract.
    virtual void onFailedSetuserAvatar(int errorCode) = 0;
};
class iRegistUserBirthdayListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessRegistUserBirthday() = 0;
    virtual void onFailedRegistUserBirthday(int errorCode) = 0;
};
class iGetWeeklyRankingListListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetWeeklyRankingList(cReply<cWeeklyRankingList> rankingList) = 0;
    virtual void onFailedGetWeeklyRankingList(int errorCode) = 0;
};
// Both getWeeklyRanking and getWeeklyRankingUserInfo read a cWeeklyRankingDetail, the record
// handed over here; the list of rankings has its own interface above.
class iGetWeeklyRankingListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetWeeklyRanking(cReply<cWeeklyRankingDetail> rankingInfo) = 0;
    virtual void onFailedGetWeeklyRanking(int errorCode) = 0;
};
class iSetUserPasswordListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessSetUserPassword() = 0;
    virtual void onFailedSetUserPassword(int errorCode) = 0;
};
// Despite the interface's name, the reply holds a cUserPasswordLength and not the password.
class iGetUserPasswordListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetUserPasswordLength(cReply<cUserPasswordLength> length) = 0;
    virtual void onFailedGetUserPasswordLength(int errorCode) = 0;
};
class iResetUserPasswordListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessResetUserPassword() = 0;
    virtual void onFailedResetUserPassword(int errorCode) = 0;
};
// Joins two actions, reading the count and updating the access date. An object interested in one
// of them must still define all four methods.
class iUserNoticeListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetUserNoticeCount(cReply<cUserNoticeCount> noticeCount) = 0;
    virtual void onFailedGetUserNoticeCount(int errorCode) = 0;
    virtual void onSuccessUpdateUserNoticeAccessDate() = 0;
    virtual void onFailedUpdateUserNoticeAccessDate(int errorCode) = 0;
};
// The answer lies in which of the two methods is called, as no record comes with success.
class iCheckExistUserListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessCheckExistUser() = 0;
    virtual void onFailedCheckExistUser(int errorCode) = 0;
};
class IGetSocialMigrationPlatformListener : public virtual iNetworkListenerBase {
  public:
    // Hands over a plain text, while the action's row names ResponseGetSocialMigrationPlatform as
    // its reply type.
    virtual void OnSuccess(const std::string& socialMigrationPlatform) = 0;
    virtual void OnFailure(int errorCode) = 0;
};
// OnSuccess and OnFailure have the same signatures as in IGetSocialMigrationPlatformListener. A
// class that derives from both and defines them once gets both answers in the same method, with
// nothing to tell them apart.
class IFirebaseCheckListener : public virtual iNetworkListenerBase {
  public:
    virtual void OnSuccess(const std::string& response) = 0;
    virtual void OnFailure(int errorCode) = 0;
};
// A failed sign-in reaches the same method with an empty text, which reads as a refusal.
class IFirebaseCheckRegistListener : public virtual iNetworkListenerBase {
  public:
    // The single method has no error code, so an implementer must test for the empty text before
    // reading it as a response.
    virtual void OnCheckRegistResponse(const std::string& response) = 0;
};
class IFirebaseOverwriteListener : public virtual iNetworkListenerBase {
  public:
    // Receives just a number, not the ResponseFirebaseOverwrite that the action's row reads.
    virtual void OnFirebaseOverwriteSuccess(int id) = 0;
    // The overwrite failed; the device keeps no account.
    virtual void OnFirebaseOverwriteFailure(int errorCode) = 0;
};
// Has no failure method, so whatever the implementer can learn of the outcome is in the text.
class IPreRegistrationListener : public virtual iNetworkListenerBase {
  public:
    virtual void OnResponse(const std::string& response) = 0;
};

// Success brings no record, so an implementer that needs the launch details cannot take them from
// this call.
class iCheckLaunchListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessCheckLaunchInfo() = 0;
    virtual void onFailedCheckLaunchInfo(int errorCode) = 0;
};
// Hands back the state after the update, so the implementer can work from the reply instead of
// from what it sent.
class iUpdateTutorialStateListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessUpdateTutorialState(cReply<cTutorialState> state) = 0;
    virtual void onFailedUpdateTutorialState(int errorCode) = 0;
};
// Same record as the update above; the different method names let one object implement both
// without mixing the answers.
class iGetTutorialStateListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetTutorialState(cReply<cTutorialState> state) = 0;
    virtual void onFailedGetTutorialState(int errorCode) = 0;
};

}  // namespace Braxo::Network
