// Where walking and flying objects may stand, and where a move that would leave the floor ends.
#include "battle/party/calc.h"
#include "battle/runtime/floor_navi.h"
#include "battle/runtime/map_entry.h"
#include "engine/base/numbers.h"

namespace Braxo::Play {

namespace {

// The height that decides this is the template-space y of a triangle's first corner, as GetY
// returns it; both limits count as ground.
constexpr float GROUND_Y = 0.1f;  // -0.1 to 0.1 is ground, above a wall, below a hole
// Slack for TestLeaf when GetFloor checks the two ends of a move. It is compared with cross
// products, so it is not a plain distance.
constexpr float STEP_ROOM = 0.01f;
constexpr float NEAREST_BOX = 1.5f;
constexpr float NEAREST_RADIUS = 1.8f;
// Compared with a squared length, so it catches edges shorter than about 0.032.
constexpr float SHORT_EDGE = 0.001f;

float cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Flying objects may be over ground and holes but not walls, so only the upper limit applies to
// them. UNCONDITIONAL_TYPE falls to the default and takes every height.
bool accepts(mbFloorNavi::eCheckType mode, float y) {
    switch (mode) {
        case mbFloorNavi::eCheckType::WALKING_TYPE:
            return y >= -GROUND_Y && y <= GROUND_Y;
        case mbFloorNavi::eCheckType::FLOATING_TYPE:
            return y <= GROUND_Y;
        case mbFloorNavi::eCheckType::WALL_TYPE:
            return y > GROUND_Y;
        default:
            return true;
    }
}

bool rectContains(const Rect& r, Vector2 p) {
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

bool rectsOverlap(const Rect& a, const Rect& b) {
    return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}

// Walks the floor's tree from node `start` down every branch whose box `inBox` accepts, handing
// each leaf of an accepted end node to `visit`; stops at once when `visit` says so. The stack is
// the caller's reused buffer.
template <class InBox, class Visit>
bool walkFloorTree(const cFloorNavi& floor, int start, std::vector<int>& stack, InBox inBox, Visit visit) {
    // A floor whose tree has no nodes gives no hit, so callers need no check of their own for a
    // part kind without a floor.
    if (floor.m_NodeIndex <= 0 || start < 0 || static_cast<size_t>(start) >= floor.m_Nodes.size())
        return false;
    // Each inner node on the way down pushes one right child, so room for the node count is
    // enough. The buffer only grows and is shared by all walks of one navigation, so `visit` must
    // not start another walk on it: that walk would overwrite the pending entries.
    if (stack.size() < static_cast<size_t>(floor.m_NodeIndex) + 1)
        stack.resize(static_cast<size_t>(floor.m_NodeIndex) + 1);
    size_t top = 0;
    int node = start;
    while (true) {
        const cCollisionNode& n = floor.m_Nodes[static_cast<size_t>(node)];
        bool next = true;
        if (inBox(n.m_AABB)) {
            if (n.m_Type == cCollisionNode::eType::NODE) {
                // The left branch is followed at once and the right one waits on the stack, so
                // leaves are visited left to right and the first hit depends on tree order.
                stack[top++] = n.m_RightIdx;
                node = n.m_LeftIdx;
                next = false;
            } else {
                for (int j = 0; j < n.m_Num; ++j) {
                    // End nodes hold a range of m_LeafIndex, not of m_FloorLeaf; the extra step
                    // lets the tree order leaves without moving them.
                    int leafIdx = floor.m_LeafIndex[static_cast<size_t>(n.m_Idx + j)];
                    if (visit(floor.m_FloorLeaf[static_cast<size_t>(leafIdx)])) return true;
                }
            }
        }
        // A rejected box and a finished end node both land here: take the most recent waiting
        // branch, or finish without a hit when none is left.
        if (next) {
            if (top == 0) return false;
            node = stack[--top];
        }
    }
}

// Fixed-point packing of one coordinate into `bits` bits.
uint32_t pack(float v, float scale, int bits) {
    // Masking keeps the low bits in two's complement. With scale 256 and 12 bits, -1.5 becomes
    // -384 and is stored as 3712. Values outside the range wrap instead of clamping: 8.0 becomes
    // 2048, which reads back as -8.
    int64_t n = toLong(roundEven(static_cast<double>(v) * scale));
    return static_cast<uint32_t>(n) & ((1u << bits) - 1);
}

float unpack(uint32_t v, int shift, int bits, float unit) {
    int32_t n = static_cast<int32_t>(v >> shift) & ((1 << bits) - 1);
    // A set top bit marks a negative number. The stored 3712 has bit 11 set, so 3712 - 4096 =
    // -384, and times 1/256 that is -1.5 again.
    if (n & (1 << (bits - 1))) n -= 1 << bits;
    return static_cast<float>(n) * unit;
}

}  // namespace

// Brings a world position into the template space of the part at `cell`, with world z as the
// result's y. Only the position is subtracted, so this relies on parts being placed unrotated and
// unscaled. The cell must be in range and hold a part; callers check that first.
Vector2 mbFloorNavi::localPoint(int cell, Vector3 pos) const {
    const auto& parts = m_MapEntry->PartsObj();
    Vector3 p = parts[static_cast<size_t>(cell)]->transform().position();
    return Vector2(pos.x - p.x, pos.z - p.z);
}

// The first corner's height stands for the whole triangle. A vertex index out of range gives 0,
// which counts as ground; `triangle` itself must be valid.
float mbFloorNavi::GetY(int id, int triangle) const {
    const cFloorNavi& floor = m_FloorNavi[static_cast<size_t>(id)];
    size_t vi = static_cast<size_t>(floor.m_Triangles[static_cast<size_t>(triangle * 3)]);
    return vi < floor.m_Vertices.size() ? floor.m_Vertices[vi].y : 0;
}

// The point is inside when it lies on the same side of all three edges; testing both signs makes
// the winding irrelevant. For corners (0,0), (1,0), (0,1) and point (0.2,0.2) the products are
// 0.2, 0.6 and 0.2, all positive. Each product is the distance to the edge line times the edge
// length, so a room of 0.01 lets a point lie 0.005 outside an edge of length 2.
bool mbFloorNavi::TestLeaf(int id, int triangle, Vector2 pos, float room) const {
    const cFloorNavi& floor = m_FloorNavi[static_cast<size_t>(id)];
    auto vertex = [&](int k) {
        size_t vi = static_cast<size_t>(floor.m_Triangles[static_cast<size_t>(triangle * 3 + k)]);
        Vector3 v = vi < floor.m_Vertices.size() ? floor.m_Vertices[vi] : Vector3();
        return Vector2(v.x, v.z);
    };
    Vector2 a = vertex(0), b = vertex(1), c = vertex(2);
    float c1 = cross(b - a, pos - b), c2 = cross(c - b, pos - c), c3 = cross(a - c, pos - a);
    return (c1 > -room && c2 > -room && c3 > -room) || (c1 < room && c2 < room && c3 < room);
}

// Returns the first matching triangle in tree order, not the highest or closest one. `triangle` is
// written only on a hit. The cheap box and height tests come before the exact edge test.
bool mbFloorNavi::BVHCollision(int id, int idx1, Vector2 pos, eCheckType mode, float room, int& triangle) {
    const cFloorNavi& floor = m_FloorNavi[static_cast<size_t>(id)];
    return walkFloorTree(
        floor, idx1, m_StackBuff, [&](const Rect& box) { return rectContains(box, pos); },
        [&](const cFloorLeaf& leaf) {
            if (!rectContains(leaf.m_AABB, pos) || !accepts(mode, GetY(id, leaf.m_Triangle)) ||
                !TestLeaf(id, leaf.m_Triangle, pos, room))
                return false;
            triangle = leaf.m_Triangle;
            return true;
        });
}

bool mbFloorNavi::GetFloor0(int id, Vector3 pos1, eCheckType mode, float room, int& cacheTri) {
    if (id < 0 || static_cast<size_t>(id) >= m_FloorNavi.size()) return false;
    const cFloorNavi& floor = m_FloorNavi[static_cast<size_t>(id)];
    Vector2 pos(pos1.x, pos1.z);
    // The cache holds a triangle number but is used here as an index into m_FloorLeaf, so leaf i
    // must stay the leaf of triangle i. Reordering has to happen in m_LeafIndex.
    if (cacheTri >= 0 && cacheTri < floor.m_LeafNum &&
        rectContains(floor.m_FloorLeaf[static_cast<size_t>(cacheTri)].m_AABB, pos) &&
        TestLeaf(id, cacheTri, pos, room))
        return true;
    int triangle = -1;
    if (BVHCollision(id, 0, pos, mode, room, triangle)) {
        cacheTri = triangle;
        return true;
    }
    cacheTri = -1;
    return false;
}

// Finds the floor under a world position among the parts in view. The caller keeps cacheMap and
// cacheTri between calls, so an object that stays on its triangle skips the search. On a miss only
// cacheTri is reset, which is enough to turn the cache off.
bool mbFloorNavi::GetFloorOne(Vector3 pos1, eCheckType mode, float room, int& cacheMap, int& cacheTri) {
    if (!m_MapEntry) return false;
    // Cells are numbered column by column: with 5 rows, cell 13 is column 2, row 3. The minimum of
    // 1 keeps the division below valid when the size is zero.
    int rows = std::max(m_MapEntry->m_Size, 1);
    const auto& parts = m_MapEntry->PartsObj();
    auto kindOf = [&](int cell) {
        return static_cast<size_t>(cell) < m_MapEntry->m_Index.size()
                   ? m_MapEntry->m_Index[static_cast<size_t>(cell)]
                   : -1;
    };
    if (cacheMap >= 0 && cacheTri >= 0) {
        int column = cacheMap / rows, row = cacheMap % rows;
        bool visible = column >= m_MapXMin && column <= m_MapXMax && row >= m_MapZMin && row <= m_MapZMax;
        int kind = kindOf(cacheMap);
        // The cached cell may have scrolled out of view or lost its part since the last call, so
        // everything is checked again before it is used as an index.
        if (visible && static_cast<size_t>(cacheMap) < parts.size() && parts[static_cast<size_t>(cacheMap)] &&
            kind >= 0 && static_cast<size_t>(kind) < m_FloorNavi.size() &&
            cacheTri < m_FloorNavi[static_cast<size_t>(kind)].m_LeafNum) {
            Vector2 local = localPoint(cacheMap, pos1);
            if (rectContains(
                    m_FloorNavi[static_cast<size_t>(kind)].m_FloorLeaf[static_cast<size_t>(cacheTri)].m_AABB,
                    local) &&
                TestLeaf(kind, cacheTri, local, room))
                return true;
        }
    }
    for (int column = m_MapXMin; column <= m_MapXMax; ++column)
        for (int row = m_MapZMin; row <= m_MapZMax; ++row) {
            int cell = column * rows + row;
            int kind = kindOf(cell);
            if (cell < 0 || static_cast<size_t>(cell) >= parts.size() || !parts[static_cast<size_t>(cell)] ||
                kind < 0 || static_cast<size_t>(kind) >= m_FloorNavi.size())
                continue;
            int triangle = -1;
            if (BVHCollision(kind, 0, localPoint(cell, pos1), mode, room, triangle)) {
                cacheTri = triangle;
                cacheMap = cell;
                return true;
            }
        }
    cacheTri = -1;
    return false;
}

// Corners and point are flattened to y = 0, so the squared distance is purely horizontal and a
// difference in height never counts.
float mbFloorNavi::SqDistanceLeaf(int id, int triangle, Vector2 pos, Vector3& pos2) const {
    const cFloorNavi& floor = m_FloorNavi[static_cast<size_t>(id)];
    std::array<Vector3, 3> tp;
    for (int k = 0; k < 3; ++k) {
        size_t vi = static_cast<size_t>(floor.m_Triangles[static_cast<size_t>(triangle * 3 + k)]);
        Vector3 v = vi < floor.m_Vertices.size() ? floor.m_Vertices[vi] : Vector3();
        tp[static_cast<size_t>(k)] = Vector3(v.x, 0, v.z);
    }
    return cCalc::SqDistanceTrianglePoint(tp, Vector3(pos.x, 0, pos.y), pos2);
}

// Returns the squared distance to the closest accepted triangle, or NEAR_MAX with `triangle` at -1
// when there is none. ansPos is in template space and is written only when a triangle is found.
float mbFloorNavi::GetNearest(int id, int idx1, Vector2 pos, float radius, eCheckType mode, int& triangle,
                              Vector3& ansPos) {
    triangle = -1;
    float best = NEAR_MAX;
    // The box only picks candidates: radius 2 searches 3 units to each side. The distance found is
    // not compared with the radius, so a large triangle that merely touches the box can win from
    // farther away.
    float half = NEAREST_BOX * radius;
    Rect box = Rect::minMax(pos.x - half, pos.y - half, pos.x + half, pos.y + half);
    walkFloorTree(
        m_FloorNavi[static_cast<size_t>(id)], idx1, m_StackBuff,
        [&](const Rect& r) { return rectsOverlap(r, box); },
        [&](const cFloorLeaf& leaf) {
            if (!rectsOverlap(leaf.m_AABB, box) || !accepts(mode, GetY(id, leaf.m_Triangle))) return false;
            Vector3 closest;
            float d = SqDistanceLeaf(id, leaf.m_Triangle, pos, closest);
            if (d < best) {
                best = d;
                triangle = leaf.m_Triangle;
                // Distance zero means the point already lies on the triangle, so it is kept
                // exactly as it is.
                ansPos = d == 0 ? Vector3(pos.x, 0, pos.y) : closest;
            }
            // Returning false keeps the walk going, since a later leaf may be closer.
            return false;
        });
    return best;
}

bool mbFloorNavi::GetNearestFloor(Vector3 pos1, eCheckType mode, float radius, int& cacheMap, int& cacheTri,
                                  Vector3& ansPos) {
    if (!m_MapEntry) return false;
    int rows = std::max(m_MapEntry->m_Size, 1);
    const auto& parts = m_MapEntry->PartsObj();
    float best = NEAR_MAX;
    bool found = false;
    for (int column = m_MapXMin; column <= m_MapXMax; ++column)
        for (int row = m_MapZMin; row <= m_MapZMax; ++row) {
            int cell = column * rows + row;
            if (cell < 0 || static_cast<size_t>(cell) >= parts.size() || !parts[static_cast<size_t>(cell)])
                continue;
            int kind = static_cast<size_t>(cell) < m_MapEntry->m_Index.size()
                           ? m_MapEntry->m_Index[static_cast<size_t>(cell)]
                           : -1;
            if (kind < 0 || static_cast<size_t>(kind) >= m_FloorNavi.size()) continue;
            int triangle = -1;
            Vector3 closest;
            float d = GetNearest(kind, 0, localPoint(cell, pos1), radius, mode, triangle, closest);
            // Parts without a candidate return NEAR_MAX, which is not below the starting value, so
            // they can't set `found`. The strict comparison keeps the first part on a tie.
            if (d < best) {
                best = d;
                Vector3 partPos = parts[static_cast<size_t>(cell)]->transform().position();
                // Back to world space. The closest point is flat, so the height of the answer is
                // that of the part.
                ansPos = closest + partPos;
                cacheTri = triangle;
                cacheMap = cell;
                found = true;
            }
        }
    if (!found) cacheTri = -1;
    return found;
}

// Returns where a move from pos1 to pos2 ends. A start on the floor leads to the target if it can
// be reached, otherwise to a point on the edge of the last good triangle. A start off the floor is
// first moved to the nearest floor.
Vector3 mbFloorNavi::GetFloor(Vector3 pos1, Vector3 pos2, eCheckType mode, float radius, int& cacheMap,
                              int& cacheTri) {
    bool a = GetFloorOne(pos1, mode, STEP_ROOM, cacheMap, cacheTri);
    // Saved because the next GetFloorOne overwrites the cache, and on a miss sets cacheTri to -1.
    int startMap = cacheMap, startTri = cacheTri;
    float d = (pos2 - pos1).magnitude();
    if (a) {
        if (GetFloorOne(pos2, mode, STEP_ROOM, cacheMap, cacheTri)) {
            // A triangle is convex, so two ends on the same one leave no gap between them. Moves
            // of up to one unit are accepted by their ends alone.
            if (!(d > 1) || (cacheMap == startMap && cacheTri == startTri)) return pos2;
            Vector3 dir = (pos2 - pos1) / d;
            Vector3 good = pos1;
            int goodMap = startMap, goodTri = startTri;
            // Longer moves are probed at every whole unit, so that they don't jump a gap: a length
            // of 3.5 is tested at 1, 2 and 3. The probes take `radius` as their slack instead of
            // STEP_ROOM.
            for (float f = 1; f < d; f += 1) {
                Vector3 step = pos1 + dir * f;
                if (!GetFloorOne(step, mode, radius, cacheMap, cacheTri)) {
                    // The failed probe has reset the cache, so it is put back to the last triangle
                    // that held the object.
                    cacheMap = goodMap;
                    cacheTri = goodTri;
                    return CalcTriangleLinePosSpecial(goodMap, goodTri, good, pos2);
                }
                good = step;
                goodMap = cacheMap;
                goodTri = cacheTri;
            }
            return pos2;
        }
        return CalcTriangleLinePosSpecial(startMap, startTri, pos1, pos2);
    }
    Vector3 nearest;
    // Together with NEAREST_BOX the search reaches 2.7 times the radius to each side. With no
    // floor there, the object stays where it is.
    if (!GetNearestFloor(pos1, mode, NEAREST_RADIUS * radius, cacheMap, cacheTri, nearest)) return pos1;
    return CalcTriangleLinePosSpecial(cacheMap, cacheTri, nearest, pos2);
}

// Shared check of the edge functions. partPos is written only on success, so callers must test the
// pointer before using it.
const cFloorNavi* mbFloorNavi::floorOfTriangle(int mapIdx, int triangle, Vector3& partPos) const {
    if (!m_MapEntry || mapIdx < 0 || static_cast<size_t>(mapIdx) >= m_MapEntry->PartsObj().size() ||
        !m_MapEntry->PartsObj()[static_cast<size_t>(mapIdx)] ||
        static_cast<size_t>(mapIdx) >= m_MapEntry->m_Index.size())
        return nullptr;
    int kind = m_MapEntry->m_Index[static_cast<size_t>(mapIdx)];
    if (kind < 0 || static_cast<size_t>(kind) >= m_FloorNavi.size() || triangle < 0 ||
        triangle >= m_FloorNavi[static_cast<size_t>(kind)].m_LeafNum)
        return nullptr;
    partPos = m_MapEntry->PartsObj()[static_cast<size_t>(mapIdx)]->transform().position();
    return &m_FloorNavi[static_cast<size_t>(kind)];
}

// Ends a move on the triangle edge it crosses, but slides along that edge toward the target
// instead of stopping at the crossing. If no edge is crossed, the start is returned.
Vector3 mbFloorNavi::CalcTriangleLinePosSpecial(int mapIdx, int triangle, Vector3 pos1, Vector3 pos2) const {
    Vector3 partPos;
    const cFloorNavi* found = floorOfTriangle(mapIdx, triangle, partPos);
    if (!found) return pos1;
    const cFloorNavi& floor = *found;
    Vector3 p1 = pos1 - partPos, p2 = pos2 - partPos;
    std::array<Vector3, 3> v;
    for (int k = 0; k < 3; ++k) {
        size_t vi = static_cast<size_t>(floor.m_Triangles[static_cast<size_t>(triangle * 3 + k)]);
        Vector3 p = vi < floor.m_Vertices.size() ? floor.m_Vertices[vi] : Vector3();
        v[static_cast<size_t>(k)] = Vector3(p.x, 0, p.z);
    }
    for (int k = 0; k < 3; ++k) {
        Vector3 start = v[static_cast<size_t>(k)], end = v[static_cast<size_t>((k + 1) % 3)];
        float r = 0, s = 0;
        if (!cCalc::CalcLineCross(p1, p2, start, end, r, s)) continue;
        Vector3 e = end - start;
        float len2 = e.sqrMagnitude();
        // The midpoint stands in for an edge too short to divide by its squared length.
        if (len2 < SHORT_EDGE) return (start + end) * 0.5f + partPos;
        // Projects the target on the edge and clamps it to the ends. For an edge from (0,0,0) to
        // (4,0,0) and a target of (3,0,-2), t is 12 / 16 = 0.75 and the move ends at (3,0,0).
        float t = std::clamp(Vector3::dot(p2 - start, e) / len2, 0.0f, 1.0f);
        return start + e * t + partPos;
    }
    return pos1;
}

// Stops exactly at the crossing, without the slide of CalcTriangleLinePosSpecial.
Vector3 mbFloorNavi::CalcTriangleLinePos(int mapIdx, int triangle, Vector3 pos1, Vector3 pos2) const {
    Vector3 partPos;
    const cFloorNavi* found = floorOfTriangle(mapIdx, triangle, partPos);
    if (!found) return pos1;
    const cFloorNavi& floor = *found;
    Vector2 p1(pos1.x - partPos.x, pos1.z - partPos.z), p2(pos2.x - partPos.x, pos2.z - partPos.z);
    for (int k = 0; k < 3; ++k) {
        auto vertex = [&](int i) {
            size_t vi = static_cast<size_t>(floor.m_Triangles[static_cast<size_t>(triangle * 3 + i % 3)]);
            Vector3 p = vi < floor.m_Vertices.size() ? floor.m_Vertices[vi] : Vector3();
            return Vector2(p.x, p.z);
        };
        float r = 0, s = 0;
        // r is the fraction of the move up to the crossing. Shifting both ends by the part
        // position doesn't change it, so it applies directly to the world positions.
        if (cCalc::CalcLineCross(p1, p2, vertex(k), vertex(k + 1), r, s)) return pos1 + (pos2 - pos1) * r;
    }
    return pos1;
}

// Opaque white is the answer for anything unknown and also the default color of a leaf, so a
// caller can't tell the two apart.
Color32 mbFloorNavi::GetFloorAttribute(int mapIdx, int triIdx) const {
    if (!m_MapEntry || mapIdx < 0 || static_cast<size_t>(mapIdx) >= m_MapEntry->m_Index.size() || triIdx < 0)
        return Color32(255, 255, 255, 255);
    int kind = m_MapEntry->m_Index[static_cast<size_t>(mapIdx)];
    if (kind < 0 || static_cast<size_t>(kind) >= m_FloorNavi.size() ||
        triIdx >= m_FloorNavi[static_cast<size_t>(kind)].m_LeafNum)
        return Color32(255, 255, 255, 255);
    return m_FloorNavi[static_cast<size_t>(kind)].m_FloorLeaf[static_cast<size_t>(triIdx)].m_Color;
}

// x takes bits 0 to 11, y bits 12 to 19 and z bits 20 to 31. (1, 0.5, -1) gives 0x100, 0x08 and
// 0xF00, packed as 0xF0008100. All three axes cover -8 to just under 8, in steps of 1/256 for x
// and z and 1/16 for y.
uint32_t mbFloorNavi::ConvVector3ToUint(Vector3 p) {
    return pack(p.x, GRID_XZR, 12) | pack(p.y, GRID_YR, 8) << 12 | pack(p.z, GRID_XZR, 12) << 20;
}

Vector3 mbFloorNavi::ConvUintToVector3(uint32_t v) {
    return Vector3(unpack(v, 0, 12, GRID_XZ), unpack(v, 12, 8, GRID_Y), unpack(v, 20, 12, GRID_XZ));
}

}  // namespace Braxo::Play
