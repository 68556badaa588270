/*
 * Turns typed ids and plain numbers into table keys, looks them up in the shared localisation
 * table and, for slates, shots and stage conditions, composes several looked-up texts into one. A
 * plain lookup runs from the id through `Key` or `key4` to `Get`; code that must branch on a
 * missing row goes through `find` instead, because `Get` answers with the key itself. The item
 * functions choose the family of keys by category and hand on to those getters. Condition texts
 * are built from the inside out: flag word to digits, digits to parts, parts to a target, and one
 * line a condition. No text is kept here, so a result reflects the table and language of the
 * moment it was asked for.
 */
#include "content/localize.h"

#include <cmath>

#include "content/localization.h"
#include "content/master/master_records.h"
#include "core/debug.h"
#include "engine/base/format.h"

namespace Braxo::GM {

namespace {

// Gives scoped and plain enums alike as a number for the key formats, which would otherwise need a
// cast at each call.
template <class E>
int value(E id) {
    return static_cast<int>(id);
}

// Four digits are the least width, not a limit: "UnitName_" with 12 gives "UnitName_0012", while
// 12345 keeps its five digits. The id is 64 bits wide so that stage gimmick ids pass through
// unnarrowed.
std::string key4(std::string_view prefix, int64_t id) {
    return std::string(prefix) + format("{0:D4}", id);
}

// Both ends are inclusive and are compared as plain numbers, so the restricted conditions must
// stay one unbroken run in the enum; renumbering them means changing these two bounds as well.
constexpr int kRestrictConditionFirst = 16;  // ScorePointCorrectForRestrictUnit
constexpr int kRestrictConditionLast = 24;   // NoComboForRestrictUnit

}  // namespace

// There is no failure result: a caller cannot tell a missing row from a row whose text equals its
// key, which is why the optional getters use `find`.
std::string cLocalize::Get(std::string_view key) {
    return Sys::cLocalization::table().get(key);
}

// Asks whether the row exists, not whether it holds text: a row with empty cells comes back as an
// empty string, not as none. `GetCV` therefore tests for empty on its own.
std::optional<std::string> cLocalize::find(std::string_view key) {
    if (!Sys::cLocalization::table().has(key)) return std::nullopt;
    return Get(key);
}

// The priority is part of the key, in two digits after the id: skill 12 with priority 3 gives
// "PassiveSkillName_0012_03".
std::string cLocalize::Key(ePassiveSkill id, eEffectPriority prio) {
    return format("PassiveSkillName_{0:D4}_{1:D2}", value(id), value(prio));
}
std::string cLocalize::Key(eActionSkill id) {
    return key4("ActionSkillName_", value(id));
}
std::string cLocalize::Key(eSpecialSpec id) {
    return key4("SpecialSpecName_", value(id));
}
std::string cLocalize::Key(eEnemyId id) {
    return key4("EnemyName_", value(id));
}
std::string cLocalize::Key(eBossId id) {
    return key4("BossName_", value(id));
}
std::string cLocalize::Key(eRarity id) {
    return key4("RarityName_", value(id));
}
std::string cLocalize::Key(eDifficulty id) {
    return key4("DifficultyName_", value(id));
}
std::string cLocalize::Key(eElement id) {
    return key4("ElementName_", value(id));
}
std::string cLocalize::Key(eFamily id) {
    return key4("FamilyName_", value(id));
}
std::string cLocalize::Key(eResultRank id) {
    return key4("ResultRankName_", value(id));
}
std::string cLocalize::Key(eItemCategory id) {
    return key4("ItemCategoryName_", value(id));
}
std::string cLocalize::Key(eUnitClass id) {
    return key4("UnitClassName_", value(id));
}
std::string cLocalize::Key(eUnitAge id) {
    return key4("UnitAgeName_", value(id));
}
std::string cLocalize::Key(eStageCategory id) {
    return key4("StageCategoryName_", value(id));
}
std::string cLocalize::Key(eRewardType id) {
    return key4("RewardTypeName_", value(id));
}
std::string cLocalize::Key(eUnitFlavor id) {
    return key4("UnitFlavorName_", value(id));
}
std::string cLocalize::Key(eUnitPersonality id) {
    return key4("UnitPersonalityName_", value(id));
}
std::string cLocalize::Key(eUnitGender id) {
    return key4("UnitGenderName_", value(id));
}
std::string cLocalize::Key(eMaterialItem id) {
    return key4("MaterialItemName_", value(id));
}
std::string cLocalize::Key(eConsumeItem id) {
    return key4("ConsumeItemName_", value(id));
}
std::string cLocalize::Key(eUnitId id) {
    return key4("UnitName_", value(id));
}
std::string cLocalize::Key(eAccessoryId id) {
    return key4("AccessoryName_", value(id));
}
// Takes the bare slate index, not the full slate id. `Get(eSlateItem)` is an overload of its own
// that splits a full id, so for slates `Get(id)` is not the same as `Get(Key(id))`, as it is for
// the ids served by the template.
std::string cLocalize::Key(eSlateItem slateIndex) {
    return key4("SlateItemName_", value(slateIndex));
}
std::string cLocalize::Key(eSprite id) {
    return key4("SpriteName_", value(id));
}
std::string cLocalize::Key(eEventItem id) {
    return key4("EventItemName_", value(id));
}
std::string cLocalize::Key(eTreasureItem id) {
    return key4("TreasureItemName_", value(id));
}
std::string cLocalize::Key(eCustomSkillGrade id) {
    return key4("CustomSkillGradeName_", value(id));
}
std::string cLocalize::Key(eCustomSkillType id) {
    return key4("CustomSkillTypeName_", value(id));
}
// Built from the enumerator's name instead of its number: renaming a condition changes its key and
// needs the table changed too, while renumbering leaves the key alone.
std::string cLocalize::Key(eStageCondition id) {
    return "StageCondition_" + enumName(id);
}

std::string cLocalize::GetShortName(eItemCategory id) {
    return Get(key4("ItemCategoryShortName_", value(id)));
}
std::string cLocalize::GetShortName(eMaterialItem id) {
    return Get(key4("MaterialItemShortName_", value(id)));
}
std::string cLocalize::GetShortName(eConsumeItem id) {
    return Get(key4("ConsumeItemShortName_", value(id)));
}
std::string cLocalize::GetShortName(eUnitId id) {
    return Get(key4("UnitShortName_", value(id)));
}
std::string cLocalize::GetShortName(eAccessoryId id) {
    return Get(key4("AccessoryShortName_", value(id)));
}
std::string cLocalize::GetShortName(eSprite id) {
    return Get(key4("SpriteShortName_", value(id)));
}
// Custom skills have no short row; the type name from `Get(eCustomSkill)` serves for both lengths.
std::string cLocalize::GetShortName(eCustomSkill id) {
    return Get(eCustomSkill(id));
}
std::string cLocalize::GetLongName(eUnitId id) {
    return Get(key4("UnitLongName_", value(id)));
}

// The thousands of a custom skill id are its type, so 12034 / 1000 = 12 reads
// "CustomSkillTypeName_0012" and skills that differ only in the last three digits share a name. No
// `Key` overload takes this enum, so the generic `Get` could not serve it.
std::string cLocalize::Get(eCustomSkill id) {
    return Get(key4("CustomSkillTypeName_", value(id) / 1000));
}

std::string cLocalize::GetPassiveSkillName(int id, eEffectPriority prio) {
    return Get(Key(ePassiveSkill(id), prio));
}
std::string cLocalize::GetPassiveSkillType(int id, eEffectPriority prio) {
    return Get(format("PassiveSkillType_{0:D4}_{1:D2}", id, value(prio)));
}
// One description serves an id at all priorities, unlike the name and the type above, whose keys
// carry the priority.
std::string cLocalize::GetPassiveSkillDescription(int id) {
    return Get(key4("PassiveSkillDescription_", id));
}
std::string cLocalize::GetActionSkillName(int id) {
    return Get(key4("ActionSkillName_", id));
}
std::string cLocalize::GetActionSkillDescription(int id) {
    return Get(key4("ActionSkillDescription_", id));
}
std::string cLocalize::GetSpecialSpecName(int id) {
    return Get(key4("SpecialSpecName_", id));
}
std::string cLocalize::GetSpecialSpecType(int id) {
    return Get(key4("SpecialSpecType_", id));
}
std::string cLocalize::GetSpecialSpecDescription(int id) {
    return Get(key4("SpecialSpecDescription_", id));
}
std::string cLocalize::GetMaterialItemName(int id) {
    return Get(key4("MaterialItemName_", id));
}
std::string cLocalize::GetMaterialItemDescription(int id) {
    return Get(key4("MaterialItemDescription_", id));
}
std::string cLocalize::GetConsumeItemName(int id) {
    return Get(key4("ConsumeItemName_", id));
}
std::string cLocalize::GetConsumeItemDescription(int id) {
    return Get(key4("ConsumeItemDescription_", id));
}
std::string cLocalize::GetUnitName(int unitId) {
    return Get(key4("UnitName_", unitId));
}
std::string cLocalize::GetUnitFlavorText(int unitId) {
    return Get(key4("UnitFlavor_", unitId));
}
// The two numbers stand together without a separator: unit 12 at grade 3 gives
// "UnitGradeName_0012003". The fixed widths are what keep unit and grade apart.
std::string cLocalize::GetUnitGradeName(int unitId, int grade) {
    return Get(format("UnitGradeName_{0:D4}{1:D3}", unitId, grade));
}
std::string cLocalize::GetAccessoryName(int id) {
    return Get(key4("AccessoryName_", id));
}
std::string cLocalize::GetAccessoryDescription(int id) {
    return Get(key4("AccessoryDescription_", id));
}
std::string cLocalize::GetSpriteDescription(int id) {
    return Get(key4("SpriteDescription_", id));
}
std::string cLocalize::GetSpriteItemDescription(int id) {
    return GetSpriteDescription(id);
}
std::string cLocalize::GetEventItemName(int id) {
    return Get(key4("EventItemName_", id));
}
std::string cLocalize::GetEventItemEffect(int id) {
    return Get(key4("EventItemEffect_", id));
}
std::string cLocalize::GetTreasureItemName(int id) {
    return Get(key4("TreasureItemName_", id));
}
std::string cLocalize::GetTreasureItemEffect(int id) {
    return Get(key4("TreasureItemEffect_", id));
}
std::string cLocalize::GetCustomSkillTypeName(eCustomSkillType id) {
    return Get(Key(id));
}
// Expects a type id; a full custom skill id goes to `GetCustomSkillDescription`, which divides by
// 1000 first.
std::string cLocalize::GetCustomSkillTypeDescription(int id) {
    return Get(key4("CustomSkillTypeDescription_", id));
}
std::string cLocalize::GetCustomSkillDescription(int id) {
    return GetCustomSkillTypeDescription(id / 1000);
}
// Stage ids are padded to ten digits and kept at 64 bits: 1010203 gives "StageName_0001010203".
std::string cLocalize::GetStageName(int64_t stageId) {
    return Get(format("StageName_{0:D10}", stageId));
}
std::string cLocalize::GetStageGimmickName(int64_t id) {
    return Get(key4("StageGimmickName_", id));
}
std::string cLocalize::GetPlayerShotDescription(int id) {
    return Get(key4("PlayerShotDescription_", id));
}
std::string cLocalize::GetBombName(int id) {
    return Get(key4("BombName_", id));
}
std::string cLocalize::GetBombDescription(int id) {
    return Get(key4("BombDescription_", id));
}

std::string cLocalize::GetPlayerShotName(int id, int lev) {
    std::string name = Get(key4("PlayerShotName_", id));
    // A negative level asks for the bare name; level 0 still takes the form with a level. That
    // form must be in the table, since its key, returned in its place, has no placeholders and
    // would drop both name and level.
    if (lev < 0) return name;
    return format(Get("PlayerShotWithLevel"), name, lev);
}

// Unit 12 with message 5 reads "UnitLineMsg_0012005". Going through `find` keeps a missing line
// from being shown as its key.
std::optional<std::string> cLocalize::GetUnitLineMessage(int unitId, int msgId) {
    return find(format("UnitLineMsg_{0:D4}{1:D3}", unitId, msgId));
}

std::optional<std::string> cLocalize::GetCV(eUnitId id) {
    auto text = find(key4("UnitCV_", value(id)));
    // The test for a missing row has to come first, as the two after it read the text.
    if (!text || text->empty() || text->starts_with("*")) return std::nullopt;
    return text;
}

// A slate id is the unit id times 1000 plus the slate's index.
std::string cLocalize::Get(eSlateItem id) {
    // Slate 12003 splits into unit 12 and index 3. Its own row would be "UnitSlateName_0012003",
    // with the suffix "UnitSlateNameSuffix_0003"; the shared row is "SlateItemName_0003".
    int full = value(id);
    std::string unit = GetUnitName(full / 1000);
    // A row for this very slate wins over the shared one. Its form receives the unit name as
    // argument 0 and the suffix as argument 1, while the shared form below receives the unit name
    // alone.
    if (auto own = find(format("UnitSlateName_{0:D7}", full)))
        return format(*own, unit, Get(key4("UnitSlateNameSuffix_", full % 1000)));
    return format(Get(key4("SlateItemName_", full % 1000)), unit);
}

// Takes the full slate id and follows the same two steps as the slate name: the slate's own row
// with a suffix, else the row shared by its index. Both receive the unit's ordinary name.
std::string cLocalize::GetSlateItemDescription(int id) {
    std::string unit = GetUnitName(id / 1000);
    if (auto own = find(format("UnitSlateDescription_{0:D7}", id)))
        return format(*own, unit, Get(key4("UnitSlateDescriptionSuffix_", id % 1000)));
    return format(Get(key4("SlateItemDescription_", id % 1000)), unit);
}

// Goes straight to the shared form, the same "SlateItemName_" row as the full name, and is shorter
// only through the unit's short name. A slate's own name row is not consulted.
std::string cLocalize::GetShortName(eSlateItem id) {
    int full = value(id);
    return format(Get(key4("SlateItemName_", full % 1000)), Get(key4("UnitShortName_", full / 1000)));
}

namespace {

std::string categoryName(eItemCategory category) {
    return enumName(category);
}

}  // namespace

// The id is narrowed to int before the choice, so it must fit one. Gem and Coin ignore it, being
// named by category alone, and `isLongName` matters to units only. A category without a case is
// logged and gives an empty string, not a key.
std::string cLocalize::GetItemName(eItemCategory category, int64_t id, bool isLongName) {
    int i = static_cast<int>(id);
    switch (category) {
        case eItemCategory::Gem:
        case eItemCategory::Coin:
            return Get(Key(category));
        case eItemCategory::Material:
            return GetMaterialItemName(i);
        case eItemCategory::ConsumerGoods:
            return GetConsumeItemName(i);
        case eItemCategory::Accessory:
            return GetAccessoryName(i);
        case eItemCategory::Slate:
            return Get(eSlateItem(i));
        case eItemCategory::Unit:
            return isLongName ? GetLongName(eUnitId(i)) : GetUnitName(i);
        case eItemCategory::Follower:
            return Get(key4("FollowerName_", i));
        case eItemCategory::Sprite:
            return Get(eSprite(i));
        case eItemCategory::CustomSkill:
            return Get(key4("CustomSkillTypeName_", i / 1000));
        default:
            Sys::cDebug::LogError("GetItemName-category Error:" + categoryName(category));
            return {};
    }
}

// Follows the cases of `GetItemName` with the short rows; custom skills give the same type name in
// both. A category added to one switch needs its case in the other and in `GetItemInfo`.
std::string cLocalize::GetItemShortName(eItemCategory category, int64_t id) {
    int i = static_cast<int>(id);
    switch (category) {
        case eItemCategory::Gem:
        case eItemCategory::Coin:
            return GetShortName(category);
        case eItemCategory::Material:
            return GetShortName(eMaterialItem(i));
        case eItemCategory::ConsumerGoods:
            return GetShortName(eConsumeItem(i));
        case eItemCategory::Accessory:
            return GetShortName(eAccessoryId(i));
        case eItemCategory::Slate:
            return GetShortName(eSlateItem(i));
        case eItemCategory::Unit:
            return GetShortName(eUnitId(i));
        case eItemCategory::Follower:
            return Get(key4("FollowerShortName_", i));
        case eItemCategory::Sprite:
            return GetShortName(eSprite(i));
        case eItemCategory::CustomSkill:
            return Get(key4("CustomSkillTypeName_", i / 1000));
        default:
            Sys::cDebug::LogError("GetItemShortName-category Error:" + categoryName(category));
            return {};
    }
}

std::string cLocalize::GetItemInfo(eItemCategory category, int64_t id) {
    int i = static_cast<int>(id);
    switch (category) {
        case eItemCategory::Gem:
        case eItemCategory::Coin:
        case eItemCategory::Follower:
            // These categories have no description, which is no error: the result is empty as in
            // the default case, but nothing is logged.
            return {};
        case eItemCategory::Material:
            return GetMaterialItemDescription(i);
        case eItemCategory::ConsumerGoods:
            return GetConsumeItemDescription(i);
        case eItemCategory::Accessory:
            return GetAccessoryDescription(i);
        case eItemCategory::Slate:
            return GetSlateItemDescription(i);
        case eItemCategory::Unit:
            // A unit's description is its flavor text, from the "UnitFlavor_" rows.
            return GetUnitFlavorText(i);
        case eItemCategory::Sprite:
            return GetSpriteDescription(i);
        case eItemCategory::CustomSkill:
            return GetCustomSkillTypeDescription(i / 1000);
        default:
            Sys::cDebug::LogError("GetItemInfo-category Error:" + categoryName(category));
            return {};
    }
}

std::optional<std::string> cLocalize::Get(const std::vector<cStageConditionData>* scondlist) {
    if (!scondlist || scondlist->empty()) return std::nullopt;
    bool restricted = false;
    for (const cStageConditionData& c : *scondlist) {
        int v = static_cast<int>(c.condition);
        if (v >= kRestrictConditionFirst && v <= kRestrictConditionLast) restricted = true;
    }
    // One restricted condition is enough to let the whole list through; the loop below then writes
    // a line for each entry, including those outside the restricted range.
    if (!restricted) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < scondlist->size(); ++i) {
        const cStageConditionData& c = (*scondlist)[i];
        std::string target = Get(c.unitRestrict);
        std::string name = Get(Key(c.condition));
        // The value is a percentage around 100, so the text shows the distance from it: 120 gives
        // 20 in the plain form, and 80 gives -20, shown as 20 in the "Nega" form, which carries
        // the sense of the sign.
        double d = c.value - 100;
        // The no-combo condition is tested first because its form does not depend on the sign.
        // Whichever form is chosen receives the same target, name and amount.
        std::string form = c.condition == eStageCondition::NoComboForRestrictUnit
                               ? Get("StageConditionTitleRestrictUnitNovalueNega")
                           : d < 0 ? Get("StageConditionTitleRestrictUnitNega")
                                   : Get("StageConditionTitleRestrictUnit");
        if (i > 0) out += "\n";
        out += format(form, target, name, std::fabs(d));
    }
    return out;
}

std::string cLocalize::Get(const cStageConditionUnitRestrict& restrict) {
    // The cast selects the overload for the flag words; without it this function would call itself
    // without end.
    std::optional<std::string> text = Get(static_cast<const cRestrict&>(restrict));
    for (ePlayerShot shot : restrict.shot) {
        // None marks an empty slot. A list holding nothing else adds no text, so it can still end
        // as "StageConditionTargetAll".
        if (shot == ePlayerShot::None) continue;
        // Level -1 asks for the name without a level.
        std::string name = GetPlayerShotName(static_cast<int>(shot), -1);
        text = text ? *text + "," + name : name;
    }
    return text ? *text : Get("StageConditionTargetAll");
}

// Bit 0 is never used and bit k stands for value k, so the word is shifted by one; a part that
// allows none or all of its n values says nothing.
std::optional<std::string> cLocalize::flagDigits(int32_t word, int n) {
    // Shifting a 32-bit value by 32 is undefined, so the full width has its own mask.
    uint32_t mask = n >= 32 ? 0xffffffffu : ((1u << n) - 1u);
    // The cast to unsigned keeps the sign bit from spreading on the right shift. With n = 5, word
    // 10 becomes 5, which gives "00101"; word 62 becomes 31, equal to the mask, so it gives none.
    // Bits above value n are cut off.
    uint32_t bits = (static_cast<uint32_t>(word) >> 1) & mask;
    if (bits == 0 || bits == mask) return std::nullopt;
    std::string digits(static_cast<size_t>(n), '0');
    // The highest value is the leftmost digit, so the digits read as the binary number and value 1
    // stands last.
    for (int i = 0; i < n; ++i)
        if ((bits >> i) & 1u) digits[static_cast<size_t>(n - 1 - i)] = '1';
    return digits;
}

std::optional<std::string> cLocalize::Get(const cRestrict& restrict) {
    std::vector<std::string> parts;
    // Class texts are tried at 14 digits, then at 3, and one is added only if its row exists. For
    // class word 4 the keys end in "00000000000010" and then "010". The short form looks at values
    // 1 to 3 alone. A word that says nothing at 14 digits says nothing at 3 either, so it adds no
    // part.
    if (auto digits = flagDigits(restrict.classFlag, 14); digits && find("StageConditionClass" + *digits))
        parts.push_back(Get("StageConditionClass" + *digits));
    else if (auto shortDigits = flagDigits(restrict.classFlag, 3);
             shortDigits && find("StageConditionClass" + *shortDigits))
        parts.push_back(Get("StageConditionClass" + *shortDigits));
    // Unlike the class, these parts are added without asking whether the row exists, so a missing
    // combination shows as its key. Gender word 2, for example, reads "StageConditionGender001".
    auto add = [&](int32_t word, int n, std::string_view prefix) {
        if (auto digits = flagDigits(word, n)) parts.push_back(Get(std::string(prefix) + *digits));
    };
    // The order of these calls, after the class, is the order of the parts in the text.
    add(restrict.elementFlag, 5, "StageConditionElement");
    add(restrict.genderFlag, 3, "StageConditionGender");
    add(restrict.rarityFlag, 6, "StageConditionRarity");
    add(restrict.familyFlag, 7, "StageConditionFamily");
    // None, not an empty string, is what lets the unit restriction start with a shot name or fall
    // back to the text for everyone; it also guards `front()` below.
    if (parts.empty()) return std::nullopt;
    std::string out = parts.front();
    for (size_t i = 1; i < parts.size(); ++i) out += "," + parts[i];
    return out;
}

}  // namespace Braxo::GM
