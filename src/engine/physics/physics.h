// Shape queries against the colliders of the loaded scenes, filtered by a mask of object layers
// (Layers::mask makes one from names). A query sees every enabled collider on an active object whose
// layer is in the mask, as it is at the moment of the call. Casts find the surfaces they run into: a
// collider that already holds the start point (a ray) or overlaps the start sphere (a sphere cast) is
// not reported.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/layers.h"

namespace Braxo {

class Collider;
class GameObject;

enum class TriggerHits : uint8_t { Include, Ignore };

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;      // of the surface hit, unit length
    float distance = 0;  // along the cast from its start

    Ref<GameObject> object() const;
};

class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr uint32_t kAllLayers = 0xffffffffu;

    // The nearest surface along the ray. A zero direction finds nothing.
    static std::optional<RaycastHit> raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                             uint32_t layerMask = kAllLayers,
                                             TriggerHits triggers = TriggerHits::Include);
    // The first surface a sphere of `radius` meets moving from `origin` along `direction`; `point` is
    // where it touches and `distance` how far the sphere's centre has moved.
    static std::optional<RaycastHit> sphereCast(Vector3 origin, float radius, Vector3 direction,
                                                float maxDistance = kInfinity,
                                                uint32_t layerMask = kAllLayers,
                                                TriggerHits triggers = TriggerHits::Include);
    // Every collider overlapping the sphere or box, in the order they were enabled.
    static std::vector<Ref<Collider>> overlapSphere(Vector3 center, float radius,
                                                    uint32_t layerMask = kAllLayers,
                                                    TriggerHits triggers = TriggerHits::Include);
    static std::vector<Ref<Collider>> overlapBox(Vector3 center, Vector3 halfExtents,
                                                 Quaternion rotation = Quaternion::identity(),
                                                 uint32_t layerMask = kAllLayers,
                                                 TriggerHits triggers = TriggerHits::Include);
    static bool checkSphere(Vector3 center, float radius, uint32_t layerMask = kAllLayers,
                            TriggerHits triggers = TriggerHits::Include);
};

// Makes bodies and colliders known to creation by class name.
void registerPhysicsTypes();

}  // namespace Braxo
