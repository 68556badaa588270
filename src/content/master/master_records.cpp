/*
 * Tells the reflection layer which members the master records and their data assets have. Each
 * describe hands its Type one name and one member pointer per field; it reads no record and keeps
 * no state. The row types come first, and the asset types after them register the tables that
 * loadMaster callers read. The compiler checks the member pointer but not the text beside it, so
 * after renaming a member the text has to be changed by hand, and a misspelt name still builds. A
 * member without a line here is not made known to its Type.
 */
#include "content/master/master_records.h"

namespace Braxo::GM {

// The parameter and one of the members are both called type; the qualified &cStageBaseData::type
// picks the member. next_chapter and next_order are written with underscores while most names here
// run the words together, and the text has to follow each spelling.
void cStageBaseData::describe(Type<cStageBaseData>& type) {
    type.field("stageId", &cStageBaseData::stageId);
    type.field("difficulty", &cStageBaseData::difficulty);
    type.field("map", &cStageBaseData::map);
    type.field("category", &cStageBaseData::category);
    type.field("type", &cStageBaseData::type);
    type.field("chapter", &cStageBaseData::chapter);
    type.field("order", &cStageBaseData::order);
    type.field("next_chapter", &cStageBaseData::next_chapter);
    type.field("next_order", &cStageBaseData::next_order);
    type.field("advantageElement", &cStageBaseData::advantageElement);
    type.field("stamina", &cStageBaseData::stamina);
    type.field("staminaCleared", &cStageBaseData::staminaCleared);
    type.field("userExp", &cStageBaseData::userExp);
    type.field("unitExp", &cStageBaseData::unitExp);
    type.field("followerExp", &cStageBaseData::followerExp);
    type.field("bossLimitTime", &cStageBaseData::bossLimitTime);
    // rewardId, resultId and dropId are names that cStageRewardData, cStageResultData and
    // cStageDropData register too, so a stage refers to such rows by id and does not contain them.
    type.field("rewardId", &cStageBaseData::rewardId);
    type.field("resultId", &cStageBaseData::resultId);
    type.field("dropId", &cStageBaseData::dropId);
    type.field("bgmStage", &cStageBaseData::bgmStage);
    type.field("bgmBoss", &cStageBaseData::bgmBoss);
    type.field("recommendation", &cStageBaseData::recommendation);
    // continue is a C++ keyword and cannot name a member by itself; the registered name carries
    // the leading underscore as well.
    type.field("_continue", &cStageBaseData::_continue);
}

void cStageResultData::describe(Type<cStageResultData>& type) {
    type.field("resultId", &cStageResultData::resultId);
    // There are four rank values, S to C. cGM::GetResultRankStr also knows a D, which has no value
    // of its own here.
    type.field("rankValueS", &cStageResultData::rankValueS);
    type.field("rankValueA", &cStageResultData::rankValueA);
    type.field("rankValueB", &cStageResultData::rankValueB);
    type.field("rankValueC", &cStageResultData::rankValueC);
    type.field("bossClearTime", &cStageResultData::bossClearTime);
    type.field("getCoin", &cStageResultData::getCoin);
    type.field("comboCount", &cStageResultData::comboCount);
    type.field("score", &cStageResultData::score);
}

void cStageRewardData::describe(Type<cStageRewardData>& type) {
    type.field("rewardId", &cStageRewardData::rewardId);
    type.field("type", &cStageRewardData::type);
    type.field("item", &cStageRewardData::item);
}

// The first four fields are the same as in cStageTreasureData. The rows differ in how they give
// the source: here by dropSourceId and isDropSourceBoss, there by dropSource alone.
void cStageDropData::describe(Type<cStageDropData>& type) {
    type.field("dropId", &cStageDropData::dropId);
    type.field("item", &cStageDropData::item);
    type.field("dropProbability", &cStageDropData::dropProbability);
    type.field("dropLimit", &cStageDropData::dropLimit);
    type.field("dropSourceId", &cStageDropData::dropSourceId);
    type.field("isDropSourceBoss", &cStageDropData::isDropSourceBoss);
}

void cStageRequireData::describe(Type<cStageRequireData>& type) {
    type.field("stageId", &cStageRequireData::stageId);
    // Keep the name without a final s: requires is a keyword from C++20 on and could not name a
    // member.
    type.field("require", &cStageRequireData::require);
    type.field("consumeCount", &cStageRequireData::consumeCount);
    type.field("rarity", &cStageRequireData::rarity);
    type.field("cost", &cStageRequireData::cost);
    type.field("unitRestrict", &cStageRequireData::unitRestrict);
}

// Carries a dropId like cStageDropData but is a type of its own, so a field added to one is not
// picked up by the other.
void cStageTreasureData::describe(Type<cStageTreasureData>& type) {
    type.field("dropId", &cStageTreasureData::dropId);
    type.field("item", &cStageTreasureData::item);
    type.field("dropProbability", &cStageTreasureData::dropProbability);
    type.field("dropLimit", &cStageTreasureData::dropLimit);
    type.field("dropSource", &cStageTreasureData::dropSource);
}

// Has the layout of cWeeklyRankingRewardData with stageId where that one has rankingId: a type,
// two bounds and an item.
void cStageRankingRewardData::describe(Type<cStageRankingRewardData>& type) {
    type.field("stageId", &cStageRankingRewardData::stageId);
    type.field("type", &cStageRankingRewardData::type);
    type.field("minValue", &cStageRankingRewardData::minValue);
    type.field("maxValue", &cStageRankingRewardData::maxValue);
    type.field("item", &cStageRankingRewardData::item);
}

void cStageDailyData::describe(Type<cStageDailyData>& type) {
    type.field("stageId", &cStageDailyData::stageId);
    // The days sit in one flag field and not in a field for each day.
    type.field("dayOfWeekFlag", &cStageDailyData::dayOfWeekFlag);
}

// Both eventId and stageId are registered, so a row ties an event to a stage. bossLevel belongs to
// that row; cStageBaseData registers no level.
void cStageRankingData::describe(Type<cStageRankingData>& type) {
    type.field("eventId", &cStageRankingData::eventId);
    type.field("bossLevel", &cStageRankingData::bossLevel);
    type.field("stageId", &cStageRankingData::stageId);
    type.field("rengokuKey", &cStageRankingData::rengokuKey);
    type.field("point", &cStageRankingData::point);
}

// No stageId is registered: levelCorrect and difficulty stand beside eventId and lapCount, so they
// are given for a lap of an event and not for a stage.
void cStageInfiniteTryData::describe(Type<cStageInfiniteTryData>& type) {
    type.field("eventId", &cStageInfiniteTryData::eventId);
    type.field("lapCount", &cStageInfiniteTryData::lapCount);
    type.field("levelCorrect", &cStageInfiniteTryData::levelCorrect);
    type.field("difficulty", &cStageInfiniteTryData::difficulty);
}

// These are the rows of the list that cSettingData::purchaseData returns.
void cSettingPurchaseData::describe(Type<cSettingPurchaseData>& type) {
    type.field("storeId", &cSettingPurchaseData::storeId);
    type.field("price", &cSettingPurchaseData::price);
}

// Has no key among its fields, because soSettingData holds one such record and not a list of them.
void cSettingCostData::describe(Type<cSettingCostData>& type) {
    type.field("continuePlay", &cSettingCostData::continuePlay);
    type.field("recoverStamina", &cSettingCostData::recoverStamina);
    type.field("openDailyStage", &cSettingCostData::openDailyStage);
}

// No level is registered. cEnemyParam takes the level from its caller and holds its computed
// results under many of the same names, so do not take a value of this record for the one an enemy
// has in play.
void cEnemyData::describe(Type<cEnemyData>& type) {
    type.field("enemyId", &cEnemyData::enemyId);
    type.field("element", &cEnemyData::element);
    type.field("family", &cEnemyData::family);
    type.field("size", &cEnemyData::size);
    type.field("atkRate", &cEnemyData::atkRate);
    type.field("option", &cEnemyData::option);
    type.field("life", &cEnemyData::life);
    type.field("attack", &cEnemyData::attack);
    type.field("coin", &cEnemyData::coin);
    type.field("score", &cEnemyData::score);
}

// part is registered beside bossId in one flat row. cBossParam is shaped differently: attack,
// life, coin, option, atkRate and score sit in a list of cBossPartParam, while element, family and
// size stand once for the whole boss.
void cBossData::describe(Type<cBossData>& type) {
    type.field("bossId", &cBossData::bossId);
    type.field("part", &cBossData::part);
    type.field("element", &cBossData::element);
    type.field("family", &cBossData::family);
    type.field("size", &cBossData::size);
    type.field("atkRate", &cBossData::atkRate);
    type.field("option", &cBossData::option);
    type.field("life", &cBossData::life);
    type.field("attack", &cBossData::attack);
    type.field("coin", &cBossData::coin);
    type.field("score", &cBossData::score);
}

// skill and level are also the names that sPassiveSkill registers, but for a separate type, so one
// cannot be passed where the other is expected.
void sActionSkill::describe(Type<sActionSkill>& type) {
    type.field("skill", &sActionSkill::skill);
    type.field("level", &sActionSkill::level);
}

// Nothing links this pair of fields to the one in sActionSkill; a change meant for both has to be
// made twice.
void sPassiveSkill::describe(Type<sPassiveSkill>& type) {
    type.field("skill", &sPassiveSkill::skill);
    type.field("level", &sPassiveSkill::level);
}

void cUnitBaseData::describe(Type<cUnitBaseData>& type) {
    type.field("unitId", &cUnitBaseData::unitId);
    type.field("rarity", &cUnitBaseData::rarity);
    type.field("element", &cUnitBaseData::element);
    type.field("gender", &cUnitBaseData::gender);
    // class is a C++ keyword, hence the trailing underscore. The registered name keeps it, so the
    // text is class_ and not class.
    type.field("class_", &cUnitBaseData::class_);
    type.field("family", &cUnitBaseData::family);
    type.field("evolveId", &cUnitBaseData::evolveId);
    type.field("moveSpeed", &cUnitBaseData::moveSpeed);
    type.field("shotType", &cUnitBaseData::shotType);
    type.field("shotInterval", &cUnitBaseData::shotInterval);
    type.field("bomb", &cUnitBaseData::bomb);
    type.field("specialSpec", &cUnitBaseData::specialSpec);
    type.field("actionSkill", &cUnitBaseData::actionSkill);
    type.field("passiveSkill", &cUnitBaseData::passiveSkill);
    type.field("skillExp", &cUnitBaseData::skillExp);
}

// The seven fields from attack to scorePoint recur in cUnitGradeData and cUnitParameter. Each type
// lists them itself, so a new stat needs a line in each type that is to have it.
void cUnitParamData::describe(Type<cUnitParamData>& type) {
    type.field("unitId", &cUnitParamData::unitId);
    type.field("rarity", &cUnitParamData::rarity);
    type.field("level", &cUnitParamData::level);
    type.field("cost", &cUnitParamData::cost);
    type.field("attack", &cUnitParamData::attack);
    type.field("life", &cUnitParamData::life);
    type.field("criticalRate", &cUnitParamData::criticalRate);
    type.field("criticalDamage", &cUnitParamData::criticalDamage);
    type.field("coolDownTime", &cUnitParamData::coolDownTime);
    type.field("bombRecovery", &cUnitParamData::bombRecovery);
    type.field("scorePoint", &cUnitParamData::scorePoint);
}

void cUnitEquipData::describe(Type<cUnitEquipData>& type) {
    type.field("unitId", &cUnitEquipData::unitId);
    // Written with a capital L here, while cUnitOverlimitData registers overlimit in lower case.
    // The two are different texts, so a name copied from one record to the other would no longer
    // agree with its member.
    type.field("overLimit", &cUnitEquipData::overLimit);
    type.field("rarityUp", &cUnitEquipData::rarityUp);
    type.field("rarity", &cUnitEquipData::rarity);
    type.field("slot", &cUnitEquipData::slot);
}

// Identified by unitId and grade where cUnitParamData has unitId, rarity and level. The seven
// stats follow, without a cost.
void cUnitGradeData::describe(Type<cUnitGradeData>& type) {
    type.field("unitId", &cUnitGradeData::unitId);
    type.field("grade", &cUnitGradeData::grade);
    type.field("attack", &cUnitGradeData::attack);
    type.field("life", &cUnitGradeData::life);
    type.field("criticalRate", &cUnitGradeData::criticalRate);
    type.field("criticalDamage", &cUnitGradeData::criticalDamage);
    type.field("coolDownTime", &cUnitGradeData::coolDownTime);
    type.field("bombRecovery", &cUnitGradeData::bombRecovery);
    type.field("scorePoint", &cUnitGradeData::scorePoint);
}

// unitId, rarity and overlimit stand ahead of the values they select. cost is also a field of
// cUnitParamData, so a reader of a unit's cost has to know which of the two tables it means.
void cUnitOverlimitData::describe(Type<cUnitOverlimitData>& type) {
    type.field("unitId", &cUnitOverlimitData::unitId);
    type.field("rarity", &cUnitOverlimitData::rarity);
    type.field("overlimit", &cUnitOverlimitData::overlimit);
    type.field("maxLevel", &cUnitOverlimitData::maxLevel);
    type.field("shotLevel", &cUnitOverlimitData::shotLevel);
    type.field("cost", &cUnitOverlimitData::cost);
}

// Holds the seven stats alone. Without a unitId or level, a value of this type does not say which
// unit it belongs to, so its owner has to know.
void cUnitParameter::describe(Type<cUnitParameter>& type) {
    type.field("attack", &cUnitParameter::attack);
    type.field("life", &cUnitParameter::life);
    type.field("criticalRate", &cUnitParameter::criticalRate);
    type.field("criticalDamage", &cUnitParameter::criticalDamage);
    type.field("coolDownTime", &cUnitParameter::coolDownTime);
    type.field("bombRecovery", &cUnitParameter::bombRecovery);
    type.field("scorePoint", &cUnitParameter::scorePoint);
}

// The four item records have only id in common. price is shared with cMaterialItemData and
// _limitDate with cSlateItemData, while element and param are found in this one alone.
void cConsumeItemData::describe(Type<cConsumeItemData>& type) {
    type.field("id", &cConsumeItemData::id);
    type.field("price", &cConsumeItemData::price);
    type.field("rarity", &cConsumeItemData::rarity);
    type.field("element", &cConsumeItemData::element);
    type.field("param", &cConsumeItemData::param);
    type.field("_limitDate", &cConsumeItemData::_limitDate);
}

// Registers exp and count but no limit date, unlike the consumables and slates.
void cMaterialItemData::describe(Type<cMaterialItemData>& type) {
    type.field("id", &cMaterialItemData::id);
    type.field("price", &cMaterialItemData::price);
    type.field("count", &cMaterialItemData::count);
    type.field("exp", &cMaterialItemData::exp);
    type.field("rarity", &cMaterialItemData::rarity);
}

// Registers no price, so code that handles items of several kinds cannot count on one being there.
void cSlateItemData::describe(Type<cSlateItemData>& type) {
    type.field("id", &cSlateItemData::id);
    type.field("count", &cSlateItemData::count);
    type.field("rarity", &cSlateItemData::rarity);
    type.field("_limitDate", &cSlateItemData::_limitDate);
}

// cEventItem::GetData searches by id, and GetPoint returns the point of the row it finds. With two
// rows of one id, the first in the list is used.
void cEventItemData::describe(Type<cEventItemData>& type) {
    type.field("id", &cEventItemData::id);
    type.field("point", &cEventItemData::point);
}

// unitId and skillId form the key together in cPassiveSkill::GetData. A second row with the same
// pair could not be reached through that look-up.
void cPassiveSkillData::describe(Type<cPassiveSkillData>& type) {
    type.field("unitId", &cPassiveSkillData::unitId);
    type.field("skillId", &cPassiveSkillData::skillId);
    type.field("typeId", &cPassiveSkillData::typeId);
    type.field("baseEffect", &cPassiveSkillData::baseEffect);
    type.field("maxEffect", &cPassiveSkillData::maxEffect);
    type.field("effectPriority", &cPassiveSkillData::effectPriority);
}

// specId alone is the key in cSpecialSpec::GetData. There is no unitId, so a row is not bound to
// one unit as a passive skill row is.
void cSpecialSpecData::describe(Type<cSpecialSpecData>& type) {
    type.field("specId", &cSpecialSpecData::specId);
    type.field("typeId", &cSpecialSpecData::typeId);
    type.field("effectPriority", &cSpecialSpecData::effectPriority);
}

// level is a field of the row, so times and power are given level by level and not as a base and a
// maximum, the form cPassiveSkillData has.
void cActionSkillData::describe(Type<cActionSkillData>& type) {
    type.field("skillId", &cActionSkillData::skillId);
    type.field("unitId", &cActionSkillData::unitId);
    type.field("level", &cActionSkillData::level);
    type.field("restartShotTime", &cActionSkillData::restartShotTime);
    type.field("coolDownTime", &cActionSkillData::coolDownTime);
    type.field("power", &cActionSkillData::power);
    type.field("param", &cActionSkillData::param);
    type.field("needToNext", &cActionSkillData::needToNext);
}

// power and param have the same names as in cActionSkillData, but no level is registered, so a row
// does not tell levels apart.
void cBombData::describe(Type<cBombData>& type) {
    type.field("unitId", &cBombData::unitId);
    type.field("bombId", &cBombData::bombId);
    type.field("power", &cBombData::power);
    type.field("param", &cBombData::param);
}

// Has baseEffect and maxEffect like cPassiveSkillData but no unitId, which leaves skillId to
// identify the row.
void cPartySkillData::describe(Type<cPartySkillData>& type) {
    type.field("skillId", &cPartySkillData::skillId);
    type.field("baseEffect", &cPartySkillData::baseEffect);
    type.field("maxEffect", &cPartySkillData::maxEffect);
}

void cCustomSkillData::describe(Type<cCustomSkillData>& type) {
    // cGM::GetCustomSkillType and GetCustomSkillGrade split a single id into two numbers of these
    // names: 12003 gives type 12 (12003 / 1000) and grade 3 (12003 % 1000). The row stores the two
    // separately.
    type.field("type", &cCustomSkillData::type);
    type.field("grade", &cCustomSkillData::grade);
    type.field("minValue", &cCustomSkillData::minValue);
    type.field("maxValue", &cCustomSkillData::maxValue);
    type.field("unitValue", &cCustomSkillData::unitValue);
    type.field("fixValue", &cCustomSkillData::fixValue);
}

// effect and effectValue are to be read together, since the number does not say by itself which
// effect it is for. unitRestrict is a name that cStageRequireData registers too.
void cAccessoryBaseData::describe(Type<cAccessoryBaseData>& type) {
    type.field("accessoryId", &cAccessoryBaseData::accessoryId);
    type.field("category", &cAccessoryBaseData::category);
    type.field("rarity", &cAccessoryBaseData::rarity);
    type.field("attack", &cAccessoryBaseData::attack);
    type.field("life", &cAccessoryBaseData::life);
    type.field("scorePoint", &cAccessoryBaseData::scorePoint);
    type.field("unitRestrict", &cAccessoryBaseData::unitRestrict);
    type.field("price", &cAccessoryBaseData::price);
    type.field("creatingCoin", &cAccessoryBaseData::creatingCoin);
    type.field("effect", &cAccessoryBaseData::effect);
    type.field("effectValue", &cAccessoryBaseData::effectValue);
    type.field("materials", &cAccessoryBaseData::materials);
}

void cSpriteBaseData::describe(Type<cSpriteBaseData>& type) {
    type.field("spriteId", &cSpriteBaseData::spriteId);
    type.field("type", &cSpriteBaseData::type);
    type.field("rarity", &cSpriteBaseData::rarity);
    type.field("value", &cSpriteBaseData::value);
    // A second member with a digit in its name, not an element of value; a third value would need
    // a member and a line of its own.
    type.field("value2", &cSpriteBaseData::value2);
    type.field("targetRarityFlag", &cSpriteBaseData::targetRarityFlag);
    type.field("effectElementFlag", &cSpriteBaseData::effectElementFlag);
    type.field("targetUnit", &cSpriteBaseData::targetUnit);
    type.field("_limitDate", &cSpriteBaseData::_limitDate);
}

// cSpriteBaseData registers no level, so a coin cost that depends on the level is looked up here
// by spriteId and level.
void cSpriteCostData::describe(Type<cSpriteCostData>& type) {
    type.field("spriteId", &cSpriteCostData::spriteId);
    type.field("level", &cSpriteCostData::level);
    type.field("coin", &cSpriteCostData::coin);
}

// sourceCount has no counterpart on the result side, where only the item is registered.
void cRuneComposeData::describe(Type<cRuneComposeData>& type) {
    type.field("sourceItem", &cRuneComposeData::sourceItem);
    type.field("sourceCount", &cRuneComposeData::sourceCount);
    type.field("resultItem", &cRuneComposeData::resultItem);
    type.field("coin", &cRuneComposeData::coin);
}

// Has no count beside cardId and item, unlike cRuneComposeData with its sourceCount.
void cCardExchangeData::describe(Type<cCardExchangeData>& type) {
    type.field("cardId", &cCardExchangeData::cardId);
    type.field("item", &cCardExchangeData::item);
}

void cExchangeShopData::describe(Type<cExchangeShopData>& type) {
    type.field("shop", &cExchangeShopData::shop);
    type.field("eventId", &cExchangeShopData::eventId);
    type.field("order", &cExchangeShopData::order);
    type.field("point", &cExchangeShopData::point);
    // The row gives two tags and no items. cExchangeItemData registers tag next to an item, so the
    // items behind an exchange are found through the tags.
    type.field("sourceTag", &cExchangeShopData::sourceTag);
    type.field("exchangeTag", &cExchangeShopData::exchangeTag);
    // The leading underscore belongs to the registered name, the same form cLoginBonusInfoData
    // uses for the dates it keeps as text.
    type.field("_startDate", &cExchangeShopData::_startDate);
    type.field("_endDate", &cExchangeShopData::_endDate);
    type.field("possibleCount", &cExchangeShopData::possibleCount);
    type.field("requireShop", &cExchangeShopData::requireShop);
}

// tag is what an exchange row can refer to; it has to be spelled the same in the data of both
// tables for a row to be found.
void cExchangeItemData::describe(Type<cExchangeItemData>& type) {
    type.field("tag", &cExchangeItemData::tag);
    type.field("item", &cExchangeItemData::item);
}

// Attack and life are registered as a base and a maximum, while criticalRate and shotInterval have
// one value each and so no range.
void cFollowerData::describe(Type<cFollowerData>& type) {
    type.field("followerId", &cFollowerData::followerId);
    type.field("rarity", &cFollowerData::rarity);
    type.field("element", &cFollowerData::element);
    type.field("family", &cFollowerData::family);
    type.field("baseAttack", &cFollowerData::baseAttack);
    type.field("maxAttack", &cFollowerData::maxAttack);
    type.field("baseLife", &cFollowerData::baseLife);
    type.field("maxLife", &cFollowerData::maxLife);
    type.field("criticalRate", &cFollowerData::criticalRate);
    type.field("shotInterval", &cFollowerData::shotInterval);
}

// Neither this nor the other experience rows register a level, so a row does not say by itself
// which level it stands for.
void sUserExpData::describe(Type<sUserExpData>& type) {
    type.field("exp", &sUserExpData::exp);
    type.field("stamina", &sUserExpData::stamina);
    type.field("partyCost", &sUserExpData::partyCost);
}

// Has the same single field as cSkillExpData and sAccessoryExpData. The types stay apart, so a row
// of one table cannot be passed where a row of another is expected.
void cUnitExpData::describe(Type<cUnitExpData>& type) {
    type.field("exp", &cUnitExpData::exp);
}

void cSkillExpData::describe(Type<cSkillExpData>& type) {
    type.field("exp", &cSkillExpData::exp);
}

void sFollowerExpData::describe(Type<sFollowerExpData>& type) {
    type.field("exp", &sFollowerExpData::exp);
    // A second amount beside exp that the other experience rows do not have.
    type.field("compExp", &sFollowerExpData::compExp);
}

void sAccessoryExpData::describe(Type<sAccessoryExpData>& type) {
    type.field("exp", &sAccessoryExpData::exp);
}

void cGachaInfoData::describe(Type<cGachaInfoData>& type) {
    type.field("gachaId", &cGachaInfoData::gachaId);
    type.field("gachaType", &cGachaInfoData::gachaType);
    type.field("assetBundleName", &cGachaInfoData::assetBundleName);
    type.field("_startDate", &cGachaInfoData::_startDate);
    type.field("_endDate", &cGachaInfoData::_endDate);
    type.field("_resetTime", &cGachaInfoData::_resetTime);
    type.field("coin", &cGachaInfoData::coin);
    // The digits 1 and 11 are part of the names, with a price and a first discount for each. A
    // line whose text says 1 and whose pointer says 11 would still build, so check both sides when
    // editing.
    type.field("gachaPrice1", &cGachaInfoData::gachaPrice1);
    type.field("firstDiscount1", &cGachaInfoData::firstDiscount1);
    type.field("gachaPrice11", &cGachaInfoData::gachaPrice11);
    type.field("firstDiscount11", &cGachaInfoData::firstDiscount11);
    type.field("ticketId", &cGachaInfoData::ticketId);
    type.field("timesLimited", &cGachaInfoData::timesLimited);
    type.field("rarityProbability", &cGachaInfoData::rarityProbability);
}

void cGachaItemData::describe(Type<cGachaItemData>& type) {
    type.field("gachaId", &cGachaItemData::gachaId);
    type.field("item", &cGachaItemData::item);
    type.field("weight", &cGachaItemData::weight);
    type.field("bestBargain", &cGachaItemData::bestBargain);
    // Written start_date here but _startDate in cGachaInfoData. Each text follows its own member,
    // so the two records cannot share one date name.
    type.field("start_date", &cGachaItemData::start_date);
}

// The three cShop records register their names in lower case with underscores, unlike most records
// here. Keep that form for a field added to them.
void cShopItemData::describe(Type<cShopItemData>& type) {
    type.field("group", &cShopItemData::group);
    type.field("item_category", &cShopItemData::item_category);
    type.field("item_id", &cShopItemData::item_id);
    type.field("product_id", &cShopItemData::product_id);
    type.field("min", &cShopItemData::min);
    type.field("max", &cShopItemData::max);
    type.field("limit", &cShopItemData::limit);
    type.field("coin", &cShopItemData::coin);
    type.field("gem", &cShopItemData::gem);
    // Three prices stand side by side next to coin and gem; they are separate fields, and none is
    // worked out from another here.
    type.field("price_android", &cShopItemData::price_android);
    type.field("price_ios", &cShopItemData::price_ios);
    type.field("price_usd", &cShopItemData::price_usd);
    // campaign_id is a name shared with cShopInfoData, campaign_set_id one shared with
    // cShopCampaignSetData. The two are easy to mix up, and they lead to different tables.
    type.field("campaign_id", &cShopItemData::campaign_id);
    type.field("campaign_set_id", &cShopItemData::campaign_set_id);
    type.field("disable", &cShopItemData::disable);
}

void cShopInfoData::describe(Type<cShopInfoData>& type) {
    type.field("shop_id", &cShopInfoData::shop_id);
    type.field("discount", &cShopInfoData::discount);
    type.field("shuffle_cost", &cShopInfoData::shuffle_cost);
    type.field("shuffle_cost_add", &cShopInfoData::shuffle_cost_add);
    type.field("shuffle_cost_max", &cShopInfoData::shuffle_cost_max);
    // The groups are three separate fields and not a list, so code that goes through them has to
    // name each one.
    type.field("group_a", &cShopInfoData::group_a);
    type.field("group_b", &cShopInfoData::group_b);
    type.field("group_c", &cShopInfoData::group_c);
    type.field("campaign_id", &cShopInfoData::campaign_id);
    // Dates and times are registered apart, so a shop's period takes four fields and not two.
    type.field("start_date", &cShopInfoData::start_date);
    type.field("end_date", &cShopInfoData::end_date);
    type.field("start_time", &cShopInfoData::start_time);
    type.field("end_time", &cShopInfoData::end_time);
    // Each special_N goes with special_frame_N for N from 1 to 3. A fourth would need two more
    // members and two more lines.
    type.field("special_1", &cShopInfoData::special_1);
    type.field("special_frame_1", &cShopInfoData::special_frame_1);
    type.field("special_2", &cShopInfoData::special_2);
    type.field("special_frame_2", &cShopInfoData::special_frame_2);
    type.field("special_3", &cShopInfoData::special_3);
    type.field("special_frame_3", &cShopInfoData::special_frame_3);
}

// item_category and item_id go together here as they do in cShopItemData, with count in place of
// that record's min and max.
void cShopCampaignSetData::describe(Type<cShopCampaignSetData>& type) {
    type.field("campaign_set_id", &cShopCampaignSetData::campaign_set_id);
    type.field("item_category", &cShopCampaignSetData::item_category);
    type.field("item_id", &cShopCampaignSetData::item_id);
    type.field("count", &cShopCampaignSetData::count);
}

void cLoginBonusInfoData::describe(Type<cLoginBonusInfoData>& type) {
    type.field("bonusId", &cLoginBonusInfoData::bonusId);
    type.field("type", &cLoginBonusInfoData::type);
    // The text members are registered, not the DateTime accessors, so the Type sees plain strings
    // and turning them into dates is left to startDate and endDate.
    type.field("_startDate", &cLoginBonusInfoData::_startDate);
    type.field("_endDate", &cLoginBonusInfoData::_endDate);
    type.field("priority", &cLoginBonusInfoData::priority);
    type.field("name", &cLoginBonusInfoData::name);
}

// item is a list of cRewardItem, which has a describe of its own, so the fields of a reward are
// not repeated here.
void cLoginBonusItemData::describe(Type<cLoginBonusItemData>& type) {
    type.field("bonusId", &cLoginBonusItemData::bonusId);
    type.field("bonusType", &cLoginBonusItemData::bonusType);
    type.field("loginIdx", &cLoginBonusItemData::loginIdx);
    type.field("item", &cLoginBonusItemData::item);
}

void cHomeBannerData::describe(Type<cHomeBannerData>& type) {
    type.field("bannerId", &cHomeBannerData::bannerId);
    // Registered as text, as in cLoginBonusInfoData; the names differ from the accessors startDate
    // and endDate by the underscore alone.
    type.field("_startDate", &cHomeBannerData::_startDate);
    type.field("_endDate", &cHomeBannerData::_endDate);
    type.field("accessLocate", &cHomeBannerData::accessLocate);
}

// Registers eleven fields, and cChallengeListDateData repeats all of them. A condition added here
// has to be added there too if challenges with a period are to have it.
void cChallengeListData::describe(Type<cChallengeListData>& type) {
    type.field("challengeId", &cChallengeListData::challengeId);
    type.field("challengeType", &cChallengeListData::challengeType);
    type.field("stageCategory", &cChallengeListData::stageCategory);
    type.field("difficulty", &cChallengeListData::difficulty);
    type.field("stageId", &cChallengeListData::stageId);
    type.field("bossId", &cChallengeListData::bossId);
    type.field("unitId", &cChallengeListData::unitId);
    type.field("accessoryId", &cChallengeListData::accessoryId);
    type.field("rarity", &cChallengeListData::rarity);
    type.field("element", &cChallengeListData::element);
    type.field("priority", &cChallengeListData::priority);
}

// Adds _startDate, _endDate and eventId to the eleven fields of cChallengeListData, fourteen in
// all. The common ones are written out again because the member pointers have to be those of this
// class.
void cChallengeListDateData::describe(Type<cChallengeListDateData>& type) {
    type.field("challengeId", &cChallengeListDateData::challengeId);
    type.field("_startDate", &cChallengeListDateData::_startDate);
    type.field("_endDate", &cChallengeListDateData::_endDate);
    type.field("challengeType", &cChallengeListDateData::challengeType);
    type.field("stageCategory", &cChallengeListDateData::stageCategory);
    type.field("difficulty", &cChallengeListDateData::difficulty);
    type.field("stageId", &cChallengeListDateData::stageId);
    type.field("bossId", &cChallengeListDateData::bossId);
    type.field("unitId", &cChallengeListDateData::unitId);
    type.field("accessoryId", &cChallengeListDateData::accessoryId);
    type.field("rarity", &cChallengeListDateData::rarity);
    type.field("element", &cChallengeListDateData::element);
    type.field("eventId", &cChallengeListDateData::eventId);
    type.field("priority", &cChallengeListDateData::priority);
}

void cChallengeRewardData::describe(Type<cChallengeRewardData>& type) {
    type.field("challengeId", &cChallengeRewardData::challengeId);
    // Does not clash with the count of cRewardItem, which lies one level down inside item.
    type.field("count", &cChallengeRewardData::count);
    type.field("item", &cChallengeRewardData::item);
}

// rankingId is registered in cWeeklyRankingRewardData as well, which is how a ranking and its
// rewards can be brought together.
void cWeeklyRankingData::describe(Type<cWeeklyRankingData>& type) {
    type.field("rankingId", &cWeeklyRankingData::rankingId);
    type.field("_startDate", &cWeeklyRankingData::_startDate);
    type.field("_endDate", &cWeeklyRankingData::_endDate);
}

// Pairs one range with one cRewardItem; the reward has its own id and count inside item.
void cWeeklyRankingRewardData::describe(Type<cWeeklyRankingRewardData>& type) {
    type.field("rankingId", &cWeeklyRankingRewardData::rankingId);
    type.field("type", &cWeeklyRankingRewardData::type);
    type.field("minValue", &cWeeklyRankingRewardData::minValue);
    type.field("maxValue", &cWeeklyRankingRewardData::maxValue);
    type.field("item", &cWeeklyRankingRewardData::item);
}

// Several asset types register their rows under the plain name data. The class in the Type and the
// class in the pointer change from one to the next, so a copied block needs both replaced.
void soAccessoryData::describe(Type<soAccessoryData>& type) {
    type.field("data", &soAccessoryData::data);
}

void soActionSkillData::describe(Type<soActionSkillData>& type) {
    type.field("data", &soActionSkillData::data);
}

void soBombData::describe(Type<soBombData>& type) {
    type.field("data", &soBombData::data);
}

// The asset's path is BOSS_DATA_PATH in enemy_data.h, and cBossParam is what a boss becomes once a
// level and the play settings are applied.
void soBossData::describe(Type<soBossData>& type) {
    type.field("data", &soBossData::data);
}

// The field is called exchange and not data. soFollowerData with follower and soRuneData with comp
// are alike in this, so do not assume the name data for an asset with one field.
void soCardData::describe(Type<soCardData>& type) {
    type.field("exchange", &soCardData::exchange);
}

// normal and daily hold cChallengeListData, hours and date the variant with a period. The rewards
// lie apart in reward, so a challenge from any of the four is matched to them by challengeId.
void soChallengeData::describe(Type<soChallengeData>& type) {
    type.field("normal", &soChallengeData::normal);
    type.field("daily", &soChallengeData::daily);
    type.field("hours", &soChallengeData::hours);
    type.field("date", &soChallengeData::date);
    type.field("reward", &soChallengeData::reward);
}

void soCustomSkillData::describe(Type<soCustomSkillData>& type) {
    type.field("data", &soCustomSkillData::data);
}

// The counterpart of soBossData for ordinary enemies, with its path in ENEMY_DATA_PATH.
void soEnemyData::describe(Type<soEnemyData>& type) {
    type.field("data", &soEnemyData::data);
}

void soExchangeData::describe(Type<soExchangeData>& type) {
    type.field("shop", &soExchangeData::shop);
    type.field("item", &soExchangeData::item);
}

// Five experience tables share one asset, so they arrive together and one load serves all of them.
void soExpTableData::describe(Type<soExpTableData>& type) {
    type.field("user", &soExpTableData::user);
    type.field("unit", &soExpTableData::unit);
    type.field("skill", &soExpTableData::skill);
    type.field("follower", &soExpTableData::follower);
    type.field("accessory", &soExpTableData::accessory);
}

void soFollowerData::describe(Type<soFollowerData>& type) {
    type.field("follower", &soFollowerData::follower);
}

// item and info are registered side by side, and the rows of both kinds carry gachaId; neither
// contains the other.
void soGachaData::describe(Type<soGachaData>& type) {
    type.field("item", &soGachaData::item);
    type.field("info", &soGachaData::info);
}

// The typed cGimmickData_ classes in enemy_data.h are each built from one generic cGimmickData
// record, so they are not registered here themselves.
void soGimmickData::describe(Type<soGimmickData>& type) {
    type.field("data", &soGimmickData::data);
}

void soHomeBannerData::describe(Type<soHomeBannerData>& type) {
    type.field("data", &soHomeBannerData::data);
}

// cItemData has one accessor for each of these four lists, and cEventItem searches eventItem
// alone. Since one asset carries them all, they are either all there or all missing.
void soItemData::describe(Type<soItemData>& type) {
    type.field("consumeItem", &soItemData::consumeItem);
    type.field("materialItem", &soItemData::materialItem);
    type.field("slateItem", &soItemData::slateItem);
    type.field("eventItem", &soItemData::eventItem);
}

// The reward rows in item and the bonuses in info are linked by the bonusId in both.
void soLoginBonusData::describe(Type<soLoginBonusData>& type) {
    type.field("item", &soLoginBonusData::item);
    type.field("info", &soLoginBonusData::info);
}

void soPartySkillData::describe(Type<soPartySkillData>& type) {
    type.field("data", &soPartySkillData::data);
}

// cPassiveSkill::data returns this list, and GetData searches it from the front.
void soPassiveSkillData::describe(Type<soPassiveSkillData>& type) {
    type.field("data", &soPassiveSkillData::data);
}

void soRuneData::describe(Type<soRuneData>& type) {
    type.field("comp", &soRuneData::comp);
}

// cSettingData has an accessor for each of the three. play and purchase are lists and fall back to
// an empty one; cost is a single record and falls back to a default-built one.
void soSettingData::describe(Type<soSettingData>& type) {
    type.field("play", &soSettingData::play);
    type.field("purchase", &soSettingData::purchase);
    type.field("cost", &soSettingData::cost);
}

void soShopData::describe(Type<soShopData>& type) {
    type.field("item", &soShopData::item);
    type.field("campaign", &soShopData::campaign);
    type.field("info", &soShopData::info);
}

// cSpecialSpec::GetData takes the first match, so the order of the rows decides between two with
// the same specId.
void soSpecialSpecData::describe(Type<soSpecialSpecData>& type) {
    type.field("data", &soSpecialSpecData::data);
}

// Rows for both fields carry spriteId: data has what a sprite is, cost what its levels take in
// coins.
void soSpriteData::describe(Type<soSpriteData>& type) {
    type.field("data", &soSpriteData::data);
    type.field("cost", &soSpriteData::cost);
}

// The stage tables make up fifteen fields of one asset. Adding another takes a member and a line
// here, besides a row type with its own describe.
void soStageData::describe(Type<soStageData>& type) {
    type.field("stage", &soStageData::stage);
    type.field("result", &soStageData::result);
    type.field("reward", &soStageData::reward);
    type.field("drop", &soStageData::drop);
    type.field("require", &soStageData::require);
    type.field("condition", &soStageData::condition);
    type.field("treasure", &soStageData::treasure);
    type.field("rankingReward", &soStageData::rankingReward);
    type.field("daily", &soStageData::daily);
    type.field("hours", &soStageData::hours);
    type.field("date", &soStageData::date);
    type.field("times", &soStageData::times);
    type.field("punitive", &soStageData::punitive);
    type.field("ranking", &soStageData::ranking);
    type.field("infiniteTry", &soStageData::infiniteTry);
}

// All five unit row types register unitId, so the data of one unit is gathered across these tables
// by that id.
void soUnitData::describe(Type<soUnitData>& type) {
    type.field("unitBase", &soUnitData::unitBase);
    type.field("unitParam", &soUnitData::unitParam);
    type.field("unitEquip", &soUnitData::unitEquip);
    type.field("unitGrade", &soUnitData::unitGrade);
    type.field("unitOverlimit", &soUnitData::unitOverlimit);
}

// Rankings and their rewards are two lists whose rows both carry rankingId.
void soWeeklyRankingData::describe(Type<soWeeklyRankingData>& type) {
    type.field("data", &soWeeklyRankingData::data);
    type.field("reward", &soWeeklyRankingData::reward);
}

}  // namespace Braxo::GM
