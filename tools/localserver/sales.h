// The rules a sale of the store table holds to, at its registration and again at its credit: a
// registration made while they allowed it may be credited only while they still do.
#pragma once

#include <cstdint>

#include "call.h"

namespace Braxo::Local {

// The store entry of a store id; refused as a failed purchase when the table has none.
Table::Row storeEntry(Call& call, int64_t storeId);

// The gems a credit of the entry gives the account now: its gems, paid, and its bonus, free, and a
// gem pack's gems once more, free, on its first purchase.
struct SaleGems {
    int64_t freeGems = 0;
    int64_t chargedGems = 0;
};
SaleGems saleGems(Call& call, int64_t user, const Table::Row& entry);

// Refused with "purchase completed" when the entry's limit (once, once a day, once a week) is used
// up by a credited purchase, and with "over the limit" when its gems would lift the account past
// its gem cap.
void checkSale(Call& call, int64_t user, const Table::Row& entry);

}  // namespace Braxo::Local
