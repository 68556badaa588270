// The drag scale and the walls of the touch input, with no battle around the unit.
#include <gtest/gtest.h>

#include "battle/controller/player_input.h"
#include "engine/scene_fixture.h"

namespace Braxo::Play {
namespace {

class InputWalls : public Testing::SceneTest {
  protected:
    // The contact list is static and shared by all units, so a test opens a stage before it
    // creates its unit and closes it again in the destructor.
    InputWalls() {
        mbPlayerInput::BeginStage(Vector3());
        input = GameObject::create("Unit")->addComponent<mbPlayerInput>();
    }
    ~InputWalls() override { mbPlayerInput::EndStage(); }
    Ref<mbPlayerInput> input;
};

TEST_F(InputWalls, TheDragScaleStretchesAboutTheCentre) {
    // The centre is 0.5 on each axis: at scale 2, x goes to 0.5 + (0.75 - 0.5) * 2 = 1 and y to
    // 0.5 + (0.25 - 0.5) * 2 = 0.
    input->m_InputScale = 2;
    Vector3 p = input->GetScaledPos(Vector3(0.75f, 0.25f, 3));
    EXPECT_FLOAT_EQ(p.x, 1.0f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    EXPECT_FLOAT_EQ(p.z, 3) << "depth untouched";
    input->m_InputScale = 1;
    p = input->GetScaledPos(Vector3(0.3f, 0.8f, 0));
    EXPECT_FLOAT_EQ(p.x, 0.3f);
    EXPECT_FLOAT_EQ(p.y, 0.8f);
}

TEST_F(InputWalls, ContactsAreFlattenedSnappedForBoxesAndFloorsIgnored) {
    input->HitWall(Vector3(0, 1, 0), Vector3(0, 1, 0), true, false);
    EXPECT_EQ(mbPlayerInput::m_HitCount, 0) << "a floor is no wall";
    // Both contacts lose their height. The last argument asks for the snap: (0.6, 0.2, 0.8) leans
    // more to z than to x, so it becomes (0, 0, 1). Without it the slanted normal is kept.
    input->HitWall(Vector3(2, 0.5f, 1), Vector3(0.6f, 0.2f, 0.8f), true, true);
    input->HitWall(Vector3(-2, 0.5f, 1), Vector3(-0.6f, 0, 0.8f), false, false);
    ASSERT_EQ(mbPlayerInput::m_HitCount, 2);
    EXPECT_EQ(mbPlayerInput::m_CollisionNormal[0], Vector3(0, 0, 1)) << "a box snaps to its face";
    EXPECT_EQ(mbPlayerInput::m_CollisionPoint[0], Vector3(2, 0, 1));
    EXPECT_NEAR(mbPlayerInput::m_CollisionNormal[1].x, -0.6f, 1e-5f);
    EXPECT_NEAR(mbPlayerInput::m_CollisionNormal[1].z, 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(mbPlayerInput::m_HitWallCountSub, 0.2f) << "a staying contact";
    // Two contacts are stored already, so ten more would make twelve; the count has to stop at the
    // limit.
    for (int i = 0; i < 10; ++i) input->HitWall(Vector3(), Vector3(1, 0, 0), false, false);
    EXPECT_EQ(mbPlayerInput::m_HitCount, mbPlayerInput::COLL_NUM) << "eight contacts a frame at most";
}

TEST_F(InputWalls, AGoalInsideAWallIsPushedOutAndSlidesAlongIt) {
    // A wall along x at z = 0, its normal toward +z; the unit keeps its radius less the offset.
    input->HitWall(Vector3(0, 0, 0), Vector3(0, 0, 1), true, false);
    Vector3 goal(2, 0, 0.5f);
    input->slideAlongWalls(Vector3(0, 0, 3), goal);
    EXPECT_FLOAT_EQ(goal.x, 2) << "full slide with one wall";
    EXPECT_FLOAT_EQ(goal.z, input->m_PlayerRadius + mbPlayerInput::RADIUS_OFFSET);

    // Setting the count to 0 empties the list; otherwise the wall from the first half would still
    // be counted beside the two added here.
    mbPlayerInput::m_HitCount = 0;
    input->HitWall(Vector3(0, 0, 0), Vector3(0, 0, 1), true, false);
    // This wall stands at x = 10, well past the goal, and still cuts the slide from 2 to 1.
    input->HitWall(Vector3(10, 0, 0), Vector3(-1, 0, 0), true, false);
    goal = Vector3(2, 0, 0.5f);
    input->slideAlongWalls(Vector3(0, 0, 3), goal);
    EXPECT_FLOAT_EQ(goal.x, 1) << "two walls halve the slide";

    Vector3 clear(2, 0, 4);
    mbPlayerInput::m_HitCount = 0;
    input->HitWall(Vector3(0, 0, 0), Vector3(0, 0, 1), true, false);
    input->slideAlongWalls(Vector3(0, 0, 3), clear);
    EXPECT_EQ(clear, Vector3(2, 0, 4)) << "a goal clear of the wall stays";
}

}  // namespace
}  // namespace Braxo::Play
