// Sprite feeding, rune conversion, the follower roster and the developer commands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/type.h"
#include "server/records/growth_records.h"
#include "server/records/item_records.h"
#include "server/records/master_types.h"
#include "server/records/unit_records.h"
#include "server/request_param_base.h"

namespace Braxo::Network {

// Names the unit, the sprite and how many of it to use. The requests in this header follow one
// pattern: a default constructor with zero or empty members, a constructor that fills them, and a
// describe that lists them.
struct cSpriteComposeParam : cRequestParamBase {
    BRAXO_RECORD(cSpriteComposeParam, cRequestParamBase)
    int64_t user_id = 0;
    int64_t unit_id = 0;
    int64_t sprite_id = 0;
    int64_t count = 0;

    cSpriteComposeParam() = default;
    // Four 64-bit integers in a row, so the compiler accepts them in a wrong order; keep to user,
    // unit, sprite, count.
    cSpriteComposeParam(int64_t userId, int64_t unitId, int64_t spriteId, int64_t n)
        : user_id(userId), unit_id(unitId), sprite_id(spriteId), count(n) {}

    static void describe(Type<cSpriteComposeParam>& type) {
        type.field("user_id", &cSpriteComposeParam::user_id);
        type.field("unit_id", &cSpriteComposeParam::unit_id);
        type.field("sprite_id", &cSpriteComposeParam::sprite_id);
        type.field("count", &cSpriteComposeParam::count);
    }
};

// The offered experience sprites of one element.
struct cExpSpriteList {
    // The record does not say which element it is for. That follows only from its position in
    // cExpSpriteComposeInfo::exp_sprite_list.
    std::vector<cExpSpriteInfo> element_sprite_list;

    static void describe(Type<cExpSpriteList>& type) {
        type.field("element_sprite_list", &cExpSpriteList::element_sprite_list);
    }
};

struct cExpSpriteComposeInfo {
    // Position carries meaning here: sorting the list or dropping an empty entry would assign the
    // later sprites to the wrong element. Check the size before indexing, since the list may be
    // empty.
    std::vector<cExpSpriteList> exp_sprite_list;  // indexed by the element value
    std::vector<cUnitExpInfo> exp_info;

    static void describe(Type<cExpSpriteComposeInfo>& type) {
        type.field("exp_sprite_list", &cExpSpriteComposeInfo::exp_sprite_list);
        type.field("exp_info", &cExpSpriteComposeInfo::exp_info);
    }
};

// Unlike cExpSpriteComposeInfo, this has one flat sprite list, so an index into it says nothing
// about an element.
struct cSkillExpSpriteComposeInfo {
    std::vector<cExpSpriteInfo> sprite_list;
    std::vector<cUnitExpInfo> exp_info;

    static void describe(Type<cSkillExpSpriteComposeInfo>& type) {
        type.field("sprite_list", &cSkillExpSpriteComposeInfo::sprite_list);
        type.field("exp_info", &cSkillExpSpriteComposeInfo::exp_info);
    }
};

// Ties an accessory to a slot number. The slot is stored explicitly, so the order of a list of
// these need not match the slots.
struct cSlotInfo {
    int64_t accessory_id = 0;
    int32_t slot = 0;

    static void describe(Type<cSlotInfo>& type) {
        type.field("accessory_id", &cSlotInfo::accessory_id);
        type.field("slot", &cSlotInfo::slot);
    }
};

// Joins the sprites with two separate slot lists, one for accessories and one for custom skills.
struct cSlotSpriteComposeInfo {
    std::vector<cExpSpriteInfo> sprite_list;
    std::vector<cSlotInfo> slot_info;
    std::vector<cCustomSkill> skill_slot_info;
    // Stored apart from the lists, so it need not equal the size of slot_info or of
    // skill_slot_info.
    int64_t slot_max = 0;

    static void describe(Type<cSlotSpriteComposeInfo>& type) {
        type.field("sprite_list", &cSlotSpriteComposeInfo::sprite_list);
        type.field("slot_info", &cSlotSpriteComposeInfo::slot_info);
        type.field("skill_slot_info", &cSlotSpriteComposeInfo::skill_slot_info);
        type.field("slot_max", &cSlotSpriteComposeInfo::slot_max);
    }
};

// A conversion of source_count of source_item into result_item for coin coins.
struct cRuneComposeInfo {
    // With a source_count of 5 and a coin of 100, one conversion takes 5 of this item and 100
    // coins. The record has no count for the result.
    int64_t source_item = 0;
    int64_t source_count = 0;
    int64_t result_item = 0;
    int64_t coin = 0;
    // A typed element, unlike cFollowerInfo::element, which is a plain integer; comparing the two
    // needs a cast.
    GM::eElement element = GM::eElement::None;

    static void describe(Type<cRuneComposeInfo>& type) {
        type.field("source_item", &cRuneComposeInfo::source_item);
        type.field("source_count", &cRuneComposeInfo::source_count);
        type.field("result_item", &cRuneComposeInfo::result_item);
        type.field("coin", &cRuneComposeInfo::coin);
        type.field("element", &cRuneComposeInfo::element);
    }
};

// Wraps the conversions in a record of their own, so that the list has a field name.
struct cRuneComposeList {
    std::vector<cRuneComposeInfo> compose_list;

    static void describe(Type<cRuneComposeList>& type) {
        type.field("compose_list", &cRuneComposeList::compose_list);
    }
};

// A follower id with a level, without a user. cGetFollowerParam embeds it and adds the user id.
struct cGetFollower {
    int64_t follower_id = 0;
    int32_t level = 0;

    cGetFollower() = default;
    // The id is 64 bits wide and the level 32, in that order.
    cGetFollower(int64_t followerId, int32_t followerLevel) : follower_id(followerId), level(followerLevel) {}

    static void describe(Type<cGetFollower>& type) {
        type.field("follower_id", &cGetFollower::follower_id);
        type.field("level", &cGetFollower::level);
    }
};

struct cGetFollowerParam : cRequestParamBase {
    BRAXO_RECORD(cGetFollowerParam, cRequestParamBase)
    int64_t user_id = 0;
    // Described as a nested record, so id and level sit one step below user_id and not beside it.
    cGetFollower get_follower;

    cGetFollowerParam() = default;
    // The follower is copied, which costs little as it holds just two numbers.
    cGetFollowerParam(int64_t userId, cGetFollower follower) : user_id(userId), get_follower(follower) {}

    static void describe(Type<cGetFollowerParam>& type) {
        type.field("user_id", &cGetFollowerParam::user_id);
        type.field("get_follower", &cGetFollowerParam::get_follower);
    }
};

// One material at one level. There is no count member, so an entry by itself cannot state a
// quantity.
struct cFollowerMaterial {
    int64_t material_id = 0;
    int32_t level = 0;

    cFollowerMaterial() = default;
    cFollowerMaterial(int64_t materialId, int32_t materialLevel)
        : material_id(materialId), level(materialLevel) {}

    static void describe(Type<cFollowerMaterial>& type) {
        type.field("material_id", &cFollowerMaterial::material_id);
        type.field("level", &cFollowerMaterial::level);
    }
};

// Names the follower to work on once and the materials as a list, which may be empty; nothing here
// rejects that.
struct cFollowerComposeParam : cRequestParamBase {
    BRAXO_RECORD(cFollowerComposeParam, cRequestParamBase)
    int64_t user_id = 0;
    int64_t follower_id = 0;
    std::vector<cFollowerMaterial> materials;

    cFollowerComposeParam() = default;
    // The list is taken by value and moved in, so a caller that no longer needs its own list can
    // pass it with std::move and avoid a copy.
    cFollowerComposeParam(int64_t userId, int64_t followerId, std::vector<cFollowerMaterial> list)
        : user_id(userId), follower_id(followerId), materials(std::move(list)) {}

    static void describe(Type<cFollowerComposeParam>& type) {
        type.field("user_id", &cFollowerComposeParam::user_id);
        type.field("follower_id", &cFollowerComposeParam::follower_id);
        type.field("materials", &cFollowerComposeParam::materials);
    }
};

// Carries no more than the user and the follower, so the action meant has to come from where the
// request is sent.
struct cFollowerParam : cRequestParamBase {
    BRAXO_RECORD(cFollowerParam, cRequestParamBase)
    int64_t user_id = 0;
    int64_t follower_id = 0;

    cFollowerParam() = default;
    cFollowerParam(int64_t userId, int64_t followerId) : user_id(userId), follower_id(followerId) {}

    static void describe(Type<cFollowerParam>& type) {
        type.field("user_id", &cFollowerParam::user_id);
        type.field("follower_id", &cFollowerParam::follower_id);
    }
};

// The base and max pairs give attack and life as ranges. The record holds no current level, so it
// describes a follower in general and not one that a user has raised.
struct cFollowerInfo {
    int64_t follower_id = 0;
    GM::eRarity rarity = GM::eRarity::None;
    // Element and family are plain integers, while rarity is an enum; a value from GM::eElement
    // must be cast before it is stored or compared here.
    int32_t element = 0;
    int32_t family = 0;
    int64_t base_attack = 0;
    int64_t max_attack = 0;
    int64_t base_life = 0;
    int64_t max_life = 0;
    // The only fractional member of the record; the attack, life and interval values are 64-bit
    // integers.
    float critical_rate = 0;
    int64_t shot_interval = 0;

    static void describe(Type<cFollowerInfo>& type);
};

// The follower list under a field name of its own; an empty list is valid.
struct cFollowerInfoList {
    std::vector<cFollowerInfo> follower_list;

    static void describe(Type<cFollowerInfoList>& type) {
        type.field("follower_list", &cFollowerInfoList::follower_list);
    }
};

// First of the developer requests. Like the others it carries the user id as a member, and 0
// remains if the default constructor is used and nothing sets it.
struct cDebugSetUserLevelParameter : cRequestParamBase {
    BRAXO_RECORD(cDebugSetUserLevelParameter, cRequestParamBase)
    int64_t user_id = 0;
    int32_t user_level = 0;

    cDebugSetUserLevelParameter() = default;
    // The level is stored as given, without a range check.
    cDebugSetUserLevelParameter(int64_t userId, int32_t level) : user_id(userId), user_level(level) {}

    static void describe(Type<cDebugSetUserLevelParameter>& type) {
        type.field("user_id", &cDebugSetUserLevelParameter::user_id);
        type.field("user_level", &cDebugSetUserLevelParameter::user_level);
    }
};

// Takes complete cItemInfo entries, so one request can cover several items.
struct cDebugAddItem : cRequestParamBase {
    BRAXO_RECORD(cDebugAddItem, cRequestParamBase)
    int64_t user_id = 0;
    std::vector<cItemInfo> item_list;

    cDebugAddItem() = default;
    // The list is moved out of the parameter, so a caller's list survives unless it is itself
    // passed with std::move.
    cDebugAddItem(int64_t userId, std::vector<cItemInfo> items)
        : user_id(userId), item_list(std::move(items)) {}

    static void describe(Type<cDebugAddItem>& type) {
        type.field("user_id", &cDebugAddItem::user_id);
        type.field("item_list", &cDebugAddItem::item_list);
    }
};

// Sends bare ids, in contrast to cDebugSetUnitParam, which sends the whole data of one unit.
struct cDebugAddUnitListParam : cRequestParamBase {
    BRAXO_RECORD(cDebugAddUnitListParam, cRequestParamBase)
    int64_t user_id = 0;
    std::vector<int64_t> unit_list;  // unit ids

    cDebugAddUnitListParam() = default;
    cDebugAddUnitListParam(int64_t userId, std::vector<int64_t> unitIds)
        : user_id(userId), unit_list(std::move(unitIds)) {}

    static void describe(Type<cDebugAddUnitListParam>& type) {
        type.field("user_id", &cDebugAddUnitListParam::user_id);
        type.field("unit_list", &cDebugAddUnitListParam::unit_list);
    }
};

// The one developer request whose filling constructor takes no user id: it reads the session
// itself. The default constructor does not, and leaves user_id at 0.
struct cDebugSetUnitParam : cRequestParamBase {
    BRAXO_RECORD(cDebugSetUnitParam, cRequestParamBase)
    int64_t user_id = 0;
    cUnitData unit_info;
    // The spelling is repeated as the field name in describe. Changing that string changes the
    // name of the field in the record, so it must match the other side.
    bool is_equiped = false;

    cDebugSetUnitParam() = default;
    // For the signed-in user.
    cDebugSetUnitParam(cUnitData unit, bool equipped);

    static void describe(Type<cDebugSetUnitParam>& type) {
        type.field("user_id", &cDebugSetUnitParam::user_id);
        type.field("unit_info", &cDebugSetUnitParam::unit_info);
        type.field("is_equiped", &cDebugSetUnitParam::is_equiped);
    }
};

// A text tied to a user id; its length is not limited here.
struct cDebugLogMessage : cRequestParamBase {
    BRAXO_RECORD(cDebugLogMessage, cRequestParamBase)
    int64_t user_id = 0;
    std::string log;

    cDebugLogMessage() = default;
    cDebugLogMessage(int64_t userId, std::string text) : user_id(userId), log(std::move(text)) {}

    static void describe(Type<cDebugLogMessage>& type) {
        type.field("user_id", &cDebugLogMessage::user_id);
        type.field("log", &cDebugLogMessage::log);
    }
};

// One row of a developer reply. It has both an id and a user_id, so the two must not be mixed up
// when reading it.
struct cDebugResInfo {
    int64_t id = 0;
    int64_t user_id = 0;
    int64_t count = 0;

    static void describe(Type<cDebugResInfo>& type) {
        type.field("id", &cDebugResInfo::id);
        type.field("user_id", &cDebugResInfo::user_id);
        type.field("count", &cDebugResInfo::count);
    }
};

// Two independent lists; nothing here ties an entry of one to the same position in the other.
struct cDebugResponse {
    std::vector<cDebugResInfo> list;
    std::vector<std::string> sql;

    static void describe(Type<cDebugResponse>& type) {
        type.field("list", &cDebugResponse::list);
        type.field("sql", &cDebugResponse::sql);
    }
};

}  // namespace Braxo::Network
