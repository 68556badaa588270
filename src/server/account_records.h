// Records of the launch check, the user actions, the tutorial flags and the account link. Request
// records carry the base fields first; field names are the JSON keys.
#pragma once

#include <cstdint>
#include <string>

#include "content/gm_enums.h"
#include "core/debug_setting.h"
#include "engine/reflect/type.h"
#include "server/request_param_base.h"

namespace Braxo::Network {

// The tutorial steps, whose numbers are the bits of the tutorial flags.
using GM::eTutorialType;

// The device description: sent with sign-in and device actions, and the reply of the device action.
struct cSystemInfo : cRequestParamBase {
    // Names the record and its direct base, so both arguments have to follow the struct line above
    // if either is renamed.
    BRAXO_RECORD(cSystemInfo, cRequestParamBase)
    std::string device_model;
    std::string device_name;
    // Numbers start at zero and flags at false, so a description that was built but not filled has
    // defined contents, which read like a device without these features.
    int32_t graphics_device_id = 0;
    std::string graphics_device_name;
    std::string graphics_device_vendor;
    int32_t graphics_device_vendor_id = 0;
    std::string graphics_device_version;
    int32_t graphics_memory_size = 0;
    int32_t graphics_pixel_fillrate = 0;
    int32_t graphics_shader_level = 0;
    int32_t npot_support = 0;
    std::string operating_system;
    int32_t processor_count = 0;
    std::string processor_type;
    int32_t supported_render_target_count = 0;
    bool supports_3d_textures = false;
    bool supports_accelerometer = false;
    bool supports_compute_shaders = false;
    bool supports_gyroscope = false;
    bool supports_image_effects = false;
    bool supports_instancing = false;
    bool supports_location_service = false;
    bool supports_render_textures = false;
    bool supports_render_to_cubemap = false;
    bool supports_shadows = false;
    // A number among flags; assigning a bool compiles but reduces it to 0 or 1.
    int32_t supports_stencil = 0;
    bool supports_vibration = false;
    int32_t system_memory_size = 0;
    // This flag, the next one and `launch_date` are supplied by the caller of `Get`, where the
    // members above describe the device.
    bool delete_user = false;
    bool migrate_user = false;
    std::string launch_date;
    // `Get` has no parameter for this id, so a caller can't hand it over there as it does the
    // launch date.
    int64_t memory_user_id = 0;

    // This device, with the sign-in flags and the launch date given.
    static cSystemInfo Get(const std::string& launchDate, bool deleteUserFlag, bool migrateUser);
    // `id1` alone when `suffix` is above 1 on the SOL game server, else "{id1}+{suffix:D6}".
    static std::string getId2(const std::string& id1, int suffix);
    // The identifier every request carries: the signed-in publisher user, or "0" without the bridge.
    static std::string getDeviceUniqueId();

    // Defined in the .cpp file; a new member has to be added in both places.
    static void describe(Type<cSystemInfo>& type);
};

// Holds no user id of its own, in contrast to the user actions below. The flag starts as false, so
// a caller on iOS has to set it before sending.
struct cCheckLaunchParam : cRequestParamBase {
    BRAXO_RECORD(cCheckLaunchParam, cRequestParamBase)
    bool is_ios = false;
    static void describe(Type<cCheckLaunchParam>& type) { type.field("is_ios", &cCheckLaunchParam::is_ios); }
};

// Wraps a complete device description together with the user's id and password. `delete_user`
// exists twice, here and inside `device_info`, as two independent members under separate keys:
// setting one leaves the other as it was.
struct cUpdateDeviceInfoParam : cRequestParamBase {
    BRAXO_RECORD(cUpdateDeviceInfoParam, cRequestParamBase)
    int64_t user_id = 0;
    std::string password;
    bool delete_user = false;
    // Held by value, so the record owns its description and a fresh one contains a default-built
    // `cSystemInfo` until the caller assigns a filled one.
    cSystemInfo device_info;
    static void describe(Type<cUpdateDeviceInfoParam>& type) {
        type.field("user_id", &cUpdateDeviceInfoParam::user_id);
        type.field("password", &cUpdateDeviceInfoParam::password);
        type.field("delete_user", &cUpdateDeviceInfoParam::delete_user);
        type.field("device_info", &cUpdateDeviceInfoParam::device_info);
    }
};

// Both passwords are strings, so exchanging them compiles without a warning. Assign them by name:
// `password_old` is the one being replaced.
struct cUserPasswordInfo : cRequestParamBase {
    BRAXO_RECORD(cUserPasswordInfo, cRequestParamBase)
    int64_t user_id = 0;
    std::string password_old;
    std::string password;
    static void describe(Type<cUserPasswordInfo>& type) {
        type.field("user_id", &cUserPasswordInfo::user_id);
        type.field("password_old", &cUserPasswordInfo::password_old);
        type.field("password", &cUserPasswordInfo::password);
    }
};

struct cUserAvatarInfo : cRequestParamBase {
    BRAXO_RECORD(cUserAvatarInfo, cRequestParamBase)
    int64_t user_id = 0;
    int64_t avatar_id = 0;
    static void describe(Type<cUserAvatarInfo>& type) {
        type.field("user_id", &cUserAvatarInfo::user_id);
        type.field("avatar_id", &cUserAvatarInfo::avatar_id);
    }
};

// The birthday is text and the year a separate number. Nothing in the record derives one from the
// other, so a caller that changes one has to keep the other in step.
struct cUserBirthdayInfo : cRequestParamBase {
    BRAXO_RECORD(cUserBirthdayInfo, cRequestParamBase)
    int64_t user_id = 0;
    std::string birthday;
    int32_t year = 0;
    static void describe(Type<cUserBirthdayInfo>& type) {
        type.field("user_id", &cUserBirthdayInfo::user_id);
        type.field("birthday", &cUserBirthdayInfo::birthday);
        type.field("year", &cUserBirthdayInfo::year);
    }
};

// Left at its default, `recover_half` is false and the request does not ask for the half recovery.
struct cRecoverStaminaInfo : cRequestParamBase {
    BRAXO_RECORD(cRecoverStaminaInfo, cRequestParamBase)
    int64_t user_id = 0;
    bool recover_half = false;
    static void describe(Type<cRecoverStaminaInfo>& type) {
        type.field("user_id", &cRecoverStaminaInfo::user_id);
        type.field("recover_half", &cRecoverStaminaInfo::recover_half);
    }
};

// Id and count are both 64-bit integers that start at 0. A fresh record thus names zero pieces of
// item 0, and both have to be set before it means anything.
struct cRecoverStaminaItemInfo : cRequestParamBase {
    BRAXO_RECORD(cRecoverStaminaItemInfo, cRequestParamBase)
    int64_t user_id = 0;
    int64_t item_id = 0;
    int64_t item_count = 0;
    static void describe(Type<cRecoverStaminaItemInfo>& type) {
        type.field("user_id", &cRecoverStaminaItemInfo::user_id);
        type.field("item_id", &cRecoverStaminaItemInfo::item_id);
        type.field("item_count", &cRecoverStaminaItemInfo::item_count);
    }
};

struct cGetWeeklyRankingInfo : cRequestParamBase {
    BRAXO_RECORD(cGetWeeklyRankingInfo, cRequestParamBase)
    int64_t user_id = 0;
    int64_t ranking_id = 0;
    static void describe(Type<cGetWeeklyRankingInfo>& type) {
        type.field("user_id", &cGetWeeklyRankingInfo::user_id);
        type.field("ranking_id", &cGetWeeklyRankingInfo::ranking_id);
    }
};

struct cPreRegistrationInfo : cRequestParamBase {
    BRAXO_RECORD(cPreRegistrationInfo, cRequestParamBase)
    int64_t user_id = 0;
    std::string coupon_key;
    static void describe(Type<cPreRegistrationInfo>& type) {
        type.field("user_id", &cPreRegistrationInfo::user_id);
        type.field("coupon_key", &cPreRegistrationInfo::coupon_key);
    }
};

// Reports one tutorial step per request and not the combined flags, so several steps take several
// records.
struct cUpdateTutorialState : cRequestParamBase {
    BRAXO_RECORD(cUpdateTutorialState, cRequestParamBase)
    int64_t user_id = 0;
    // The default is a real step, not a "none" value: a record whose step was never set looks the
    // same as one that reports `FirstPlay` on purpose.
    eTutorialType tutorial_type = eTutorialType::FirstPlay;
    static void describe(Type<cUpdateTutorialState>& type) {
        type.field("user_id", &cUpdateTutorialState::user_id);
        type.field("tutorial_type", &cUpdateTutorialState::tutorial_type);
    }
};

// The reply of the launch check.
struct cCheckLaunchInfo {
    // Separate from the 32-bit `version` below and wider than it; the two are not interchangeable.
    int64_t app_version = 0;
    std::string should_redirect_server;
    int32_t html = 0;
    int32_t version = 0;
    int32_t assetbundle_cache_version = 0;
    int32_t riyou = 0;
    // The switches are worded negatively, so `Off`, the starting value, means that nothing is
    // withheld. Testing one reads as a double negative: compare with `Sys::eSwitch::On` or `Off`
    // explicitly, since a scoped choice is easier to follow than a bare truth test.
    Sys::eSwitch no_gemshop = Sys::eSwitch::Off;
    Sys::eSwitch no_voice = Sys::eSwitch::Off;
    Sys::eSwitch no_equip = Sys::eSwitch::Off;
    Sys::eSwitch no_notice = Sys::eSwitch::Off;
    Sys::eSwitch no_homebanner = Sys::eSwitch::Off;
    Sys::eSwitch no_inquiry = Sys::eSwitch::Off;
    Sys::eSwitch no_migrate = Sys::eSwitch::Off;
    Sys::eSwitch no_officialsite = Sys::eSwitch::Off;
    Sys::eSwitch no_help = Sys::eSwitch::Off;
    Sys::eSwitch no_tracker = Sys::eSwitch::Off;
    Sys::eSwitch no_loginbonus = Sys::eSwitch::Off;
    Sys::eSwitch no_tapjoy = Sys::eSwitch::Off;
    Sys::eSwitch no_adjust = Sys::eSwitch::Off;
    Sys::eSwitch no_growthbeat = Sys::eSwitch::Off;
    Sys::eSwitch no_story1 = Sys::eSwitch::Off;
    Sys::eSwitch no_story2 = Sys::eSwitch::Off;
    Sys::eSwitch no_exchange = Sys::eSwitch::Off;
    Sys::eSwitch no_customskill = Sys::eSwitch::Off;
    // A 64-bit number and not a switch, although its name reads like a command.
    int64_t cache_clear = 0;
    std::string launch_date;
    int32_t check_data_size = 0;
    int32_t wait_all_request = 0;

    // As a reply this record does not derive from `cRequestParamBase`, so it carries none of the
    // base fields and its description stands alone.
    static void describe(Type<cCheckLaunchInfo>& type);
};

// Declared as a class, so `public:` is needed for outside code to reach `count`.
class cUserNoticeCount {
  public:
    int64_t count = 0;
    static void describe(Type<cUserNoticeCount>& type) { type.field("count", &cUserNoticeCount::count); }
};

struct ResponsePreRegistrationReward {
    std::string message;
    static void describe(Type<ResponsePreRegistrationReward>& type) {
        type.field("message", &ResponsePreRegistrationReward::message);
    }
};

// Account link: the request of "firebaseSignIn".
struct UserSocialMigrationStatus : cRequestParamBase {
    BRAXO_RECORD(UserSocialMigrationStatus, cRequestParamBase)
    int64_t user_id = 0;
    std::string uuid_token;
    std::string platform;
    std::string firebase_token;

    // Declared explicitly because the four-argument constructor below suppresses the implicit
    // default one; without this line an empty record could not be built.
    UserSocialMigrationStatus() = default;
    // The strings are taken by value and moved into the members, so a caller passing temporaries
    // pays for no extra copy. Three neighbouring parameters are strings, so a wrong order
    // compiles: it is the uuid, then the platform, then the key, which ends up in
    // `firebase_token`.
    UserSocialMigrationStatus(int64_t user, std::string uuid, std::string platformName, std::string key)
        : user_id(user),
          uuid_token(std::move(uuid)),
          platform(std::move(platformName)),
          firebase_token(std::move(key)) {}
    static void describe(Type<UserSocialMigrationStatus>& type) {
        type.field("user_id", &UserSocialMigrationStatus::user_id);
        type.field("uuid_token", &UserSocialMigrationStatus::uuid_token);
        type.field("platform", &UserSocialMigrationStatus::platform);
        type.field("firebase_token", &UserSocialMigrationStatus::firebase_token);
    }
};

// Account link: the request of "firebaseCheck" and "firebaseOverwrite".
struct UserFirebaseOverwriteParameter : cRequestParamBase {
    BRAXO_RECORD(UserFirebaseOverwriteParameter, cRequestParamBase)
    std::string uuid_token;
    std::string firebase_token;

    UserFirebaseOverwriteParameter() = default;
    // Same order as in the sign-in record, uuid before key, only without the user and the platform
    // between and before them.
    UserFirebaseOverwriteParameter(std::string uuid, std::string key)
        : uuid_token(std::move(uuid)), firebase_token(std::move(key)) {}
    static void describe(Type<UserFirebaseOverwriteParameter>& type) {
        type.field("uuid_token", &UserFirebaseOverwriteParameter::uuid_token);
        type.field("firebase_token", &UserFirebaseOverwriteParameter::firebase_token);
    }
};

// A default-built record holds an empty string, which is none of the three words. Compare with the
// word you expect instead of taking whatever is not "invalid" as valid.
struct ResponseFirebaseCheck {
    std::string userValidity;  // "none", "valid" or "invalid"
    static void describe(Type<ResponseFirebaseCheck>& type) {
        type.field("userValidity", &ResponseFirebaseCheck::userValidity);
    }
};

// The outcome is a word and not a bool, under a key that has the same name as the action. Before a
// reply fills it, the string equals neither word, so success has to be tested as equal to
// "succeed".
struct ResponseFirebaseCheckRegist {
    std::string firebaseSignIn;  // "succeed" or "failure"
    static void describe(Type<ResponseFirebaseCheckRegist>& type) {
        type.field("firebaseSignIn", &ResponseFirebaseCheckRegist::firebaseSignIn);
    }
};

// The replies of the account link spell multi-word keys in camelCase, while its requests use
// snake_case. The spelling is part of the key, so these members can't be renamed to match the
// others without changing the JSON.
struct ResponseFirebaseOverwrite {
    std::string result;
    int32_t overwrittenUserId = 0;
    static void describe(Type<ResponseFirebaseOverwrite>& type) {
        type.field("result", &ResponseFirebaseOverwrite::result);
        type.field("overwrittenUserId", &ResponseFirebaseOverwrite::overwrittenUserId);
    }
};

// The platform comes as a string, the same kind of value as `platform` in the sign-in request, and
// not as an enum.
struct ResponseGetSocialMigrationPlatform {
    std::string socialMigrationPlatform;
    static void describe(Type<ResponseGetSocialMigrationPlatform>& type) {
        type.field("socialMigrationPlatform", &ResponseGetSocialMigrationPlatform::socialMigrationPlatform);
    }
};

}  // namespace Braxo::Network
