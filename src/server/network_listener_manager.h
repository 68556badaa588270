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
#include <span>
#include <string>
#include <vector>

#include "server/listener_type.h"

namespace Braxo::Network {

// Names alone are enough here, because the signatures below need these types only as pointers,
// references, container elements or declared parameters. A source file that reads their members,
// calls a listener method or builds a value must include the full definition. Because the
// definitions stay out, a changed listener interface does not force everything that includes the
// facade to be rebuilt.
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
// Group 18, purchase.
class iPurchaseInfoListener;
class iGetPurchaseLimitListener;
class IGetPurchaseInfoListener;
class IRuvoResultPurchaseListener;
class ICheckWeeklyPackageListener;
class ICheckDailyPackageListener;
// With its underlying type fixed, the enum can be passed by value from this declaration alone. The
// full definition must repeat int32_t, since a different underlying type would conflict with this
// line.
enum class eOldType : int32_t;

// The groups of the game's screens; their listener interfaces are in actions/*_listeners.h.
class iGetStageListListener;
class iGetStageInfoListener;
class iGetDailyStageListListener;
class iGetGuerrillaStageListListener;
class iGetEventStageListListener;
class iGetStageDropRewardListener;
class iStartStageListener;
class iContinueStageListener;
class iRetryStageListener;
class iRetireStageListener;
class iEndStageListener;
class iGetScoreRankingListener;
class iGetOpenStageCategoryListener;
class iReleaseDailyStageListener;
class iGetItemDropStageListListener;
class iGetEnemyParamListListener;
class iGetBossParamListListener;
class iGetUserUnitInfoListener;
class iGetUserUnitListListener;
class iAddUnitListener;
class iSetPartyUnitListener;
class iGetPartyInfoListener;
class iUpdatePartyListListener;
class iGetPartyListListener;
class iStrengthCompositionListener;
class iOverLimitListener;
class iRarityUpListener;
class iGradeUpListener;
class iLookNewUnitListener;
class iAddExpListener;
class iGetOverLimitParamListener;
class iRarityUpParamListener;
class iGradeUpParamListener;
class iRecalculateUnitParamListener;
class iGetOverLimitItemListener;
class iUpdateCustomSkillListener;
class iGetUserAllUnitInfoListListener;
class iGetUserItemListListener;
class iGetUnitExpTicketListListener;
class iComposeUnitAccessoryListener;
class iAccessoryListener;
class iAccessoryListListener;
class iUnitAccessoryListener;
class iGachaInfoListener;
class iGachaListListener;
class iGetScoreRankingEventInfoListener;
class iGetPointRankingEventInfoListener;
class iGetDefeatBossEventInfoListener;
class iGetTimeAttackEventInfoListener;
class iGetInfiniteEventInfoListener;
class iGetPointGetEventInfoListener;
class iGetFinishedRankingListListener;
class iExpSpriteComposeListener;
class iSkillExpSpriteComposeListener;
class iSlotSpriteComposeListener;
class iComposeRuneListener;
class iFollowerListener;
class iAddGemListener;
class iAddCoinListener;
class iDebugSetUserLevelListener;
class iDebugAddItemListener;
class iDebugReleaseAllAdventureStageListener;
class iDebugUpdateAllTutorialListener;
class iDebugDeleteDisableRankingUserListener;
class iDebugActionListener;
class iRuduGetUnitInfoListener;
class iShopInfoListener;
class iShopBuyListener;
class iShopBuyConsumptionListener;
class iShopSellListener;
class iShopShuffleListener;
class iExchangeInfoListener;
class iGetGiftListListener;
class iExchangeCardListener;
class iGiftCustomSkillListener;
class iDebugGiftListener;
class IRegisterCouponListener;
class iHomeBannerListener;
class iGetHomeInfoListener;
class iLoginBonusListener;
class iReceiveRankingRewardListener;
class iGetChallengeListListener;
class iRecieveChallengeRewardListener;
// Keep struct or class as in the type's own definition. The language accepts a mixture, but
// Microsoft's compiler encodes the keyword in mangled names, so a mismatch in a signature can end
// as an unresolved symbol at link time.
struct cStageEntry;
class cConsumeItemInfo;
struct cEndStageParameter;
struct cEnemyInfoList;
struct cBossInfoList;
struct cPartyInfo;
class cPartyList;
struct cItemInfo;
struct cAccessoryPowerUpMaterial;
// A scoped enum declared without an underlying type uses int, so this one can also be passed by
// value without its enumerators. Code that names an enumerator still needs the full definition.
enum class eAccessoryDebug;
struct cGetFollower;
struct cFollowerMaterial;
struct cDebugSetUnitParam;
class cUnitData;
struct cShopItem;
// DebugAddGiftItem takes this type by value. Declaring such a function is legal while the type is
// incomplete, but its definition and each call need the complete type, because the argument is
// constructed and destroyed there.
struct cDebugGiftParam;
}  // namespace Braxo::Network

namespace Braxo::GM {
// These declarations have to stand in Braxo::GM, the namespace of the real enums. The same lines
// inside Braxo::Network would declare new, separate types, and callers holding a GM value could
// not pass it.
enum class eStageCategory;
enum class eItemCategory;
enum class eGachaCost;
enum class eDifficulty;
enum class eChallengeId;
// The using-declaration below only shortens the name for the facade's signatures.
// Network::eTutorialType and GM::eTutorialType are the same type, so no cast is needed between
// them.
enum class eTutorialType : int32_t;
}  // namespace Braxo::GM

namespace Braxo::Network {

using GM::eTutorialType;

// The members are all static functions, so no object is created and the class holds no state of
// its own. Apart from checkRetryAccess they return nothing: a caller cannot read an outcome when
// the call returns and must continue in its listener. Listeners are passed as raw pointers, so a
// call hands over no ownership. The order of arguments is fixed by these declarations alone, and
// many neighbours share a type, so check it here when adding a call.
class cNetworkListenerManager {
  public:
    // Dispatch of a finished request.
    static void Success(const cListenerParameter& listenerParameter,
                        const std::shared_ptr<cHttpClient>& httpClient);
    // Takes the same pair as Success and no error code. The code that a route's failure handler
    // receives as its int argument therefore has to be worked out from the parameter and the
    // client before the route is called. The shared pointer is passed by reference, so the call
    // itself adds no owner; code that needs the client after returning must copy the pointer.
    static void Failed(const cListenerParameter& listenerParameter,
                       const std::shared_ptr<cHttpClient>& httpClient);

    // The system-wide reactions (the title screen calls three of them directly).
    static bool checkRetryAccess(const cListenerParameter& listenerParameter,
                                 const std::shared_ptr<cHttpClient>& httpClient);
    // This reaction and the three after it take no arguments. They do not know which request led
    // to them and cannot answer its listener, which is also what lets a screen start one without
    // any request at hand.
    static void doingMaintenance();
    static void needUpdateApp();
    static void sessionTimeOut();
    static void needUpdateAssetBundle();
    static void failedPurchaseWindow();
    // Receives the listener type but neither the listener nor the client, so its behaviour can
    // depend on the kind of request and not on who sent it or on what the reply held.
    static void resetBeforeStartUp(eListenerType type);
    static void openServiceStopped();
    static void resetParameters();

    // Group 1, user.
    static void Login(iUserInfoListener* listener, bool deleteUserFlag, bool migrateUser);
    // Login, this operation and UpdateDeviceInfo share iUserInfoListener, so a change to that
    // interface has to suit all three.
    static void getUserInfo(iUserInfoListener* listener);
    static void RequestDeviceInfo(iDeviceInfoListener* listener);
    static void DeleteUser(iDeleteUserListener* listener);
    static void RecoverStamina(iRecoverStaminaListener* listener, bool recoverHalf);
    // The category is a plain int64_t, not GM::eItemCategory. A scoped enum does not convert by
    // itself, so a caller holding one must cast it. Category comes before count, and both have the
    // same type, so only the order tells them apart.
    static void RecoverStaminaItem(iRecoverStaminaListener* listener, int64_t category, int64_t count);
    static void DebugRecoverStamina(iRecoverStaminaListener* listener, bool recoverHalf);
    static void GetUserStaminaInfo(iGetStaminaInfoListener* listener);
    static void getUserGemInfo(iGetUserGemInfoListener* listener);
    static void getUserCoinInfo(iGetUserCoinInfoListener* listener);
    static void setUserName(iSetUserNameListener* listener, const std::string& userName);
    // Both overloads take the same listener type, so the second argument alone selects between
    // them. A call with a cUserInfo needs that type's full definition.
    static void setUserName(iSetUserNameListener* listener, const cUserInfo& userInfo);
    static void SetUserAvatarId(iSetUserAvatarListener* listener, int64_t avatarId);
    static void registUserBirthday(iRegistUserBirthdayListener* listener, const std::string& birthday);
    static void GetWeeklyRankingList(iGetWeeklyRankingListListener* listener);
    // Has the same parameters as GetWeeklyRankingUserInfo, listener type included. Only the
    // operation's name decides which request goes out, so a mix-up between the two still compiles.
    static void GetWeeklyRanking(iGetWeeklyRankingListener* listener, int64_t rankingId);
    static void GetWeeklyRankingUserInfo(iGetWeeklyRankingListener* listener, int64_t rankingId);
    // The old password comes first and the new one second. Both are strings, so a swapped call
    // compiles and sends them in each other's place.
    static void UpdateUserPassword(iSetUserPasswordListener* listener, const std::string& oldPassword,
                                   const std::string& password);
    static void CheckUserPassword(iSetUserPasswordListener* listener, const std::string& password);
    // Takes the user id from the caller, whereas the purchase operations read it from the session.
    // The caller therefore decides which user is meant, and has to supply the password belonging
    // to that id.
    static void UpdateDeviceInfo(iUserInfoListener* listener, int64_t userId, const std::string& password);
    static void GetUserPasswordLength(iGetUserPasswordListener* listener);
    static void ResetUserPassword(iResetUserPasswordListener* listener);
    static void GetUserNoticeCount(iUserNoticeListener* listener);
    static void UpdateUserNoticeAccessDate(iUserNoticeListener* listener);
    static void CheckExistUser(iCheckExistUserListener* listener);
    static void GetSocialMigrationPlatform(IGetSocialMigrationPlatformListener* listener);
    // The Firebase operations that have a listener take it last, while the other operations take
    // it first. Follow the declaration here and not the habit of the other groups.
    static void FirebaseCheck(const std::string& firebaseToken, IFirebaseCheckListener* listener);
    // The platform precedes the token, and both are strings. FirebaseCheck and FirebaseOverwrite
    // take only the token, so a call changed from one of those must gain the platform in front of
    // it.
    static void FirebaseSignIn(const std::string& platform, const std::string& firebaseToken,
                               IFirebaseCheckRegistListener* listener);
    static void FirebaseOverwrite(const std::string& firebaseToken, IFirebaseOverwriteListener* listener);
    // There is no listener parameter, so the caller gets no callback of its own for completion or
    // failure. Steps that depend on a finished sign-out cannot be hung on this call.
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
    // Used for both outcomes: isSucceed travels in the request, so an unsuccessful purchase is
    // reported with false and not by leaving the call out. The purchase number precedes the
    // receipt. The flag precedes the product code, and the two convert to each other silently:
    // passing 30, true in place of true, 30 would give a flag of true and a product code of 1.
    static void resultPurchaseInfo(iPurchaseInfoListener* listener, int64_t handle,
                                   const std::string& purchaseNumber, const std::string& receipt,
                                   bool isSucceed, int64_t productIdCode);
    static void getPurchaseLimitInfo(iGetPurchaseLimitListener* listener, eOldType oldType);
    // This operation and the three after it need only a listener. The user id is read from the
    // session at the moment of the call, so the session must already belong to the intended user.
    static void getPurchaseInfo(IGetPurchaseInfoListener* listener);
    static void getUserTotalCharge(IRuvoResultPurchaseListener* listener);
    static void CheckWeeklyPackage(ICheckWeeklyPackageListener* listener);
    static void CheckDailyPackage(ICheckDailyPackageListener* listener);

    // Group 3, stage. Start, continue, retry, retire, end, the play-record upload and the daily
    // release are exclusive.
    static void GetStageList(iGetStageListListener* listener, GM::eStageCategory stageCategory);
    static void GetStageInfo(iGetStageInfoListener* listener, int64_t stageId);
    static void GetDailyStageList(iGetDailyStageListListener* listener);
    // Selected by an event id, whereas GetEventStageList, despite its name, is selected by a stage
    // category. Only the latter is checked by an enum type.
    static void GetGuerrillaStageList(iGetGuerrillaStageListListener* listener, int64_t eventId);
    static void GetEventStageList(iGetEventStageListListener* listener, GM::eStageCategory stageCategory);
    static void GetStageDropRewardList(iGetStageDropRewardListener* listener, int64_t stageId);
    // Also tells the home view that a game has been played. Without support items the list is absent.
    static void StartStage(iStartStageListener* listener, int64_t stageId, int32_t partyId,
                           std::span<const cStageEntry> entryOne,
                           const std::vector<cConsumeItemInfo>* itemList);
    // Continue, retry and retire name the stage by its id alone. Party, entries and support items
    // are parameters of StartStage only, so they cannot be changed through these calls.
    static void ContinueStage(iContinueStageListener* listener, int64_t stageId);
    static void RetryStage(iRetryStageListener* listener, int64_t stageId);
    static void RetireStage(iRetireStageListener* listener, int64_t stageId);
    static void EndStage(iEndStageListener* listener, const cEndStageParameter& endStageParameter);
    // Takes the same record and listener type as EndStage. The record is passed by const
    // reference, so one cEndStageParameter can be filled once and given to both.
    static void SendCheckData(iEndStageListener* listener, const cEndStageParameter& endStageParameter);
    static void GetScoreRanking(iGetScoreRankingListener* listener, GM::eStageCategory stageCategory,
                                int64_t stageId);
    static void GetOpenStageCategory(iGetOpenStageCategoryListener* listener);
    static void ReleaseDailyStage(iReleaseDailyStageListener* listener, int32_t dayOfWeek);
    // An item is named here by category and id together, so a caller that stores only the id must
    // keep the category as well.
    static void onGetItemDropStageList(iGetItemDropStageListListener* listener,
                                       GM::eItemCategory itemCategory, int64_t itemId);

    // Group 9, play: sent as the caller built them, without the base fields.
    static void GetEnemyParams(iGetEnemyParamListListener* listener, const cEnemyInfoList& enemyInfoList);
    static void GetBossParams(iGetBossParamListListener* listener, const cBossInfoList& bossInfoList);

    // Group 7, unit.
    static void getUserUnitInfo(iGetUserUnitInfoListener* listener, int64_t unitId);
    static void getUserUnitList(iGetUserUnitListListener* listener);
    static void addUnit(iAddUnitListener* listener, int64_t unitId, int32_t level);
    // Carries a single cPartyInfo, while updatePartyList carries a cPartyList. Choose by how much
    // is to be sent, since each has its own listener interface and its own reply method to
    // implement.
    static void setPartyUnit(iSetPartyUnitListener* listener, const cPartyInfo& partyInfo);
    static void getPartyInfo(iGetPartyInfoListener* listener, int32_t partyId);
    static void updatePartyList(iUpdatePartyListListener* listener, const cPartyList& partyList);
    static void getPartyList(iGetPartyListListener* listener);
    // Strength composition, over limit, rarity up and grade up take only the unit id, so a caller
    // has no say here in what is consumed. addExp differs in that the caller lists the items
    // itself.
    static void strengthComposition(iStrengthCompositionListener* listener, int64_t unitId);
    static void overLimit(iOverLimitListener* listener, int64_t unitId);
    static void rarityUp(iRarityUpListener* listener, int64_t unitId);
    static void gradeUp(iGradeUpListener* listener, int64_t unitId);
    static void lookNewUnit(iLookNewUnitListener* listener, int64_t unitId);
    static void addExp(iAddExpListener* listener, int64_t unitId, const std::vector<cItemInfo>& items);
    static void getOverLimitParam(iGetOverLimitParamListener* listener, int64_t unitId);
    static void getRarityUpState(iRarityUpParamListener* listener, int64_t unitId);
    static void getGradeUpParam(iGradeUpParamListener* listener, int64_t unitId);
    static void recalculateUnitParam(iRecalculateUnitParamListener* listener);
    static void getOverLimitItem(iGetOverLimitItemListener* listener, int64_t unitId);
    // Overloaded with the gift operation of the same name, which takes a gift id, a unit id and an
    // int32_t slot. Normally the listener type decides. If one class implements both interfaces,
    // the integer types decide instead: an int32_t third and int64_t fourth argument select this
    // one, while int64_t then int32_t select the gift form. Keep the variables at their declared
    // widths, or the call may become ambiguous.
    static void updateUnitCustomSkill(iUpdateCustomSkillListener* listener, int64_t unitId, int32_t slotId,
                                      int64_t customSkillId);
    // Has no unit id, so the request cannot be narrowed to one unit. It answers through the same
    // interface as updateUnitCustomSkill.
    static void removeUnuseCustomSkill(iUpdateCustomSkillListener* listener);
    static void getUserAllUnitInfoList(iGetUserAllUnitInfoListListener* listener);

    // Group 4, item.
    static void GetUserItemList(iGetUserItemListListener* listener);
    static void GetExpTicketList(iGetUnitExpTicketListListener* listener, int64_t unitId);
    static void GetUnitComposeAccessoryList(iComposeUnitAccessoryListener* listener);
    static void ComposeUnitAccessory(iComposeUnitAccessoryListener* listener, int64_t accessoryId);

    // Group 8, accessory. Adding, changing and removing a unit's accessory send the same action;
    // only the listener method differs.
    static void GetAccessory(iAccessoryListener* listener, int64_t userId);
    // Takes a unit id where GetAccessory takes a user id. Listener and integer type are the same
    // for both, so the name of the operation is the only guide to which id belongs here.
    static void GetUnitAccessory(iAccessoryListener* listener, int64_t unitId);
    static void AddAccessory(iAccessoryListener* listener, int64_t userId, int64_t unitId);
    static void ComposeAccessory(iAccessoryListener* listener, int64_t userId, int64_t unitId, uint32_t slot,
                                 const std::vector<cAccessoryPowerUpMaterial>& materials);
    static void ComposeAccessoryByTicket(iAccessoryListener* listener, int64_t userId, int64_t unitId,
                                         uint32_t slot,
                                         const std::vector<cAccessoryPowerUpMaterial>& materials);
    static void ComposeAccessoryByAccessory(iAccessoryListener* listener, int64_t userId, int64_t unitId,
                                            uint32_t slot,
                                            const std::vector<cAccessoryPowerUpMaterial>& materials);
    // The compose form without a material list. The three forms above it take the same leading
    // arguments plus the materials, so switching between forms means adding or dropping that last
    // argument.
    static void ComposeAccessoryByGem(iAccessoryListener* listener, int64_t userId, int64_t unitId,
                                      uint32_t slot);
    // The three equip operations have identical parameters and differ only in the request they
    // stand for. The material form takes no list of materials, unlike the compose operations.
    static void EquipAccessory(iAccessoryListener* listener, int64_t userId, int64_t unitId, uint32_t slot);
    static void MaterialEquipAccessory(iAccessoryListener* listener, int64_t userId, int64_t unitId,
                                       uint32_t slot);
    static void GemEquipAccessory(iAccessoryListener* listener, int64_t userId, int64_t unitId,
                                  uint32_t slot);
    static void Debug(iAccessoryListener* listener, int64_t userId, int64_t unitId, eAccessoryDebug param);
    static void GetAccessoryInfoList(iAccessoryListListener* listener);
    // The unit accessory operations use a signed slotId, while the compose and equip operations
    // above use an unsigned slot. A negative marker must not cross over: -1 passed as uint32_t
    // becomes 4294967295.
    static void GetAbleEquipList(iUnitAccessoryListener* listener, int64_t unitId, int32_t slotId);
    static void AddUnitAccessory(iUnitAccessoryListener* listener, int64_t unitId, int32_t slotId,
                                 int64_t accessoryId);
    static void ChangeUnitAccessory(iUnitAccessoryListener* listener, int64_t unitId, int32_t slotId,
                                    int64_t accessoryId);
    static void RemoveUnitAccessory(iUnitAccessoryListener* listener, int64_t unitId, int32_t slotId);
    // Names two units: unitId comes first and sourceUnitId last, with the accessory between them.
    // These are all int64_t, so the order has to be kept by hand.
    static void SwapUnitAccessory(iUnitAccessoryListener* listener, int64_t unitId, int32_t slotId,
                                  int64_t accessoryId, int64_t sourceUnitId);

    // Group 2, gacha. The draw and the totals answer through iGachaPlayListener and
    // IGetTotalGachaListener, which the listener must implement as well.
    static void GachaInfo(iGachaInfoListener* listener);
    // The list is taken by value, so the operation works on its own copy. A caller that no longer
    // needs its vector can move it in and avoid copying the elements.
    static void GachaList(iGachaListListener* listener, std::vector<uint32_t> list);
    // The parameter type cannot enforce the second interface. A class that implements only
    // iGachaInfoListener compiles here, so check its base classes when passing a new listener.
    static void GachaPlay(iGachaInfoListener* listener, uint32_t gacha_id, GM::eGachaCost cost, int32_t num);
    // The gacha id comes last here, but directly after the listener in GachaPlay. Integers convert
    // silently, so arguments copied from one call to the other must be reordered.
    static void DebugGacha(iGachaInfoListener* listener, int32_t com, uint32_t gachaid);
    static void GetTotalGacha(iGachaInfoListener* listener);

    // Group 14, event.
    static void getScoreRankingEventInfo(iGetScoreRankingEventInfoListener* listener, int64_t eventId);
    static void getPointRankingEventInfo(iGetPointRankingEventInfoListener* listener, int64_t eventId);
    // The daily rankings are selected by a date string in place of an event id. The time-attack
    // and score forms also need a difficulty; this one does not.
    static void getDailyPointRankingInfo(iGetPointRankingEventInfoListener* listener,
                                         const std::string& date);
    static void getDefeatBossEventInfo(iGetDefeatBossEventInfoListener* listener, int64_t eventId);
    static void getTimeAttackEventInfo(iGetTimeAttackEventInfoListener* listener, int64_t eventId);
    static void getDailyTimeAttackRankingInfo(iGetTimeAttackEventInfoListener* listener,
                                              const std::string& date, GM::eDifficulty difficulty);
    static void getDailyScoreRankingInfo(iGetScoreRankingEventInfoListener* listener, const std::string& date,
                                         GM::eDifficulty difficulty);
    static void getInfiniteEventInfo(iGetInfiniteEventInfoListener* listener, int64_t eventId);
    static void getInfiniteTryAllRewards(iGetInfiniteEventInfoListener* listener);
    static void getPointGetEventInfo(iGetPointGetEventInfoListener* listener, int64_t eventId);
    static void getFinishedRankingList(iGetFinishedRankingListListener* listener);
    static void getFinishedRanking(iGetFinishedRankingListListener* listener, int64_t eventId);
    // Answers through the same interface as getScoreRankingEventInfo but expects a stage id, not
    // an event id. Both are int64_t, so the type does not show the difference.
    static void getScoreRankingInfo(iGetScoreRankingEventInfoListener* listener, int64_t stageId);

    // Group 19, sprite; 20, rune.
    static void getExpSpriteComposeInfo(iExpSpriteComposeListener* listener, int64_t unitId);
    // The sprite operations come in pairs on one listener interface: a get with the unit id, and a
    // change that adds the sprite id and the count, in that order.
    static void addExpSpriteCompose(iExpSpriteComposeListener* listener, int64_t unitId, int64_t spriteId,
                                    int64_t count);
    static void getSkillSpriteComposeInfo(iSkillExpSpriteComposeListener* listener, int64_t unitId);
    static void addSkillExpSpriteCompose(iSkillExpSpriteComposeListener* listener, int64_t unitId,
                                         int64_t spriteId, int64_t count);
    static void getSlotSpriteComposeInfo(iSlotSpriteComposeListener* listener, int64_t unitId);
    static void extendSlotSpriteCompose(iSlotSpriteComposeListener* listener, int64_t unitId,
                                        int64_t spriteId, int64_t count);
    static void getRuneComposeList(iComposeRuneListener* listener);
    static void composeRune(iComposeRuneListener* listener, int64_t itemId, int32_t count);

    // Group 10, follower.
    static void GetFollowerList(iFollowerListener* listener);
    // Apart from GetFollowerList, the follower operations take the user id from the caller, ahead
    // of the follower's own data. In the calls that also take a followerId, the user id is always
    // the first of the two.
    static void AddFollower(iFollowerListener* listener, int64_t userId, const cGetFollower& getFollower);
    static void AddFollowerExp(iFollowerListener* listener, int64_t userId, int64_t followerId,
                               const std::vector<cFollowerMaterial>& materials);
    static void SetFollower(iFollowerListener* listener, int64_t userId, int64_t followerId);
    static void GetFollowerDetail(iFollowerListener* listener, int64_t userId, int64_t followerId);

    // Group 21, developer commands, and the developer unit command of the unit group.
    static void DebugAddGem(iAddGemListener* listener, int32_t freeGem, int32_t chargeGem);
    static void DebugAddCoin(iAddCoinListener* listener, int64_t coin);
    static void DebugSetUserLevel(iDebugSetUserLevelListener* listener, int32_t level);
    static void DebugAddItem(iDebugAddItemListener* listener, const std::vector<cItemInfo>& itemList);
    static void DebugReleaseAllAdventureStage(iDebugReleaseAllAdventureStageListener* listener);
    static void DebugUpdateAllTutorialState(iDebugUpdateAllTutorialListener* listener);
    // Shares its listener interface with DebugUpdateAllTutorialState, though the two names
    // describe opposite changes. A listener that uses both should remember which one it asked for.
    static void DebugResetAllTutorialState(iDebugUpdateAllTutorialListener* listener);
    static void DebugDeleteDisableRankingUser(iDebugDeleteDisableRankingUserListener* listener);
    // Any action of the developer controller, by name.
    static void DebugDebugAction(iDebugActionListener* listener, const std::string& actionName);
    // This command and the three after it reuse iDebugActionListener, the interface of
    // DebugDebugAction. A change to that interface therefore reaches five operations.
    static void DebugDeleteUnit(iDebugActionListener* listener, int64_t unitId);
    static void DebugResetUserRank(iDebugActionListener* listener, int64_t stageId);
    static void DebugAddEventPoint(iDebugActionListener* listener, int64_t point);
    static void DebugSetUnitParam(iDebugActionListener* listener, const cDebugSetUnitParam& param);
    // Takes no listener, so a caller cannot wait for the message to arrive or learn from a
    // callback that it did not.
    static void DebugLogMessage(const std::string& text);
    static void DebugAddUnitList(iAddUnitListener* listener, int64_t userId,
                                 const std::vector<int64_t>& unitList);

    // Group 22, editor tools.
    static void getRuduPartyInfo(iRuduGetUnitInfoListener* listener, const std::vector<cUnitData>& unitList);
    // The reply becomes the session's stage data.
    static void getTestStageInfo(int64_t stageId);

    // Group 11, shop.
    static void ShopInfo(iShopInfoListener* listener);
    static void ShopBuy(iShopBuyListener* listener, int64_t id, int32_t count);
    static void ShopBuyConsumption(iShopBuyConsumptionListener* listener, int64_t id, int32_t count);
    // A span does not own its elements. The caller's array or vector must stay alive and unchanged
    // in size during the call, and in return it is passed without a copy.
    static void ShopSell(iShopSellListener* listener, std::span<const cShopItem> list);
    static void ShopShuffle(iShopShuffleListener* listener);
    static void GetExchangeItemList(iExchangeInfoListener* listener);
    static void ExchangeItem(iExchangeInfoListener* listener, int64_t shopId, int64_t count);
    static void GetExchangePointList(iExchangeInfoListener* listener);
    // The event id stands between the shop id and the count. ExchangePoint(l, 5, 12, 3) means shop
    // id 5, event id 12 and count 3, whereas ExchangeItem(l, 5, 3) has no event id.
    static void ExchangePoint(iExchangeInfoListener* listener, int64_t shopId, int64_t eventId,
                              int64_t count);

    // Group 6, gift. The receipts answer through iReceiveGiftListener and iReceiveGiftAllListener,
    // which the listener must implement as well.
    static void GetGiftList(iGetGiftListListener* listener);
    // Despite its singular name, giftId is a list; a single gift is passed as a vector of one
    // element. It is taken by value, so a caller may move its vector in.
    static void ReceiveGift(iGetGiftListListener* listener, std::vector<int64_t> giftId);
    static void ReceiveGiftAll(iGetGiftListListener* listener);
    static void getAbleExchangeList(iExchangeCardListener* listener, int64_t giftId);
    static void ExchangeCard(iExchangeCardListener* listener, int64_t giftId, const cItemInfo& itemInfo);
    static void getGiftCustomSkillParam(iGiftCustomSkillListener* listener, int64_t giftId);
    // The slot comes last here, but before the skill id in the unit group's overload. See there
    // for how a listener implementing both interfaces is resolved.
    static void updateUnitCustomSkill(iGiftCustomSkillListener* listener, int64_t giftId, int64_t unitId,
                                      int32_t slot);
    static void convertCustomSkillToItem(iGiftCustomSkillListener* listener, int64_t giftId);
    static void RegisterCoupon(IRegisterCouponListener* listener, const std::string& ruvoUserId,
                               const std::string& code);
    // Sends nothing without an item category and id.
    static void DebugAddGiftItem(iDebugGiftListener* listener, cDebugGiftParam item);

    // Group 13, home; 5, login bonus; 17, reward.
    static void GetHomeBanner(iHomeBannerListener* listener);
    static void getHomeInfo(iGetHomeInfoListener* listener);
    static void CheckLoginBonus(iLoginBonusListener* listener);
    // Both developer forms answer through the same listener interface as CheckLoginBonus, so a
    // screen that handles the normal check can be passed to them unchanged.
    static void DebugLoginBonusUpdate(iLoginBonusListener* listener);
    static void DebugLoginBonusReset(iLoginBonusListener* listener);
    // The listener may be absent; a success records today as the reward day either way.
    static void ReceiveRankingReward(iReceiveRankingRewardListener* listener);

    // Group 12, challenge. The state lists also update the home badge.
    static void getChallengeNormalList(iGetChallengeListListener* listener);
    // All the list operations of this group, and the receivable reward count, share
    // iGetChallengeListListener. A class that wants only one of them still depends on the whole
    // interface.
    static void getChallengeDailyList(iGetChallengeListListener* listener);
    static void getChallengeDateList(iGetChallengeListListener* listener);
    static void getChallengeHourList(iGetChallengeListListener* listener);
    static void getChallengeStateList(iGetChallengeListListener* listener);
    // Claims for one challenge id, with a count and an end date supplied by the caller.
    // recieveAllChallengeRewards takes none of these but answers through the same interface.
    static void recieveChallengeReward(iRecieveChallengeRewardListener* listener,
                                       GM::eChallengeId challengeId, int64_t count,
                                       const std::string& endDate);
    static void recieveAllChallengeRewards(iRecieveChallengeRewardListener* listener);
    static void getReceivableChallengeRewardCount(iGetChallengeListListener* listener);
};

}  // namespace Braxo::Network
