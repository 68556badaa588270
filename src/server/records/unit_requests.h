// The requests of the unit actions: one unit of the user, a unit to add, experience items to feed,
// and a custom skill to put in a slot.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/reflect/type.h"
#include "server/records/item_records.h"
#include "server/request_param_base.h"

namespace Braxo::Network {

// Names one unit of one user. The record is not ready to send once built: its base still holds an
// empty device identifier and bundle version 0 until setDeviceUniqueId() fills them.
struct cSendUnitInfo : cRequestParamBase {
    BRAXO_RECORD(cSendUnitInfo, cRequestParamBase)
    int64_t user_id = 0;
    int64_t unit_id = 0;

    cSendUnitInfo() = default;
    cSendUnitInfo(int64_t userId, int64_t unitId) : user_id(userId), unit_id(unitId) {}

    // The quoted names describe the record apart from the C++ members, so renaming a member must
    // leave its string alone or the request's JSON changes with it.
    static void describe(Type<cSendUnitInfo>& type) {
        type.field("user_id", &cSendUnitInfo::user_id);
        type.field("unit_id", &cSendUnitInfo::unit_id);
    }
};

struct cAddUnitParam : cRequestParamBase {
    BRAXO_RECORD(cAddUnitParam, cRequestParamBase)
    int64_t user_id = 0;
    int64_t unit_id = 0;
    int32_t unit_level = 0;

    cAddUnitParam() = default;
    // The two ids share a type, so swapping them would still compile; the user comes first.
    cAddUnitParam(int64_t userId, int64_t unitId, int32_t level)
        : user_id(userId), unit_id(unitId), unit_level(level) {}

    static void describe(Type<cAddUnitParam>& type) {
        type.field("user_id", &cAddUnitParam::user_id);
        type.field("unit_id", &cAddUnitParam::unit_id);
        type.field("unit_level", &cAddUnitParam::unit_level);
    }
};

struct cUnitAddExpParam : cRequestParamBase {
    BRAXO_RECORD(cUnitAddExpParam, cRequestParamBase)
    int64_t user_id = 0;
    int64_t unit_id = 0;
    std::vector<cItemInfo> expItems;  // the items used as experience

    cUnitAddExpParam() = default;
    // Takes the items by value and moves them in, so a caller that passes a temporary or a moved
    // vector avoids copying the records.
    cUnitAddExpParam(int64_t userId, int64_t unitId, std::vector<cItemInfo> items)
        : user_id(userId), unit_id(unitId), expItems(std::move(items)) {}

    static void describe(Type<cUnitAddExpParam>& type) {
        type.field("user_id", &cUnitAddExpParam::user_id);
        type.field("unit_id", &cUnitAddExpParam::unit_id);
        type.field("expItems", &cUnitAddExpParam::expItems);
    }
};

struct cUpdateCustomSkillInfo : cRequestParamBase {
    BRAXO_RECORD(cUpdateCustomSkillInfo, cRequestParamBase)
    int64_t id = 0;  // the owned custom skill
    int64_t user_id = 0;
    int64_t unit_id = 0;
    int32_t slot = 0;

    cUpdateCustomSkillInfo() = default;
    // The custom skill's id comes first here, ahead of the user, while the other requests above
    // start with the user. All three ids are int64_t, so a wrong order compiles unnoticed.
    cUpdateCustomSkillInfo(int64_t customSkillId, int64_t userId, int64_t unitId, int32_t slotId)
        : id(customSkillId), user_id(userId), unit_id(unitId), slot(slotId) {}

    static void describe(Type<cUpdateCustomSkillInfo>& type) {
        type.field("id", &cUpdateCustomSkillInfo::id);
        type.field("user_id", &cUpdateCustomSkillInfo::user_id);
        type.field("unit_id", &cUpdateCustomSkillInfo::unit_id);
        type.field("slot", &cUpdateCustomSkillInfo::slot);
    }
};

}  // namespace Braxo::Network
