/*
 * Registers the collision components in a single call, one registerType line for each class. A
 * component added to this group needs its own include and its own line here, since a class left
 * out is not made known by this function.
 */
#include "battle/collision/types.h"

#include "battle/collision/capsule_collider.h"
#include "battle/collision/collider_active.h"
#include "battle/collision/collider_bounds.h"
#include "battle/collision/collider_event.h"
#include "battle/collision/collider_mark.h"
#include "battle/collision/collider_torus.h"
#include "battle/collision/collision_info.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/info.h"
#include "battle/collision/obstacle.h"

namespace Braxo::Play {

void registerCollisionTypes() {
    registerType<mbInfo>();
    registerType<mbCollisionInfo>();
    registerType<mbCollisionMan>();
    registerType<mbObstacle>();
    registerType<mbColliderActive>();
    registerType<mbCapsuleCollider>();
    registerType<mbColliderBounds>();
    registerType<mbColliderTorus>();
    registerType<mbColliderEvent>();
    registerType<mbColliderMark>();
}

}  // namespace Braxo::Play
