// The "gacha" controller: the catalogue from the gacha master data with each account's flags (the
// first-time prices until the first draw of each kind, the normal gacha's free draws coming back at
// the catalogue's reset times, the multi draws since the last rare), the prize lists, the draw paid
// for as its cost kind says, and the draw totals. Each action is one transaction: a draw that is
// refused takes nothing.
#include <algorithm>
#include <ctime>
#include <random>

#include "accounts.h"
#include "calendar.h"
#include "challenges.h"
#include "gacha_draw.h"
#include "router.h"
#include "server/actions/gacha_actions.h"
#include "server/records/gacha_records.h"
#include "tables.h"
#include "units.h"

namespace Braxo::Local {
namespace {

namespace A = Network::Actions;
using GM::eGachaCost;
using GM::eGachaFlag;
using GM::eGachaType;
using Network::cErrorCode;

constexpr int64_t kComposeMax = 5;  // copies of a unit a gacha can still give beyond the first
constexpr int64_t kMultiDraws = 11;
constexpr int64_t kTicketDrawsMax = 10;
constexpr int kRareRarity = 5;     // the sample's top rarity: what a fourth multi draw holds for sure
constexpr int64_t kNoRareMax = 3;  // multi draws without a rare before the one that holds one
constexpr int64_t kDay = 86400;

// A gacha's draws of each account. The first-time gem prices go with the gem draws alone: a free or
// ticket draw, of one or of several, counts among the others and leaves both prices as they were.
struct Drawn {
    int64_t singles = 0;     // single draws paid in gems
    int64_t multis = 0;      // multi draws paid in gems
    int64_t freeStart = -1;  // the moment the normal gacha's free draws count from; -1 before any
    int64_t norare = 0;
    int64_t others = 0;  // free and ticket draws
};

Drawn drawn(Call& call, int64_t user, int64_t gacha) {
    Statement row = call.store.prepare(
        "SELECT singles, multis, free_start, norare, others FROM gacha_draws WHERE user_id = ?1 AND gacha_id "
        "= ?2");
    row.bind({user, gacha});
    Drawn d;
    if (row.step()) d = {row.integer(0), row.integer(1), row.integer(2), row.integer(3), row.integer(4)};
    return d;
}

void record(Call& call, int64_t user, int64_t gacha, const Drawn& d) {
    call.store.run(
        "INSERT INTO gacha_draws (user_id, gacha_id, singles, multis, free_start, norare, others) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) "
        "ON CONFLICT (user_id, gacha_id) DO UPDATE SET singles = excluded.singles, multis = excluded.multis, "
        "free_start = excluded.free_start, norare = excluded.norare, others = excluded.others",
        {user, gacha, d.singles, d.multis, d.freeStart, d.norare, d.others});
}

// A gacha's term may be dated on the events' calendar ("season+13 23:59:59"), so that a limited
// gacha runs its days from when the world began.
bool running(Call& call, const GM::cGachaInfoData& data) {
    auto start = readCalendarTime(call, data._startDate);
    auto end = readCalendarTime(call, data._endDate);
    return start && end && *start <= call.now && call.now <= *end;
}

// The normal gacha's free draws: the first comes back at the first reset time after the day a
// draw started counting from, a second one stacks at the second reset time. The client reads the
// same from the start date and the reset times it is sent.
struct FreeClock {
    int64_t first = 0;   // seconds after the start
    int64_t second = 0;  // seconds after the start
};

FreeClock freeClock(const GM::cGachaInfoData& data) {
    std::vector<TimeSpan> spans = data.resetTime();
    FreeClock clock;
    if (!spans.empty()) clock.first = static_cast<int64_t>(spans[0].totalSeconds());
    if (spans.size() > 1) clock.second = static_cast<int64_t>(spans[1].totalSeconds());
    return clock;
}

// The next moment after now at the first reset time of day.
int64_t nextReset(Call& call, const FreeClock& clock) {
    std::time_t t = static_cast<std::time_t>(call.now);
    std::tm local{};
    localtime_r(&t, &local);
    int64_t midnight = call.now - (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
    int64_t at = midnight + ((clock.first % kDay) + kDay) % kDay;
    while (at <= call.now) at += kDay;
    return at;
}

int64_t freeStart(Call& call, const FreeClock& clock, const Drawn& d) {
    // Before any free draw one is waiting, and the second comes at the next reset.
    return d.freeStart >= 0 ? d.freeStart : nextReset(call, clock) - clock.second;
}

int freeDraws(Call& call, const FreeClock& clock, int64_t start) {
    if (call.now < start + clock.first) return 0;
    if (call.now < start + clock.second) return 1;
    return 2;
}

std::array<float, kGachaRarities> percentOf(const GM::cGachaInfoData& data) {
    std::array<float, kGachaRarities> percent{};
    for (size_t r = 0; r < data.rarityProbability.size() && r < percent.size(); ++r)
        percent[r] = data.rarityProbability[r];
    return percent;
}

std::vector<Network::cUnitData> featured(Call& call, int64_t gachaId) {
    std::vector<Network::cUnitData> units;
    const Table& table = call.tables.table("gacha_featured");
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].integer("gacha_id") != gachaId) continue;
        Network::cUnitData asked;
        asked.unit_id = table[i].integer("unit_id");
        if (call.master.unit(asked.unit_id)) units.push_back(previewUnit(call.master, asked));
    }
    return units;
}

Network::cGachaInfo catalogueEntry(Call& call, int64_t user, const GM::cGachaInfoData& data) {
    Network::cGachaInfo info;
    info.gacha_id = static_cast<uint32_t>(data.gachaId);
    info.gacha_type = data.gachaType;
    info.asset_bundle_name = data.assetBundleName;
    info.start_date = calendarText(call, data._startDate);
    info.end_date = calendarText(call, data._endDate);
    std::string* resets[] = {&info.reset_time_1, &info.reset_time_2, &info.reset_time_3, &info.reset_time_4,
                             &info.reset_time_5};
    for (size_t i = 0; i < data._resetTime.size() && i < 5; ++i) *resets[i] = data._resetTime[i];
    info.coin = data.coin;
    info.gacha_price_1 = data.gachaPrice1;
    info.first_discount_1 = data.firstDiscount1;
    info.gacha_price_11 = data.gachaPrice11;
    info.first_discount_11 = data.firstDiscount11;
    info.ticket_id = static_cast<uint32_t>(data.ticketId);
    info.limited_times = data.timesLimited;
    std::array<float, kGachaRarities> percent = percentOf(data);
    float* probability[] = {&info.rarity_probability_1, &info.rarity_probability_2,
                            &info.rarity_probability_3, &info.rarity_probability_4,
                            &info.rarity_probability_5, &info.rarity_probability_6,
                            &info.rarity_probability_7};
    for (int r = 0; r < kGachaRarities; ++r) *probability[r] = percent[static_cast<size_t>(r)];
    info.cm_unit = featured(call, data.gachaId);
    Drawn d = drawn(call, user, data.gachaId);
    if (data.gachaType == eGachaType::Normal) {
        // The normal gacha's first draw is free whether it was drawn once or twice.
        if (d.singles + d.multis + d.others == 0) info.SetFlag(eGachaFlag::First);
        FreeClock clock = freeClock(data);
        int64_t start = freeStart(call, clock, d);
        info.start_date = call.timeText(start);
        int free = freeDraws(call, clock, start);
        if (free == 1) info.SetFlag(eGachaFlag::Daily);
        if (free >= 2) info.SetFlag(eGachaFlag::Daily2);
    } else {
        if (d.singles == 0) info.SetFlag(eGachaFlag::First);
        if (d.multis == 0) info.SetFlag(eGachaFlag::FirstMulti);
    }
    info.count_11_norare = static_cast<int32_t>(d.norare);
    return info;
}

const GM::cGachaInfoData* gachaData(Call& call, int64_t gachaId) {
    for (const auto& data : call.master.gacha.info)
        if (data.gachaId == gachaId && running(call, data)) return &data;
    return nullptr;
}

int64_t composeCount(Call& call, int64_t user, int64_t unitId) {
    return ownsUnit(call, user, unitId) ? unitData(call, user, unitId).compose_count : 0;
}

Network::cGachaItem prize(Call& call, int64_t user, const GM::cGachaItemData& row) {
    Network::cGachaItem item;
    item.gacha_id = static_cast<uint32_t>(row.gachaId);
    item.category = row.item.category;
    item.item_id = static_cast<int32_t>(row.item.id);
    item.item_count = row.item.count;
    item.weight = row.weight;
    if (!row.start_date.empty()) item.modify_date = row.start_date;
    if (row.item.category == GM::eItemCategory::Unit) {
        Network::cUnitData asked;
        asked.unit_id = row.item.id;
        auto level1 = std::make_shared<Network::cUnitData>(previewUnit(call.master, asked));
        level1->is_new = !ownsUnit(call, user, row.item.id);
        item.unit_param.unit_level1_param = level1;
        item.unit_compose_max = kComposeMax;
        if (!level1->is_new) {
            auto owned = std::make_shared<Network::cUnitData>(unitData(call, user, row.item.id));
            item.unit_param.unit_compose_count = std::min<int64_t>(owned->compose_count, kComposeMax);
            item.unit_param.unit_composed_param = owned;
        }
    }
    return item;
}

int groupOf(Call& call, const GM::cGachaItemData& row) {
    if (row.item.category != GM::eItemCategory::Unit) return kGachaItemGroup;
    const auto* unit = call.master.unit(row.item.id);
    int rarity = unit ? static_cast<int>(unit->rarity) : 0;
    return rarity >= 1 && rarity <= kGachaRarities ? rarity - 1 : kGachaItemGroup;
}

struct Pool {
    std::vector<const GM::cGachaItemData*> rows;
    std::vector<GachaPrize> prizes;
};

Pool pool(Call& call, int64_t gachaId) {
    Pool p;
    for (const auto& row : call.master.gacha.item)
        if (row.gachaId == gachaId && row.weight > 0) {
            p.rows.push_back(&row);
            p.prizes.push_back({groupOf(call, row), row.weight});
        }
    return p;
}

std::vector<Network::cGachaItem> draw(Call& call, int64_t user, const GM::cGachaInfoData& data, int64_t count,
                                      bool holdsRare, bool* rareDrawn) {
    Pool all = pool(call, data.gachaId);
    if (all.rows.empty()) refuse(cErrorCode::Error_Unknown);
    // A unit the account holds as many copies of as a gacha gives is drawn no more; a draw that
    // cannot be met whole is refused.
    int64_t room = 0;
    bool items = false;
    for (const auto* row : all.rows) {
        if (row->item.category != GM::eItemCategory::Unit) {
            items = true;
            continue;
        }
        int64_t held = ownsUnit(call, user, row->item.id) ? 1 + composeCount(call, user, row->item.id) : 0;
        room += std::max<int64_t>(0, kComposeMax + 1 - held);
    }
    if (!items && room < count) refuse(cErrorCode::Error_ComposeLimitOver);
    Drawn before = drawn(call, user, data.gachaId);
    std::mt19937_64 random(static_cast<uint64_t>(call.now) * 1000003u + static_cast<uint64_t>(user) * 7919u +
                           static_cast<uint64_t>(before.singles) * 31u +
                           static_cast<uint64_t>(before.multis));
    bool ticket = data.gachaType == eGachaType::Ticket;
    std::array<float, kGachaRarities> percent = percentOf(data);
    std::vector<const GM::cGachaItemData*> chosen;
    auto full = [&](const GM::cGachaItemData* row) {
        if (row->item.category != GM::eItemCategory::Unit) return false;
        int64_t given = 0;
        for (const auto* c : chosen)
            if (c->item.category == row->item.category && c->item.id == row->item.id) ++given;
        bool owned = ownsUnit(call, user, row->item.id);
        int64_t copies = (owned ? 1 + composeCount(call, user, row->item.id) : 0) + given;
        return copies >= kComposeMax + 1;
    };
    auto pickFrom = [&](const Pool& from) -> const GM::cGachaItemData* {
        std::vector<GachaPrize> open = from.prizes;
        for (size_t i = 0; i < open.size(); ++i)
            if (full(from.rows[i])) open[i].weight = 0;
        size_t at = pickGachaPrize(open, gachaGroupRates(percent, ticket, open), random);
        return at < from.rows.size() ? from.rows[at] : nullptr;
    };
    for (int64_t i = 0; i < count; ++i) {
        const GM::cGachaItemData* row = pickFrom(all);
        if (!row) refuse(cErrorCode::Error_ComposeLimitOver);
        chosen.push_back(row);
    }
    auto isRare = [&](const GM::cGachaItemData* row) { return groupOf(call, *row) + 1 >= kRareRarity; };
    bool rare = std::any_of(chosen.begin(), chosen.end(), isRare);
    if (holdsRare && !rare) {
        // The draw the counter announced: its last unit comes from the rare prizes.
        Pool rares;
        for (size_t i = 0; i < all.rows.size(); ++i)
            if (isRare(all.rows[i])) {
                rares.rows.push_back(all.rows[i]);
                rares.prizes.push_back(all.prizes[i]);
            }
        chosen.pop_back();
        const GM::cGachaItemData* row = rares.rows.empty() ? nullptr : pickFrom(rares);
        if (!row) refuse(cErrorCode::Error_ComposeLimitOver);
        chosen.push_back(row);
        rare = true;
    }
    if (rareDrawn) *rareDrawn = rare;
    std::vector<Network::cGachaItem> result;
    for (const auto* row : chosen) {
        bool unit = row->item.category == GM::eItemCategory::Unit;
        bool owned = unit && ownsUnit(call, user, row->item.id);
        Network::cGachaItem item = prize(call, user, *row);
        addItem(call, user, static_cast<int64_t>(row->item.category), row->item.id, row->item.count);
        if (unit) {
            // The unit as it stands after the draw; a copy of an owned unit merged into it.
            item.unit_param.unit_composed_param =
                std::make_shared<Network::cUnitData>(unitData(call, user, row->item.id));
            item.unit_param.unit_compose_count = owned ? 1 : 0;
        }
        result.push_back(std::move(item));
    }
    return result;
}

}  // namespace

void addGachaActions(Router& router) {
    router.on(A::Gacha::gachaInfo, Access::Session, [](Call& call, const Network::cUserIdParam& request) {
        int64_t user = call.user(request.user_id);
        std::vector<Network::cGachaInfo> list;
        for (const auto& data : call.master.gacha.info)
            if (running(call, data)) list.push_back(catalogueEntry(call, user, data));
        return list;
    });
    // The prizes of the gachas asked for, or of all of them.
    router.on(A::Gacha::gachaList, Access::Session, [](Call& call, const Network::cGachaIdList& request) {
        int64_t user = call.user(request.user_id);
        std::vector<Network::cGachaItem> list;
        for (const auto& row : call.master.gacha.item) {
            bool asked = request.gacha_id.empty() ||
                         std::find(request.gacha_id.begin(), request.gacha_id.end(), row.gachaId) !=
                             request.gacha_id.end();
            if (asked && gachaData(call, row.gachaId)) list.push_back(prize(call, user, row));
        }
        return list;
    });
    router.on(A::Gacha::gachaPlay, Access::Session, [](Call& call, const Network::cGachaPlayParam& request) {
        int64_t user = call.user(request.user_id);
        const GM::cGachaInfoData* data = gachaData(call, request.gacha_id);
        if (!data) refuse(cErrorCode::Error_Unknown);
        Drawn d = drawn(call, user, data->gachaId);
        int64_t count = 0;
        bool gemSingle = false;
        bool gemMulti = false;
        switch (request.gacha_cost) {
            case eGachaCost::Free: {
                if (data->gachaType != eGachaType::Normal) refuse(cErrorCode::Error_Unknown);
                count = std::clamp<int64_t>(request.play_count, 1, 2);
                FreeClock clock = freeClock(*data);
                int64_t start = freeStart(call, clock, d);
                // The first draw is free whatever the day's count, and is the day's draw too.
                bool first = d.singles + d.multis + d.others == 0;
                int free = freeDraws(call, clock, start);
                if (!first && free < count) refuse(cErrorCode::Error_Unknown);
                int64_t next = nextReset(call, clock);
                d.freeStart = first || free - count <= 0 ? next - clock.first : next - clock.second;
                break;
            }
            case eGachaCost::Gem: {
                if (data->gachaType == eGachaType::Normal || data->gachaType == eGachaType::Ticket)
                    refuse(cErrorCode::Error_Unknown);
                // The game asks for the multi draw with a negative count and for the single with
                // 1; any other count has no price of its own.
                if (request.play_count < 0) {
                    if (data->gachaPrice11 < 0) refuse(cErrorCode::Error_Unknown);
                    count = kMultiDraws;
                    gemMulti = true;
                    spendGems(call, user, d.multis == 0 ? data->firstDiscount11 : data->gachaPrice11);
                } else if (request.play_count == 1) {
                    count = 1;
                    gemSingle = true;
                    spendGems(call, user, d.singles == 0 ? data->firstDiscount1 : data->gachaPrice1);
                } else {
                    refuse(cErrorCode::Error_InvalidParams);
                }
                break;
            }
            case eGachaCost::Ticket: {
                if (data->ticketId == 0 || request.play_count < 1 || request.play_count > kTicketDrawsMax)
                    refuse(cErrorCode::Error_Unknown);
                count = request.play_count;
                takeItem(call, user, kCategoryConsumerGoods, data->ticketId, count);
                break;
            }
            default:
                // The normal gacha is not drawn for coins.
                refuse(cErrorCode::Error_CoinNotWorth);
        }
        Network::cGachaResult result;
        bool rare = false;
        result.gacha_result = draw(call, user, *data, count, gemMulti && d.norare >= kNoRareMax, &rare);
        // The counter steps with every multi draw; the one it announces holds a rare and starts it again.
        if (gemMulti) d.norare = d.norare >= kNoRareMax ? 0 : d.norare + 1;
        if (gemMulti)
            ++d.multis;
        else if (gemSingle)
            ++d.singles;
        else
            ++d.others;
        record(call, user, data->gachaId, d);
        countChallenge(call, user, GM::eChallengeType::GachaDraw1, count);
        return result;
    });
    router.on(A::Gacha::getTotalGacha, Access::Session, [](Call& call, const Network::cUserIdParam& request) {
        int64_t user = call.user(request.user_id);
        Network::ResponseGetTotalGacha totals;
        totals.user_id = user;
        totals.total_gacha_1 = static_cast<int32_t>(
            call.store
                .integer("SELECT coalesce(sum(singles + others), 0) FROM gacha_draws WHERE user_id = ?1",
                         {user})
                .value_or(0));
        totals.total_gacha_10 = static_cast<int32_t>(
            call.store.integer("SELECT coalesce(sum(multis), 0) FROM gacha_draws WHERE user_id = ?1", {user})
                .value_or(0));
        return totals;
    });
}

}  // namespace Braxo::Local
