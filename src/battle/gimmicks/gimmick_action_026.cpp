#include "battle/gimmicks/gimmick_action_026.h"

#include <algorithm>
#include <cmath>

#include "battle/gimmicks/generate.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/map_entry.h"
#include "engine/base/numbers.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

namespace {

constexpr float PART_WIDTH = 25;  // a map part's floor, world units
constexpr float PART_DEPTH = 50;
constexpr float CENTROID = 0.33333f;

struct HoleTuning {
    Rect area{0.07f, 0, 0.875f, 1};
    std::vector<std::string> meshNames{"Mesh", "Quad"};
    int gridZ = 16;
};

HoleTuning holeTuning() {
    HoleTuning t;
    auto party = mbPlayerMan::Instance();
    if (party && party->gimmick()) {
        t.area = party->gimmick()->TILE_HOLE_AREA;
        t.meshNames = party->gimmick()->TILE_HOLE_MESH_NAMES;
        t.gridZ = std::max(1, party->gimmick()->TILE_HOLE_GRID_Z);
    }
    return t;
}

// Keeps the triangles whose centroid falls outside the hole's cells.
void cutFloor(GameObject& floor, const mbGenerate& builder, float x0, float z0) {
    auto holder = floor.getComponent<MeshHolder>().get();
    if (!holder || !holder->sharedMesh()) return;
    auto mesh = holder->mesh();
    if (!mesh) return;
    const auto& vertices = mesh->vertices();
    const Transform& carry = floor.transform();
    const float cellX = builder.m_Size.x, cellZ = builder.m_Size.z;
    for (int sub = 0; sub < std::max(1, mesh->subMeshCount()); ++sub) {
        const std::vector<uint32_t>& triangles = mesh->triangles(sub);
        std::vector<uint32_t> kept;
        kept.reserve(triangles.size());
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            Vector3 c =
                (vertices[triangles[i]] + vertices[triangles[i + 1]] + vertices[triangles[i + 2]]) * CENTROID;
            c = carry.transformPoint(c);
            // Whole cells counted down from the grid's corner: a tile just left of the grid or just
            // below it lies outside the hole, not in its first column or its nearest row.
            int column = cellX != 0 ? toInt(std::floor((c.x - x0) / cellX)) : 0;
            int row = 7 - (cellZ != 0 ? toInt(std::floor((c.z - z0) / cellZ)) : 0);
            if (builder.Check(column, row)) continue;
            kept.insert(kept.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
        }
        if (kept.size() != triangles.size()) mesh->setTriangles(std::move(kept), sub);
    }
}

}  // namespace

void mbGimmickAction026::SetParams(const std::vector<float>& vals) {
    auto builder = getComponentInChildren<mbGenerate>(true).get();
    if (!builder) return;
    builder->m_Pattern.resize(mbGenerate::PAT_NUM, 0);
    for (size_t i = 0; i < size_t(mbGenerate::PAT_NUM); ++i) builder->m_Pattern[i] = toInt(Param(vals, i));
    auto map = mbMapEntry::Instance();
    auto root = map ? map->m_MapRoot.get() : nullptr;
    if (!root) return;
    const HoleTuning tuning = holeTuning();
    const Vector3 start = transform().position();
    const Rect hole{start.x, start.z, 8 * builder->m_Size.x, 8 * builder->m_Size.z};
    const float rowHeight = tuning.area.height / float(tuning.gridZ);
    // The hole snaps once, onto the grid of the first part it lies on, and every floor it overlaps
    // is cut against that one grid: a part further up would clamp its own snap to its near edge,
    // and its cut would then open the floor where the hole's pits and walls are not.
    bool snapped = false;
    float x = start.x, z = start.z;
    for (Transform* part : root->transform().children()) {
        Vector3 m = part->position();
        Rect r{m.x - PART_WIDTH / 2, m.z - PART_DEPTH / 2, PART_WIDTH, PART_DEPTH};
        if (!r.overlaps(hole)) continue;
        for (Transform* child : part->children()) {
            const std::string& name = child->gameObject().name();
            if (std::find(tuning.meshNames.begin(), tuning.meshNames.end(), name) == tuning.meshNames.end())
                continue;
            if (!snapped) {
                x = r.xMin() + PART_WIDTH * tuning.area.xMin();
                int g = rowHeight > 0 ? roundEvenToInt((start.z - r.yMin()) / (rowHeight * PART_DEPTH)) : 0;
                z = r.yMin() + PART_DEPTH * clamp01(rowHeight * float(g) + tuning.area.yMin());
                transform().setPosition({x, FLOOR_Y, z});
                snapped = true;
            }
            if (builder->m_Hole) cutFloor(child->gameObject(), *builder, x, z);
        }
    }
}

void mbGimmickAction026::onUpdate() {
    DriftWithMap();
    CheckVisible();
}

}  // namespace Braxo::Play
