// The "user" controller: sign-in and transfer, the user record and device, names, passwords,
// stamina, gems and coins, and notices. The account link lives in user_link.cpp.
#include <algorithm>
#include <cctype>

#include "accounts.h"
#include "challenges.h"
#include "engine/base/text.h"
#include "router.h"
#include "secrets.h"
#include "server/user_actions.h"
#include "units.h"

namespace Braxo::Local {
namespace {

namespace A = Network::Actions;
using Network::cErrorCode;

// What the client's password field accepts.
constexpr size_t kPasswordMin = 4;
constexpr size_t kPasswordMax = 12;
// A password may be four digits, so it is not open to guessing: after a few wrong passwords in a
// row no password is tried for a while, each wait twice the last.
constexpr int64_t kPasswordTries = 5;
constexpr int64_t kPasswordWait = 15 * 60;
constexpr int64_t kPasswordWaitMax = 24 * 3600;

std::string deviceJson(const Network::cSystemInfo& info) {
    Json json = toJson(info);
    // The account key and the client version belong to the request, not to the device.
    json.erase("device_unique_identifier");
    json.erase("version");
    json.erase("assetbundle_version");
    return json.dump();
}

int64_t userSetting(Call& call, std::string_view key) {
    return call.tables.setting("account", key);
}

Network::cUserInfo signIn(Call& call, const Network::cSystemInfo& device) {
    const std::string& key = device.device_unique_identifier;
    if (key.empty() || key == "0") refuse(cErrorCode::Error_SessionStartFailed);
    // The sign-in never deletes an account: the client sends its "delete" flag whenever it has
    // forgotten its user id, which a wiped preference store also does.
    auto user = findAccount(call, key);
    if (user && isLocked(call, *user)) refuse(cErrorCode::Error_UserAccountIsLocked);
    if (!user) user = createAccount(call, key, deviceJson(device));
    call.store.run("UPDATE users SET device_info = ?1 WHERE user_id = ?2", {deviceJson(device), *user});
    call.openSession(*user);
    countLoginDay(call, *user);
    return userInfo(call, *user);
}

// Where a password is tried, each door with its own count of wrong ones in a row: guesses from
// another device at the transfer do not keep the owner from changing the password, nor the other
// way round.
enum class Door { Transfer, Session };

// A constant table name, never outside text.
std::string failuresTable(Door door) {
    return door == Door::Transfer ? "transfer_failures" : "password_failures";
}

bool waiting(Call& call, int64_t user, Door door) {
    return call.store.integer("SELECT until FROM " + failuresTable(door) + " WHERE user_id = ?1", {user})
               .value_or(0) > call.now;
}

// Counts a wrong password; the refusal that follows leaves the count standing.
void countFailure(Call& call, int64_t user, Door door) {
    call.keepWhenRefused([user, now = call.now, table = failuresTable(door)](Store& store) {
        int64_t failures = 1, waits = 0, until = 0;
        Statement row = store.prepare("SELECT failures, waits, until FROM " + table + " WHERE user_id = ?1");
        row.bind({user});
        if (row.step()) {
            failures = row.integer(0) + 1;
            waits = row.integer(1);
            until = row.integer(2);
        }
        if (failures >= kPasswordTries) {
            until = now + std::min(kPasswordWait << std::min<int64_t>(waits, 16), kPasswordWaitMax);
            failures = 0;
            ++waits;
        }
        store.run(
            "INSERT INTO " + table +
                " (user_id, failures, waits, until) VALUES (?1, ?2, ?3, ?4) "
                "ON CONFLICT (user_id) DO UPDATE SET failures = excluded.failures, waits = excluded.waits, "
                "until = excluded.until",
            {user, failures, waits, until});
    });
}

void forgetFailures(Call& call, int64_t user, Door door) {
    call.store.run("DELETE FROM " + failuresTable(door) + " WHERE user_id = ?1", {user});
}

// The account's own password tried through its session: refused while the account waits out its
// wrong ones (no password is tried then, the right one neither), counted when wrong.
void checkOwnPassword(Call& call, int64_t user, const std::string& password, const std::string& stored) {
    if (waiting(call, user, Door::Session)) refuse(cErrorCode::Error_UserAccountIsLocked);
    if (!call.passwordMatches(password, stored)) {
        countFailure(call, user, Door::Session);
        refuse(cErrorCode::Error_PasswordWrong);
    }
    forgetFailures(call, user, Door::Session);
}

void checkPasswordText(const std::string& password) {
    size_t length = password.size();
    bool plain =
        std::all_of(password.begin(), password.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
    if (length < kPasswordMin || length > kPasswordMax || !plain) refuse(cErrorCode::Error_InvalidParams);
}

// The client sends a new name escaped as for a regular expression: a backslash before each
// special character, and \t \n \r \f for the control characters. This gives back the typed name.
std::string unescapeName(const std::string& sent) {
    std::string name;
    name.reserve(sent.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        if (sent[i] != '\\' || i + 1 == sent.size()) {
            name += sent[i];
            continue;
        }
        char next = sent[++i];
        switch (next) {
            case 't':
                name += '\t';
                break;
            case 'n':
                name += '\n';
                break;
            case 'r':
                name += '\r';
                break;
            case 'f':
                name += '\f';
                break;
            default:
                name += next;
                break;
        }
    }
    return name;
}

size_t textLength(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

void addUserActions(Router& router) {
    router.on(A::login, Access::Open,
              [](Call& call, const Network::cSystemInfo& device) { return signIn(call, device); });

    router.on(A::checkExistUser, Access::Open, [](Call& call, const Network::cSystemInfo& device) {
        if (findAccount(call, device.device_unique_identifier)) refuse(cErrorCode::Error_TransferSameDevice);
    });

    // The transfer: the account's password moves it onto this device.
    router.on(
        A::updateDeviceInfo, Access::Open, [](Call& call, const Network::cUpdateDeviceInfoParam& request) {
            const std::string& key = request.device_unique_identifier;
            if (key.empty() || key == "0") refuse(cErrorCode::Error_SessionStartFailed);
            auto stored = call.store.text(
                "SELECT password_hash FROM users WHERE user_id = ?1 AND deleted = 0", {request.user_id});
            if (!stored || stored->empty()) refuse(cErrorCode::Error_PasswordWrong);
            // While the account waits out its wrong passwords, no password is tried, the right one
            // neither; the game tells the player the account is locked.
            if (waiting(call, request.user_id, Door::Transfer)) refuse(cErrorCode::Error_UserAccountIsLocked);
            if (!call.passwordMatches(request.password, *stored)) {
                countFailure(call, request.user_id, Door::Transfer);
                refuse(cErrorCode::Error_PasswordWrong);
            }
            forgetFailures(call, request.user_id, Door::Transfer);
            if (isLocked(call, request.user_id)) refuse(cErrorCode::Error_UserAccountIsLocked);
            auto current = findAccount(call, key);
            if (current == request.user_id) refuse(cErrorCode::Error_TransferSameDevice);
            if (current) retireAccount(call, *current);
            call.closeSessions(request.user_id);
            // A password moves an account once; the new device sets its own.
            call.store.run(
                "UPDATE users SET device_key = ?1, device_info = ?2, password_hash = '', password_length = 0 "
                "WHERE user_id = ?3",
                {key, deviceJson(request.device_info), request.user_id});
            call.openSession(request.user_id);
            return userInfo(call, request.user_id);
        });

    router.on(A::getUserInfo, Access::Session, [](Call& call, const Network::cUserIdParam& r) {
        return userInfo(call, call.user(r.user_id));
    });

    router.on(A::getDeviceInfo, Access::Session, [](Call& call, const Network::cSystemInfo&) {
        Network::cSystemInfo info;
        auto text = call.store.text("SELECT device_info FROM users WHERE user_id = ?1", {call.user()});
        auto parsed = Json::parse(text.value_or("{}"));
        if (parsed.ok()) fromJson(parsed.value, info);
        return info;
    });

    router.on(A::deleteUser, Access::Session,
              [](Call& call, const Network::cSystemInfo&) { retireAccount(call, call.user()); });

    router.on(A::setUserName, Access::Session, [](Call& call, const Network::cUserInfo& request) {
        int64_t user = call.user(request.user_id);
        std::string name = unescapeName(request.name);
        size_t length = textLength(name);
        bool control =
            std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; });
        if (length < 1 || length > static_cast<size_t>(userSetting(call, "name_max_length")) || control ||
            encodeUtf8(decodeUtf8(name)) != name)
            refuse(cErrorCode::Error_InvalidParams);
        call.store.run("UPDATE users SET name = ?1 WHERE user_id = ?2", {name, user});
    });

    router.on(A::setUserAvatarId, Access::Session, [](Call& call, const Network::cUserAvatarInfo& request) {
        int64_t user = call.user(request.user_id);
        if (!ownsUnit(call, user, request.avatar_id)) refuse(cErrorCode::Error_UnitNotExist);
        call.store.run("UPDATE users SET avatar_id = ?1 WHERE user_id = ?2", {request.avatar_id, user});
    });

    router.on(
        A::registUserBirthday, Access::Session, [](Call& call, const Network::cUserBirthdayInfo& request) {
            int64_t user = call.user(request.user_id);
            if (request.birthday.empty() || request.birthday.size() > 32)
                refuse(cErrorCode::Error_InvalidParams);
            call.store.run("UPDATE users SET birthday = ?1 WHERE user_id = ?2", {request.birthday, user});
        });

    // Passwords authorise the transfer; they are kept as salted slow hashes only.
    router.on(
        A::updateUserPassword, Access::Session, [](Call& call, const Network::cUserPasswordInfo& request) {
            int64_t user = call.user(request.user_id);
            auto stored =
                call.store.text("SELECT password_hash FROM users WHERE user_id = ?1", {user}).value_or("");
            if (!stored.empty()) checkOwnPassword(call, user, request.password_old, stored);
            checkPasswordText(request.password);
            call.store.run("UPDATE users SET password_hash = ?1, password_length = ?2 WHERE user_id = ?3",
                           {call.newPasswordHash(request.password),
                            static_cast<int64_t>(request.password.size()), user});
            // Guesses at the old password count no more against the new one.
            forgetFailures(call, user, Door::Transfer);
        });

    router.on(
        A::checkUserPassword, Access::Session, [](Call& call, const Network::cUserPasswordInfo& request) {
            int64_t user = call.user(request.user_id);
            auto stored =
                call.store.text("SELECT password_hash FROM users WHERE user_id = ?1", {user}).value_or("");
            if (stored.empty()) refuse(cErrorCode::Error_PasswordWrong);
            checkOwnPassword(call, user, request.password, stored);
        });

    router.on(
        A::getUserPasswordLength, Access::Session, [](Call& call, const Network::cUserIdParam& request) {
            Network::cUserPasswordLength length;
            length.password_length = call.store
                                         .integer("SELECT password_length FROM users WHERE user_id = ?1",
                                                  {call.user(request.user_id)})
                                         .value_or(0);
            return length;
        });

    router.on(A::resetUserPassword, Access::Session, [](Call& call, const Network::cUserIdParam& request) {
        call.store.run("UPDATE users SET password_hash = '', password_length = 0 WHERE user_id = ?1",
                       {call.user(request.user_id)});
    });

    // Notices: those dated after the user last looked.
    router.on(
        A::getUserAccessNoticeCount, Access::Session, [](Call& call, const Network::cUserIdParam& request) {
            int64_t user = call.user(request.user_id);
            int64_t seen =
                call.store.integer("SELECT notice_access FROM users WHERE user_id = ?1", {user}).value_or(0);
            const Table& notices = call.tables.table("notices");
            Network::cUserNoticeCount count;
            for (size_t i = 0; i < notices.size(); ++i) {
                int64_t posted = notices[i].integer("posted");
                if (posted > seen && posted <= call.now) ++count.count;
            }
            return count;
        });

    router.on(A::updateUserNoticeAccessDate, Access::Session,
              [](Call& call, const Network::cUserIdParam& request) {
                  call.store.run("UPDATE users SET notice_access = ?1 WHERE user_id = ?2",
                                 {call.now, call.user(request.user_id)});
              });

    router.on(A::getStaminaInfo, Access::Session, [](Call& call, const Network::cUserIdParam& r) {
        return staminaInfo(call, call.user(r.user_id));
    });
    router.on(A::getGemInfo, Access::Session,
              [](Call& call, const Network::cUserIdParam& r) { return gemInfo(call, call.user(r.user_id)); });
    router.on(A::getCoinInfo, Access::Session, [](Call& call, const Network::cUserIdParam& r) {
        return coinInfo(call, call.user(r.user_id));
    });

    // A recovery for gems fills the stamina to its maximum, or by half of it.
    router.on(A::recoverStamina, Access::Session,
              [](Call& call, const Network::cRecoverStaminaInfo& request) {
                  int64_t user = call.user(request.user_id);
                  Network::cStaminaInfo now = staminaInfo(call, user);
                  if (now.stamina >= now.stamina_max) refuse(cErrorCode::Error_StaminaAlreadyMax);
                  // The client shows the full recovery's price from the settings; half costs half.
                  int64_t cost = call.master.settings.cost.recoverStamina;
                  spendGems(call, user, request.recover_half ? (cost + 1) / 2 : cost);
                  int64_t target = request.recover_half
                                       ? std::min(now.stamina_max, now.stamina + now.stamina_max / 2)
                                       : now.stamina_max;
                  changeStamina(call, user, target - now.stamina, cErrorCode::Error_StaminaNotWorth);
                  return staminaInfo(call, user);
              });

    router.on(A::recoverStaminaItem, Access::Session,
              [](Call& call, const Network::cRecoverStaminaItemInfo& request) {
                  int64_t user = call.user(request.user_id);
                  auto item = call.tables.table("stamina_items").find("item_id", request.item_id);
                  if (!item || request.item_count < 1) refuse(cErrorCode::Error_ItemNotExist);
                  Network::cStaminaInfo now = staminaInfo(call, user);
                  if (now.stamina >= now.stamina_max) refuse(cErrorCode::Error_StaminaAlreadyMax);
                  int64_t points = item->integer("points");
                  // An item that refills to the maximum is used one at a time.
                  int64_t count = points > 0 ? request.item_count : 1;
                  takeItem(call, user, kCategoryConsumerGoods, request.item_id, count);
                  int64_t gain = points > 0 ? points * count : now.stamina_max - now.stamina;
                  changeStamina(call, user, gain, cErrorCode::Error_StaminaNotWorth);
                  return staminaInfo(call, user);
              });
}

}  // namespace Braxo::Local
