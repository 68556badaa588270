// The master records of units, their skills, bombs, accessories, sprites, runes, followers and
// experience tables, and their data assets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "content/master/master_common.h"
#include "engine/base/datetime.h"
#include "engine/reflect/type.h"

namespace Braxo::GM {

// Adds a unit id to the class, element, gender, family and rarity flags of cRestrict.
// cAccessoryBaseData holds one by value to say who may wear the accessory.
class cEquipUnitRestrict : public cRestrict {
    BRAXO_RECORD(cEquipUnitRestrict, cRestrict)
  public:
    eUnitId unitId{};

    bool IsUnitId(int) const { return true; }

    static void describe(Type<cEquipUnitRestrict>& type);
};

// ---- units

class sActionSkill {
  public:
    // The same enum as cActionSkillData::skillId, whose records are also split by level; the
    // skill's values are held there, not here.
    eActionSkill skill{};
    int32_t level = 0;

    static void describe(Type<sActionSkill>& type);
};

// Has the same shape as sActionSkill but is a separate type, so the two kinds of skill cannot be
// mixed up. cPassiveSkillData has no level member: it gives a base and a maximum effect instead of
// one record per level.
class sPassiveSkill {
  public:
    ePassiveSkill skill{};
    int32_t level = 0;

    static void describe(Type<sPassiveSkill>& type);
};

// One unit kind: its attributes, shot, bomb and skills.
class cUnitBaseData {
  public:
    eUnitId unitId{};
    eRarity rarity{};
    eElement element{};
    eUnitGender gender{};
    // The trailing underscore is needed because class is a keyword. The registered field name is a
    // separate string and need not carry it.
    eUnitClass class_{};
    eFamily family{};
    int64_t evolveId = 0;
    float moveSpeed = 0;
    ePlayerShot shotType{};
    float shotInterval = 0;
    eBombId bomb{};
    // Starts empty, unlike the fixed-size lists of other records, so check the length before
    // indexing. The same goes for passiveSkill.
    std::vector<eSpecialSpec> specialSpec;
    // Held by value, so a unit has exactly one action skill entry; passive skills come as a list.
    sActionSkill actionSkill;
    std::vector<sPassiveSkill> passiveSkill;
    int32_t skillExp = 0;

    static void describe(Type<cUnitBaseData>& type);
};

// A unit's values at one level step of one rarity.
class cUnitParamData {
  public:
    eUnitId unitId{};
    eRarity rarity{};
    // Records exist for level steps, not for every level. A level between two steps has no record
    // of its own, and its values are carried by cUnitParameter.
    int32_t level = 0;
    int32_t cost = 0;
    int64_t attack = 0;
    int64_t life = 0;
    float criticalRate = 0;
    float criticalDamage = 0;
    float coolDownTime = 0;
    float bombRecovery = 0;
    float scorePoint = 0;

    static void describe(Type<cUnitParamData>& type);
};

// Rows are told apart by the unit together with its overLimit, rarityUp and rarity values, so the
// unit id alone does not single one out.
class cUnitEquipData {
  public:
    static constexpr int SLOT_SIZE = 6;
    eUnitId unitId{};
    int32_t overLimit = 0;
    int32_t rarityUp = 0;
    eRarity rarity{};
    // Begins with six slots holding the zero enum value. The size is only a default: the vector
    // can be replaced by one of another length.
    std::vector<eAccessoryId> slot = std::vector<eAccessoryId>(SLOT_SIZE);

    static void describe(Type<cUnitEquipData>& type);
};

class cUnitGradeData {
  public:
    eUnitId unitId{};
    int32_t grade = 0;
    // Attack and life are float here but 64-bit integers in cUnitParamData, so combining the two
    // involves a conversion and a decision on rounding.
    float attack = 0;
    float life = 0;
    float criticalRate = 0;
    float criticalDamage = 0;
    float coolDownTime = 0;
    float bombRecovery = 0;
    float scorePoint = 0;

    static void describe(Type<cUnitGradeData>& type);
};

class cUnitOverlimitData {
  public:
    eUnitId unitId{};
    eRarity rarity{};
    int32_t overlimit = 0;
    int32_t maxLevel = 0;
    int32_t shotLevel = 0;
    // A list, so one step can ask for several kinds of item. It reuses cRewardItem, which
    // describes a payment here rather than a gain.
    std::vector<cRewardItem> cost;

    static void describe(Type<cUnitOverlimitData>& type);
};

// A unit's values at a level, between two level steps.
class cUnitParameter {
  public:
    // Repeats the value members of cUnitParamData from attack to scorePoint, without unit, rarity
    // or level. Whoever holds one has to remember which unit and level it belongs to, and a new
    // value must be added to both classes.
    int64_t attack = 0;
    int64_t life = 0;
    float criticalRate = 0;
    float criticalDamage = 0;
    float coolDownTime = 0;
    float bombRecovery = 0;
    float scorePoint = 0;

    static void describe(Type<cUnitParameter>& type);
};

// A passive skill of a unit: its effect type, values and priority.
class cPassiveSkillData {
  public:
    eUnitId unitId{};
    // skillId and typeId share one enum, so the compiler will not notice if they are swapped.
    ePassiveSkill skillId{};
    ePassiveSkill typeId{};
    double baseEffect = 0;
    double maxEffect = 0;
    eEffectPriority effectPriority{};

    static void describe(Type<cPassiveSkillData>& type);
};

class cSpecialSpecData {
  public:
    eSpecialSpec specId{};
    // Shares its enum with specId, so mixing the two up compiles without complaint.
    eSpecialSpec typeId{};
    eEffectPriority effectPriority{};

    static void describe(Type<cSpecialSpecData>& type);
};

// An action skill of a unit at one level.
class cActionSkillData {
  public:
    static constexpr int ACTIONSKILL_PARAM_SIZE = 15;
    eActionSkill skillId{};
    eUnitId unitId{};
    int32_t level = 0;
    float restartShotTime = 0;
    float coolDownTime = 0;
    float power = 0;
    // Fifteen zeros by default, with valid indexes 0 to 14. Plain indexing of a vector is
    // unchecked, unlike cGimmickData::raw, so callers have to keep within its size.
    std::vector<float> param = std::vector<float>(ACTIONSKILL_PARAM_SIZE);
    int32_t needToNext = 0;

    static void describe(Type<cActionSkillData>& type);
};

class cBombData {
  public:
    static constexpr int PARAM_SIZE = 4;
    eUnitId unitId{};
    eBombId bombId{};
    float power = 0;
    // Four zeros by default, indexes 0 to 3; its PARAM_SIZE is separate from the constant of the
    // same name in cGimmickData.
    std::vector<float> param = std::vector<float>(PARAM_SIZE);

    static void describe(Type<cBombData>& type);
};

class cPartySkillData {
  public:
    ePartySkill skillId{};
    double baseEffect = 0;
    double maxEffect = 0;

    static void describe(Type<cPartySkillData>& type);
};

// A record is identified by type and grade together, since the same type can occur at several
// grades.
class cCustomSkillData {
  public:
    eCustomSkillType type{};
    eCustomSkillGrade grade{};
    float minValue = 0;
    float maxValue = 0;
    float unitValue = 0;
    float fixValue = 0;

    static void describe(Type<cCustomSkillData>& type);
};

// An accessory: its values, the units that may wear it and what making it takes.
class cAccessoryBaseData {
  public:
    eAccessoryId accessoryId{};
    eAccessoryCategory category{};
    eRarity rarity{};
    int64_t attack = 0;
    int64_t life = 0;
    float scorePoint = 0;
    cEquipUnitRestrict unitRestrict;
    int32_t price = 0;
    int64_t creatingCoin = 0;
    eAccessoryEffect effect{};
    double effectValue = 0;
    // The items needed besides creatingCoin; the list may be empty.
    std::vector<cRewardItem> materials;

    static void describe(Type<cAccessoryBaseData>& type);
};

class cSpriteBaseData {
  public:
    eSprite spriteId{};
    eSpriteType type{};
    eRarity rarity{};
    int64_t value = 0;
    int64_t value2 = 0;
    // Held as plain int32_t, as is effectElementFlag, so comparing it with an enum value needs a
    // cast.
    int32_t targetRarityFlag = 0;
    int32_t effectElementFlag = 0;
    eUnitId targetUnit{};
    // Stored as text and meant to be used through limitDate(). Text that cannot be read gives the
    // minimal date without a log line.
    std::string _limitDate;

    DateTime limitDate() const;
    void setLimitDate(DateTime v);

    static void describe(Type<cSpriteBaseData>& type);
};

class cSpriteCostData {
  public:
    eSprite spriteId{};
    int32_t level = 0;
    int64_t coin = 0;

    static void describe(Type<cSpriteCostData>& type);
};

class cRuneComposeData {
  public:
    eConsumeItem sourceItem{};
    int32_t sourceCount = 0;
    // The record has a count for the source item only; none is held for the result.
    eConsumeItem resultItem{};
    int64_t coin = 0;

    static void describe(Type<cRuneComposeData>& type);
};

class cFollowerData {
  public:
    int64_t followerId = 0;
    eRarity rarity{};
    eElement element{};
    eFamily family{};
    int64_t baseAttack = 0;
    int64_t maxAttack = 0;
    int64_t baseLife = 0;
    int64_t maxLife = 0;
    float criticalRate = 0;
    // A 64-bit integer here but a float in cUnitBaseData, so do not assume that the two intervals
    // share a scale.
    int64_t shotInterval = 0;

    static void describe(Type<cFollowerData>& type);
};

// Holds no level number, so only its place in soExpTableData::user sets it apart from its
// neighbours. Sorting or removing entries would change their meaning.
class sUserExpData {
  public:
    int64_t exp = 0;
    int32_t stamina = 0;
    int32_t partyCost = 0;

    static void describe(Type<sUserExpData>& type);
};

class cUnitExpData {
  public:
    // The constructor is spelled out on purpose: braces around 10 would make a list with the
    // single value 10 instead of ten zeros.
    std::vector<int64_t> exp = std::vector<int64_t>(10);

    static void describe(Type<cUnitExpData>& type);
};

class cSkillExpData {
  public:
    std::vector<int64_t> exp = std::vector<int64_t>(10);

    static void describe(Type<cSkillExpData>& type);
};

class sFollowerExpData {
  public:
    int64_t exp = 0;
    int64_t compExp = 0;

    static void describe(Type<sFollowerExpData>& type);
};

class sAccessoryExpData {
  public:
    int64_t exp = 0;

    static void describe(Type<sAccessoryExpData>& type);
};

// ---- the data assets

// The accessory data asset.
class soAccessoryData {
  public:
    std::vector<cAccessoryBaseData> data;

    static void describe(Type<soAccessoryData>& type);
};

class soActionSkillData {
  public:
    std::vector<cActionSkillData> data;

    static void describe(Type<soActionSkillData>& type);
};

class soBombData {
  public:
    std::vector<cBombData> data;

    static void describe(Type<soBombData>& type);
};

class soCustomSkillData {
  public:
    std::vector<cCustomSkillData> data;

    static void describe(Type<soCustomSkillData>& type);
};

class soExpTableData {
  public:
    std::vector<sUserExpData> user;
    // Each entry is itself a list, so a look-up takes two indexes: the record first, then the
    // position in its exp list. The skill table has the same form.
    std::vector<cUnitExpData> unit;
    std::vector<cSkillExpData> skill;
    std::vector<sFollowerExpData> follower;
    std::vector<sAccessoryExpData> accessory;

    static void describe(Type<soExpTableData>& type);
};

class soFollowerData {
  public:
    std::vector<cFollowerData> follower;

    static void describe(Type<soFollowerData>& type);
};

class soPartySkillData {
  public:
    std::vector<cPartySkillData> data;

    static void describe(Type<soPartySkillData>& type);
};

class soPassiveSkillData {
  public:
    std::vector<cPassiveSkillData> data;

    static void describe(Type<soPassiveSkillData>& type);
};

class soRuneData {
  public:
    std::vector<cRuneComposeData> comp;

    static void describe(Type<soRuneData>& type);
};

class soSpecialSpecData {
  public:
    std::vector<cSpecialSpecData> data;

    static void describe(Type<soSpecialSpecData>& type);
};

// Costs sit in a list of their own because a sprite has one cost row per level. The rows refer to
// their sprite by spriteId.
class soSpriteData {
  public:
    std::vector<cSpriteBaseData> data;
    std::vector<cSpriteCostData> cost;

    static void describe(Type<soSpriteData>& type);
};

// The five lists are linked by unitId alone, and nothing here enforces that a unit in one list has
// rows in the others, so a look-up must cope with finding none.
class soUnitData {
  public:
    std::vector<cUnitBaseData> unitBase;
    std::vector<cUnitParamData> unitParam;
    std::vector<cUnitEquipData> unitEquip;
    std::vector<cUnitGradeData> unitGrade;
    std::vector<cUnitOverlimitData> unitOverlimit;

    static void describe(Type<soUnitData>& type);
};

}  // namespace Braxo::GM
