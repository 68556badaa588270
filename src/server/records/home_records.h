// The home screen's summary and banners, and the login bonus calendar.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/reflect/type.h"
#include "server/records/challenge_records.h"
#include "server/records/master_types.h"
#include "server/records/ranking_records.h"
#include "server/records/record_dates.h"
#include "server/view_id.h"

namespace Braxo::Network {

class cUserNoticeCount;

// A banner of the home screen (the server's form; the banner pictures are another class).
struct cHomeBanner {
    int64_t banner_id = 0;
    std::string start_date;
    std::string end_date;
    std::optional<std::string> access_locate;  // where a tap leads: "eView.Shop#4", "html/news", an address

    int64_t BannerID() const { return banner_id; }
    DateTime StartDate() const { return readRecordDate(start_date); }
    DateTime EndDate() const { return readRecordDate(end_date); }
    // The view a tap opens, None when the target names none.
    Braxo::View::eView View() const;
    // The option passed to that view.
    std::string Option() const;
    // The page a tap opens, none without a target.
    std::optional<std::string> URL() const;
    // Element `index` of `source` split at any of `separators`; false without one.
    static bool getString(std::string& out, const std::optional<std::string>& source, size_t index,
                          std::string_view separators);

    static void describe(Type<cHomeBanner>& type) {
        type.field("banner_id", &cHomeBanner::banner_id);
        type.field("start_date", &cHomeBanner::start_date);
        type.field("end_date", &cHomeBanner::end_date);
        type.field("access_locate", &cHomeBanner::access_locate);
    }
};

// One day of a login bonus calendar with up to five rewards.
struct cLoginBonusItem {
    static constexpr int kRewardGroups = 5;

    uint32_t bonus_id = 0;
    GM::eLoginBonusType bonus_type = GM::eLoginBonusType::None;
    GM::eLoginBonusState bonus_state = GM::eLoginBonusState::None;
    GM::eItemCategory item_category_01 = GM::eItemCategory::None;
    int32_t item_id_01 = 0;
    int32_t item_value_01 = 0;
    GM::eRarity rarity_01 = GM::eRarity::None;
    GM::eItemCategory item_category_02 = GM::eItemCategory::None;
    int32_t item_id_02 = 0;
    int32_t item_value_02 = 0;
    GM::eRarity rarity_02 = GM::eRarity::None;
    GM::eItemCategory item_category_03 = GM::eItemCategory::None;
    int32_t item_id_03 = 0;
    int32_t item_value_03 = 0;
    GM::eRarity rarity_03 = GM::eRarity::None;
    GM::eItemCategory item_category_04 = GM::eItemCategory::None;
    int32_t item_id_04 = 0;
    int32_t item_value_04 = 0;
    GM::eRarity rarity_04 = GM::eRarity::None;
    GM::eItemCategory item_category_05 = GM::eItemCategory::None;
    int32_t item_id_05 = 0;
    int32_t item_value_05 = 0;
    GM::eRarity rarity_05 = GM::eRarity::None;
    int32_t priority = 0;
    int32_t name = 0;
    int32_t login_index = 0;
    bool is_last = false;

    // The five rewards in order; a group without a category gives none.
    explicit operator std::array<std::optional<GM::cRewardItem>, kRewardGroups>() const;

    static void describe(Type<cLoginBonusItem>& type);
};

struct cHomeInfo {
    std::shared_ptr<cWeeklyRankingDetail> weekly_ranking;
    std::vector<cLoginBonusItem> login_bonus;
    std::vector<cHomeBanner> banner;
    std::shared_ptr<cUserNoticeCount> notice_count;
    std::shared_ptr<cChallengeStateList> challenge;

    static void describe(Type<cHomeInfo>& type);
};

}  // namespace Braxo::Network
