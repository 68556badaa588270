// Every party bullet template of the baked content can be hit-tested on the layer it flies on. The
// shot layers make their leaves from a container's particles only, so a bullet launched as an object
// of its own there touches nothing; the laser and shield layers read a bullet's own first collider,
// so one without an enabled sphere or capsule of some size touches nothing either.
#include <gtest/gtest.h>

#include <map>

#include "battle/collision/collision_man.h"
#include "battle/effects/follow.h"
#include "content_fixture.h"
#include "engine/particles/particle_system.h"

namespace Braxo::Play {
namespace {

using L = eCollisionLayer;

bool partyLayer(L layer) {
    return layer == L::PLAYER_BULLET || layer == L::PLAYER_LASER || layer == L::PLAYER_LASER2 ||
           layer == L::PLAYER_SHIELD;
}

bool hasComponent(const GameObject& object, const char* type) {
    const TypeInfo* info = TypeInfo::find(type);
    return info && !object.getComponentsInChildren(*info, true).empty();
}

// Why the bullet on its layer could never make a leaf, or empty when it can. A collider that starts
// switched off counts: the bullet turns it on while it is out.
std::string neverHit(const GameObject& bullet, L layer) {
    using S = mbCollisionMan::ShotID;
    auto base = bullet.getComponentInChildren<mbBulletBase>(true);
    if (isParticleLayer(layer)) {
        if (!base->m_UseShriken) return "an object bullet on a layer that reads only particles";
        if (!bullet.getComponentInChildren<ParticleSystem>(true))
            return "a particle bullet without particles";
        if (base->m_Colliders.empty()) return "a particle bullet without hit circles";
        return {};
    }
    if (!isColliderLayer(layer)) return {};
    const int id = base->m_ID;
    // The bolts lay their capsules while they fly; the shield pieces place a shield of their own.
    if (id == static_cast<int>(S::STICKY_BOLT) || id == static_cast<int>(S::BRANCH_BOLT) ||
        id == static_cast<int>(S::STICKY_BOLT_CENTER) || id == static_cast<int>(S::BRANCH_BOLT_CENTER))
        return {};
    if (id == static_cast<int>(S::DANCE_OF_FLAME))
        return base->m_Shuriken || bullet.getComponentInChildren<ParticleSystem>(true)
                   ? std::string()
                   : "a flame without particles";
    if (hasComponent(bullet, "Braxo.Play.mbBulletBundle16") ||
        hasComponent(bullet, "Braxo.Play.mbBulletBundle17"))
        return {};
    // A stretched shot lays its capsules along what it stretches.
    if (hasComponent(bullet, "Braxo.Play.Eff_XYScaleUPShot")) return {};
    for (const auto& collider : bullet.getComponentsInChildren<Collider>(true)) {
        if (auto* sphere = dynamic_cast<SphereCollider*>(collider.get()); sphere && sphere->radius() > 0)
            return {};
        if (auto* capsule = dynamic_cast<CapsuleCollider*>(collider.get()); capsule && capsule->radius() > 0)
            return {};
    }
    return "an object on a layer that reads colliders, with no sphere or capsule of some size";
}

// Bullets that are meant to touch nothing through the collision: they move no hit of their own.
const char* meantNotToBeHit(const GameObject& bullet) {
    if (hasComponent(bullet, "Braxo.Play.mbBulletBundle09"))
        return "a blast, which damages what stands within its radius by itself";
    if (hasComponent(bullet, "Braxo.Play.mbBullet1") || hasComponent(bullet, "Braxo.Play.mbBullet2") ||
        hasComponent(bullet, "Braxo.Play.mbBulletSingle01"))
        return "a falling thing, a look whose burst (if any) does the damage";
    using S = mbCollisionMan::ShotID;
    const auto base = bullet.getComponentInChildren<mbBulletBase>(true);
    const int id = base ? base->m_ID : 0;
    if (id == static_cast<int>(S::LOCK_ON_MAGIC_LASER) || id == static_cast<int>(S::WEB_MAGIC_LASER))
        return "a homing ray, which strikes its locked target itself when it arrives";
    return nullptr;
}

// Bullets still known to touch nothing, with what they lack. Each must stay unhittable until it is
// mended; a mended one comes off the list.
const std::map<std::string, std::string>& stillOpen() {
    static const std::map<std::string, std::string> open;
    return open;
}

class BulletHitLayers : public BattleContentFixture {};

TEST_F(BulletHitLayers, EveryPartyTemplateCanBeHit) {
    int seen = 0;
    for (int kind = 0; kind < mbBulletMan::TOTAL_KIND; ++kind) {
        const auto& original = bman->m_BulletOrgs[static_cast<size_t>(kind)];
        if (!original) continue;
        const L layer = bman->m_CollisionLayer[static_cast<size_t>(kind)];
        if (!partyLayer(layer)) continue;
        ++seen;
        // A copy as the launch makes it, placed on its layer: the template itself sits inactive.
        if (!original->getComponentInChildren<mbBulletBase>(true)) continue;  // a look a skill places itself
        auto copy = instantiate(*original, &this->layer(layer).transform());
        const std::string why = meantNotToBeHit(*copy) ? std::string() : neverHit(*copy, layer);
        destroy(copy);
        if (stillOpen().contains(original->name())) {
            EXPECT_FALSE(why.empty()) << original->name() << " is hit-tested now: take it off the open list";
            continue;
        }
        EXPECT_TRUE(why.empty()) << mbBulletMan::KindPath(kind) << " (" << original->name() << ") on "
                                 << enumName(layer) << ": " << why;
    }
    EXPECT_GT(seen, 100);  // the sample game's shots, skills and bombs were all looked at
}

// The object bullets that hit with their own collider make a leaf on the laser layer once placed.
TEST_F(BulletHitLayers, ObjectBulletsWithAColliderMakeALeaf) {
    for (const char* name : {"Bullet/Shot157", "Bullet/Shot061", "Bullet3000/Shot3028", "Bullet3000/Shot3035",
                             "Bullet3000/Shot3105"}) {
        SCOPED_TRACE(name);
        auto original = play->load<GameObject>(std::string("Assets/ABResources/Play/") + name + ".prefab");
        ASSERT_TRUE(original);
        auto copy = instantiate(*original, &layer(L::PLAYER_LASER).transform());
        auto info = layer(L::PLAYER_LASER).getComponent<mbCollisionInfo>();
        info->CheckCollisionInfo(false);
        EXPECT_EQ(info->m_LeafNum, 1);
        destroy(copy);
        engine.step();
    }
}

// The flame of the dance hits with its live flames, one circle each.
TEST_F(BulletHitLayers, TheDancingFlameHitsWithItsFlames) {
    auto original = play->load<GameObject>("Assets/ABResources/Play/Bullet/Shot052.prefab");
    ASSERT_TRUE(original);
    auto copy = instantiate(*original, &layer(L::PLAYER_LASER).transform());
    // It rides on the unit's shot point, as the bomb launches it.
    auto shotPoint = GameObject::create("ShotPoint");
    shotPoint->addComponent<mbInfo>()->m_CollisionLayer = L::PLAYER;
    auto follow = copy->getComponentInChildren<mbFollow>(true);
    ASSERT_TRUE(follow);
    follow->m_TargetObj = shotPoint;
    engine.run(10);
    auto info = layer(L::PLAYER_LASER).getComponent<mbCollisionInfo>();
    info->CheckCollisionInfo(false);
    ASSERT_EQ(info->m_LeafNum, 1);
    EXPECT_GT(info->m_CollisionLeaf[0].m_ColliderNum, 1);
    destroy(copy);
}

}  // namespace
}  // namespace Braxo::Play
