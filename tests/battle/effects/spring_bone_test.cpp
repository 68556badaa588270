// Spring bones: the rest angle, colliders, the angle limit, the periodic push, wind and presets,
// and a frame of no time.
#include <cmath>

#include "battle/effects/auto_bone.h"
#include "effect_fixture.h"

namespace Braxo::Play {
namespace {

using namespace Velk::App;
using BattleTesting::EffectTest;

// Members are created in the order they are declared, and model, bone and tip must keep it, since
// each is the parent of the next.
class SpringBone : public EffectTest {
  protected:
    Ref<GameObject> model = GameObject::create("Model");
    Ref<GameObject> boneObj = GameObject::create("Hair", &model->transform());
    Ref<GameObject> tip = GameObject::create("HairTip", &boneObj->transform());
    Ref<cAutoBoneManager> manager;
    Ref<cAutoBone> bone;

    // Returns the bone as its own type, for tests that need the fields of cAutoBone2, while the
    // fixture keeps it as the base type for Droop and the shared checks.
    template <class B = cAutoBone>
    Ref<B> Make(float length = 1) {
        // The simulation turns the bone's object, so a second call in one test would otherwise
        // start from the pose the last one left.
        boneObj->transform().setLocalRotation(Quaternion::identity());
        tip->transform().setLocalPosition(Vector3(-length, 0, 0));
        auto made = boneObj->addComponent<B>();
        made->m_Child = tip;
        bone = made;
        manager = model->addComponent<cAutoBoneManager>();
        manager->m_AutoBone = {bone};
        return made;
    }
    // Degrees below the rest axis of the bone's tip as simulated.
    float Droop() const {
        // Both signs are turned because the rest axis is -x. A tip at (-1, 0, 0) gives 0, one
        // below it a positive angle and one above it a negative angle.
        const Vector3 d = bone->m_CurrentPosition - boneObj->transform().position();
        return std::atan2(-d.y, -d.x) * kRad2Deg;
    }
};

// The expected angle is atan(0.25), about 14.04 degrees, and has no length in it: bones of 1 and 3
// units must settle at the same slope. 600 frames give the swing ten seconds to die down.
TEST_F(SpringBone, DefaultsRestBelowTheAxisWhateverTheLength) {
    const float expected = std::atan(0.05f / 0.2f) * kRad2Deg;
    for (float length : {1.0f, 3.0f}) {
        Make(length);
        engine.run(600);
        EXPECT_NEAR(Droop(), expected, 0.05f) << length;
        EXPECT_NEAR(Vector3::distance(bone->m_CurrentPosition, boneObj->transform().position()), length,
                    1e-4f);
        // The manager goes before the bone it lists, and both must go, or the next round would
        // leave two bones working on the same object.
        destroyImmediate(Ref<Object>(manager));
        destroyImmediate(Ref<Object>(bone));
    }
}

// The ball covers the straight rest position: the tip at (-1, 0, 0) is only 0.1 from its centre,
// with a radius of 0.2. The tip has to leave the ball and still end exactly one unit from the
// bone.
TEST_F(SpringBone, ColliderPushesTheTipOutAndBackOntoTheRod) {
    Make();
    auto colliderObj = GameObject::create("Ball", &model->transform());
    colliderObj->transform().setLocalPosition(Vector3(-1, -0.1f, 0));
    auto collider = colliderObj->addComponent<cAutoBoneCollider>();
    collider->m_Radius = 0.2f;
    bone->m_Collider = {collider};
    engine.run(120);
    const Vector3 at = bone->m_CurrentPosition;
    EXPECT_NEAR(Vector3::distance(at, boneObj->transform().position()), 1, 1e-4f);
    EXPECT_GT(Vector3::distance(at, colliderObj->transform().position()), 0.2f);
    EXPECT_LT(Droop(), 0);  // kept above the ball
}

// This pull would bend the bone far past 30 degrees. The lower bound of 29 shows that the bone
// really leans on the limit, since a bone that hardly moved would pass the upper bound too.
TEST_F(SpringBone, LimitAngleHoldsTheBoneNearItsRestAxis) {
    Make();
    bone->m_Gravity = Vector3(0, -2, 0);
    bone->m_LimitAngle = 30;
    engine.run(300);
    const Vector3 pointing = boneObj->transform().transformDirection(bone->m_Axis);
    EXPECT_LE(Vector3::angle(Vector3(-1, 0, 0), pointing), 30.01f);
    EXPECT_GT(Vector3::angle(Vector3(-1, 0, 0), pointing), 29);
}

// One period of 2 s carries the push from 0 to its full strength and back. 1 + 59 = 60 frames are
// half a period, the peak, and 120 frames bring it back to 0.
TEST_F(SpringBone, PeriodicPushSwellsAndFades) {
    auto swinging = Make<cAutoBone2>();
    swinging->m_LocalPower = Vector3(0, 0, 1);
    swinging->m_LocalPowerPeriod = 2;
    engine.step();
    EXPECT_NEAR(swinging->LocalForce().magnitude(), 0, 1e-3f);
    engine.run(59);
    EXPECT_NEAR(swinging->LocalForce().magnitude(), 1, 1e-3f);
    engine.run(60);
    EXPECT_NEAR(swinging->LocalForce().magnitude(), 0, 1e-3f);
}

TEST_F(SpringBone, AFrameOfNoTimeLeavesTheBoneAsItWas) {
    Make();
    engine.run(30);
    const Vector3 before = bone->m_CurrentPosition;
    const Quaternion turned = boneObj->transform().rotation();
    // With a time scale of 0 each frame lasts no time, and a speed found by dividing by it would
    // turn into infinity or NaN. The comparisons below are exact, so such a frame may not even
    // nudge the bone.
    gameTime().setTimeScale(0);
    engine.run(5);
    EXPECT_TRUE(std::isfinite(bone->m_CurrentPosition.x) && std::isfinite(bone->m_CurrentPosition.y));
    EXPECT_EQ(bone->m_CurrentPosition, before);
    EXPECT_TRUE(boneObj->transform().rotation() == turned);
    gameTime().setTimeScale(1);
}

// The model is moved 5 units during the stop. Carried on from the held position, the bone would
// see that as one huge jump.
TEST_F(SpringBone, StoppedManagerHoldsItsBonesAndRestartsThemWhereTheModelIs) {
    auto swinging = Make<cAutoBone2>();
    auto wind = GameObject::create("Wind")->addComponent<cAutoBoneWindSource>();
    manager->SetWindSource(wind);
    EXPECT_EQ(manager->WindSource().get(), wind.get());
    engine.run(30);

    manager->SetStop(true);
    EXPECT_TRUE(manager->Stop());
    const Vector3 held = swinging->m_CurrentPosition;
    model->transform().setPosition(Vector3(0, 0, 5));
    engine.run(20);
    EXPECT_EQ(swinging->m_CurrentPosition, held);  // a stopped manager steps nothing

    // Clearing the stop starts each bone afresh at its tip, with no speed left from before the
    // model was moved away.
    manager->SetStop(false);
    // Read with no frame in between, so the restart has to happen inside SetStop itself. Equal
    // current and previous positions mean a speed of zero.
    const Vector3 tipNow = tip->transform().position();
    EXPECT_EQ(swinging->m_CurrentPosition, tipNow);
    EXPECT_EQ(swinging->m_PrevPosition, tipNow);
    engine.run(60);
    EXPECT_NEAR(Vector3::distance(swinging->m_CurrentPosition, boneObj->transform().position()), 1, 1e-4f);
    EXPECT_LT(Vector3::distance(swinging->m_CurrentPosition, tipNow), 1.0f);

    // Clearing a stop that was not set leaves the bones going.
    const Vector3 before = swinging->m_PrevPosition;
    // A restart here would set the previous position to the tip again and take the swing out of a
    // moving bone.
    manager->SetStop(false);
    EXPECT_EQ(swinging->m_PrevPosition, before);
}

// A directional wind is the same everywhere, while a point source weakens with distance: with a
// decay of 1, twice the distance gives half the power.
TEST_F(EffectTest, WindSourcesBlowByKindDirectionAndPreset) {
    auto source = GameObject::create("Wind")->addComponent<cAutoBoneWindSource>();
    source->m_p = 1;
    source->SetDirection(cAutoBoneWindSource::eDirection::Up);
    auto near = GameObject::create("Near"), far = GameObject::create("Far");
    EXPECT_EQ(source->getWindPower(near->transform()), Vector3(0, 1, 0));

    source->m_Type = cAutoBoneWindSource::eType::point;
    source->m_Decay = 1;
    near->transform().setPosition(Vector3(1, 0, 0));
    far->transform().setPosition(Vector3(2, 0, 0));
    EXPECT_NEAR(source->getWindPower(far->transform()).magnitude(),
                source->getWindPower(near->transform()).magnitude() / 2, 1e-6f);
    // This object lies exactly on the source, where no direction away from it exists, so the
    // result must be zero and not a division by a zero distance.
    auto at = GameObject::create("At");
    EXPECT_EQ(source->getWindPower(at->transform()), Vector3());

    const Quaternion facing = source->transform().rotation();
    // The preset is given by number through a cast. It sets the kind and the power but leaves the
    // rotation of the source as it was, which is why the facing is stored first.
    source->setPresetParameter(static_cast<cAutoBoneWindSource::ePreset>(20));
    EXPECT_EQ(source->m_Type, cAutoBoneWindSource::eType::directional);
    EXPECT_EQ(source->m_Power, 100);
    EXPECT_TRUE(source->transform().rotation() == facing);
    source->setPresetParameter(cAutoBoneWindSource::ePreset::PointBreeze);
    EXPECT_EQ(source->m_Type, cAutoBoneWindSource::eType::point);
    EXPECT_EQ(source->m_Decay, 1);
}

}  // namespace
}  // namespace Braxo::Play
