// The "event" controller's ranked and seasonal events: the boss defeat event with its unit to win,
// the point-ranking event with its boss levels and entry keys, the time-attack and score-ranking
// events with a stage a difficulty, and the point-collection event; each with its term, its
// stages as the user stands in them and, for the ranked ones, the user's place among the other
// players and the event's rivals with the reward tiers. An event that is over, or none open, is
// refused as not found.
#include <algorithm>
#include <map>

#include "calendar.h"
#include "event_board.h"
#include "event_keys.h"
#include "event_points.h"
#include "router.h"
#include "server/actions/event_actions.h"
#include "units.h"

namespace Braxo::Local {
namespace {

using Network::cErrorCode;
using C = GM::eStageCategory;

// Each request finds its open event through openEvent or openEvents, gathers the stages from the
// master data, and adds the user's clears, keys, points or board places. Total and daily boards go
// through the same boardInfo, told apart by the day: 0 for the total, a local midnight for a daily
// one. Boards of time-attack and score events belong to a stage, those of the point-ranking event
// to the event as a whole. Listing events writes nothing; spendEventKeys is the one function here
// that changes the store, in a row kept per user, event and day.
constexpr int kNearPlaces = 2;  // players shown above and below the user

// The open event of a category that the request names: by its event id or any stage id of it, by
// its chapter alone (`chapterOnly`), or the first open one for 0 or the category's own number.
EventTerm openEvent(const Call& call, C category, int64_t asked, bool chapterOnly) {
    // Only open events are searched, so one that has ended falls through to the refusal at the end
    // just like an id that never existed. That refusal must not return, as the function has no
    // value to give after it.
    const auto open = openEvents(call, category);
    for (const auto& term : open) {
        if (asked == 0 || asked == static_cast<int64_t>(category)) return term;
        // Without chapterOnly the asked number is first reduced to its event id, which lets any
        // stage of the event name it. With chapterOnly it is compared as it stands.
        if (chapterOnly ? term.chapter == asked : term.eventId() == eventIdOf(asked)) return term;
    }
    refuse(cErrorCode::Error_StageNotFound);
}

// The pointers lead into the master data and own nothing; they hold as long as that table is
// neither changed nor released. The order is the table's, which decides what counts as the first
// stage elsewhere.
std::vector<const GM::cStageBaseData*> stagesOf(const Call& call, const EventTerm& term) {
    std::vector<const GM::cStageBaseData*> out;
    for (const auto& stage : call.master.stages.stage)
        if (eventIdOf(stage.stageId) == term.eventId()) out.push_back(&stage);
    return out;
}

GM::eResultRank bestRankOf(Call& call, int64_t user, int64_t stageId) {
    // A stage never cleared has no row and reads as 0. That, and any stored number outside the
    // enum's range, becomes None, so the cast cannot yield a rank the enum lacks.
    const int64_t rank =
        call.store
            .integer("SELECT best_rank FROM stage_clears WHERE user_id = ?1 AND stage_id = ?2",
                     {user, stageId})
            .value_or(0);
    return rank > 0 && rank < static_cast<int64_t>(GM::eResultRank::Max) ? static_cast<GM::eResultRank>(rank)
                                                                         : GM::eResultRank::None;
}

// No row and a row with a count of 0 both mean not cleared.
bool cleared(Call& call, int64_t user, int64_t stageId) {
    return call.store
               .integer("SELECT clear_count FROM stage_clears WHERE user_id = ?1 AND stage_id = ?2",
                        {user, stageId})
               .value_or(0) > 0;
}

// Fills the part that the stage records of the boss defeat and point-collection events share; the
// caller adds what is particular to its own.
void fillSimple(Call& call, int64_t user, const EventTerm& term, const GM::cStageBaseData& stage,
                Network::cStageSimpleInfo& info) {
    info.stage_id = stage.stageId;
    info.start_date = call.timeText(term.start);
    // The term's end is the first second outside it, so the last second inside is shown: a term
    // that ends at midnight reads 23:59:59 of the day before.
    info.end_date = call.timeText(term.end - 1);
    info.result_rank = bestRankOf(call, user, stage.stageId);
    info.stamina = stage.stamina;
    info.stamina_cleared = stage.staminaCleared;
}

// The reward tiers of a board, in table order: one tier a band of places, with its items.
std::vector<Network::cWeeklyRankingRewardInfo> rewardTiers(const Call& call, int64_t key,
                                                           GM::eRewardType type) {
    // Each master row holds one item, and rows with the same bounds are gathered into one tier:
    // two rows for places 1 to 1 and one for 2 to 10 give two tiers, the first with two items.
    // Tiers keep the order in which their bounds first appear.
    std::vector<Network::cWeeklyRankingRewardInfo> tiers;
    for (const auto& row : call.master.stages.rankingReward) {
        if (row.stageId != key || row.type != type) continue;
        auto tier = std::find_if(tiers.begin(), tiers.end(), [&](const auto& t) {
            return t.min_value == row.minValue && t.max_value == row.maxValue;
        });
        if (tier == tiers.end()) {
            tiers.push_back({});
            // The iterator is taken again after push_back, which may have moved the tiers and left
            // the old one dangling.
            tier = tiers.end() - 1;
            tier->min_value = row.minValue;
            tier->max_value = row.maxValue;
        }
        Network::cItemInfo item;
        item.item_category = row.item.category;
        item.item_id = row.item.id;
        item.item_count = row.item.count;
        tier->item_list.push_back(item);
    }
    return tiers;
}

// A board as an event reply carries it: the user's own entry, the players around and the tiers.
template <class Info>
Info boardInfo(Call& call, int64_t user, int64_t boardId, int64_t day, Board board, int64_t rewardKey,
               GM::eRewardType rewardType) {
    // Info can be any record with these four fields, which lets the time, score and point boards
    // share the code. The board id and the reward key are separate parameters, though the callers
    // here pass the same id for both.
    Info info;
    info.user_info = ownEntry(call, boardId, day, board, user);
    info.near_rank_user = nearEntries(call, boardId, day, board, user, kNearPlaces);
    info.ranking_reward = rewardTiers(call, rewardKey, rewardType);
    info.ranking = boardRanking(call, boardId, day, board, user);
    return info;
}

// A board that a request names but no event holds (a day outside the term, a stage of no open
// event): the user unranked, no rankers.
template <class Info>
Info noBoard(Call& call, int64_t user) {
    // Only the user's entry is filled; the lists and tiers keep their default state. The caller
    // gets a normal reply, not an error.
    Info info;
    info.user_info = unrankedEntry(call, user);
    return info;
}

// The day of a daily board that a request names: the local midnight of its "yyyy-MM-dd", when that
// day lies within the event's term and has begun; nothing for any other text.
std::optional<int64_t> boardDay(const Call& call, const EventTerm& term, const std::string& date) {
    // A longer text is turned away before the time is appended, so a date that already carries a
    // time is not read.
    if (date.size() > 10) return std::nullopt;
    const auto day = readDateTime(date + " 00:00:00");
    // A day counts if any part of it lies in the term. For a term from noon on the 10th to noon on
    // the 12th, the 9th is out because it ends at the midnight before the start, the 10th to the
    // 12th are in, and the 13th begins too late. The last test drops days still to come.
    if (!day || *day + kDaySeconds <= term.start || *day >= term.end || *day > call.now) return std::nullopt;
    return day;
}

// The stage of an event's difficulty (its stage id modulo 100).
const GM::cStageBaseData* stageOfDifficulty(const Call& call, const EventTerm& term,
                                            GM::eDifficulty difficulty) {
    // A stage id ending in 03 is the one for difficulty 3. The first match in table order is
    // taken, and null tells the caller that the event has no such stage.
    for (const auto* stage : stagesOf(call, term))
        if (stage->stageId % 100 == static_cast<int64_t>(difficulty)) return stage;
    return nullptr;
}

// A day's board of one difficulty of a time-attack or score event.
template <class Ranking>
Ranking dailyStageBoard(Call& call, const Network::cGetEventInfo& request, C category, Board board) {
    // An event that is not open is refused by openEvent, while a bad date or an unknown difficulty
    // in an open event gives the empty board. Both tests must come before the day and the stage
    // are dereferenced.
    const int64_t user = call.user(request.user_id);
    const EventTerm term = openEvent(call, category, request.event_id, false);
    const auto day = boardDay(call, term, request.date);
    const auto* stage = stageOfDifficulty(call, term, request.difficulty);
    if (!day || !stage) return noBoard<Ranking>(call, user);
    return boardInfo<Ranking>(call, user, stage->stageId, *day, board, stage->stageId,
                              GM::eRewardType::RankingDaily);
}

// Returns copies, in table order, because the reply carries the rows themselves; a stage without
// conditions gives an empty list.
std::vector<GM::cStageConditionData> conditionsOf(const Call& call, int64_t stageId) {
    std::vector<GM::cStageConditionData> out;
    for (const auto& row : call.master.stages.condition)
        if (row.stageId == stageId) out.push_back(row);
    return out;
}

std::vector<GM::cStageRequireData> requiresOf(const Call& call, int64_t stageId) {
    std::vector<GM::cStageRequireData> out;
    for (const auto& row : call.master.stages.require)
        if (row.stageId == stageId) out.push_back(row);
    return out;
}

// The stages of a time-attack or score event, each with its own total and daily board.
template <class Reply, class Stage, class Ranking>
Reply rankedStages(Call& call, int64_t user, C category, int64_t asked, Board board) {
    // Reply, Stage and Ranking are the record types of one event kind, and the category and board
    // passed in must belong to the same kind; the compiler does not check that they agree.
    const EventTerm term = openEvent(call, category, asked, false);
    Reply reply;
    reply.start_date = call.timeText(term.start);
    reply.end_date = call.timeText(term.end - 1);
    // Read once before the loop, so every stage of the reply shows the same day's board.
    const int64_t today = call.dayStart();
    for (const auto* stage : stagesOf(call, term)) {
        Stage info;
        info.stage_id = stage->stageId;
        info.start_date = reply.start_date;
        info.end_date = reply.end_date;
        info.condition = conditionsOf(call, stage->stageId);
        info.stage_require = requiresOf(call, stage->stageId);
        // Day 0 selects the board over the whole term, with the total tiers; the next call takes
        // today's board of the same stage with the daily tiers.
        info.total_ranking_info = boardInfo<Ranking>(call, user, stage->stageId, 0, board, stage->stageId,
                                                     GM::eRewardType::RankingTotal);
        info.daily_ranking_info = boardInfo<Ranking>(call, user, stage->stageId, today, board, stage->stageId,
                                                     GM::eRewardType::RankingDaily);
        reply.stage_list.push_back(std::move(info));
    }
    return reply;
}

Network::cDefeatBossEventInfo defeatBossInfo(Call& call, int64_t user, int64_t chapter) {
    // This event is named by its chapter, so the number is not reduced to an event id as for the
    // other kinds.
    const EventTerm term = openEvent(call, C::Punitive, chapter, true);
    Network::cDefeatBossEventInfo reply;
    reply.start_date = call.timeText(term.start);
    reply.end_date = call.timeText(term.end - 1);
    int64_t target = 0;
    for (const auto* stage : stagesOf(call, term)) {
        Network::cDefeatBossStageInfo info;
        fillSimple(call, user, term, *stage, info);
        for (const auto& row : call.master.stages.punitive)
            if (row.stageId == stage->stageId) info.win_unit_id = static_cast<int64_t>(row.winUnitId);
        // The unit shown for the event is the first one won in stage order: if the stages give 0,
        // 501 and 502, the target is 501 and later stages leave it alone.
        if (target == 0) target = info.win_unit_id;
        reply.stage_list.push_back(info);
    }
    // The preview is made from the master data with just the unit id set, so it does not depend on
    // whether the user owns the unit.
    Network::cUnitData asked;
    asked.unit_id = target;
    reply.defeat_target_unit_data = previewUnit(call.master, asked);
    return reply;
}

Network::cPointRankingEventInfo pointRankingInfo(Call& call, int64_t user, int64_t asked) {
    const EventTerm term = openEvent(call, C::Ranking, asked, false);
    const int64_t eventId = term.eventId();
    Network::cPointRankingEventInfo reply;
    reply.start_date = call.timeText(term.start);
    reply.end_date = call.timeText(term.end - 1);
    // The stages come from the ranking table and not from stagesOf, as that table holds the boss
    // level and key cost sent with each.
    for (const auto& row : call.master.stages.ranking) {
        if (row.eventId != eventId) continue;
        Network::cPointRankingStageInfo stage;
        stage.event_id = eventId;
        stage.boss_level = row.bossLevel;
        stage.stage_id = row.stageId;
        stage.rengoku_key = row.rengokuKey;
        reply.stage_list.push_back(stage);
        reply.boss_max_level = std::max<int64_t>(reply.boss_max_level, row.bossLevel);
        // The highest level cleared counts, even with gaps below it: of levels 1 to 5 with 1, 2
        // and 4 cleared, the reply carries 5 as the highest there is and 4 as the user's.
        if (cleared(call, user, row.stageId))
            reply.current_boss_max_level = std::max<int64_t>(reply.current_boss_max_level, row.bossLevel);
    }
    // All boss levels feed one board, so both boards and their reward tiers are keyed by the event
    // id and not by a stage.
    reply.total_ranking_info = boardInfo<Network::cPointRankingInfo>(call, user, eventId, 0, Board::Point,
                                                                     eventId, GM::eRewardType::RankingTotal);
    reply.daily_ranking_info = boardInfo<Network::cPointRankingInfo>(
        call, user, eventId, call.dayStart(), Board::Point, eventId, GM::eRewardType::RankingDaily);
    // What is left of today's allowance, not a count of items held.
    reply.remain_item_count = eventKeysLeft(call, user, eventId);
    return reply;
}

// The banner id is the first stage's id rounded down to a multiple of kStageOrderStep by integer
// division; were the step 10, stage 123 would give 120. An event without stages keeps the default
// banner id, which is why the list is tested before its front is read.
Network::cGetPointEventInfo pointCollectionInfo(Call& call, int64_t user, int64_t asked) {
    const EventTerm term = openEvent(call, C::GetPoint, asked, false);
    Network::cGetPointEventInfo reply;
    reply.start_date = call.timeText(term.start);
    reply.end_date = call.timeText(term.end - 1);
    for (const auto* stage : stagesOf(call, term)) {
        Network::cGetPointStageInfo info;
        fillSimple(call, user, term, *stage, info);
        reply.stage_list.push_back(info);
    }
    reply.point_info.event_id = term.eventId();
    // The points held: those collected less those the exchange counter has spent.
    reply.point_info.point = eventPoints(call, user, term.eventId());
    // The banner of the event's first stage group.
    if (!reply.stage_list.empty())
        reply.banner_id = reply.stage_list.front().stage_id / kStageOrderStep * kStageOrderStep;
    return reply;
}

}  // namespace

// Keys are stored as spent per day, so nothing has to be reset: a new day has no row yet, reads as
// 0 spent and gives the whole allowance. The floor of 0 covers a day on which more was spent than
// the allowance now permits.
int64_t eventKeysLeft(Call& call, int64_t user, int64_t eventId) {
    const int64_t spent =
        call.store
            .integer("SELECT spent FROM event_keys WHERE user_id = ?1 AND event_id = ?2 AND day = ?3",
                     {user, eventId, call.dayStart()})
            .value_or(0);
    return std::max<int64_t>(kDailyEventKeys - spent, 0);
}

// Charges today's keys for a stage. Stages of other categories, and ranking stages with no cost,
// return without touching the store, so it can be called for any stage. It does not look at
// whether the event is open.
void spendEventKeys(Call& call, int64_t user, const GM::cStageBaseData& stage) {
    if (stage.category != C::Ranking) return;
    const int64_t eventId = eventIdOf(stage.stageId);
    int64_t cost = 0;
    for (const auto& row : call.master.stages.ranking)
        if (row.stageId == stage.stageId) cost = row.rengokuKey;
    if (cost <= 0) return;
    // Tested before the write, so a refusal spends nothing. With 3 keys left and a cost of 2, the
    // first entry leaves 1 and the second is refused.
    if (eventKeysLeft(call, user, eventId) < cost) refuse(cErrorCode::Error_ItemNotEnough);
    // The first spending of the day inserts the row and later ones add to it. This needs a unique
    // key on user, event and day, the same three that eventKeysLeft reads by.
    call.store.run(
        "INSERT INTO event_keys (user_id, event_id, day, spent) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (user_id, event_id, day) DO UPDATE SET spent = spent + ?4",
        {user, eventId, call.dayStart(), cost});
}

int64_t eventClearPoints(const Call& call, const GM::cStageBaseData& stage) {
    constexpr int64_t kPointsPerDifficulty = 100;
    // The points grow with the stage's place in its group, the remainder of its id: the third
    // stage gives 3 * 100 = 300.
    if (stage.category == C::GetPoint) return kPointsPerDifficulty * (stage.stageId % kStageOrderStep);
    if (stage.category != C::Ranking) return 0;
    // Ranking stages take their points from the master row instead; a stage without a row there
    // gives 0, like one of any other category.
    for (const auto& row : call.master.stages.ranking)
        if (row.stageId == stage.stageId) return row.point;
    return 0;
}

// Each handler passes the request's user id through call.user and works with the id that returns.
// Two categories have similar names: Ranking is the point-ranking event with boss levels, Ranking2
// the score event.
void addEventActions(Router& router) {
    namespace A = Network::Actions::Event;
    router.on(A::getDefeatBossEventInfo, Access::Session,
              [](Call& call, const Network::cGetEventInfo& request) {
                  // The event_id field carries a chapter here, or 0 for the first open event.
                  return defeatBossInfo(call, call.user(request.user_id), request.event_id);
              });
    router.on(A::getPointRankingEventInfo, Access::Session,
              [](Call& call, const Network::cGetEventInfo& request) {
                  return pointRankingInfo(call, call.user(request.user_id), request.event_id);
              });
    router.on(A::getTimeAttackEventInfo, Access::Session,
              [](Call& call, const Network::cGetEventInfo& request) {
                  return rankedStages<Network::cTimeAttackEventInfo, Network::cTimeAttackStageInfo,
                                      Network::cTimeAttackRankingInfo>(
                      call, call.user(request.user_id), C::TimeAttack, request.event_id, Board::Time);
              });
    router.on(A::getScoreRankingEventInfo, Access::Session,
              [](Call& call, const Network::cGetEventInfo& request) {
                  return rankedStages<Network::cScoreRankingEventInfo, Network::cScoreRankingStageInfo,
                                      Network::cScoreRankingInfo>(
                      call, call.user(request.user_id), C::Ranking2, request.event_id, Board::Score);
              });
    router.on(A::getDailyTimeAttackRankingInfo, Access::Session,
              [](Call& call, const Network::cGetEventInfo& request) {
                  return dailyStageBoard<Network::cTimeAttackRankingInfo>(call, request, C::TimeAttack,
                                                                          Board::Time);
              });
    router.on(
        A::getDailyScoreRankingInfo, Access::Session, [](Call& call, const Network::cGetEventInfo& request) {
            return dailyStageBoard<Network::cScoreRankingInfo>(call, request, C::Ranking2, Board::Score);
        });
    router.on(A::getScoreRankingInfo, Access::Session,
              [](Call& call, const Network::cGetStageInfoParameter& request) {
                  const int64_t user = call.user(request.user_id);
                  // The stage is looked for in every open score event and must match exactly. With
                  // no match the user gets an unranked entry, where the event requests that go
                  // through openEvent would refuse.
                  for (const auto& term : openEvents(call, C::Ranking2))
                      for (const auto* stage : stagesOf(call, term))
                          if (stage->stageId == request.stage_id)
                              return boardInfo<Network::cScoreRankingInfo>(call, user, stage->stageId, 0,
                                                                           Board::Score, stage->stageId,
                                                                           GM::eRewardType::RankingTotal);
                  return noBoard<Network::cScoreRankingInfo>(call, user);
              });
    router.on(A::getDailyPointRankingInfo, Access::Session,
              [](Call& call, const Network::cGetEventInfo& request) {
                  const int64_t user = call.user(request.user_id);
                  // Points are ranked for the event as a whole, so this request needs no
                  // difficulty and has no stage to look up, unlike dailyStageBoard.
                  const EventTerm term = openEvent(call, C::Ranking, request.event_id, false);
                  const auto day = boardDay(call, term, request.date);
                  if (!day) return noBoard<Network::cPointRankingInfo>(call, user);
                  return boardInfo<Network::cPointRankingInfo>(call, user, term.eventId(), *day, Board::Point,
                                                               term.eventId(), GM::eRewardType::RankingDaily);
              });
    router.on(A::getPointGetEventInfo, Access::Session,
              [](Call& call, const Network::cGetEventInfo& request) {
                  return pointCollectionInfo(call, call.user(request.user_id), request.event_id);
              });
}

}  // namespace Braxo::Local
