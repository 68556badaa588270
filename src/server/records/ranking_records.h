// Ranking boards: ranked users, the boards of events, stages and weeks with their reward bands,
// finished events, and the rank changes inside a stage result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type.h"
#include "server/records/item_records.h"
#include "server/records/master_types.h"
#include "server/records/unit_records.h"

namespace Braxo::Network {

struct cRankingUserInfo {
    int64_t rank = 0;
    std::string name;  // may carry markup after the name
    int64_t point = 0;
    float clear_time = 0;
    int64_t score = 0;
    int64_t avatar_id = 0;  // 0 for none
    int32_t level = 0;
    GM::eElement element = GM::eElement::None;
    GM::eRarity rarity = GM::eRarity::None;
    GM::eUnitClass class_ = GM::eUnitClass::None;
    int64_t over_limit = 0;
    bool is_current_user = false;

    std::string Name() const { return GetUserName(name); }
    // The name without the markup that follows it.
    static std::string GetUserName(std::string_view text);
    int64_t ScorePoint() const { return point + score; }
    // A unit record of the avatar, enough to draw its icon.
    cUnitData getAvatarUnitData() const;

    static void describe(Type<cRankingUserInfo>& type);
};

struct cRankingUserList {
    // In rank order; absent when the board has no rankers.
    std::optional<std::vector<cRankingUserInfo>> ranking;
    cRankingUserInfo user_info;  // the signed-in user's own entry
    int m_avatarCount = -1;      // not read from the reply; -1 until counted

    int avatarLength();
    // The leading entries that have an avatar.
    int getAvatarCount() const;

    static void describe(Type<cRankingUserList>& type) {
        type.field("ranking", &cRankingUserList::ranking);
        type.field("user_info", &cRankingUserList::user_info);
    }
};

// The reward of a band of places or points.
struct cWeeklyRankingRewardInfo {
    int64_t min_value = 0;
    int64_t max_value = 0;
    std::vector<cItemInfo> item_list;

    static void describe(Type<cWeeklyRankingRewardInfo>& type) {
        type.field("min_value", &cWeeklyRankingRewardInfo::min_value);
        type.field("max_value", &cWeeklyRankingRewardInfo::max_value);
        type.field("item_list", &cWeeklyRankingRewardInfo::item_list);
    }
};

// The boards of a score, time-attack or point event: reward bands and the users around the
// signed-in one.
struct cScoreRankingInfo : cRankingUserList {
    BRAXO_RECORD(cScoreRankingInfo, cRankingUserList)
    std::vector<cWeeklyRankingRewardInfo> ranking_reward;
    std::vector<cRankingUserInfo> near_rank_user;

    static void describe(Type<cScoreRankingInfo>& type) {
        type.field("ranking_reward", &cScoreRankingInfo::ranking_reward);
        type.field("near_rank_user", &cScoreRankingInfo::near_rank_user);
    }
};

struct cTimeAttackRankingInfo : cRankingUserList {
    BRAXO_RECORD(cTimeAttackRankingInfo, cRankingUserList)
    std::vector<cWeeklyRankingRewardInfo> ranking_reward;
    std::vector<cRankingUserInfo> near_rank_user;

    static void describe(Type<cTimeAttackRankingInfo>& type) {
        type.field("ranking_reward", &cTimeAttackRankingInfo::ranking_reward);
        type.field("near_rank_user", &cTimeAttackRankingInfo::near_rank_user);
    }
};

struct cPointRankingInfo : cRankingUserList {
    BRAXO_RECORD(cPointRankingInfo, cRankingUserList)
    std::vector<cWeeklyRankingRewardInfo> ranking_reward;
    std::vector<cRankingUserInfo> near_rank_user;

    static void describe(Type<cPointRankingInfo>& type) {
        type.field("ranking_reward", &cPointRankingInfo::ranking_reward);
        type.field("near_rank_user", &cPointRankingInfo::near_rank_user);
    }
};

struct cFinishedRankingDetail : cRankingUserList {
    BRAXO_RECORD(cFinishedRankingDetail, cRankingUserList)
    int64_t event_id = 0;  // the finished event shown

    static void describe(Type<cFinishedRankingDetail>& type) {
        type.field("event_id", &cFinishedRankingDetail::event_id);
    }
};

struct cWeeklyRankingDetail : cRankingUserList {
    BRAXO_RECORD(cWeeklyRankingDetail, cRankingUserList)
    std::vector<cWeeklyRankingRewardInfo> ranking_reward;
    std::vector<cWeeklyRankingRewardInfo> point_reward;

    static void describe(Type<cWeeklyRankingDetail>& type) {
        type.field("ranking_reward", &cWeeklyRankingDetail::ranking_reward);
        type.field("point_reward", &cWeeklyRankingDetail::point_reward);
    }
};

struct cWeeklyRankingInfo {
    int64_t ranking_id = 0;
    std::string start_date;
    std::string end_date;

    // The dates without their times.
    std::string getStartDate() const;
    std::string getEndDate() const;

    static void describe(Type<cWeeklyRankingInfo>& type) {
        type.field("ranking_id", &cWeeklyRankingInfo::ranking_id);
        type.field("start_date", &cWeeklyRankingInfo::start_date);
        type.field("end_date", &cWeeklyRankingInfo::end_date);
    }
};

struct cWeeklyRankingList {
    std::vector<cWeeklyRankingInfo> weekly_ranking_list;

    static void describe(Type<cWeeklyRankingList>& type) {
        type.field("weekly_ranking_list", &cWeeklyRankingList::weekly_ranking_list);
    }
};

// The finished events of one stage category, in the server's order.
struct cFinishedRankingInfo {
    std::vector<int64_t> event_id;

    bool isExist(int64_t eventId) const { return getId(eventId) >= 0; }
    int getId(int64_t eventId) const;
    // The ids of the chapter `number`, and of the order `order` when it is not 0.
    std::vector<int64_t> getListByEventNumber(int number, int order) const;
    // The next (isRight) or previous finished event by chapter, wrapping at the ends.
    int64_t getNextEventId(int64_t current, bool isRight) const;
    // The next or previous order of the same chapter when listed, else by chapter.
    int64_t getNextEventIdGetPoint(int64_t current, bool isRight) const;

    static void describe(Type<cFinishedRankingInfo>& type) {
        type.field("event_id", &cFinishedRankingInfo::event_id);
    }
};

// One entry a stage category, indexed by the category value.
struct cFinishedRankingList {
    std::vector<cFinishedRankingInfo> list;

    bool isExist(int64_t eventId) const;

    static void describe(Type<cFinishedRankingList>& type) {
        type.field("list", &cFinishedRankingList::list);
    }
};

struct cUserRankInfo {
    int64_t rank = 0;
    int64_t rank_delta = 0;

    static void describe(Type<cUserRankInfo>& type) {
        type.field("rank", &cUserRankInfo::rank);
        type.field("rank_delta", &cUserRankInfo::rank_delta);
    }
};

struct cUserTimeRankInfo : cUserRankInfo {
    BRAXO_RECORD(cUserTimeRankInfo, cUserRankInfo)
    float clear_time = 0;
    float clear_time_delta = 0;
    float next_rank_delta = 0;

    static void describe(Type<cUserTimeRankInfo>& type) {
        type.field("clear_time", &cUserTimeRankInfo::clear_time);
        type.field("clear_time_delta", &cUserTimeRankInfo::clear_time_delta);
        type.field("next_rank_delta", &cUserTimeRankInfo::next_rank_delta);
    }
};

struct cUserScoreRankInfo : cUserRankInfo {
    BRAXO_RECORD(cUserScoreRankInfo, cUserRankInfo)
    int64_t score = 0;
    int64_t score_delta = 0;
    int64_t next_rank_delta = 0;

    static void describe(Type<cUserScoreRankInfo>& type) {
        type.field("score", &cUserScoreRankInfo::score);
        type.field("score_delta", &cUserScoreRankInfo::score_delta);
        type.field("next_rank_delta", &cUserScoreRankInfo::next_rank_delta);
    }
};

struct cUserPointRankInfo : cUserRankInfo {
    BRAXO_RECORD(cUserPointRankInfo, cUserRankInfo)
    int64_t point = 0;
    int64_t point_delta = 0;
    int64_t next_rank_delta = 0;

    static void describe(Type<cUserPointRankInfo>& type) {
        type.field("point", &cUserPointRankInfo::point);
        type.field("point_delta", &cUserPointRankInfo::point_delta);
        type.field("next_rank_delta", &cUserPointRankInfo::next_rank_delta);
    }
};

// Event points before and after a play.
struct cUserEventPointInfo {
    int64_t before = 0;
    int64_t current = 0;

    static void describe(Type<cUserEventPointInfo>& type) {
        type.field("before", &cUserEventPointInfo::before);
        type.field("current", &cUserEventPointInfo::current);
    }
};

}  // namespace Braxo::Network
