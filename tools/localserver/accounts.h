// The account as the actions see it: making one with its starting goods, the user record the
// client reads, stamina that refills one point every few minutes, and the wallet.
#pragma once

#include <cstdint>
#include <string>

#include "call.h"
#include "server/user_records.h"

namespace Braxo::Local {

// Item categories as the client numbers them.
inline constexpr int64_t kCategoryGem = 1;
inline constexpr int64_t kCategoryCoin = 2;
inline constexpr int64_t kCategoryConsumerGoods = 4;
inline constexpr int64_t kCategoryUnit = 7;
inline constexpr int64_t kCategoryCustomSkill = 12;

// The account of a device key, or nothing.
std::optional<int64_t> findAccount(Call& call, const std::string& deviceKey);
// A new account with the starting units, parties and items of the tables.
int64_t createAccount(Call& call, const std::string& deviceKey, const std::string& deviceInfo);
// Takes the account off its device key and ends its sessions; its rows stay.
void retireAccount(Call& call, int64_t user);
// A locked account can neither sign in nor be moved to another device.
bool isLocked(Call& call, int64_t user);

Network::cUserInfo userInfo(Call& call, int64_t user);

// Stamina as it stands now, refilled since it was last counted.
Network::cStaminaInfo staminaInfo(Call& call, int64_t user);
// Adds (or, negative, takes) stamina after counting the refill; refused with `shortCode` when it
// would go below zero.
void changeStamina(Call& call, int64_t user, int64_t delta, int shortCode);
int64_t staminaMax(Call& call, int64_t user);

Network::cGemInfo gemInfo(Call& call, int64_t user);
Network::cCoinInfo coinInfo(Call& call, int64_t user);
// Spends free gems first; refused with "not enough gems" when short.
void spendGems(Call& call, int64_t user, int64_t amount);
void addGems(Call& call, int64_t user, int64_t freeGems, int64_t chargedGems);

// Items counted by category and id.
int64_t itemCount(Call& call, int64_t user, int64_t category, int64_t itemId);
void addItem(Call& call, int64_t user, int64_t category, int64_t itemId, int64_t count);
// Refused with "not enough items" when short.
void takeItem(Call& call, int64_t user, int64_t category, int64_t itemId, int64_t count);

}  // namespace Braxo::Local
