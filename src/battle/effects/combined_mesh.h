// A combined mesh whose vertices can be edited piece by piece (mbCombinedMeshController), and the
// piece records the composite obstacle builder leaves on the source pieces (mbDummyMeshFillter):
// vanishing a piece collapses its range of vertices out of sight.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Braxo {
class MeshHolder;
}

namespace Braxo::Play {

class mbCombinedMeshController final : public Component {
    BRAXO_OBJECT(mbCombinedMeshController, Component)
  public:
    Ref<MeshHolder> meshFilter;
    Ref<Mesh> org_mesh;                  // as built, before any edit
    std::vector<Vector3> save_vertices;  // copy of org_mesh's vertices
    std::vector<Vector3> vertices;       // working copy of the shown mesh's vertices
    bool modified = false;

    void ModifyVertices(int startIndex, int Length, Vector3 val);
    void Revive();

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbCombinedMeshController>& type);

  private:
    void WriteBack();
};

class mbDummyMeshFillter final : public Component {
    BRAXO_OBJECT(mbDummyMeshFillter, Component)
  public:
    static constexpr Vector3 VANISH_POS{0, -10, 0};

    int32_t startIndex = 0;
    int32_t Length = 0;
    Ref<GameObject> meshObject;
    Ref<mbCombinedMeshController> combinedMeshController;

    void Vanish();

    void onStart() override;
    static void describe(Type<mbDummyMeshFillter>& type);
};

}  // namespace Braxo::Play
