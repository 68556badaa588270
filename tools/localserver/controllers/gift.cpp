// The "gift" and "login_bonus" controllers: the present box (the list oldest first, receiving some
// or all presents into the inventory, a new unit with the record of its presentation) and the
// login bonus, whose day is given at the first visit of each calendar day and sent to the box.
#include <ctime>

#include "accounts.h"
#include "custom_skills.h"
#include "gifts.h"
#include "router.h"
#include "server/actions/shop_actions.h"
#include "server/records/gift_records.h"
#include "units.h"

namespace Braxo::Local {
namespace {

namespace A = Network::Actions;
using GM::eGiftState;

// Text put in limit_date when the expires column is null. The gift's state is decided from the
// null itself, so this string is for display and is not compared with the clock.
constexpr const char* kGiftNoLimit = "9999-12-31 23:59:59";
constexpr int64_t kGiftItemCap = 9999;  // most of one item an account may hold

// An giftExchange card is a consumable whose id the card table lists.
bool isCard(Call& call, int64_t category, int64_t itemId) {
    // Ids are unique only together with their category here, so an item of another category that
    // shares a card's id must not count as a card.
    if (category != kCategoryConsumerGoods) return false;
    for (const auto& row : call.master.cards.exchange)
        if (static_cast<int64_t>(row.cardId) == itemId) return true;
    return false;
}

// Gives None when the catalogue has no such unit, so a gift can still be stored for an unknown id.
GM::eRarity unitRarity(Call& call, int64_t unitId) {
    const GM::cUnitBaseData* base = call.master.unit(unitId);
    return base ? base->rarity : GM::eRarity::None;
}

// The welcome presents, once per account.
void welcome(Call& call, int64_t user) {
    // A missing account row reads as 1, already welcomed, so no presents are written for a user
    // that does not exist.
    if (call.store.integer("SELECT welcomed FROM users WHERE user_id = ?1", {user}).value_or(1) != 0) return;
    // The flag is raised before the presents go out; later calls, whether from the gift list or
    // the login bonus, then stop at the check above.
    call.store.run("UPDATE users SET welcomed = 1 WHERE user_id = ?1", {user});
    const Table& gifts = call.tables.table("start_gifts");
    for (size_t i = 0; i < gifts.size(); ++i)
        sendGift(call, user, gifts[i].integer("category"), gifts[i].integer("item_id"),
                 gifts[i].integer("count"), gifts[i].text("message"));
}

// Reads columns by position, so every query passed here must select gift_id, category, item_id,
// count, rarity, message, expires, created in that order. Extra columns may follow, as the
// received column in receive() does.
Network::cGiftItem giftRecord(Call& call, Statement& row) {
    Network::cGiftItem gift;
    gift.id = row.integer(0);
    gift.item_category = static_cast<GM::eItemCategory>(row.integer(1));
    gift.item_id = static_cast<int32_t>(row.integer(2));
    gift.item_count = static_cast<int32_t>(row.integer(3));
    gift.rarity = static_cast<GM::eRarity>(row.integer(4));
    gift.message = row.text(5);
    bool limited = !row.isNull(6);
    gift.limit_date = limited ? call.timeText(row.integer(6)) : kGiftNoLimit;
    gift.create_date = call.timeText(row.integer(7));
    // The limit itself still counts as valid: with expires 1000, a call at 1000 gives Successful
    // and one at 1001 gives Expiration. A null limit never expires.
    gift.gift_state = limited && row.integer(6) < call.now ? eGiftState::Expiration : eGiftState::Successful;
    gift.is_card = isCard(call, static_cast<int64_t>(gift.item_category), gift.item_id);
    // Element and class come from the catalogue, not from the gift row; for an unknown unit they
    // keep their defaults.
    if (gift.item_category == GM::eItemCategory::Unit) {
        if (const GM::cUnitBaseData* base = call.master.unit(gift.item_id)) {
            gift.element = base->element;
            gift.class_ = base->class_;
        }
    }
    return gift;
}

// Expired presents are listed too, marked by their gift_state, because the query leaves out only
// those already received.
std::vector<Network::cGiftItem> giftList(Call& call, int64_t user) {
    Statement row = call.store.prepare(
        "SELECT gift_id, category, item_id, count, rarity, message, expires, created FROM gifts "
        "WHERE user_id = ?1 AND received IS NULL ORDER BY gift_id");
    row.bind({user});
    std::vector<Network::cGiftItem> list;
    while (row.step()) list.push_back(giftRecord(call, row));
    return list;
}

// Whether taking the present would lift a holding past its cap.
bool overCap(Call& call, int64_t user, const Network::cGiftItem& gift) {
    // Coins are a column of the user row with a configured limit, gems and units have no cap here,
    // and everything else is counted as an item. Reaching the cap exactly is allowed: 9990 held
    // plus 9 passes, plus 10 does not.
    switch (static_cast<int64_t>(gift.item_category)) {
        case kCategoryCoin:
            return call.store.integer("SELECT coin FROM users WHERE user_id = ?1", {user}).value_or(0) +
                       gift.item_count >
                   call.tables.setting("account", "coin_limit");
        case kCategoryGem:
        case kCategoryUnit:
            return false;
        default:
            return itemCount(call, user, static_cast<int64_t>(gift.item_category), gift.item_id) +
                       gift.item_count >
                   kGiftItemCap;
    }
}

// Receives the listed presents of the account; an id that is not in its box is answered as such.
Network::cReceiveGiftResultSet receive(Call& call, int64_t user, const std::vector<int64_t>& ids) {
    // Gives one result per requested id, in the order asked, while the unit list grows only for
    // units actually received. One present failing does not stop the others.
    Network::cReceiveGiftResultSet reply;
    for (int64_t id : ids) {
        Network::cReceiveGiftResult result;
        result.gift_id = static_cast<int32_t>(id);
        // The received column is selected rather than filtered on, so that a present taken earlier
        // can be told apart from one that does not exist. Filtering on the user makes another
        // account's present answer NotFound.
        Statement row = call.store.prepare(
            "SELECT gift_id, category, item_id, count, rarity, message, expires, created, received FROM "
            "gifts "
            "WHERE gift_id = ?1 AND user_id = ?2");
        row.bind({id, user});
        if (!row.step()) {
            result.gift_state = eGiftState::NotFound;
        } else if (!row.isNull(8)) {
            result.gift_state = eGiftState::AlreadyReceived;
        } else {
            Network::cGiftItem gift = giftRecord(call, row);
            // Tested before expiry, so a card is left untouched in the box even when its time has
            // passed.
            if (gift.is_card) {
                // A card becomes a unit through its giftExchange only.
                result.gift_state = eGiftState::NotFound;
            } else if (gift.gift_state == eGiftState::Expiration) {
                // An expired present gives nothing but is stamped as received, which removes it
                // from later lists.
                call.store.run("UPDATE gifts SET received = ?1 WHERE gift_id = ?2", {call.now, id});
                result.gift_state = eGiftState::Expiration;
            } else if (overCap(call, user, gift)) {
                // The present stays unreceived, so it can be taken once there is room. The check
                // runs present by present, after the earlier ones in the list have been added.
                result.gift_state = eGiftState::ItemFull;
            } else {
                int64_t category = static_cast<int64_t>(gift.item_category);
                if (category == kCategoryUnit) {
                    // Must be read before addItem; afterwards the account would have the unit in
                    // either case, and a new unit could not be told from a composed one.
                    bool owned = ownsUnit(call, user, gift.item_id);
                    Network::cUnitData asked;
                    asked.unit_id = gift.item_id;
                    Network::cGetUnitDirectionParameter shown;
                    // Built from the unit id alone, so it shows the unit as the catalogue has it,
                    // not the account's copy.
                    shown.unit_level1_param =
                        std::make_shared<Network::cUnitData>(previewUnit(call.master, asked));
                    addItem(call, user, category, gift.item_id, gift.item_count);
                    if (owned) {
                        // Read after addItem, so that the record holds the unit as it stands with
                        // the new copies composed into it. For a unit new to the account this
                        // field stays empty.
                        shown.unit_composed_param =
                            std::make_shared<Network::cUnitData>(unitData(call, user, gift.item_id));
                        shown.unit_compose_count = gift.item_count;
                    }
                    reply.unit.push_back(std::move(shown));
                } else {
                    addItem(call, user, category, gift.item_id, gift.item_count);
                }
                // Stamped within the loop, so an id listed twice is added once: its second turn
                // reads the row again and answers AlreadyReceived.
                call.store.run("UPDATE gifts SET received = ?1 WHERE gift_id = ?2", {call.now, id});
                result.gift_state = eGiftState::Successful;
            }
        }
        reply.result.push_back(result);
    }
    return reply;
}

// The account's unreceived present of that id; refused with "no such item" otherwise.
Network::cGiftItem unreceivedGift(Call& call, int64_t user, int64_t giftId) {
    // Expiry is not part of the query; callers that care must look at gift_state in the returned
    // record.
    Statement row = call.store.prepare(
        "SELECT gift_id, category, item_id, count, rarity, message, expires, created FROM gifts "
        "WHERE gift_id = ?1 AND user_id = ?2 AND received IS NULL");
    row.bind({giftId, user});
    // The code below reads the row, so refuse() has to leave the function rather than return.
    if (!row.step()) refuse(Network::cErrorCode::Error_ItemNotExist);
    return giftRecord(call, row);
}

// The account's unreceived, unexpired giftExchange card of that present; refused with "no such item"
// otherwise.
Network::cGiftItem cardOf(Call& call, int64_t user, int64_t giftId) {
    Network::cGiftItem gift = unreceivedGift(call, user, giftId);
    if (!gift.is_card || gift.gift_state == eGiftState::Expiration)
        refuse(Network::cErrorCode::Error_ItemNotExist);
    return gift;
}

// What the card can become: one item a unit, each with the unit's first-level record.
Network::cItemInfoList exchangeList(Call& call, const Network::cGiftItem& card) {
    Network::cItemInfoList list;
    for (const auto& row : call.master.cards.exchange) {
        // One card id may have several rows, each a separate choice, so the scan goes on after a
        // match.
        if (static_cast<int64_t>(row.cardId) != card.item_id) continue;
        Network::cItemInfo item;
        item.item_category = row.item.category;
        item.item_id = row.item.id;
        item.item_count = row.item.count;
        // Other kinds of item are listed without a unit record or rarity; giftExchange() then
        // accepts only the units among them.
        if (row.item.category == GM::eItemCategory::Unit) {
            Network::cUnitData asked;
            asked.unit_id = row.item.id;
            item.unit_info = std::make_shared<Network::cUnitData>(previewUnit(call.master, asked));
            item.rarity = item.unit_info->rarity;
        }
        list.item_list.push_back(std::move(item));
    }
    return list;
}

// Turns the card into the chosen unit: the unit joins the account (or composes into the one it
// has) and the present is spent.
Network::cReceiveGiftResultSet giftExchange(Call& call, int64_t user,
                                            const Network::cGiftExchangeParam& request) {
    Network::cGiftItem card = cardOf(call, user, request.gift_id);
    // Kept in a local because chosen points into its list; it has to live as long as that pointer
    // is used. Building the choices again here also ties the request to what this card really
    // offers.
    const Network::cItemInfoList offered = exchangeList(call, card);
    const Network::cItemInfo* chosen = nullptr;
    for (const auto& item : offered.item_list)
        if (item.item_category == request.item_category && item.item_id == request.item_id) chosen = &item;
    if (!chosen || chosen->item_category != GM::eItemCategory::Unit)
        refuse(Network::cErrorCode::Error_ItemNotExist);
    Network::cReceiveGiftResultSet reply;
    const int64_t unitId = chosen->item_id;
    // Taken before addItem, for the same reason as in receive().
    const bool owned = ownsUnit(call, user, unitId);
    Network::cGetUnitDirectionParameter shown;
    shown.unit_level1_param = chosen->unit_info;
    // A catalogue count of zero or less still yields one unit, so the card is never spent for
    // nothing. The compose count below uses the same floor.
    addItem(call, user, kCategoryUnit, unitId, std::max<int64_t>(1, chosen->item_count));
    if (owned) {
        shown.unit_composed_param = std::make_shared<Network::cUnitData>(unitData(call, user, unitId));
        shown.unit_compose_count = std::max<int64_t>(1, chosen->item_count);
    }
    reply.unit.push_back(std::move(shown));
    call.store.run("UPDATE gifts SET received = ?1 WHERE gift_id = ?2", {call.now, card.id});
    Network::cReceiveGiftResult result;
    result.gift_id = static_cast<int32_t>(card.id);
    result.gift_state = eGiftState::Successful;
    reply.result.push_back(result);
    return reply;
}

// The account's unreceived custom-skill present; refused with "no such item" otherwise.
Network::cGiftItem customSkillGift(Call& call, int64_t user, int64_t giftId) {
    Network::cGiftItem gift = unreceivedGift(call, user, giftId);
    if (static_cast<int64_t>(gift.item_category) != kCategoryCustomSkill ||
        gift.gift_state == eGiftState::Expiration)
        refuse(Network::cErrorCode::Error_ItemNotExist);
    return gift;
}

// The present's skill: the record of its id, under the present's own id.
Network::cCustomSkill customSkillOf(Call& call, const Network::cGiftItem& gift) {
    Network::cCustomSkill skill = customSkillRecord(call, gift.item_id);
    // Callers use skill.id as the present's id: the conversion action marks that gift as received.
    // The catalogue id left in place would stamp an unrelated present.
    skill.id = gift.id;
    return skill;
}

}  // namespace

// Number of the local calendar day, counted from 1970, for comparing two moments by date. The
// offset is added before dividing so that the day turns at local midnight: at UTC+9 (32400),
// second 53999 gives 86399 / 86400 = 0 and second 54000 gives day 1.
int64_t calendarDay(int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // The offset is looked up for this very moment, so daylight saving time is taken into account
    // where the zone has it.
    localtime_r(&t, &local);
    return (seconds + local.tm_gmtoff) / 86400;
}

// Puts a present in the box and returns its id. No cap is checked here; that happens on receipt.
// The rarity is stored with the gift, and is 0 for anything but a unit.
int64_t sendGift(Call& call, int64_t user, int64_t category, int64_t itemId, int64_t count,
                 const std::string& message, std::optional<int64_t> expires) {
    int64_t rarity = category == kCategoryUnit ? static_cast<int64_t>(unitRarity(call, itemId)) : 0;
    Value limit = expires ? Value(*expires) : Value(nullptr);
    call.store.run(
        "INSERT INTO gifts (user_id, category, item_id, count, rarity, message, expires, created) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
        {user, category, itemId, count, rarity, message, limit, call.now});
    // Belongs to the insert just above; another insert in between would change the id returned.
    return call.store.lastInsertId();
}

// Returns records only for bonuses whose day is given by this very call, so a second visit on the
// same day gets an empty list. Several running bonuses each advance on their own.
std::vector<Network::cLoginBonusItem> loginBonusToday(Call& call, int64_t user) {
    std::vector<Network::cLoginBonusItem> records;
    // The box is ordered by gift id, so the welcome presents have to be inserted ahead of the
    // bonus rewards.
    welcome(call, user);  // first in the box
    int64_t today = calendarDay(call.now);
    for (const auto& bonus : call.master.loginBonus.info) {
        int64_t start = bonus.startDate().toUnixSeconds();
        int64_t end = bonus.endDate().toUnixSeconds();
        if (call.now < start || call.now > end) continue;
        // Days follow the order of the catalogue's rows, and the progress counts positions in this
        // list; loginIdx is passed on to the client but not used for sorting.
        std::vector<const GM::cLoginBonusItemData*> days;
        for (const auto& day : call.master.loginBonus.item)
            if (day.bonusId == bonus.bonusId) days.push_back(&day);
        // Without this, the index below would reach into an empty list.
        if (days.empty()) continue;
        Statement row =
            call.store.prepare("SELECT days, last_day FROM login_bonus WHERE user_id = ?1 AND bonus_id = ?2");
        row.bind({user, bonus.bonusId});
        // An account with no row for this bonus starts at its first day, and last day 0 is the
        // first day of 1970, so it does not match today.
        int64_t given = 0;
        int64_t lastDay = 0;
        if (row.step()) {
            given = row.integer(0);
            lastDay = row.integer(1);
        }
        // The stored progress counts days given, not days elapsed, so a missed calendar day delays
        // the run without skipping a reward.
        if (lastDay == today) continue;  // today's day was given at an earlier visit
        // After the last day the bonus starts over at its first.
        if (given >= static_cast<int64_t>(days.size())) given = 0;
        // With 7 days and 3 already given, index is 3: the fourth day is sent, 4 is stored and the
        // message ends in ":4". With 7 given, the count was reset above and the first day is sent
        // again.
        int64_t index = given;  // today's day, from 0
        call.store.run(
            "INSERT INTO login_bonus (user_id, bonus_id, days, last_day) VALUES (?1, ?2, ?3, ?4) "
            "ON CONFLICT (user_id, bonus_id) DO UPDATE SET days = excluded.days, last_day = "
            "excluded.last_day",
            {user, bonus.bonusId, index + 1, today});
        std::string message = "$Present_LoginBonus:" + std::to_string(index + 1);
        for (const auto& reward : days[static_cast<size_t>(index)]->item)
            sendGift(call, user, static_cast<int64_t>(reward.category), reward.id, reward.count, message);

        // Every day of the bonus, so that the board shows the whole run, then the day to come once
        // more as the next login's record (none after the last day).
        const int64_t count = static_cast<int64_t>(days.size());
        // For 7 days at index 2 this makes 8 records: two Past, one Current, four None, then the
        // fourth day again as Next. At index 6 the extra turn breaks off and 7 remain.
        for (int64_t i = 0; i < count + 1; ++i) {
            const bool next = i == count;
            if (next && index + 1 >= count) break;
            const GM::cLoginBonusItemData& day = *days[static_cast<size_t>(next ? index + 1 : i)];
            Network::cLoginBonusItem record;
            record.bonus_id = static_cast<uint32_t>(bonus.bonusId);
            record.bonus_type = bonus.type;
            record.bonus_state = next         ? GM::eLoginBonusState::Next
                                 : i < index  ? GM::eLoginBonusState::Past
                                 : i == index ? GM::eLoginBonusState::Current
                                              : GM::eLoginBonusState::None;
            record.priority = bonus.priority;
            record.name = static_cast<int32_t>(bonus.name);
            record.login_index = day.loginIdx;
            // The repeated record is never marked last, even when it shows the final day; that
            // day's own record already carries the mark.
            record.is_last = !next && i + 1 == count;
            // The record has five numbered field sets, reached by index through these arrays of
            // pointers into it. Unused sets keep their defaults; rewards past the fifth are sent
            // to the box but not shown.
            GM::eItemCategory* categories[] = {&record.item_category_01, &record.item_category_02,
                                               &record.item_category_03, &record.item_category_04,
                                               &record.item_category_05};
            int32_t* ids[] = {&record.item_id_01, &record.item_id_02, &record.item_id_03, &record.item_id_04,
                              &record.item_id_05};
            int32_t* values[] = {&record.item_value_01, &record.item_value_02, &record.item_value_03,
                                 &record.item_value_04, &record.item_value_05};
            for (size_t k = 0; k < day.item.size() && k < 5; ++k) {
                *categories[k] = day.item[k].category;
                *ids[k] = static_cast<int32_t>(day.item[k].id);
                *values[k] = day.item[k].count;
            }
            records.push_back(record);
        }
    }
    return records;
}

void addGiftActions(Router& router) {
    router.on(A::Gift::getGiftList, Access::Session, [](Call& call, const Network::cUserIdParam& request) {
        int64_t user = call.user(request.user_id);
        // Runs before the list is read, so that an account opening its box before any login bonus
        // already sees the welcome presents.
        welcome(call, user);
        return giftList(call, user);
    });
    router.on(A::Gift::receiveGift, Access::Session,
              [](Call& call, const Network::cReceiveGiftParam& request) {
                  return receive(call, call.user(request.user_id), request.gift_list);
              });
    // Everything but giftExchange cards and custom skills, which are received one at a time.
    router.on(A::Gift::receiveGiftAll, Access::Session, [](Call& call, const Network::cUserIdParam& request) {
        int64_t user = call.user(request.user_id);
        // Ids are collected oldest first, which decides who gets the remaining room under a cap.
        // Expired presents are included, and receive() clears them from the box.
        std::vector<int64_t> ids;
        for (const auto& gift : giftList(call, user))
            if (!gift.is_card && static_cast<int64_t>(gift.item_category) != kCategoryCustomSkill)
                ids.push_back(gift.id);
        return receive(call, user, ids);
    });
    router.on(A::Gift::getAbleExchangeList, Access::Session,
              [](Call& call, const Network::cGiftExchangeParam& request) {
                  int64_t user = call.user(request.user_id);
                  return exchangeList(call, cardOf(call, user, request.gift_id));
              });
    router.on(A::Gift::exchangeCard, Access::Session,
              [](Call& call, const Network::cGiftExchangeParam& request) {
                  return giftExchange(call, call.user(request.user_id), request);
              });
    router.on(A::Gift::getGiftCustomSkillParam, Access::Session,
              [](Call& call, const Network::cGiftExchangeParam& request) {
                  int64_t user = call.user(request.user_id);
                  return customSkillOf(call, customSkillGift(call, user, request.gift_id));
              });
    // The present's skill goes into an opened slot of a unit, and the present is spent. A present
    // that is gone or holds no skill is refused as a skill not found (71).
    router.on(
        A::Gift::updateUnitCustomSkill, Access::Session,
        [](Call& call, const Network::cGiftExchangeParam& request) {
            int64_t user = call.user(request.user_id);
            // Queried directly because customSkillGift() would refuse with Error_ItemNotExist,
            // while this action answers with the custom-skill error.
            Statement row = call.store.prepare(
                "SELECT category, item_id FROM gifts WHERE gift_id = ?1 AND user_id = ?2 AND received IS "
                "NULL AND (expires IS NULL OR expires > ?3)");
            row.bind({request.gift_id, user, call.now});
            if (!row.step() || row.integer(0) != kCategoryCustomSkill)
                refuse(Network::cErrorCode::Error_CustomSkillNotFound);
            const Network::cCustomSkill skill = customSkillRecord(call, row.integer(1));
            // Done before the present is stamped: if the unit or slot is refused, the statement
            // below is not reached and the present is kept.
            Network::cUnitData unit = setCustomSkill(call, user, request.unit_id, request.slot, skill);
            call.store.run("UPDATE gifts SET received = ?1 WHERE gift_id = ?2", {call.now, request.gift_id});
            return unit;
        });
    // The skill is set aside for the runes it is worth, and the present is spent.
    router.on(A::Gift::convertCustomSkillToItem, Access::Session,
              [](Call& call, const Network::cGiftExchangeParam& request) {
                  int64_t user = call.user(request.user_id);
                  Network::cCustomSkill skill =
                      customSkillOf(call, customSkillGift(call, user, request.gift_id));
                  // A skill with no item to give is still accepted: nothing is added, and the
                  // present is spent all the same.
                  if (skill.unuse_item.item_id > 0 && skill.unuse_item.item_count > 0)
                      addItem(call, user, static_cast<int64_t>(skill.unuse_item.item_category),
                              skill.unuse_item.item_id, skill.unuse_item.item_count);
                  // Here skill.id is the gift id, as set by customSkillOf().
                  call.store.run("UPDATE gifts SET received = ?1 WHERE gift_id = ?2", {call.now, skill.id});
              });
    router.on(A::LoginBonus::checkLoginBonus, Access::Session,
              [](Call& call, const Network::cUserIdParam& request) {
                  return loginBonusToday(call, call.user(request.user_id));
              });
}

}  // namespace Braxo::Local
