// Following, velocity, time control and lifetime, visibility, combined-mesh pieces, mesh combining.
#include <cmath>

#include "battle/collision/info.h"
#include "battle/effects/combined_mesh.h"
#include "battle/effects/follow.h"
#include "battle/effects/lifetime.h"
#include "battle/effects/mesh_combine.h"
#include "battle/effects/will_render.h"
#include "battle/party/calc.h"
#include "effect_fixture.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"

namespace Braxo::Play {
namespace {

using BattleTesting::EffectTest;

class Follow : public EffectTest {
  protected:
    Ref<GameObject> cameraObj = GameObject::create("Main Camera");
    Ref<Camera> camera = cameraObj->addComponent<Camera>();
    Ref<GameObject> target = GameObject::create("Target");
    Ref<GameObject> follower = GameObject::create("Follower");
    Ref<mbFollow> follow = follower->addComponent<mbFollow>();

    void SetUp() override {
        cameraObj->transform().setPosition(Vector3(0, 40, -48.53f));
        cameraObj->transform().setEulerAngles(Vector3(44.04f, 0, 0));
        cCalc::m_MainCamera = camera;
        target->addComponent<mbInfo>();  // a battle object: followers watch whether it is active
        follow->m_TargetObj = target;
    }
    void TearDown() override {
        // The main camera is static and outlives the test, so it is cleared here; otherwise a
        // later test would find this one's camera.
        cCalc::m_MainCamera = {};
        EffectTest::TearDown();
    }
};

TEST_F(Follow, SitsOnTheTargetsPointAndGoesWhenTheTargetGoes) {
    target->transform().setPosition(Vector3(2, 0, 3));
    target->transform().setEulerAngles(Vector3(0, 90, 0));
    // Turned by the target's 90 degrees, this offset becomes (1, 0, 0); the next one is added in
    // world axes, unturned. With the target at (2, 0, 3) that gives (3, 1, 3).
    follow->m_OffsetPos = Vector3(0, 0, 1);
    follow->m_OffsetWPos = Vector3(0, 1, 0);
    engine.step();
    EXPECT_EQ(follower->transform().position(), Vector3(3, 1, 3));
    target->setActive(false);
    engine.run(3);
    EXPECT_FALSE(follower);
}

TEST_F(Follow, ScreenLimitAndFloorProjection) {
    follow->m_InScreen = true;
    target->transform().setPosition(Vector3(0, 0, 30));
    engine.step();
    EXPECT_FLOAT_EQ(follower->transform().position().z, mbFollow::LIMIT_Z - 1);
    follow->m_InScreen = false;
    follow->m_Floor = true;
    target->transform().setPosition(Vector3(1, 0, 2));
    engine.step();
    EXPECT_EQ(follower->transform().position(), Vector3(1, 0, 2));
}

TEST_F(Follow, TraceKeepsNextWhereTheFollowerWasAFrameAgo) {
    follow->m_Trace = true;
    engine.step();
    ASSERT_TRUE(follow->m_NextObj);
    EXPECT_EQ(follow->m_NextObj->transform().parent(), &follower->transform());
    // The delta is the old position minus the new one, (0, 0, 0) - (0, 0, 2), the opposite sign to
    // mbVelocity. m_NextObj hangs under the follower, so it needs that offset to stay at the old
    // place in the world.
    target->transform().setPosition(Vector3(0, 0, 2));
    engine.step();
    EXPECT_EQ(follow->m_DeltaPos, Vector3(0, 0, -2));
    EXPECT_EQ(follow->m_NextObj->transform().position(), Vector3());
}

TEST_F(EffectTest, VelocityIsZeroOnTheFirstFrameThenTheLastFramesMove) {
    auto obj = GameObject::create("Moving");
    auto velocity = obj->addComponent<mbVelocity>();
    // Moved before the first step, when there is no earlier position to compare with, so this must
    // not count as a move.
    obj->transform().setPosition(Vector3(1, 0, 0));
    engine.step();
    EXPECT_EQ(velocity->m_DeltaPos, Vector3());
    obj->transform().setPosition(Vector3(1, 0, 0.5f));
    engine.step();
    EXPECT_EQ(velocity->m_DeltaPos, Vector3(0, 0, 0.5f));
    EXPECT_FLOAT_EQ(velocity->m_DeltaTime, 0.01f);
}

TEST_F(EffectTest, TimeControlPlaysItsCurveOnThePlayTimeScaleAndHoldsInAPause) {
    Hud().m_PlayTimeScale = 0.5f;
    auto slow = GameObject::create("Slow");
    auto control = slow->addComponent<mbTimeControl>();
    engine.step();
    EXPECT_FLOAT_EQ(gameTime().timeScale(), 0);
    engine.run(30);
    hud->UsePause();
    // Far more frames than the effect has left, so it outlives the pause only if its clock stands
    // still. The second UsePause call ends the pause.
    engine.run(300);
    hud->UsePause();
    EXPECT_TRUE(slow);
    engine.step();
    // The curve's value is multiplied by the play scale of 0.5, so these bounds mean a curve
    // between 0.2 and 0.8. When it is done the scale rests at 0.5, not 1.
    EXPECT_GT(gameTime().timeScale(), 0.1f);
    EXPECT_LT(gameTime().timeScale(), 0.4f);
    engine.run(40);
    EXPECT_FALSE(slow);
    EXPECT_FLOAT_EQ(gameTime().timeScale(), 0.5f);
}

TEST_F(EffectTest, DestroyWaitsOutTheTimeStopWhenAsked) {
    Hud();
    auto kept = GameObject::create("Kept");
    auto timer = kept->addComponent<mbDestroy>();
    timer->m_WaitTime = 2;
    timer->m_UseTimeStop = true;
    auto plain = GameObject::create("Plain");
    plain->addComponent<mbDestroy>()->m_WaitTime = 2;
    engine.run(60);
    hud->m_TimeStop = true;
    engine.run(60);
    hud->m_TimeStop = false;
    // A wait of 2 s is 120 frames. The plain timer has had 178 by now; the other skipped the 60 of
    // the time stop and stands at 118, so it is still waiting.
    engine.run(58);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(kept);
    engine.run(60);
    EXPECT_FALSE(kept);

    auto now = GameObject::create("Now");
    now->addComponent<mbDestroy>()->m_WaitTime = 0;
    now->getComponent<mbDestroy>()->m_UseTimeStop = true;
    engine.run(2);
    EXPECT_FALSE(now);
}

TEST_F(EffectTest, LeaveGoesWithoutABattle) {
    auto obj = GameObject::create("Shared effect");
    obj->addComponent<mbLeave>();
    engine.run(2);
    EXPECT_FALSE(obj);
}

TEST(EffectParticleTime, SawToothKeysCycleOverEachLife) {
    auto one = mbParticleSystemTime::FrameKeys(1, 0, 40);
    ASSERT_EQ(one.size(), 2u);
    // Half of one frame out of 40. A cycle has a key at its start and one this far before its end,
    // so two cycles give 4 keys, while 0.75, less than one whole cycle, gives none.
    const float h = 1.0f / 80;
    EXPECT_FLOAT_EQ(one[0].time, 0);
    EXPECT_FLOAT_EQ(one[1].time, 1 - h);
    EXPECT_FLOAT_EQ(one[1].value, 1);
    EXPECT_EQ(mbParticleSystemTime::FrameKeys(2, 0, 40).size(), 4u);
    EXPECT_TRUE(mbParticleSystemTime::FrameKeys(0.75f, 0, 40).empty());
}

TEST_F(EffectTest, WillRenderCountsTheFrameOfADrawAndTheNext) {
    auto obj = GameObject::create("Enemy");
    auto visible = obj->addComponent<mbWillRender>();
    engine.step();
    auto camera = GameObject::create("Cam")->addComponent<Camera>();
    // The call stands in for a draw and marks the current frame. Visibility then lasts through the
    // next frame and lapses at the one after, while m_EnterScreen stays set.
    visible->onWillRender(*camera);
    EXPECT_TRUE(visible->Visible());
    engine.step();
    EXPECT_TRUE(visible->Visible());
    engine.step();
    EXPECT_FALSE(visible->Visible());
    EXPECT_TRUE(visible->m_EnterScreen);
}

TEST_F(EffectTest, VanishedPieceCollapsesOnlyItsRangeAndReviveRestores) {
    std::vector<Vector3> corners = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {3, 0, 0}};
    auto original = Mesh::create();
    original->setVertices(corners);
    auto combined = GameObject::create("Combined");
    combined->addComponent<MeshHolder>()->setSharedMesh(Ref<Mesh>(original));
    auto controller = combined->addComponent<mbCombinedMeshController>();
    controller->org_mesh = Ref<Mesh>(original);
    auto piece = GameObject::create("Piece");
    auto dummy = piece->addComponent<mbDummyMeshFillter>();
    dummy->meshObject = combined;
    // The piece owns corners 4 and 5 of the combined mesh. Corner 3, just outside the range, must
    // not move.
    dummy->startIndex = 4;
    dummy->Length = 2;
    engine.step();
    dummy->Vanish();
    engine.step();
    const auto& shown = combined->getComponent<MeshHolder>()->mesh()->vertices();
    EXPECT_EQ(shown[3], corners[3]);
    EXPECT_EQ(shown[4], mbDummyMeshFillter::VANISH_POS);
    EXPECT_EQ(shown[5], mbDummyMeshFillter::VANISH_POS);
    controller->Revive();
    // Read afresh through the holder, since shown refers to the vertices as fetched before Revive.
    // No step is needed: the corners are back at once.
    EXPECT_EQ(combined->getComponent<MeshHolder>()->mesh()->vertices()[5], corners[5]);
}

TEST(EffectMeshCombine, QuadsJoinWithRaisedIndicesAndCarriedNormals) {
    auto quad = Mesh::create();
    quad->setVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    quad->setNormals({{0, 0, 1}, {0, 0, 1}, {1, 0, 0}, {1, 0, 0}});
    quad->setSubMeshCount(2);
    quad->setTriangles({0, 1, 2, 0, 2, 3}, 0);
    quad->setTriangles({0, 1, 3}, 1);
    std::vector<cMeshCombineUtility::MeshInstance> parts(3);
    parts[0].mesh = quad.get();
    parts[1].transform = Matrix4x4::identity();  // no mesh: skipped
    parts[2].mesh = quad.get();
    parts[2].subMeshIndex = 1;
    parts[2].transform = Matrix4x4::trs(Vector3(), Quaternion::identity(), Vector3(2, 1, 1));
    // Each part with a mesh brings all 4 of its vertices, even those its submesh does not use,
    // which makes 8. The last part's indices are raised by 4: 0, 1, 3 become 4, 5, 7.
    auto combined = cMeshCombineUtility::Combine(parts, true, false, true, false, true);
    EXPECT_EQ(combined->name(), "Combined Mesh");
    ASSERT_EQ(combined->vertexCount(), 8u);
    EXPECT_EQ(combined->vertices()[5], Vector3(2, 0, 0));
    // Vertex 6 is the second quad's corner 2, with normal (1, 0, 0). That part is stretched by 2
    // along x, so its normals must come out of the transform at length 1 again.
    EXPECT_NEAR(combined->normals()[6].magnitude(), 1, 1e-5f);
    EXPECT_EQ(combined->triangles(), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 7}));
    // The source has no colours: its range is transparent black.
    EXPECT_EQ(combined->colors()[0], Color32(0, 0, 0, 0));
}

}  // namespace
}  // namespace Braxo::Play
