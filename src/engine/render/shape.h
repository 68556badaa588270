// A shape drawn toon-lit in a colour of its own: the building block that figures and props are
// written from in content, one object a part.
//
//   - name: Head
//     position: [0, 1.4, 0]
//     scale: [0.5, 0.46, 0.48]
//     components:
//       - class: Braxo.Shape
//         kind: Sphere
//         color: "#f2c29b"
//         rim: 0.9
//
// When it comes alive it fills its object's MeshHolder and MeshRenderer (adding them when missing)
// with a mesh of its kind and a material of its look; both are shared with every shape that looks
// the same. It leaves a holder or renderer alone that already has a mesh or material, so a copy of a
// live object keeps what game code gave it. Game code reads and recolours the ordinary renderer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Braxo {

// Every kind fills a box of `size` (a unit box unless set), placed so that the point `pivot` of the box
// (fractions from its centre: [0, -0.5, 0] is the middle of its base) is at the object's origin. Round
// kinds point along y. A capsule's ends are each a quarter of its height; a dome is the upper half of
// an ellipsoid standing on its flat side; a torus lies flat, its tube `thickness` of its radius.
enum class ShapeKind : uint8_t { Cube, Sphere, Cylinder, Cone, Capsule, Dome, Torus, Quad, Plane };
BRAXO_ENUM(ShapeKind, Cube, Sphere, Cylinder, Cone, Capsule, Dome, Torus, Quad, Plane)

class Shape final : public Component {
    BRAXO_OBJECT(Shape, Component)
  public:
    void setKind(ShapeKind kind) { m_Kind = kind; }
    void setSize(Vector3 size) { m_Size = size; }
    void setPivot(Vector3 pivot) { m_Pivot = pivot; }
    Color color() const { return m_Color; }
    void setColor(Color color) { m_Color = color; }
    void setSegments(int segments) { m_Segments = segments; }
    void setFlat(bool flat) { m_Flat = flat; }

    // Gives the object's holder and renderer this shape's mesh and material now, replacing what they
    // have: for code that changes a live shape's fields.
    void apply();

    void onCreate() override;

    static void describe(Type<Shape>& type);

  private:
    // The mesh of this kind and proportions, and the material of this look, shared while in use.
    std::shared_ptr<Mesh> sharedMesh() const;
    std::shared_ptr<Material> sharedMaterial() const;

    std::shared_ptr<Texture> m_KeptTexture;

    ShapeKind m_Kind = ShapeKind::Cube;
    Vector3 m_Size{1, 1, 1};
    Vector3 m_Pivot;
    int m_Segments = 10;        // around a round kind; fewer gives a more faceted look
    float m_Taper = 1;          // a cube's or cylinder's top, as a share of its bottom
    float m_Thickness = 0.35f;  // a torus's tube, as a share of its outer radius
    bool m_Flat = false;        // faceted normals: every face lit as one
    Color m_Color{1, 1, 1, 1};
    std::string m_Shader = "Braxo/Toon";
    Ref<Texture> m_Texture;  // "_MainTex", repeated `tiling` times across the shape
    Vector2 m_Tiling{1, 1};
    // Left unset, these keep the shader's own values.
    std::optional<float> m_Emission;  // "_ColorPower": the colour added again, unlit
    std::optional<Color> m_ShadowColor;
    std::optional<Color> m_RimColor;
    std::optional<float> m_Rim;  // "_RimColorPower"
    std::optional<float> m_RimPower;
    std::optional<float> m_Outline;  // width, a share of the distance to the camera
    std::optional<Color> m_OutlineColor;
};

}  // namespace Braxo
