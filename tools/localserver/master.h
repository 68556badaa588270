// The game's master data as the client reads it: the same baked bundles, opened and checked the
// same way, so that the server's growth, prices and costs are the client's. Read once at start.
#pragma once

#include <filesystem>
#include <memory>

#include "content/master/master_records.h"

namespace Braxo::Local {

class Master {
  public:
    // Reads the master bundles among the served files. Throws std::runtime_error naming the bundle
    // that is missing or damaged.
    static std::shared_ptr<const Master> load(const std::filesystem::path& content);

    GM::soUnitData units;
    GM::soExpTableData experience;
    GM::soSettingData settings;
    GM::soActionSkillData actionSkills;
    GM::soPassiveSkillData passiveSkills;
    GM::soBombData bombs;
    GM::soItemData items;
    GM::soStageData stages;
    GM::soEnemyData enemies;
    GM::soBossData bosses;
    GM::soRuneData runes;
    GM::soLoginBonusData loginBonus;
    GM::soGachaData gacha;
    GM::soSpriteData sprites;
    GM::soAccessoryData accessories;
    GM::soCardData cards;
    GM::soCustomSkillData customSkills;
    GM::soChallengeData challenges;
    GM::soWeeklyRankingData weeklyRankings;

    // The user-level row of a level (the last row past the table's end).
    const GM::sUserExpData& userLevel(int64_t level) const;
    int64_t userLevelCount() const { return static_cast<int64_t>(experience.user.size()); }
    const GM::cUnitBaseData* unit(int64_t unitId) const;
    const GM::cSpriteBaseData* sprite(int64_t spriteId) const;
    // The coins one sprite costs (0 when the cost table has no row for it).
    int64_t spriteCoin(int64_t spriteId) const;
    const GM::cAccessoryBaseData* accessory(int64_t accessoryId) const;
    const GM::cStageBaseData* stage(int64_t stageId) const;
    const GM::cStageResultData* result(int64_t resultId) const;
    const GM::cEnemyData* enemy(int64_t enemyId) const;
    // The parts of a boss kind, in table order; empty when the data lacks it.
    std::vector<const GM::cBossData*> boss(int64_t bossId) const;
    // The price in the local currency of a store id; nothing when it is not sold.
    std::optional<int64_t> price(int64_t storeId) const;
};

}  // namespace Braxo::Local
