/*
 * Holds mesh geometry in CPU arrays and copies it to GPU buffers when it is drawn. Vertices are
 * shared by all sub-meshes, each of which is a list of triangle indices. Setters replace whole
 * arrays and finish with changed(); bindForDraw uploads again when m_Version differs from the
 * version it last sent. Normals, uvs and colours count only when they are as many as the vertices,
 * so the arrays may be set one at a time. Vertices go in before triangles, because setTriangles
 * checks indices against them.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/base/log.h"
#include "engine/render/gpu.h"
#include "engine/render/shader.h"

namespace Braxo {

namespace {
// One interleaved vertex as the shader attributes read it: position at byte 0, normal at 12, uv at
// 24, colour at 32. The attribute pointers in bindForDraw must follow any change here.
struct GpuVertex {
    float position[3];
    float normal[3];
    float uv[2];
    Color32 color;
};

// The matrix is indexed [column][row] with the translation in column 3. The bottom row is not
// read, so there is no perspective divide.
Vector3 transformPoint(const Matrix4x4& m, Vector3 p) {
    return {m.m[0][0] * p.x + m.m[1][0] * p.y + m.m[2][0] * p.z + m.m[3][0],
            m.m[0][1] * p.x + m.m[1][1] * p.y + m.m[2][1] * p.z + m.m[3][1],
            m.m[0][2] * p.x + m.m[1][2] * p.y + m.m[2][2] * p.z + m.m[3][2]};
}

// Normals go through the inverse transpose of the upper 3 x 3; its cofactor matrix has the same
// direction (times the sign of the determinant) and needs no division.
struct NormalMatrix {
    float c[3][3];
    explicit NormalMatrix(const Matrix4x4& m) {
        auto a = [&](int col, int row) { return m.m[col][row]; };
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 3; ++row) {
                // Taking the next two indices cyclically gives each cofactor its sign without a
                // separate plus or minus. A scale of (2, 1, 1) yields the diagonal (1, 2, 2), so a
                // normal along (1, 1, 0) turns towards (1, 2, 0).
                const int c1 = (col + 1) % 3, c2 = (col + 2) % 3, r1 = (row + 1) % 3, r2 = (row + 2) % 3;
                c[col][row] = a(c1, r1) * a(c2, r2) - a(c1, r2) * a(c2, r1);
            }
        const float det = a(0, 0) * c[0][0] + a(0, 1) * c[0][1] + a(0, 2) * c[0][2];
        // A mirroring matrix leaves the cofactors pointing the wrong way. For a scale of (-1, 1,
        // 1) they are (1, -1, -1); negated they become (-1, 1, 1), which flips x as the mirror
        // does.
        if (det < 0)
            for (auto& column : c)
                for (float& v : column) v = -v;
    }
    Vector3 apply(Vector3 n) const {
        return Vector3{c[0][0] * n.x + c[1][0] * n.y + c[2][0] * n.z,
                       c[0][1] * n.x + c[1][1] * n.y + c[2][1] * n.z,
                       c[0][2] * n.x + c[1][2] * n.y + c[2][2] * n.z}
            .normalized();
    }
};
}  // namespace

struct Mesh::Gpu {
    // The GPU generation the names below were made in; they mean nothing in another one.
    uint32_t generation = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    uint64_t version = 0;
    std::vector<uint32_t> starts;  // first index of each sub-mesh
    std::vector<uint32_t> counts;

    ~Gpu() { release(); }
    // The vertex array is deleted only in the generation that made it, since the same number may
    // name another object later.
    void release() {
        detail::deleteBufferName(vbo, generation);
        detail::deleteBufferName(ibo, generation);
        if (vao && detail::gpuReady() && generation == detail::gpuGeneration()) glDeleteVertexArrays(1, &vao);
        vao = vbo = ibo = 0;
    }
};

// Starts with one empty sub-mesh, so setTriangles works on sub-mesh 0 without setSubMeshCount.
Mesh::Mesh() : m_SubMeshes(1) {}
// Defined here because destroying m_Gpu needs the complete Gpu type.
Mesh::~Mesh() = default;

std::shared_ptr<Mesh> Mesh::create() {
    return makeObject<Mesh>();
}

// Levels and GPU buffers are not taken over; the copy makes its own buffers when first drawn.
std::shared_ptr<Mesh> Mesh::copy(const Mesh& other) {
    auto mesh = makeObject<Mesh>();
    mesh->setName(other.name());
    mesh->m_Vertices = other.m_Vertices;
    mesh->m_Normals = other.m_Normals;
    mesh->m_Uvs = other.m_Uvs;
    mesh->m_Colors = other.m_Colors;
    mesh->m_SubMeshes = other.m_SubMeshes;
    mesh->m_Bounds = other.m_Bounds;
    return mesh;
}

void Mesh::setLevels(std::vector<Level> levels, float radius) {
    // A level must have as many sub-meshes as this mesh, so that one sub-mesh number works for
    // both. The negated test also drops a NaN size, which would break the ordering of the sort.
    std::erase_if(levels, [this](const Level& level) {
        return !level.mesh || level.mesh.get() == this || level.mesh->subMeshCount() != subMeshCount() ||
               !(level.pixels > 0);
    });
    std::sort(levels.begin(), levels.end(),
              [](const Level& a, const Level& b) { return a.pixels > b.pixels; });
    m_Levels = std::move(levels);
    m_LevelRadius = radius;
}

// Relies on levels sorted from large to small. With levels at 200 and 50 pixels, a size of 300
// draws this mesh, 120 the first level and 30 the second. A NaN size stops at once and draws this
// mesh.
const Mesh& Mesh::forPixels(float pixels) const {
    const Mesh* drawn = this;
    for (const Level& level : m_Levels) {
        if (!(pixels <= level.pixels)) break;
        drawn = level.mesh.get();
    }
    return *drawn;
}

// The other arrays and the triangles stay as they were; triangles that now point past the end are
// left out at upload.
void Mesh::setVertices(std::vector<Vector3> vertices) {
    m_Vertices = std::move(vertices);
    recalculateBounds();
    changed();
}

void Mesh::setNormals(std::vector<Vector3> normals) {
    m_Normals = std::move(normals);
    changed();
}

// The answer is kept per version, so the normals are walked once after a change. The tolerance
// applies to the squared length: a normal of length 1.001 gives 1.002 and fails.
bool Mesh::unitNormals() const {
    if (m_UnitNormalsVersion != m_Version) {
        m_UnitNormalsVersion = m_Version;
        m_UnitNormals = m_Normals.size() == m_Vertices.size() &&
                        std::all_of(m_Normals.begin(), m_Normals.end(),
                                    [](Vector3 n) { return std::abs(Vector3::dot(n, n) - 1) <= 1e-6f; });
    }
    return m_UnitNormals;
}

void Mesh::setUvs(std::vector<Vector2> uvs) {
    m_Uvs = std::move(uvs);
    changed();
}

void Mesh::setColors(std::vector<Color32> colors) {
    m_Colors = std::move(colors);
    changed();
}

void Mesh::setSubMeshCount(int count) {
    // At least one sub-mesh always remains, so a count of 0 gives 1. Shrinking drops the last
    // lists.
    m_SubMeshes.resize(size_t(std::max(count, 1)));
    changed();
}

const std::vector<uint32_t>& Mesh::triangles(int subMesh) const {
    // Static, so the reference returned for a bad number stays valid after the call.
    static const std::vector<uint32_t> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) return none;
    return m_SubMeshes[size_t(subMesh)];
}

// Every check runs before the move, so a refused list leaves the old triangles in place.
bool Mesh::setTriangles(std::vector<uint32_t> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        detail::warnRender("mesh \"" + name() + "\" has no sub-mesh " + std::to_string(subMesh));
        return false;
    }
    if (triangles.size() % 3 != 0) {
        detail::warnRender("mesh \"" + name() + "\": triangle list of " + std::to_string(triangles.size()) +
                           " indices is not a multiple of 3");
        return false;
    }
    for (uint32_t i : triangles)
        if (i >= m_Vertices.size()) {
            detail::warnRender("mesh \"" + name() + "\": triangle index " + std::to_string(i) +
                               " is not one of its " + std::to_string(m_Vertices.size()) + " vertices");
            return false;
        }
    m_SubMeshes[size_t(subMesh)] = std::move(triangles);
    changed();
    return true;
}

std::vector<uint32_t> Mesh::allTriangles() const {
    std::vector<uint32_t> all;
    // Sub-meshes index the same vertices, so the lists join without any offset.
    for (auto& s : m_SubMeshes) all.insert(all.end(), s.begin(), s.end());
    return all;
}

void Mesh::recalculateBounds() {
    if (m_Vertices.empty()) {
        m_Bounds = Bounds();
        return;
    }
    // Starts from a real vertex rather than zero, which would pull the origin into the box. With x
    // from -1 to 3, the centre is 1 and the extent 2.
    Vector3 lo = m_Vertices[0], hi = m_Vertices[0];
    for (const Vector3& v : m_Vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    m_Bounds.center = (lo + hi) * 0.5f;
    m_Bounds.extents = (hi - lo) * 0.5f;
}

void Mesh::recalculateNormals() {
    std::vector<Vector3> normals(m_Vertices.size());
    for (auto& list : m_SubMeshes)
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            const uint32_t a = list[i], b = list[i + 1], c = list[i + 2];
            if (a >= normals.size() || b >= normals.size() || c >= normals.size()) continue;
            // Left unnormalised on purpose of the sum: its length is twice the triangle's area, so
            // a triangle of area 2 weighs four times one of area 0.5.
            const Vector3 n = Vector3::cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    for (Vector3& n : normals) n = n.normalized();
    m_Normals = std::move(normals);
    changed();
}

// Bounds are not among the fields; afterRead works them out from the vertices.
void Mesh::describe(Type<Mesh>& type) {
    type.field("vertices", &Mesh::m_Vertices);
    type.field("normals", &Mesh::m_Normals);
    type.field("uvs", &Mesh::m_Uvs);
    type.field("colors", &Mesh::m_Colors);
    type.field("triangles", &Mesh::m_SubMeshes);
    type.method("AfterRead", &Mesh::afterRead);
}

// Fields read straight into the members skip the checks of setTriangles, so the same rules are
// applied here.
void Mesh::afterRead() {
    if (m_SubMeshes.empty()) m_SubMeshes.emplace_back();
    for (auto& triangles : m_SubMeshes) {
        bool inside = std::all_of(triangles.begin(), triangles.end(),
                                  [&](uint32_t i) { return i < m_Vertices.size(); });
        if (triangles.size() % 3 == 0 && inside) continue;
        logWarning("mesh " + name() + ": a triangle list that does not name its vertices is dropped");
        // The bad list is emptied but keeps its place, so the numbers of later sub-meshes do not
        // shift.
        triangles.clear();
    }
    recalculateBounds();
    changed();
}

void Mesh::clear() {
    m_Vertices.clear();
    m_Normals.clear();
    m_Uvs.clear();
    m_Colors.clear();
    // Empties each list but keeps the number of sub-meshes.
    for (auto& s : m_SubMeshes) s.clear();
    m_Bounds = Bounds();
    changed();
}

std::shared_ptr<Mesh> Mesh::combine(std::span<const Part> parts, bool oneSubMesh, bool withNormals,
                                    bool withUvs, bool withColors) {
    auto out = makeObject<Mesh>();
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    std::vector<Color32> colors;
    // With one sub-mesh all parts add to this single list; otherwise each part appends its own
    // below.
    std::vector<std::vector<uint32_t>> lists(oneSubMesh ? 1 : 0);
    for (const Part& part : parts) {
        // A skipped part adds no sub-mesh, so later parts then get a sub-mesh number lower than
        // their index in `parts`.
        if (!part.mesh || part.mesh->isDestroyed()) continue;
        const Mesh& m = *part.mesh;
        // Indices of a part are shifted by the vertices before it: after a part of 4 vertices,
        // index 2 becomes 6. All vertices of the mesh are added, even those its chosen sub-mesh
        // does not use.
        const uint32_t base = uint32_t(vertices.size());
        const size_t n = m.m_Vertices.size();
        const NormalMatrix normalMatrix(part.transform);
        for (size_t i = 0; i < n; ++i) {
            vertices.push_back(transformPoint(part.transform, m.m_Vertices[i]));
            // A part without matching normals still adds a filler for each vertex. Otherwise the
            // combined array would be shorter than the vertices and be ignored for every part.
            if (withNormals)
                normals.push_back(m.m_Normals.size() == n ? normalMatrix.apply(m.m_Normals[i])
                                                          : Vector3(0, 1, 0));
            if (withUvs) uvs.push_back(m.m_Uvs.size() == n ? m.m_Uvs[i] : Vector2());
            if (withColors)
                colors.push_back(m.m_Colors.size() == n ? m.m_Colors[i] : Color32(255, 255, 255, 255));
        }
        if (!oneSubMesh) lists.emplace_back();
        auto& target = lists.back();
        const auto& list = m.triangles(part.subMesh);
        for (size_t i = 0; i + 2 < list.size(); i += 3)
            if (list[i] < n && list[i + 1] < n && list[i + 2] < n)
                target.insert(target.end(), {base + list[i], base + list[i + 1], base + list[i + 2]});
    }
    // Keeps the rule of at least one sub-mesh when no part was used.
    if (lists.empty()) lists.emplace_back();
    out->m_Vertices = std::move(vertices);
    out->m_Normals = std::move(normals);
    out->m_Uvs = std::move(uvs);
    out->m_Colors = std::move(colors);
    out->m_SubMeshes = std::move(lists);
    out->recalculateBounds();
    return out;
}

// Leaves the vertex array bound for the draw call that follows. False means there is nothing to
// draw.
bool Mesh::bindForDraw(int subMesh, uint32_t& first, uint32_t& count) const {
    if (!detail::gpuReady() || m_Vertices.empty() || subMesh < 0 || subMesh >= subMeshCount()) return false;
    auto& gpu = m_Gpu;
    if (!gpu) gpu = std::make_unique<Gpu>();
    // Names from another generation are forgotten, not deleted, and new ones are made below.
    if (gpu->generation != detail::gpuGeneration()) {
        gpu->vao = gpu->vbo = gpu->ibo = 0;
        gpu->version = 0;
    }
    if (!gpu->vao) {
        gpu->generation = detail::gpuGeneration();
        glGenVertexArrays(1, &gpu->vao);
        glGenBuffers(1, &gpu->vbo);
        glGenBuffers(1, &gpu->ibo);
        glBindVertexArray(gpu->vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu->vbo);
        // The vertex array remembers this binding, so binding the array later brings the index
        // buffer back with it.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->ibo);
        const GLsizei stride = sizeof(GpuVertex);
        glEnableVertexAttribArray(detail::kAttribPosition);
        glVertexAttribPointer(detail::kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(GpuVertex, position)));
        glEnableVertexAttribArray(detail::kAttribNormal);
        glVertexAttribPointer(detail::kAttribNormal, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
        glEnableVertexAttribArray(detail::kAttribUv);
        glVertexAttribPointer(detail::kAttribUv, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
        glEnableVertexAttribArray(detail::kAttribColor);
        // GL_TRUE maps the bytes to 0..1, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(detail::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(GpuVertex, color)));
    } else {
        glBindVertexArray(gpu->vao);
    }
    if (gpu->version != m_Version) {
        const size_t n = m_Vertices.size();
        std::vector<GpuVertex> data(n);
        const bool hasNormals = m_Normals.size() == n, hasUvs = m_Uvs.size() == n,
                   hasColors = m_Colors.size() == n;
        for (size_t i = 0; i < n; ++i) {
            GpuVertex& v = data[i];
            v.position[0] = m_Vertices[i].x;
            v.position[1] = m_Vertices[i].y;
            v.position[2] = m_Vertices[i].z;
            const Vector3 normal = hasNormals ? m_Normals[i] : Vector3(0, 0, -1);
            v.normal[0] = normal.x;
            v.normal[1] = normal.y;
            v.normal[2] = normal.z;
            v.uv[0] = hasUvs ? m_Uvs[i].x : 0;
            v.uv[1] = hasUvs ? m_Uvs[i].y : 0;
            v.color = hasColors ? m_Colors[i] : Color32(255, 255, 255, 255);
        }
        std::vector<uint32_t> indices;
        gpu->starts.clear();
        gpu->counts.clear();
        // Vertices may have shrunk under triangles set earlier; those triangles draw nothing.
        for (auto& list : m_SubMeshes) {
            // Lists of 6 and 3 indices give starts 0 and 6 and counts 6 and 3, all in one index
            // buffer.
            gpu->starts.push_back(uint32_t(indices.size()));
            for (size_t i = 0; i + 2 < list.size(); i += 3)
                if (list[i] < n && list[i + 1] < n && list[i + 2] < n)
                    indices.insert(indices.end(), {list[i], list[i + 1], list[i + 2]});
            gpu->counts.push_back(uint32_t(indices.size()) - gpu->starts.back());
        }
        // Bound again because the vertex array does not remember GL_ARRAY_BUFFER itself; the index
        // buffer below needs no such call.
        glBindBuffer(GL_ARRAY_BUFFER, gpu->vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(GpuVertex)), data.data(),
                     GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
        gpu->version = m_Version;
    }
    // Counted in indices, not bytes: with 32-bit indices, a first of 6 lies 24 bytes into the
    // buffer.
    first = gpu->starts[size_t(subMesh)];
    count = gpu->counts[size_t(subMesh)];
    return count > 0;
}

}  // namespace Braxo
