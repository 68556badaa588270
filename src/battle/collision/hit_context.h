// What the hit resolutions share: the target looked up by the hit's second leaf, the checks and the
// small effects that Parts of the collision manager name by the same words.
#pragma once

#include "battle/collision/collision_man.h"
#include "battle/controller/player_action_base.h"
#include "content/gm_enums.h"

namespace Braxo::Play {

class mbBulletBase;
class cBulletWork;

using eAttackType = mbPlayerActionBase::eAttackType;

struct HitTarget {
    Ref<GameObject> object;  // T, or none
    int part = 0;            // the second leaf's part index
};

// The target of a hit: the second layer's child found by the second leaf, and its part.
HitTarget findTarget(const mbCollisionMan& man, const cHitInfo& hit, GameObject& targetLayer);
// The bullet record of a part of a container, or none when out of range.
cBulletWork* bulletRecord(mbBulletBase* container, int part);
// The particle position of a part of a container.
Vector3 particlePosition(const mbBulletBase& container, int part);
// True while the target's info holds an interval for that attacker and part.
bool intervalRuns(const GameObject& target, int attackerId, int sub);
void recordInterval(const GameObject& target, float time, int attackerId, int sub);
// Damage times a shield factor, truncated unless the factor is exactly 1.
int64_t applyShield(int64_t value, float factor);
// A product to the nearest whole number, exact halves to the even neighbour.
int64_t halfEven(double value);
void blockedSound();
void hitSpark(Vector3 pos, GM::eElement element, int updown);
void noDamageSpark(Vector3 pos, GM::eElement element);

}  // namespace Braxo::Play
