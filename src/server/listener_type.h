// The listener type of a request: group × 1000 + number. The one enumeration holds both the group
// numbers and the types; the reply dispatcher picks its route by the type. Each group keeps its
// types together below, in the order of their numbers.
#pragma once

#include <cstdint>

namespace Braxo::Network {

// Names the route by which a reply finds its listener. A request carries one of these values in
// its cListenerParameter; when it ends, the dispatcher can look the value up in cReplyRoutes and
// call that route's success or failure function. The numbers matter as much as the names: the
// dispatcher casts plain numbers such as 3001 and 7001 to this type, so renumbering an enumerator
// changes its behaviour without a compile error. Two enumerators given the same number would also
// compile, and would then share one route.
enum class eListenerType : int32_t {
    // The default of cListenerParameter. Success returns at once for it, so nobody hears of the
    // reply, while Failed still runs its reactions to the error code.
    None = 0,
    // Groups.
    User = 1,
    Gacha = 2,
    Stage = 3,
    Item = 4,
    LoginBonus = 5,
    Gift = 6,
    Unit = 7,
    Accessory = 8,
    Play = 9,
    Follower = 10,
    Shop = 11,
    Challenge = 12,
    Home = 13,
    Event = 14,
    // The dispatcher picks out CheckLaunchInfo of this group by name. While the launch error is
    // still -1, its failure keeps the session, maintenance and app update dialogs shut. After a
    // time-out or transport failure it is offered again through a platform alert rather than the
    // retry window.
    Launch = 15,
    Tutorial = 16,
    Reward = 17,
    // Compared with listenerGroup when a purchase fails validation: ResultPurchaseInfo gives 18001
    // / 1000 = 18, so its failure route still runs, while a type of another group stops after the
    // dialog step.
    Purchase = 18,
    Sprite = 19,
    Rune = 20,
    // Not a test for all debug types: Debug_UpdateGacha is 2004 and so belongs to group 2, and
    // Debug_AddGiftItem is 6010, in group 6.
    Debug = 21,
    Rudu = 22,

    // Group 1, user.
    Login = 1000,
    DeviceInfo = 1001,
    DeleteUser = 1002,
    RecoverStamina = 1003,
    GetUserStamina = 1004,
    GetUserGem = 1005,
    GetUserCoin = 1006,
    SetUserName = 1007,
    SetUserAvatarId = 1008,
    RegistUserBirthday = 1009,
    WeeklyRankingList = 1010,
    WeeklyRanking = 1011,
    WeeklyRankingUserInfo = 1012,
    UpdateUserPassword = 1013,
    CheckUserPassword = 1014,
    UpdateDeviceInfo = 1015,
    GetUserPasswordLength = 1016,
    ResetPassword = 1017,
    GetUserNoticeCount = 1018,
    UpdateUserNoticeAccessDate = 1019,
    CheckExistUser = 1020,
    GetSocialMigrationPlatform = 1021,
    FirebaseCheck = 1022,
    FirebaseCheckRegist = 1023,
    FirebaseOverwrite = 1024,
    PreRegistration = 1025,

    // Group 2, gacha.
    GachaInfo = 2000,
    GachaList = 2001,
    GachaPlay = 2002,
    GetTotalGacha = 2003,
    Debug_UpdateGacha = 2004,

    // Group 3, stage.
    GetStageList = 3000,
    // One of four types, with 3008, 3009 and 3010, that may open a retry window during a battle
    // after a time-out or transport failure. The dispatcher tests them by number, so these four
    // values must stay in step with checkRetryAccess.
    GetStageInfo = 3001,
    GetDailyStageList = 3002,
    GetGuerrillaStageList = 3003,
    GetDateStageList = 3004,
    GetEventStageList = 3005,
    GetStageDropRewardList = 3006,
    StartStage = 3007,
    ContinueStage = 3008,
    RetryStage = 3009,
    RetireStage = 3010,
    EndStage = 3011,
    SendCheckData = 3012,
    GetScoreRanking = 3013,
    GetOpenStageCategory = 3014,
    ReleaseDailyStage = 3015,
    GetItemDropStageList = 3016,

    // Group 4, item.
    GetUserItemList = 4000,
    GetExpTicketInfo = 4001,
    GetUnitExpTicketList = 4002,
    GetUnitComposeAccessoryList = 4003,
    ComposeUnitAccessory = 4004,

    // Group 5, login bonus.
    GetLoginBonus = 5000,
    Debug_UpdateLoginBonus = 5001,

    // Group 6, gift.
    GetGiftList = 6000,
    ReceiveGift = 6001,
    ReceiveGiftAll = 6002,
    GetAbleExchangeList = 6003,
    ExchangeCard = 6004,
    GetGiftCustomSkillInfo = 6005,
    UpdateGiftCustomSkill = 6006,
    ConvertCustomSkillToItem = 6007,
    RegisterCoupon = 6008,
    AddSocialShareCompleteReward = 6009,
    Debug_AddGiftItem = 6010,

    // Group 7, unit.
    GetUserUnitInfo = 7000,
    // Tested as 7001 in resetBeforeStartUp: on the result view, a system update error for this
    // type or for Login opens no dialog and leaves the launch error as it was.
    GetUserUnitList = 7001,
    AddUnit = 7002,
    SetPartyUnit = 7003,
    GetPartyInfo = 7004,
    SetPartyList = 7005,
    GetPartyList = 7006,
    StrengthCompsition = 7007,
    OverLimit = 7008,
    RarityUp = 7009,
    GradeUp = 7010,
    LookNewUnit = 7011,
    AddExp = 7012,
    GetOverLimitParam = 7013,
    GetRarityUpPatam = 7014,
    GetGradeUpPatam = 7015,
    RecalculateUnitParam = 7016,
    GetOverLimitItem = 7017,
    UpdateUnitCustomSkill = 7018,
    RemoveUnuseCustomSkill = 7019,
    GetUserAllUnitInfoList = 7020,

    // Group 8, accessory.
    GetAccessory = 8000,
    AddAccessory = 8001,
    ComposeAccessory = 8002,
    EquipAccessory = 8003,
    DebugAccessory = 8004,
    DebugAccessoryEffect = 8005,
    DebugAccessoryExp = 8006,
    GetAccessoryInfoList = 8007,
    GetAbleEquipList = 8008,
    AddUnitAccessory = 8009,
    ChangeUnitAccessory = 8010,
    RemoveUnitAccessory = 8011,
    SwapUnitAccessory = 8012,

    // Group 9, play.
    GetEnemyParams = 9000,
    GetBossParams = 9001,

    // Group 10, follower.
    GetFollower = 10000,
    AddFollower = 10001,
    AddFollowerExp = 10002,
    SetFollower = 10003,
    GetFollowerDetail = 10004,

    // Group 11, shop.
    ShopInfo = 11000,
    ShopBuy = 11001,
    ShopBuyConsumption = 11002,
    ShopSell = 11003,
    ShopSuffle = 11004,
    GetExchangeItemList = 11005,
    ExchangeItem = 11006,
    GetExchangePointList = 11007,
    ExchangePoint = 11008,

    // Group 12, challenge.
    GetChallengeNormalList = 12000,
    GetChallengeDailyList = 12001,
    GetChallengeDateList = 12002,
    GetChallengeHourList = 12003,
    GetChallengeStateList = 12004,
    RecieveChallengeReward = 12005,
    RecieveAllChallengeRewards = 12006,
    GetReceivableChallengeRewardCount = 12007,

    // Group 13, home.
    HomeBanner = 13000,
    GetHomeInfo = 13001,

    // Group 14, event.
    GetScoreRankingEventInfo = 14000,
    GetPointRankingEventInfo = 14001,
    GetDailyPointRankingInfo = 14002,
    GetDefeatBossEventInfo = 14003,
    GetTimeAttackEventInfo = 14004,
    GetDailyTimeAttackRankingInfo = 14005,
    GetDailyScoreRankingInfo = 14006,
    GetInfiniteEventInfo = 14007,
    GetInfiniteTryRewardList = 14008,
    GetPointGetEventInfo = 14009,
    GetFinishedRankingList = 14010,
    GetFinishedRanking = 14011,
    GetScoreRankingInfo = 14012,

    // Group 15, launch.
    CheckLaunchInfo = 15000,

    // Group 16, tutorial.
    UpdateTutorialState = 16000,
    GetTutorialState = 16001,

    // Group 17, reward.
    ReceiveRankingReward = 17000,

    // Group 18, purchase.
    RegistPurchaseInfo = 18000,
    ResultPurchaseInfo = 18001,
    GetPurchaseLimitInfo = 18002,
    GetPurchaseInfo = 18003,
    GetTotalCharge = 18004,
    RuvoResultPurchase = 18005,
    CheckWeeklyPackage = 18006,
    CheckDailyPackage = 18007,

    // Group 19, sprite.
    GetExpSpriteComposeInfo = 19000,
    AddExpSpriteCompose = 19001,
    GetSkillExpSpriteComposeInfo = 19002,
    AddSkillExpSpriteCompose = 19003,
    GetSlotSpriteComposeInfo = 19004,
    ExtendSlotSpriteCompose = 19005,

    // Group 20, rune.
    GetRuneComposeList = 20000,
    ComposeRune = 20001,

    // Group 21, debug.
    AddGem = 21000,
    AddCoin = 21001,
    Debug_SetUserLevel = 21002,
    Debug_SkipTutorial = 21003,
    Debug_GetItem = 21004,
    Debug_GetGem = 21005,
    Debug_AddItem = 21006,
    Debug_ReleaseAllAdventureStage = 21007,
    Debug_UpdateAllTutorialState = 21008,
    Debug_ResetAllTutorialState = 21009,
    Debug_DeleteDisableRankingUser = 21010,
    Debug_DebugAction = 21011,
    Debug_SetUnitParam = 21012,
    Debug_LogMessage = 21013,

    // Group 22, editor tools.
    RuduGetUnitInfo = 22000,
    RuduGetTestStageInfo = 22001,
};

// The group of a listener type (its value divided by 1000).
constexpr int listenerGroup(eListenerType type) {
    // Integer division drops the number within the group, so 7020 gives 7. A group has room for
    // numbers 0 to 999; one more would count as the next group. None and the bare group
    // enumerators give 0: Purchase itself is 18, and 18 / 1000 is 0.
    return static_cast<int32_t>(type) / 1000;
}

}  // namespace Braxo::Network
