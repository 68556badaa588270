/*
 * Moves bodies, answers shape queries and reports touches, using Bullet to find collisions but not
 * to simulate. Colliders and bodies are kept as entries, and sync copies a collider's transform,
 * shape, layer and trigger flag into its entry, so a change is seen only after a sync. A query
 * syncs the entries its mask concerns and then asks Bullet. A step attaches colliders to bodies,
 * syncs them all, moves the bodies, pushes the non-kinematic ones free, and compares the touching
 * pairs with the last step's to choose enter, stay or exit.
 */
#include "engine/physics/world.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::detail {

namespace {

// Colliders closer than this count as touching, so that a body resting against a wall keeps its
// contact from step to step instead of flickering between enter and exit.
constexpr float kContactOffset = 0.01f;
// Pushing a body out of one collider can drive it into another, as in a corner, so the push is
// worked out afresh up to this many times per step.
constexpr int kResolveIterations = 4;
// Bullet takes a box's margin out of its half extents, so the margin must stay below the smallest
// of them; thin boxes get less than this value.
constexpr float kBoxMargin = 0.001f;
// Floor for radii and half extents, so that a collider scaled to zero still gives Bullet a shape
// with some volume.
constexpr float kMinExtent = 0.0001f;
// Rays and casts without a limit stop this far away.
constexpr float kFarDistance = 100000.0f;

// A layer outside the range gives 0 and so matches no mask; shifting by such a number would be
// undefined.
uint32_t layerBit(int layer) {
    return layer >= 0 && layer < Layers::kCount ? 1u << layer : 0u;
}

btVector3 toBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 fromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btTransform toBt(Vector3 position, Quaternion rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), toBt(position));
}
Vector3 absolute(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

enum class ShapeKind : uint8_t { Sphere, Box, CapsuleX, CapsuleY, CapsuleZ };

// The world-space size of a collider: what decides whether its shape must be rebuilt.
struct ShapeKey {
    ShapeKind kind = ShapeKind::Sphere;
    float a = 0, b = 0, c = 0;
    bool operator==(const ShapeKey&) const = default;
};

// Works the object's scale into the sizes, because a Bullet transform carries only rotation and
// position. Signs are dropped, so a mirrored object has the same shape as a plain one.
ShapeKey shapeKeyOf(const Collider& collider, Vector3 worldScale) {
    Vector3 s = absolute(worldScale);
    const TypeInfo& type = collider.type();
    if (type.isA(typeOf<BoxCollider>())) {
        // Bullet wants half extents: a size of 2 at scale -3 gives 3.
        Vector3 half = Vector3::scale(absolute(static_cast<const BoxCollider&>(collider).size()), s) * 0.5f;
        return {ShapeKind::Box, half.x, half.y, half.z};
    }
    if (type.isA(typeOf<CapsuleCollider>())) {
        auto& capsule = static_cast<const CapsuleCollider&>(collider);
        // The height follows the scale of the capsule's own axis, the radius the larger scale of
        // the other two, since the cross-section must stay round.
        float axisScale = 0, sideScale = 0;
        ShapeKind kind = ShapeKind::CapsuleY;
        switch (capsule.direction()) {
            case Axis::X:
                kind = ShapeKind::CapsuleX, axisScale = s.x, sideScale = std::max(s.y, s.z);
                break;
            case Axis::Y:
                kind = ShapeKind::CapsuleY, axisScale = s.y, sideScale = std::max(s.x, s.z);
                break;
            case Axis::Z:
                kind = ShapeKind::CapsuleZ, axisScale = s.z, sideScale = std::max(s.x, s.y);
                break;
        }
        float radius = std::fabs(capsule.radius()) * sideScale;
        float height = std::fabs(capsule.height()) * axisScale;
        // Bullet measures a capsule's height between the centres of its end spheres. Radius 0.5
        // and height 2 along Y at scale (1, 2, 3) give radius 1.5 and full height 4, so 1 is left
        // between the centres. A capsule shorter than its two caps becomes a sphere.
        return {kind, radius, std::max(height - 2 * radius, 0.0f), 0};
    }
    float radius = std::fabs(static_cast<const SphereCollider&>(collider).radius());
    // A sphere can't be stretched, so the largest of the three scales sets its radius.
    return {ShapeKind::Sphere, radius * std::max({s.x, s.y, s.z}), 0, 0};
}

std::unique_ptr<btConvexShape> makeShape(const ShapeKey& key) {
    // Infinite or NaN sizes also fall back to the smallest extent, which keeps them out of
    // Bullet's bounding boxes.
    auto clamp = [](float v) { return std::isfinite(v) ? std::max(v, kMinExtent) : kMinExtent; };
    switch (key.kind) {
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(clamp(key.a));
        case ShapeKind::Box: {
            btVector3 half(clamp(key.a), clamp(key.b), clamp(key.c));
            auto box = std::make_unique<btBoxShape>(half);
            // With a smallest half extent of 0.0008 the margin is 0.0004; from 0.002 upward it is
            // the full 0.001.
            box->setMargin(std::min(kBoxMargin, half[half.minAxis()] * 0.5f));
            return box;
        }
        case ShapeKind::CapsuleX:
            return std::make_unique<btCapsuleShapeX>(clamp(key.a), std::isfinite(key.b) ? key.b : 0);
        case ShapeKind::CapsuleY:
            return std::make_unique<btCapsuleShape>(clamp(key.a), std::isfinite(key.b) ? key.b : 0);
        case ShapeKind::CapsuleZ:
            return std::make_unique<btCapsuleShapeZ>(clamp(key.a), std::isfinite(key.b) ? key.b : 0);
    }
    return nullptr;
}

struct BodyEntry;

// One enabled collider. It is in the collision library's world only while a query's layers or a
// body need it.
// The collider's own numbers that decide its shape: centre and sizes.
struct ShapeData {
    // Slots 0 to 2 hold the centre, 3 to 5 the sizes as far as the type has them, and 6 the synced
    // mark. Unused slots stay 0, so comparing the whole array is sound.
    float v[7] = {};
    bool operator==(const ShapeData&) const = default;
};

// Reads the collider's raw fields without any scaling, so that sync can tell cheaply whether
// anything changed before it works out a ShapeKey.
ShapeData shapeDataOf(const Collider& c) {
    ShapeData d;
    Vector3 center = c.center();
    d.v[0] = center.x, d.v[1] = center.y, d.v[2] = center.z;
    const TypeInfo& type = c.type();
    if (&type == &typeOf<SphereCollider>()) {
        d.v[3] = static_cast<const SphereCollider&>(c).radius();
    } else if (&type == &typeOf<BoxCollider>()) {
        Vector3 size = static_cast<const BoxCollider&>(c).size();
        d.v[3] = size.x, d.v[4] = size.y, d.v[5] = size.z;
    } else if (&type == &typeOf<CapsuleCollider>()) {
        auto& capsule = static_cast<const CapsuleCollider&>(c);
        d.v[3] = capsule.radius(), d.v[4] = capsule.height(),
        d.v[5] = static_cast<float>(capsule.direction());
    }
    d.v[6] = 1;  // tells a synced entry from a new one
    return d;
}

// Bullet's object points back to its entry and to the shape the entry owns, so an entry must stay
// at one address for life; the world therefore holds entries by unique_ptr.
struct Entry {
    // Held while it is enabled, so that its memory outlives a destruction that skipped its hooks.
    std::shared_ptr<Collider> collider;
    GameObject* host = nullptr;  // alive while the collider is not destroyed
    Ref<Collider> ref;
    uint64_t order = 0;  // when it was enabled; results come in this order
    btCollisionObject object;
    std::unique_ptr<btConvexShape> shape;
    ShapeKey shapeKey;
    ShapeData data;
    Matrix4x4 matrix;  // the object's world matrix when last synced
    int layer = 0;
    bool trigger = false;
    bool inWorld = false;
    // The nearest body at or above the collider's object, or null. It is set by refreshAttachments
    // and cleared when that body is removed.
    BodyEntry* body = nullptr;
};

// An enabled body with the colliders that move with it. The list is rebuilt at every step, and
// drop takes an entry out of it before freeing the entry.
struct BodyEntry {
    Ref<Body> ref;
    const Body* raw = nullptr;  // identifies it while it is being disabled
    const GameObject* object = nullptr;
    uint64_t order = 0;
    std::vector<Entry*> colliders;
};

Entry* entryOf(const btCollisionObject* object) {
    return static_cast<Entry*>(object->getUserPointer());
}

// Which colliders a query may see.
struct Filter {
    uint32_t mask = Physics::kAllLayers;
    TriggerHits triggers = TriggerHits::Include;
    // Borrowed, so the set must outlive the query that uses the filter; null excludes nothing.
    const std::unordered_set<const Entry*>* excluded = nullptr;

    bool accepts(const Entry* e) const {
        // Tests the layer and trigger flag stored at the last sync, not the collider's present
        // ones, so entries have to be synced before a query.
        if (!e || !(mask & layerBit(e->layer))) return false;
        if (e->trigger && triggers == TriggerHits::Ignore) return false;
        return !excluded || !excluded->count(e);
    }
};

struct RayCallback : btCollisionWorld::RayResultCallback {
    Filter filter;
    btVector3 normal;
    // Replaces Bullet's own group and mask test, so the filter alone decides which colliders the
    // ray is tested against.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.accepts(entryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // A ray that starts inside a collider does not hit it.
        if (result.m_hitFraction <= 0) return m_closestHitFraction;
        // Bullet passes on only hits nearer than m_closestHitFraction, so lowering it here leaves
        // the nearest hit at the end. A start inside a collider leaves it unchanged, and the ray
        // goes on to what lies behind.
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    Filter filter;
    const btCollisionObject* hitObject = nullptr;
    btVector3 point, normal;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.accepts(entryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        m_closestHitFraction = result.m_hitFraction;
        hitObject = result.m_hitCollisionObject;
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : hitObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // For convex shapes, the only kind made here, Bullet gives this point in world space
        // despite its name.
        point = result.m_hitPointLocal;
        return result.m_hitFraction;
    }
};

// Every point where `self` touches another collider, seen from `self`.
struct TouchCallback : btCollisionWorld::ContactResultCallback {
    struct Touch {
        Entry* other;
        ContactPoint mine;    // on the other's surface, normal toward self
        ContactPoint theirs;  // on self's surface, normal toward the other
    };
    // Must be the object given to contactTest, because addSingleResult uses it to tell which side
    // of the manifold is which.
    const btCollisionObject* self = nullptr;
    Filter filter;
    const BodyEntry* ownBody = nullptr;
    // Largest gap that still counts as touching. At 0 only colliders that meet or overlap pass.
    float threshold = 0;
    std::vector<Touch> touches;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        Entry* e = entryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // Colliders of the same body are skipped; otherwise a body made of several overlapping
        // colliders would push against itself and report its own parts.
        return filter.accepts(e) && (!ownBody || e->body != ownBody);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* wrap0, int, int,
                             const btCollisionObjectWrapper* wrap1, int, int) override {
        float distance = cp.getDistance();
        if (distance > threshold) return 0;
        // The manifold's normal points from its B toward its A.
        bool selfIsA = wrap0->getCollisionObject() == self;
        const btCollisionObject* other = selfIsA ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
        Vector3 n = fromBt(cp.m_normalWorldOnB).normalized();
        Vector3 onA = fromBt(cp.getPositionWorldOnA()), onB = fromBt(cp.getPositionWorldOnB());
        Touch t{entryOf(other), {}, {}};
        // Bullet may hand over the two objects in either order. Both cases store the same facts:
        // the other's surface point with the normal toward self, and self's point with the normal
        // turned round.
        if (selfIsA) {
            t.mine = {onB, n, distance};
            t.theirs = {onA, -n, distance};
        } else {
            t.mine = {onA, -n, distance};
            t.theirs = {onB, n, distance};
        }
        touches.push_back(t);
        return 0;
    }
};

// Lists the components that hear of a touch: those on the collider's object and those on its
// body's object. When both are the same object it is added once, so no component is told twice.
std::vector<Ref<Component>> receiversOf(const Ref<GameObject>& a, const Ref<GameObject>& b) {
    std::vector<Ref<Component>> out;
    auto add = [&](const Ref<GameObject>& object) {
        if (auto* o = object.get())
            for (auto& c : o->components()) out.emplace_back(c);
    };
    add(a);
    if (!(a == b)) add(b);
    return out;
}

// Calls one hook on each receiver. Every receiver is checked again just before its call, because
// an earlier hook may have disabled or destroyed it. A std::exception from one hook is logged and
// the rest still hear the event.
template <class Call>
void deliver(const std::vector<Ref<Component>>& receivers, const char* hook, Call&& call) {
    for (auto& ref : receivers) {
        auto component = ref.lock();
        if (!component || !component->isActiveAndEnabled()) continue;
        try {
            call(*component);
        } catch (const std::exception& e) {
            auto host = component->object();
            logError(std::string(hook) + " of " + component->type().name() + " on '" +
                     (host ? host->name() : std::string()) + "' failed: " + e.what());
        }
    }
}

}  // namespace

class PhysicsWorld {
  public:
    // The collision world keeps pointers to the other three parts, so they are declared before it:
    // built first and destroyed last.
    PhysicsWorld()
        : m_Dispatcher(&m_Configuration), m_World(&m_Dispatcher, &m_Broadphase, &m_Configuration) {}
    // The entries are destroyed before m_World, whose own destructor still walks the objects in
    // it, so they have to be taken out first.
    ~PhysicsWorld() {
        for (auto& e : m_Entries)
            if (e->inWorld) m_World.removeCollisionObject(&e->object);
    }
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Only makes the entry; nothing reaches Bullet until a sync finds that the collider is wanted.
    // Adding one twice does nothing, so it keeps its first place in the order.
    void add(Collider& collider) {
        if (m_ByCollider.count(&collider)) return;
        auto entry = std::make_unique<Entry>();
        entry->ref = Ref<Collider>(&collider);
        entry->collider = entry->ref.lock();
        entry->host = &collider.gameObject();
        entry->order = ++m_Sequence;
        entry->object.setUserPointer(entry.get());
        m_ByCollider[&collider] = entry.get();
        m_Entries.push_back(std::move(entry));
        m_AttachmentsDirty = true;
    }

    // Frees the entry at once. Its pairs stay in m_Pairs, so the next step doesn't find them again
    // and reports them as exits.
    void remove(const Collider& collider) {
        auto it = m_ByCollider.find(&collider);
        if (it == m_ByCollider.end()) return;
        Entry* e = it->second;
        m_ByCollider.erase(it);
        drop(e);
    }

    // An object can have one body here; a second one on the same object is ignored while the first
    // is registered.
    void add(Body& body) {
        GameObject* object = body.object().get();
        if (!object || m_BodyByObject.count(object)) return;
        auto entry = std::make_unique<BodyEntry>();
        entry->ref = Ref<Body>(&body);
        entry->raw = &body;
        entry->object = object;
        entry->order = ++m_Sequence;
        m_BodyByObject[object] = entry.get();
        m_Bodies.push_back(std::move(entry));
        m_AttachmentsDirty = true;
    }

    // Looks the body up by address. Its colliders are detached before the entry is freed, and the
    // dirty flag lets the next query or step attach them to a body further up, if there is one.
    void remove(const Body& body) {
        auto it = std::find_if(m_Bodies.begin(), m_Bodies.end(), [&](auto& b) { return b->raw == &body; });
        if (it == m_Bodies.end()) return;
        for (Entry* e : (*it)->colliders) e->body = nullptr;
        m_BodyByObject.erase((*it)->object);
        m_Bodies.erase(it);
        m_AttachmentsDirty = true;
    }

    std::optional<RaycastHit> raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t mask,
                                      TriggerHits triggers) {
        float length = direction.magnitude();
        // Written as negated comparisons so that NaN is refused along with zero and negative
        // values.
        if (!(length > 1e-6f) || !(maxDistance > 0)) return std::nullopt;
        Vector3 dir = direction / length;
        float reach = std::min(maxDistance, kFarDistance);
        prepare(mask);
        btVector3 from = toBt(origin), to = toBt(origin + dir * reach);
        RayCallback callback;
        callback.filter = {mask, triggers, nullptr};
        m_World.rayTest(from, to, callback);
        if (!callback.hasHit()) return std::nullopt;
        RaycastHit hit;
        hit.collider = entryOf(callback.m_collisionObject)->ref;
        // Bullet gives the hit as a share of the cast: fraction 0.2 of a reach of 50 is a distance
        // of 10. The direction was brought to unit length, so this is in world units.
        hit.distance = callback.m_closestHitFraction * reach;
        hit.point = origin + dir * hit.distance;
        hit.normal = fromBt(callback.normal).normalized();
        return hit;
    }

    std::optional<RaycastHit> sphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                         uint32_t mask, TriggerHits triggers) {
        // Without a positive radius the cast is a plain ray, with the same filters and limits.
        if (!(radius > 0)) return raycast(origin, direction, maxDistance, mask, triggers);
        float length = direction.magnitude();
        if (!(length > 1e-6f) || !(maxDistance > 0)) return std::nullopt;
        Vector3 dir = direction / length;
        float reach = std::min(maxDistance, kFarDistance);
        prepare(mask);
        btSphereShape sphere(radius);
        // Colliders the sphere already overlaps are not what it runs into.
        std::unordered_set<const Entry*> overlapping;
        // Uses the same mask and trigger choice as the sweep and needs the entries already synced
        // by prepare. The set is then excluded from the sweep, so a sphere starting against the
        // floor can still find the wall ahead.
        for (Entry* e : overlaps(sphere, origin, Quaternion::identity(), {mask, triggers, nullptr}))
            overlapping.insert(e);
        SweepCallback callback;
        callback.filter = {mask, triggers, &overlapping};
        m_World.convexSweepTest(&sphere, toBt(origin, Quaternion::identity()),
                                toBt(origin + dir * reach, Quaternion::identity()), callback);
        if (!callback.hasHit()) return std::nullopt;
        RaycastHit hit;
        hit.collider = entryOf(callback.hitObject)->ref;
        hit.distance = callback.m_closestHitFraction * reach;
        hit.point = fromBt(callback.point);
        hit.normal = fromBt(callback.normal).normalized();
        return hit;
    }

    std::vector<Ref<Collider>> overlap(const btConvexShape& shape, Vector3 center, Quaternion rotation,
                                       uint32_t mask, TriggerHits triggers) {
        prepare(mask);
        std::vector<Ref<Collider>> out;
        for (Entry* e : overlaps(shape, center, rotation, {mask, triggers, nullptr})) out.push_back(e->ref);
        return out;
    }

    // One physics step: bodies move and are pushed free, then contacts are found and reported.
    void step() {
        float dt = gameTime().deltaTime();
        // With no time passed nothing moves and no hooks run, so touching pairs get no stay while
        // the game is paused.
        if (!(dt > 0)) return;
        // Runs at every step, whatever the dirty flag says, since a change of parent doesn't set
        // that flag. It has to come before syncAll, which keeps a collider in the world if it has
        // a body.
        refreshAttachments();
        syncAll();
        // Bodies move one after another, so a later one meets the earlier ones at their new
        // places. Pairs are searched only when all have moved.
        for (auto& body : snapshotBodies()) move(*body, dt);
        report(findPairs());
    }

  private:
    // Two touching colliders as one step found them; `a` is the one enabled first. Objects and
    // bodies are stored as references of their own, so an exit can still reach the listeners when
    // a collider has gone.
    struct Pair {
        Ref<Collider> a, b;
        Ref<Body> bodyA, bodyB;
        Ref<GameObject> objectA, objectB, bodyObjectA, bodyObjectB;
        bool trigger = false;
        const BodyEntry* finder = nullptr;  // two bodies find their pair twice; the first one keeps it
        std::vector<ContactPoint> pointsA, pointsB;
    };
    using PairKey = std::pair<uint64_t, uint64_t>;
    // These values also index the tables of hook names in send, so their order must match.
    static constexpr int kEnter = 0, kStay = 1, kExit = 2;

    // Frees the entry, so the caller has to take it out of m_ByCollider first. It leaves Bullet's
    // world and the bodies' lists before that, or they would keep a dangling pointer.
    void drop(Entry* e) {
        if (e->inWorld) m_World.removeCollisionObject(&e->object);
        e->inWorld = false;
        for (auto& b : m_Bodies) std::erase(b->colliders, e);
        std::erase_if(m_Entries, [&](auto& p) { return p.get() == e; });
    }

    // Brings the world up to date for a query on `mask`: the colliders it can see, which are those
    // on its layers now or when last brought up to date (the query tells them apart by the latter),
    // and those that are gone. Games query many times a frame, each time on a few layers.
    void prepare(uint32_t mask) {
        // Must come before the syncs, which put a collider without a body into the world only if
        // its layer is needed.
        m_Needed |= mask;
        if (m_AttachmentsDirty) refreshAttachments();
        std::vector<Entry*> dead;
        for (auto& e : m_Entries) {
            const Collider* c = e->collider.get();
            const bool gone = !c || c->isDestroyed();
            // Both layers count: if an object went from layer 3 to 5, a query on 3 has to sync it
            // to stop seeing it, and a query on 5 to start. Gone colliders are tested first,
            // because their host may no longer exist.
            if (!gone && !(mask & (layerBit(e->layer) | layerBit(e->host->layer())))) continue;
            if (!sync(*e)) dead.push_back(e.get());
        }
        // Dropping erases from m_Entries, which would upset the loop above, so the dead are
        // gathered first.
        dropAll(dead);
    }

    void refreshAttachments() {
        m_AttachmentsDirty = false;
        // Removes bodies that were destroyed without being disabled. Entries may still point to
        // them, but the loop below resets every entry's body before it is read.
        std::erase_if(m_Bodies, [&](auto& b) {
            if (b->ref.get()) return false;
            m_BodyByObject.erase(b->object);
            return true;
        });
        for (auto& b : m_Bodies) {
            b->colliders.clear();
            // Brings in the layers bodies collide with, so that colliders without a body, such as
            // walls, are in the world when bodies test against them.
            m_Needed |= b->ref->collisionMask();
        }
        for (auto& e : m_Entries) {
            e->body = nullptr;
            if (!e->collider || e->collider->isDestroyed()) continue;
            // Climbs from the collider's own object to the root and stops at the first body. A
            // collider on a child of a body's object thus moves with that body, unless the child
            // has a body itself.
            for (Transform* t = &e->host->transform(); t; t = t->parent()) {
                auto it = m_BodyByObject.find(&t->gameObject());
                if (it != m_BodyByObject.end()) {
                    e->body = it->second;
                    it->second->colliders.push_back(e.get());
                    break;
                }
            }
        }
    }

    void syncAll() {
        std::vector<Entry*> dead;
        for (auto& e : m_Entries)
            if (!sync(*e)) dead.push_back(e.get());
        dropAll(dead);
    }

    void dropAll(const std::vector<Entry*>& dead) {
        for (Entry* e : dead) {
            // Searches by entry, not by key, and goes first because drop frees the entry.
            std::erase_if(m_ByCollider, [&](auto& kv) { return kv.second == e; });
            drop(e);
        }
    }

    // Returns false when the collider is gone.
    bool sync(Entry& e) {
        Collider* c = e.collider.get();
        if (!c || c->isDestroyed()) return false;
        e.layer = e.host->layer();
        e.trigger = c->isTrigger();
        // Layer and trigger flag are refreshed even for a collider nobody needs; only the costlier
        // transform and shape work is saved. A collider with a body is always needed.
        bool wanted = e.body || (m_Needed & layerBit(e.layer));
        if (!wanted) {
            if (e.inWorld) m_World.removeCollisionObject(&e.object);
            e.inWorld = false;
            return true;
        }
        Transform& t = e.host->transform();
        const Matrix4x4& matrix = t.localToWorld();
        ShapeData data = shapeDataOf(*c);
        // The world matrix also catches moves, turns and scaling of any parent. It is compared
        // byte by byte, so a harmless difference such as 0 against -0 costs one extra update and
        // nothing more. A new entry differs through its synced mark.
        bool changed = !(data == e.data) || std::memcmp(&matrix, &e.matrix, sizeof matrix) != 0;
        if (changed) {
            e.data = data;
            e.matrix = matrix;
            ShapeKey key = shapeKeyOf(*c, t.lossyScale());
            if (!e.shape || !(key == e.shapeKey)) {
                // The object leaves the world before its old shape is freed, since the world's
                // bounds for it came from that shape. It is added again below with the new one.
                if (e.inWorld) m_World.removeCollisionObject(&e.object);
                e.inWorld = false;
                e.shape = makeShape(key);
                e.shapeKey = key;
                e.object.setCollisionShape(e.shape.get());
            }
            e.object.setWorldTransform(toBt(t.transformPoint(c->center()), t.rotation()));
        }
        if (!e.inWorld) {
            m_World.addCollisionObject(&e.object);
            e.inWorld = true;
        } else if (changed) {
            // Bullet searches by stored bounding boxes, so a moved object would be missed without
            // this. A freshly added object has its box worked out by addCollisionObject.
            m_World.updateSingleAabb(&e.object);
        }
        return true;
    }

    // Compares with ==, so 0 equals -0 and a NaN differs even from itself.
    static bool sameBits(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

    // Tests a temporary object that is never added to the world, so it can't turn up in other
    // queries. The threshold stays 0, so near misses don't count.
    std::vector<Entry*> overlaps(const btConvexShape& shape, Vector3 center, Quaternion rotation,
                                 Filter filter) {
        btCollisionObject probe;
        probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
        probe.setWorldTransform(toBt(center, rotation));
        TouchCallback callback;
        callback.self = &probe;
        callback.filter = filter;
        m_World.contactTest(&probe, callback);
        std::vector<Entry*> out;
        // One collider can give several contact points, as a box face does, but is listed once.
        // The search order is Bullet's, so the result is sorted by when each was enabled.
        for (auto& t : callback.touches)
            if (std::find(out.begin(), out.end(), t.other) == out.end()) out.push_back(t.other);
        std::sort(out.begin(), out.end(), [](Entry* x, Entry* y) { return x->order < y->order; });
        return out;
    }

    std::vector<BodyEntry*> snapshotBodies() {
        std::vector<BodyEntry*> out;
        for (auto& b : m_Bodies)
            if (b->ref.get()) out.push_back(b.get());
        return out;
    }

    // Puts the old value back on frozen axes. It serves both for positions, with the start as old
    // value, and for pushes, with zero.
    static Vector3 keepFrozen(Vector3 v, Vector3 old, int constraints) {
        if (constraints & Body::FreezePositionX) v.x = old.x;
        if (constraints & Body::FreezePositionY) v.y = old.y;
        if (constraints & Body::FreezePositionZ) v.z = old.z;
        return v;
    }

    void move(BodyEntry& entry, float dt) {
        Body* body = entry.ref.get();
        if (!body) return;
        Transform& t = body->transform();
        int constraints = body->constraints();
        Vector3 start = t.position();
        // At velocity (2, 0, 0) and dt 0.02 the body goes 0.04 along x. It is placed there
        // directly, without a sweep between the two positions.
        Vector3 goal = start + body->velocity() * dt;
        goal = keepFrozen(goal, start, constraints);
        if (!sameBits(goal, start)) t.setPosition(goal);
        // Contact tests read Bullet's objects, not the transforms, so the body's colliders are
        // synced after each change of position, here and after every push.
        for (Entry* e : entry.colliders) sync(*e);
        // A kinematic body goes where its velocity takes it and isn't pushed out, though others
        // can be pushed out of it.
        if (body->isKinematic()) return;
        uint32_t mask = body->collisionMask();
        for (int i = 0; i < kResolveIterations; ++i) {
            Vector3 push = keepFrozen(pushOut(entry, mask), Vector3::zero(), constraints);
            // Stops once the push is shorter than about a millionth of a unit, which includes a
            // push that acts only along frozen axes.
            if (push.sqrMagnitude() < 1e-12f) break;
            t.setPosition(t.position() + push);
            for (Entry* e : entry.colliders) sync(*e);
        }
    }

    // The smallest move found that takes the body's solid colliders out of the solid colliders it
    // collides with, combining the deepest overlaps along each normal.
    Vector3 pushOut(BodyEntry& entry, uint32_t mask) {
        // Only the body's own mask counts here, so it can be reported as touching a collider that
        // doesn't push it. Triggers neither push nor are pushed.
        Vector3 push;
        for (Entry* e : entry.colliders) {
            if (!e->inWorld || e->trigger) continue;
            TouchCallback callback;
            callback.self = &e->object;
            callback.filter = {mask, TriggerHits::Ignore, nullptr};
            callback.ownBody = &entry;
            m_World.contactTest(&e->object, callback);
            for (auto& touch : callback.touches) {
                float depth = -touch.mine.separation;
                if (depth <= 0) continue;
                float along = Vector3::dot(push, touch.mine.normal);
                // Adds only what the push still lacks along this normal. Two floor points 0.2 deep
                // give 0.2 upward, not 0.4, while a wall at right angles to the floor adds its own
                // depth in full.
                if (along < depth) push += touch.mine.normal * (depth - along);
            }
        }
        return push;
    }

    // Starts from the bodies' colliders, so two colliders without a body never make a pair. The
    // map merges all points of two colliders under one key.
    std::map<PairKey, Pair> findPairs() {
        std::map<PairKey, Pair> pairs;
        for (auto& body : m_Bodies) {
            Body* b = body->ref.get();
            if (!b) continue;
            uint32_t mask = b->collisionMask();
            for (Entry* e : body->colliders) {
                if (!e->inWorld) continue;
                TouchCallback callback;
                callback.self = &e->object;
                callback.filter = {Physics::kAllLayers, TriggerHits::Include, nullptr};
                callback.ownBody = body.get();
                callback.threshold = kContactOffset;
                m_World.contactTest(&e->object, callback);
                for (auto& touch : callback.touches) {
                    Entry* o = touch.other;
                    // One side's mask is enough for both to hear of the touch, so the test asks
                    // Bullet for all layers and sorts them out here.
                    bool mine = mask & layerBit(o->layer);
                    bool theirs =
                        o->body && o->body->ref.get() && (o->body->ref->collisionMask() & layerBit(e->layer));
                    if (!mine && !theirs) continue;
                    bool trigger = e->trigger || o->trigger;
                    // Solid colliders may be up to kContactOffset apart, but a trigger counts only
                    // once it is reached.
                    if (trigger && touch.mine.separation > 0) continue;
                    // The smaller order comes first: colliders 7 and 3 give the key (3, 7)
                    // whichever of them found the other, so the key is the same from step to step.
                    PairKey key{std::min(e->order, o->order), std::max(e->order, o->order)};
                    auto [it, fresh] = pairs.try_emplace(key);
                    Pair& p = it->second;
                    if (fresh) {
                        bool eFirst = e->order < o->order;
                        Entry* first = eFirst ? e : o;
                        Entry* second = eFirst ? o : e;
                        p.a = first->ref;
                        p.b = second->ref;
                        p.bodyA = first->body ? first->body->ref : Ref<Body>();
                        p.bodyB = second->body ? second->body->ref : Ref<Body>();
                        p.objectA = p.a->object();
                        p.objectB = p.b->object();
                        p.bodyObjectA = p.bodyA ? p.bodyA->object() : Ref<GameObject>();
                        p.bodyObjectB = p.bodyB ? p.bodyB->object() : Ref<GameObject>();
                        p.trigger = trigger;
                        p.finder = body.get();
                    } else if (p.finder != body.get()) {
                        // The second body of a pair sees the same touch again; taking its points
                        // too would list each contact twice.
                        continue;
                    }
                    bool eIsA = e->order < o->order;
                    (eIsA ? p.pointsA : p.pointsB).push_back(touch.mine);
                    (eIsA ? p.pointsB : p.pointsA).push_back(touch.theirs);
                }
            }
        }
        return pairs;
    }

    void report(std::map<PairKey, Pair> pairs) {
        // Hooks may enable, move or destroy colliders; they hear of the pairs as this step found them.
        std::vector<std::pair<Pair, int>> events;
        // Pairs known from the last step but not found now have ended. Exits are queued first, so
        // hooks hear of old touches ending before new ones begin.
        for (auto& [key, p] : m_Pairs)
            if (!pairs.count(key)) events.emplace_back(std::move(p), kExit);
        // Has to look at the old m_Pairs, so it runs before the next line replaces them. The pairs
        // are copied into the events because m_Pairs keeps its own for the next step.
        for (auto& [key, p] : pairs) events.emplace_back(p, m_Pairs.count(key) ? kStay : kEnter);
        m_Pairs = std::move(pairs);
        for (auto& [p, kind] : events) send(p, kind);
    }

    // Both lists of receivers are gathered before the first hook runs, so components added by side
    // A's hooks don't hear this event on side B.
    static void send(const Pair& p, int kind) {
        auto receiversA = receiversOf(p.objectA, p.bodyObjectA);
        auto receiversB = receiversOf(p.objectB, p.bodyObjectB);
        if (p.trigger) {
            // Trigger hooks receive the other collider itself, so it is held for the length of the
            // calls. If it can't be held, that side's hooks are not called.
            auto a = p.a.lock(), b = p.b.lock();
            static const char* names[] = {"onTriggerEnter", "onTriggerStay", "onTriggerExit"};
            if (b)
                deliver(receiversA, names[kind], [&](Component& c) {
                    if (kind == 0)
                        c.onTriggerEnter(*b);
                    else if (kind == 1)
                        c.onTriggerStay(*b);
                    else
                        c.onTriggerExit(*b);
                });
            if (a)
                deliver(receiversB, names[kind], [&](Component& c) {
                    if (kind == 0)
                        c.onTriggerEnter(*a);
                    else if (kind == 1)
                        c.onTriggerStay(*a);
                    else
                        c.onTriggerExit(*a);
                });
            return;
        }
        static const char* names[] = {"onContactEnter", "onContactStay", "onContactExit"};
        // Contact hooks are called even if the other collider is gone, which they see as an empty
        // reference. Each side gets its own points and normals.
        Contact fromA{p.a, p.b, p.bodyA, p.bodyB, kind == 2 ? std::vector<ContactPoint>{} : p.pointsA};
        Contact fromB{p.b, p.a, p.bodyB, p.bodyA, kind == 2 ? std::vector<ContactPoint>{} : p.pointsB};
        // The returned function refers to the contact without copying it; fromA and fromB live
        // until send returns, so they outlast the calls.
        auto call = [&](const Contact& contact) {
            return [&contact, kind](Component& c) {
                if (kind == 0)
                    c.onContactEnter(contact);
                else if (kind == 1)
                    c.onContactStay(contact);
                else
                    c.onContactExit(contact);
            };
        };
        deliver(receiversA, names[kind], call(fromA));
        deliver(receiversB, names[kind], call(fromB));
    }

    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher;
    btDbvtBroadphase m_Broadphase;
    btCollisionWorld m_World;

    std::vector<std::unique_ptr<Entry>> m_Entries;  // in the order they were enabled
    std::unordered_map<const Collider*, Entry*> m_ByCollider;
    std::vector<std::unique_ptr<BodyEntry>> m_Bodies;
    std::unordered_map<const GameObject*, BodyEntry*> m_BodyByObject;
    std::map<PairKey, Pair> m_Pairs;
    // Layers are only ever added, so a layer asked about once keeps its colliders in the world
    // from then on.
    uint32_t m_Needed = 0;  // layers that queries and bodies have asked about
    uint64_t m_Sequence = 0;
    bool m_AttachmentsDirty = false;
};

// Returns the current world, or null if there is none and it may not or cannot be made. Creating
// one needs a running engine.
PhysicsWorld* physicsWorld(bool create) {
    static std::weak_ptr<PhysicsWorld> current;
    if (auto world = current.lock()) return world.get();
    if (!create || !Engine::exists()) return nullptr;
    auto world = std::make_shared<PhysicsWorld>();
    // The engine's system holds the owning pointer while `current` only watches it. The world
    // therefore lives as long as that system, and a later engine gets a fresh world.
    Engine::current().addSystem(FrameStage::Physics, [world] { world->step(); });
    current = world;
    return world.get();
}

void addCollider(PhysicsWorld& world, Collider& collider) {
    world.add(collider);
}
void removeCollider(PhysicsWorld& world, const Collider& collider) {
    world.remove(collider);
}
void addBody(PhysicsWorld& world, Body& body) {
    world.add(body);
}
void removeBody(PhysicsWorld& world, const Body& body) {
    world.remove(body);
}

std::optional<RaycastHit> raycast(PhysicsWorld& world, Vector3 origin, Vector3 direction, float maxDistance,
                                  uint32_t mask, TriggerHits triggers) {
    return world.raycast(origin, direction, maxDistance, mask, triggers);
}
std::optional<RaycastHit> sphereCast(PhysicsWorld& world, Vector3 origin, float radius, Vector3 direction,
                                     float maxDistance, uint32_t mask, TriggerHits triggers) {
    return world.sphereCast(origin, radius, direction, maxDistance, mask, triggers);
}
std::vector<Ref<Collider>> overlapSphere(PhysicsWorld& world, Vector3 center, float radius, uint32_t mask,
                                         TriggerHits triggers) {
    // A zero or negative radius becomes a tiny sphere, so the query acts much like a test of the
    // point itself.
    btSphereShape sphere(std::max(radius, kMinExtent));
    return world.overlap(sphere, center, Quaternion::identity(), mask, triggers);
}
std::vector<Ref<Collider>> overlapBox(PhysicsWorld& world, Vector3 center, Vector3 halfExtents,
                                      Quaternion rotation, uint32_t mask, TriggerHits triggers) {
    Vector3 h = absolute(halfExtents);
    btBoxShape box(
        btVector3(std::max(h.x, kMinExtent), std::max(h.y, kMinExtent), std::max(h.z, kMinExtent)));
    // Follows the same rule as the collider boxes in makeShape: at most half of the smallest half
    // extent, so a thin query box keeps its size.
    box.setMargin(std::min(kBoxMargin, std::max(std::min({h.x, h.y, h.z}), kMinExtent) * 0.5f));
    return world.overlap(box, center, rotation, mask, triggers);
}

}  // namespace Braxo::detail
