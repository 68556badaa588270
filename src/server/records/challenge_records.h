// Challenges (the game's missions): the lists with progress and rewards, the receivable counts, the
// receipt of rewards, and the per-play challenge tally that the stage end carries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type.h"
#include "server/records/event_records.h"
#include "server/records/growth_records.h"
#include "server/records/item_records.h"
#include "server/records/master_types.h"
#include "server/request_param_base.h"

namespace Braxo::Network {

// Which sentence pattern describes a goal.
enum class eChallengeTextType {
    None = 0,
    Count = 1,
    BossName = 2,
    StageClear1 = 3,
    Rarity = 4,
    StageName = 5,
    StageCategory = 6,
    WeakElement = 7,
    InfiniteTry = 8,
    InfiniteRarity = 9,
    Punitive1 = 10,
    Punitive2 = 11,
    Unit = 12,
    Accessory = 13,
    Punitive3 = 14,
    PunitiveResist = 15,
    ClearTime = 16,
    RarityParty = 17,
    MonoParty = 18,
    Score = 19,
    Guerrilla = 20,
};

// The limit text of a challenge or a receipt that never runs out.
inline constexpr std::string_view kChallengeNoLimit = "9999-12-31 23:59:59";
// The kinds whose progress counts within one play, so that a running count means nothing.
bool countsPerPlay(GM::eChallengeType type);

struct cChallengeInfo {
    // Clear: a reward waits; Clear_All: received; Clear_All_Not_Receive: the receipt failed.
    enum class eClearState { Clear_All_Not_Receive = -2, Clear_All = -1, NotClear = 0, Clear = 1 };

    int64_t id = 0;
    GM::eChallengeId challenge_id = GM::eChallengeId::None;
    GM::eChallengeType challenge_type = GM::eChallengeType::None;
    int32_t stage_category = 0;
    int32_t difficulty = 0;
    int64_t stage_id = 0;
    int32_t boss_id = 0;
    int64_t unit_id = 0;
    int32_t accessory_id = 0;
    GM::eRarity rarity = GM::eRarity::None;
    GM::eElement element = GM::eElement::None;
    std::string start_date;
    std::string end_date;
    int64_t event_id = 0;
    int64_t priority = 0;
    int64_t count = 0;  // the goal
    std::vector<cItemInfo> item_list;
    eClearState is_cleared = eClearState::NotClear;
    int64_t current_count = 0;
    int64_t reward_count = 0;
    std::string limit_date;
    eChallengeTextType challenge_text_type = eChallengeTextType::None;

    // The status or limit line of the challenge's row.
    std::string getDurationText() const;

    static void describe(Type<cChallengeInfo>& type);
};

// The display order of challenges; below 0 puts x first.
class cChallengeInfoComparer {
  public:
    int compare(const cChallengeInfo& x, const cChallengeInfo& y) const;
    int Compare(const cChallengeInfo& x, const cChallengeInfo& y) const { return compare(x, y); }
};

struct cChallengeInfoList {
    std::vector<cChallengeInfo> challenge_list;

    // Drops the entries without a kind, zeroes the progress of the kinds that count per play, and
    // orders the rest for display.
    void sort();

    static void describe(Type<cChallengeInfoList>& type) {
        type.field("challenge_list", &cChallengeInfoList::challenge_list);
    }
};

struct cChallengeState {
    int64_t open_count = 0;
    int64_t reward_count = 0;  // receivable rewards
    std::string limit_time_stamp;

    static void describe(Type<cChallengeState>& type) {
        type.field("open_count", &cChallengeState::open_count);
        type.field("reward_count", &cChallengeState::reward_count);
        type.field("limit_time_stamp", &cChallengeState::limit_time_stamp);
    }
};

struct cChallengeStateList {
    std::optional<std::vector<cChallengeState>> challenge_state_list;

    static void describe(Type<cChallengeStateList>& type) {
        type.field("challenge_state_list", &cChallengeStateList::challenge_state_list);
    }
};

struct cRecieveChallengeRewardInfo : cRequestParamBase {
    BRAXO_RECORD(cRecieveChallengeRewardInfo, cRequestParamBase)
    int64_t user_id = 0;
    GM::eChallengeId challenge_id = GM::eChallengeId::None;
    int64_t count = 0;       // the goal count of the challenge
    std::string limit_date;  // the challenge's limit date

    cRecieveChallengeRewardInfo() = default;
    cRecieveChallengeRewardInfo(int64_t userId, GM::eChallengeId challengeId, int64_t goal, std::string limit)
        : user_id(userId), challenge_id(challengeId), count(goal), limit_date(std::move(limit)) {}

    static void describe(Type<cRecieveChallengeRewardInfo>& type) {
        type.field("user_id", &cRecieveChallengeRewardInfo::user_id);
        type.field("challenge_id", &cRecieveChallengeRewardInfo::challenge_id);
        type.field("count", &cRecieveChallengeRewardInfo::count);
        type.field("limit_date", &cRecieveChallengeRewardInfo::limit_date);
    }
};

struct cRecieveChallengeRewardList {
    int64_t receive_item_count = 0;
    int64_t not_receive_count = 0;
    int64_t gift_box_count = 0;
    std::vector<cGetUnitDirectionParameter> get_unit_direction_list;

    static void describe(Type<cRecieveChallengeRewardList>& type) {
        type.field("receive_item_count", &cRecieveChallengeRewardList::receive_item_count);
        type.field("not_receive_count", &cRecieveChallengeRewardList::not_receive_count);
        type.field("gift_box_count", &cRecieveChallengeRewardList::gift_box_count);
        type.field("get_unit_direction_list", &cRecieveChallengeRewardList::get_unit_direction_list);
    }
};

// A reward of a challenge, in the form the server may send it; no action reads it.
struct cRecieveChallengeReward {
    GM::eItemCategory item_category = GM::eItemCategory::None;
    int64_t item_id = 0;
    int64_t count = 0;

    static void describe(Type<cRecieveChallengeReward>& type) {
        type.field("item_category", &cRecieveChallengeReward::item_category);
        type.field("item_id", &cRecieveChallengeReward::item_id);
        type.field("count", &cRecieveChallengeReward::count);
    }
};

// The challenge tally of one play, sent with its result.
struct cChallengeParamInfo {
    GM::eStageCategory stage_category = GM::eStageCategory::None;
    GM::eDifficulty stage_difficulty = GM::eDifficulty::None;
    std::vector<cDefeatBossParam> defeat_boss_list;
    int64_t defeat_action_skill = 0;
    int64_t defeat_bomb = 0;
    int64_t defeat_shot = 0;
    bool clear_no_damage = false;

    static void describe(Type<cChallengeParamInfo>& type) {
        type.field("stage_category", &cChallengeParamInfo::stage_category);
        type.field("stage_difficulty", &cChallengeParamInfo::stage_difficulty);
        type.field("defeat_boss_list", &cChallengeParamInfo::defeat_boss_list);
        type.field("defeat_action_skill", &cChallengeParamInfo::defeat_action_skill);
        type.field("defeat_bomb", &cChallengeParamInfo::defeat_bomb);
        type.field("defeat_shot", &cChallengeParamInfo::defeat_shot);
        type.field("clear_no_damage", &cChallengeParamInfo::clear_no_damage);
    }
};

}  // namespace Braxo::Network
