// The error codes of the game-server API, shared with the server. Codes 35 and 36 are made by the
// client itself (a time-out and a transport failure); every other code comes in an error reply.
#pragma once

#include <string>

namespace Braxo::Network {

// The codes are plain int constants, not an enum, so they compare directly with the int errorCode
// that listeners receive. Because the server uses the same numbers, a value must not be changed or
// reused on one side alone. The values run from 0 to 74 without gaps.
struct cErrorCode {
    static constexpr int Error_None = 0;
    static constexpr int Error_AssertionFailed = 1;
    static constexpr int Error_File_NotFound = 2;
    static constexpr int Error_InvalidArgument = 3;
    // InvalidArgument and InvalidParams are separate codes, 3 and 4; a check for one doesn't catch
    // the other.
    static constexpr int Error_InvalidParams = 4;
    // The client also uses this value: the account-link routes pass it to the listener when a
    // reply came in but gave no record. Seeing 5 therefore doesn't prove that the server sent it.
    static constexpr int Error_Unknown = 5;
    // This is not the code of a request that took too long. That one is Error_HttpTimeOut, 35, and
    // code that handles time-outs must keep the two apart.
    static constexpr int Error_SessionTimeOut = 6;
    static constexpr int Error_Parse = 7;
    static constexpr int Error_Retry = 8;
    static constexpr int Error_SessionStartFailed = 9;
    static constexpr int Error_UserCreateFailed = 10;
    static constexpr int Error_NGwordFailed = 11;
    static constexpr int Error_StaminaNotWorth = 12;
    static constexpr int Error_StageNotFound = 13;
    static constexpr int Error_DoingMaintenance = 14;
    static constexpr int Error_GemNotWorth = 15;
    static constexpr int Error_CoinNotWorth = 16;
    static constexpr int Error_UserAccountIsLocked = 17;
    static constexpr int Error_StaminaAlreadyMax = 18;
    static constexpr int Error_UnitNotExist = 19;
    static constexpr int Error_OverLimitOver = 20;
    // Several names here have unusual spellings, among them this one, Error_AccesoryItemError,
    // Error_BirthdayNotRegisted and Error_MeeetStageRequireFailed. Callers have to use them as
    // written, and a text search for the usual spelling misses them.
    static constexpr int Error_AccessorriesNotEnough = 21;
    static constexpr int Error_RankingNotExist = 22;
    static constexpr int Error_RarityUpOver = 23;
    static constexpr int Error_ItemNotExist = 24;
    static constexpr int Error_ItemNotEnough = 25;
    static constexpr int Error_BirthdayNotRegisted = 26;
    static constexpr int Error_ChargeLimit = 27;
    static constexpr int Error_ComposeLimitOver = 28;
    // Not to be confused with Error_OverLimitOver, 20: the two names differ only in their ending
    // and stand for different values.
    static constexpr int Error_OverLimitNotEnough = 29;
    static constexpr int Error_LevelNotEnough = 30;
    static constexpr int Error_CompositionNotEnough = 31;
    static constexpr int Error_GradeUpLimitOver = 32;
    static constexpr int Error_ItemBagFull = 33;
    static constexpr int Error_PresentBoxFull = 34;
    static constexpr int Error_HttpTimeOut = 35;
    static constexpr int Error_WWWError = 36;
    static constexpr int Error_GachaInfoNotFound = 37;
    static constexpr int Error_GachaItemNotFound = 38;
    static constexpr int Error_CantCreateGachaUser = 39;
    static constexpr int Error_AccesoryItemError = 40;
    static constexpr int Error_SendDuplicateAPI = 41;
    static constexpr int Error_TokenDiscordance = 42;
    static constexpr int Error_ChallengeRewardUnknown = 43;
    static constexpr int Error_ItemCountOverLimit = 44;
    static constexpr int Error_PartyCostOver = 45;
    static constexpr int Error_UnitCostOver = 46;
    static constexpr int Error_UnitRarityOver = 47;
    static constexpr int Error_UpdateAppVersion = 48;
    static constexpr int Error_AccessExamin = 49;
    static constexpr int Error_PasswordWrong = 50;
    static constexpr int Error_TransferSameDevice = 51;
    static constexpr int Error_StageHourLimitOver = 52;
    static constexpr int Error_PurchaseCompleted = 53;
    static constexpr int Error_PurchaseFailed = 54;
    static constexpr int Error_Shop_Expiration = 55;
    static constexpr int Error_ContinueLimitOver = 56;
    static constexpr int Error_SlotAlreadyMax = 57;
    static constexpr int Error_UpdateAssetBundle = 58;
    static constexpr int Error_PurchaseValidateFailed = 59;
    static constexpr int Error_NotAbleReleaseDaily = 60;
    static constexpr int Error_SystemUpdate = 61;
    static constexpr int Error_ExchangeNotFound = 62;
    static constexpr int Error_ExchangeCountOver = 63;
    static constexpr int Error_PointNotEnough = 64;
    // The five unit limits, rarity, class, element, family and gender, hold the consecutive values
    // 65 to 69. A rarity failure can also be the separate Error_UnitRarityOver, 47.
    static constexpr int Error_UnitRarityLimitFailed = 65;
    static constexpr int Error_UnitClassLimitFailed = 66;
    static constexpr int Error_UnitElementLimitFailed = 67;
    static constexpr int Error_UnitFamilyLimitFailed = 68;
    static constexpr int Error_UnitGenderLimitFailed = 69;
    static constexpr int Error_MeeetStageRequireFailed = 70;
    static constexpr int Error_CustomSkillNotFound = 71;
    static constexpr int Error_SlotNotReleased = 72;
    static constexpr int Error_CustomSkillDuplicate = 73;
    // This is the highest value in the table. The next free number is 75, to be agreed with the
    // server before use.
    static constexpr int Error_ServiceStopped = 74;

    // The developer's text of a code, for log lines and developer messages; a code without one
    // gives the no-match text.
    static std::string GetErrorInfo(int code);
};

}  // namespace Braxo::Network
