// The stage lists and stage states of the quest screens, and the drops, rewards and treasures of a
// stage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/type.h"
#include "server/records/item_records.h"
#include "server/records/master_types.h"

namespace Braxo::Network {

// One stage with its state; the master record's fields come first.
struct cStageInfo : GM::cStageBaseData {
    BRAXO_RECORD(cStageInfo, GM::cStageBaseData)
    std::vector<GM::cStageConditionData> condition;
    GM::eResultRank result_rank = GM::eResultRank::None;
    std::string limit_date;
    bool open_ranking = false;
    bool open_ranking_reward = false;
    int64_t high_score = 0;

    static void describe(Type<cStageInfo>& type) {
        type.field("condition", &cStageInfo::condition);
        type.field("result_rank", &cStageInfo::result_rank);
        type.field("limit_date", &cStageInfo::limit_date);
        type.field("open_ranking", &cStageInfo::open_ranking);
        type.field("open_ranking_reward", &cStageInfo::open_ranking_reward);
        type.field("high_score", &cStageInfo::high_score);
    }
};

struct cStageSimpleInfo {
    int64_t stage_id = 0;
    std::string start_date;
    std::string end_date;
    GM::eResultRank result_rank = GM::eResultRank::None;
    int32_t stamina = 0;          // stamina cost
    int32_t stamina_cleared = 0;  // stamina cost once cleared

    // The cost of the next play: the cleared cost once the stage has a rank from S to C.
    int32_t Stamina() const;

    static void describe(Type<cStageSimpleInfo>& type) {
        type.field("stage_id", &cStageSimpleInfo::stage_id);
        type.field("start_date", &cStageSimpleInfo::start_date);
        type.field("end_date", &cStageSimpleInfo::end_date);
        type.field("result_rank", &cStageSimpleInfo::result_rank);
        type.field("stamina", &cStageSimpleInfo::stamina);
        type.field("stamina_cleared", &cStageSimpleInfo::stamina_cleared);
    }
};

struct cDailyStageInfo : cStageSimpleInfo {
    BRAXO_RECORD(cDailyStageInfo, cStageSimpleInfo)
    int32_t day_of_week_flag = 0;  // one bit a day the stage is open

    static void describe(Type<cDailyStageInfo>& type) {
        type.field("day_of_week_flag", &cDailyStageInfo::day_of_week_flag);
    }
};

struct cHourStageInfo : cStageSimpleInfo {
    BRAXO_RECORD(cHourStageInfo, cStageSimpleInfo)
    std::string start_time;  // daily opening hours
    std::string end_time;

    static void describe(Type<cHourStageInfo>& type) {
        type.field("start_time", &cHourStageInfo::start_time);
        type.field("end_time", &cHourStageInfo::end_time);
    }
};

// The period of a release of the daily stages.
struct cReleaseDailyQuestInfo {
    std::string start_date;
    std::string end_date;

    static void describe(Type<cReleaseDailyQuestInfo>& type) {
        type.field("start_date", &cReleaseDailyQuestInfo::start_date);
        type.field("end_date", &cReleaseDailyQuestInfo::end_date);
    }
};

struct cNextStageInfo {
    int32_t next_chapter = 0;
    int32_t next_order = 0;

    void setChapterOrder(int32_t chapter, int32_t order) {
        next_chapter = chapter;
        next_order = order;
    }
    void setChapterOrder(const cNextStageInfo& other) {
        setChapterOrder(other.next_chapter, other.next_order);
    }

    static void describe(Type<cNextStageInfo>& type) {
        type.field("next_chapter", &cNextStageInfo::next_chapter);
        type.field("next_order", &cNextStageInfo::next_order);
    }
};

struct cStageResultInfo;

// The player's progress through the adventure stages: which stages are open on each difficulty,
// the best rank of each stage, and what a stage end changes. Easy and Normal share the furthest
// progress reached on any difficulty; Hard and Ultra keep their own.
class cStageInfoList {
  public:
    std::vector<cStageInfo> stage_list;
    std::vector<cNextStageInfo> next_stage_info;  // element d - 1: difficulty d
    bool open_ranking = false;
    bool open_ranking_reward = false;
    // Kept by the client, not read from the reply.
    bool m_isOpenNextStage = false;
    std::optional<std::vector<bool>> m_isOpenDifficulty;

    // Whether a stage end opened a stage the map has not shown yet; reading it clears it.
    bool isOpenNextStage();
    // Whether the last stage end released the difficulty; read without `notReset`, it is cleared.
    bool isOpenDifficulty(GM::eDifficulty difficulty, bool notReset);
    bool isOpenedDifficulty(GM::eDifficulty difficulty) const;
    // Progress of one difficulty; none outside Easy to Ultra or beyond the reply.
    cNextStageInfo* getStageInfo(GM::eDifficulty difficulty);
    int getNextChapter(GM::eDifficulty difficulty) const;
    // Open orders of the chapter: 0 for a chapter not reached, 4 for one passed.
    int getNextOrder(GM::eDifficulty difficulty, int selectChapter) const;
    static const cNextStageInfo& selectMoreInnerNextStageInfo(const cNextStageInfo& a,
                                                              const cNextStageInfo& b);
    bool checkEnableStageDifficulty(GM::eDifficulty difficulty, int selectChapter, int selectOrder) const;
    // Stamina of Easy, Normal and Hard; 1000 for a stage not in the list.
    std::vector<int> getStaminaList(int chapter, int order) const;
    const cStageInfo* getStageBaseData(int chapter, int order, GM::eDifficulty difficulty) const;
    const cStageInfo* getStageBaseData(int64_t stageId) const;
    GM::eResultRank getClearRank(int64_t stageId) const;
    // Element d (1 to 4): the rank of the stage on difficulty d; element 0 stays None.
    std::vector<GM::eResultRank> getClearRankList(GM::eStageCategory category, int chapterOrder) const;
    // Applies a stage end of the session's play selection; true while an opened stage is pending.
    bool setStageClearInfo(const cStageResultInfo& info);
    bool setStageClearInfo(const cStageResultInfo& info, int64_t stageId, GM::eDifficulty playDifficulty);
    bool setStageClearInfoInternal(const cStageResultInfo& info, int64_t stageId,
                                   GM::eDifficulty playDifficulty);
    void updateClearRank(size_t index, GM::eResultRank rank);
    static bool setOpenNextStage(cNextStageInfo& info, int chapter, int order);
    static bool checkOpenNextStage(const cNextStageInfo& current, int chapter, int order);
    GM::eDifficulty getOpenDifficulty() const;

    static void describe(Type<cStageInfoList>& type) {
        type.field("stage_list", &cStageInfoList::stage_list);
        type.field("next_stage_info", &cStageInfoList::next_stage_info);
        type.field("open_ranking", &cStageInfoList::open_ranking);
        type.field("open_ranking_reward", &cStageInfoList::open_ranking_reward);
    }
};

// The daily and time-limited stages with the checks of the quest screens, always against the
// server clock. Days are numbered as the server clock's day of the week, Sunday 0 to Saturday 6;
// a stage group is a stage id without its difficulty (stage id / 1000).
struct cDailyStageList {
    enum class eWeek {
        Monday = 1,
        Tuesday = 2,
        Wednesday = 3,
        Thursday = 4,
        Friday = 5,
        Saturday = 6,
        Sunday = 7
    };

    // Kept by the record's maker; no check reads it.
    struct cStageRankInfo {
        int64_t stageId = 0;
        GM::eResultRank resultRank = GM::eResultRank::None;
        int32_t stamina = 0;
        int32_t stamina_cleared = 0;
        cStageRankInfo(int64_t id, int32_t cost, int32_t costCleared, GM::eResultRank rank)
            : stageId(id), resultRank(rank), stamina(cost), stamina_cleared(costCleared) {}
    };

    std::vector<cDailyStageInfo> daily_stage_list;
    std::vector<cReleaseDailyQuestInfo> release_day_of_week;
    std::vector<cHourStageInfo> hour_stage_list;
    bool is_able_release = false;
    std::string next_maintenance_timestamp;

    bool enableOverUltra() const;
    // Whether day d may be opened now: today, a released day, or a day that shares a stage with today.
    bool checkEnableDayOfWeekQuest(int dayOfWeek) const;
    bool checkReleaseDayOfWeek(int dayOfWeek) const;
    // Whether the server clock's hour lies in the entry's open hours (a window may cross midnight).
    bool checkHourEnable(int listIndex) const;
    static bool hourWithin(int startHour, int endHour, int hour);
    bool checkEnableHourStage(int64_t stageId) const;
    bool checkOpenDailyStage(int64_t stageId) const;
    bool checkOpenDaily(int index) const;
    bool checkOpenDailyStageCategoryChapterOrder(int64_t group) const;
    std::vector<int64_t> getOpenDailyStageList(int dayOfWeek) const;
    std::vector<int64_t> getOpenGuerrillaStageList() const;
    std::vector<cStageSimpleInfo> getDailyStageInfoList(int64_t group) const;
    std::vector<cStageSimpleInfo> getGuerrillaStageInfoList(int64_t group) const;
    template <class Entry>
    static std::vector<cStageSimpleInfo> getStageInfoList(int64_t group, const std::vector<Entry>& entries) {
        std::vector<cStageSimpleInfo> found;
        for (const auto& entry : entries)
            if (entry.stage_id / 1000 == group) found.push_back(entry);
        return found;
    }
    const cHourStageInfo* getGuerrillaStageInfo(int64_t stageId) const;
    // Today's number on the server clock.
    static int today();

    static void describe(Type<cDailyStageList>& type) {
        type.field("daily_stage_list", &cDailyStageList::daily_stage_list);
        type.field("release_day_of_week", &cDailyStageList::release_day_of_week);
        type.field("hour_stage_list", &cDailyStageList::hour_stage_list);
        type.field("is_able_release", &cDailyStageList::is_able_release);
        type.field("next_maintenance_timestamp", &cDailyStageList::next_maintenance_timestamp);
    }
};

struct cOpenStageCategoryInfo {
    GM::eStageCategory stage_category = GM::eStageCategory::None;
    int32_t open_count = 0;
    std::string limit_date;
    std::string end_date;
    int64_t event_id = 0;
    int64_t banner_id = 0;
    std::string release_condition;
    int64_t value = 0;

    static void describe(Type<cOpenStageCategoryInfo>& type) {
        type.field("stage_category", &cOpenStageCategoryInfo::stage_category);
        type.field("open_count", &cOpenStageCategoryInfo::open_count);
        type.field("limit_date", &cOpenStageCategoryInfo::limit_date);
        type.field("end_date", &cOpenStageCategoryInfo::end_date);
        type.field("event_id", &cOpenStageCategoryInfo::event_id);
        type.field("banner_id", &cOpenStageCategoryInfo::banner_id);
        type.field("release_condition", &cOpenStageCategoryInfo::release_condition);
        type.field("value", &cOpenStageCategoryInfo::value);
    }
};

struct cOpenStageCategoryList {
    std::vector<cOpenStageCategoryInfo> category_list;

    static void describe(Type<cOpenStageCategoryList>& type) {
        type.field("category_list", &cOpenStageCategoryList::category_list);
    }
};

// Dates here are numbers, not texts.
struct cEventStageInfo {
    int64_t stage_id = 0;
    int32_t category = 0;
    int64_t start_date = 0;
    int64_t end_date = 0;

    static void describe(Type<cEventStageInfo>& type) {
        type.field("stage_id", &cEventStageInfo::stage_id);
        type.field("category", &cEventStageInfo::category);
        type.field("start_date", &cEventStageInfo::start_date);
        type.field("end_date", &cEventStageInfo::end_date);
    }
};

struct cEventStageList {
    int64_t current_date_time = 0;
    std::vector<cEventStageInfo> event_stage_list;

    static void describe(Type<cEventStageList>& type) {
        type.field("current_date_time", &cEventStageList::current_date_time);
        type.field("event_stage_list", &cEventStageList::event_stage_list);
    }
};

// A stage where an item drops.
struct cItemDropStageInfo {
    int64_t stage_id = 0;
    std::string start_date;
    std::string end_date;
    int32_t day_of_week_flag = 0;
    std::vector<int64_t> boss_level;

    static void describe(Type<cItemDropStageInfo>& type) {
        type.field("stage_id", &cItemDropStageInfo::stage_id);
        type.field("start_date", &cItemDropStageInfo::start_date);
        type.field("end_date", &cItemDropStageInfo::end_date);
        type.field("day_of_week_flag", &cItemDropStageInfo::day_of_week_flag);
        type.field("boss_level", &cItemDropStageInfo::boss_level);
    }
};

struct cItemDropStageList {
    std::vector<cItemDropStageInfo> stage_list;

    static void describe(Type<cItemDropStageList>& type) {
        type.field("stage_list", &cItemDropStageList::stage_list);
    }
};

struct cStageDropInfo {
    int64_t drop_id = 0;
    GM::eItemCategory item_category = GM::eItemCategory::None;
    GM::eRarity rarity = GM::eRarity::None;
    int64_t item_id = 0;
    int32_t drop_limit = 0;
    std::vector<int64_t> drop_source_id;  // the enemies or bosses that drop it
    cFlagList is_drop_source_boss;        // parallel to drop_source_id

    // The item with the given count.
    cItemInfo convert(int32_t count) const;

    static void describe(Type<cStageDropInfo>& type) {
        type.field("drop_id", &cStageDropInfo::drop_id);
        type.field("item_category", &cStageDropInfo::item_category);
        type.field("rarity", &cStageDropInfo::rarity);
        type.field("item_id", &cStageDropInfo::item_id);
        type.field("drop_limit", &cStageDropInfo::drop_limit);
        type.field("drop_source_id", &cStageDropInfo::drop_source_id);
        type.field("is_drop_source_boss", &cStageDropInfo::is_drop_source_boss);
    }
};

struct cStageRewardItemInfo : cItemInfo {
    BRAXO_RECORD(cStageRewardItemInfo, cItemInfo)
    bool is_acquired = false;
    GM::eRewardType type = GM::eRewardType::None;

    static void describe(Type<cStageRewardItemInfo>& type) {
        type.field("is_acquired", &cStageRewardItemInfo::is_acquired);
        type.field("type", &cStageRewardItemInfo::type);
    }
};

struct cStageDropRewardInfo {
    std::vector<cStageDropInfo> drop_list;
    std::vector<cStageRewardItemInfo> reward_list;

    static void describe(Type<cStageDropRewardInfo>& type) {
        type.field("drop_list", &cStageDropRewardInfo::drop_list);
        type.field("reward_list", &cStageDropRewardInfo::reward_list);
    }
};

struct cTreasureInfo {
    GM::eItemCategory item_category = GM::eItemCategory::None;
    int64_t item_id = 0;
    GM::eRarity rarity = GM::eRarity::None;
    int64_t item_count = 0;
    int64_t drop_count = 0;
    GM::eTreasureType drop_source = GM::eTreasureType::None;
    int64_t drop_limit = 0;

    static void describe(Type<cTreasureInfo>& type) {
        type.field("item_category", &cTreasureInfo::item_category);
        type.field("item_id", &cTreasureInfo::item_id);
        type.field("rarity", &cTreasureInfo::rarity);
        type.field("item_count", &cTreasureInfo::item_count);
        type.field("drop_count", &cTreasureInfo::drop_count);
        type.field("drop_source", &cTreasureInfo::drop_source);
        type.field("drop_limit", &cTreasureInfo::drop_limit);
    }
};

struct cTreasureList {
    std::vector<cTreasureInfo> large_box;
    std::vector<cTreasureInfo> small_box;
    std::vector<cTreasureInfo> chest;
    int64_t large_count = 0;
    int64_t small_count = 0;
    int64_t chest_count = 0;

    static void describe(Type<cTreasureList>& type) {
        type.field("large_box", &cTreasureList::large_box);
        type.field("small_box", &cTreasureList::small_box);
        type.field("chest", &cTreasureList::chest);
        type.field("large_count", &cTreasureList::large_count);
        type.field("small_count", &cTreasureList::small_count);
        type.field("chest_count", &cTreasureList::chest_count);
    }
};

}  // namespace Braxo::Network
