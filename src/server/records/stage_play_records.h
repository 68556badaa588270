// The records of a play: the stage requests, the stage start with its server-side battle parameters,
// continue, the stage end with its result, and the pieces of the play record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/type.h"
#include "server/records/battle_params.h"
#include "server/records/challenge_records.h"
#include "server/records/growth_records.h"
#include "server/records/item_records.h"
#include "server/records/master_types.h"
#include "server/records/ranking_records.h"
#include "server/records/stage_records.h"
#include "server/request_param_base.h"

namespace Braxo::Network {

struct cGetStageInfoParameter : cRequestParamBase {
    BRAXO_RECORD(cGetStageInfoParameter, cRequestParamBase)
    int64_t user_id = 0;
    GM::eStageCategory stage_category = GM::eStageCategory::None;
    int64_t stage_id = 0;

    cGetStageInfoParameter() = default;
    cGetStageInfoParameter(int64_t userId, GM::eStageCategory category, int64_t stageId)
        : user_id(userId), stage_category(category), stage_id(stageId) {}

    static void describe(Type<cGetStageInfoParameter>& type) {
        type.field("user_id", &cGetStageInfoParameter::user_id);
        type.field("stage_category", &cGetStageInfoParameter::stage_category);
        type.field("stage_id", &cGetStageInfoParameter::stage_id);
    }
};

struct cGetScoreRankingParam : cRequestParamBase {
    BRAXO_RECORD(cGetScoreRankingParam, cRequestParamBase)
    int64_t user_id = 0;
    GM::eStageCategory stage_category = GM::eStageCategory::None;
    int64_t stage_id = 0;

    cGetScoreRankingParam() = default;
    cGetScoreRankingParam(int64_t userId, GM::eStageCategory category, int64_t stageId)
        : user_id(userId), stage_category(category), stage_id(stageId) {}

    static void describe(Type<cGetScoreRankingParam>& type) {
        type.field("user_id", &cGetScoreRankingParam::user_id);
        type.field("stage_category", &cGetScoreRankingParam::stage_category);
        type.field("stage_id", &cGetScoreRankingParam::stage_id);
    }
};

struct cReleaseDailyStageParameter : cRequestParamBase {
    BRAXO_RECORD(cReleaseDailyStageParameter, cRequestParamBase)
    int64_t user_id = 0;
    int32_t day_of_week = 0;

    cReleaseDailyStageParameter() = default;
    cReleaseDailyStageParameter(int64_t userId, int32_t day) : user_id(userId), day_of_week(day) {}

    static void describe(Type<cReleaseDailyStageParameter>& type) {
        type.field("user_id", &cReleaseDailyStageParameter::user_id);
        type.field("day_of_week", &cReleaseDailyStageParameter::day_of_week);
    }
};

struct cGetItemDropStageParam : cRequestParamBase {
    BRAXO_RECORD(cGetItemDropStageParam, cRequestParamBase)
    int64_t user_id = 0;
    GM::eItemCategory item_category = GM::eItemCategory::None;
    int64_t item_id = 0;

    cGetItemDropStageParam() = default;
    cGetItemDropStageParam(int64_t userId, GM::eItemCategory category, int64_t itemId)
        : user_id(userId), item_category(category), item_id(itemId) {}

    static void describe(Type<cGetItemDropStageParam>& type) {
        type.field("user_id", &cGetItemDropStageParam::user_id);
        type.field("item_category", &cGetItemDropStageParam::item_category);
        type.field("item_id", &cGetItemDropStageParam::item_id);
    }
};

// One row of a stage layout's entry table: what the stage creates, and at which level.
struct cStageEntry {
    int32_t category = 0;  // 1 small enemy, 2 boss, 3 map gimmick, 4 monster gimmick, 5 special
                           // command, 6 stage gimmick; other categories are not sent
    int32_t kind = 0;
    int32_t level = 0;

    // The rows of an entry table whose rows have m_Category, m_Kind and m_Level.
    template <class Row>
    static std::vector<cStageEntry> of(std::span<const Row> rows) {
        std::vector<cStageEntry> out;
        out.reserve(rows.size());
        for (const Row& row : rows)
            out.push_back({static_cast<int32_t>(row.m_Category), static_cast<int32_t>(row.m_Kind),
                           static_cast<int32_t>(row.m_Level)});
        return out;
    }
};

struct cStartStageParameter : cRequestParamBase {
    BRAXO_RECORD(cStartStageParameter, cRequestParamBase)
    int64_t user_id = 0;
    int64_t stage_id = 0;
    int32_t party_id = 0;
    int32_t continue_count = 0;
    std::optional<std::vector<cConsumeItemInfo>> consume_item_list;
    std::optional<std::vector<cEntryInfo>> entry_enemy;
    std::optional<std::vector<cEntryInfo>> entry_boss;
    std::optional<std::vector<cEntryInfo>> entry_map_gimmick;
    std::optional<std::vector<cEntryInfo>> entry_monster_gimmick;
    std::optional<std::vector<cEntryInfo>> special_spec;
    std::optional<std::vector<cEntryInfo>> entry_stage_gimmick;
    bool is_open_unit_list = false;
    bool is_look_weapon_list = false;
    bool is_look_protecter_list = false;
    bool is_look_accessory_list = false;
    int64_t boss_level = 0;

    cStartStageParameter() = default;
    // Continue, retry, retire and the drop preview: the arrays stay absent.
    cStartStageParameter(int64_t userId, int64_t stageId, int32_t continueCount, int64_t bossLevel)
        : user_id(userId), stage_id(stageId), continue_count(continueCount), boss_level(bossLevel) {}
    // A stage start: the entries sorted into their arrays by category, each keeping the rows' order,
    // and the list flags from the new-item marks.
    cStartStageParameter(int64_t userId, int64_t stageId, int32_t partyId,
                         std::span<const cStageEntry> entries,
                         std::optional<std::vector<cConsumeItemInfo>> consumeItemList, int64_t bossLevel);

    static void describe(Type<cStartStageParameter>& type);

  private:
    void sortEntries(std::span<const cStageEntry> entries);
};

// One piece of the play record, sent by itself.
struct cSendCheckParam : cRequestParamBase {
    BRAXO_RECORD(cSendCheckParam, cRequestParamBase)
    std::vector<uint8_t> play_info;  // one compressed piece of the play record
    int32_t play_info_index = 0;

    static void describe(Type<cSendCheckParam>& type) {
        type.field("play_info", &cSendCheckParam::play_info);
        type.field("play_info_index", &cSendCheckParam::play_info_index);
    }
};

// One enemy or boss part met in a play.
struct cStagePlayEnemy {
    int32_t id = 0;
    int32_t element = 0;
    int32_t family = 0;
    int32_t level = 0;
    int64_t attack = 0;
    int64_t life = 0;
    int32_t coin = 0;
    int64_t score = 0;
    int32_t part = 0;  // 0 for an enemy, part index + 1 for a boss part

    static void describe(Type<cStagePlayEnemy>& type);
};

// One unit of the party in a play.
struct cStagePlayUnit {
    int32_t id = 0;
    GM::eUnitClass unitClass = GM::eUnitClass::None;
    GM::eFamily family = GM::eFamily::None;
    GM::eElement element = GM::eElement::None;
    int32_t level = 0;
    int64_t attack = 0;
    int64_t life = 0;
    GM::ePlayerShot shot = GM::ePlayerShot::None;
    GM::eActionSkill actionSkill = GM::eActionSkill::None;
    std::vector<float> actionParam;
    float coolSpeedOfSkill = 0;
    float waitShotTimeOfSkill1 = 0;
    float coolDownTimeOfSkill1 = 0;
    GM::eBombId bomb = GM::eBombId::None;
    std::vector<float> bombParam;
    float coolSpeedOfBomb = 0;

    static void describe(Type<cStagePlayUnit>& type);
};

struct cEndStageParameter : cSendCheckParam {
    BRAXO_RECORD(cEndStageParameter, cSendCheckParam)
    int64_t user_id = 0;
    int64_t stage_id = 0;
    int32_t party_id = 0;
    float boss_clear_time = 0;
    int32_t get_coin = 0;
    int32_t combo_count = 0;
    int64_t score = 0;
    bool time_up = false;
    int64_t get_point = 0;
    std::vector<cItemInfo> drop_item;
    std::vector<cItemInfo> treasure_item;
    cChallengeParamInfo challenge_info;
    int64_t down_unit_count = 0;
    std::vector<int64_t> unit_damage_given;
    std::vector<cStagePlayEnemy> enemy_param;
    std::vector<cStagePlayEnemy> boss_param;
    std::vector<cStagePlayUnit> unit_param;
    int32_t play_info_count = 0;

    cEndStageParameter() = default;
    cEndStageParameter(int64_t userId, int64_t stageId, int32_t partyId, float bossClearTime,
                       int32_t coinCount, int32_t comboCount, int64_t totalScore, int64_t point)
        : user_id(userId),
          stage_id(stageId),
          party_id(partyId),
          boss_clear_time(bossClearTime),
          get_coin(coinCount),
          combo_count(comboCount),
          score(totalScore),
          get_point(point) {}

    static void describe(Type<cEndStageParameter>& type);
};

// One entry of the play record: the values of one event of the play.
struct cStageGetInfo {
    std::vector<float> param;

    static void describe(Type<cStageGetInfo>& type) { type.field("param", &cStageGetInfo::param); }
};

// The body of one piece of the play record.
struct cEndStagePlayInfo {
    std::vector<cStageGetInfo> list;

    static void describe(Type<cEndStagePlayInfo>& type) { type.field("list", &cEndStagePlayInfo::list); }
};

// The reply of a stage start: the stage record, then the server's side of the battle.
class cStartStageResponse : public GM::cStageBaseData {
    BRAXO_RECORD(cStartStageResponse, GM::cStageBaseData)
    std::vector<cStageDropInfo> drop_list;
    std::vector<cEnemyParam> enemy_param_list;
    std::vector<cBossParam> boss_param_list;
    std::vector<GM::cGimmickData> gimmick_param_list;
    cTreasureList treasure_list;
    std::vector<GM::cStageConditionData> condition_list;
    int32_t enemy_level_correct = 0;
    std::vector<cTreasureList> infinite_treasure_list;
    int32_t battle_count = 0;

    const cEnemyParam* getEnemyParam(int32_t id, int32_t level) const;
    // The boss in the battle's form, or none.
    std::shared_ptr<GM::cBossParam> getBossParam(int32_t id) const;
    // The drops as items counted by their limits; none without drops.
    std::optional<std::vector<cItemInfo>> ConvertDropList() const;

    static void describe(Type<cStartStageResponse>& type);
};

struct cContinueStageResponse {
    int32_t continue_count = 0;

    static void describe(Type<cContinueStageResponse>& type) {
        type.field("continue_count", &cContinueStageResponse::continue_count);
    }
};

struct cStageResultExpInfo {
    int64_t unit_id = 0;
    int32_t before_level = 0;
    int64_t before_exp = 0;
    float before_exp_rate = 0;
    int32_t level = 0;
    int64_t exp = 0;
    float exp_rate = 0;
    GM::eElement element = GM::eElement::None;
    GM::eRarity rarity = GM::eRarity::None;
    GM::eUnitClass class_ = GM::eUnitClass::None;
    // None when the reply leaves it out: the panels then keep their rows as they stand.
    std::optional<cUnitResultDirectionParam> direction_param;

    static void describe(Type<cStageResultExpInfo>& type);
};

// The user after a play.
struct cUserExpInfo {
    int64_t level = 0;
    int64_t stamina = 0;
    int64_t party_cost = 0;

    static void describe(Type<cUserExpInfo>& type) {
        type.field("level", &cUserExpInfo::level);
        type.field("stamina", &cUserExpInfo::stamina);
        type.field("party_cost", &cUserExpInfo::party_cost);
    }
};

// A unit or strength stone that a play brought.
struct cGetNewUnitInfo {
    std::shared_ptr<cUnitData> m_UnitInfo;
    std::shared_ptr<cStrengthStoneInfo> m_StrengthenStoneInfo;
};

// The reply of a stage end.
struct cStageResultInfo {
    float boss_clear_time = 0;
    int32_t get_coin = 0;
    int32_t combo_count = 0;
    GM::eResultRank result_rank = GM::eResultRank::None;
    int32_t user_level = 0;
    int32_t user_exp = 0;
    int32_t user_stamina = 0;
    std::vector<cStageRewardItemInfo> reward_list;
    std::vector<cItemInfo> first_reward_list;
    std::optional<std::vector<cItemInfo>> drop_list;
    std::vector<cGetUnitDirectionParameter> get_unit_direction_list;
    int64_t score = 0;
    bool is_high_score = false;
    cStageResultExpInfo user_exp_info;
    std::vector<cStageResultExpInfo> unit_exp_info;
    std::vector<cStageResultExpInfo> follow_monster_exp_info;
    cFlagList adventure_release_state;
    bool daily_release_state = false;
    GM::eResultRank before_result_rank = GM::eResultRank::None;
    std::vector<cUserExpInfo> user_exp_param;
    std::vector<cCustomSkillComposeInfo> custom_skill_list;
    int64_t higher_score = 0;
    int64_t score_rank = 0;
    int64_t score_rank_delta = 0;
    int64_t add_point = 0;
    int64_t total_point = 0;
    int64_t point_rank = 0;
    int64_t point_rank_delta = 0;
    bool is_add_point_new_record = false;
    bool is_first_clear = false;
    cUserPointRankInfo daily_point_rank_info;
    cUserPointRankInfo total_point_rank_info;
    cUserTimeRankInfo daily_time_rank_info;
    cUserTimeRankInfo total_time_rank_info;
    cUserScoreRankInfo daily_score_ranking_info;
    cUserScoreRankInfo total_score_ranking_info;
    cUserEventPointInfo get_point_info;
    int64_t current_floor = 0;
    std::optional<std::vector<cItemInfo>> infinite_try_reward;  // present when a checkpoint was reached
    int64_t next_checkpoint_floor = 0;
    std::vector<cItemInfo> infinite_try_next_reward;
    int64_t max_floor = 0;
    std::vector<std::string> message_user_level_up;
    std::vector<std::string> message_result_end;

    // The units and strength stones among the drops, in list order; none without a drop list.
    std::optional<std::vector<cGetNewUnitInfo>> getNewUnitList() const;

    static void describe(Type<cStageResultInfo>& type);
};

}  // namespace Braxo::Network
