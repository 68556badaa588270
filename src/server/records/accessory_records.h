// The accessory slots of a unit, the accessory kinds a user owns or can make with their equip
// rules, the summed accessory effects, and the requests of the accessory actions.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/reflect/type.h"
#include "server/records/item_records.h"
#include "server/records/master_types.h"
#include "server/request_param_base.h"

namespace Braxo::Network {

// One material of a slot's strengthening cost, with stock and cost side by side: 3 owned against 5
// needed is 2 short. Mind that item_count is the owned amount here, while in
// cAccessoryMaterialItemInfo the same name is the amount needed.
struct cAccessoryComposeMaterial {
    int64_t item_id = 0;
    int32_t item_count = 0;  // owned
    int32_t item_need = 0;

    static void describe(Type<cAccessoryComposeMaterial>& type) {
        type.field("item_id", &cAccessoryComposeMaterial::item_id);
        type.field("item_count", &cAccessoryComposeMaterial::item_count);
        type.field("item_need", &cAccessoryComposeMaterial::item_need);
    }
};

// One accessory slot of a unit.
struct cAccessoryStatus {
    int64_t unit_id = 0;
    uint32_t slot = 0;
    // Typed as the enum here but as a plain int64_t in cAbleEquipAccessory, so comparing the two
    // takes a cast.
    GM::eAccessoryCategory category = GM::eAccessoryCategory::None;
    int64_t accessory_id = 0;
    GM::eRarity rarity = GM::eRarity::None;
    uint32_t accessory_count = 0;
    // Over limit, rarity up, level and exp each come as a current value followed by its maximum.
    // All are unsigned, so compare before subtracting: with 5 as the maximum and 6 as the current
    // value, maximum minus current wraps to 4294967295 instead of giving -1.
    uint32_t over_limit = 0;
    uint32_t over_limit_max = 0;
    uint32_t rarity_up = 0;
    uint32_t rarity_up_max = 0;
    uint32_t level = 0;
    uint32_t level_max = 0;
    uint32_t exp = 0;
    uint32_t exp_max = 0;
    GM::eAccessoryEffect effect = GM::eAccessoryEffect::None;
    bool is_equiped = false;
    std::vector<cAccessoryComposeMaterial> materials;  // what strengthening needs
    uint32_t creating_coin = 0;
    uint32_t purchase_gem = 0;
    // The four can_ flags are stored values. Nothing in this record derives them from the counts
    // and maxima above, so changing level or over_limit locally leaves them as they were.
    bool can_equip = false;
    bool can_compose = false;
    bool can_over_limit = false;
    bool can_rarity_up = false;

    // Defined in accessory_records.cpp; a new member needs its line there.
    static void describe(Type<cAccessoryStatus>& type);
};

// The summed effects of a unit's accessories. The capitalised keys are the server's, spelling
// included.
struct cAccessoryEffect {
    // A default-built record holds 0 for every effect. The first six members have lower-case keys;
    // the capitalised ones start at AttackAdd.
    int32_t attack = 0;
    int32_t life = 0;
    int32_t critical_rate = 0;
    int32_t critical_damage = 0;
    int32_t cool_down_time = 0;
    int32_t bomb_recovery = 0;
    int32_t AttackAdd = 0;
    int32_t DamagePrevent = 0;
    int32_t SkillAttackAdd = 0;
    int32_t CriticalRateAdd = 0;
    int32_t LifeAdd = 0;
    int32_t CoinQuantityAdd = 0;
    // Separate from cool_down_time above: both are registered under their own keys, and nothing
    // here folds one into the other. The same holds for critical_rate and CriticalRateAdd.
    int32_t CoolDownTimeReduce = 0;
    int32_t ComboTimeAdd = 0;
    int32_t OrbDropRateAdd = 0;
    int32_t ShotIntervalReduce = 0;
    int32_t TreasureGetRangeExtend = 0;
    int32_t ItemGetRangeExtend = 0;
    int32_t BombDamageAdd = 0;
    int32_t ObstacleDamagePrevent = 0;
    int32_t DamageToTombStoneAdd = 0;
    int32_t DamageToGateAdd = 0;
    // The five life-dependent attack fields are mirrored by five DamagePrevent fields below, with
    // the same suffixes in the same order. Each is kept on its own; this record does not choose
    // between them by life.
    int32_t AttackAddWhenLife90Under = 0;
    int32_t AttackAddWhenLife50Under = 0;
    int32_t AttackAddWhenLife10Under = 0;
    int32_t AttackAddWhenLife100 = 0;
    int32_t AttackAddWhenLife50Upper = 0;
    int32_t DamagePreventWhenLife90Under = 0;
    int32_t DamagePreventWhenLife50Under = 0;
    int32_t DamagePreventWhenLife10Under = 0;
    int32_t DamagePreventWhenLife100 = 0;
    int32_t DamagePreventWhenLife50Upper = 0;
    int32_t UnitExpAdd = 0;
    int32_t DamagedInvincibleTimeAdd = 0;
    int32_t BombChargeTimeReduce = 0;
    int32_t BossTimeCountSlow = 0;
    int32_t CoinOfTreasureRateAdd = 0;
    int32_t CoinOfTreasureQuantityAdd = 0;
    int32_t CoinOfGateQuantityAdd = 0;
    int32_t OrbDropCountReduce = 0;
    int32_t LifeOrbHealAdd = 0;
    int32_t PowOrbEffectTimeAdd = 0;
    // The spelling Tme is part of the key, so the member could be renamed but the string in
    // describe could not.
    int32_t PowOrbDownTmeExtend = 0;
    int32_t MimicRateDown = 0;
    int32_t ScorePointAdd = 0;
    int32_t WeakScorePointAdd = 0;
    int32_t ResistScorePointAdd = 0;
    int32_t DrawScorePointAdd = 0;

    // One call for each of the 48 members, in declaration order. A new effect needs both a member
    // and a call, and a pointer to the wrong member would still compile, since they are all
    // int32_t.
    static void describe(Type<cAccessoryEffect>& type) {
        type.field("attack", &cAccessoryEffect::attack);
        type.field("life", &cAccessoryEffect::life);
        type.field("critical_rate", &cAccessoryEffect::critical_rate);
        type.field("critical_damage", &cAccessoryEffect::critical_damage);
        type.field("cool_down_time", &cAccessoryEffect::cool_down_time);
        type.field("bomb_recovery", &cAccessoryEffect::bomb_recovery);
        type.field("AttackAdd", &cAccessoryEffect::AttackAdd);
        type.field("DamagePrevent", &cAccessoryEffect::DamagePrevent);
        type.field("SkillAttackAdd", &cAccessoryEffect::SkillAttackAdd);
        type.field("CriticalRateAdd", &cAccessoryEffect::CriticalRateAdd);
        type.field("LifeAdd", &cAccessoryEffect::LifeAdd);
        type.field("CoinQuantityAdd", &cAccessoryEffect::CoinQuantityAdd);
        type.field("CoolDownTimeReduce", &cAccessoryEffect::CoolDownTimeReduce);
        type.field("ComboTimeAdd", &cAccessoryEffect::ComboTimeAdd);
        type.field("OrbDropRateAdd", &cAccessoryEffect::OrbDropRateAdd);
        type.field("ShotIntervalReduce", &cAccessoryEffect::ShotIntervalReduce);
        type.field("TreasureGetRangeExtend", &cAccessoryEffect::TreasureGetRangeExtend);
        type.field("ItemGetRangeExtend", &cAccessoryEffect::ItemGetRangeExtend);
        type.field("BombDamageAdd", &cAccessoryEffect::BombDamageAdd);
        type.field("ObstacleDamagePrevent", &cAccessoryEffect::ObstacleDamagePrevent);
        type.field("DamageToTombStoneAdd", &cAccessoryEffect::DamageToTombStoneAdd);
        type.field("DamageToGateAdd", &cAccessoryEffect::DamageToGateAdd);
        type.field("AttackAddWhenLife90Under", &cAccessoryEffect::AttackAddWhenLife90Under);
        type.field("AttackAddWhenLife50Under", &cAccessoryEffect::AttackAddWhenLife50Under);
        type.field("AttackAddWhenLife10Under", &cAccessoryEffect::AttackAddWhenLife10Under);
        type.field("AttackAddWhenLife100", &cAccessoryEffect::AttackAddWhenLife100);
        type.field("AttackAddWhenLife50Upper", &cAccessoryEffect::AttackAddWhenLife50Upper);
        type.field("DamagePreventWhenLife90Under", &cAccessoryEffect::DamagePreventWhenLife90Under);
        type.field("DamagePreventWhenLife50Under", &cAccessoryEffect::DamagePreventWhenLife50Under);
        type.field("DamagePreventWhenLife10Under", &cAccessoryEffect::DamagePreventWhenLife10Under);
        type.field("DamagePreventWhenLife100", &cAccessoryEffect::DamagePreventWhenLife100);
        type.field("DamagePreventWhenLife50Upper", &cAccessoryEffect::DamagePreventWhenLife50Upper);
        type.field("UnitExpAdd", &cAccessoryEffect::UnitExpAdd);
        type.field("DamagedInvincibleTimeAdd", &cAccessoryEffect::DamagedInvincibleTimeAdd);
        type.field("BombChargeTimeReduce", &cAccessoryEffect::BombChargeTimeReduce);
        type.field("BossTimeCountSlow", &cAccessoryEffect::BossTimeCountSlow);
        type.field("CoinOfTreasureRateAdd", &cAccessoryEffect::CoinOfTreasureRateAdd);
        type.field("CoinOfTreasureQuantityAdd", &cAccessoryEffect::CoinOfTreasureQuantityAdd);
        type.field("CoinOfGateQuantityAdd", &cAccessoryEffect::CoinOfGateQuantityAdd);
        type.field("OrbDropCountReduce", &cAccessoryEffect::OrbDropCountReduce);
        type.field("LifeOrbHealAdd", &cAccessoryEffect::LifeOrbHealAdd);
        type.field("PowOrbEffectTimeAdd", &cAccessoryEffect::PowOrbEffectTimeAdd);
        type.field("PowOrbDownTmeExtend", &cAccessoryEffect::PowOrbDownTmeExtend);
        type.field("MimicRateDown", &cAccessoryEffect::MimicRateDown);
        type.field("ScorePointAdd", &cAccessoryEffect::ScorePointAdd);
        type.field("WeakScorePointAdd", &cAccessoryEffect::WeakScorePointAdd);
        type.field("ResistScorePointAdd", &cAccessoryEffect::ResistScorePointAdd);
        type.field("DrawScorePointAdd", &cAccessoryEffect::DrawScorePointAdd);
    }
};

// A material of accessory making: `item_count` is the number needed.
struct cAccessoryMaterialItemInfo : cItemInfo {
    // Names cItemInfo as the base record. The describe below therefore lists has_count alone and
    // leaves the inherited item fields to the base.
    BRAXO_RECORD(cAccessoryMaterialItemInfo, cItemInfo)
    int64_t has_count = 0;

    static void describe(Type<cAccessoryMaterialItemInfo>& type) {
        type.field("has_count", &cAccessoryMaterialItemInfo::has_count);
    }
};

// An accessory kind the user owns or can make. Each equip flag holds bit n for value n of the
// unit's rarity, class, element, family or gender; 0 allows every value.
struct cAbleEquipAccessory {
    int64_t item_category = 0;
    int64_t item_id = 0;
    // Held as a raw number, unlike rarity and effect below, which are typed enums.
    int64_t category = 0;  // an accessory category value
    GM::eRarity rarity = GM::eRarity::None;
    GM::eAccessoryEffect effect = GM::eAccessoryEffect::None;
    float effect_value = 0;
    int64_t attack = 0;
    int64_t life = 0;
    float score_point = 0;
    // The flag for value n is tested with bit 1 << n: a flag of 10 is 8 + 2, so it allows values 1
    // and 3 and refuses 2. Test for 0 first, or an accessory without restrictions would match no
    // unit at all. The masks are 64 bits wide, so shift a 64-bit one.
    int64_t equip_rarity_flag = 0;
    int64_t equip_class_flag = 0;
    int64_t equip_element_flag = 0;
    int64_t equip_family_flag = 0;
    int64_t equip_gender_flag = 0;
    int64_t equip_unit = 0;  // the one unit that may equip it, 0 for any
    int64_t count = 0;
    // In each element item_count is the amount needed, the reverse of its meaning in
    // cAccessoryComposeMaterial.
    std::vector<cAccessoryMaterialItemInfo> create_materials;
    std::vector<int64_t> equiping_unit_list;

    // Gives effect_value as it stands, without scaling or rounding. Being a method, it has no key
    // in describe.
    float value() const { return effect_value; }

    static void describe(Type<cAbleEquipAccessory>& type);
};

// Wraps the list in a record, so the array sits under the key accessory_list instead of forming
// the whole reply.
struct cAbleEquipAccessoryList {
    std::vector<cAbleEquipAccessory> accessory_list;

    static void describe(Type<cAbleEquipAccessoryList>& type) {
        type.field("accessory_list", &cAbleEquipAccessoryList::accessory_list);
    }
};

// How an accessory is strengthened.
enum class eAccessoryPowerUpMode { None = 0, ByMaterial = 1, ByTicket = 2, ByAccessory = 3, ByGem = 4 };

// The developer accessory commands.
enum class eAccessoryDebug { None = 0, OverLimit = 1, RareUp = 2, Reset = 3, Effect = 4, Exp = 5 };

// Names the target slot by unit_id and slot_id, then the accessory and a second unit,
// source_unit_id.
struct cChangeUnitAccessoryParam : cRequestParamBase {
    BRAXO_RECORD(cChangeUnitAccessoryParam, cRequestParamBase)
    int64_t user_id = 0;
    int64_t unit_id = 0;
    // Signed here, but unsigned in cAccessoryParam and in cAccessoryStatus::slot. A negative value
    // would turn into a huge slot number when copied to those: -1 becomes 4294967295.
    int32_t slot_id = 0;
    int64_t accessory_id = 0;
    int64_t source_unit_id = 0;

    // Spelled out because the constructor below suppresses the implicit default one.
    cChangeUnitAccessoryParam() = default;
    // All five arguments are integers that convert to one another, so swapped ids compile without
    // an error; keep to the order user, unit, slot, accessory, source unit.
    cChangeUnitAccessoryParam(int64_t userId, int64_t unitId, int32_t slotId, int64_t accessoryId,
                              int64_t sourceUnitId)
        : user_id(userId),
          unit_id(unitId),
          slot_id(slotId),
          accessory_id(accessoryId),
          source_unit_id(sourceUnitId) {}

    static void describe(Type<cChangeUnitAccessoryParam>& type) {
        type.field("user_id", &cChangeUnitAccessoryParam::user_id);
        type.field("unit_id", &cChangeUnitAccessoryParam::unit_id);
        type.field("slot_id", &cChangeUnitAccessoryParam::slot_id);
        type.field("accessory_id", &cChangeUnitAccessoryParam::accessory_id);
        type.field("source_unit_id", &cChangeUnitAccessoryParam::source_unit_id);
    }
};

// Addresses one slot of one unit and carries nothing else. cAccessoryComposeParam repeats these
// three fields and adds how the strengthening is paid.
struct cAccessoryParam : cRequestParamBase {
    BRAXO_RECORD(cAccessoryParam, cRequestParamBase)
    int64_t user_id = 0;
    int64_t unit_id = 0;
    uint32_t slot_id = 0;

    cAccessoryParam() = default;
    cAccessoryParam(int64_t userId, int64_t unitId, uint32_t slotId)
        : user_id(userId), unit_id(unitId), slot_id(slotId) {}

    static void describe(Type<cAccessoryParam>& type) {
        type.field("user_id", &cAccessoryParam::user_id);
        type.field("unit_id", &cAccessoryParam::unit_id);
        type.field("slot_id", &cAccessoryParam::slot_id);
    }
};

// One entry of the materials in a compose request. material_id is 32 bits wide while
// cAccessoryComposeMaterial::item_id is 64, so copying an id from there narrows it.
struct cAccessoryPowerUpMaterial {
    int32_t material_id = 0;
    int32_t count = 0;

    cAccessoryPowerUpMaterial() = default;
    cAccessoryPowerUpMaterial(int32_t materialId, int32_t n) : material_id(materialId), count(n) {}

    static void describe(Type<cAccessoryPowerUpMaterial>& type) {
        type.field("material_id", &cAccessoryPowerUpMaterial::material_id);
        type.field("count", &cAccessoryPowerUpMaterial::count);
    }
};

// The mode and the materials must agree, and it is the caller who keeps them so: the constructor
// stores both unchecked. For ByGem pass std::nullopt, not an empty vector, because an optional
// holding an empty vector still counts as present.
struct cAccessoryComposeParam : cRequestParamBase {
    BRAXO_RECORD(cAccessoryComposeParam, cRequestParamBase)
    eAccessoryPowerUpMode mode = eAccessoryPowerUpMode::None;
    int64_t user_id = 0;
    int64_t unit_id = 0;
    uint32_t slot_id = 0;
    std::optional<std::vector<cAccessoryPowerUpMaterial>> materials;  // absent when gems pay

    cAccessoryComposeParam() = default;
    // The list is taken by value and moved into the member, so a caller that passes a temporary or
    // moves its own list avoids copying the entries.
    cAccessoryComposeParam(eAccessoryPowerUpMode how, int64_t userId, int64_t unitId, uint32_t slotId,
                           std::optional<std::vector<cAccessoryPowerUpMaterial>> list)
        : mode(how), user_id(userId), unit_id(unitId), slot_id(slotId), materials(std::move(list)) {}

    static void describe(Type<cAccessoryComposeParam>& type) {
        type.field("mode", &cAccessoryComposeParam::mode);
        type.field("user_id", &cAccessoryComposeParam::user_id);
        type.field("unit_id", &cAccessoryComposeParam::unit_id);
        type.field("slot_id", &cAccessoryComposeParam::slot_id);
        // Registered as the optional itself, not as the vector inside, so that absence can be told
        // from an empty list.
        type.field("materials", &cAccessoryComposeParam::materials);
    }
};

}  // namespace Braxo::Network
