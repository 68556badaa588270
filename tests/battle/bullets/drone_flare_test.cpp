// The drone's flare container: its muzzle flares glow in the colour of the unit's element, its
// bullets keep their authored alpha unless the container blinks, and it leaves with everything it
// holds as soon as the unit that fired them leaves the field.
#include <gtest/gtest.h>

#include "../party/party_fixture.h"
#include "bare_bullet_man.h"
#include "battle/bullets/bullet_bundle_10.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/color_joint.h"
#include "engine/particles/particle_system.h"

namespace Braxo::Play {
namespace {

class DroneFlare : public PartyFixture {
  protected:
    Ref<GameObject> bulletsObject = GameObject::create("Bullets");
    Ref<mbBulletMan> bullets = bulletsObject->addComponent<mbBulletMan>();
    Ref<GameObject> unit = GameObject::create("Unit");

    void SetUp() override {
        PartyFixture::SetUp();
        mbPlayerMan::SetInstance(man);
        addUnit(GM::eUnitClass::Knight, GM::eElement::Flame);
        addUnit(GM::eUnitClass::Knight, GM::eElement::Aqua);  // the party's second, on the field
        man->m_PlayIndex = 1;
        man->m_Param = man->m_PlayerInfo[1];
        prepareBareBulletMan(*bullets);
        auto action = unit->addComponent<mbPlayerActionBase>();
        action->setEnabled(false);
        action->m_PlayerMan = Ref<mbPlayerMan>(man);
        bullets->m_PlayerObj = unit;
    }
    void TearDown() override {
        mbBulletMan::SetInstance(nullptr);
        mbPlayerMan::SetInstance(nullptr);
        PartyFixture::TearDown();
    }
};

TEST_F(DroneFlare, GlowsInTheUnitsColourAndLeavesWithTheSecondUnit) {
    auto object = GameObject::create("Flare");
    auto flare = object->addComponent<mbBulletBundle10>();
    object->addComponent<ParticleSystem>()->main().startLifetime = 9999;
    auto muzzle = GameObject::create("Muzzle", &object->transform());
    auto joint = muzzle->addComponent<Eff_ColorJoint>();
    joint->setEnabled(false);
    flare->m_MuzzleFlareObj = {muzzle};
    Particle p;
    p.startColor.a = 100;
    p.startSize = 1;
    p.startLifetime = p.remainingLifetime = 9999;
    p.velocity = {0, 0, 6};
    flare->m_Particles = {p};
    cBulletWork w;
    w.m_Life = 1;
    w.m_LifeTime = 10;
    w.m_EntryTableIndex = 1;  // fired by the party's second unit
    flare->m_BulletWork = {w};
    flare->m_EmitNum = 1;

    engine.run(5);
    EXPECT_EQ(joint->_matColor, flare->m_AttributeColor.m_Colors[1]) << "Aqua takes the second colour";
    ASSERT_TRUE(flare->m_Shuriken);
    EXPECT_EQ(flare->m_Shuriken->particle(0).startColor.a, 100) << "no blink: the authored alpha";
    EXPECT_EQ(flare->m_BulletWork[0].m_Fade, 0);

    man->m_PlayIndex = 0;  // the first unit takes the field
    engine.run(1);
    EXPECT_FALSE(object) << "gone with its bullets";

    // The first unit's own flare bullets stay while it is on the field.
    auto own = GameObject::create("Flare");
    auto ownFlare = own->addComponent<mbBulletBundle10>();
    own->addComponent<ParticleSystem>()->main().startLifetime = 9999;
    ownFlare->m_Particles = {p};
    w.m_EntryTableIndex = 0;
    ownFlare->m_BulletWork = {w};
    ownFlare->m_EmitNum = 1;
    engine.run(5);
    EXPECT_TRUE(own);

    // A container whose first bullet is another unit's still belongs to the unit on the field.
    auto shared = GameObject::create("Flare");
    auto sharedFlare = shared->addComponent<mbBulletBundle10>();
    shared->addComponent<ParticleSystem>()->main().startLifetime = 9999;
    sharedFlare->m_Particles = {p, p};
    w.m_EntryTableIndex = 1;  // the second unit, off the field
    cBulletWork fieldShot = w;
    fieldShot.m_EntryTableIndex = 0;
    sharedFlare->m_BulletWork = {w, fieldShot};
    sharedFlare->m_EmitNum = 2;
    engine.run(5);
    EXPECT_TRUE(shared) << "stays while the unit that stood on the field when it began stays";
    man->m_PlayIndex = 1;
    engine.run(1);
    EXPECT_FALSE(shared);
    EXPECT_FALSE(own);
}

}  // namespace
}  // namespace Braxo::Play
