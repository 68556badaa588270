/*
 * Turns a bit pattern of grid cells into placed parts, box colliders and a list of centre points
 * when the object starts. Build first takes over the pattern of a main object if one is linked,
 * then runs one of four builders, testing m_Hole2D, m_Hole and m_Cristal in that order. The
 * builders share MakePart for the objects, m_Centers with m_CountCheck for the points, and
 * m_RunBox for the collider being grown. With m_GenMesh set, the parts hang under a branch object,
 * and a routine merges them by material over the following frames and then destroys them.
 */
#include "battle/gimmicks/generate.h"
#include "battle/effects/will_render.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "battle/effects/combined_mesh.h"
#include "battle/effects/mesh_combine.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

namespace {

constexpr int NO_CAP = -1;
constexpr int PATTERN_BITS = 0xFFFF;  // the upper half of a pattern word carries nothing
// Two points at about one and two thirds fill the gap between neighbouring centres, so a step from
// 0 to 9 gets points at 2.997 and 5.994.
constexpr float LINK_T1 = 0.333f;
constexpr float LINK_T2 = 0.666f;
constexpr float NEIGHBOUR_TOLERANCE = 0.1f;
// The box widths are fractions of m_Size.x, and the height is a multiple of m_Size.y.
constexpr float ROW_BOX_WIDTH = 0.5f;
constexpr float FLAT_BOX_WIDTH = 0.8f;
constexpr float CRYSTAL_BOX_WIDTH = 0.8f;
constexpr float BOX_HEIGHT = 4;
// This prefix is also a marker: MakeOneMeshSub spares children whose name begins with it when it
// clears the branch.
const std::string COMBINED_NAME = "Combined mesh ";

// Part slot, part yaw, cap index, cap yaw, by neighbour code (bit 0 previous row, bit 1 left, bit 2
// right, bit 3 next row).
const std::vector<int32_t> DEFAULT_PARTS_TABLE = {
    0, 0,  NO_CAP, 0, 1, 270, NO_CAP, 0, 2, 0,   NO_CAP, 0,  4, 270, NO_CAP, 0,
    1, 0,  NO_CAP, 0, 4, 0,   NO_CAP, 0, 3, 0,   NO_CAP, 0,  3, 0,   4,      270,
    1, 90, NO_CAP, 0, 3, 90,  NO_CAP, 0, 4, 180, NO_CAP, 0,  3, 90,  5,      0,
    4, 90, NO_CAP, 0, 3, 90,  4,      0, 3, 0,   4,      90, 3, 0,   NO_CAP, 0,
};

Vector3 lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

}  // namespace

mbGenerate::mbGenerate() : m_PartsTable(DEFAULT_PARTS_TABLE) {}

// Each word holds two rows, the even one in bits 0 to 7 and the odd one in bits 8 to 15. Cell (3,
// 5) is word 2, bit 11. Cells outside the grid or past the end of the pattern read as empty, so
// callers can ask for neighbours at the border without a test of their own.
bool mbGenerate::Check(int x, int z) const {
    if (x < 0 || x >= GRID_X_NUM || z < 0 || z >= GRID_Z_NUM) return false;
    size_t word = static_cast<size_t>(z / 2);
    if (word >= m_Pattern.size()) return false;
    int bit = x + (z % 2) * 8;
    return (static_cast<uint32_t>(m_Pattern[word]) >> bit & 1u) != 0;
}

void mbGenerate::Reset(int x, int z) {
    if (x < 0 || x >= GRID_X_NUM || z < 0 || z >= GRID_Z_NUM) return;
    size_t word = static_cast<size_t>(z / 2);
    if (word >= m_Pattern.size()) return;
    int bit = x + (z % 2) * 8;
    m_Pattern[word] = static_cast<int32_t>(static_cast<uint32_t>(m_Pattern[word]) & ~(1u << bit));
}

// Covers the set cells, with x measured from cell centres and therefore widened by half a cell to
// the left. For cells x 2 to 4 in row 1 and a size of 10 by 10, the result is x 15, z 10, width
// 30, depth 10. Rows count upward here, while CellPosition runs them toward negative z.
Rect mbGenerate::GetSize() const {
    float minX = 10000, maxX = -10000, minZ = 10000, maxZ = -10000;
    for (int z = 0; z < GRID_Z_NUM; ++z) {
        for (int x = 0; x < GRID_X_NUM; ++x) {
            if (!Check(x, z)) continue;
            minX = std::min(minX, float(x));
            maxX = std::max(maxX, float(x));
            minZ = std::min(minZ, float(z));
            maxZ = std::max(maxZ, float(z));
        }
    }
    return {(minX - 0.5f) * m_Size.x, minZ * m_Size.z, (maxX - minX + 1) * m_Size.x,
            (maxZ - minZ + 1) * m_Size.z};
}

void mbGenerate::SetMeshRendererActive(GameObject& obj, bool on) {
    for (auto& renderer : obj.getComponentsInChildren<Renderer>(true)) {
        if (auto r = renderer.get()) r->setEnabled(on);
    }
}

void mbGenerate::onStart() {
    Build();
}

Vector3 mbGenerate::CellPosition(int x, int z) const {
    return m_Origin + Vector3{x * m_Size.x, 0, -z * m_Size.z};
}

// Hands back an object even for a slot that is out of range or unset: an empty one at the same
// place and yaw. The builders rely on this, as they dereference the result to read its position.
Ref<GameObject> mbGenerate::MakePart(int slot, float yaw, Vector3 worldPos) {
    Transform* parent = brunch ? &brunch->transform() : &transform();
    Ref<GameObject> part;
    const GameObject* source = nullptr;
    if (slot >= 0 && slot < int(m_PartsObj.size())) source = m_PartsObj[size_t(slot)].get();
    if (source) {
        part = instantiate(*source, worldPos, Quaternion::euler(0, yaw, 0), parent);
    } else {
        part = GameObject::create("empty", parent);
        part->transform().setPosition(worldPos);
        part->transform().setRotation(Quaternion::euler(0, yaw, 0));
    }
    // Without a branch the part itself is what gets drawn, so its renderers are switched on. Under
    // a branch the merged mesh takes over the drawing.
    if (!brunch) SetMeshRendererActive(*part, true);
    return part;
}

// Guards the optional extras, for which MakePart would otherwise leave an empty object behind.
bool mbGenerate::HasPart(int slot) const {
    return slot >= 0 && slot < int(m_PartsObj.size()) && m_PartsObj[size_t(slot)];
}

// Stores the part's centre, raised by half a cell height, preceded by link points toward the
// neighbours in the previous row and to the left. It searches the centres already stored, so cells
// must come row by row and left to right. One cell adds five points at most.
void mbGenerate::RecordCenter(int x, int z, const GameObject& part) {
    Vector3 p = part.transform().localPosition() + Vector3{0, m_Size.y * 0.5f, 0};
    auto append = [this](Vector3 v) {
        // Points beyond the fixed size of m_Centers are dropped, which keeps m_CountCheck from
        // passing its end.
        if (m_CountCheck < int(m_Centers.size())) m_Centers[size_t(m_CountCheck++)] = v;
    };
    auto linkFrom = [&](auto isNeighbour) {
        for (int i = 0; i < m_CountCheck; ++i) {
            Vector3 c = m_Centers[size_t(i)];
            if (!isNeighbour(c)) continue;
            append(lerp(c, p, LINK_T1));
            append(lerp(c, p, LINK_T2));
            return;
        }
    };
    if (z > 0 && Check(x, z - 1)) {
        // Rows run toward negative z, so the previous row's centre lies one m_Size.z above this
        // one. The tolerance absorbs rounding in the positions.
        linkFrom([&](Vector3 c) {
            return c.x == p.x && c.z - m_Size.z - NEIGHBOUR_TOLERANCE < p.z &&
                   p.z < c.z - m_Size.z + NEIGHBOUR_TOLERANCE;
        });
    }
    if (x > 0 && Check(x - 1, z)) {
        linkFrom([&](Vector3 c) {
            return c.z == p.z && c.x + m_Size.x - NEIGHBOUR_TOLERANCE < p.x &&
                   p.x < c.x + m_Size.x + NEIGHBOUR_TOLERANCE;
        });
    }
    append(p);
}

// Joins neighbouring cells of a row into one box. The caller clears inRun at every gap and at the
// start of each row, which makes the next cell open a new box. An object that follows a main
// object adds no boxes.
void mbGenerate::AddRowCollider(int x, int z, const GameObject& part, float width, bool& inRun) {
    if (m_MainObj) return;
    bool continues = inRun && x > 0 && Check(x - 1, z) && m_RunBox;
    if (!continues) {
        m_RunBox = gameObject().addComponent<BoxCollider>();
        m_RunBox->setCenter(part.transform().localPosition());
        m_RunBox->setSize({width * m_Size.x, BOX_HEIGHT * m_Size.y, m_Size.z});
        inRun = true;
        return;
    }
    // Moving the centre by half a cell while growing by a whole one keeps the left edge fixed.
    // With a cell of 10 and a width of 0.5, the first box spans -2.5 to 2.5 and the second cell
    // stretches it to 12.5.
    m_RunBox->setCenter(m_RunBox->center() + Vector3{m_Size.x * 0.5f, 0, 0});
    m_RunBox->setSize(m_RunBox->size() + Vector3{m_Size.x, 0, 0});
}

void mbGenerate::Build() {
    m_CountCheck = 0;
    // The first part slot must be filled; otherwise nothing is built and the count of centres
    // stays at zero.
    if (m_PartsObj.empty() || !m_PartsObj[0]) return;
    if (auto mainObj = m_MainObj.get()) {
        if (auto main = mainObj->getComponent<mbGenerate>().get()) {
            m_Pattern = main->m_Pattern;
            m_Size = main->m_Size;
            m_Offset = main->m_Offset;
        }
    }
    // Must follow the copy from the main object, which may bring a pattern of another length.
    // Added words are zero, meaning empty cells.
    m_Pattern.resize(PAT_NUM, 0);
    m_Centers.assign(CENTER_NUM, Vector3{});
    // Row 0 starts seven cells up, so row 7 falls on the object's own z before m_Offset is added.
    m_Origin = transform().position() + Vector3{0, 0, 7 * m_Size.z} + m_Offset;
    // The branch has to exist before the builders run, because MakePart chooses its parent by it.
    if (m_GenMesh) {
        brunch = GameObject::create("brunch", &transform());
        brunch->transform().setLocalPosition({});
    }
    if (m_Hole2D) {
        BuildHole2D();
    } else if (m_Hole) {
        BuildHole();
    } else if (m_Cristal) {
        BuildCrystal();
    } else {
        BuildPlain();
    }
    // The merge sets up the render watch itself, so the watch on the single parts below is
    // skipped.
    if (m_GenMesh) {
        startRoutine(MakeOneMeshSub());
        return;
    }
    auto behaviour = getComponentInChildren<mbGimmickActionBase>(true).get();
    if (!behaviour) return;
    auto renderers = gameObject().getComponentsInChildren<Renderer>(true);
    if (renderers.empty()) return;
    behaviour->m_WillRender.clear();
    for (auto& renderer : renderers) behaviour->m_WillRender.push_back(mbWillRender::Watch(*renderer));
}

void mbGenerate::BuildPlain() {
    // Sixteen neighbour codes of four numbers each make 64; a shorter table falls back to the
    // default one, so the row lookup stays in range.
    const auto& table = m_PartsTable.size() >= 64 ? m_PartsTable : DEFAULT_PARTS_TABLE;
    auto capSlot = [this](int cap) { return cap < int(m_CapTable.size()) ? m_CapTable[size_t(cap)] : -1; };
    for (int z = 0; z < GRID_Z_NUM; ++z) {
        bool inRun = false;
        for (int x = 0; x < GRID_X_NUM; ++x) {
            if (!Check(x, z)) {
                inRun = false;
                continue;
            }
            // A cell with neighbours only to the left and right gets 2 + 4 = 6, and row 6 of the
            // default table gives slot 3 with yaw 0 and no cap.
            int n = (Check(x, z - 1) ? 1 : 0) | (Check(x - 1, z) ? 2 : 0) | (Check(x + 1, z) ? 4 : 0) |
                    (Check(x, z + 1) ? 8 : 0);
            const int32_t* row = &table[size_t(n) * 4];
            Vector3 cell = CellPosition(x, z);
            auto part = MakePart(row[0], float(row[1]), cell);
            // A full crossing adds slots 1 and 2, turned by 90 degrees, on top of the part from
            // the table.
            if (n == 15) {
                if (HasPart(1)) MakePart(1, 90, cell);
                if (HasPart(2)) MakePart(2, 90, cell);
            }
            if (int cap = row[2]; cap >= 0) {
                Vector3 at = cell;
                // Caps 0 to 3 sit one cell away, toward the previous row, left, right and next
                // row, in the order of the neighbour bits. Higher ones, such as 4 and 5 in the
                // default table, stay on the cell itself.
                switch (cap) {
                    case 0:
                        at = at + Vector3{0, 0, m_Size.z};
                        break;
                    case 1:
                        at = at - Vector3{m_Size.x, 0, 0};
                        break;
                    case 2:
                        at = at + Vector3{m_Size.x, 0, 0};
                        break;
                    case 3:
                        at = at - Vector3{0, 0, m_Size.z};
                        break;
                    default:
                        break;
                }
                if (HasPart(capSlot(cap))) MakePart(capSlot(cap), float(row[3]), at);
            }
            RecordCenter(x, z, *part);
            AddRowCollider(x, z, *part, ROW_BOX_WIDTH, inRun);
        }
    }
}

// Puts an edge part on every side where the neighbour is empty or the grid ends: slot 0 left, 1
// right, 2 previous row, 3 next row. A lone cell gets all four.
void mbGenerate::BuildHole() {
    for (int z = 0; z < GRID_Z_NUM; ++z) {
        bool inRun = false;
        for (int x = 0; x < GRID_X_NUM; ++x) {
            if (!Check(x, z)) {
                inRun = false;
                continue;
            }
            Vector3 cell = CellPosition(x, z);
            Ref<GameObject> last;
            if (!Check(x - 1, z)) last = MakePart(0, 0, cell);
            if (x == GRID_X_NUM - 1 || !Check(x + 1, z)) last = MakePart(1, 0, cell);
            if (z == 0 || !Check(x, z - 1)) last = MakePart(2, 0, cell);
            if (z == GRID_Z_NUM - 1 || !Check(x, z + 1)) last = MakePart(3, 0, cell);
            // An inner cell has no edge, but the centre and the collider still need an object to
            // take a position from.
            if (!last) last = MakePart(-1, 0, cell);
            RecordCenter(x, z, *last);
            AddRowCollider(x, z, *last, ROW_BOX_WIDTH, inRun);
        }
    }
}

void mbGenerate::BuildHole2D() {
    for (int z = 0; z < GRID_Z_NUM; ++z) {
        bool inRun = false;
        for (int x = 0; x < GRID_X_NUM; ++x) {
            if (!Check(x, z)) {
                inRun = false;
                continue;
            }
            // Slot 1 continues a column from the row before, and slot 0 begins one.
            auto part = MakePart(z > 0 && Check(x, z - 1) ? 1 : 0, 0, CellPosition(x, z));
            RecordCenter(x, z, *part);
            AddRowCollider(x, z, *part, FLAT_BOX_WIDTH, inRun);
        }
    }
}

void mbGenerate::BuildCrystal() {
    // The pattern doubles as the work list: placed cells are cleared from it as the runs are used
    // up, and this copy brings them back at the end.
    const std::vector<int32_t> saved = m_Pattern;
    auto anyLeft = [this] {
        return std::any_of(m_Pattern.begin(), m_Pattern.end(),
                           [](int32_t w) { return (w & PATTERN_BITS) != 0; });
    };
    while (anyLeft()) {
        // The longest run: rows first, then columns, a later run winning only when strictly longer.
        int bestLen = 0, bestX = 0, bestZ = 0;
        bool bestVertical = false;
        for (int z = 0; z < GRID_Z_NUM; ++z) {
            for (int x = 0; x < GRID_X_NUM;) {
                if (!Check(x, z)) {
                    ++x;
                    continue;
                }
                // Check is false past the border, which ends the scan at the last column without a
                // separate test.
                int start = x;
                while (Check(x, z)) ++x;
                if (x - start > bestLen) bestLen = x - start, bestX = start, bestZ = z, bestVertical = false;
            }
        }
        for (int x = 0; x < GRID_X_NUM; ++x) {
            for (int z = 0; z < GRID_Z_NUM;) {
                if (!Check(x, z)) {
                    ++z;
                    continue;
                }
                int start = z;
                while (Check(x, z)) ++z;
                if (z - start > bestLen) bestLen = z - start, bestX = x, bestZ = start, bestVertical = true;
            }
        }
        // Without this exit, set bits that Check cannot reach would keep the loop going forever.
        if (bestLen == 0) break;  // only bits outside the grid are left
        for (int i = 0; i < bestLen; ++i) {
            int x = bestVertical ? bestX : bestX + i;
            int z = bestVertical ? bestZ + i : bestZ;
            int slot = 0;
            if (bestLen > 1) {
                int first = bestVertical ? 5 : 1, middle = bestVertical ? 7 : 3, last = bestVertical ? 6 : 2;
                // A row of three takes slots 1, 3, 2 and a column of three takes 5, 7, 6. A single
                // cell keeps slot 0.
                slot = i == 0 ? first : (i == bestLen - 1 ? last : middle);
            }
            auto part = MakePart(slot, 0, CellPosition(x, z));
            Vector3 p = part->transform().localPosition() + Vector3{0, m_Size.y * 0.5f, 0};
            if (m_CountCheck > 0) {
                Vector3 c = m_Centers[size_t(m_CountCheck - 1)];
                // Only the centre stored last is compared, so links join consecutive cells of a
                // run, or a run that begins right after the end of the one before.
                bool predecessor = bestVertical
                                       ? c.x == p.x && std::abs(c.z - m_Size.z - p.z) < NEIGHBOUR_TOLERANCE
                                       : c.z == p.z && std::abs(c.x + m_Size.x - p.x) < NEIGHBOUR_TOLERANCE;
                // Leaves room for both link points and the centre that follows, so a link is never
                // stored in part.
                if (predecessor && m_CountCheck + 2 < int(m_Centers.size())) {
                    m_Centers[size_t(m_CountCheck++)] = lerp(c, p, LINK_T1);
                    m_Centers[size_t(m_CountCheck++)] = lerp(c, p, LINK_T2);
                }
            }
            if (m_CountCheck < int(m_Centers.size())) m_Centers[size_t(m_CountCheck++)] = p;
            if (!m_MainObj) {
                if (i == 0) {
                    m_RunBox = gameObject().addComponent<BoxCollider>();
                    m_RunBox->setCenter(part->transform().localPosition());
                    m_RunBox->setSize({CRYSTAL_BOX_WIDTH * m_Size.x, BOX_HEIGHT * m_Size.y, m_Size.z});
                } else if (m_RunBox) {
                    Vector3 step =
                        bestVertical ? Vector3{0, 0, -m_Size.z * 0.5f} : Vector3{m_Size.x * 0.5f, 0, 0};
                    Vector3 grow = bestVertical ? Vector3{0, 0, m_Size.z} : Vector3{m_Size.x, 0, 0};
                    m_RunBox->setCenter(m_RunBox->center() + step);
                    m_RunBox->setSize(m_RunBox->size() + grow);
                }
            }
            // Clearing the cell keeps it out of later runs and brings the outer loop closer to its
            // end.
            Reset(x, z);
        }
    }
    m_Pattern = saved;
}

// Works in three steps with a frame between them: collect the pieces by material, build the merged
// meshes, then destroy the pieces. The branch is fetched again after each wait because it may have
// been destroyed meanwhile.
Routine mbGenerate::MakeOneMeshSub() {
    auto branch = brunch.get();
    if (!branch) co_return;
    struct MaterialList {
        Ref<Material> material;
        std::vector<cMeshCombineUtility::MeshInstance> parts;
        std::vector<Ref<GameObject>> pieces;      // the part object of each instance
        std::vector<std::shared_ptr<Mesh>> keep;  // the meshes stay alive until they are merged
    };
    std::vector<MaterialList> lists;
    Matrix4x4 toBranch = branch->transform().worldToLocal();
    for (auto& holderRef : branch->getComponentsInChildren<MeshHolder>(true)) {
        auto holder = holderRef.get();
        if (!holder || holder->object().get() == branch) continue;
        auto mesh = holder->sharedMesh();
        auto renderer = holder->gameObject().getComponent<MeshRenderer>().get();
        if (!mesh || !renderer) continue;
        // Carries vertices from the piece's space into that of the branch, where the merged mesh
        // will sit.
        Matrix4x4 carry = toBranch * holder->transform().localToWorld();
        int subMeshes = std::max(1, mesh->subMeshCount());
        const auto& materials = renderer->sharedMaterials();
        for (size_t i = 0; i < materials.size(); ++i) {
            auto it = std::find_if(lists.begin(), lists.end(),
                                   [&](const MaterialList& l) { return l.material == materials[i]; });
            if (it == lists.end()) {
                lists.push_back({materials[i], {}, {}, {}});
                it = std::prev(lists.end());
            }
            // Surplus materials reuse the last submesh: three materials on a mesh with two give
            // submeshes 0, 1 and 1.
            it->parts.push_back({holderRef, mesh.get(), std::min(int(i), subMeshes - 1), carry});
            it->pieces.push_back(holder->object());
            it->keep.push_back(mesh.lock());
        }
        renderer->setEnabled(false);
    }
    co_await nextFrame();
    branch = brunch.get();
    if (!branch) co_return;
    for (size_t n = 0; n < lists.size(); ++n) {
        auto combined = cMeshCombineUtility::Combine(lists[n].parts, m_UseNormal, m_UseTangents, m_UseUv,
                                                     m_UseUv2, m_UseColor);
        GameObject* target = branch;
        // A single material puts the merged mesh on the branch itself. Several materials get one
        // child each, with an identity local transform so that the vertices, already in branch
        // space, stay in place.
        if (lists.size() != 1) {
            auto child = GameObject::create(COMBINED_NAME + std::to_string(n), &branch->transform());
            child->transform().setLocalPosition({});
            child->transform().setLocalRotation(Quaternion::identity());
            child->transform().setLocalScale(Vector3::one());
            target = child.get();
        }
        auto holder = target->getComponent<MeshHolder>();
        if (!holder) holder = target->addComponent<MeshHolder>();
        holder->setSharedMesh(Ref<Mesh>(combined));
        auto renderer = target->getComponent<MeshRenderer>();
        if (!renderer) renderer = target->addComponent<MeshRenderer>();
        renderer->setSharedMaterial(lists[n].material);
        renderer->setEnabled(true);
        // Each source piece keeps a record of its range in the combined mesh.
        int first = 0;
        for (size_t k = 0; k < lists[n].parts.size(); ++k) {
            const Mesh* source = lists[n].parts[k].mesh;
            GameObject* piece = lists[n].pieces[k].get();
            if (!source || !piece) continue;
            auto record = piece->addComponent<mbDummyMeshFillter>();
            record->meshObject = Ref<GameObject>(target);
            // Pieces of 24, 24 and 12 vertices start at 0, 24 and 48.
            record->startIndex = first;
            record->Length = static_cast<int32_t>(source->vertexCount());
            first += static_cast<int>(source->vertexCount());
        }
    }
    // The behaviour watches the merged mesh in place of the pieces, which go a frame later.
    if (auto behaviour = getComponentInChildren<mbGimmickActionBase>(true).get()) {
        if (auto merged = branch->getComponent<Renderer>())
            behaviour->m_WillRender = {mbWillRender::Watch(*merged)};
    }
    co_await nextFrame();
    branch = brunch.get();
    if (!branch) co_return;
    std::vector<Ref<GameObject>> pieces;
    // The pieces are gathered first and destroyed afterwards, so the loop does not walk a child
    // list that is being changed.
    for (Transform* child : branch->transform().children()) {
        if (child->gameObject().name().rfind(COMBINED_NAME, 0) != 0)
            pieces.push_back(Ref<GameObject>(&child->gameObject()));
    }
    for (auto& piece : pieces) destroy(piece);
}

// The two object references go through link, the rest through field. The origin and the centres
// are not listed, as Build works them out afresh.
void mbGenerate::describe(Type<mbGenerate>& type) {
    type.field("m_PartsObj", &mbGenerate::m_PartsObj);
    type.field("m_Pattern", &mbGenerate::m_Pattern);
    type.field("m_Size", &mbGenerate::m_Size);
    type.field("m_Offset", &mbGenerate::m_Offset);
    type.field("m_CountCheck", &mbGenerate::m_CountCheck);
    type.field("m_PartsTable", &mbGenerate::m_PartsTable);
    type.field("m_GenMesh", &mbGenerate::m_GenMesh);
    type.field("m_UseNormal", &mbGenerate::m_UseNormal);
    type.field("m_UseTangents", &mbGenerate::m_UseTangents);
    type.field("m_UseUv", &mbGenerate::m_UseUv);
    type.field("m_UseUv2", &mbGenerate::m_UseUv2);
    type.field("m_UseColor", &mbGenerate::m_UseColor);
    type.field("m_Cristal", &mbGenerate::m_Cristal);
    type.field("m_Hole", &mbGenerate::m_Hole);
    type.field("m_Hole2D", &mbGenerate::m_Hole2D);
    type.field("m_CapTable", &mbGenerate::m_CapTable);
    type.link("brunch", &mbGenerate::brunch);
    type.link("m_MainObj", &mbGenerate::m_MainObj);
}

}  // namespace Braxo::Play
