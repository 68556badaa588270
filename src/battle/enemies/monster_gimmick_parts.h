// What the monster-gimmick kinds share: their templates, copies made from them, and the host's
// enemy or boss component.
#pragma once

#include <string>

#include "battle/collision/info.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class mbEnemyActionBase;
class mbBossActionMain;
class mbGimmickInfo;
class mbGenShadow;

// The loaded monster-gimmick template of a slot, or none.
GameObject* monsterGimmickTemplate(int slot);
// A copy of the slot's template at pos under parent (the copy keeps its world placement), named as
// given; none when the slot has no template.
Ref<GameObject> copyMonsterGimmick(int slot, Vector3 pos, Transform* parent, const std::string& name);
// The container of a collision layer.
Transform* layerContainer(eCollisionLayer layer);
Ref<mbEnemyActionBase> hostEnemy(const GameObject* host);
Ref<mbBossActionMain> hostBoss(const GameObject* host);
Ref<mbGimmickInfo> hostSizeRecord(const GameObject* host);
Ref<mbGenShadow> hostShadow(const GameObject* host);
std::string nameOf(const GameObject* object);

}  // namespace Braxo::Play
