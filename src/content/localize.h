// The key builders of every localised text: each turns a typed id into its key by a fixed number
// format ("UnitName_{0:D4}") and returns the table's text, which is the key itself when missing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/gm_enums.h"

namespace Braxo::GM {

class cStageConditionData;
class cStageConditionUnitRestrict;
class cRestrict;

class cLocalize {
  public:
    static std::string Get(std::string_view key);

    // Keys of the typed ids.
    static std::string Key(ePassiveSkill id, eEffectPriority prio);
    static std::string Key(eActionSkill id);
    static std::string Key(eSpecialSpec id);
    static std::string Key(eEnemyId id);
    static std::string Key(eBossId id);
    static std::string Key(eRarity id);
    static std::string Key(eDifficulty id);
    static std::string Key(eElement id);
    static std::string Key(eFamily id);
    static std::string Key(eResultRank id);
    static std::string Key(eItemCategory id);
    static std::string Key(eUnitClass id);
    static std::string Key(eUnitAge id);
    static std::string Key(eStageCategory id);
    static std::string Key(eRewardType id);
    static std::string Key(eUnitFlavor id);
    static std::string Key(eUnitPersonality id);
    static std::string Key(eUnitGender id);
    static std::string Key(eMaterialItem id);
    static std::string Key(eConsumeItem id);
    static std::string Key(eUnitId id);
    static std::string Key(eAccessoryId id);
    static std::string Key(eSlateItem slateIndex);
    static std::string Key(eSprite id);
    static std::string Key(eEventItem id);
    static std::string Key(eTreasureItem id);
    static std::string Key(eCustomSkillGrade id);
    static std::string Key(eCustomSkillType id);
    static std::string Key(eStageCondition id);

    template <class E>
        requires std::is_enum_v<E>
    static std::string Get(E id) {
        return Get(Key(id));
    }
    static std::string Get(ePassiveSkill id, eEffectPriority prio) { return Get(Key(id, prio)); }
    static std::string Get(eSlateItem id);
    static std::string Get(eCustomSkill id);

    static std::string GetShortName(eItemCategory id);
    static std::string GetShortName(eMaterialItem id);
    static std::string GetShortName(eConsumeItem id);
    static std::string GetShortName(eUnitId id);
    static std::string GetShortName(eAccessoryId id);
    static std::string GetShortName(eSlateItem id);
    static std::string GetShortName(eSprite id);
    static std::string GetShortName(eCustomSkill id);
    static std::string GetLongName(eUnitId id);

    static std::string GetPassiveSkillName(int id, eEffectPriority prio);
    static std::string GetPassiveSkillType(int id, eEffectPriority prio);
    static std::string GetPassiveSkillDescription(int id);
    static std::string GetActionSkillName(int id);
    static std::string GetActionSkillDescription(int id);
    static std::string GetSpecialSpecName(int id);
    static std::string GetSpecialSpecType(int id);
    static std::string GetSpecialSpecDescription(int id);
    static std::string GetMaterialItemName(int id);
    static std::string GetMaterialItemDescription(int id);
    static std::string GetConsumeItemName(int id);
    static std::string GetConsumeItemDescription(int id);
    static std::string GetUnitName(int unitId);
    static std::string GetUnitFlavorText(int unitId);
    static std::string GetUnitGradeName(int unitId, int grade);
    static std::string GetAccessoryName(int id);
    static std::string GetAccessoryDescription(int id);
    static std::string GetSpriteDescription(int id);
    static std::string GetSpriteItemDescription(int id);
    static std::string GetEventItemName(int id);
    static std::string GetEventItemEffect(int id);
    static std::string GetTreasureItemName(int id);
    static std::string GetTreasureItemEffect(int id);
    static std::string GetCustomSkillTypeName(eCustomSkillType id);
    static std::string GetCustomSkillTypeDescription(int id);
    static std::string GetCustomSkillDescription(int id);
    static std::string GetStageName(int64_t stageId);
    static std::string GetStageGimmickName(int64_t id);
    static std::string GetPlayerShotDescription(int id);
    static std::string GetBombName(int id);
    static std::string GetBombDescription(int id);
    static std::string GetSlateItemDescription(int id);

    // A shot's name, with its level in the "PlayerShotWithLevel" form when `lev` is 0 or more.
    static std::string GetPlayerShotName(int id, int lev);
    // None when the table has no such line.
    static std::optional<std::string> GetUnitLineMessage(int unitId, int msgId);
    // The voice actor; none when missing, empty or marked with a leading "*".
    static std::optional<std::string> GetCV(eUnitId id);

    static std::string GetItemName(eItemCategory category, int64_t id, bool isLongName = false);
    static std::string GetItemShortName(eItemCategory category, int64_t id);
    static std::string GetItemInfo(eItemCategory category, int64_t id);

    // The limitation text of a stage's conditions on restricted units; none when it has none.
    static std::optional<std::string> Get(const std::vector<cStageConditionData>* scondlist);
    // Who a condition concerns ("StageConditionTargetAll" when that is everyone).
    static std::string Get(const cStageConditionUnitRestrict& restrict);
    // The restriction's parts joined by ","; none when it restricts nothing.
    static std::optional<std::string> Get(const cRestrict& restrict);

  private:
    static std::optional<std::string> flagDigits(int32_t word, int n);
    // The text of `key`, or none when the table lacks it.
    static std::optional<std::string> find(std::string_view key);
};

}  // namespace Braxo::GM
