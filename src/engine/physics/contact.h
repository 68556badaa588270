// What a body's contact hooks receive. Each side of a touching pair gets its own Contact, seen from
// that side: `collider` is its own, `otherCollider` the one it touches, and every normal points from
// the other collider toward this one (the way this side would have to move to come free).
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"

namespace Braxo {

class Body;
class Collider;
class GameObject;

struct ContactPoint {
    Vector3 point;     // on the other collider's surface
    Vector3 normal;    // unit length, from the other collider toward this one
    float separation;  // negative while they overlap
};

struct Contact {
    Ref<Collider> collider;
    Ref<Collider> otherCollider;  // none in an exit when the other has been destroyed
    Ref<Body> body;               // this side's body, if it has one
    Ref<Body> otherBody;
    std::vector<ContactPoint> points;  // empty in an exit

    Ref<GameObject> otherObject() const;
    // The same touch as the other side hears it: colliders and bodies swapped, each point moved to
    // this side's surface, normals turned round. A wall's listener hands this to the unit it stopped.
    Contact reversed() const;
};

}  // namespace Braxo
