/*
 * Registers the fields of the two event records whose describe is kept out of the header, pairing
 * each text name with a pointer to its member.
 */
#include "server/records/event_records.h"

namespace Braxo::Network {

// The names are plain strings, so renaming a member in the header does not change the name it is
// registered under.
void cPointRankingEventInfo::describe(Type<cPointRankingEventInfo>& type) {
    type.field("start_date", &cPointRankingEventInfo::start_date);
    type.field("end_date", &cPointRankingEventInfo::end_date);
    type.field("stage_list", &cPointRankingEventInfo::stage_list);
    type.field("total_ranking_info", &cPointRankingEventInfo::total_ranking_info);
    type.field("daily_ranking_info", &cPointRankingEventInfo::daily_ranking_info);
    type.field("current_boss_max_level", &cPointRankingEventInfo::current_boss_max_level);
    type.field("boss_max_level", &cPointRankingEventInfo::boss_max_level);
    type.field("remain_item_count", &cPointRankingEventInfo::remain_item_count);
}

// The member pointers carry the types, so a member whose type changes in the header is registered
// with the new type without an edit here.
void cInfiniteEventInfo::describe(Type<cInfiniteEventInfo>& type) {
    type.field("start_date", &cInfiniteEventInfo::start_date);
    type.field("end_date", &cInfiniteEventInfo::end_date);
    type.field("current_floor", &cInfiniteEventInfo::current_floor);
    type.field("battle_count", &cInfiniteEventInfo::battle_count);
    type.field("clear_info", &cInfiniteEventInfo::clear_info);
    type.field("check_point_list", &cInfiniteEventInfo::check_point_list);
    type.field("next_point_rewards", &cInfiniteEventInfo::next_point_rewards);
    type.field("next_point", &cInfiniteEventInfo::next_point);
    type.field("loop_floor_count", &cInfiniteEventInfo::loop_floor_count);
    type.field("max_lap_count", &cInfiniteEventInfo::max_lap_count);
}

}  // namespace Braxo::Network
