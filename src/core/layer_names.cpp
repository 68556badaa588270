#include "core/layer_names.h"

#include "engine/scene/layers.h"

namespace Braxo::Sys {

namespace {

struct LayerName {
    int layer;
    const char* name;
};

// Drawing layers of the camera masks and the physics layers of the map's shape queries. The drawing
// layers keep the numbers that the game's own layer table starts with before it looks them up.
constexpr LayerName kLayers[] = {
    {0, "Default"},     {1, "TransparentFX"}, {2, "IgnoreRaycast"}, {4, "Water"},        {5, "UI"},
    {8, "Player"},      {9, "Enemy"},         {10, "PlayerBullet"}, {11, "EnemyBullet"}, {12, "Item"},
    {13, "MapGimmick"}, {14, "Obstacle"},     {15, "Hole"},         {16, "Generator"},   {17, "Effect2"},
    {29, "Background"}, {30, "UIEffect"},     {31, "SceneUI"},
};

}  // namespace

void nameLayers() {
    for (const LayerName& entry : kLayers) Layers::setName(entry.layer, entry.name);
}

}  // namespace Braxo::Sys
