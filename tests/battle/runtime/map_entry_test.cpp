/*
 * Checks how mbMapEntry scrolls a stage map, by distance and by timeline: where the scroll ends or
 * loops, and how pauses, turns and loading affect it. Each test sets the fields, calls _Start,
 * steps the engine and reads the root's z. Apart from the loading test, each also sets m_LoadDone
 * by hand, since the map stands still until then.
 */
#include <gtest/gtest.h>

#include "battle/runtime/map_entry.h"
#include "runtime_fixture.h"

namespace Braxo::Play::BattleTesting {
namespace {

class MapEntryTest : public RuntimeTest {
  protected:
    // A map with no camera: the bottom edge of the view is at z = 0.
    mbMapEntry& makeMap() {
        GameObject::create("Pos", &GameObject::create("Map")->transform());
        auto map = GameObject::create("Stage")->addComponent<mbMapEntry>();
        return *map;
    }
    // The root moves against the scroll: 5 s at speed 10 put it at z = -50, while GetSpeed still
    // reports +10.
    float rootZ(mbMapEntry& map) { return map.m_MapRoot->transform().localPosition().z; }
};

TEST_F(MapEntryTest, ScrollEndsAtTheEndLineAndLoopsBackToTheRestartLine) {
    mbMapEntry& map = makeMap();
    map.m_StartLine = 0;
    map.m_EndLine = 100;
    map.m_ScrollSpeed = 10;
    map._Start();
    map.m_LoadDone = true;
    seconds(5);
    EXPECT_NEAR(rootZ(map), -50, 1e-3);
    EXPECT_EQ(map.GetSpeed(), Vector3(0, 0, 10));
    seconds(5.5f);
    EXPECT_TRUE(map.m_EndScroll);
    EXPECT_NEAR(rootZ(map), -100, 1e-3);
    EXPECT_EQ(map.GetSpeed(), Vector3());

    mbMapEntry& looping = makeMap();
    looping.m_EndLine = 100;
    looping.m_ScrollSpeed = 10;
    looping.m_Loop = true;
    looping.m_RestartLine = 40;
    looping._Start();
    looping.m_LoadDone = true;
    seconds(10.5f);
    // 105 units of scroll: the end at 100 came back to 40, so the map stands at line 45.
    EXPECT_FALSE(looping.m_EndScroll);
    EXPECT_NEAR(looping.m_LapTime, 4.5f, 1e-3);
    EXPECT_NEAR(rootZ(looping), -45, 1e-2);
}

TEST_F(MapEntryTest, ATimelineMapWithoutLoopStopsExactlyAtItsEnd) {
    mbMapEntry& map = makeMap();
    map.m_UseTimeLine = true;
    map.m_StartLine = 0;
    // On a timeline the end counts seconds, not units: 1 s at speed 6 leaves the root at -6,
    // although 2 s are stepped.
    map.m_EndLine = 1;
    map.m_StartSpeed = Vector2(0, 6);
    map._Start();
    map.m_LoadDone = true;
    seconds(2);
    EXPECT_TRUE(map.m_EndScroll);
    EXPECT_NEAR(rootZ(map), -6, 1e-3);
    EXPECT_EQ(map.GetSpeed(), Vector3());
}

TEST_F(MapEntryTest, PauseAndDirectionChanges) {
    mbMapEntry& map = makeMap();
    map.m_UseTimeLine = true;
    map.m_EndLine = 100;
    map._Start();
    map.m_LoadDone = true;
    map.PauseScroll(true);
    seconds(1);
    EXPECT_EQ(rootZ(map), 0);
    EXPECT_EQ(map.m_LapTime, 0);  // held: the lap time stands still too
    EXPECT_EQ(map.GetSpeed(), Vector3());
    map.PauseScroll(false);
    // A zero duration turns the map at once, with no frame stepped in between.
    map.ChangeMoveDirection(3, 5, 0, 0);
    EXPECT_EQ(map.m_Speed, Vector3(5, 0, 0));
    EXPECT_EQ(map.m_CurrentSpeed, 5);
    // Over a second, half-way after half a second.
    map.ChangeMoveDirection(0, 5, 1, 0);
    seconds(0.5f);
    EXPECT_NEAR(map.m_Speed.x, 2.5f, 0.1f);
    EXPECT_NEAR(map.m_Speed.z, 2.5f, 0.1f);
    // 1.1 s in all outlasts the one-second blend, so the speed must equal the target exactly.
    seconds(0.6f);
    EXPECT_EQ(map.m_Speed, Vector3(0, 0, 5));
    EXPECT_EQ(mbMapEntry::MoveDirection(1, 2), Vector3(0, 0, -2));
    EXPECT_EQ(mbMapEntry::MoveDirection(2, 2), Vector3(-2, 0, 0));
    EXPECT_EQ(mbMapEntry::MoveDirection(7, 2), Vector3(0, 0, 2));
}

TEST_F(MapEntryTest, TheMapWaitsForTheSpawnManagersLoading) {
    mbMapEntry& map = makeMap();
    map.m_ScrollSpeed = 10;
    map._Start();
    seconds(1);
    EXPECT_EQ(map.m_LapTime, 0);
    EXPECT_EQ(rootZ(map), 0);
}

}  // namespace
}  // namespace Braxo::Play::BattleTesting
