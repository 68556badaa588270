/*
 * Works out what the gacha screens need from the server's records: names, current prices, time
 * left, the daily flags and the display order. Dates arrive as text; GetStart and GetEnd parse
 * them once into StartDate and EndDate, while update parses its texts on each call. Prices depend
 * on the network models, and update must be called again when the span it returned has run out,
 * because the daily flags change only there.
 */
#include "server/records/gacha_records.h"

#include "engine/base/format.h"
#include "server/records/record_dates.h"
#include "server/records/record_services.h"

namespace Braxo::Network {

namespace {

// The minimum date doubles as the mark for "not read yet". Once a real date is stored, later
// changes of the text are not noticed; a text that is not a date gives the minimum and is read
// again each time.
DateTime cachedDate(DateTime& cache, const std::string& text) {
    if (cache == DateTime::minValue()) cache = readRecordDate(text);
    return cache;
}

// An unreadable or empty span becomes zero, which puts the reset at the start date itself in
// update.
TimeSpan readSpan(const std::string& text) {
    return TimeSpan::parse(text).value_or(TimeSpan::zero());
}

constexpr uint32_t bit(GM::eGachaFlag flag) {
    return static_cast<uint32_t>(flag);
}

}  // namespace

std::string cGachaInfo::GetName(uint32_t gachaId) {
    return RecordServices::text(format("GachaName_{0}", gachaId));
}

std::string cGachaInfo::Explanation() const {
    return RecordServices::text(format("GachaExplanation_{0}", gacha_id));
}

DateTime cGachaInfo::GetStart() {
    return cachedDate(StartDate, start_date);
}

DateTime cGachaInfo::GetEnd() {
    return cachedDate(EndDate, end_date);
}

bool cGachaInfo::CheckEnd() {
    // The end moment itself does not count as ended. A text that is not a date reads as the
    // minimum date and therefore counts as ended.
    return GetEnd() < RecordServices::serverNow();
}

int32_t cGachaInfo::Price1() const {
    const iNetworkModels* models = networkModels();
    // Without network models the regular price applies, so the discount appears only when the
    // models confirm it.
    return models && models->checkDiscountOne(gacha_id) ? first_discount_1 : gacha_price_1;
}

int32_t cGachaInfo::Price11() const {
    const iNetworkModels* models = networkModels();
    return models && models->checkDiscount11(gacha_id) ? first_discount_11 : gacha_price_11;
}

// Reads EndDate as it stands and, being const, cannot fill it; call GetEnd or CheckEnd first. The
// result is in seconds and turns negative after the end.
int64_t cGachaInfo::TimeRemain() const {
    return RecordServices::serverSeconds(EndDate) -
           RecordServices::serverSeconds(RecordServices::serverNow());
}

TimeSpan cGachaInfo::update() {
    return update(RecordServices::serverNow());
}

// Switches the daily flags and returns the wait until the next switch; the maximum span means that
// none is to come. With a start at 00:00 and resets of 12 and 18 hours, 10:00 returns 2 hours,
// 13:00 sets Daily and returns 5 hours, and 19:00 sets Daily2.
TimeSpan cGachaInfo::update(DateTime now) {
    if (gacha_type != GM::eGachaType::Normal || CheckFlag(GM::eGachaFlag::First)) return TimeSpan::maxValue();
    const DateTime start = readRecordDate(start_date);
    // The reset times are offsets from the start date, not times of the current day.
    const DateTime first = start + readSpan(reset_time_1);
    const DateTime second = start + readSpan(reset_time_2);
    // Returns before any flag is touched, so the flags from the server hold until the first reset.
    if (now < first) return first - now;
    // Both bits are cleared before one is set, so Daily and Daily2 are never on together after
    // this point.
    gacha_flag &= ~(bit(GM::eGachaFlag::Daily) | bit(GM::eGachaFlag::Daily2));
    if (now < second) {
        gacha_flag |= bit(GM::eGachaFlag::Daily);
        return second - now;
    }
    gacha_flag |= bit(GM::eGachaFlag::Daily2);
    return TimeSpan::maxValue();
}

// StartDate and EndDate are left out because they are only parsed copies of the two date texts.
void cGachaInfo::describe(Type<cGachaInfo>& type) {
    type.field("gacha_id", &cGachaInfo::gacha_id);
    type.field("gacha_type", &cGachaInfo::gacha_type);
    type.field("asset_bundle_name", &cGachaInfo::asset_bundle_name);
    type.field("start_date", &cGachaInfo::start_date);
    type.field("end_date", &cGachaInfo::end_date);
    type.field("reset_time_1", &cGachaInfo::reset_time_1);
    type.field("reset_time_2", &cGachaInfo::reset_time_2);
    type.field("reset_time_3", &cGachaInfo::reset_time_3);
    type.field("reset_time_4", &cGachaInfo::reset_time_4);
    type.field("reset_time_5", &cGachaInfo::reset_time_5);
    type.field("coin", &cGachaInfo::coin);
    type.field("gacha_price_1", &cGachaInfo::gacha_price_1);
    type.field("first_discount_1", &cGachaInfo::first_discount_1);
    type.field("gacha_price_11", &cGachaInfo::gacha_price_11);
    type.field("first_discount_11", &cGachaInfo::first_discount_11);
    type.field("ticket_id", &cGachaInfo::ticket_id);
    type.field("limited_times", &cGachaInfo::limited_times);
    type.field("rarity_probability_1", &cGachaInfo::rarity_probability_1);
    type.field("rarity_probability_2", &cGachaInfo::rarity_probability_2);
    type.field("rarity_probability_3", &cGachaInfo::rarity_probability_3);
    type.field("rarity_probability_4", &cGachaInfo::rarity_probability_4);
    type.field("rarity_probability_5", &cGachaInfo::rarity_probability_5);
    type.field("rarity_probability_6", &cGachaInfo::rarity_probability_6);
    type.field("rarity_probability_7", &cGachaInfo::rarity_probability_7);
    type.field("cm_unit", &cGachaInfo::cm_unit);
    type.field("gacha_flag", &cGachaInfo::gacha_flag);
    type.field("count_11_norare", &cGachaInfo::count_11_norare);
}

int cGachaInfoComparer::Compare(const cGachaInfo* a, const cGachaInfo* b) const {
    // Null entries go to the end, and two of them are equal.
    if (!a && !b) return 0;
    if (!a) return 1;
    if (!b) return -1;
    if (a->gacha_type == b->gacha_type) {
        if (a->gacha_id == b->gacha_id) return 0;
        // Within one type the higher id goes first.
        return a->gacha_id > b->gacha_id ? -1 : 1;
    }
    using enum GM::eGachaType;
    // The types differ here, so the first one found in this order decides. A type outside the list
    // follows all four, and two such types compare as equal.
    for (GM::eGachaType first : {Newcomer, Event, Unit, Ticket}) {
        if (a->gacha_type == first) return -1;
        if (b->gacha_type == first) return 1;
    }
    return 0;
}

std::string cGachaItem::Name() const {
    return RecordServices::unitName(item_id);
}

cGachaItem::operator GM::cRewardItem() const {
    GM::cRewardItem reward;
    reward.category = category;
    reward.id = item_id;
    // The reward always stands for a single item; item_count is not carried over.
    reward.count = 1;
    reward.option = 0;
    return reward;
}

DateTime cGachaItem::ModifyDate() const {
    // A missing date and a text that is not a date both give the minimum, so a caller cannot tell
    // them apart.
    return modify_date ? readRecordDate(*modify_date) : DateTime::minValue();
}

void cGachaItem::describe(Type<cGachaItem>& type) {
    type.field("gacha_id", &cGachaItem::gacha_id);
    type.field("category", &cGachaItem::category);
    type.field("item_id", &cGachaItem::item_id);
    type.field("item_count", &cGachaItem::item_count);
    type.field("level", &cGachaItem::level);
    type.field("weight", &cGachaItem::weight);
    type.field("highlight", &cGachaItem::highlight);
    type.field("gacha_flag", &cGachaItem::gacha_flag);
    type.field("modify_date", &cGachaItem::modify_date);
    type.field("unit_param", &cGachaItem::unit_param);
    type.field("unit_compose_max", &cGachaItem::unit_compose_max);
    type.field("compensation", &cGachaItem::compensation);
}

}  // namespace Braxo::Network
