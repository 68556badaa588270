// Rotators, the sweep ring, the trail turn, the tornado, the piece movers, the vortex spawner, the
// lock-on web and the particle switches.
#include <cmath>

#include "battle/effects/color_joint.h"
#include "battle/effects/lifetime.h"
#include "battle/effects/particle_switches.h"
#include "battle/effects/piece_movers.h"
#include "battle/effects/radius_rotation.h"
#include "battle/effects/rotate.h"
#include "battle/effects/skill_effects.h"
#include "battle/effects/tornado.h"
#include "battle/effects/treil_move.h"
#include "battle/effects/vortex.h"
#include "battle/effects/web_magic.h"
#include "battle/effects/wizard_look_at.h"
#include "effect_fixture.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"

namespace Braxo::Play {
namespace {

using BattleTesting::EffectTest;

// The angle is wrapped into one turn and given as a fraction from 0 up to, but not including, 1.
// So -90 is a quarter turn back and becomes 0.75, 450 leaves 90 and becomes 0.25, and 360 must
// come out as 0, not 1.
TEST(EffectRotate, TurnFractions) {
    const std::pair<float, float> cases[] = {{-90, 0.75f}, {360, 0}, {0, 0}, {450, 0.25f}, {-450, 0.75f}};
    for (auto [angle, fraction] : cases) EXPECT_FLOAT_EQ(mbRotate::TurnFraction(angle), fraction) << angle;
}

// StepYaw adds the wrapped difference times speed times frame time to the current yaw. From 350 to
// 10 the raw difference of -340 wraps to +20, and the sum stays 370: the result itself is not
// wrapped back below 360.
TEST(EffectRotate, YawTurnsTheShortWayRound) {
    EXPECT_FLOAT_EQ(mbRotateY::StepYaw(350, 10, 1, 1), 370);  // d = 20 through 0
    EXPECT_FLOAT_EQ(mbRotateY::StepYaw(10, -10, 0.5f, 1), 0);
    // The step is a share of the remaining difference, not a fixed rate: 90 × 20 / 60 = 30 degrees
    // in one frame.
    EXPECT_FLOAT_EQ(mbRotateY::StepYaw(0, 90, 20, 1.0f / 60), 30);
}

// The angle picks the point on the curve. -90 is the turn fraction 0.75, the straight curve from 0
// to 1 gives 0.75 there, and that value becomes the part's local x while its yaw reads 270.
TEST_F(EffectTest, RotateTurnsPartsOnlyWhenTheAngleChanges) {
    auto body = GameObject::create("Body");
    auto part = GameObject::create("Part", &body->transform());
    auto rotate = body->addComponent<mbRotate>();
    rotate->m_RotTarget = {part};
    rotate->m_Axis = mbRotate::eAxis::Y;
    rotate->m_CurveX.m_Keys = {{0, 0, 1, 1}, {1, 1, 1, 1}};
    rotate->m_RotAngle = -90;
    engine.step();
    EXPECT_NEAR(part->transform().localEulerAngles().y, 270, 1e-3f);
    EXPECT_NEAR(part->transform().localPosition().x, 0.75f, 1e-4f);
    // Moving the part by hand shows whether the next frame writes to it. With the angle unchanged
    // it must keep x = 5; a second evaluation would put 0.75 back.
    part->transform().setLocalPosition(Vector3(5, 0, 0));
    engine.step();
    EXPECT_EQ(part->transform().localPosition(), Vector3(5, 0, 0));
}

// At the default speed six running frames turn the object 36 degrees, 6 per frame. The ten frames
// under the time stop add nothing, neither at once nor as a jump when the stop ends.
TEST_F(EffectTest, RotationMoveStandsStillInATimeStop) {
    auto spinner = GameObject::create("Spin");
    auto move = spinner->addComponent<Eff_RotationMove>();
    move->_rotationObj = {spinner};
    Hud().m_TimeStop = true;
    engine.run(10);
    EXPECT_NEAR(spinner->transform().eulerAngles().y, 0, 1e-3f);
    hud->m_TimeStop = false;
    engine.run(6);
    EXPECT_NEAR(spinner->transform().eulerAngles().y, 36, 1e-2f);
}

// 34 vertices are 17 inner and outer pairs, the last pair closing the sweep. They bound 16 quads
// of two triangles each, so 16 × 6 = 96 indices.
TEST_F(EffectTest, SweepRingHas34VerticesAndStartsAQuarterTurnBefore) {
    auto root = GameObject::create("Sweep");
    auto centre = GameObject::create("P0", &root->transform());
    auto inner = GameObject::create("P1", &root->transform());
    auto outer = GameObject::create("P2", &root->transform());
    // The two points stand on the y axis, yet the ring is built along -z: only their distances
    // from the centre, 1 and 3, are taken over, as the inner and outer radius.
    inner->transform().setLocalPosition(Vector3(0, 1, 0));
    outer->transform().setLocalPosition(Vector3(0, 3, 0));
    auto ring = root->addComponent<Eff_Radius_Rotation>();
    ring->_point0 = centre;
    ring->_point1 = inner;
    ring->_point2 = outer;
    engine.step();
    ASSERT_TRUE(ring->RingMesh());
    EXPECT_EQ(ring->RingMesh()->vertexCount(), 34u);
    EXPECT_EQ(ring->RingMesh()->triangles().size(), 96u);
    // _pangle is 0 here, so the first pair lies at -90 degrees: along -z.
    EXPECT_EQ(ring->RingMesh()->vertices()[0], Vector3(0, 0, -1));
    EXPECT_EQ(ring->RingMesh()->vertices()[1], Vector3(0, 0, -3));
    // Element Nothing takes the first colour, as the colour lookup does.
    ring->BuildRing(1, 3, 6);
    // An element number far outside the usual ones must still build a full ring. The check here
    // covers the vertex count, not the colour.
    ring->BuildRing(1, 3, 99);
    EXPECT_EQ(ring->RingMesh()->vertexCount(), 34u);
}

// The heading follows each frame's movement: +x gives a yaw of 90 and -x gives 270. _count goes up
// with the first turn only, so the way back turns the trail again without a second burst.
TEST_F(EffectTest, TrailTurnsAndBurstsOnlyOnItsFirstSidewaysMove) {
    auto trail = GameObject::create("Trail");
    auto burst = GameObject::create("Burst", &trail->transform())->addComponent<ParticleSystem>();
    auto move = trail->addComponent<Eff_TreilMove>();
    move->_rightAngleParticleSystem = burst;
    engine.step();
    trail->transform().setPosition(Vector3(1, 0, 0));  // during the settling frames: ignored
    engine.step();
    EXPECT_EQ(move->_count, 0);
    // By now the settling frames are over, so the same one-unit move that was ignored before
    // counts as the first turn.
    trail->transform().setPosition(Vector3(2, 0, 0));
    engine.step();
    EXPECT_EQ(move->_count, 1);
    EXPECT_NEAR(trail->transform().eulerAngles().y, 90, 1e-3f);
    trail->transform().setPosition(Vector3(0, 0, 0));
    engine.step();
    EXPECT_EQ(move->_count, 1);
    EXPECT_NEAR(trail->transform().eulerAngles().y, 270, 1e-3f);
}

// The lifetime of 2 s is 120 frames. After 1 + 118 = 119 frames the effect still runs, and after
// 121 it has begun to stop; the extra frame leaves room for rounding in the summed time.
TEST_F(EffectTest, TornadoFadesOutOnceAndSizesItsCapsule) {
    auto tornado = GameObject::create("Tornado");
    auto system = tornado->addComponent<ParticleSystem>();
    // The start size is multiplied by the effect scale itself, 2 × 3 = 6, besides the scale set on
    // the transform. ScalingMode::Shape keeps the transform's scale to the emitter's shape, so the
    // particles are not enlarged twice.
    system->main().startSize = 2;
    auto effect = tornado->addComponent<Eff_Tornado>();
    effect->_effScale = 3;
    effect->_lifeTime = 2;
    engine.step();
    EXPECT_FLOAT_EQ(system->main().startSize.constant(), 6);
    EXPECT_EQ(system->main().scalingMode, ScalingMode::Shape);
    EXPECT_EQ(tornado->transform().localScale(), Vector3(3, 3, 3));
    engine.run(118);
    EXPECT_FALSE(effect->_animeStop);
    engine.run(2);
    EXPECT_TRUE(effect->_animeStop);
}

// The sign of a piece's start value chooses its direction and the root of its size sets the pace.
// The upper piece holds the full distance of 60 along z, while the right one, with -4, is at half
// of 60 on the negative side, about -30.
TEST_F(EffectTest, PiecesSlideByTheCurveOrSpeedUpLinearly) {
    auto root = GameObject::create("Bomb");
    auto up = GameObject::create("U", &root->transform());
    auto right = GameObject::create("R", &root->transform());
    auto move = root->addComponent<Eff_UDLR_Translate>();
    move->_U_obj = up;
    move->_R_obj = right;
    move->_pos_U_Start = 0;  // sign(0) is +1 and the curve stays at 1 while its time is 0
    move->_pos_R_Start = -4;
    move->_tyou = 0.5f;
    engine.run(30);
    EXPECT_EQ(up->transform().localPosition(), Vector3(0, 0, 60));
    // √4 × 0.25 = 0.5 of the falling curve: half way, toward -x.
    EXPECT_NEAR(right->transform().localPosition().x, -30, 0.5f);
}

TEST_F(EffectTest, VortexSpawnsByItsIntervalUntilItsTimeRunsOut) {
    auto swirl = GameObject::createTemplate("Swirl");
    auto spawnerObj = GameObject::create("Vortex");
    auto vortex = spawnerObj->addComponent<Eff_Vortex>();
    vortex->_effObject = Ref<GameObject>(swirl);
    // Copies live 10 s, longer than the roughly 6 s this test runs, so none disappears and the
    // count is the total spawned so far.
    vortex->_effPbjectLifeTime = 10;
    // Spawned copies are counted by the mbDestroy they carry for their lifetime. The template has
    // none, so it does not add to the number.
    auto count = [] { return findComponents(typeOf<mbDestroy>()).size(); };
    engine.run(240);
    EXPECT_EQ(count(), 1u);  // 3 s between spawns, stopped after 2
    EXPECT_FALSE(vortex->enabled());

    auto forever = GameObject::create("Forever")->addComponent<Eff_Vortex>();
    forever->_effObject = Ref<GameObject>(swirl);
    forever->_repeatTime = 0.5f;
    // A fade-out time of 0 means the spawner has no end, unlike the first one, which disabled
    // itself.
    forever->_fadeOutTime = 0;
    forever->_effPbjectLifeTime = 10;
    // The time stop holds back the interval but not the first spawn: one copy from the first
    // spawner and one from this one make 2, although 60 frames would cover two intervals.
    Hud().m_TimeStop = true;
    engine.run(60);
    EXPECT_EQ(count(), 2u);
    hud->m_TimeStop = false;
    // 61 frames are just over one second, so the half-second interval comes round twice and 2 + 2
    // = 4. The odd frame keeps the second spawn from hanging on rounding.
    engine.run(61);
    EXPECT_EQ(count(), 4u);
}

// The angle between pieces is 360 / 4 = 90 degrees, and the first piece stands one such step on,
// not at 0. Cosine gives x and sine gives z, so the second, at 180 degrees, is at (-1, 0, 0).
TEST_F(EffectTest, WebRingPlacesMarkersEvenlyAndDimsWhileInactive) {
    auto piece = GameObject::createTemplate("Piece");
    piece->addComponent<Eff_WebMagicSub>();
    piece->addComponent<Eff_ColorJoint>();
    auto ringObj = GameObject::create("Web");
    auto pocket = GameObject::create("Pocket", &ringObj->transform());
    auto web = ringObj->addComponent<Eff_WebMagic>();
    web->_pieceObj = Ref<GameObject>(piece);
    web->_pocketRot = pocket;
    web->_lockOnCunt = 4;
    // Without rotation the pieces keep their starting angles, so positions can be compared
    // exactly.
    web->_lockRotationSpeed = 0;
    engine.step();
    ASSERT_EQ(web->obj.size(), 4u);
    EXPECT_EQ(web->obj[0]->transform().localPosition(), Vector3(0, 0, 1));  // 90 degrees
    EXPECT_EQ(web->obj[1]->transform().localPosition(), Vector3(-1, 0, 0));
    EXPECT_EQ(ringObj->transform().localScale(), Vector3::one());
    // 40 frames are enough for the fade to finish. The fade time has to hold at 1 exactly, and the
    // line's alpha ends at a quarter instead of going to 0, so an inactive ring remains faintly
    // visible.
    web->_active = false;
    engine.run(40);
    EXPECT_FLOAT_EQ(web->_colorAtime, 1);
    EXPECT_FLOAT_EQ(web->_piececolor[0]->_meteorLine.a, 0.25f);
    EXPECT_FALSE(web->c[0]->_lockOnSub);
}

// The lock-on magic's ring is the same ring: pieces in the element colour, evenly round the unit's
// point, locked only while the skill is ready, dimmed while it is not.
TEST_F(EffectTest, LockOnRingTintsPlacesAndDimsItsPieces) {
    // Both components sit on the template because the ring works on copies of it, and the copies
    // bring the marker and colour parts along.
    auto piece = GameObject::createTemplate("Piece");
    piece->addComponent<Eff_WebMagicSub>();
    piece->addComponent<Eff_ColorJoint>();
    auto ringObj = GameObject::create("LockOn");
    auto pocket = GameObject::create("Pocket", &ringObj->transform());
    auto lockOn = ringObj->addComponent<Eff_LockOnMagic>();
    lockOn->_pieceObj = Ref<GameObject>(piece);
    lockOn->_pocketRot = pocket;
    lockOn->_lockOnCunt = 2;
    lockOn->_lockRotationSpeed = 0;
    engine.step();
    ASSERT_EQ(lockOn->obj.size(), 2u);
    EXPECT_EQ(lockOn->_piececolor.size(), 2u);
    // With two pieces the step is 360 / 2 = 180 degrees, so at a radius of 3.5 they face each
    // other at x = -3.5 and x = 3.5.
    EXPECT_NEAR(lockOn->obj[0]->transform().localPosition().x, -3.5f, 1e-4f);  // 180 degrees
    EXPECT_NEAR(lockOn->obj[1]->transform().localPosition().x, 3.5f, 1e-4f);   // 360 degrees
    EXPECT_EQ(lockOn->obj[0]->transform().localScale(), Vector3::one() * 2);
    EXPECT_TRUE(lockOn->c[0]->_lockOnSub);
    lockOn->_active = false;
    engine.run(40);
    EXPECT_FLOAT_EQ(lockOn->_piececolor[1]->_meteorLine.a, 0.25f);
    EXPECT_FALSE(lockOn->c[1]->_lockOnSub);
}

// The flag _animePlayTiegger remembers that the start was made and is cleared when _lockOn falls,
// which readies the piece for its next lock. The two child objects swap at the same changes, so
// one is shown while the other is hidden.
TEST_F(EffectTest, MarkerPieceStartsItsLockOnAnimationOnce) {
    auto obj = GameObject::create("Piece");
    auto on = GameObject::create("On", &obj->transform());
    auto off = GameObject::create("Off", &obj->transform());
    auto sub = obj->addComponent<Eff_WebMagicSub>();
    sub->_startObject = on;
    sub->_offObject = off;
    sub->_lockOn = true;
    engine.step();
    EXPECT_TRUE(sub->_animePlayTiegger);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    sub->_lockOn = false;
    engine.step();
    EXPECT_FALSE(sub->_animePlayTiegger);
    EXPECT_TRUE(off->activeSelf());
}

TEST_F(EffectTest, MovingShotNeverShowsItsGlow) {
    auto shot = GameObject::create("Shot");
    auto glow = GameObject::create("Glow", &shot->transform());
    auto effect = shot->addComponent<Eff_WebMagicShot>();
    effect->_fadeObject = glow;
    // Counting from 1 makes the very first frame a move too, since the shot is created at the
    // origin. At 0 that frame would see a shot standing still.
    for (int i = 1; i < 20; ++i) {
        shot->transform().setPosition(Vector3(0, 0, float(i)));
        engine.step();
        EXPECT_FALSE(effect->_active);
    }
    // Once the position stays the same for a few frames the shot counts as arrived and becomes
    // active.
    engine.run(5);
    EXPECT_TRUE(effect->_active);
}

// The last rotation is close to a half turn, so its w is near 0. A conversion that divides by w
// alone would lose its accuracy there, which is why such a case belongs in the list.
TEST(EffectLookAt, AxesGiveTheirRotation) {
    const Quaternion turns[] = {Quaternion::identity(), Quaternion::euler(0, 90, 0),
                                Quaternion::euler(30, 45, 10), Quaternion::euler(170, -20, 80)};
    for (const Quaternion& q : turns) {
        // Turning the three unit axes by q gives the columns of its rotation matrix, and the
        // conversion must lead from them back to q.
        const Quaternion m =
            Eff_WizardLookAt::Mat2Quat(q * Vector3::right(), q * Vector3::up(), q * Vector3::forward());
        EXPECT_TRUE(m == q) << q.x << " " << q.y << " " << q.z << " " << q.w;
    }
}

// Emission lasts the play time less one particle life, 3 - 1 = 2 s or 120 frames, so that the last
// particles die as the whole time ends. Frame 119 is still inside it.
TEST_F(EffectTest, PlayTimeEmitsForItsTimeLessTheParticlesLife) {
    auto obj = GameObject::create("Barrier");
    auto system = obj->addComponent<ParticleSystem>();
    system->main().startLifetime = 1;
    auto play = obj->addComponent<Eff_ParticlePlayTime>();
    play->_particle = {system};
    play->_playTime = 3;
    engine.run(119);
    EXPECT_TRUE(play->_nowPlay);
    play->_pause = true;
    engine.run(30);
    EXPECT_TRUE(system->isPaused());
    play->_pause = false;
    // 119 frames had run before the pause, so three more pass the 120th even when the paused ones
    // count for nothing.
    engine.run(3);
    EXPECT_FALSE(play->_nowPlay);
    // Setting _play starts a finished effect again from the next frame.
    play->_play = true;
    engine.step();
    EXPECT_TRUE(play->_nowPlay);

    // A particle life longer than the play time would make the emission time negative. Here 5 is
    // cut to 3, and the effect has stopped emitting after its first frame.
    auto longLived = GameObject::create("Long")->addComponent<ParticleSystem>();
    longLived->main().startLifetime = 5;
    auto capped = longLived->gameObject().addComponent<Eff_ParticlePlayTime>();
    capped->_particle = {longLived};
    engine.step();
    EXPECT_FLOAT_EQ(capped->_particleLife, 3);
    EXPECT_FALSE(capped->_nowPlay);
}

// The area size works as a radius: the object is scaled to twice the value, 2 × 2 = 4, on each
// axis.
TEST_F(EffectTest, FloorEffectPlaysOncePerRequestAndBlinksItsArea) {
    auto obj = GameObject::create("Floor");
    auto area = GameObject::create("Area", &obj->transform());
    auto system = obj->addComponent<ParticleSystem>();
    auto trigger = obj->addComponent<Eff_ParticleSystemTriggerPlay>();
    trigger->_particles = {system};
    trigger->_triggerAreaMash = area;
    trigger->_triggerAreaSize = 2;
    trigger->_blinkTime = 0.5f;
    engine.step();
    EXPECT_EQ(area->transform().localScale(), Vector3(4, 4, 4));
    trigger->_play = true;
    engine.step();
    EXPECT_TRUE(system->isPlaying());
    // The system is stopped by hand while _play is still set. It must stay stopped, because a
    // request is the change of _play from false to true and not its value.
    system->stop();
    engine.run(10);
    EXPECT_FALSE(system->isPlaying());
    // The frame between clearing and setting _play is needed: the component looks at the flag once
    // a frame and would miss a change made and undone between two looks.
    trigger->_play = false;
    engine.step();
    trigger->_play = true;
    engine.step();
    EXPECT_TRUE(system->isPlaying());
    // With a blink time of 0.5 s the area is shown for 30 frames and then hidden for as long. Ten
    // frames fall in the shown part, 10 + 30 = 40 in the hidden one.
    trigger->_triggerArea = true;
    engine.run(10);
    EXPECT_TRUE(area->activeSelf());
    engine.run(30);
    EXPECT_FALSE(area->activeSelf());
}

TEST_F(EffectTest, SlowFieldScalesItsAreaAndPuddleWaitsForItsEnd) {
    auto field = GameObject::create("Field");
    auto areaObj = GameObject::create("Area", &field->transform());
    auto slow = field->addComponent<Eff_SlowMapGimmick>();
    slow->_scaleObj = areaObj;
    slow->_scale = 2;
    engine.step();
    EXPECT_NEAR(areaObj->transform().localScale().x, 0.37f, 1e-6f);
    slow->_activeOn = true;
    engine.step();
    EXPECT_TRUE(slow->_on);

    // The puddle has scale zero as soon as the component is added, before any frame runs, so it
    // never appears at full size first.
    auto puddle = GameObject::create("Puddle")->addComponent<Eff_PoisonPuddle>();
    EXPECT_EQ(puddle->transform().localScale(), Vector3());
    engine.run(120);
    EXPECT_EQ(puddle->transform().localScale(), Vector3::one());
    EXPECT_FALSE(puddle->_fadeOutOld);
    // Until an end time is set the puddle stays at full size. Half a second is 30 frames, and the
    // 31st is past it.
    puddle->_fadeOutTime = 0.5f;
    engine.run(31);
    EXPECT_TRUE(puddle->_fadeOutOld);
}

}  // namespace
}  // namespace Braxo::Play
