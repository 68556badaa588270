// Builds one obstacle out of small part templates laid on an 8 x 8 grid of cells: which cells are
// filled comes from a bit pattern, how each is dressed from its filled neighbours and the building
// mode. On its first frame it makes the parts (optionally merged into one mesh a material), box
// colliders over each run of filled cells, and the cell centres that become bullet-blocking circles.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class BoxCollider;
}

namespace Braxo::Play {

class mbGenerate : public Component {
    BRAXO_OBJECT(mbGenerate, Component)
  public:
    static constexpr int PAT_NUM = 4;
    static constexpr int GRID_X_NUM = 8;
    static constexpr int GRID_Z_NUM = 8;
    static constexpr int PART_NUM = 8;
    static constexpr int CENTER_NUM = 576;

    // Pattern format: word z / 2 holds rows z (bits 0-7, even rows) and z + 1 (bits 8-15); bit x of
    // a row is column x. Bits 16 to 31 are ignored. Row 0 is the far edge, column 0 the left.
    std::vector<Ref<GameObject>> m_PartsObj = std::vector<Ref<GameObject>>(PART_NUM);
    std::vector<int32_t> m_Pattern = std::vector<int32_t>(PAT_NUM, 0);
    Vector3 m_Size{1, 1, 1};  // cell width, part height, cell depth
    Vector3 m_Offset;
    int32_t m_CountCheck = 0;           // entries written to m_Centers
    std::vector<Vector3> m_Centers;     // in the object's local space
    std::vector<int32_t> m_PartsTable;  // 16 rows of (slot, yaw, cap, cap yaw) by neighbour code
    bool m_GenMesh = false;
    bool m_UseNormal = true;
    bool m_UseTangents = false;
    bool m_UseUv = true;
    bool m_UseUv2 = false;
    bool m_UseColor = true;
    bool m_Cristal = false;
    bool m_Hole = false;
    bool m_Hole2D = false;
    std::vector<int32_t> m_CapTable{1, 1, 2, 2, 1, 2};
    Ref<GameObject> brunch;
    Ref<GameObject> m_MainObj;

    mbGenerate();

    bool Check(int x, int z) const;
    void Reset(int x, int z);
    Rect GetSize() const;
    static void SetMeshRendererActive(GameObject& obj, bool on);

    void onStart() override;
    Routine MakeOneMeshSub();

    static void describe(Type<mbGenerate>& type);

  private:
    void Build();
    Vector3 CellPosition(int x, int z) const;
    Ref<GameObject> MakePart(int slot, float yaw, Vector3 localPos);
    bool HasPart(int slot) const;
    void RecordCenter(int x, int z, const GameObject& part);
    void AddRowCollider(int x, int z, const GameObject& part, float width, bool& inRun);
    void BuildPlain();
    void BuildHole();
    void BuildHole2D();
    void BuildCrystal();

    Vector3 m_Origin;
    Ref<BoxCollider> m_RunBox;
};

}  // namespace Braxo::Play
