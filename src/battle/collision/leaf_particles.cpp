// Leaves of the bullet layers: one per live particle of the layer's bullet containers, shaped by the
// container's authored circles (or capsule pairs that sweep over the frame), and the unit's leaf.
#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_info.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/leaf_shapes.h"
#include "battle/controller/player_action_base.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"

namespace Braxo::Play {

namespace {

using S = mbCollisionMan::ShotID;

// For these ids the radius does not follow the particle's start size, and the authored circles are
// not placed one by one.
bool singleCircleContainer(int id) {
    return id == static_cast<int>(S::SINGLE_METEOR_BOMB1) || id == static_cast<int>(S::METEOR_LINE_BOMB1) ||
           id == static_cast<int>(S::LINE_DETONATION_BOMB) || id == static_cast<int>(S::INDIGNATION_BOMB);
}

// Tells whether the particles kept in m_Particles must be read again from the system: when the
// container itself is younger than 0.01 seconds, or when one of its live bullets is. Otherwise
// BuildParticleLeaves works with the array as it stands.
bool needsFreshParticles(const mbBulletBase& b) {
    if (b.m_Age < 0.01f) return true;
    const int n = std::min(b.m_EmitNum, static_cast<int>(b.m_BulletWork.size()));
    // From the last record back: launches append, so a young bullet is mostly near the end.
    for (int i = n - 1; i >= 0; --i) {
        const cBulletWork& w = b.m_BulletWork[static_cast<size_t>(i)];
        if (w.m_Life > 0 && w.m_Age < 0.01f) return true;
    }
    return false;
}

// Whether bullets may be hit before their substantiation time has passed. Without a party or its
// parameters the answer is false, so the waiting time applies.
bool ghostHits() {
    auto party = mbPlayerMan::Instance();
    if (!party || !party->Param()) return false;
    return cCalc::CheckPlayerShot(party->Param()->shotKind, party->etc()->GHOST_HIT);
}

}  // namespace

// First gathers the containers that have a particle system and adds up their bullet counts, then
// walks them and writes one leaf per hittable particle, all containers sharing the running index
// n. The return value is the number of leaves written.
int mbCollisionInfo::BuildParticleLeaves(float dt, bool forceParticle) {
    int sum = 0;
    m_ParticleContainers.clear();
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        auto b = object.getComponent<mbBulletBase>();
        if (!b || !b->m_Shuriken) continue;
        // A negative count adds nothing, so it cannot reduce the room reserved for the other
        // containers.
        sum += std::max(b->m_EmitNum, 0);
        m_ParticleContainers.emplace_back(b.get(), static_cast<int32_t>(object.instanceId()));
    }
    if (sum == 0) return 0;
    const bool ghost = ghostHits();
    int n = 0;
    for (const auto& [b, objectId] : m_ParticleContainers) {
        if (b->m_Colliders.empty()) continue;
        int count = b->m_EmitNum;
        if (forceParticle || needsFreshParticles(*b)) {
            ParticleSystem& system = *b->m_Shuriken;
            // The array is only ever enlarged here, so its size may exceed the number of particles
            // read. The loop therefore goes by count and not by the array's size.
            if (b->m_Particles.size() < system.particleCount()) b->m_Particles.resize(system.particleCount());
            count = static_cast<int>(system.getParticles(b->m_Particles));
        }
        // Without a fresh read, count comes from m_EmitNum, which may be larger than the array;
        // this keeps the index in range.
        count = std::min(count, static_cast<int>(b->m_Particles.size()));
        // The table covers every particle read, also when more were read than counted.
        sum = std::max(sum, n + count);
        // With sum at 10, n at 8 and 5 particles to come, the table is sized for 13. Leaves of
        // earlier containers are already in it at this point and still have to be there
        // afterwards.
        ClearLeaf(sum, MAX_COLLIDER_NUM);
        const float baseRadius = b->m_CollisionRadius * b->m_ParticleScale;
        // A y of exactly 1 in the first authored circle marks the whole set as capsule pairs. It
        // is a flag and not a height: the placed circles take their y from the particle.
        const bool capsules = b->m_Colliders.front().m_Pos.y == 1.0f;
        const int authored = static_cast<int>(b->m_Colliders.size());
        for (int k = 0; k < count; ++k) {
            const Particle& particle = b->m_Particles[static_cast<size_t>(k)];
            if (particle.remainingLifetime < 0 || particle.startSize == 0) continue;
            // Particle k and bullet record k belong together. A particle beyond the records has
            // none and is judged by its own lifetime and size alone.
            const cBulletWork* w = k < static_cast<int>(b->m_BulletWork.size())
                                       ? &b->m_BulletWork[static_cast<size_t>(k)]
                                       : nullptr;
            if (w && (w->m_Fade < 0 || w->m_Life <= 0)) continue;
            if (w && w->m_Age < w->m_SubstantiationTime && !ghost) continue;
            cCollisionLeaf& leaf = m_CollisionLeaf[static_cast<size_t>(n++)];
            leaf.m_ObjIdx = objectId;
            // The particle's index, not the leaf's. If particle 1 is skipped, the leaves of
            // particles 0 and 2 stand side by side but keep parts 0 and 2.
            leaf.m_PartIdx = k;
            leaf.m_Hits = 0;
            leaf.m_Vel = particle.velocity;
            const Vector3 p = particle.position;
            if (singleCircleContainer(b->m_ID) || b->m_IgnoreRotation) {
                // With a collision radius of 0.5, a particle scale of 2 and a start size of 3, the
                // listed ids get a radius of 1, the containers that ignore rotation get 3.
                const float r = singleCircleContainer(b->m_ID) ? baseRadius : baseRadius * particle.startSize;
                ensureCircles(leaf, 1);
                leaf.m_Collider[0] = cBulletCollider(p, r);
                leaf.m_ColliderType = COLLIDER_TYPE_SPHERE;
                leaf.m_ColliderNum = 1;
            } else {
                const float s = particle.startSize * b->m_ParticleScale;
                // The particle's rotation is in degrees and turns the opposite way to the formula
                // below, hence the sign. At a rotation of 90, sa is -1 and ca is 0, so an authored
                // offset of 1 along z ends up as 1 along x.
                const float angle = -particle.rotation * static_cast<float>(M_PI) / 180.0f;
                const float ca = std::cos(angle), sa = std::sin(angle);
                auto place = [&](const cBulletCollider& c) {
                    return Vector3(p.x + s * (c.m_Pos.x * ca - c.m_Pos.z * sa), p.y,
                                   p.z + s * (c.m_Pos.x * sa + c.m_Pos.z * ca));
                };
                if (capsules) {
                    // Authored circles are read two by two, so an odd last one is dropped: 5
                    // circles make 2 pairs.
                    const int pairs = std::min(authored, MAX_COLLIDER_NUM) / 2;
                    ensureCircles(leaf, pairs * 4);
                    for (int q = 0; q < pairs; ++q) {
                        const cBulletCollider& c0 = b->m_Colliders[static_cast<size_t>(2 * q)];
                        const cBulletCollider& c1 = b->m_Colliders[static_cast<size_t>(2 * q + 1)];
                        // The first circle's radius serves both ends of the capsule; the second
                        // one's is not read.
                        const float r = s * c0.m_Radius;
                        const Vector3 a = place(c0), e = place(c1), move = particle.velocity * dt;
                        leaf.m_Collider[static_cast<size_t>(4 * q)] = cBulletCollider(a, r);
                        leaf.m_Collider[static_cast<size_t>(4 * q + 1)] = cBulletCollider(e, r);
                        leaf.m_Collider[static_cast<size_t>(4 * q + 2)] = cBulletCollider(a + move, r);
                        leaf.m_Collider[static_cast<size_t>(4 * q + 3)] = cBulletCollider(e + move, r);
                    }
                    leaf.m_ColliderType = COLLIDER_TYPE_MCAPSULE;
                    leaf.m_ColliderNum = static_cast<int16_t>(pairs);
                    // The motion is already held in the second two circles of each pair, which lie
                    // one frame ahead.
                    leaf.m_Vel = Vector3();
                    // Done here, and the shared ending skipped, because m_ColliderNum holds pairs:
                    // for 2 pairs the common code would enclose 2 circles instead of 8. Widening
                    // is not needed either, as the circles cover both ends of the frame's
                    // movement.
                    leaf.m_AABB = circleBounds(leaf.m_Collider, pairs * 4);
                    continue;
                }
                const int circles = std::min(authored, MAX_COLLIDER_NUM);
                ensureCircles(leaf, circles);
                for (int c = 0; c < circles; ++c) {
                    const cBulletCollider& src = b->m_Colliders[static_cast<size_t>(c)];
                    leaf.m_Collider[static_cast<size_t>(c)] = cBulletCollider(place(src), s * src.m_Radius);
                }
                leaf.m_ColliderType = COLLIDER_TYPE_SPHERE;
                leaf.m_ColliderNum = static_cast<int16_t>(circles);
            }
            leaf.m_AABB = circleBounds(leaf.m_Collider, leaf.m_ColliderNum);
            widenByMotion(leaf.m_AABB, leaf.m_Vel, dt);
        }
    }
    return n;
}

// Gives each unit one circle of fixed radius and, as a side effect, publishes the first unit's
// position to the bullet manager. While WormholeBusy is set it returns at once, so there are no
// leaves and that position stays as it was.
int mbCollisionInfo::BuildPlayerLeaves(float dt) {
    auto party = mbPlayerMan::Instance();
    if (party && party->WormholeBusy) return 0;
    const auto children = transform().children();
    int count = 0;
    for (Transform* child : children)
        if (child->gameObject().getComponent<mbPlayerActionBase>()) ++count;
    if (count == 0) return 0;
    ClearLeaf(count, 1);
    int n = 0;
    for (Transform* child : children) {
        GameObject& object = child->gameObject();
        auto unit = object.getComponent<mbPlayerActionBase>();
        if (!unit) continue;
        // The centre is searched in three steps: the sphere found with true, then the one found
        // with false, and last the object's own position, so a unit without a collider still gets
        // a leaf.
        Vector3 centre = object.transform().position();
        if (auto sphere = GetSphereColliderForPlayer(object, true))
            centre = sphere->worldCenter();
        else if (auto any = GetSphereColliderForPlayer(object, false))
            centre = any->worldCenter();
        // The first unit in child order is the one whose centre is brought down to the floor and
        // stored in m_PlayerPos, before its leaf is built from the same point.
        if (n == 0) {
            centre = FloorPos(centre);
            if (auto* bullets = mbBulletMan::Instance()) bullets->m_PlayerPos = centre;
        }
        cCollisionLeaf& leaf = m_CollisionLeaf[static_cast<size_t>(n++)];
        ensureCircles(leaf, 1);
        // The collider found above supplies the place alone; the size is the constant, whatever
        // the sphere's own radius.
        leaf.m_Collider[0] = cBulletCollider(centre, PLAYER_RADIUS);
        leaf.m_ObjIdx = static_cast<int32_t>(object.instanceId());
        leaf.m_PartIdx = 0;
        leaf.m_Hits = 0;
        leaf.m_ColliderType = COLLIDER_TYPE_SPHERE;
        leaf.m_ColliderNum = 1;
        leaf.m_Vel = unit->m_Velocity;
        leaf.m_AABB = circleBounds(leaf.m_Collider, 1);
        widenByMotion(leaf.m_AABB, leaf.m_Vel, dt);
    }
    return n;
}

}  // namespace Braxo::Play
