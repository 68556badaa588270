// A turning sweep: the turning part grows in over its first half turn and spins, its head sits at a
// distance from the centre and can shrink away, and a fan-shaped ring mesh between two radii is
// rebuilt every frame and tinted from white toward the element's colour.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Braxo {
class MeshHolder;
class Renderer;
}  // namespace Braxo

namespace Braxo::Play {

class Eff_MaterialColor;

class Eff_Radius_Rotation final : public Component {
    BRAXO_OBJECT(Eff_Radius_Rotation, Component)
  public:
    float _pos_X = 0;
    float _pow = 0;  // degrees per second
    bool _fadeOut = false;
    Ref<GameObject> _point1;
    Ref<GameObject> _point2;
    float _meshAngle = 360;
    int32_t _meshsplit = 16;
    float _fadeOutTime = 0.25f;
    Ref<MeshHolder> _meshObj;
    Ref<GameObject> _yataPos;
    Ref<GameObject> _rotObj;
    Ref<GameObject> _point0;
    std::vector<Vector3> _vertices{Vector3(), Vector3(), Vector3()};
    std::vector<int32_t> vid{0, 1, 2};
    Ref<Material> _material;
    Ref<Renderer> _yataMeshRenderer;
    Ref<Eff_MaterialColor> _effMaterialColor;
    std::vector<Color> _attributeColors;
    float _time = 0;
    float _pangle = 0;
    float _fadeScaleTime = 0;
    float _fadeYataScaleTime = 1;

    Eff_Radius_Rotation();

    Vector3 VectorPos(int i, float lengh) const;
    void ShaderHandOver();
    // Rebuilds the ring for radii r1 (even vertices) and r2 (odd vertices).
    void BuildRing(float r1, float r2, int element);
    const Mesh* RingMesh() const { return _mesh.get(); }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_Radius_Rotation>& type);

  private:
    std::shared_ptr<Mesh> _mesh;
    std::vector<uint32_t> m_Indices;
    std::vector<Vector2> m_Uvs;
    std::vector<Color32> m_VertexColors;
};

}  // namespace Braxo::Play
