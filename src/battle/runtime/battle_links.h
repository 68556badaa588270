// What the battle runtime reads of the other battle parts (the HUD, the party, the bullets, the
// enemies, the gimmicks and the battle math), in one place, so that the runtime's sources name
// the few facts they need and not the classes that hold them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/runtime/enemy_group.h"
#include "engine/base/math.h"
#include "engine/reflect/object.h"

namespace Braxo {
class Camera;
class GameObject;
class Transform;
}  // namespace Braxo

namespace Braxo::Play::links {

// A float parameter slot of a script member; a slot the member lacks reads 0.
inline float param(const std::vector<float>& params, size_t slot) {
    return slot < params.size() ? params[slot] : 0.0f;
}

// ---- the battle math
Ref<Camera> mainCamera(bool clearCamera);
// Where the ray from the camera through a viewport point (at the far clip distance) meets y = 0.
Vector3 viewportFloorPoint(const Camera& camera, Vector2 viewport);
// The floor points of the screen's corners: bottom-left, bottom-right, top-left, top-right.
std::array<Vector3, 4> screenFloorCorners();
Vector3 bottomLeftFloorPoint();
// The floor point under a world point as the main camera sees it.
Vector3 cameraFloorPos(Vector3 world);
Vector2 worldToViewport(Vector3 world);
// The total health left of an enemy, boss or gimmick object.
int64_t hpSum(GameObject& obj);

// ---- the HUD
bool timeStop();

// ---- the party and its tuning tables
bool partyManExists();
// Whether the general tuning table lists the map id as a map without shadows.
bool isNoShadowMap(int mapId);
struct SawEffectTuning {
    float step = 0;
    float size = 1;
    Rect area;
};
SawEffectTuning sawEffectTuning();

// ---- bullets
bool bulletManExists();
// The container of a collision layer, made by the bullet manager.
Transform* layerContainer(int layer);

// ---- enemies and bosses
inline constexpr int kMiddleBossMode = 2;
// The battle mode of the boss on the field, or none.
std::optional<int> bossBattleMode();
std::optional<int64_t> bossMainAttack();
// The health that holds a wave: a small enemy's, a boss's or a generator's; none for an object
// without the behaviour its group category names.
std::optional<int64_t> waveMemberHealth(GameObject& obj, cEnemyGroup::eCategory category);

// ---- gimmicks
// The footprint of the first composite-obstacle builder in an object, or none.
std::optional<Rect> compositeFootprint(GameObject& obj);
void switchOffGeneratedMeshes(GameObject& obj);
void setGeneratorGroupList(GameObject& obj, cEnemyGroupList groupList);

// ---- device settings
bool isEffectOff();

}  // namespace Braxo::Play::links
