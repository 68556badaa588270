// Meshes: vertices with normals, texture coordinates and byte colours, and triangle lists (one a
// sub-mesh), readable and editable at run time. Front faces wind clockwise as seen by the viewer.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/type.h"

namespace Braxo {

enum class PrimitiveKind : uint8_t { Cube, Sphere, Quad, Plane, Cylinder, Capsule };
BRAXO_ENUM(PrimitiveKind, Cube, Sphere, Quad, Plane, Cylinder, Capsule)

class Mesh final : public Object {
    BRAXO_OBJECT(Mesh, Object)
  public:
    Mesh();
    ~Mesh() override;

    static std::shared_ptr<Mesh> create();
    // A copy of every channel and sub-mesh, with the same name.
    static std::shared_ptr<Mesh> copy(const Mesh& other);

    const std::vector<Vector3>& vertices() const { return m_Vertices; }
    // Setting the vertices also recomputes the bounds. Channels of another length than the vertices
    // are ignored when drawing (normals then face the camera's way, colours are white, uvs zero).
    void setVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const { return m_Normals; }
    void setNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uvs() const { return m_Uvs; }
    void setUvs(std::vector<Vector2> uvs);
    const std::vector<Color32>& colors() const { return m_Colors; }
    void setColors(std::vector<Color32> colors);
    size_t vertexCount() const { return m_Vertices.size(); }
    // Whether there is a normal for every vertex and each is of length 1, to a float's precision.
    bool unitNormals() const;

    int subMeshCount() const { return int(m_SubMeshes.size()); }
    // Fewer sub-meshes drops the last ones; more adds empty ones. At least one remains.
    void setSubMeshCount(int count);
    // The triangles of a sub-mesh, three vertex indices each; empty for a sub-mesh that does not exist.
    const std::vector<uint32_t>& triangles(int subMesh = 0) const;
    // Refused (false, logged) when an index is not a vertex or the count is not a multiple of three.
    bool setTriangles(std::vector<uint32_t> triangles, int subMesh = 0);
    // Every sub-mesh's triangles, in order.
    std::vector<uint32_t> allTriangles() const;

    // The box around the vertices, in the mesh's own space.
    Bounds bounds() const { return m_Bounds; }
    void recalculateBounds();
    // Smooth normals from the triangles (area weighted).
    void recalculateNormals();
    // Removes every vertex and triangle.
    void clear();

    // Meshes joined into one, each carried by its transform (normals by its rotation and scale).
    struct Part {
        const Mesh* mesh = nullptr;
        int subMesh = 0;
        Matrix4x4 transform;
    };
    // With `oneSubMesh` every part's triangles go into one sub-mesh, else each part keeps a sub-mesh
    // of its own. Parts without a mesh are skipped. Channels left out are left empty.
    static std::shared_ptr<Mesh> combine(std::span<const Part> parts, bool oneSubMesh = true,
                                         bool normals = true, bool uvs = true, bool colors = true);

    // Shared built-in shapes, centred on the origin: a unit cube, a sphere of diameter 1, a 1 x 1 quad
    // facing -z, a 10 x 10 plane facing +y, a cylinder and a capsule of diameter 1 and height 2.
    static Ref<Mesh> primitive(PrimitiveKind kind);
    // The same shapes as new meshes, with a level of detail (segments around).
    static std::shared_ptr<Mesh> makePrimitive(PrimitiveKind kind, int segments = 24);

    // Coarser stand-ins for the mesh drawn small. `radius`, a length in the mesh's own space (a round
    // shape's largest radius), picks them: a level is drawn instead while that length covers at most
    // `pixels` on screen, where its facets stray from the true outline by a fraction of a pixel. A copy
    // does not take them, and any edit drops them.
    struct Level {
        float pixels = 0;
        std::shared_ptr<const Mesh> mesh;
    };
    // How far, in pixels, the shapes' levels stray from their true outline where they are drawn.
    static constexpr float kLevelMiss = 2.0f / 3.0f;
    // A level whose sub-mesh count differs is left out.
    void setLevels(std::vector<Level> levels, float radius);
    bool hasLevels() const { return !m_Levels.empty(); }
    const std::vector<Level>& levels() const { return m_Levels; }
    float levelRadius() const { return m_LevelRadius; }
    // The mesh to draw while the level radius covers `pixels`: the coarsest level that serves, or
    // this mesh.
    const Mesh& forPixels(float pixels) const;

    // Engine-internal: binds the mesh's vertex array, uploading what changed; false without a GL
    // context or without vertices. `first` and `count` give the sub-mesh's range of indices.
    bool bindForDraw(int subMesh, uint32_t& first, uint32_t& count) const;

    // A data asset of this class is a mesh written out: "vertices", "colors", "uvs", "normals" and
    // "triangles" (a list of index lists, one a sub-mesh). Once read, the bounds are worked out; a
    // sub-mesh with a broken triangle list is emptied and logged.
    static void describe(Type<Mesh>& type);
    void afterRead();

  private:
    void changed() {
        ++m_Version;
        m_Levels.clear();
    }
    struct Gpu;
    std::vector<Vector3> m_Vertices;
    std::vector<Vector3> m_Normals;
    std::vector<Vector2> m_Uvs;
    std::vector<Color32> m_Colors;
    std::vector<std::vector<uint32_t>> m_SubMeshes;
    Bounds m_Bounds;
    std::vector<Level> m_Levels;  // coarsest last
    float m_LevelRadius = 0;
    uint64_t m_Version = 1;
    // unitNormals() as of that version.
    mutable uint64_t m_UnitNormalsVersion = 0;
    mutable bool m_UnitNormals = false;
    mutable std::unique_ptr<Gpu> m_Gpu;
};

}  // namespace Braxo
