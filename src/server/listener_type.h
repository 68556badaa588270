// The listener type of a request: group × 1000 + number. The one enumeration holds both the group
// numbers and the types; the reply dispatcher picks its route by the type. Each group keeps its
// types together below, in the order of their numbers.
#pragma once

#include <cstdint>

namespace Braxo::Network {

enum class eListenerType : int32_t {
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
    Launch = 15,
    Tutorial = 16,
    Reward = 17,
    Purchase = 18,
    Sprite = 19,
    Rune = 20,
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

    // Group 6, gift.
    AddSocialShareCompleteReward = 6009,

    // Group 15, launch.
    CheckLaunchInfo = 15000,

    // Group 16, tutorial.
    UpdateTutorialState = 16000,
    GetTutorialState = 16001,

    // Group 18, purchase.
    RegistPurchaseInfo = 18000,
    ResultPurchaseInfo = 18001,
    GetPurchaseLimitInfo = 18002,
    GetPurchaseInfo = 18003,
    GetTotalCharge = 18004,
    RuvoResultPurchase = 18005,
    CheckWeeklyPackage = 18006,
    CheckDailyPackage = 18007,
};

// The group of a listener type (its value divided by 1000).
constexpr int listenerGroup(eListenerType type) {
    return static_cast<int32_t>(type) / 1000;
}

}  // namespace Braxo::Network
