// Small rules that the party manager's formula files share: the pinch test, the rounding of damage
// values, per-slot active times, and the side effects of a party hit on an enemy.
#pragma once

#include <cstdint>

#include "battle/controller/player_action_base.h"
#include "content/gm_enums.h"
#include "engine/base/math.h"
#include "engine/reflect/object.h"

namespace Braxo {
class GameObject;
class Transform;
}  // namespace Braxo

namespace Braxo::Play {

class mbPlayerMan;
enum class eCollisionLayer : int32_t;

// The unit on the field is in a pinch by a rate when its live life is at most the truncation of
// its maximum life times the rate, in single precision.
bool InPinch(const mbPlayerMan& man, float rate);

// Damage, attack and drain values: round half to even on a double.
int64_t RoundHalfEven(double value);

// The active time of a passive skill on a slot (0 outside the slots).
float PassiveActiveTime(const mbPlayerMan& man, int slot, GM::ePassiveSkill skill);

// Critical coins, combo waits and extra combo counts of a hit on an enemy (not in calculation mode).
void ApplyHitSideEffects(mbPlayerMan& man, const Ref<GameObject>& target, int playId,
                         mbPlayerActionBase::eAttackType attackType, bool critical);

// The container object of a collision layer, as a parent for new objects; none before the bullets.
Transform* LayerContainer(eCollisionLayer layer);

// The unit's shot collider object; the unit object itself when it has none.
Ref<GameObject> ShotColliderObject(const mbPlayerMan& man);

// Shows a barrier effect of the unit for a time: a new copy of org at the shot collider under the
// effect layer, kept in slotObj; nothing while slotObj still shows one.
void ShowBarrier(Ref<GameObject>& slotObj, const Ref<GameObject>& org, float time);

// Launches n coins of the party's coin launch base from a position, toward no target.
void LaunchPartyCoins(int n, Vector3 pos);

}  // namespace Braxo::Play
