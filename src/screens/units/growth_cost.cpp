/*
 * Compares a growth step's cost with what the account holds, once for the panel's rows and once as
 * text. Both ways take the materials from the caller's list through Held and the coins from the
 * session's user through HeldCoins, so the two agree on what is lacking. Nothing is kept between
 * calls.
 */
#include "screens/units/growth_cost.h"

#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "screens/units/item_info.h"
#include "server/global_value.h"
#include "server/user_records.h"

namespace Braxo::UI {

int64_t cGrowthCost::Held(const Network::cItemInfo& item, const Network::cItemInfoList* owned) {
    if (!owned) return 0;
    // Category and id must both match, and the first match gives the count; later entries of the
    // same item are not added up.
    for (const auto& held : owned->item_list)
        if (held.item_category == item.item_category && held.item_id == item.item_id) return held.item_count;
    return 0;
}

int64_t cGrowthCost::HeldCoins() {
    const auto& user = Sys::cGlobalValue::instance().userInfo();
    // With no user info in the session the account counts as holding 0 coins.
    return user ? user->coin : 0;
}

// Until the cost is known its rows stay hidden, as do those a cost of fewer materials leaves over.
void cGrowthCost::Show(const cGrowthCost* cost, const Network::cItemInfoList* owned,
                       const std::vector<Ref<mbUI_ItemInfo>>& panels, Text* coinText) {
    const std::vector<Network::cItemInfo> none;
    const auto& items = cost ? cost->items : none;
    for (size_t i = 0; i < panels.size(); ++i) {
        mbUI_ItemInfo* panel = panels[i].get();
        if (!panel) continue;
        panel->gameObject().setActive(i < items.size());
        if (i >= items.size()) continue;
        panel->SetItemData(items[i], nullptr, 0);
        // Comes after SetItemData, so that held against needed is the text left in the count.
        panel->SetNeedCount(static_cast<int>(Held(items[i], owned)), items[i].item_count);
    }
    if (!coinText) return;
    // A cost of 0 coins hides the text just as an unknown cost does.
    const bool shown = cost && cost->coin > 0;
    coinText->gameObject().setActive(shown);
    if (!shown) return;
    const int64_t have = HeldCoins();
    const char* key =
        have < cost->coin ? "UnitDetail_OverLimitNotEnoughText" : "UnitDetail_OverLimitEnoughText";
    coinText->setText(format(GM::cLocalize::Get(key), have, cost->coin));
}

std::string cGrowthCost::ShortOfText(const cGrowthCost& cost, const Network::cItemInfoList* owned) {
    std::string lines;
    auto add = [&](const std::string& name, int64_t have, int64_t need) {
        // Holding exactly the need is enough: 5 of 5 adds no line, 3 of 5 adds "name  3/5".
        if (have >= need) return;
        if (!lines.empty()) lines += "\n";
        lines += format("{0}  {1}/{2}", name, have, need);
    };
    for (const auto& item : cost.items)
        add(GM::cLocalize::GetItemName(item.item_category, item.item_id), Held(item, owned), item.item_count);
    // The coins come last, after the materials in the cost's own order.
    add(GM::cLocalize::Get("UnitDetail_GradeUpCoin"), HeldCoins(), cost.coin);
    return lines;
}

}  // namespace Braxo::UI
