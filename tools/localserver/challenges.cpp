/*
 * Turns the challenge rows of the master into one common form and keeps each account's counts and
 * receipts against them in the store. Counting runs from the public count functions through
 * advance, which raises the stored count of each open challenge that matches. Listing and
 * receiving read that count back through progressOf and compare it with the goals of the reward
 * rows. Counts and receipts are both keyed by the period from periodOf, so a new day or term
 * starts from zero without anything being reset. Receiving writes a receipt first and grants the
 * items only if that row was new.
 */
#include "challenges.h"

#include <algorithm>
#include <map>

#include "accounts.h"
#include "calendar.h"
#include "gifts.h"
#include "server/records/stage_play_records.h"
#include "units.h"

namespace Braxo::Local {
namespace {

using GM::eChallengeType;
using Network::cChallengeInfo;
using State = cChallengeInfo::eClearState;

constexpr const char* kNoLimit = "9999-12-31 23:59:59";
constexpr int64_t kItemCap = 9999;  // most of one item an account may hold

// One challenge of the master with the term it runs in.
struct Challenge {
    // Zero is the "not bound" value when clears are counted: eventId 0 passes the event check of
    // countStageClear, difficulty 0 takes every difficulty and bossId 0 every boss. stageCategory
    // has no such value and must match exactly.
    ChallengeTab tab = ChallengeTab::Normal;
    int64_t id = 0;
    eChallengeType type = eChallengeType::None;
    int64_t stageCategory = 0;
    int64_t difficulty = 0;
    int64_t stageId = 0;
    int64_t bossId = 0;
    int64_t unitId = 0;
    int64_t accessoryId = 0;
    GM::eRarity rarity = GM::eRarity::None;
    GM::eElement element = GM::eElement::None;
    int64_t eventId = 0;
    int64_t priority = 0;
    std::string startText, endText;
    std::optional<int64_t> start, end;  // a dated term; none for the lasting and daily ones
};

// How a kind is worded: the client builds the title from it.
Network::eChallengeTextType textTypeOf(eChallengeType type) {
    using T = Network::eChallengeTextType;
    switch (type) {
        case eChallengeType::StageClear1:
            return T::StageClear1;
        case eChallengeType::StageClear2:
            return T::StageName;
        case eChallengeType::BossDefeat:
            return T::BossName;
        case eChallengeType::StageClear_Daily:
            return T::StageCategory;
        case eChallengeType::StageClear_Gerira_Quest:
            return T::Guerrilla;
        default:
            // Kinds without a wording of their own all end here, so a newly added kind does too
            // until it gets a case.
            return T::Count;
    }
}

// Works for each of the master's row types through the field names they share. The event and the
// dates stay at their defaults, which leaves a lasting or daily challenge bound to no event.
template <class Row>
Challenge fromRow(const Row& row, ChallengeTab tab) {
    Challenge c;
    c.tab = tab;
    c.id = static_cast<int64_t>(row.challengeId);
    c.type = row.challengeType;
    c.stageCategory = static_cast<int64_t>(row.stageCategory);
    c.difficulty = static_cast<int64_t>(row.difficulty);
    c.stageId = row.stageId;
    c.bossId = static_cast<int64_t>(row.bossId);
    c.unitId = static_cast<int64_t>(row.unitId);
    c.accessoryId = static_cast<int64_t>(row.accessoryId);
    c.rarity = row.rarity;
    c.element = row.element;
    c.priority = row.priority;
    return c;
}

Challenge fromDated(const Call& call, const GM::cChallengeListDateData& row, ChallengeTab tab) {
    Challenge c = fromRow(row, tab);
    c.eventId = row.eventId;
    // The dates are kept twice: as text for the entries the client gets, and as numbers for
    // openNow and periodOf to compare and key by.
    c.startText = calendarText(call, row._startDate);
    c.endText = calendarText(call, row._endDate);
    c.start = readCalendarTime(call, row._startDate);
    c.end = readCalendarTime(call, row._endDate);
    return c;
}

// Builds the list afresh from the master on each call, closed challenges included, so callers have
// to filter with openNow themselves.
std::vector<Challenge> challengesOf(const Call& call, ChallengeTab tab) {
    const GM::soChallengeData& data = call.master.challenges;
    std::vector<Challenge> list;
    switch (tab) {
        case ChallengeTab::Normal:
            for (const auto& row : data.normal) list.push_back(fromRow(row, tab));
            break;
        case ChallengeTab::Daily:
            for (const auto& row : data.daily) list.push_back(fromRow(row, tab));
            break;
        case ChallengeTab::Limit:
            for (const auto& row : data.date) list.push_back(fromDated(call, row, tab));
            break;
        case ChallengeTab::Hour:
            for (const auto& row : data.hours) list.push_back(fromDated(call, row, tab));
            break;
    }
    return list;
}

bool dated(const Challenge& c) {
    return c.tab == ChallengeTab::Limit || c.tab == ChallengeTab::Hour;
}

// A dated challenge runs from its start to the second before its end; a row whose dates do not
// read never runs.
bool openNow(const Call& call, const Challenge& c) {
    if (!dated(c)) return true;
    return c.start && c.end && *c.start <= call.now && call.now <= *c.end;
}

// The period progress counts in: always the same one for the lasting challenges, the day for the
// daily ones, the term for the dated ones.
int64_t periodOf(const Call& call, const Challenge& c) {
    // Changing what is returned here detaches the counts and receipts already stored, since both
    // tables are searched by this value. For a dated challenge the start is the key, so moving the
    // start in the master begins a new count and makes its goals receivable again.
    if (c.tab == ChallengeTab::Daily) return call.dayStart();
    if (dated(c)) return c.start.value_or(0);
    return 0;
}

// The last moment of the period as the client reads it; empty when it does not end.
std::string periodEndText(const Call& call, const Challenge& c) {
    // One second before the next local midnight, so the text still names the day that is ending.
    if (c.tab == ChallengeTab::Daily) return call.timeText(nextMidnight(call) - 1);
    if (dated(c)) return c.endText;
    return {};
}

// The goals of a challenge with what each gives, lowest first.
std::map<int64_t, std::vector<Network::cItemInfo>> goalsOf(const Call& call, int64_t challengeId) {
    std::map<int64_t, std::vector<Network::cItemInfo>> goals;
    for (const auto& row : call.master.challenges.reward) {
        // Rows below 1 are dropped because an account without any progress would already have
        // reached them. It also keeps 0 free for receiveChallenges, where a goal of 0 means
        // everything.
        if (static_cast<int64_t>(row.challengeId) != challengeId || row.count < 1) continue;
        Network::cItemInfo item;
        item.item_category = row.item.category;
        item.item_id = row.item.id;
        item.item_count = row.item.count;
        // Reward rows with the same count join into one goal: rows for 10, 10 and 30 give goal 10
        // with two items and goal 30 with one.
        goals[row.count].push_back(item);
    }
    return goals;
}

int64_t storedProgress(Call& call, int64_t user, const Challenge& c) {
    return call.store
        .integer(
            "SELECT count FROM challenge_progress WHERE user_id = ?1 AND challenge_id = ?2 AND period = ?3",
            {user, c.id, periodOf(call, c)})
        .value_or(0);
}

bool received(Call& call, int64_t user, const Challenge& c, int64_t goal) {
    return call.store
        .integer(
            "SELECT 1 FROM challenge_receipts WHERE user_id = ?1 AND challenge_id = ?2 AND period = ?3 AND "
            "goal = ?4",
            {user, c.id, periodOf(call, c), goal})
        .has_value();
}

// Whether every goal of a challenge is reached in its period.
bool completed(Call& call, int64_t user, const Challenge& c);

// The progress of a challenge now: its count, or for the one that waits on the day's others, how
// many of them are complete.
int64_t progressOf(Call& call, int64_t user, const Challenge& c) {
    // This kind has no use for a stored count: its progress is worked out from the other daily
    // challenges at each call, so it follows them at once.
    if (c.type != eChallengeType::All_DairyChallenge_Clear) return storedProgress(call, user, c);
    int64_t done = 0;
    for (const Challenge& other : challengesOf(call, ChallengeTab::Daily))
        if (other.type != eChallengeType::All_DairyChallenge_Clear && completed(call, user, other)) ++done;
    return done;
}

bool completed(Call& call, int64_t user, const Challenge& c) {
    auto goals = goalsOf(call, c.id);
    // The map is ordered, so its last key is the highest goal and reaching it means all are
    // reached. The empty check has to come first: a challenge without goals has no last key, and
    // it never counts as complete.
    return !goals.empty() && progressOf(call, user, c) >= goals.rbegin()->first;
}

cChallengeInfo entryOf(Call& call, int64_t user, const Challenge& c, int64_t goal,
                       std::vector<Network::cItemInfo> items, int64_t progress) {
    cChallengeInfo e;
    // Goal 30 of challenge 12 becomes 12030. The cap keeps the goal within its three digits, so it
    // cannot run into the ids of the next challenge.
    e.id = c.id * 1000 + std::min<int64_t>(goal, 999);
    e.challenge_id = static_cast<GM::eChallengeId>(c.id);
    e.challenge_type = c.type;
    e.stage_category = static_cast<int32_t>(c.stageCategory);
    e.difficulty = static_cast<int32_t>(c.difficulty);
    e.stage_id = c.stageId;
    e.boss_id = static_cast<int32_t>(c.bossId);
    e.unit_id = c.unitId;
    e.accessory_id = static_cast<int32_t>(c.accessoryId);
    e.rarity = c.rarity;
    e.element = c.element;
    e.event_id = c.eventId;
    e.priority = c.priority;
    e.count = goal;
    e.item_list = std::move(items);
    // The count shown stops at the goal: a progress of 45 shows as 30 on goal 30 and as 45 on goal
    // 50.
    e.current_count = std::min(progress, goal);
    e.challenge_text_type = textTypeOf(c.type);
    e.start_date = c.startText;
    e.end_date = periodEndText(call, c);
    // The receipt is looked at before the progress, because the progress stays at or above the
    // goal after receiving and would otherwise offer the reward again. An entry that is neither
    // received nor reached keeps the state, reward count and limit date it was created with.
    if (received(call, user, c, goal)) {
        e.is_cleared = State::Clear_All;
    } else if (progress >= goal) {
        e.is_cleared = State::Clear;
        e.reward_count = static_cast<int64_t>(e.item_list.size());
        // A reached goal can be received until its period ends.
        e.limit_date = e.end_date.empty() ? kNoLimit : e.end_date;
    }
    return e;
}

// The challenge of an id among those open now.
std::optional<Challenge> openChallenge(Call& call, int64_t id) {
    for (int tab = 0; tab < kChallengeTabs; ++tab)
        for (const Challenge& c : challengesOf(call, static_cast<ChallengeTab>(tab)))
            if (c.id == id && openNow(call, c)) return c;
    return std::nullopt;
}

// Gives one reward; a unit is presented, a reward over what the account may hold goes to the box.
void grant(Call& call, int64_t user, const Network::cItemInfo& item,
           Network::cRecieveChallengeRewardList& reply) {
    const int64_t category = static_cast<int64_t>(item.item_category);
    if (category == kCategoryUnit) {
        // Has to be read before addItem, after which the account would own the unit in either
        // case. Only a unit owned beforehand gets the composed part of the presentation, and that
        // is read after the addition.
        const bool owned = ownsUnit(call, user, item.item_id);
        Network::cUnitData asked;
        asked.unit_id = item.item_id;
        Network::cGetUnitDirectionParameter shown;
        shown.unit_level1_param = std::make_shared<Network::cUnitData>(previewUnit(call.master, asked));
        addItem(call, user, category, item.item_id, item.item_count);
        if (owned) {
            shown.unit_composed_param =
                std::make_shared<Network::cUnitData>(unitData(call, user, item.item_id));
            shown.unit_compose_count = item.item_count;
        }
        reply.get_unit_direction_list.push_back(std::move(shown));
        ++reply.receive_item_count;
        return;
    }
    bool over = false;
    // Gems are not checked and are added directly. The reward is never split: with 9990 of an item
    // held, 9 more fit exactly, while 20 more send all 20 to the gift box.
    if (category == kCategoryCoin)
        over = coinInfo(call, user).coin + item.item_count > call.tables.setting("account", "coin_limit");
    else if (category != kCategoryGem)
        over = itemCount(call, user, category, item.item_id) + item.item_count > kItemCap;
    if (over) {
        sendGift(call, user, category, item.item_id, item.item_count, "$ChallengeGiftMessage");
        ++reply.gift_box_count;
        return;
    }
    addItem(call, user, category, item.item_id, item.item_count);
    ++reply.receive_item_count;
}

// `count` more for every open challenge of the kind that `matches` accepts.
template <class Matches>
void advance(Call& call, int64_t user, eChallengeType type, int64_t count, Matches matches) {
    // Keeps a zero or negative amount from the play's tallies from creating a row or lowering a
    // count.
    if (count <= 0) return;
    for (int tab = 0; tab < kChallengeTabs; ++tab)
        for (const Challenge& c : challengesOf(call, static_cast<ChallengeTab>(tab))) {
            if (c.type != type || !openNow(call, c) || !matches(c)) continue;
            // The first count of a period inserts the row and later ones add to it, which relies
            // on the three key columns being unique together. Additions stop at 2^53, far below
            // the 64-bit limit.
            call.store.run(
                "INSERT INTO challenge_progress (user_id, challenge_id, period, count) VALUES (?1, ?2, ?3, "
                "?4) "
                "ON CONFLICT (user_id, challenge_id, period) DO UPDATE SET count = min(count + ?4, ?5)",
                {user, c.id, periodOf(call, c), count, int64_t{1} << 53});
        }
}

}  // namespace

Network::cChallengeInfoList challengeList(Call& call, int64_t user, ChallengeTab tab) {
    Network::cChallengeInfoList list;
    for (const Challenge& c : challengesOf(call, tab)) {
        if (!openNow(call, c)) continue;
        // Worked out once per challenge and shared by all its goals; for the challenge that waits
        // on the others it means going through the whole daily list.
        const int64_t progress = progressOf(call, user, c);
        for (auto& [goal, items] : goalsOf(call, c.id))
            list.challenge_list.push_back(entryOf(call, user, c, goal, items, progress));
    }
    return list;
}

Network::cChallengeStateList challengeStates(Call& call, int64_t user) {
    Network::cChallengeStateList states;
    states.challenge_state_list.emplace();
    for (int tab = 0; tab < kChallengeTabs; ++tab) {
        Network::cChallengeState state;
        std::optional<int64_t> nearest;
        for (const cChallengeInfo& e :
             challengeList(call, user, static_cast<ChallengeTab>(tab)).challenge_list) {
            // Counts goals rather than challenges: one open challenge with three goals adds 3.
            ++state.open_count;
            if (e.is_cleared == State::Clear) ++state.reward_count;
            if (auto end = readDateTime(e.end_date); end && (!nearest || *end < *nearest)) nearest = end;
        }
        if (nearest) state.limit_time_stamp = call.timeText(*nearest);
        // Pushed even when nothing is open in the tab, since the position in the list is what
        // tells the tabs apart.
        states.challenge_state_list->push_back(state);
    }
    return states;
}

Network::cRecieveChallengeRewardList receiveChallenges(Call& call, int64_t user, int64_t challengeId,
                                                       int64_t goal) {
    Network::cRecieveChallengeRewardList reply;
    auto receiveGoal = [&](const Challenge& c, int64_t g, const std::vector<Network::cItemInfo>& items) {
        // The receipt row is the guard: a goal is received once however the requests arrive.
        call.store.run(
            "INSERT OR IGNORE INTO challenge_receipts (user_id, challenge_id, period, goal, received) "
            "VALUES (?1, ?2, ?3, ?4, ?5)",
            {user, c.id, periodOf(call, c), g, call.now});
        // Zero changes means the receipt was already there. This must be read straight after the
        // insert, as the grants below run statements of their own. If a grant throws, the action's
        // rollback takes the receipt back as well.
        if (call.store.changes() == 0) return;
        for (const auto& item : items) grant(call, user, item, reply);
    };
    if (goal != 0) {
        auto c = openChallenge(call, challengeId);
        if (!c) {
            ++reply.not_receive_count;
            return reply;
        }
        auto goals = goalsOf(call, c->id);
        auto found = goals.find(goal);
        // An unknown goal or one already received gives an empty reply, whereas a closed challenge
        // or an unreached goal is reported in not_receive_count.
        if (found == goals.end() || received(call, user, *c, goal)) return reply;
        if (progressOf(call, user, *c) < goal) {
            ++reply.not_receive_count;
            return reply;
        }
        receiveGoal(*c, goal, found->second);
        return reply;
    }
    // All at once: the day's last challenge waits on the others, so it is taken after them.
    for (int pass = 0; pass < 2; ++pass)
        for (int tab = 0; tab < kChallengeTabs; ++tab)
            for (const Challenge& c : challengesOf(call, static_cast<ChallengeTab>(tab))) {
                // The first pass skips the challenge that waits on the others and the second skips
                // all the rest, so each open challenge is handled in exactly one pass.
                if (!openNow(call, c) || (c.type == eChallengeType::All_DairyChallenge_Clear) != (pass == 1))
                    continue;
                const int64_t progress = progressOf(call, user, c);
                // Takes every reached goal, not just the highest: a progress of 45 on goals 10, 30
                // and 50 receives 10 and 30.
                for (auto& [g, items] : goalsOf(call, c.id))
                    if (progress >= g && !received(call, user, c, g)) receiveGoal(c, g, items);
            }
    return reply;
}

void countStageClear(Call& call, int64_t user, const GM::cStageBaseData& stage,
                     const Network::cEndStageParameter& played) {
    const int64_t category = static_cast<int64_t>(stage.category);
    const int64_t difficulty = static_cast<int64_t>(stage.difficulty);
    const int64_t eventId = eventIdOf(stage.stageId);
    // A challenge bound to an event counts only that event's stages.
    auto inEvent = [&](const Challenge& c) { return c.eventId == 0 || c.eventId == eventId; };
    advance(call, user, eChallengeType::StageClear1, 1, [&](const Challenge& c) {
        return inEvent(c) && c.stageCategory == category && (c.difficulty == 0 || c.difficulty == difficulty);
    });
    // The stage id alone decides here; the challenge's event is not looked at.
    advance(call, user, eChallengeType::StageClear2, 1,
            [&](const Challenge& c) { return c.stageId == stage.stageId; });
    advance(call, user, eChallengeType::StageClear_Daily, 1,
            [&](const Challenge&) { return stage.category == GM::eStageCategory::Daily; });
    advance(call, user, eChallengeType::StageClear_Gerira_Quest, 1,
            [&](const Challenge& c) { return stage.category == GM::eStageCategory::Hours && inEvent(c); });
    const auto& tally = played.challenge_info;
    if (tally.clear_no_damage)
        advance(call, user, eChallengeType::StageClear_NoDamage, 1,
                [&](const Challenge& c) { return inEvent(c); });
    // One list entry advances both the challenges of that boss and those open to any boss. Two
    // defeats of boss 5 and three of boss 7 add 2 to a challenge for boss 5 and 5 to one with
    // bossId 0.
    for (const auto& boss : tally.defeat_boss_list)
        advance(call, user, eChallengeType::BossDefeat, std::max<int64_t>(boss.defeat_count, 0),
                [&](const Challenge& c) { return c.bossId == 0 || c.bossId == boss.boss_id; });
    auto everywhere = [&](const Challenge& c) { return inEvent(c); };
    advance(call, user, eChallengeType::Defeat_Shot, tally.defeat_shot, everywhere);
    advance(call, user, eChallengeType::Defeat_Bomb, tally.defeat_bomb, everywhere);
    advance(call, user, eChallengeType::Defeat_ActionSkill, tally.defeat_action_skill, everywhere);
    advance(call, user, eChallengeType::TotalCoin, played.get_coin, everywhere);
    advance(call, user, eChallengeType::TotalScore, played.score, everywhere);
    // Stricter than inEvent: the events must be equal, so a challenge with eventId 0 does not
    // collect the points of an event's stage.
    advance(call, user, eChallengeType::PointGet, played.get_point,
            [&](const Challenge& c) { return c.eventId == eventId; });
}

void countChallenge(Call& call, int64_t user, eChallengeType type, int64_t count) {
    // Accepts every open challenge of the kind, whatever event, stage or unit its row names.
    advance(call, user, type, count, [](const Challenge&) { return true; });
}

void countLoginDay(Call& call, int64_t user) {
    // The row for the day is what makes repeated sign-ins harmless: a second one on the same local
    // day changes nothing, so the count below is skipped.
    call.store.run("INSERT OR IGNORE INTO challenge_login_days (user_id, day) VALUES (?1, ?2)",
                   {user, call.dayStart()});
    if (call.store.changes() > 0) countChallenge(call, user, eChallengeType::LoginDays, 1);
}

}  // namespace Braxo::Local
