// Tile holes on the floor of the map parts they lie on: the snap onto a part's tile grid and the
// floor tiles taken out, cell by cell, from each part the hole overlaps.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "battle/gimmicks/generate.h"
#include "battle/gimmicks/gimmick_action_026.h"
#include "battle/runtime/map_entry.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play {
namespace {

constexpr float CELL_X = 2.734375f;   // the tile area (0.875 of 25) over eight columns
constexpr float CELL_Z = 3.125f;      // 50 over sixteen rows
constexpr float GRID_LEFT = -10.75f;  // from a part's centre

class TileHole : public ::testing::Test {
  protected:
    Engine engine;
    Ref<GameObject> root = GameObject::create("Pos", &GameObject::create("Map")->transform());
    Ref<mbMapEntry> map = GameObject::create("Stage")->addComponent<mbMapEntry>();

    void SetUp() override { map->_Start(); }

    // A map part at `centre` whose floor "Mesh" is made of tiles: the strips beside the tile area,
    // eight columns and sixteen rows, two triangles a tile.
    Ref<GameObject> part(Vector3 centre, const char* floorName = "Mesh") {
        auto p = GameObject::create("Part", &root->transform());
        p->transform().setPosition(centre);
        auto floor = GameObject::create(floorName, &p->transform());
        std::vector<float> xs = {-12.5f, GRID_LEFT};
        for (int k = 1; k <= 8; ++k) xs.push_back(GRID_LEFT + CELL_X * static_cast<float>(k));
        xs.push_back(12.5f);
        std::vector<Vector3> vertices;
        std::vector<uint32_t> triangles;
        const uint32_t across = static_cast<uint32_t>(xs.size());
        for (int j = 0; j <= 16; ++j)
            for (float x : xs) vertices.push_back({x, 0, -25 + CELL_Z * static_cast<float>(j)});
        for (uint32_t j = 0; j < 16; ++j)
            for (uint32_t i = 0; i + 1 < across; ++i) {
                const uint32_t a = j * across + i, b = a + 1, c = a + across, d = c + 1;
                triangles.insert(triangles.end(), {a, c, b, b, c, d});
            }
        auto mesh = std::make_shared<Mesh>();
        mesh->setVertices(vertices);
        mesh->setTriangles(triangles);
        floor->addComponent<MeshHolder>()->setSharedMesh(Ref<Mesh>(mesh));
        meshes.push_back(mesh);
        return p;
    }

    Ref<mbGimmickAction026> hole(Vector3 at, std::vector<float> codes, bool cuts = true) {
        auto object = GameObject::create("Hole");
        object->transform().setPosition(at);
        auto gimmick = object->addComponent<mbGimmickAction026>();
        auto builder = GameObject::create("Builder", &object->transform())->addComponent<mbGenerate>();
        builder->m_Size = {CELL_X, 1, CELL_Z};
        builder->m_Hole = cuts;
        gimmick->SetParams(codes);
        return gimmick;
    }

    // The cells (column, row) of `p`'s floor that lost their tiles, counted from the part's tile
    // grid whose near row lies `baseRow` rows above the part's near edge.
    static std::set<std::pair<int, int>> cutCells(const Ref<GameObject>& p, int baseRow) {
        auto holder = p->transform().find("Mesh")->gameObject().getComponent<MeshHolder>();
        auto mesh = holder->mesh();
        std::set<std::pair<int, int>> present;
        const auto& v = mesh->vertices();
        const auto& t = mesh->triangles(0);
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            const Vector3 c = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) * (1.0f / 3);
            present.insert({static_cast<int>(std::floor((c.x - GRID_LEFT) / CELL_X)),
                            static_cast<int>(std::floor((c.z + 25) / CELL_Z)) - baseRow});
        }
        std::set<std::pair<int, int>> cut;
        for (int column = -1; column <= 8; ++column)
            for (int row = -baseRow; row < 16 - baseRow; ++row)
                if (!present.count({column, row})) cut.insert({column, 7 - row});
        return cut;
    }

    std::vector<std::shared_ptr<Mesh>> meshes;
};

TEST_F(TileHole, SnapsOntoTheTileRowsAndCutsItsCells) {
    auto p = part({0, 0, 0});
    // 1.6 rows above the near edge snaps to row line 2, whatever the hole's own x.
    auto h = hole({4, 0, -25 + 1.6f * CELL_Z}, {257, 0, 0, 0});
    EXPECT_FLOAT_EQ(h->transform().position().x, GRID_LEFT);
    EXPECT_FLOAT_EQ(h->transform().position().y, mbGimmickAction026::FLOOR_Y);
    EXPECT_NEAR(h->transform().position().z, -25 + 2 * CELL_Z, 1e-4);
    // Code 1 = 1 + 256: column 0 of the far row and of the row after it. The strip beside the
    // grid and the row below it keep their tiles.
    EXPECT_EQ(cutCells(p, 2), (std::set<std::pair<int, int>>{{0, 0}, {0, 1}}));
    // The shared mesh is left as it was.
    EXPECT_EQ(meshes[0]->triangles(0).size(), 320u * 3);

    // 1.4 rows up snaps to row line 1; code 4 = 65535 takes out both near rows across.
    auto q = part({40, 0, 0});
    auto k = hole({40, 0, -25 + 1.4f * CELL_Z}, {0, 0, 0, 65535});
    EXPECT_NEAR(k->transform().position().z, -25 + CELL_Z, 1e-4);
    std::set<std::pair<int, int>> rows;
    for (int column = 0; column < 8; ++column) rows.insert({column, 6}), rows.insert({column, 7});
    EXPECT_EQ(cutCells(q, 1), rows);
}

TEST_F(TileHole, CutsNothingWithoutAPatternAHoleOrAFloorOfItsNames) {
    struct Case {
        const char* floorName;
        std::vector<float> codes;
        bool cuts;
        bool snaps;
    };
    const Case cases[] = {
        {"Mesh", {0, 0, 0, 0}, true, true},
        {"Quad", {255, 0, 0, 0}, false, true},
        {"Ground", {255, 0, 0, 0}, true, false},
    };
    float x = 0;
    for (const Case& c : cases) {
        auto p = part({x, 0, 0}, c.floorName);
        auto h = hole({x + 1, 0, 0}, c.codes, c.cuts);
        EXPECT_EQ(h->transform().position().x, c.snaps ? x + GRID_LEFT : x + 1) << c.floorName;
        auto holder = p->transform().children()[0]->gameObject().getComponent<MeshHolder>();
        EXPECT_FALSE(holder->ownsMesh() && holder->mesh()->triangles(0).size() != 320u * 3) << c.floorName;
        x += 40;
    }
}

// A hole reaching into the part above is cut there on the same grid: its far row lies in the far
// part, its near row in the near one, where its pits are.
TEST_F(TileHole, AHoleOverTwoPartsCutsBothOnTheGridItSnappedTo) {
    auto near = part({0, 0, 0});
    auto far = part({0, 0, 50});
    // 20 units up the near part is 14.4 rows: the grid starts at the near part's row line 14, two
    // rows below the far part's near edge.
    auto h = hole({0, 0, 20}, {255, 0, 0, 255});
    std::set<std::pair<int, int>> row0, row6;
    for (int column = 0; column < 8; ++column) row0.insert({column, 0}), row6.insert({column, 6});
    EXPECT_EQ(cutCells(near, 14), row6);
    EXPECT_EQ(cutCells(far, -2), row0);
    EXPECT_NEAR(h->transform().position().z, 18.75f, 1e-4);
}

}  // namespace
}  // namespace Braxo::Play
