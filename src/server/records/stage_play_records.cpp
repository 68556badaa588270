/*
 * Builds the stage-start request from a layout's entry rows, registers the fields of the stage
 * start, end and result records with the reflection type, and answers lookups on the replies. For
 * a start, the constructor reads the new-item marks and hands the rows to sortEntries, which
 * spreads them over six arrays. On the reply side, cStartStageResponse finds enemy and boss
 * parameters by linear search, and both it and cStageResultInfo can turn their drop lists into
 * other forms. The query methods are const and cache nothing, so each call works from the lists as
 * they stand.
 */
#include "server/records/stage_play_records.h"

#include "server/records/record_services.h"

namespace Braxo::Network {

namespace {

// Entry-table categories 0 to 6 are sorted; 0 (none) is not sent, nor is any other category.
constexpr int kLastSentCategory = 6;

}  // namespace

// This constructor leaves continue_count at 0, where the four-argument one takes it from the
// caller. An absent consumeItemList stays absent. The span in entries is read during construction
// and not stored, so the caller's rows need not outlive the call.
cStartStageParameter::cStartStageParameter(int64_t userId, int64_t stageId, int32_t partyId,
                                           std::span<const cStageEntry> entries,
                                           std::optional<std::vector<cConsumeItemInfo>> consumeItemList,
                                           int64_t bossLevel)
    : user_id(userId),
      stage_id(stageId),
      party_id(partyId),
      continue_count(0),
      consume_item_list(std::move(consumeItemList)),
      boss_level(bossLevel) {
    // The marks are fetched once, so all four flags come from the same answer.
    const RecordServices::NewListMarks marks = RecordServices::newListMarks();
    is_open_unit_list = marks.unitList;
    is_look_weapon_list = marks.weaponList;
    is_look_protecter_list = marks.protecterList;
    is_look_accessory_list = marks.accessoryList;
    sortEntries(entries);
}

// One pass appends each row to the bucket of its category, which keeps the table's order and any
// duplicate rows. Rows (category 1, kind 10, level 5), (2, 7, 3), (1, 11, 5) give entry_enemy (10,
// 5), (11, 5) and entry_boss (7, 3), with the other four arrays present but empty.
void cStartStageParameter::sortEntries(std::span<const cStageEntry> entries) {
    // One slot more than the last category, so that a category is its own index. Slot 0 collects
    // the rows of category 0 and is dropped with the local array.
    std::vector<cEntryInfo> buckets[kLastSentCategory + 1];
    for (const cStageEntry& row : entries) {
        // This check must come before the indexing below: a category of -1 or 7 would reach
        // outside the seven buckets. Such rows are skipped without an error.
        if (row.category < 0 || row.category > kLastSentCategory) continue;
        buckets[row.category].emplace_back(row.kind, row.level);
    }
    // Assigning a vector gives the optional a value even when the bucket is empty, so after a
    // start all six arrays are present, unlike the absent ones of a default-constructed request. A
    // further category needs a higher kLastSentCategory, a member, a move here and a line in
    // describe.
    entry_enemy = std::move(buckets[1]);
    entry_boss = std::move(buckets[2]);
    entry_map_gimmick = std::move(buckets[3]);
    entry_monster_gimmick = std::move(buckets[4]);
    special_spec = std::move(buckets[5]);
    entry_stage_gimmick = std::move(buckets[6]);
}

// The registered name is a string of its own, so renaming a member does not rename the field, and
// a new member stays unregistered until it gets a line here.
void cStartStageParameter::describe(Type<cStartStageParameter>& type) {
    type.field("user_id", &cStartStageParameter::user_id);
    type.field("stage_id", &cStartStageParameter::stage_id);
    type.field("party_id", &cStartStageParameter::party_id);
    type.field("continue_count", &cStartStageParameter::continue_count);
    type.field("consume_item_list", &cStartStageParameter::consume_item_list);
    type.field("entry_enemy", &cStartStageParameter::entry_enemy);
    type.field("entry_boss", &cStartStageParameter::entry_boss);
    type.field("entry_map_gimmick", &cStartStageParameter::entry_map_gimmick);
    type.field("entry_monster_gimmick", &cStartStageParameter::entry_monster_gimmick);
    type.field("special_spec", &cStartStageParameter::special_spec);
    type.field("entry_stage_gimmick", &cStartStageParameter::entry_stage_gimmick);
    type.field("is_open_unit_list", &cStartStageParameter::is_open_unit_list);
    type.field("is_look_weapon_list", &cStartStageParameter::is_look_weapon_list);
    type.field("is_look_protecter_list", &cStartStageParameter::is_look_protecter_list);
    type.field("is_look_accessory_list", &cStartStageParameter::is_look_accessory_list);
    type.field("boss_level", &cStartStageParameter::boss_level);
}

// Both enemy_param and boss_param of cEndStageParameter hold this type, so a change here affects
// the two lists alike.
void cStagePlayEnemy::describe(Type<cStagePlayEnemy>& type) {
    type.field("id", &cStagePlayEnemy::id);
    type.field("element", &cStagePlayEnemy::element);
    type.field("family", &cStagePlayEnemy::family);
    type.field("level", &cStagePlayEnemy::level);
    type.field("attack", &cStagePlayEnemy::attack);
    type.field("life", &cStagePlayEnemy::life);
    type.field("coin", &cStagePlayEnemy::coin);
    type.field("score", &cStagePlayEnemy::score);
    type.field("part", &cStagePlayEnemy::part);
}

// Several names here are in camel case, unlike the underscored names of the requests around them;
// the strings have to keep that spelling if the fields are to keep their names.
void cStagePlayUnit::describe(Type<cStagePlayUnit>& type) {
    type.field("id", &cStagePlayUnit::id);
    type.field("unitClass", &cStagePlayUnit::unitClass);
    type.field("family", &cStagePlayUnit::family);
    type.field("element", &cStagePlayUnit::element);
    type.field("level", &cStagePlayUnit::level);
    type.field("attack", &cStagePlayUnit::attack);
    type.field("life", &cStagePlayUnit::life);
    type.field("shot", &cStagePlayUnit::shot);
    type.field("actionSkill", &cStagePlayUnit::actionSkill);
    type.field("actionParam", &cStagePlayUnit::actionParam);
    type.field("coolSpeedOfSkill", &cStagePlayUnit::coolSpeedOfSkill);
    type.field("waitShotTimeOfSkill1", &cStagePlayUnit::waitShotTimeOfSkill1);
    type.field("coolDownTimeOfSkill1", &cStagePlayUnit::coolDownTimeOfSkill1);
    type.field("bomb", &cStagePlayUnit::bomb);
    type.field("bombParam", &cStagePlayUnit::bombParam);
    type.field("coolSpeedOfBomb", &cStagePlayUnit::coolSpeedOfBomb);
}

// Lists just what this struct adds: play_info and play_info_index belong to cSendCheckParam, whose
// own describe registers them. The eight-value constructor does not set time_up, the item lists,
// the challenge info, the damage and parameter lists or the two counts, so these hold their
// defaults until the caller fills them.
void cEndStageParameter::describe(Type<cEndStageParameter>& type) {
    type.field("user_id", &cEndStageParameter::user_id);
    type.field("stage_id", &cEndStageParameter::stage_id);
    type.field("party_id", &cEndStageParameter::party_id);
    type.field("boss_clear_time", &cEndStageParameter::boss_clear_time);
    type.field("get_coin", &cEndStageParameter::get_coin);
    type.field("combo_count", &cEndStageParameter::combo_count);
    type.field("score", &cEndStageParameter::score);
    type.field("time_up", &cEndStageParameter::time_up);
    type.field("get_point", &cEndStageParameter::get_point);
    type.field("drop_item", &cEndStageParameter::drop_item);
    type.field("treasure_item", &cEndStageParameter::treasure_item);
    type.field("challenge_info", &cEndStageParameter::challenge_info);
    type.field("down_unit_count", &cEndStageParameter::down_unit_count);
    type.field("unit_damage_given", &cEndStageParameter::unit_damage_given);
    type.field("enemy_param", &cEndStageParameter::enemy_param);
    type.field("boss_param", &cEndStageParameter::boss_param);
    type.field("unit_param", &cEndStageParameter::unit_param);
    type.field("play_info_count", &cEndStageParameter::play_info_count);
}

// Both id and level must match exactly, with no nearest level and no use of enemy_level_correct:
// with levels 3 and 5 listed for an id, asking for 4 gives null. The result points into
// enemy_param_list, so it is valid only while this response lives and the list is not changed.
const cEnemyParam* cStartStageResponse::getEnemyParam(int32_t id, int32_t level) const {
    for (const auto& param : enemy_param_list)
        if (param.enemy_id == id && param.level == level) return &param;
    return nullptr;
}

// Matches by id alone, so of two records with the same boss_id the later one is never reached.
// Every successful call runs convert() again; an unknown id gives a null pointer.
std::shared_ptr<GM::cBossParam> cStartStageResponse::getBossParam(int32_t id) const {
    for (const auto& param : boss_param_list)
        if (param.boss_id == id) return param.convert();
    return nullptr;
}

std::optional<std::vector<cItemInfo>> cStartStageResponse::ConvertDropList() const {
    // An empty list becomes no value, so a caller that gets a list can count on at least one item
    // in it.
    if (drop_list.empty()) return std::nullopt;
    std::vector<cItemInfo> items;
    items.reserve(drop_list.size());
    // The limit is passed as the item count: a drop with drop_limit 3 becomes one item with
    // item_count 3, not three items. Drops of the same item are not merged.
    for (const auto& drop : drop_list) items.push_back(drop.convert(drop.drop_limit));
    return items;
}

// Names only the fields declared in this class; those of the base GM::cStageBaseData are not
// repeated.
void cStartStageResponse::describe(Type<cStartStageResponse>& type) {
    type.field("drop_list", &cStartStageResponse::drop_list);
    type.field("enemy_param_list", &cStartStageResponse::enemy_param_list);
    type.field("boss_param_list", &cStartStageResponse::boss_param_list);
    type.field("gimmick_param_list", &cStartStageResponse::gimmick_param_list);
    type.field("treasure_list", &cStartStageResponse::treasure_list);
    type.field("condition_list", &cStartStageResponse::condition_list);
    type.field("enemy_level_correct", &cStartStageResponse::enemy_level_correct);
    type.field("infinite_treasure_list", &cStartStageResponse::infinite_treasure_list);
    type.field("battle_count", &cStartStageResponse::battle_count);
}

// The same record serves the user, the units and the follow monsters in cStageResultInfo, so a
// field added here appears in all three places.
void cStageResultExpInfo::describe(Type<cStageResultExpInfo>& type) {
    type.field("unit_id", &cStageResultExpInfo::unit_id);
    type.field("before_level", &cStageResultExpInfo::before_level);
    type.field("before_exp", &cStageResultExpInfo::before_exp);
    type.field("before_exp_rate", &cStageResultExpInfo::before_exp_rate);
    type.field("level", &cStageResultExpInfo::level);
    type.field("exp", &cStageResultExpInfo::exp);
    type.field("exp_rate", &cStageResultExpInfo::exp_rate);
    type.field("element", &cStageResultExpInfo::element);
    type.field("rarity", &cStageResultExpInfo::rarity);
    // The trailing underscore avoids the C++ keyword, and the registered name carries it too.
    type.field("class_", &cStageResultExpInfo::class_);
    type.field("direction_param", &cStageResultExpInfo::direction_param);
}

// Tells two cases apart: no drop list gives no value, while a list without units or stones gives
// an empty vector. ConvertDropList differs, as it returns no value for an empty list.
std::optional<std::vector<cGetNewUnitInfo>> cStageResultInfo::getNewUnitList() const {
    if (!drop_list) return std::nullopt;
    std::vector<cGetNewUnitInfo> out;
    for (const cItemInfo& item : *drop_list) {
        // An item is kept if either pointer is set, so no entry has both null. Of a plain item, a
        // unit and a stone, the last two remain, each with its other pointer null.
        if (!item.unit_info && !item.strength_stone) continue;
        // The order follows the members of cGetNewUnitInfo, unit first. The pointers are shared
        // with the drop list, so the objects are not duplicated.
        out.push_back({item.unit_info, item.strength_stone});
    }
    return out;
}

void cStageResultInfo::describe(Type<cStageResultInfo>& type) {
    type.field("boss_clear_time", &cStageResultInfo::boss_clear_time);
    type.field("get_coin", &cStageResultInfo::get_coin);
    type.field("combo_count", &cStageResultInfo::combo_count);
    type.field("result_rank", &cStageResultInfo::result_rank);
    type.field("user_level", &cStageResultInfo::user_level);
    type.field("user_exp", &cStageResultInfo::user_exp);
    type.field("user_stamina", &cStageResultInfo::user_stamina);
    type.field("reward_list", &cStageResultInfo::reward_list);
    type.field("first_reward_list", &cStageResultInfo::first_reward_list);
    // Registered as an optional, unlike the reward lists above, and getNewUnitList depends on that
    // difference.
    type.field("drop_list", &cStageResultInfo::drop_list);
    type.field("get_unit_direction_list", &cStageResultInfo::get_unit_direction_list);
    type.field("score", &cStageResultInfo::score);
    type.field("is_high_score", &cStageResultInfo::is_high_score);
    type.field("user_exp_info", &cStageResultInfo::user_exp_info);
    type.field("unit_exp_info", &cStageResultInfo::unit_exp_info);
    type.field("follow_monster_exp_info", &cStageResultInfo::follow_monster_exp_info);
    type.field("adventure_release_state", &cStageResultInfo::adventure_release_state);
    type.field("daily_release_state", &cStageResultInfo::daily_release_state);
    type.field("before_result_rank", &cStageResultInfo::before_result_rank);
    type.field("user_exp_param", &cStageResultInfo::user_exp_param);
    type.field("custom_skill_list", &cStageResultInfo::custom_skill_list);
    type.field("higher_score", &cStageResultInfo::higher_score);
    type.field("score_rank", &cStageResultInfo::score_rank);
    type.field("score_rank_delta", &cStageResultInfo::score_rank_delta);
    type.field("add_point", &cStageResultInfo::add_point);
    type.field("total_point", &cStageResultInfo::total_point);
    type.field("point_rank", &cStageResultInfo::point_rank);
    type.field("point_rank_delta", &cStageResultInfo::point_rank_delta);
    type.field("is_add_point_new_record", &cStageResultInfo::is_add_point_new_record);
    type.field("is_first_clear", &cStageResultInfo::is_first_clear);
    type.field("daily_point_rank_info", &cStageResultInfo::daily_point_rank_info);
    type.field("total_point_rank_info", &cStageResultInfo::total_point_rank_info);
    type.field("daily_time_rank_info", &cStageResultInfo::daily_time_rank_info);
    type.field("total_time_rank_info", &cStageResultInfo::total_time_rank_info);
    // The score pair is spelled ranking_info where the point and time pairs have rank_info.
    type.field("daily_score_ranking_info", &cStageResultInfo::daily_score_ranking_info);
    type.field("total_score_ranking_info", &cStageResultInfo::total_score_ranking_info);
    type.field("get_point_info", &cStageResultInfo::get_point_info);
    type.field("current_floor", &cStageResultInfo::current_floor);
    type.field("infinite_try_reward", &cStageResultInfo::infinite_try_reward);
    type.field("next_checkpoint_floor", &cStageResultInfo::next_checkpoint_floor);
    type.field("infinite_try_next_reward", &cStageResultInfo::infinite_try_next_reward);
    type.field("max_floor", &cStageResultInfo::max_floor);
    type.field("message_user_level_up", &cStageResultInfo::message_user_level_up);
    type.field("message_result_end", &cStageResultInfo::message_result_end);
}

}  // namespace Braxo::Network
