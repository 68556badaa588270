// What renderers hand the drawing code for one camera: mesh draws and world-space geometry that
// runs of the same material are joined into. Engine-internal.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"

namespace Braxo {
class Material;
class Mesh;
class Shader;
class Texture;
class Renderer;
}  // namespace Braxo

namespace Braxo::detail {

struct WorldVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color32 color;
    // Light added on top in toon shading (a damage flash), in rgb; none for everything else.
    Color32 flash = Color32(0, 0, 0, 0);
};

struct DrawItem {
    const Material* material = nullptr;
    const Shader* shader = nullptr;
    const Texture* mainTexture = nullptr;  // stands in for the material's "_MainTex" when set
    int queue = 0;
    int sortingOrder = 0;
    float depth = 0;  // along the camera's view axis
    uint32_t sequence = 0;
    // A mesh draw...
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    Matrix4x4 model;
    // A coarser level of the same shape for the outline's hull, or none to draw the hull from `mesh`.
    const Mesh* hullMesh = nullptr;
    // ...or a range of the list's world geometry.
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;
};

class DrawList {
  public:
    void clear() {
        items.clear();
        vertices.clear();
        indices.clear();
    }
    // A draw of world geometry: fill the returned vertices, then add indices relative to them.
    DrawItem& addGeometry(const Renderer& renderer, const Material& material, size_t vertexCount,
                          WorldVertex*& out);
    // The same, for a caller that has the middle of the renderer's world bounds at hand.
    DrawItem& addGeometry(const Renderer& renderer, const Material& material, size_t vertexCount,
                          WorldVertex*& out, Vector3 centre);
    void addIndices(DrawItem& item, std::initializer_list<uint32_t> local);
    // Indices relative to the item's vertices; those past them are dropped with their triangle.
    void addIndices(DrawItem& item, std::span<const uint32_t> local);
    // Two triangles for each four of the item's vertices, in the order 0 3 2, 0 2 1.
    void addQuads(DrawItem& item);
    // `centre` is the middle of the renderer's world bounds, which the caller has at hand.
    DrawItem& addMesh(const Renderer& renderer, const Material& material, const Mesh& mesh, int subMesh,
                      const Matrix4x4& model, Vector3 centre);

    // The pixels on screen that a length of `radius` covers at `centre`, for a thing reaching `reach`
    // from its centre toward the camera; infinite when the camera gave no scale or the thing reaches
    // the camera's plane.
    float pixelsOf(Vector3 centre, float radius, float reach) const;
    // The least that an outline pushed out by `push` times the distance to the camera covers on
    // screen, for the same thing.
    float outlinePixels(Vector3 centre, float push, float reach) const;

    // The camera's position and view axis, for depths.
    Vector3 eye, axis;
    // Pixels on screen of a world unit at a depth of one (perspective) or anywhere (orthographic).
    float pixelsPerUnit = 0;
    bool orthographic = false;
    std::vector<DrawItem> items;
    std::vector<WorldVertex> vertices;
    std::vector<uint32_t> indices;

  private:
    DrawItem& add(const Renderer& renderer, const Material& material, Vector3 centre);
};

// Trails take their new points for the frame (the culling stage calls it before culling).
void recordTrails(float deltaTime);

}  // namespace Braxo::detail
