// Reading the floor meshes of the part kinds into triangle trees, the wall obstacles, and the
// visible range of placed parts.
#include "battle/runtime/floor_navi.h"

#include "battle/collision/info.h"
#include "battle/collision/obstacle.h"
#include "battle/gimmicks/gimmick_action_001.h"
#include "battle/party/calc.h"
#include "battle/runtime/battle_links.h"
#include "battle/runtime/map_entry.h"
#include "engine/base/format.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"

namespace Braxo::Play {

namespace {

// Turns the collision mesh of each part kind into a bounding tree of triangles, then tracks which
// placed parts are on screen and places wall obstacles for them. Init sizes the table and has to
// run before CheckMap, which fills one kind at a time: vertices, tree, and last the obstacle
// template, which is found by querying that tree. Each frame onUpdate moves the visible range,
// along a strip or over a grid depending on m_UseTimeLine. Trees stay in the part's own space and
// are shifted by the part's position when tested. The y axis of a Rect stands for z throughout.
mbFloorNavi* s_FloorNavi = nullptr;

constexpr float WALL_Y = 0.1f;  // a vertex above this stands as a wall
constexpr float CAPSULE_RADIUS = 1.5f;
constexpr float OBSTACLE_PARK_Z = -1000;
// Used as minimum with its negative as maximum, which gives an inside-out box that overlaps
// nothing within the field.
constexpr float EMPTY_AABB = 999.99f;
// Start values for a min/max search over cells. If no cell is found the minimum stays above the
// maximum, and that is how an empty range is recognised; it needs column and row numbers below
// 1000.
constexpr int EMPTY_RANGE_MIN = 1000, EMPTY_RANGE_MAX = -1000;
constexpr size_t OBSTACLE_NAME_LENGTH = 16;  // "Obstacle" + kind, column and row as "00_00_00"
constexpr uint8_t DEFAULT_EDGE_1 = 2, DEFAULT_EDGE_2 = 4;

cCollisionNode newNode() {
    cCollisionNode node;
    node.m_Type = cCollisionNode::eType::NODE;
    node.m_Num = 1;
    return node;
}

// Widens the rectangle by the margin on all four sides, so its width and height grow by twice the
// margin.
Rect grow(Rect r, float margin) {
    return Rect::minMax(r.xMin() - margin, r.yMin() - margin, r.xMax() + margin, r.yMax() + margin);
}

// The comparisons include equality, so rectangles that only touch at an edge count as overlapping.
bool overlaps(const Rect& a, const Rect& b) {
    return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}

}  // namespace

mbFloorNavi* mbFloorNavi::Instance() {
    return s_FloorNavi;
}

void mbFloorNavi::describe(Type<mbFloorNavi>& type) {
    type.field("XMIN", &mbFloorNavi::XMIN);
    type.field("XMAX", &mbFloorNavi::XMAX);
}

// Throws away all floors read so far. CheckMap ignores an id at or above num, and a negative num
// gives an empty table.
void mbFloorNavi::Init(int num) {
    m_FloorNavi.assign(static_cast<size_t>(std::max(num, 0)), cFloorNavi());
    s_FloorNavi = this;
}

void mbFloorNavi::CheckMap(int id) {
    auto* map = mbMapEntry::Instance();
    if (!map) map = getComponent<mbMapEntry>().get();
    if (!map || id < 0 || static_cast<size_t>(id) >= m_FloorNavi.size()) return;
    m_MapEntry = Ref<mbMapEntry>(map);
    // The x limits depend on the map's mode and must be set before the mesh is read, because the
    // default floor and the wall scan below both use them.
    XMIN = map->m_UseTimeLine ? XMIN_TL : XMIN_DEF;
    XMAX = map->m_UseTimeLine ? XMAX_TL : XMAX_DEF;
    if (static_cast<size_t>(id) >= map->PartsOrgs().size()) return;
    const auto& org = map->PartsOrgs()[static_cast<size_t>(id)];
    if (!org) return;
    cFloorNavi& floor = m_FloorNavi[static_cast<size_t>(id)];
    bool anyWall = false;
    // If several children carry the collision name, each replaces the data of the one before and
    // the last with vertices wins. That is why anyWall is reset for each mesh.
    for (auto& holder : org->getComponentsInChildren<MeshHolder>(true)) {
        if (holder->gameObject().name() != COLLISION_NAME) continue;
        auto mesh = holder->sharedMesh();
        if (!mesh || mesh->vertices().empty()) continue;
        Transform& t = holder->transform();
        Transform& root = org->transform();
        floor.m_Vertices.clear();
        anyWall = false;
        for (Vector3 v : mesh->vertices()) {
            // Goes from the mesh's space to the world and back into the part's root, so offsets
            // and scales of the child are already in the vertices. Later a placed part only has to
            // add its position.
            Vector3 p = root.inverseTransformPoint(t.transformPoint(v));
            if (p.y > WALL_Y) anyWall = true;
            floor.m_Vertices.push_back(p);
        }
        const auto& triangles = mesh->triangles();
        floor.m_Triangles.assign(triangles.begin(), triangles.end());
        int leaves = static_cast<int>(floor.m_Triangles.size() / 3);
        floor.m_FloorLeaf.assign(static_cast<size_t>(leaves), cFloorLeaf());
        floor.m_LeafIndex.resize(static_cast<size_t>(leaves));
        for (int i = 0; i < leaves; ++i) floor.m_LeafIndex[static_cast<size_t>(i)] = i;
        floor.m_LeafNum = leaves;
        // A binary tree with n leaves has 2n - 1 nodes: 3 triangles need 3 + 2 = 5. A single
        // triangle gets 2 entries, of which only the root is used.
        floor.m_NodeNum = leaves + std::max(leaves - 1, 1);
        floor.m_Nodes.assign(static_cast<size_t>(floor.m_NodeNum), newNode());
        const auto& colors = mesh->colors();
        for (int i = 0; i < leaves; ++i) {
            cFloorLeaf& leaf = floor.m_FloorLeaf[static_cast<size_t>(i)];
            // The index is kept in 16 bits, so a mesh can have at most 32768 triangles.
            leaf.m_Triangle = static_cast<int16_t>(i);
            int first = floor.m_Triangles[static_cast<size_t>(i * 3)];
            // A triangle takes the colour of its first corner; the other two are not looked at. A
            // mesh without colours leaves the leaf's default.
            if (static_cast<size_t>(first) < colors.size()) leaf.m_Color = colors[static_cast<size_t>(first)];
            float xmin = 1e30f, zmin = 1e30f, xmax = -1e30f, zmax = -1e30f;
            for (int k = 0; k < 3; ++k) {
                size_t vi = static_cast<size_t>(floor.m_Triangles[static_cast<size_t>(i * 3 + k)]);
                Vector3 p = vi < floor.m_Vertices.size() ? floor.m_Vertices[vi] : Vector3();
                xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
                zmin = std::min(zmin, p.z), zmax = std::max(zmax, p.z);
            }
            // The margin lets a point exactly on an edge fall into the boxes of the triangles on
            // both sides, so rounding opens no gap between them.
            leaf.m_AABB =
                Rect::minMax(xmin - ON_THE_LINE, zmin - ON_THE_LINE, xmax + ON_THE_LINE, zmax + ON_THE_LINE);
        }
        if (leaves > 0) {
            // Node 0 is the root and is passed to MakeBVTree directly, so 1 is the first free node
            // for children.
            floor.m_NodeIndex = 1;
            MakeBVTree(id, 0, 0, floor.m_LeafNum);
        }
    }
    floor.m_ObstacleObj = Ref<GameObject>();
    // Comes after the tree is built because the wall scan asks GetFloor0 for this same floor.
    if (floor.m_LeafNum > 0 && anyWall) buildObstacle(id);
    // Reached when no collision mesh with triangles was found. The kind then still has leaves,
    // which partOfCell demands before it accepts a cell.
    if (floor.m_LeafNum == 0) makeDefaultFloor(id);
}

void mbFloorNavi::makeDefaultFloor(int id) {
    cFloorNavi& floor = m_FloorNavi[static_cast<size_t>(id)];
    floor.m_Vertices = {Vector3(XMIN, 0, ZMIN), Vector3(XMAX, 0, ZMIN), Vector3(XMIN, 0, ZMAX),
                        Vector3(XMAX, 0, ZMAX)};
    // Both triangles share the diagonal from corner 0 to corner 3 and run in the same turning
    // direction.
    floor.m_Triangles = {0, 3, 1, 2, 3, 0};
    floor.m_FloorLeaf.assign(2, cFloorLeaf());
    Rect all = Rect::minMax(XMIN - ON_THE_LINE, ZMIN - ON_THE_LINE, XMAX + ON_THE_LINE, ZMAX + ON_THE_LINE);
    for (int i = 0; i < 2; ++i) {
        cFloorLeaf& leaf = floor.m_FloorLeaf[static_cast<size_t>(i)];
        leaf.m_Triangle = static_cast<int16_t>(i);
        leaf.m_WalkEdge = leaf.m_FlyEdge = i == 0 ? DEFAULT_EDGE_1 : DEFAULT_EDGE_2;
        leaf.m_AABB = all;
    }
    // Two leaves and their root make the three nodes. Both leaves have the same box, so their
    // centres tie and MakeBVTree keeps them in this order.
    floor.m_LeafIndex = {0, 1};
    floor.m_LeafNum = 2;
    floor.m_NodeNum = 3;
    floor.m_Nodes.assign(3, newNode());
    floor.m_NodeIndex = 1;
    MakeBVTree(id, 0, 0, 2);
}

// Scans the field in steps of 1 and covers each unbroken run of wall cells in a row with one
// capsule along x, instead of one collider per cell. The result is a template that the update
// functions copy to each placed part of this kind.
void mbFloorNavi::buildObstacle(int id) {
    auto obstacle = GameObject::createTemplate(format("Obstacle{0}", id));
    // Parked far off the field, so that the template itself does not stand in the way.
    obstacle->transform().setPosition(Vector3(0, 0, OBSTACLE_PARK_Z));
    int layer = Layers::fromName("Obstacle");
    if (layer >= 0) obstacle->setLayer(layer);
    auto info = obstacle->addComponent<mbInfo>();
    info->m_CollisionLayer = eCollisionLayer::MAP_GIMMICK;
    info->m_Comment = "見えない障害物";
    auto mover = obstacle->addComponent<mbGimmickAction001>();
    mover->m_ForceWillRender = true;
    mover->m_ActionTypeId = 1;
    mover->m_StageObj = object();
    obstacle->addComponent<mbObstacle>();

    int cacheTri = -1;
    for (float z = ZMIN; !(z > ZMAX); z += 1) {
        float runStart = XMIN;
        bool inRun = false;
        for (float x = XMIN; !(x > XMAX); x += 1) {
            bool wall = GetFloor0(id, Vector3(x, 0, z), eCheckType::WALL_TYPE, ON_THE_LINE, cacheTri);
            if (wall && !inRun) {
                runStart = x;
                inRun = true;
            }
            // A run still open at the row's last cell closes there, so that walls touching the
            // right border keep their capsule in both modes.
            bool lastCell = x + 1 > XMAX;
            if (inRun && (!wall || lastCell)) {
                auto capsule = obstacle->addComponent<CapsuleCollider>();
                // When a free cell ends the run, x is that cell and not the last wall. Walls at
                // -2, -1 and 0 with a free cell at 1 give centre -0.5 and height 3.
                capsule->setCenter(Vector3((x + runStart) / 2, 0, z));
                capsule->setDirection(Axis::X);
                capsule->setHeight(x - runStart);
                // The radius is larger than the row spacing of 1, so capsules of neighbouring rows
                // overlap and leave no slit between them.
                capsule->setRadius(CAPSULE_RADIUS);
                inRun = false;
            }
        }
    }
    // The reference has to be taken before the move below, which empties the local pointer.
    m_FloorNavi[static_cast<size_t>(id)].m_ObstacleObj = Ref<GameObject>(obstacle);
    m_ObstacleTemplates.push_back(std::move(obstacle));
}

// Here idx is a position in m_LeafIndex and not a triangle number. The box is built from the leaf
// boxes themselves, so the margin added here does not pile up from level to level.
void mbFloorNavi::CalcAABB(int id, int idx, int numObj, Rect& aabb) {
    const cFloorNavi& floor = m_FloorNavi[static_cast<size_t>(id)];
    if (numObj <= 0) {
        aabb = Rect::minMax(EMPTY_AABB, EMPTY_AABB, -EMPTY_AABB, -EMPTY_AABB);
        return;
    }
    float xmin = 1e30f, zmin = 1e30f, xmax = -1e30f, zmax = -1e30f;
    for (int j = 0; j < numObj; ++j) {
        const Rect& r =
            floor.m_FloorLeaf[static_cast<size_t>(floor.m_LeafIndex[static_cast<size_t>(idx + j)])].m_AABB;
        xmin = std::min(xmin, r.xMin()), xmax = std::max(xmax, r.xMax());
        zmin = std::min(zmin, r.yMin()), zmax = std::max(zmax, r.yMax());
    }
    aabb = grow(Rect::minMax(xmin, zmin, xmax, zmax), ON_THE_LINE);
}

// Builds the tree without recursion: the pending halves wait on m_StackBuff as node, first leaf
// and count. Splitting only reorders m_LeafIndex, so every node covers one contiguous stretch of
// it. Both buffers are members shared by all calls.
void mbFloorNavi::MakeBVTree(int id, int NodeIndex, int LeafIndex, int numObj) {
    if (numObj < 1) return;
    cFloorNavi& floor = m_FloorNavi[static_cast<size_t>(id)];
    if (m_StackBuff.size() < static_cast<size_t>(numObj) * 3)
        m_StackBuff.resize(static_cast<size_t>(numObj) * 3);
    if (m_Iv.size() < static_cast<size_t>(numObj)) m_Iv.resize(static_cast<size_t>(numObj));
    size_t top = 0;
    auto push = [&](int node, int first, int count) {
        if (m_StackBuff.size() < top + 3) m_StackBuff.resize(top + 3);
        m_StackBuff[top++] = node;
        m_StackBuff[top++] = first;
        m_StackBuff[top++] = count;
    };
    int node = NodeIndex, first = LeafIndex, count = numObj;
    while (true) {
        cCollisionNode& n = floor.m_Nodes[static_cast<size_t>(node)];
        CalcAABB(id, first, count, n.m_AABB);
        if (count < 2) {
            n.m_Type = cCollisionNode::eType::LEAF;
            n.m_Num = count;
            n.m_Idx = first;
        } else {
            n.m_Type = cCollisionNode::eType::NODE;
            // Splits across the longer side, by the centres of the leaf boxes; a square box is
            // split along z.
            bool alongX = n.m_AABB.width > n.m_AABB.height;
            float lowest = 1e30f, highest = -1e30f;
            for (int j = 0; j < count; ++j) {
                int leaf = floor.m_LeafIndex[static_cast<size_t>(first + j)];
                Vector2 c = floor.m_FloorLeaf[static_cast<size_t>(leaf)].m_AABB.center();
                float v = alongX ? c.x : c.y;
                // Values are copied out first because the partition below overwrites the same
                // stretch of m_LeafIndex from both ends.
                m_Iv[static_cast<size_t>(j)] = IndexValue(leaf, v);
                lowest = std::min(lowest, v);
                highest = std::max(highest, v);
            }
            int h;
            if (count == 2) {
                const IndexValue a = m_Iv[0], b = m_Iv[1];
                bool swap = b.value < a.value;
                floor.m_LeafIndex[static_cast<size_t>(first)] = swap ? b.index : a.index;
                floor.m_LeafIndex[static_cast<size_t>(first + 1)] = swap ? a.index : b.index;
                h = 1;
            } else {
                float mid = (lowest + highest) / 2;
                int front = 0, back = count - 1;
                for (int j = 0; j < count; ++j) {
                    const IndexValue& iv = m_Iv[static_cast<size_t>(j)];
                    if (iv.value < mid)
                        floor.m_LeafIndex[static_cast<size_t>(first + front++)] = iv.index;
                    else
                        floor.m_LeafIndex[static_cast<size_t>(first + back--)] = iv.index;
                }
                h = front;
                // If all centres are equal, none lies below mid and h is 0; the right half would
                // be the whole stretch again and the loop would not end. A lone leaf on the right
                // is evened out as well: 5 leaves split 4 to 1 become 2 and 3. The boxes are
                // computed from the leaves, so any cut gives a valid tree.
                if (h == 0 || h == count - 1) h = count / 2;
            }
            int left = floor.m_NodeIndex++;
            int right = floor.m_NodeIndex++;
            cCollisionNode& parent = floor.m_Nodes[static_cast<size_t>(node)];
            parent.m_LeftIdx = left;
            parent.m_RightIdx = right;
            push(left, first, h);
            push(right, first + h, count - h);
        }
        if (top == 0) break;
        // Popped in the reverse order of push: count, first, node.
        count = m_StackBuff[--top];
        first = m_StackBuff[--top];
        node = m_StackBuff[--top];
    }
}

void mbFloorNavi::onStart() {
    s_FloorNavi = this;
    if (!m_MapEntry) m_MapEntry = getComponent<mbMapEntry>();
    m_MapXMin = m_MapZMin = m_MapXMax = m_MapZMax = 0;
    if (auto camera = cCalc::GetMainCamera(false)) {
        Vector3 c00 = links::viewportFloorPoint(*camera, Vector2(0, 0));
        Vector3 c11 = links::viewportFloorPoint(*camera, Vector2(1, 1));
        // The left edge mirrors the x of the upper right corner; the lower left one supplies only
        // the near z. Corners at x -6, z -8 and x 9, z 14 give x from -9 to 9 and z from -8 to 14.
        // Without a camera m_Screen keeps its old value.
        m_Screen = Rect::minMax(-c11.x, c00.z, c11.x, c11.z);
    }
    if (m_MapEntry)
        m_Obstacles.assign(
            static_cast<size_t>(std::max(m_MapEntry->m_SizeX, 0) * std::max(m_MapEntry->m_Size, 0)), false);
}

void mbFloorNavi::onDestroy() {
    // Clears the global only if it still points here, so an old instance that goes away does not
    // unhook its successor.
    if (s_FloorNavi == this) s_FloorNavi = nullptr;
}

void mbFloorNavi::Rewind() {
    m_MapXMin = m_MapZMin = m_MapXMax = m_MapZMax = 0;
    // Updates at once, so the range fits the rewound stage without waiting for the next frame.
    onUpdate();
}

// The outputs count only when this returns true, since kind may have been written before a later
// test fails. A cell beyond the end of m_Index is taken as kind 0.
bool mbFloorNavi::partOfCell(int cell, Vector3& partPos, int& kind) const {
    if (!m_MapEntry || cell < 0) return false;
    const auto& parts = m_MapEntry->PartsObj();
    if (static_cast<size_t>(cell) >= parts.size() || !parts[static_cast<size_t>(cell)]) return false;
    kind = static_cast<size_t>(cell) < m_MapEntry->m_Index.size()
               ? m_MapEntry->m_Index[static_cast<size_t>(cell)]
               : 0;
    if (kind < 0 || static_cast<size_t>(kind) >= m_FloorNavi.size() ||
        m_FloorNavi[static_cast<size_t>(kind)].m_LeafNum == 0)
        return false;
    partPos = parts[static_cast<size_t>(cell)]->transform().position();
    return true;
}

bool mbFloorNavi::cellOverlapsScreen(int cell) const {
    Vector3 p;
    int kind = 0;
    if (!partOfCell(cell, p, kind)) return false;
    // Works on a copy of the root box. Moving x and y keeps its size, so only the part's position
    // counts and not its rotation or scale.
    Rect r = m_FloorNavi[static_cast<size_t>(kind)].m_Nodes[0].m_AABB;
    r.x += p.x;
    r.y += p.z;
    return overlaps(r, m_Screen);
}

void mbFloorNavi::onUpdate() {
    if (!m_MapEntry) return;
    if (m_MapEntry->m_UseTimeLine)
        updateGrid();
    else
        updateStrip();
}

void mbFloorNavi::updateStrip() {
    int parts = static_cast<int>(m_MapEntry->PartsObj().size());
    int oldMax = m_MapZMax;
    // Starts at m_MapZMin so that parts already left behind are not tested again. The break relies
    // on parts being stored in rising z: once one begins beyond ZMAX, so do the rest.
    for (int i = m_MapZMin; i < parts; ++i) {
        Vector3 p;
        int kind = 0;
        if (!partOfCell(i, p, kind)) continue;
        const Rect& root = m_FloorNavi[static_cast<size_t>(kind)].m_Nodes[0].m_AABB;
        if (p.z + root.yMin() > ZMAX) break;
        if (p.z + root.yMax() < ZMIN)
            ++m_MapZMin;
        else if (m_MapZMax < i)
            ++m_MapZMax;
    }
    if (m_MapZMax == oldMax) return;
    Vector3 p;
    int kind = 0;
    if (!partOfCell(m_MapZMax, p, kind)) return;
    if (auto& obstacle = m_FloorNavi[static_cast<size_t>(kind)].m_ObstacleObj)
        instantiate(*obstacle, p, Quaternion::identity(),
                    links::layerContainer(static_cast<int>(eCollisionLayer::MAP_GIMMICK)));
}

// Tests every cell of the grid, unlike updateGrid, which looks only around the last range. Cells
// are numbered column by column: with 10 rows, column 2 and row 3 is cell 23. With nothing on
// screen the range stays inside out.
void mbFloorNavi::Setup() {
    if (!m_MapEntry || !m_MapEntry->m_UseTimeLine) return;
    int rows = std::max(m_MapEntry->m_Size, 0), cols = std::max(m_MapEntry->m_SizeX, 0);
    int xmin = EMPTY_RANGE_MIN, zmin = EMPTY_RANGE_MIN, xmax = EMPTY_RANGE_MAX, zmax = EMPTY_RANGE_MAX;
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            if (cellOverlapsScreen(c * rows + r)) {
                xmin = std::min(xmin, c), xmax = std::max(xmax, c);
                zmin = std::min(zmin, r), zmax = std::max(zmax, r);
            }
    m_MapXMin = xmin, m_MapXMax = xmax, m_MapZMin = zmin, m_MapZMax = zmax;
}

void mbFloorNavi::updateGrid() {
    int rows = std::max(m_MapEntry->m_Size, 0), cols = std::max(m_MapEntry->m_SizeX, 0);
    // Searches the last range plus one cell on each side, so columns 2 to 4 lead to 1 to 5. An
    // empty range of 1000 to -1000 gives c0 = 999 above c1, which sends the next line to the full
    // search.
    int c0 = std::max(m_MapXMin - 1, 0), c1 = std::min(m_MapXMax + 1, cols - 1);
    int r0 = std::max(m_MapZMin - 1, 0), r1 = std::min(m_MapZMax + 1, rows - 1);
    int xmin = EMPTY_RANGE_MIN, zmin = EMPTY_RANGE_MIN, xmax = EMPTY_RANGE_MAX, zmax = EMPTY_RANGE_MAX;
    if (c0 > c1 || r0 > r1) {
        Setup();
    } else {
        for (int c = c0; c <= c1; ++c)
            for (int r = r0; r <= r1; ++r)
                if (cellOverlapsScreen(c * rows + r)) {
                    xmin = std::min(xmin, c), xmax = std::max(xmax, c);
                    zmin = std::min(zmin, r), zmax = std::max(zmax, r);
                }
        if (xmin > xmax) {
            Setup();
        } else {
            // With an unchanged range the pass over the container's children is saved.
            if (xmin == m_MapXMin && xmax == m_MapXMax && zmin == m_MapZMin && zmax == m_MapZMax) return;
            m_MapXMin = xmin, m_MapXMax = xmax, m_MapZMin = zmin, m_MapZMax = zmax;
        }
    }
    Transform* container = links::layerContainer(static_cast<int>(eCollisionLayer::MAP_GIMMICK));
    if (!container) return;
    auto inRange = [&](int c, int r) {
        return c >= m_MapXMin && c <= m_MapXMax && r >= m_MapZMin && r <= m_MapZMax;
    };
    for (size_t i = 0; i < container->childCount(); ++i) {
        GameObject& child = container->child(i).gameObject();
        const std::string& name = child.name();
        // The container may hold other objects, so obstacles are recognised by length and prefix.
        // The two-digit fields require kinds, columns and rows below 100, as a longer name would
        // not be found again.
        if (name.size() != OBSTACLE_NAME_LENGTH || name.rfind("Obstacle", 0) != 0 || child.isDestroyed())
            continue;
        // The name carries the cell: "Obstacle03_12_07" has the kind at 8, the column 12 at
        // position 11 and the row 7 at 14.
        int c = std::atoi(name.substr(11, 2).c_str()), r = std::atoi(name.substr(14, 2).c_str());
        if (inRange(c, r)) continue;
        destroy(Ref<GameObject>(&child));
        size_t cell = static_cast<size_t>(c * rows + r);
        // Frees the cell so that the obstacle is created again when its part returns to the
        // screen.
        if (cell < m_Obstacles.size()) m_Obstacles[cell] = false;
    }
    for (int c = m_MapXMin; c <= m_MapXMax; ++c)
        for (int r = m_MapZMin; r <= m_MapZMax; ++r) {
            int cell = c * rows + r;
            Vector3 p;
            int kind = 0;
            if (!partOfCell(cell, p, kind) || static_cast<size_t>(cell) >= m_Obstacles.size()) continue;
            auto& obstacle = m_FloorNavi[static_cast<size_t>(kind)].m_ObstacleObj;
            // Kinds without walls have no template and their flag stays false. The flag keeps a
            // cell that remains visible from getting a second obstacle.
            if (!obstacle || m_Obstacles[static_cast<size_t>(cell)]) continue;
            m_Obstacles[static_cast<size_t>(cell)] = true;
            auto instance = instantiate(*obstacle, p, Quaternion::identity(), container);
            // This name is what the clean-up loop above reads on later updates; its format and the
            // offsets there must change together.
            instance->setName(format("Obstacle{0:D2}_{1:D2}_{2:D2}", kind, c, r));
        }
}

}  // namespace Braxo::Play
