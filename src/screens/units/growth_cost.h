// What a growth step decided on the server (a rarity up, a grade up) costs, as its confirmation
// panel shows it: a row a material and one for the coins, each held against what is needed, what
// is lacking in red; and the lines with which a refusal for want of them names what is lacking.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "server/records/item_records.h"

namespace Braxo {
class Text;
}

namespace Braxo::UI {

class mbUI_ItemInfo;

struct cGrowthCost {
    std::vector<Network::cItemInfo> items;  // the materials, each with the count needed
    int64_t coin = 0;

    // Fills a panel's rows: `panels` one a material (those left over hidden), `coinText` the coins
    // (hidden when none are needed). Without a cost (`cost` none) every row is hidden. `owned` is
    // what the account holds (none: nothing).
    static void Show(const cGrowthCost* cost, const Network::cItemInfoList* owned,
                     const std::vector<Ref<mbUI_ItemInfo>>& panels, Text* coinText);
    // A line for each part of `cost` the account lacks ("name  held/needed"); empty when it lacks none.
    static std::string ShortOfText(const cGrowthCost& cost, const Network::cItemInfoList* owned);
    // How many of `item` the account holds: 0 when `owned` is none or does not list it.
    static int64_t Held(const Network::cItemInfo& item, const Network::cItemInfoList* owned);
    // The coins the account holds, as the session last heard them.
    static int64_t HeldCoins();
};

}  // namespace Braxo::UI
