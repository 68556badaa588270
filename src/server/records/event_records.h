// The state of a running event of each kind (score ranking, point ranking, defeat boss, time attack,
// endless floors, point collection) and the request that asks for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/reflect/type.h"
#include "server/records/item_records.h"
#include "server/records/master_types.h"
#include "server/records/ranking_records.h"
#include "server/records/record_dates.h"
#include "server/records/stage_records.h"
#include "server/records/unit_records.h"
#include "server/request_param_base.h"

namespace Braxo::Network {

// One request serves two kinds of question: the state of an event by its id, or a board by day and
// difficulty. The constructor chosen decides which members are filled, and the others keep their
// defaults.
struct cGetEventInfo : cRequestParamBase {
    BRAXO_RECORD(cGetEventInfo, cRequestParamBase)
    int64_t user_id = 0;
    // Stays 0 when the request is built from a day and a difficulty.
    int64_t event_id = 0;
    std::string date;  // the day of a daily board
    GM::eDifficulty difficulty = GM::eDifficulty::None;

    // Has to be written out, because the other constructors suppress the implicit default one.
    cGetEventInfo() = default;
    cGetEventInfo(int64_t userId, int64_t eventId) : user_id(userId), event_id(eventId) {}
    // The day is taken by value and moved into date, so a caller passing a temporary pays for no
    // copy.
    cGetEventInfo(int64_t userId, std::string day, GM::eDifficulty level)
        : user_id(userId), date(std::move(day)), difficulty(level) {}

    // Registers all four fields whichever constructor was used, including those left at their
    // defaults.
    static void describe(Type<cGetEventInfo>& type) {
        type.field("user_id", &cGetEventInfo::user_id);
        type.field("event_id", &cGetEventInfo::event_id);
        type.field("date", &cGetEventInfo::date);
        type.field("difficulty", &cGetEventInfo::difficulty);
    }
};

// Each stage has its own period and its own total and daily boards, unlike the point ranking,
// which holds both boards once for the whole event.
struct cScoreRankingStageInfo {
    int64_t stage_id = 0;
    std::string start_date;
    std::string end_date;
    std::vector<GM::cStageConditionData> condition;
    std::vector<GM::cStageRequireData> stage_require;
    cScoreRankingInfo total_ranking_info;
    cScoreRankingInfo daily_ranking_info;

    static void describe(Type<cScoreRankingStageInfo>& type) {
        type.field("stage_id", &cScoreRankingStageInfo::stage_id);
        type.field("start_date", &cScoreRankingStageInfo::start_date);
        type.field("end_date", &cScoreRankingStageInfo::end_date);
        type.field("condition", &cScoreRankingStageInfo::condition);
        type.field("stage_require", &cScoreRankingStageInfo::stage_require);
        type.field("total_ranking_info", &cScoreRankingStageInfo::total_ranking_info);
        type.field("daily_ranking_info", &cScoreRankingStageInfo::daily_ranking_info);
    }
};

// The event's period stands beside the periods of its stages, and nothing here checks that one
// lies within the other.
struct cScoreRankingEventInfo {
    std::string start_date;
    std::string end_date;
    std::vector<cScoreRankingStageInfo> stage_list;

    static void describe(Type<cScoreRankingEventInfo>& type) {
        type.field("start_date", &cScoreRankingEventInfo::start_date);
        type.field("end_date", &cScoreRankingEventInfo::end_date);
        type.field("stage_list", &cScoreRankingEventInfo::stage_list);
    }
};

// Mirrors cScoreRankingStageInfo field by field except for the type of the two boards. The types
// are unrelated, so a change to the common fields has to be made in both.
struct cTimeAttackStageInfo {
    int64_t stage_id = 0;
    std::string start_date;
    std::string end_date;
    std::vector<GM::cStageConditionData> condition;
    std::vector<GM::cStageRequireData> stage_require;
    cTimeAttackRankingInfo total_ranking_info;
    cTimeAttackRankingInfo daily_ranking_info;

    static void describe(Type<cTimeAttackStageInfo>& type) {
        type.field("stage_id", &cTimeAttackStageInfo::stage_id);
        type.field("start_date", &cTimeAttackStageInfo::start_date);
        type.field("end_date", &cTimeAttackStageInfo::end_date);
        type.field("condition", &cTimeAttackStageInfo::condition);
        type.field("stage_require", &cTimeAttackStageInfo::stage_require);
        type.field("total_ranking_info", &cTimeAttackStageInfo::total_ranking_info);
        type.field("daily_ranking_info", &cTimeAttackStageInfo::daily_ranking_info);
    }
};

// The dates stay as text and there are no reader methods, so a caller that wants to compare them
// has to parse them first, for instance with readRecordDate.
struct cTimeAttackEventInfo {
    std::string start_date;
    std::string end_date;
    std::vector<cTimeAttackStageInfo> stage_list;

    static void describe(Type<cTimeAttackEventInfo>& type) {
        type.field("start_date", &cTimeAttackEventInfo::start_date);
        type.field("end_date", &cTimeAttackEventInfo::end_date);
        type.field("stage_list", &cTimeAttackEventInfo::stage_list);
    }
};

// Ties a boss level to the stage it is fought on. It has no dates or boards of its own; those
// belong to cPointRankingEventInfo.
struct cPointRankingStageInfo {
    int64_t event_id = 0;
    int64_t boss_level = 0;
    int64_t stage_id = 0;
    int64_t rengoku_key = 0;

    static void describe(Type<cPointRankingStageInfo>& type) {
        type.field("event_id", &cPointRankingStageInfo::event_id);
        type.field("boss_level", &cPointRankingStageInfo::boss_level);
        type.field("stage_id", &cPointRankingStageInfo::stage_id);
        type.field("rengoku_key", &cPointRankingStageInfo::rengoku_key);
    }
};

// Both boards cover the event as a whole, while stage_list only maps boss levels to stages.
struct cPointRankingEventInfo {
    std::string start_date;
    std::string end_date;
    std::vector<cPointRankingStageInfo> stage_list;
    cPointRankingInfo total_ranking_info;
    cPointRankingInfo daily_ranking_info;
    int64_t current_boss_max_level = 0;
    int64_t boss_max_level = 0;
    int64_t remain_item_count = 0;

    // The highest boss level the user may pick next.
    int64_t getBossMaxLevel() const {
        // One level above the current maximum, capped by the event's limit: with a limit of 10, a
        // current maximum of 4 gives 5 and one of 10 gives 10. Two zeros give 0.
        return current_boss_max_level < boss_max_level ? current_boss_max_level + 1 : boss_max_level;
    }

    // Defined in event_records.cpp; a new member has to be registered there as well.
    static void describe(Type<cPointRankingEventInfo>& type);
};

// A plain stage extended by one unit id. The shared stage members come from cStageSimpleInfo,
// which is also named to BRAXO_RECORD.
struct cDefeatBossStageInfo : cStageSimpleInfo {
    BRAXO_RECORD(cDefeatBossStageInfo, cStageSimpleInfo)
    int64_t win_unit_id = 0;

    // Lists only the member added here, not those of the base.
    static void describe(Type<cDefeatBossStageInfo>& type) {
        type.field("win_unit_id", &cDefeatBossStageInfo::win_unit_id);
    }
};

// The unit at stake is held once for the event, and each stage names a unit id of its own in
// win_unit_id.
struct cDefeatBossEventInfo {
    std::string start_date;
    std::string end_date;
    cUnitData defeat_target_unit_data;  // the unit to be won
    std::vector<cDefeatBossStageInfo> stage_list;

    // Read on every call; the minimum date for a text that is not a date.
    DateTime StartDate() const { return readRecordDate(start_date); }
    // Keeps no cached value, unlike cGachaInfo::GetEnd, so a changed end_date takes effect on the
    // next call.
    DateTime EndDate() const { return readRecordDate(end_date); }

    static void describe(Type<cDefeatBossEventInfo>& type) {
        type.field("start_date", &cDefeatBossEventInfo::start_date);
        type.field("end_date", &cDefeatBossEventInfo::end_date);
        type.field("defeat_target_unit_data", &cDefeatBossEventInfo::defeat_target_unit_data);
        type.field("stage_list", &cDefeatBossEventInfo::stage_list);
    }
};

// A boss defeated in a play, carried in the challenge tally.
struct cDefeatBossParam {
    int64_t boss_id = 0;
    int64_t defeat_count = 0;
    // Empty unless the caller supplies ids; the constructor does not compare its length with
    // defeat_count.
    std::vector<int64_t> unit_id_list;

    cDefeatBossParam() = default;
    // The list is taken by value and moved, so a caller that is done with its vector can hand it
    // over without a copy.
    cDefeatBossParam(int64_t bossId, int64_t count, std::vector<int64_t> unitIds)
        : boss_id(bossId), defeat_count(count), unit_id_list(std::move(unitIds)) {}

    static void describe(Type<cDefeatBossParam>& type) {
        type.field("boss_id", &cDefeatBossParam::boss_id);
        type.field("defeat_count", &cDefeatBossParam::defeat_count);
        type.field("unit_id_list", &cDefeatBossParam::unit_id_list);
    }
};

struct cInfiniteClearInfo {
    int64_t stage_id = 0;
    GM::eResultRank result_rank = GM::eResultRank::None;

    static void describe(Type<cInfiniteClearInfo>& type) {
        type.field("stage_id", &cInfiniteClearInfo::stage_id);
        type.field("result_rank", &cInfiniteClearInfo::result_rank);
    }
};

// Progress, cleared stages and the next reward of the endless event travel together in one record.
// The numbers are stored as received; no method here derives one from another.
struct cInfiniteEventInfo {
    std::string start_date;
    std::string end_date;
    int64_t current_floor = 0;
    int32_t battle_count = 0;
    std::vector<cInfiniteClearInfo> clear_info;
    std::vector<int64_t> check_point_list;
    std::vector<cItemInfo> next_point_rewards;
    int64_t next_point = 0;
    int64_t loop_floor_count = 0;
    int64_t max_lap_count = 0;

    // Defined in event_records.cpp, where every member above is registered by name.
    static void describe(Type<cInfiniteEventInfo>& type);
};

// A bundle of items under a numeric type, which is kept as a plain integer and not turned into an
// enum.
struct cInfiniteEventReward {
    std::vector<cItemInfo> check_point_rewards;
    int64_t type = 0;

    static void describe(Type<cInfiniteEventReward>& type) {
        type.field("check_point_rewards", &cInfiniteEventReward::check_point_rewards);
        // The parameter is also called type and hides the member; the qualified name in the
        // pointer still reaches the member.
        type.field("type", &cInfiniteEventReward::type);
    }
};

// Wraps the vector in a record so that the list has a field name to be registered under.
struct cInfiniteEventRewardList {
    std::vector<cInfiniteEventReward> reward_list;

    static void describe(Type<cInfiniteEventRewardList>& type) {
        type.field("reward_list", &cInfiniteEventRewardList::reward_list);
    }
};

struct cGetPointStageInfo : cStageSimpleInfo {
    // The type has no members of its own, so its describe registers nothing. Being distinct from
    // cStageSimpleInfo, it can gain fields without touching other stage lists.
    BRAXO_RECORD(cGetPointStageInfo, cStageSimpleInfo)
    static void describe(Type<cGetPointStageInfo>&) {}
};

// Starts at zero points, so a default record looks the same as an event in which nothing has been
// collected.
struct cEventPointInfo {
    int64_t event_id = 0;
    int64_t point = 0;

    static void describe(Type<cEventPointInfo>& type) {
        type.field("event_id", &cEventPointInfo::event_id);
        type.field("point", &cEventPointInfo::point);
    }
};

// Combines the period, the stages and the point total of a collection event.
struct cGetPointEventInfo {
    std::string start_date;
    std::string end_date;
    std::vector<cGetPointStageInfo> stage_list;
    cEventPointInfo point_info;
    int64_t banner_id = 0;

    // Parsed anew on each call, with the minimum date for a text that is not a date; a loop should
    // hold the result.
    DateTime StartDate() const { return readRecordDate(start_date); }
    DateTime EndDate() const { return readRecordDate(end_date); }

    static void describe(Type<cGetPointEventInfo>& type) {
        type.field("start_date", &cGetPointEventInfo::start_date);
        type.field("end_date", &cGetPointEventInfo::end_date);
        type.field("stage_list", &cGetPointEventInfo::stage_list);
        type.field("point_info", &cGetPointEventInfo::point_info);
        type.field("banner_id", &cGetPointEventInfo::banner_id);
    }
};

}  // namespace Braxo::Network
