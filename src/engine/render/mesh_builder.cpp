/*
 * Collects positions, normals and texture coordinates in parallel lists, plus one list of triangle
 * indices, and hands them over as a new mesh. Corners go in first, because triangles refer to them
 * by the index that adding a corner returns. Quads, lathes and discs all come down to the one
 * triangle step, which settles the winding and drops slivers. Finishing moves the lists out, so a
 * builder serves for one mesh.
 */
#include "engine/render/mesh_builder.h"

#include <cmath>

#include "engine/render/mesh.h"

namespace Braxo::detail {

namespace {
constexpr float kTwoPi = 2.0f * kPi;
}

uint32_t MeshBuilder::vertex(Vector3 position, Vector3 normal, Vector2 uv) {
    m_Vertices.push_back(position);
    m_Normals.push_back(normal.normalized());
    m_Uvs.push_back(uv);
    return uint32_t(m_Vertices.size() - 1);
}

void MeshBuilder::triangle(uint32_t a, uint32_t b, uint32_t c, Vector3 outward) {
    const Vector3 n = Vector3::cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
    // The cross product's length is twice the area, so this drops triangles under about 5e-8 in
    // area. The limit is above zero because the sine of a float pi is not quite zero, which leaves
    // a top pole's points a hair apart.
    if (n.sqrMagnitude() < 1e-14f) return;
    if (Vector3::dot(n, outward) < 0) std::swap(b, c);
    m_Triangles.insert(m_Triangles.end(), {a, b, c});
}

void MeshBuilder::quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, Vector3 outward) {
    triangle(a, b, c, outward);
    triangle(a, c, d, outward);
}

void MeshBuilder::lathe(int segments, const std::vector<Ring>& rings) {
    const uint32_t start = uint32_t(m_Vertices.size());
    for (const Ring& ring : rings)
        for (int s = 0; s <= segments; ++s) {
            const float a = kTwoPi * float(s) / float(segments);
            const float cx = std::sin(a), cz = std::cos(a);
            vertex({cx * ring.radius, ring.y, cz * ring.radius},
                   {cx * ring.normalOut, ring.normalUp, cz * ring.normalOut},
                   {float(s) / float(segments), ring.v});
        }
    const uint32_t stride = uint32_t(segments + 1);
    for (size_t r = 0; r + 1 < rings.size(); ++r)
        for (int s = 0; s < segments; ++s) {
            // With 24 segments the stride is 25: the last cell between the first two rings joins
            // 23, 24, 49 and 48, counted from start.
            const uint32_t a = start + uint32_t(r) * stride + uint32_t(s), b = a + 1, c = a + stride + 1,
                           d = a + stride;
            const Vector3 out = m_Normals[a] + m_Normals[b] + m_Normals[c] + m_Normals[d];
            quad(a, b, c, d, out);  // the halves squeezed to a point at a pole are dropped
        }
}

void MeshBuilder::disc(float y, float radius, int segments, Vector3 normal) {
    const uint32_t centre = vertex({0, y, 0}, normal, {0.5f, 0.5f});
    const uint32_t start = uint32_t(m_Vertices.size());
    for (int s = 0; s <= segments; ++s) {
        const float a = kTwoPi * float(s) / float(segments);
        vertex({std::sin(a) * radius, y, std::cos(a) * radius}, normal,
               {0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f});
    }
    for (int s = 0; s < segments; ++s) triangle(centre, start + uint32_t(s), start + uint32_t(s) + 1, normal);
}

std::shared_ptr<Mesh> MeshBuilder::finish(std::string name) {
    auto mesh = Mesh::create();
    mesh->setName(std::move(name));
    // Vertices go before triangles, since setTriangles refuses an index that is not a vertex.
    mesh->setVertices(std::move(m_Vertices));
    mesh->setNormals(std::move(m_Normals));
    mesh->setUvs(std::move(m_Uvs));
    mesh->setTriangles(std::move(m_Triangles));
    return mesh;
}

}  // namespace Braxo::detail
