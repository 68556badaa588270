// The master records of login bonuses, home banners, challenges and weekly rankings, and their
// data assets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "content/master/master_common.h"
#include "engine/base/datetime.h"
#include "engine/reflect/type.h"

namespace Braxo::GM {

// One login bonus and its period. The rewards are not in here: they are cLoginBonusItemData rows,
// which carry a bonusId as well.
class cLoginBonusInfoData {
  public:
    int64_t bonusId = 0;
    eLoginBonusType type{};
    // The dates are stored as text; the accessors below take and return DateTime, so code that
    // compares dates goes through them.
    std::string _startDate;
    std::string _endDate;
    int32_t priority = 0;
    // A number, not the text to display.
    int64_t name = 0;

    DateTime startDate() const;
    void setStartDate(DateTime v);
    DateTime endDate() const;
    void setEndDate(DateTime v);

    static void describe(Type<cLoginBonusInfoData>& type);
};

class cLoginBonusItemData {
  public:
    int64_t bonusId = 0;
    // A plain number, where cLoginBonusInfoData::type is an eLoginBonusType.
    int32_t bonusType = 0;
    int32_t loginIdx = 0;
    // A list, so one row can give several rewards.
    std::vector<cRewardItem> item;

    static void describe(Type<cLoginBonusItemData>& type);
};

class cHomeBannerData {
  public:
    int64_t bannerId = 0;
    std::string _startDate;
    std::string _endDate;
    std::string accessLocate;

    DateTime startDate() const;
    void setStartDate(DateTime v);
    DateTime endDate() const;
    void setEndDate(DateTime v);

    static void describe(Type<cHomeBannerData>& type);
};

class cChallengeListData {
  public:
    // The empty braces start an enumeration at the value zero, whichever name that value has, so
    // an unfilled field is not marked in any special way.
    eChallengeId challengeId{};
    eChallengeType challengeType{};
    eStageCategory stageCategory{};
    eDifficulty difficulty{};
    int64_t stageId = 0;
    eBossId bossId{};
    eUnitId unitId{};
    eAccessoryId accessoryId{};
    eRarity rarity{};
    eElement element{};
    int64_t priority = 0;

    static void describe(Type<cChallengeListData>& type);
};

// The fields of cChallengeListData with a period and an event id added. The two classes are not
// related by inheritance, so a field common to both is declared twice.
class cChallengeListDateData {
  public:
    eChallengeId challengeId{};
    std::string _startDate;
    std::string _endDate;
    eChallengeType challengeType{};
    eStageCategory stageCategory{};
    eDifficulty difficulty{};
    int64_t stageId = 0;
    eBossId bossId{};
    eUnitId unitId{};
    eAccessoryId accessoryId{};
    eRarity rarity{};
    eElement element{};
    int64_t eventId = 0;
    int64_t priority = 0;

    DateTime startDate() const;
    void setStartDate(DateTime v);
    DateTime endDate() const;
    void setEndDate(DateTime v);

    static void describe(Type<cChallengeListDateData>& type);
};

class cChallengeRewardData {
  public:
    eChallengeId challengeId{};
    // Belongs to the challenge and is separate from item.count, the count of the reward itself.
    int64_t count = 0;
    cRewardItem item;

    static void describe(Type<cChallengeRewardData>& type);
};

class cWeeklyRankingData {
  public:
    int64_t rankingId = 0;
    std::string _startDate;
    std::string _endDate;

    DateTime startDate() const;
    void setStartDate(DateTime v);
    DateTime endDate() const;
    void setEndDate(DateTime v);

    static void describe(Type<cWeeklyRankingData>& type);
};

class cWeeklyRankingRewardData {
  public:
    int64_t rankingId = 0;
    eWeeklyRankingRewardType type{};
    // The two bounds are held as given; this record neither orders nor checks them.
    int64_t minValue = 0;
    int64_t maxValue = 0;
    // A single reward, so several rewards for one range take several rows.
    cRewardItem item;

    static void describe(Type<cWeeklyRankingRewardData>& type);
};

// ---- the data assets

class soChallengeData {
  public:
    // normal and daily have rows without a period, hours and date rows with one. The rewards of
    // all four kinds share one list and are told apart by challengeId.
    std::vector<cChallengeListData> normal;
    std::vector<cChallengeListData> daily;
    std::vector<cChallengeListDateData> hours;
    std::vector<cChallengeListDateData> date;
    std::vector<cChallengeRewardData> reward;

    static void describe(Type<soChallengeData>& type);
};

class soHomeBannerData {
  public:
    std::vector<cHomeBannerData> data;

    static void describe(Type<soHomeBannerData>& type);
};

class soLoginBonusData {
  public:
    // Rewards and bonuses are separate lists, and the rows of both carry bonusId.
    std::vector<cLoginBonusItemData> item;
    std::vector<cLoginBonusInfoData> info;

    static void describe(Type<soLoginBonusData>& type);
};

class soWeeklyRankingData {
  public:
    std::vector<cWeeklyRankingData> data;
    std::vector<cWeeklyRankingRewardData> reward;

    static void describe(Type<soWeeklyRankingData>& type);
};

}  // namespace Braxo::GM
