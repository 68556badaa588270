// The "gacha" controller: the catalogue from the gacha master data with each account's flags (the
// first-time prices until the first draw of each kind, the normal gacha's free draw once a
// calendar day), the prize lists, the draw paid for as its cost kind says, and the draw totals.
#include <ctime>
#include <random>

#include "accounts.h"
#include "router.h"
#include "server/actions/gacha_actions.h"
#include "server/records/gacha_records.h"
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

int64_t calendarDay(int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return (seconds + local.tm_gmtoff) / 86400;
}

struct Drawn {
    int64_t singles = 0;
    int64_t multis = 0;
    int64_t freeDay = -1;
};

Drawn drawn(Call& call, int64_t user, int64_t gacha) {
    Statement row = call.store.prepare(
        "SELECT singles, multis, free_day FROM gacha_draws WHERE user_id = ?1 AND gacha_id = ?2");
    row.bind({user, gacha});
    Drawn d;
    if (row.step()) d = {row.integer(0), row.integer(1), row.integer(2)};
    return d;
}

void record(Call& call, int64_t user, int64_t gacha, const Drawn& d) {
    call.store.run(
        "INSERT INTO gacha_draws (user_id, gacha_id, singles, multis, free_day) VALUES (?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT (user_id, gacha_id) DO UPDATE SET singles = excluded.singles, multis = excluded.multis, "
        "free_day = excluded.free_day",
        {user, gacha, d.singles, d.multis, d.freeDay});
}

bool running(Call& call, const GM::cGachaInfoData& data) {
    return data.startDate().toUnixSeconds() <= call.now && call.now <= data.endDate().toUnixSeconds();
}

Network::cGachaInfo catalogueEntry(Call& call, int64_t user, const GM::cGachaInfoData& data) {
    Network::cGachaInfo info;
    info.gacha_id = static_cast<uint32_t>(data.gachaId);
    info.gacha_type = data.gachaType;
    info.asset_bundle_name = data.assetBundleName;
    info.start_date = data._startDate;
    info.end_date = data._endDate;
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
    Drawn d = drawn(call, user, data.gachaId);
    if (data.gachaType == eGachaType::Normal) {
        // The normal gacha's first draw is free whether it was drawn once or twice.
        if (d.singles + d.multis == 0) info.SetFlag(eGachaFlag::First);
    } else {
        if (d.singles == 0) info.SetFlag(eGachaFlag::First);
        if (d.multis == 0) info.SetFlag(eGachaFlag::FirstMulti);
    }
    if (data.gachaType == eGachaType::Normal) {
        int64_t today = calendarDay(call.now);
        if (d.freeDay != today) {
            info.SetFlag(eGachaFlag::Daily);
        } else {
            // The client counts the daily draw from the start date and its reset times: after
            // today's draw the count starts at the next midnight.
            std::time_t t = static_cast<std::time_t>(call.now);
            std::tm local{};
            localtime_r(&t, &local);
            int64_t midnight = (today + 1) * 86400 - local.tm_gmtoff;
            info.start_date = call.timeText(midnight);
        }
    }
    info.count_11_norare = 0;
    return info;
}

const GM::cGachaInfoData* gachaData(Call& call, int64_t gachaId) {
    for (const auto& data : call.master.gacha.info)
        if (data.gachaId == gachaId && running(call, data)) return &data;
    return nullptr;
}

Network::cGachaItem prize(Call& call, int64_t user, const GM::cGachaItemData& row) {
    Network::cGachaItem item;
    item.gacha_id = static_cast<uint32_t>(row.gachaId);
    item.category = row.item.category;
    item.item_id = static_cast<int32_t>(row.item.id);
    item.item_count = row.item.count;
    item.weight = row.weight;
    if (row.item.category == GM::eItemCategory::Unit) {
        Network::cUnitData asked;
        asked.unit_id = row.item.id;
        item.unit_param.unit_level1_param =
            std::make_shared<Network::cUnitData>(previewUnit(call.master, asked));
        item.unit_compose_max = kComposeMax;
        if (ownsUnit(call, user, row.item.id)) {
            auto owned = std::make_shared<Network::cUnitData>(unitData(call, user, row.item.id));
            item.unit_param.unit_compose_count = std::min<int64_t>(owned->compose_count, kComposeMax);
            item.unit_param.unit_composed_param = owned;
        }
    }
    return item;
}

std::vector<Network::cGachaItem> draw(Call& call, int64_t user, int64_t gachaId, int64_t count) {
    std::vector<const GM::cGachaItemData*> rows;
    int64_t total = 0;
    for (const auto& row : call.master.gacha.item)
        if (row.gachaId == gachaId && row.weight > 0) {
            rows.push_back(&row);
            total += row.weight;
        }
    if (rows.empty()) refuse(cErrorCode::Error_Unknown);
    std::mt19937_64 random(static_cast<uint64_t>(call.now) * 1000003u + static_cast<uint64_t>(user) * 7919u +
                           static_cast<uint64_t>(drawn(call, user, gachaId).singles) * 31u +
                           static_cast<uint64_t>(drawn(call, user, gachaId).multis));
    std::vector<Network::cGachaItem> result;
    for (int64_t i = 0; i < count; ++i) {
        int64_t pick = std::uniform_int_distribution<int64_t>(0, total - 1)(random);
        const GM::cGachaItemData* chosen = rows.back();
        for (const auto* row : rows) {
            if (pick < row->weight) {
                chosen = row;
                break;
            }
            pick -= row->weight;
        }
        bool owned =
            chosen->item.category == GM::eItemCategory::Unit && ownsUnit(call, user, chosen->item.id);
        addItem(call, user, static_cast<int64_t>(chosen->item.category), chosen->item.id, chosen->item.count);
        Network::cGachaItem item = prize(call, user, *chosen);
        if (chosen->item.category == GM::eItemCategory::Unit && !owned)
            item.unit_param.unit_composed_param.reset();
        if (owned) item.unit_param.unit_compose_count = 1;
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
        bool multi = request.play_count < 0 || request.play_count > 1;
        switch (request.gacha_cost) {
            case eGachaCost::Free: {
                // The normal gacha's draw of the day, once, and its first draw.
                int64_t today = calendarDay(call.now);
                if (data->gachaType != eGachaType::Normal || (d.freeDay == today && d.singles + d.multis > 0))
                    refuse(cErrorCode::Error_Unknown);
                count = std::clamp<int64_t>(request.play_count, 1, 2);
                d.freeDay = today;
                break;
            }
            case eGachaCost::Gem: {
                if (data->gachaType == eGachaType::Normal || data->gachaType == eGachaType::Ticket)
                    refuse(cErrorCode::Error_Unknown);
                if (request.play_count < 0) {
                    if (data->gachaPrice11 < 0) refuse(cErrorCode::Error_Unknown);
                    count = kMultiDraws;
                    spendGems(call, user, d.multis == 0 ? data->firstDiscount11 : data->gachaPrice11);
                } else {
                    count = 1;
                    spendGems(call, user, d.singles == 0 ? data->firstDiscount1 : data->gachaPrice1);
                }
                break;
            }
            case eGachaCost::Ticket: {
                if (data->ticketId == 0 || request.play_count < 1) refuse(cErrorCode::Error_Unknown);
                count = request.play_count;
                takeItem(call, user, kCategoryConsumerGoods, data->ticketId, count);
                break;
            }
            default:
                // The normal gacha is not drawn for coins.
                refuse(cErrorCode::Error_CoinNotWorth);
        }
        Network::cGachaResult result;
        result.gacha_result = draw(call, user, data->gachaId, count);
        if (multi)
            ++d.multis;
        else
            ++d.singles;
        record(call, user, data->gachaId, d);
        return result;
    });
    router.on(A::Gacha::getTotalGacha, Access::Session, [](Call& call, const Network::cUserIdParam& request) {
        int64_t user = call.user(request.user_id);
        Network::ResponseGetTotalGacha totals;
        totals.user_id = user;
        totals.total_gacha_1 = static_cast<int32_t>(
            call.store.integer("SELECT coalesce(sum(singles), 0) FROM gacha_draws WHERE user_id = ?1", {user})
                .value_or(0));
        totals.total_gacha_10 = static_cast<int32_t>(
            call.store.integer("SELECT coalesce(sum(multis), 0) FROM gacha_draws WHERE user_id = ?1", {user})
                .value_or(0));
        return totals;
    });
}

}  // namespace Braxo::Local
