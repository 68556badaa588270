// Leaves of the gimmick layers (walls, damaging obstacles and floors, tombstones, fires) and of the
// laser and shield layers.
#include "battle/bullets/bullet_base.h"
#include "battle/collision/collision_info.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/leaf_shapes.h"
#include "battle/collision/obstacle.h"
#include "battle/effects/follow.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/generate.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace Braxo::Play {

namespace {

// Height is ignored: only x and z enter the distance, because the leaf circles are laid out on the
// floor plane.
float floorDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// A gimmick component settles the answer through m_BulletObstacle, even when that is false. The
// monster gimmick component is looked up only when there is no mbGimmickActionBase, and then its
// mere presence is enough. Both passes of BuildGimmickLeaves call this, so they agree on which
// children take part.
bool takesPart(const GameObject& object) {
    if (auto gimmick = object.getComponent<mbGimmickActionBase>()) return gimmick->m_BulletObstacle;
    return static_cast<bool>(object.getComponent<mbMonsterGimmickActionBase>());
}

std::vector<Ref<Collider>> enabledColliders(const GameObject& object) {
    std::vector<Ref<Collider>> out;
    for (const auto& c : object.getComponentsInChildren<Collider>(false))
        if (c && c->enabled()) out.push_back(c);
    return out;
}

// Colliders on objects without a body win; with bodies everywhere, all are used.
std::vector<Ref<Collider>> usedColliders(const GameObject& object) {
    auto all = enabledColliders(object);
    std::vector<Ref<Collider>> free;
    for (const auto& c : all)
        if (!c->gameObject().getComponent<Body>()) free.push_back(c);
    // The fallback means an object whose enabled colliders all sit beside a Body still gets its
    // shapes. With three enabled colliders, one of them on an object with a Body, the other two
    // are returned.
    return free.empty() ? all : free;
}

}  // namespace

// Works in two passes over the same children: the first estimates how many leaves are needed so
// the table can be sized, the second fills them. The result is the number filled, which can be
// below the estimate because the first pass counts all enabled colliders while the second takes
// those from usedColliders. Three enabled colliders with one on a Body add 3 to the estimate but
// produce 2 leaves.
int mbCollisionInfo::BuildGimmickLeaves(float dt) {
    const auto children = transform().children();
    int count = 0;
    for (Transform* child : children) {
        const GameObject& object = child->gameObject();
        if (!takesPart(object)) continue;
        // A generator with a positive m_CountCheck takes a single leaf, however many centres it
        // holds, since its circles all go into that one leaf. The second pass repeats this test in
        // the same order, before the obstacle test.
        auto generate = object.getComponent<mbGenerate>();
        if (generate && generate->m_CountCheck > 0)
            count += 1;
        else if (object.getComponent<mbObstacle>())
            count += static_cast<int>(object.getComponentsInChildren<CapsuleCollider>().size());
        else
            count += static_cast<int>(enabledColliders(object).size());
    }
    // Returns before the leaf table is touched, so the 0 is what tells that no leaf of this layer
    // counts.
    if (count == 0) return 0;
    ClearLeaf(count, GIMMICK_COLLIDER_NUM);
    int n = 0;
    // Hands out the next leaf and resets the fields that the branches below may leave alone. The
    // obstacle branch overrides the part index and the type afterwards. The table is enlarged here
    // should the second pass need more leaves than were estimated.
    auto nextLeaf = [&]() -> cCollisionLeaf* {
        if (n >= static_cast<int>(m_CollisionLeaf.size())) ClearLeaf(n + 1, GIMMICK_COLLIDER_NUM);
        cCollisionLeaf& leaf = m_CollisionLeaf[static_cast<size_t>(n++)];
        leaf.m_Hits = 0;
        leaf.m_PartIdx = 0;
        leaf.m_ColliderType = COLLIDER_TYPE_SPHERE;
        return &leaf;
    };
    for (Transform* child : children) {
        GameObject& object = child->gameObject();
        if (!takesPart(object)) continue;
        auto gimmick = object.getComponent<mbGimmickActionBase>();
        const Vector3 vel = gimmick ? gimmick->m_Velocity : Vector3();
        const int32_t id = static_cast<int32_t>(object.instanceId());
        auto generate = object.getComponent<mbGenerate>();
        if (generate && generate->m_CountCheck > 0) {
            cCollisionLeaf& leaf = *nextLeaf();
            // Limited by both numbers so that no centre past the end is read: an m_CountCheck of 5
            // with 3 centres gives 3 circles.
            const int circles =
                std::min(generate->m_CountCheck, static_cast<int>(generate->m_Centers.size()));
            ensureCircles(leaf, circles);
            // The centres are local to the generator, so they go through its transform and then
            // down to the floor. The radius is a fifth of m_Size.x as authored, without the
            // transform's scale: a size of 10 gives 2.
            for (int j = 0; j < circles; ++j)
                leaf.m_Collider[static_cast<size_t>(j)] = cBulletCollider(
                    FloorPos(object.transform().transformPoint(generate->m_Centers[static_cast<size_t>(j)])),
                    generate->m_Size.x * 0.2f);
            leaf.m_ObjIdx = id;
            leaf.m_ColliderNum = static_cast<int16_t>(circles);
            leaf.m_Vel = vel;
            leaf.m_AABB = circleBounds(leaf.m_Collider, circles);
            continue;
        }
        if (object.getComponent<mbObstacle>()) {
            // Every capsule of the obstacle's live parts, enabled or not; a hidden part is no wall.
            int index = 0;
            for (const auto& capsule : object.getComponentsInChildren<CapsuleCollider>()) {
                cCollisionLeaf& leaf = *nextLeaf();
                Vector3 a, b;
                capsuleEnds(*capsule, a, b);
                // The capsule's radius is in local units and is scaled by the world scale along x
                // alone: 0.5 under a scale of 2 becomes 1. Both end circles share it.
                const float r = capsule->radius() * capsule->transform().lossyScale().x;
                ensureCircles(leaf, 2);
                leaf.m_Collider[0] = cBulletCollider(FloorPos(a), r);
                leaf.m_Collider[1] = cBulletCollider(FloorPos(b), r);
                leaf.m_ObjIdx = id;
                // Numbers the capsules of one obstacle 0, 1, 2 and so on. They share m_ObjIdx, so
                // this index is what tells them apart.
                leaf.m_PartIdx = index++;
                leaf.m_ColliderType = COLLIDER_TYPE_CAPSULE;
                // Counts capsules, not circles: one capsule occupies two entries of m_Collider.
                // That is why the bounds below are taken over 2 circles and not over
                // m_ColliderNum.
                leaf.m_ColliderNum = 1;
                leaf.m_Vel = Vector3();
                leaf.m_AABB = circleBounds(leaf.m_Collider, 2);
            }
            continue;
        }
        for (const auto& collider : usedColliders(object)) {
            cCollisionLeaf& leaf = *nextLeaf();
            // These starting values serve colliders that are neither sphere nor box: the object's
            // own position with half-extents of 1. Equal half-extents of that size end up as a
            // single circle of radius 1 below.
            Vector3 centre = object.transform().position();
            float dx = 1, dz = 1;
            const Transform& placement = collider->transform();
            if (auto* sphere = dynamic_cast<SphereCollider*>(collider.get())) {
                centre = FloorPos(sphere->worldCenter());
                // The radius is measured in the world by transforming a point on the sphere's
                // local x rim, so the scale of the parents is included. A radius of 2 under a
                // uniform scale of 1.5 gives 3 when the local x axis lies flat.
                dx = dz = floorDistance(
                    centre,
                    FloorPos(placement.transformPoint(sphere->center() + Vector3(sphere->radius(), 0, 0))));
            } else if (auto* box = dynamic_cast<BoxCollider*>(collider.get())) {
                const Vector3 world = box->worldCenter();
                // Half-extents are the lengths from the box centre to the middle of its x and z
                // faces after the transform, which brings in the scale. The y size plays no part.
                dx = (placement.transformPoint(box->center() + Vector3(box->size().x * 0.5f, 0, 0)) - world)
                         .magnitude();
                dz = (placement.transformPoint(box->center() + Vector3(0, 0, box->size().z * 0.5f)) - world)
                         .magnitude();
                centre = FloorPos(world);
            }
            leaf.m_ObjIdx = id;
            leaf.m_Vel = vel;
            // The rectangle's x and y hold world x and z. The grid below reads its minimum corner
            // from here, so this has to be set before the circles are placed.
            leaf.m_AABB = Rect::minMax(centre.x - dx, centre.z - dz, centre.x + dx, centre.z + dz);
            // The two half-extents choose the shape: a grid when even the shorter one exceeds
            // GIMMICK_GRID_SIZE, a row when the longer is at least 1.5 times the shorter,
            // otherwise one circle.
            const float lo = std::min(dx, dz), hi = std::max(dx, dz);
            int circles = 0;
            if (lo > GIMMICK_GRID_SIZE) {
                // Centres spread evenly from the minimum + 4 to the maximum - 4, so the whole box stops
                // bullets. Stepping by the half-extent instead would bunch them in the near half of
                // the box and let bullets through the far half.
                const int cols = static_cast<int>(dx / GIMMICK_GRID_SIZE) + 2;
                const int rows = static_cast<int>(dz / GIMMICK_GRID_SIZE) + 2;
                const float spanX = 2 * dx - 2 * GIMMICK_GRID_SIZE, spanZ = 2 * dz - 2 * GIMMICK_GRID_SIZE;
                ensureCircles(leaf, cols * rows);
                for (int j = 0; j < rows; ++j)
                    for (int i = 0; i < cols; ++i)
                        leaf.m_Collider[static_cast<size_t>(circles++)] = cBulletCollider(
                            {leaf.m_AABB.x + GIMMICK_GRID_SIZE +
                                 spanX * static_cast<float>(i) / static_cast<float>(cols - 1),
                             centre.y,
                             leaf.m_AABB.y + GIMMICK_GRID_SIZE +
                                 spanZ * static_cast<float>(j) / static_cast<float>(rows - 1)},
                            GIMMICK_GRID_SIZE);
            } else if (hi >= 1.5f * lo) {
                // A row of m + 2 circles with the shorter half-extent as radius, spread so that
                // the outer two touch the ends. For hi = 3 and lo = 1, m is 1 and the offsets are
                // -2, 0 and 2. For hi = 1.5 and lo = 1, m is 0 and two circles sit at -0.5 and
                // 0.5.
                const int m = static_cast<int>(std::max(0.0f, (hi - 2 * lo) / lo));
                const bool alongX = dx > dz;
                ensureCircles(leaf, m + 2);
                for (int k = 0; k < m + 2; ++k) {
                    const float offset =
                        -hi + lo + 2 * (hi - lo) / static_cast<float>(m + 1) * static_cast<float>(k);
                    const Vector3 p = alongX ? Vector3(centre.x + offset, centre.y, centre.z)
                                             : Vector3(centre.x, centre.y, centre.z + offset);
                    leaf.m_Collider[static_cast<size_t>(circles++)] = cBulletCollider(p, lo);
                }
            } else {
                // Nearly square and small: one circle is enough, with the longer half-extent as
                // radius so that it reaches both ends of the long side.
                ensureCircles(leaf, 1);
                leaf.m_Collider[static_cast<size_t>(circles++)] = cBulletCollider(centre, hi);
            }
            leaf.m_ColliderNum = static_cast<int16_t>(circles);
            // Has to come after the circles are placed. The grid starts from the minimum corner of
            // m_AABB, so widening earlier would shift the whole grid along with the motion.
            widenByMotion(leaf.m_AABB, vel, dt);
        }
    }
    return n;
}

namespace {

// The flame's particle system: the container's own when it keeps one, else the first on the object
// (the flame container steers an object and binds none).
Ref<ParticleSystem> flameParticles(const GameObject& object, const mbBulletBase& bullet) {
    if (bullet.m_Shuriken) return bullet.m_Shuriken;
    return object.getComponentInChildren<ParticleSystem>(false);
}

}  // namespace

// The first pass finds out whether the layer holds anything at all; the second builds at most one
// leaf per child, gathering that child's shapes into it. The return value is the number of leaves
// filled.
int mbCollisionInfo::BuildLaserLeaves(float dt) {
    using S = mbCollisionMan::ShotID;
    const auto children = transform().children();
    // Bolts with these ids are counted without looking at their colliders. They still need an
    // enabled first collider in the second pass to get a leaf.
    auto alwaysCounts = [](int id) {
        return id == static_cast<int>(S::STICKY_BOLT) || id == static_cast<int>(S::BRANCH_BOLT) ||
               id == static_cast<int>(S::STICKY_BOLT_CENTER) || id == static_cast<int>(S::BRANCH_BOLT_CENTER);
    };
    int count = 0;
    for (Transform* child : children) {
        const GameObject& object = child->gameObject();
        auto bullet = object.getComponent<mbBulletBase>();
        if (bullet && alwaysCounts(bullet->m_ID)) {
            ++count;
        } else if (bullet && bullet->m_ID == static_cast<int>(S::DANCE_OF_FLAME)) {
            if (auto system = flameParticles(object, *bullet); system && system->particleCount() > 0) ++count;
        } else {
            // The first collider found speaks for the whole object: if it is disabled, the object
            // is passed over, even when later ones are enabled. The second pass applies the same
            // test.
            auto first = object.getComponentInChildren<Collider>(false);
            if (!first || !first->enabled()) continue;
            if (auto* s = dynamic_cast<SphereCollider*>(first.get()); s && s->radius() > 0) ++count;
            if (auto* c = dynamic_cast<CapsuleCollider*>(first.get()); c && c->radius() > 0) ++count;
        }
    }
    if (count == 0) return 0;
    // Sized by the number of children and not by count, because the second pass does not repeat
    // the radius and type tests and may give a leaf to a child that was not counted.
    ClearLeaf(static_cast<int>(children.size()), LASER_COLLIDER_NUM);
    // Frames per second, used to turn a frame's displacement into a velocity. Short frames,
    // including a dt of 0, are held at 60, which also avoids dividing by zero; a dt of 0.05 gives
    // 20.
    const float f = dt < 0.0166f ? 60.0f : 1.0f / dt;
    int n = 0;
    for (Transform* child : children) {
        GameObject& object = child->gameObject();
        auto bullet = object.getComponent<mbBulletBase>();
        if (bullet && bullet->m_ID == static_cast<int>(S::DANCE_OF_FLAME)) {
            auto system = flameParticles(object, *bullet);
            if (!system) continue;
            std::vector<Particle> particles(system->particleCount());
            particles.resize(system->getParticles(particles));
            // The live particles are counted first because the circles must be allocated before
            // they are filled, and because a flame with none must not take a leaf.
            int live = 0;
            for (const Particle& p : particles)
                if (p.remainingLifetime > 0) ++live;
            if (live == 0) continue;
            cCollisionLeaf& leaf = m_CollisionLeaf[static_cast<size_t>(n++)];
            ensureCircles(leaf, live);
            int c = 0;
            for (const Particle& p : particles)
                if (p.remainingLifetime > 0)
                    leaf.m_Collider[static_cast<size_t>(c++)] =
                        cBulletCollider(p.position, p.startSize * 0.5f);
            leaf.m_ObjIdx = static_cast<int32_t>(object.instanceId());
            leaf.m_PartIdx = 0;
            leaf.m_Hits = 0;
            leaf.m_ColliderType = COLLIDER_TYPE_SPHERE;
            leaf.m_ColliderNum = static_cast<int16_t>(c);
            leaf.m_Vel = Vector3();
            leaf.m_AABB = circleBounds(leaf.m_Collider, c);
            continue;
        }
        auto colliders = object.getComponentsInChildren<Collider>(false);
        if (colliders.empty() || !colliders.front()->enabled()) continue;
        cCollisionLeaf& leaf = m_CollisionLeaf[static_cast<size_t>(n++)];
        leaf.m_ObjIdx = static_cast<int32_t>(object.instanceId());
        leaf.m_PartIdx = 0;
        leaf.m_Hits = 0;
        leaf.m_Vel = Vector3();
        int shapes = 0;
        // The type of the first collider decides the kind of the whole leaf. Colliders of another
        // type on the same object are skipped in the loop, so one leaf does not mix capsules and
        // spheres.
        if (dynamic_cast<CapsuleCollider*>(colliders.front().get())) {
            // A traced beam also places its ends where its follower takes it next, so the capsule
            // sweeps the ground between the two.
            auto follow = object.getComponent<mbFollow>();
            const Transform* next =
                follow && follow->m_Trace && follow->m_NextObj ? &follow->m_NextObj->transform() : nullptr;
            // A still capsule takes two circles, its ends. A traced one takes four: both ends now,
            // then both ends at the next placement. The second capsule of a traced beam therefore
            // starts at entry 4.
            const int per = next ? 4 : 2;
            leaf.m_ColliderType = next ? COLLIDER_TYPE_MCAPSULE : COLLIDER_TYPE_CAPSULE;
            for (const auto& collider : colliders) {
                auto* capsule = dynamic_cast<CapsuleCollider*>(collider.get());
                if (!capsule || capsule->radius() <= 0) continue;
                Vector3 a, b;
                capsuleEnds(*capsule, a, b);
                const float r = capsule->radius() * capsule->transform().lossyScale().x;
                ensureCircles(leaf, per * (shapes + 1));
                const size_t at = static_cast<size_t>(per * shapes);
                leaf.m_Collider[at] = cBulletCollider(FloorPos(a), r);
                leaf.m_Collider[at + 1] = cBulletCollider(FloorPos(b), r);
                if (next) {
                    Vector3 na, nb;
                    capsuleEnds(*capsule, *next, na, nb);
                    leaf.m_Collider[at + 2] = cBulletCollider(FloorPos(na), r);
                    leaf.m_Collider[at + 3] = cBulletCollider(FloorPos(nb), r);
                }
                ++shapes;
            }
            // The bounds run over circles, per for each capsule, while m_ColliderNum below gets
            // the number of capsules: two traced capsules make 8 circles but a count of 2.
            leaf.m_AABB = circleBounds(leaf.m_Collider, per * shapes);
        } else if (dynamic_cast<SphereCollider*>(colliders.front().get())) {
            // A moving ball reaches from where it is to where its own motion takes it this frame.
            auto motion = object.getComponentInChildren<mbVelocity>();
            leaf.m_ColliderType = COLLIDER_TYPE_SPHERE;
            Rect bounds;
            bool any = false;
            // Grows the bounds by one circle's square. The first circle replaces the default
            // rectangle instead of being merged with it; otherwise that rectangle would become
            // part of the bounds.
            auto widen = [&](Vector3 p, float r) {
                Rect own = Rect::minMax(p.x - r, p.z - r, p.x + r, p.z + r);
                bounds = any ? Rect::minMax(
                                   std::min(bounds.xMin(), own.xMin()), std::min(bounds.yMin(), own.yMin()),
                                   std::max(bounds.xMax(), own.xMax()), std::max(bounds.yMax(), own.yMax()))
                             : own;
                any = true;
            };
            for (const auto& collider : colliders) {
                auto* sphere = dynamic_cast<SphereCollider*>(collider.get());
                if (!sphere || sphere->radius() <= 0) continue;
                const Vector3 centre = FloorPos(sphere->worldCenter());
                const float r = sphere->radius() * sphere->transform().lossyScale().x;
                ensureCircles(leaf, shapes + 1);
                leaf.m_Collider[static_cast<size_t>(shapes++)] = cBulletCollider(centre, r);
                const Vector3 end = motion ? centre + motion->m_DeltaPos : centre;
                // Displacement times frames per second: a move of 0.5 in a frame of 0.05 seconds
                // gives 10 per second. One mbVelocity serves all spheres of the object, so
                // overwriting m_Vel per sphere repeats the same motion.
                leaf.m_Vel = (end - centre) * f;
                widen(centre, r);
                widen(end, r);
            }
            leaf.m_AABB = bounds;
        } else {
            // Reached when the first collider is neither capsule nor sphere. The leaf is already
            // taken, so it is filled as an empty one, with no shapes and a default rectangle.
            leaf.m_ColliderType = COLLIDER_TYPE_SPHERE;
            leaf.m_AABB = Rect();
        }
        leaf.m_ColliderNum = static_cast<int16_t>(shapes);
    }
    return n;
}

}  // namespace Braxo::Play
