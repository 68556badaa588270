// Screen shake: the offset's envelope, overlapping shakes, the end, the pause, the layer wrappers
// and the event holder.
#include <cmath>

#include "battle/bullets/bullet_man.h"
#include "battle/effects/earthquake.h"
#include "effect_fixture.h"

namespace Braxo::Play {
namespace {

using BattleTesting::EffectTest;

// The mbEarthquake sits on the holder and puts an mbQuake on each object it shakes. Keeping holder
// and target apart lets the tests see that both components are gone after the end.
class Shake : public EffectTest {
  protected:
    Ref<GameObject> target = GameObject::create("Target");
    Ref<GameObject> holder = GameObject::create("Shake");

    Ref<mbEarthquake> ShakeTarget(float curveTime) {
        auto shake = holder->addComponent<mbEarthquake>();
        // Naming targets here keeps the shake away from the layer containers, which are used when
        // the list is left empty.
        shake->m_TargetObj = {target};
        shake->m_CurveTime = curveTime;
        return shake;
    }
};

// With a curve time of 1 the lap time is also the fraction u of the curve. The bound halves by the
// middle: at u = 0.5 the envelope is 1 - (0.75 - 0.25) = 0.5, so x and z stay within 0.25.
TEST_F(Shake, DefaultShakeStaysFlatShrinksAndReturnsToZero) {
    auto shake = ShakeTarget(1);
    float largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The time is read before the step, because the offset of a frame is taken at the time
        // before that frame is added.
        const float u = shake->m_LapTime;
        engine.step();
        const Vector3 p = target->transform().localPosition();
        EXPECT_EQ(p.y, 0);
        // The noise lies within half the amplitude around 0, times the falling envelope.
        const float envelope = 1 - (3 * u * u - 2 * u * u * u);
        EXPECT_LE(std::fabs(p.x), 0.5f * envelope + 1e-5f) << frame;
        EXPECT_LE(std::fabs(p.z), 0.5f * envelope + 1e-5f) << frame;
        // The bounds above would also hold for a target that never moves, so the largest offset is
        // kept to show that it did.
        largest = std::max(largest, std::fabs(p.x) + std::fabs(p.z));
    }
    EXPECT_GT(largest, 0.01f);
    engine.step();  // the frame that reaches the end writes zero and lets go
    engine.step();
    EXPECT_EQ(target->transform().localPosition(), Vector3());
    EXPECT_FALSE(holder->getComponent<mbEarthquake>());
    EXPECT_FALSE(target->getComponent<mbQuake>());
}

// The shakes last 15 and 60 frames, so both run at frame 5, one at frame 25 and none at frame 75.
// Each keeps its own offset in its own mbQuake and the target gets the sum, so the end of one does
// not wipe out the other.
TEST_F(Shake, OverlappingShakesAddAndTheLastOneLeavesTheObjectAtZero) {
    auto shortShake = ShakeTarget(0.25f);
    auto longShake = ShakeTarget(1);
    engine.run(5);
    auto quakes = target->getComponents<mbQuake>();
    ASSERT_EQ(quakes.size(), 2u);
    EXPECT_EQ(target->transform().localPosition(), quakes[0]->m_Position + quakes[1]->m_Position);
    engine.run(20);
    // A Ref tests false once its component is destroyed, although the variable still holds it.
    EXPECT_FALSE(shortShake);
    quakes = target->getComponents<mbQuake>();
    ASSERT_EQ(quakes.size(), 1u);
    EXPECT_EQ(target->transform().localPosition(), quakes[0]->m_Position);
    engine.run(50);
    EXPECT_FALSE(longShake);
    EXPECT_EQ(target->transform().localPosition(), Vector3());
}

// Zero and negative times are raised to the minimum, which keeps the fraction of the curve
// defined. The minimum is shorter than a frame of 1/60 s, so the shake is over within the next few
// frames.
TEST_F(Shake, ShortCurveTimesLastOneHundredthOfASecond) {
    for (float time : {0.0f, -3.0f}) {
        auto shake = ShakeTarget(time);
        engine.step();
        ASSERT_TRUE(shake);
        EXPECT_FLOAT_EQ(shake->m_CurveTime, mbEarthquake::MIN_CURVE_TIME);
        engine.run(3);
        EXPECT_FALSE(shake);
    }
}

// UsePause works as a switch: the first call pauses and the second lets go. The lap time then
// starts from 0, with the paused frames not made up.
TEST_F(Shake, PauseHoldsTheShakeAtItsOffset) {
    Hud().UsePause();
    auto shake = ShakeTarget(1);
    engine.run(10);
    EXPECT_EQ(shake->m_LapTime, 0);
    hud->UsePause();
    engine.run(10);
    EXPECT_NEAR(shake->m_LapTime, 10.0f / 60, 1e-5f);
}

TEST_F(Shake, LayerContainersShakeThroughOneWrapperEach) {
    auto space = GameObject::create("GameSpace");
    auto bulletsHost = GameObject::create("Bullets");
    auto bullets = bulletsHost->addComponent<mbBulletMan>();
    mbBulletMan::SetInstance(bullets.get());
    bullets->m_TargetObj = space;
    // The list is indexed by layer number, so it needs its full length. Only two entries are
    // filled, and the shake has to pass over the empty ones.
    bullets->m_LayersObj.assign(COLLISION_LAYER_NUM, Ref<GameObject>());
    auto gimmicks = GameObject::create("MAP_GIMMICK", &space->transform());
    auto saws = GameObject::create("ROTATING_SAW", &space->transform());
    bullets->m_LayersObj[static_cast<size_t>(eCollisionLayer::MAP_GIMMICK)] = gimmicks;
    bullets->m_LayersObj[static_cast<size_t>(eCollisionLayer::ROTATING_SAW)] = saws;

    holder->addComponent<mbEarthquake>();
    engine.step();
    ASSERT_TRUE(gimmicks->transform().parent());
    EXPECT_EQ(gimmicks->transform().parent()->gameObject().name(), "Quake_MAP_GIMMICK");
    EXPECT_EQ(saws->transform().parent()->gameObject().name(), "Quake_ROTATING_SAW");
    // A wrapper takes the place of its container under the space and the container moves beneath
    // it, so the number of children stays 2.
    EXPECT_EQ(space->transform().childCount(), 2u);
    // A second shake finds the wrappers; the containers themselves never move.
    holder->addComponent<mbEarthquake>();
    engine.run(5);
    EXPECT_EQ(space->transform().childCount(), 2u);
    EXPECT_EQ(gimmicks->transform().parent()->gameObject().getComponents<mbQuake>().size(), 2u);
    EXPECT_EQ(gimmicks->transform().localPosition(), Vector3());
    // The instance was set from a raw pointer, so it is cleared before the object behind it goes
    // away with the test.
    mbBulletMan::SetInstance(nullptr);
}

// A call with another id does nothing. Each matching call adds a new mbEarthquake with the event's
// settings, so two calls overlap instead of restarting one shake, and m_Earthquake gives access to
// a started one.
TEST_F(Shake, EventHolderStartsACopyOnlyForItsId) {
    auto event = holder->addComponent<mbEarthquakeEvent>();
    event->m_Id = 2;
    event->m_TargetObj = {target};
    event->m_CurveTime = 0.5f;
    event->Earthquake(1);
    EXPECT_FALSE(holder->getComponent<mbEarthquake>());
    event->Earthquake(2);
    event->Earthquake(2);
    EXPECT_EQ(holder->getComponents<mbEarthquake>().size(), 2u);
    ASSERT_TRUE(event->m_Earthquake);
    EXPECT_FLOAT_EQ(event->m_Earthquake->m_CurveTime, 0.5f);
    EXPECT_TRUE(event->m_Earthquake->m_TimeFixed);
}

}  // namespace
}  // namespace Braxo::Play
