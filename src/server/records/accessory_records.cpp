/*
 * Registers the fields of a unit's accessory slot and of an accessory kind, each as a key string
 * paired with a pointer to the member that holds its value. The two describe functions are
 * independent and keep no state of their own. A member added to either struct in the header stays
 * unknown to its Type until it gets a line here.
 */
#include "server/records/accessory_records.h"

namespace Braxo::Network {

// The 23 calls match the 23 members one to one and in declaration order, which makes a forgotten
// field easy to spot.
void cAccessoryStatus::describe(Type<cAccessoryStatus>& type) {
    type.field("unit_id", &cAccessoryStatus::unit_id);
    type.field("slot", &cAccessoryStatus::slot);
    type.field("category", &cAccessoryStatus::category);
    type.field("accessory_id", &cAccessoryStatus::accessory_id);
    type.field("rarity", &cAccessoryStatus::rarity);
    type.field("accessory_count", &cAccessoryStatus::accessory_count);
    type.field("over_limit", &cAccessoryStatus::over_limit);
    type.field("over_limit_max", &cAccessoryStatus::over_limit_max);
    type.field("rarity_up", &cAccessoryStatus::rarity_up);
    type.field("rarity_up_max", &cAccessoryStatus::rarity_up_max);
    type.field("level", &cAccessoryStatus::level);
    type.field("level_max", &cAccessoryStatus::level_max);
    type.field("exp", &cAccessoryStatus::exp);
    type.field("exp_max", &cAccessoryStatus::exp_max);
    type.field("effect", &cAccessoryStatus::effect);
    // The single p belongs to the key; correcting the string alone would register a different key.
    type.field("is_equiped", &cAccessoryStatus::is_equiped);
    type.field("materials", &cAccessoryStatus::materials);
    type.field("creating_coin", &cAccessoryStatus::creating_coin);
    type.field("purchase_gem", &cAccessoryStatus::purchase_gem);
    type.field("can_equip", &cAccessoryStatus::can_equip);
    type.field("can_compose", &cAccessoryStatus::can_compose);
    type.field("can_over_limit", &cAccessoryStatus::can_over_limit);
    type.field("can_rarity_up", &cAccessoryStatus::can_rarity_up);
}

void cAbleEquipAccessory::describe(Type<cAbleEquipAccessory>& type) {
    type.field("item_category", &cAbleEquipAccessory::item_category);
    type.field("item_id", &cAbleEquipAccessory::item_id);
    type.field("category", &cAbleEquipAccessory::category);
    type.field("rarity", &cAbleEquipAccessory::rarity);
    type.field("effect", &cAbleEquipAccessory::effect);
    type.field("effect_value", &cAbleEquipAccessory::effect_value);
    type.field("attack", &cAbleEquipAccessory::attack);
    type.field("life", &cAbleEquipAccessory::life);
    type.field("score_point", &cAbleEquipAccessory::score_point);
    // These five are bit masks, while equip_unit below them is a plain unit id and must not be
    // tested bit by bit.
    type.field("equip_rarity_flag", &cAbleEquipAccessory::equip_rarity_flag);
    type.field("equip_class_flag", &cAbleEquipAccessory::equip_class_flag);
    type.field("equip_element_flag", &cAbleEquipAccessory::equip_element_flag);
    type.field("equip_family_flag", &cAbleEquipAccessory::equip_family_flag);
    type.field("equip_gender_flag", &cAbleEquipAccessory::equip_gender_flag);
    type.field("equip_unit", &cAbleEquipAccessory::equip_unit);
    type.field("count", &cAbleEquipAccessory::count);
    // The elements are records themselves, with their own describe in the header.
    type.field("create_materials", &cAbleEquipAccessory::create_materials);
    type.field("equiping_unit_list", &cAbleEquipAccessory::equiping_unit_list);
}

}  // namespace Braxo::Network
