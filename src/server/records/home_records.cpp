/*
 * Reads the packed text of a home banner and unfolds the numbered columns of a login bonus into
 * rewards. View and Option both go through getString, which splits the text afresh on each call
 * and caches nothing, so they can be called in any order; URL looks at the whole text instead. The
 * describe functions register the field names for reflection.
 */
#include "server/records/home_records.h"

#include "engine/base/text.h"
#include "server/account_records.h"
#include "server/records/record_services.h"

namespace Braxo::Network {

namespace {

// The pieces of a text split at any of the separators, empty pieces kept.
std::vector<std::string> splitAt(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Runs one step past the last character so that the final piece is closed too; the size test
    // comes first and keeps text[i] in range. With "#", "a#b" gives "a" and "b", "a#" gives "a"
    // and an empty piece, and an empty text gives one empty piece.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
            pieces.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

}  // namespace

bool cHomeBanner::getString(std::string& out, const std::optional<std::string>& source, size_t index,
                            std::string_view separators) {
    // Cleared before any check, so a failed call leaves an empty text. Option relies on this,
    // since it ignores the returned flag.
    out.clear();
    if (!source) return false;
    auto pieces = splitAt(*source, separators);
    // Too few pieces is a failure, but a piece that exists and is empty still returns true.
    if (index >= pieces.size()) return false;
    out = std::move(pieces[index]);
    return true;
}

// Takes the part before the first "#", then the name after its first dot: "eX.Name#5" gives
// "eX.Name", then "Name". Of the part before the dot only the leading e is checked. Every failure
// ends as None.
Braxo::View::eView cHomeBanner::View() const {
    using Braxo::View::eView;
    std::string target;
    // The empty test is needed because an empty locate still yields one empty piece, and it must
    // come before target[0].
    if (!getString(target, access_locate, 0, "#") || target.empty() || target[0] != 'e') return eView::None;
    std::string name;
    if (!getString(name, target, 1, ".")) return eView::None;
    const auto view = parseEnum<eView>(name, true);
    // Parsing alone is not enough: the value must also be a defined member of eView.
    if (!view || !enumInfoOf<eView>().isDefined(static_cast<int64_t>(*view))) return eView::None;
    return *view;
}

// Gives only the text between the first and second "#", so "a#b#c" gives "b". A missing option and
// an empty one look the same to the caller.
std::string cHomeBanner::Option() const {
    std::string option;
    getString(option, access_locate, 1, "#");
    return option;
}

// Absent only when the banner has no locate. Any text without the page prefix comes back
// unchanged, view names included, so a value here does not prove that the banner opens a page.
std::optional<std::string> cHomeBanner::URL() const {
    if (!access_locate) return std::nullopt;
    constexpr std::string_view kPagePrefix = "html/";
    const std::string& target = *access_locate;
    // Only a copy is lowered for the comparison, so the prefix matches in any case while the rest
    // keeps its own: "HTML/News" passes "News" to pageUrl.
    if (target.size() >= kPagePrefix.size() &&
        lowerAscii(target.substr(0, kPagePrefix.size())) == kPagePrefix)
        return RecordServices::pageUrl(target.substr(kPagePrefix.size()));
    return target;
}

cLoginBonusItem::operator std::array<std::optional<GM::cRewardItem>, kRewardGroups>() const {
    struct Group {
        GM::eItemCategory category;
        int32_t id;
        int32_t count;
    };
    // The order fixes the result: columns 01 to 05 become entries 0 to 4.
    const Group groups[kRewardGroups] = {{item_category_01, item_id_01, item_value_01},
                                         {item_category_02, item_id_02, item_value_02},
                                         {item_category_03, item_id_03, item_value_03},
                                         {item_category_04, item_id_04, item_value_04},
                                         {item_category_05, item_id_05, item_value_05}};
    std::array<std::optional<GM::cRewardItem>, kRewardGroups> rewards;
    for (int i = 0; i < kRewardGroups; ++i) {
        // A group without a category leaves its entry empty instead of closing the gap. With only
        // 01 and 03 set, entries 0 and 2 hold rewards and 1, 3 and 4 are empty. A zero count does
        // not skip a group.
        if (groups[i].category == GM::eItemCategory::None) continue;
        GM::cRewardItem reward;
        reward.category = groups[i].category;
        reward.id = groups[i].id;
        reward.count = groups[i].count;
        rewards[static_cast<size_t>(i)] = reward;
    }
    return rewards;
}

// The rarity columns are registered here although the reward conversion does not carry them.
void cLoginBonusItem::describe(Type<cLoginBonusItem>& type) {
    type.field("bonus_id", &cLoginBonusItem::bonus_id);
    type.field("bonus_type", &cLoginBonusItem::bonus_type);
    type.field("bonus_state", &cLoginBonusItem::bonus_state);
    type.field("item_category_01", &cLoginBonusItem::item_category_01);
    type.field("item_id_01", &cLoginBonusItem::item_id_01);
    type.field("item_value_01", &cLoginBonusItem::item_value_01);
    type.field("rarity_01", &cLoginBonusItem::rarity_01);
    type.field("item_category_02", &cLoginBonusItem::item_category_02);
    type.field("item_id_02", &cLoginBonusItem::item_id_02);
    type.field("item_value_02", &cLoginBonusItem::item_value_02);
    type.field("rarity_02", &cLoginBonusItem::rarity_02);
    type.field("item_category_03", &cLoginBonusItem::item_category_03);
    type.field("item_id_03", &cLoginBonusItem::item_id_03);
    type.field("item_value_03", &cLoginBonusItem::item_value_03);
    type.field("rarity_03", &cLoginBonusItem::rarity_03);
    type.field("item_category_04", &cLoginBonusItem::item_category_04);
    type.field("item_id_04", &cLoginBonusItem::item_id_04);
    type.field("item_value_04", &cLoginBonusItem::item_value_04);
    type.field("rarity_04", &cLoginBonusItem::rarity_04);
    type.field("item_category_05", &cLoginBonusItem::item_category_05);
    type.field("item_id_05", &cLoginBonusItem::item_id_05);
    type.field("item_value_05", &cLoginBonusItem::item_value_05);
    type.field("rarity_05", &cLoginBonusItem::rarity_05);
    type.field("priority", &cLoginBonusItem::priority);
    type.field("name", &cLoginBonusItem::name);
    type.field("login_index", &cLoginBonusItem::login_index);
    type.field("is_last", &cLoginBonusItem::is_last);
}

void cHomeInfo::describe(Type<cHomeInfo>& type) {
    type.field("weekly_ranking", &cHomeInfo::weekly_ranking);
    type.field("login_bonus", &cHomeInfo::login_bonus);
    type.field("banner", &cHomeInfo::banner);
    type.field("notice_count", &cHomeInfo::notice_count);
    type.field("challenge", &cHomeInfo::challenge);
}

}  // namespace Braxo::Network
