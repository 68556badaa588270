// Builds meshes a vertex and a triangle at a time, for the built-in primitives and the content's
// shapes. Internal to the drawing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace Braxo {
class Mesh;
}

namespace Braxo::detail {

class MeshBuilder {
  public:
    // The normal is made unit length.
    uint32_t vertex(Vector3 position, Vector3 normal, Vector2 uv);
    // Winds the triangle so that it faces the side `outward` points to; one squeezed to a line or a
    // point is dropped.
    void triangle(uint32_t a, uint32_t b, uint32_t c, Vector3 outward);
    void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, Vector3 outward);

    // One ring of a lathe: its height and radius, the normal's radial and vertical parts, and the
    // texture's v along the profile.
    struct Ring {
        float y, radius, normalOut, normalUp, v;
    };
    // Rings around y, each of `segments` + 1 vertices (the seam doubled for its texture coordinates),
    // joined ring to ring.
    void lathe(int segments, const std::vector<Ring>& rings);
    // A flat disc at height `y`, facing along `normal`.
    void disc(float y, float radius, int segments, Vector3 normal);

    std::shared_ptr<Mesh> finish(std::string name);

  protected:
    std::vector<Vector3> m_Vertices, m_Normals;
    std::vector<Vector2> m_Uvs;
    std::vector<uint32_t> m_Triangles;
};

}  // namespace Braxo::detail
