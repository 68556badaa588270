// The gacha catalogue and prize records, the draw requests and results, and the catalogue order.
// The server draws; the client shows prices, dates and the daily free draw, and asks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/reflect/type.h"
#include "server/records/growth_records.h"
#include "server/records/item_reference.h"
#include "server/records/master_types.h"
#include "server/records/unit_records.h"
#include "server/request_param_base.h"

namespace Braxo::Network {

struct cGachaIdList : cRequestParamBase {
    BRAXO_RECORD(cGachaIdList, cRequestParamBase)
    int64_t user_id = 0;
    std::vector<uint32_t> gacha_id;  // the gachas whose prizes are wanted

    cGachaIdList() = default;
    cGachaIdList(int64_t userId, std::vector<uint32_t> ids) : user_id(userId), gacha_id(std::move(ids)) {}

    static void describe(Type<cGachaIdList>& type) {
        type.field("user_id", &cGachaIdList::user_id);
        type.field("gacha_id", &cGachaIdList::gacha_id);
    }
};

struct cGachaPlayParam : cRequestParamBase {
    BRAXO_RECORD(cGachaPlayParam, cRequestParamBase)
    int64_t user_id = 0;
    uint32_t gacha_id = 0;
    int32_t play_count = 0;
    GM::eGachaCost gacha_cost = GM::eGachaCost::None;

    cGachaPlayParam() = default;
    cGachaPlayParam(int64_t userId, uint32_t gachaId, int32_t count, GM::eGachaCost cost)
        : user_id(userId), gacha_id(gachaId), play_count(count), gacha_cost(cost) {}

    static void describe(Type<cGachaPlayParam>& type) {
        type.field("user_id", &cGachaPlayParam::user_id);
        type.field("gacha_id", &cGachaPlayParam::gacha_id);
        type.field("play_count", &cGachaPlayParam::play_count);
        type.field("gacha_cost", &cGachaPlayParam::gacha_cost);
    }
};

struct cDebugGachaParam : cRequestParamBase {
    BRAXO_RECORD(cDebugGachaParam, cRequestParamBase)
    int64_t user_id = 0;
    int64_t dbgparam = 0;  // the developer command number
    int64_t gacha_id = 0;

    cDebugGachaParam() = default;
    cDebugGachaParam(int64_t userId, int64_t command, int64_t gachaId)
        : user_id(userId), dbgparam(command), gacha_id(gachaId) {}

    static void describe(Type<cDebugGachaParam>& type) {
        type.field("user_id", &cDebugGachaParam::user_id);
        type.field("dbgparam", &cDebugGachaParam::dbgparam);
        type.field("gacha_id", &cDebugGachaParam::gacha_id);
    }
};

// One gacha of the catalogue.
struct cGachaInfo {
    uint32_t gacha_id = 0;
    GM::eGachaType gacha_type = GM::eGachaType::None;
    std::string asset_bundle_name;
    std::string start_date;
    std::string end_date;
    std::string reset_time_1;  // time spans added to start_date
    std::string reset_time_2;
    std::string reset_time_3;
    std::string reset_time_4;
    std::string reset_time_5;
    int32_t coin = 0;
    int32_t gacha_price_1 = 0;
    int32_t first_discount_1 = 0;
    int32_t gacha_price_11 = 0;
    int32_t first_discount_11 = 0;
    uint32_t ticket_id = 0;
    int32_t limited_times = 0;
    float rarity_probability_1 = 0;
    float rarity_probability_2 = 0;
    float rarity_probability_3 = 0;
    float rarity_probability_4 = 0;
    float rarity_probability_5 = 0;
    float rarity_probability_6 = 0;
    float rarity_probability_7 = 0;
    std::vector<cUnitData> cm_unit;  // featured units
    uint32_t gacha_flag = 0;         // eGachaFlag bits
    int32_t count_11_norare = 0;

    // Parsed on first use; the minimum date until then.
    DateTime StartDate = DateTime::minValue();
    DateTime EndDate = DateTime::minValue();

    static std::string GetName(uint32_t gachaId);
    std::string Name() const { return GetName(gacha_id); }
    std::string Explanation() const;
    DateTime GetStart();
    DateTime GetEnd();
    bool CheckEnd();
    int32_t Price1() const;
    int32_t Price11() const;
    // Seconds from now to the cached end; call GetEnd or CheckEnd first.
    int64_t TimeRemain() const;
    bool CheckFlag(GM::eGachaFlag flag) const { return (gacha_flag & static_cast<uint32_t>(flag)) != 0; }
    void SetFlag(GM::eGachaFlag flag) { gacha_flag |= static_cast<uint32_t>(flag); }
    void UnSetFlag(GM::eGachaFlag flag) { gacha_flag &= ~static_cast<uint32_t>(flag); }
    // The daily free-draw clock of the normal gacha: sets Daily or Daily2 by the time of day, and
    // gives the time to the next change (the maximum span when there is none).
    TimeSpan update();
    // The same at a given time.
    TimeSpan update(DateTime now);

    static void describe(Type<cGachaInfo>& type);
};

// The catalogue order: Newcomer, Event, Unit, Ticket, then the others, each kind by descending id.
class cGachaInfoComparer {
  public:
    int Compare(const cGachaInfo* a, const cGachaInfo* b) const;
    int Compare(const cGachaInfo& a, const cGachaInfo& b) const { return Compare(&a, &b); }
};

// One prize of a gacha, or one drawn item.
struct cGachaItem {
    uint32_t gacha_id = 0;
    GM::eItemCategory category = GM::eItemCategory::None;
    int32_t item_id = 0;
    int32_t item_count = 0;
    int32_t level = 0;
    int32_t weight = 0;
    int32_t highlight = 0;
    GM::eGachaFlag gacha_flag = GM::eGachaFlag::None;
    std::optional<std::string> modify_date;
    cGetUnitDirectionParameter unit_param;
    int64_t unit_compose_max = 0;
    bool compensation = false;

    std::string Name() const;
    explicit operator GM::cRewardItem() const;
    explicit operator cGetUnitDirectionParameter() const { return unit_param; }
    DateTime ModifyDate() const;

    static void describe(Type<cGachaItem>& type);
};

struct cGachaResult {
    std::vector<cGachaItem> gacha_result;  // in draw order
    std::vector<cItemInfoLightness> gacha_bonus_item;

    static void describe(Type<cGachaResult>& type) {
        type.field("gacha_result", &cGachaResult::gacha_result);
        type.field("gacha_bonus_item", &cGachaResult::gacha_bonus_item);
    }
};

struct ResponseGetTotalGacha {
    int64_t user_id = 0;
    int32_t total_gacha_1 = 0;
    int32_t total_gacha_10 = 0;

    static void describe(Type<ResponseGetTotalGacha>& type) {
        type.field("user_id", &ResponseGetTotalGacha::user_id);
        type.field("total_gacha_1", &ResponseGetTotalGacha::total_gacha_1);
        type.field("total_gacha_10", &ResponseGetTotalGacha::total_gacha_10);
    }
};

}  // namespace Braxo::Network
