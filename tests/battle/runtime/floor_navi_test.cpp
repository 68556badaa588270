#include <gtest/gtest.h>

#include <tuple>

#include "battle/runtime/floor_navi.h"
#include "battle/runtime/map_entry.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "runtime_fixture.h"

namespace Braxo::Play::BattleTesting {
namespace {

// Triangles of a floor, each given by its three corners on the floor plane.
struct Tri {
    Vector3 a, b, c;
};

class FloorNaviTest : public RuntimeTest {
  protected:
    FloorNaviTest() {
        GameObject::create("Pos", &GameObject::create("Map")->transform());
        map = GameObject::create("Stage")->addComponent<mbMapEntry>();
    }
    ~FloorNaviTest() override { templates.clear(); }

    // A part template whose "collision" child carries the triangles.
    Ref<GameObject> partTemplate(const std::vector<Tri>& tris, std::vector<Color32> colors = {}) {
        auto part = GameObject::createTemplate("Part");
        auto floor = GameObject::create("collision", &part->transform());
        auto mesh = Mesh::create();
        std::vector<Vector3> vertices;
        std::vector<uint32_t> indices;
        for (const Tri& t : tris)
            for (Vector3 v : {t.a, t.b, t.c}) {
                indices.push_back(static_cast<uint32_t>(vertices.size()));
                vertices.push_back(v);
            }
        mesh->setVertices(vertices);
        if (!colors.empty()) mesh->setColors(colors);
        mesh->setTriangles(indices);
        meshes.push_back(mesh);
        floor->addComponent<MeshHolder>()->setSharedMesh(mesh);
        templates.push_back(part);
        return part;
    }

    // Reads kind 0 from a template, as the map does when it builds its parts.
    mbFloorNavi& readKind0(const Ref<GameObject>& part, bool timeline = false) {
        map->m_UseTimeLine = timeline;
        map->m_Size = 1;
        map->m_SizeX = timeline ? 1 : 0;
        map->m_Index = {0};
        navi = map->gameObject().addComponent<mbFloorNavi>();
        navi->Init(1);
        map->m_PartsOrgs = {part};
        navi->CheckMap(0);
        return *navi;
    }

    static Tri square(float x0, float z0, float x1, float z1, float y, bool second) {
        return second ? Tri{{x1, y, z1}, {x1, y, z0}, {x0, y, z0}}
                      : Tri{{x0, y, z0}, {x0, y, z1}, {x1, y, z1}};
    }

    Ref<mbMapEntry> map;
    Ref<mbFloorNavi> navi;
    std::vector<std::shared_ptr<GameObject>> templates;
    std::vector<std::shared_ptr<Mesh>> meshes;
};

TEST_F(FloorNaviTest, TheTreeSplitsAtTheMidpointOfTheCentres) {
    // Four small triangles along x with centres 0, 1, 2 and 10.
    std::vector<Tri> tris;
    for (float cx : {0.0f, 1.0f, 2.0f, 10.0f})
        tris.push_back({{cx - 0.2f, 0, -0.2f}, {cx + 0.2f, 0, -0.2f}, {cx, 0, 0.4f}});
    mbFloorNavi& floor = readKind0(partTemplate(tris));
    const cFloorNavi& kind = floor.m_FloorNavi[0];
    ASSERT_EQ(kind.m_NodeIndex, 7);  // n leaves use 2n - 1 nodes
    const cCollisionNode& root = kind.m_Nodes[0];
    EXPECT_EQ(root.m_Type, cCollisionNode::eType::NODE);
    // mid = 5 sends three left, which is numObj - 1, so the split becomes two and two.
    const cCollisionNode& left = kind.m_Nodes[static_cast<size_t>(root.m_LeftIdx)];
    const cCollisionNode& right = kind.m_Nodes[static_cast<size_t>(root.m_RightIdx)];
    EXPECT_LT(left.m_AABB.xMax(), 1.5f);
    EXPECT_GT(right.m_AABB.xMin(), 1.5f);
    for (int i = 0; i < kind.m_NodeIndex; ++i)
        if (kind.m_Nodes[static_cast<size_t>(i)].m_Type == cCollisionNode::eType::LEAF)
            EXPECT_EQ(kind.m_Nodes[static_cast<size_t>(i)].m_Num, 1);
    // Every triangle is found again through the tree.
    int tri = -1;
    for (float cx : {0.0f, 1.0f, 2.0f, 10.0f})
        EXPECT_TRUE(floor.GetFloor0(0, Vector3(cx, 0, 0), mbFloorNavi::eCheckType::WALKING_TYPE, 0.01f, tri))
            << cx;
    EXPECT_FALSE(floor.GetFloor0(0, Vector3(5, 0, 0), mbFloorNavi::eCheckType::WALKING_TYPE, 0.01f, tri));
    EXPECT_EQ(tri, -1);
}

TEST_F(FloorNaviTest, OneAndTwoTriangles) {
    mbFloorNavi& one = readKind0(partTemplate({{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}}));
    EXPECT_EQ(one.m_FloorNavi[0].m_Nodes[0].m_Type, cCollisionNode::eType::LEAF);
    EXPECT_EQ(one.m_FloorNavi[0].m_Nodes[0].m_Num, 1);

    mbFloorNavi& two =
        readKind0(partTemplate({{{5, 0, 0}, {6, 0, 0}, {5, 0, 1}}, {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}}));
    const cFloorNavi& kind = two.m_FloorNavi[0];
    const cCollisionNode& left = kind.m_Nodes[static_cast<size_t>(kind.m_Nodes[0].m_LeftIdx)];
    // The triangle with the smaller centre goes left.
    EXPECT_EQ(kind.m_LeafIndex[static_cast<size_t>(left.m_Idx)], 1);
}

TEST_F(FloorNaviTest, HeightClassesAndTheDefaultFloor) {
    // Ground, a wall and a hole side by side, coloured for the floor attribute.
    std::vector<Tri> tris = {square(-3, -1, -1, 1, 0, false), square(-1, -1, 1, 1, 0.5f, false),
                             square(1, -1, 3, 1, -0.5f, false)};
    std::vector<Color32> colors(9, Color32(255, 255, 255));
    colors[6] = Color32(255, 0, 0);
    mbFloorNavi& floor = readKind0(partTemplate(tris, colors));
    using eCheckType = mbFloorNavi::eCheckType;
    struct Case {
        float x;
        eCheckType mode;
        bool found;
    };
    const Case cases[] = {
        {-2.5f, eCheckType::WALKING_TYPE, true},   {-0.5f, eCheckType::WALKING_TYPE, false},
        {2.5f, eCheckType::WALKING_TYPE, false},   {2.5f, eCheckType::FLOATING_TYPE, true},
        {-0.5f, eCheckType::FLOATING_TYPE, false}, {-0.5f, eCheckType::WALL_TYPE, true},
        {-2.5f, eCheckType::WALL_TYPE, false},     {-0.5f, eCheckType::UNCONDITIONAL_TYPE, true},
    };
    for (const Case& c : cases) {
        int tri = -1;
        EXPECT_EQ(floor.GetFloor0(0, Vector3(c.x, 0, 0.8f), c.mode, 0.01f, tri), c.found)
            << c.x << " " << static_cast<int>(c.mode);
    }
    EXPECT_EQ(floor.m_FloorNavi[0].m_FloorLeaf[2].m_Color, Color32(255, 0, 0));

    // A template without a floor mesh is one flat rectangle across the field.
    auto bare = GameObject::createTemplate("Bare");
    templates.push_back(bare);
    mbFloorNavi& flat = readKind0(bare, true);
    const cFloorNavi& kind = flat.m_FloorNavi[0];
    EXPECT_EQ(kind.m_LeafNum, 2);
    EXPECT_EQ(kind.m_FloorLeaf[0].m_WalkEdge, 2);
    EXPECT_EQ(kind.m_FloorLeaf[1].m_FlyEdge, 4);
    EXPECT_FLOAT_EQ(kind.m_Nodes[0].m_AABB.xMin(), -12.584f - 0.02f);
    int tri = -1;
    EXPECT_TRUE(flat.GetFloor0(0, Vector3(12, 0, 24), eCheckType::WALKING_TYPE, 0.01f, tri));
    EXPECT_FALSE(kind.m_ObstacleObj);
}

// The capsules the wall scan makes, as (centre x, height) of the row at z.
std::vector<std::pair<float, float>> capsulesOfRow(const GameObject& obstacle, float z) {
    std::vector<std::pair<float, float>> out;
    for (auto& capsule : obstacle.getComponents<CapsuleCollider>())
        if (std::fabs(capsule->center().z - z) < 0.01f)
            out.emplace_back(capsule->center().x, capsule->height());
    return out;
}

TEST_F(FloorNaviTest, WallRunsBecomeCapsules) {
    // Ground everywhere, with a raised strip from x -3.5 to -1.5 over the row z = -0.02.
    std::vector<Tri> tris = {square(-20, -26, 20, -0.5f, 0, false), square(-20, -26, 20, -0.5f, 0, true),
                             square(-3.5f, -0.5f, -1.5f, 0.5f, 0.5f, false),
                             square(-3.5f, -0.5f, -1.5f, 0.5f, 0.5f, true)};
    mbFloorNavi& floor = readKind0(partTemplate(tris));
    ASSERT_TRUE(floor.m_FloorNavi[0].m_ObstacleObj);
    // Cells -3 and -2 are walls, -1 is not: one capsule from -3 to -1.
    auto row = capsulesOfRow(*floor.m_FloorNavi[0].m_ObstacleObj, -0.02f);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_FLOAT_EQ(row[0].first, -2);
    EXPECT_FLOAT_EQ(row[0].second, 2);
    EXPECT_EQ(floor.m_FloorNavi[0].m_ObstacleObj->getComponents<CapsuleCollider>().front()->radius(), 1.5f);
}

TEST_F(FloorNaviTest, AWallAtTheRightBorderKeepsItsCapsule) {
    // Timeline mode: the cells of a row run -12.584, ..., 12.416 and never reach the border.
    std::vector<Tri> tris = {square(10.9f, -0.5f, 13, 0.5f, 0.5f, false),
                             square(10.9f, -0.5f, 13, 0.5f, 0.5f, true)};
    mbFloorNavi& floor = readKind0(partTemplate(tris), true);
    ASSERT_TRUE(floor.m_FloorNavi[0].m_ObstacleObj);
    auto row = capsulesOfRow(*floor.m_FloorNavi[0].m_ObstacleObj, -0.02f);
    ASSERT_EQ(row.size(), 1u);
    // Wall cells 11.416 and 12.416: the run closes at the last cell, from its own start.
    EXPECT_NEAR(row[0].first, 11.916f, 1e-3);
    EXPECT_NEAR(row[0].second, 1, 1e-3);
}

// Where a move ends, worked by hand on one placed part at the origin: ground from x -3 to -1 and
// from 1 to 3 (z -1 to 1) with a hole between them, and a wall behind all three (z 1 to 3). Each
// square is two triangles split along its diagonal from (x0, z0) to (x1, z1).
TEST_F(FloorNaviTest, WhereAMoveEnds) {
    std::vector<Tri> tris;
    for (auto [x0, x1, y] : {std::tuple{-3.0f, -1.0f, 0.0f}, {-1.0f, 1.0f, -0.5f}, {1.0f, 3.0f, 0.0f}})
        for (bool second : {false, true}) tris.push_back(square(x0, -1, x1, 1, y, second));
    for (bool second : {false, true}) tris.push_back(square(-3, 1, 3, 3, 0.5f, second));
    std::vector<Color32> colors(tris.size() * 3, Color32(255, 255, 255));
    for (int v = 12; v < 15; ++v) colors[static_cast<size_t>(v)] = Color32(255, 0, 0);  // water on tri 4
    mbFloorNavi& floor = readKind0(partTemplate(tris, colors), true);
    auto placed = GameObject::create("Part0");
    map->m_PartsObj = {placed};
    floor.m_MapEntry = map;
    floor.m_MapXMin = floor.m_MapXMax = floor.m_MapZMin = floor.m_MapZMax = 0;

    using eCheckType = mbFloorNavi::eCheckType;
    constexpr eCheckType WALK = eCheckType::WALKING_TYPE, FLY = eCheckType::FLOATING_TYPE;
    struct Case {
        const char* what;
        Vector3 from, to;
        eCheckType mode;
        float radius;
        Vector3 ends;
    };
    const Case cases[] = {
        {"a short move on the ground", {-2, 0, -0.5f}, {-2.5f, 0, 0}, WALK, 1, {-2.5f, 0, 0}},
        // Only the start is on the floor: the slide on its triangle (-1,1), (-1,-1), (-3,-1) uses
        // the first edge crossed, x = -1, and projects the target onto it.
        {"walking into the hole stops at its edge", {-2, 0, -0.5f}, {0, 0, -0.5f}, WALK, 1, {-1, 0, -0.5f}},
        {"a slanted move into it slides along the edge",
         {-2, 0, -0.5f},
         {0, 0, 0.5f},
         WALK,
         1,
         {-1, 0, 0.5f}},
        {"flying passes over the hole", {-2, 0, -0.5f}, {0, 0, -0.5f}, FLY, 1, {0, 0, -0.5f}},
        // Both ends on the ground, 4 apart: the step at x = 0 fails and the slide starts from the
        // step at x = -1.
        {"a long move across the hole stops at it",
         {-2, 0, -0.5f},
         {2, 0, -0.5f},
         WALK,
         0.3f,
         {-1, 0, -0.5f}},
        // The slide on (1,-1), (1,1), (3,1) crosses its edge z = 1 at x = 2.
        {"flying into the wall stops at it", {2, 0, 0.5f}, {2, 0, 2}, FLY, 1, {2, 0, 1}},
        {"walking into the wall the same", {2, 0, 0.5f}, {2, 0, 2}, WALK, 1, {2, 0, 1}},
        // Off the floor: the nearest ground within 2.7 (1.8 x 1.5 x the radius) is the edge x = 1
        // of the right-hand ground, the point found lies 0.5 inside it, and the slide from there
        // back toward the hole stops at the edge.
        {"an object in the hole is put back on the ground",
         {0.3f, 0, -0.5f},
         {0.5f, 0, -0.5f},
         WALK,
         1,
         {1, 0, -0.5f}},
        {"... unless no ground is in reach",
         {0.3f, 0, -0.5f},
         {0.5f, 0, -0.5f},
         WALK,
         0.1f,
         {0.3f, 0, -0.5f}},
    };
    for (const Case& c : cases) {
        int cacheMap = -1, cacheTri = -1;
        Vector3 end = floor.GetFloor(c.from, c.to, c.mode, c.radius, cacheMap, cacheTri);
        EXPECT_NEAR(end.x, c.ends.x, 1e-4f) << c.what;
        EXPECT_NEAR(end.y, c.ends.y, 1e-4f) << c.what;
        EXPECT_NEAR(end.z, c.ends.z, 1e-4f) << c.what;
    }

    // The nearest floor, a point 0.5 inside the nearest edge (x = 1 of triangle 4), and the
    // attribute of the triangle it leaves in the cache.
    int cacheMap = -1, cacheTri = -1;
    Vector3 nearest;
    ASSERT_TRUE(floor.GetNearestFloor(Vector3(0.3f, 0, -0.5f), WALK, 1, cacheMap, cacheTri, nearest));
    EXPECT_NEAR(nearest.x, 1.5f, 1e-4f);
    EXPECT_NEAR(nearest.z, -0.5f, 1e-4f);
    EXPECT_EQ(cacheMap, 0);
    EXPECT_EQ(cacheTri, 4);
    EXPECT_EQ(floor.GetFloorAttribute(cacheMap, cacheTri), Color32(255, 0, 0));
    EXPECT_EQ(floor.GetFloorAttribute(0, -1), Color32(255, 255, 255)) << "no triangle cached: white";
    EXPECT_EQ(floor.GetFloorAttribute(1, 0), Color32(255, 255, 255)) << "no such cell: white";
    EXPECT_FALSE(floor.GetNearestFloor(Vector3(0.3f, 0, -0.5f), WALK, 0.1f, cacheMap, cacheTri, nearest));
    EXPECT_EQ(cacheTri, -1);

    // A point just outside an edge counts within the tolerance: 0.004 beyond x = -1 of triangle 1,
    // whose edge there is 2 long, needs a room above 0.008.
    EXPECT_TRUE(floor.TestLeaf(0, 1, Vector2(-0.996f, -0.5f), 0.01f));
    EXPECT_FALSE(floor.TestLeaf(0, 1, Vector2(-0.996f, -0.5f), 0.006f));
}

TEST(FloorNaviPacking, PositionsPackIntoThirtyTwoBits) {
    Vector3 p(1.5f, -0.25f, -3.75f);
    uint32_t packed = mbFloorNavi::ConvVector3ToUint(p);
    EXPECT_EQ(mbFloorNavi::ConvUintToVector3(packed), p);
    EXPECT_EQ(mbFloorNavi::ConvVector3ToUint(Vector3(0.001953125f, 0, 0)), 0u);  // half a step: to even
    EXPECT_EQ(mbFloorNavi::Pair(1, 2), 0x0000000200000001ull);
}

}  // namespace
}  // namespace Braxo::Play::BattleTesting
