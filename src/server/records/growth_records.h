// What one acquisition gives, the sprite items, and the replies of unit growth: experience, over
// limit, rarity and grade up, custom skills and experience tickets.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/type.h"
#include "server/records/item_records.h"
#include "server/records/item_reference.h"
#include "server/records/master_types.h"
#include "server/records/unit_records.h"
#include "server/request_param_base.h"

namespace Braxo::Network {

// An owned or offered sprite: the items that feed unit experience, skill experience and slots.
struct cExpSpriteInfo {
    static constexpr const char* kNoLimit = "9999-12-31 23:59:59";

    int64_t sprite_id = 0;
    GM::eSpriteType type = GM::eSpriteType::None;
    int64_t value = 0;   // for a unit of any element
    int64_t value2 = 0;  // for a unit whose element is in effect_element_flag
    int32_t target_rarity_flag = 0;
    int32_t effect_element_flag = 0;  // bit n: element n
    int64_t has_count = 0;
    int64_t coin = 0;  // per use
    int64_t target_unit = 0;
    std::string limit_date;

    template <class Element>
    int64_t getExp(Element element) const {
        const auto bit = static_cast<uint32_t>(static_cast<int64_t>(element) & 31);
        return (static_cast<uint32_t>(effect_element_flag) >> bit) & 1u ? value2 : value;
    }
    // The expiry as shown: empty for none.
    std::string limitDate() const { return limit_date == kNoLimit ? std::string() : limit_date; }

    static void describe(Type<cExpSpriteInfo>& type) {
        type.field("sprite_id", &cExpSpriteInfo::sprite_id);
        type.field("type", &cExpSpriteInfo::type);
        type.field("value", &cExpSpriteInfo::value);
        type.field("value2", &cExpSpriteInfo::value2);
        type.field("target_rarity_flag", &cExpSpriteInfo::target_rarity_flag);
        type.field("effect_element_flag", &cExpSpriteInfo::effect_element_flag);
        type.field("has_count", &cExpSpriteInfo::has_count);
        type.field("coin", &cExpSpriteInfo::coin);
        type.field("target_unit", &cExpSpriteInfo::target_unit);
        type.field("limit_date", &cExpSpriteInfo::limit_date);
    }
};

// What one draw, reward or exchange gives.
struct cGetUnitDirectionParameter {
    std::shared_ptr<cUnitData> unit_level1_param;    // the unit as a new level-1 unit
    std::shared_ptr<cUnitData> unit_composed_param;  // the owned unit a duplicate was composed into
    int64_t unit_compose_count = 0;
    std::shared_ptr<cItemInfo> strength_stone;
    std::shared_ptr<cExpSpriteInfo> sprite;
    int64_t coin = 0;

    const cUnitData* getUnitParam() const {
        return unit_composed_param && unit_composed_param->unit_id != 0 ? unit_composed_param.get() : nullptr;
    }
    // The strength stone, which is also the rune.
    const cItemInfo* getStrengthStone() const {
        return strength_stone && strength_stone->item_count != 0 ? strength_stone.get() : nullptr;
    }
    const cItemInfo* getRune() const { return getStrengthStone(); }

    static void describe(Type<cGetUnitDirectionParameter>& type) {
        type.field("unit_level1_param", &cGetUnitDirectionParameter::unit_level1_param);
        type.field("unit_composed_param", &cGetUnitDirectionParameter::unit_composed_param);
        type.field("unit_compose_count", &cGetUnitDirectionParameter::unit_compose_count);
        type.field("strength_stone", &cGetUnitDirectionParameter::strength_stone);
        type.field("sprite", &cGetUnitDirectionParameter::sprite);
        type.field("coin", &cGetUnitDirectionParameter::coin);
    }
};

// A gauge animated from its base by the added amount to the result.
struct cGaugeDirectionParam {
    float base_value = 0;
    float add_value = 0;
    float result_value = 0;

    static void describe(Type<cGaugeDirectionParam>& type) {
        type.field("base_value", &cGaugeDirectionParam::base_value);
        type.field("add_value", &cGaugeDirectionParam::add_value);
        type.field("result_value", &cGaugeDirectionParam::result_value);
    }
};

struct cUnitResultDirectionParam {
    cGaugeDirectionParam attack_param;
    cGaugeDirectionParam life_param;
    cGaugeDirectionParam score_point_param;

    static void describe(Type<cUnitResultDirectionParam>& type) {
        type.field("attack_param", &cUnitResultDirectionParam::attack_param);
        type.field("life_param", &cUnitResultDirectionParam::life_param);
        type.field("score_point_param", &cUnitResultDirectionParam::score_point_param);
    }
};

struct cUnitAddExpInfo {
    int64_t unit_id = 0;
    int32_t before_level = 0;
    int64_t before_exp = 0;
    float before_exp_rate = 0;
    int32_t level = 0;
    int64_t exp = 0;
    float exp_rate = 0;
    cUnitResultDirectionParam direction_param;

    static void describe(Type<cUnitAddExpInfo>& type) {
        type.field("unit_id", &cUnitAddExpInfo::unit_id);
        type.field("before_level", &cUnitAddExpInfo::before_level);
        type.field("before_exp", &cUnitAddExpInfo::before_exp);
        type.field("before_exp_rate", &cUnitAddExpInfo::before_exp_rate);
        type.field("level", &cUnitAddExpInfo::level);
        type.field("exp", &cUnitAddExpInfo::exp);
        type.field("exp_rate", &cUnitAddExpInfo::exp_rate);
        type.field("direction_param", &cUnitAddExpInfo::direction_param);
    }
};

struct cOverLimitParam : cRequestParamBase {
    BRAXO_RECORD(cOverLimitParam, cRequestParamBase)
    std::vector<cEquipEffectParam> equip_correct;

    static void describe(Type<cOverLimitParam>& type) {
        type.field("equip_correct", &cOverLimitParam::equip_correct);
    }
};

struct cOverLimitCostList {
    std::vector<cItemInfo> item_list;
    int64_t overlimit_level_max = 0;

    static void describe(Type<cOverLimitCostList>& type) {
        type.field("item_list", &cOverLimitCostList::item_list);
        type.field("overlimit_level_max", &cOverLimitCostList::overlimit_level_max);
    }
};

// The unit as it would be after a rarity up, and what the rarity up costs (absent from a reply that
// does not say).
struct cRarityUpParam {
    int64_t unit_id = 0;
    GM::eRarity rarity = GM::eRarity::None;
    int32_t level = 0;
    int64_t life = 0;
    int64_t attack = 0;
    float score_point = 0;
    int32_t max_level = 0;
    std::vector<cEquipEffectParam> composition_correct;
    std::vector<cItemInfo> item_list;  // the materials, each with the count needed
    int64_t coin = 0;

    static void describe(Type<cRarityUpParam>& type) {
        type.field("unit_id", &cRarityUpParam::unit_id);
        type.field("rarity", &cRarityUpParam::rarity);
        type.field("level", &cRarityUpParam::level);
        type.field("life", &cRarityUpParam::life);
        type.field("attack", &cRarityUpParam::attack);
        type.field("score_point", &cRarityUpParam::score_point);
        type.field("max_level", &cRarityUpParam::max_level);
        type.field("composition_correct", &cRarityUpParam::composition_correct);
        type.field("item_list", &cRarityUpParam::item_list);
        type.field("coin", &cRarityUpParam::coin);
    }
};

// The unit after a grade up, and what the grade up costs (absent from a reply that does not say).
struct cGradeUpParam {
    int64_t unit_id = 0;
    int64_t grade_up = 0;
    int64_t life = 0;
    int64_t attack = 0;
    float score_point = 0;
    std::vector<cItemInfo> item_list;  // the materials, each with the count needed
    int64_t coin = 0;

    static void describe(Type<cGradeUpParam>& type) {
        type.field("unit_id", &cGradeUpParam::unit_id);
        type.field("grade_up", &cGradeUpParam::grade_up);
        type.field("life", &cGradeUpParam::life);
        type.field("attack", &cGradeUpParam::attack);
        type.field("score_point", &cGradeUpParam::score_point);
        type.field("item_list", &cGradeUpParam::item_list);
        type.field("coin", &cGradeUpParam::coin);
    }
};

struct cResultUpdateCustomSkill {
    std::shared_ptr<cUnitData> unit;                  // the unit after the change
    std::vector<cCustomSkillComposeInfo> skill_list;  // the custom skills still held

    static void describe(Type<cResultUpdateCustomSkill>& type) {
        type.field("unit", &cResultUpdateCustomSkill::unit);
        type.field("skill_list", &cResultUpdateCustomSkill::skill_list);
    }
};

struct cResultRemoveUnuseCustomSkill {
    std::vector<cItemInfoLightness> item_list;  // what the removed skills turned into

    static void describe(Type<cResultRemoveUnuseCustomSkill>& type) {
        type.field("item_list", &cResultRemoveUnuseCustomSkill::item_list);
    }
};

struct cExpTicketInfo {
    int64_t user_id = 0;
    int64_t item_id = 0;
    int64_t exp = 0;
    int64_t levelUpCount = 0;
    float afterExpRate = 0;

    cExpTicketInfo() = default;
    cExpTicketInfo(int64_t userId, int64_t itemId, int64_t experience, int64_t levelUps, float rateAfter)
        : user_id(userId),
          item_id(itemId),
          exp(experience),
          levelUpCount(levelUps),
          afterExpRate(rateAfter) {}

    static void describe(Type<cExpTicketInfo>& type) {
        type.field("user_id", &cExpTicketInfo::user_id);
        type.field("item_id", &cExpTicketInfo::item_id);
        type.field("exp", &cExpTicketInfo::exp);
        type.field("levelUpCount", &cExpTicketInfo::levelUpCount);
        type.field("afterExpRate", &cExpTicketInfo::afterExpRate);
    }
};

// One row of the level to experience table a unit follows.
struct cUnitExpInfo {
    int64_t level = 0;
    int64_t exp = 0;

    static void describe(Type<cUnitExpInfo>& type) {
        type.field("level", &cUnitExpInfo::level);
        type.field("exp", &cUnitExpInfo::exp);
    }
};

struct cUnitExpTicketInfo {
    GM::eItemCategory item_category = GM::eItemCategory::None;
    int64_t item_id = 0;
    int64_t item_count = 0;
    int64_t exp = 0;
    GM::eElement element = GM::eElement::None;
    float element_rate = 0;

    static void describe(Type<cUnitExpTicketInfo>& type) {
        type.field("item_category", &cUnitExpTicketInfo::item_category);
        type.field("item_id", &cUnitExpTicketInfo::item_id);
        type.field("item_count", &cUnitExpTicketInfo::item_count);
        type.field("exp", &cUnitExpTicketInfo::exp);
        type.field("element", &cUnitExpTicketInfo::element);
        type.field("element_rate", &cUnitExpTicketInfo::element_rate);
    }
};

struct cUnitExpTicketList : cRequestParamBase {
    BRAXO_RECORD(cUnitExpTicketList, cRequestParamBase)
    std::vector<cUnitExpInfo> exp_info;
    std::vector<cUnitExpTicketInfo> exp_item_list;

    static void describe(Type<cUnitExpTicketList>& type) {
        type.field("exp_info", &cUnitExpTicketList::exp_info);
        type.field("exp_item_list", &cUnitExpTicketList::exp_item_list);
    }
};

}  // namespace Braxo::Network
