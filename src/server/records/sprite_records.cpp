/*
 * Holds the two definitions that sprite_records.h leaves out of line: a developer request that
 * needs the session's user id, and the field list of a follower.
 */
#include "server/records/sprite_records.h"

#include "server/network_send.h"

namespace Braxo::Network {

// The user id is read once, at construction, so build the request after sign-in. The unit arrives
// by value and is moved in.
cDebugSetUnitParam::cDebugSetUnitParam(cUnitData unit, bool equipped)
    : user_id(sessionUserId()), unit_info(std::move(unit)), is_equiped(equipped) {}

void cFollowerInfo::describe(Type<cFollowerInfo>& type) {
    type.field("follower_id", &cFollowerInfo::follower_id);
    type.field("rarity", &cFollowerInfo::rarity);
    type.field("element", &cFollowerInfo::element);
    type.field("family", &cFollowerInfo::family);
    type.field("base_attack", &cFollowerInfo::base_attack);
    type.field("max_attack", &cFollowerInfo::max_attack);
    type.field("base_life", &cFollowerInfo::base_life);
    type.field("max_life", &cFollowerInfo::max_life);
    type.field("critical_rate", &cFollowerInfo::critical_rate);
    type.field("shot_interval", &cFollowerInfo::shot_interval);
}

}  // namespace Braxo::Network
