/*
 * Joins the placed sub-meshes of several instances into one mesh. CombineAll first counts vertices
 * and indices, then fills one channel after another across the instances, and last shifts the
 * triangle indices. The copy helpers write one instance's range and move the caller's offset on.
 * Instances without a mesh are skipped in every pass, which keeps the ranges of the channels lined
 * up.
 */
#include "battle/effects/mesh_combine.h"

#include <algorithm>

namespace Braxo::Play {

namespace {

// The 3 x 3 part of the inverse transpose: how normals follow a placement.
Vector3 carryDirection(const Matrix4x4& normalMatrix, Vector3 v) {
    return normalMatrix.multiplyVector(v).normalized();
}

template <class T>
void copyPlain(int vertexcount, std::span<const T> src, std::span<T> dst, int& offset) {
    // The inner min keeps the unsigned subtraction from wrapping: with 10 slots and offset 8, a
    // source of 4 copies 2 values, and at offset 12 the room is 10 - 10 = 0.
    const size_t n = std::min(src.size(), dst.size() - std::min(dst.size(), static_cast<size_t>(offset)));
    std::copy_n(src.begin(), n, dst.begin() + offset);
    // The step is the mesh's vertex count and not the number copied, so a mesh with a short or
    // missing channel does not shift the ones after it.
    offset += vertexcount;
}

}  // namespace

void cMeshCombineUtility::Copy(int vertexcount, std::span<const Vector3> src, std::span<Vector3> dst,
                               int& offset, const Matrix4x4& transform) {
    for (size_t i = 0; i < src.size() && static_cast<size_t>(offset) + i < dst.size(); ++i)
        dst[static_cast<size_t>(offset) + i] = transform.multiplyPoint(src[i]);
    offset += vertexcount;
}

void cMeshCombineUtility::CopyNormal(int vertexcount, std::span<const Vector3> src, std::span<Vector3> dst,
                                     int& offset, const Matrix4x4& transform) {
    // Under a doubled x scale the inverse transpose turns the direction (1, 1, 0) into (0.5, 1,
    // 0), which is still perpendicular to the stretched surface; the plain matrix would give (2,
    // 1, 0). Normalizing then restores unit length.
    const Matrix4x4 normalMatrix = transform.inverse().transpose();
    for (size_t i = 0; i < src.size() && static_cast<size_t>(offset) + i < dst.size(); ++i)
        dst[static_cast<size_t>(offset) + i] = carryDirection(normalMatrix, src[i]);
    offset += vertexcount;
}

void cMeshCombineUtility::CopyTangents(int vertexcount, std::span<const Vector4> src, std::span<Vector4> dst,
                                       int& offset, const Matrix4x4& transform) {
    const Matrix4x4 normalMatrix = transform.inverse().transpose();
    for (size_t i = 0; i < src.size() && static_cast<size_t>(offset) + i < dst.size(); ++i) {
        const Vector3 t = carryDirection(normalMatrix, Vector3(src[i]));
        // w is no part of the direction, so it passes through unchanged.
        dst[static_cast<size_t>(offset) + i] = Vector4(t, src[i].w);
    }
    offset += vertexcount;
}

void cMeshCombineUtility::Copy(int vertexcount, std::span<const Vector2> src, std::span<Vector2> dst,
                               int& offset) {
    copyPlain(vertexcount, src, dst, offset);
}

void cMeshCombineUtility::CopyColors(int vertexcount, std::span<const Color32> src, std::span<Color32> dst,
                                     int& offset) {
    copyPlain(vertexcount, src, dst, offset);
}

cMeshCombineUtility::Combined cMeshCombineUtility::CombineAll(std::span<const MeshInstance> combines,
                                                              bool useNormal, bool useTangents, bool useUv,
                                                              bool useUv2, bool useColor) {
    size_t vertexCount = 0, triangleCount = 0;
    for (const MeshInstance& c : combines) {
        if (!c.mesh) continue;
        // The whole vertex list counts even if the sub-mesh uses a part of it, so two instances
        // that take two sub-meshes of one mesh copy its vertices twice.
        vertexCount += c.mesh->vertexCount();
        triangleCount += c.mesh->triangles(c.subMeshIndex).size();
    }
    std::vector<Vector3> positions(vertexCount), normals(useNormal ? vertexCount : 0);
    std::vector<Vector2> uvs(useUv ? vertexCount : 0);
    std::vector<Color32> colors(useColor ? vertexCount : 0, Color32(0, 0, 0, 0));
    Combined out;
    out.tangents.assign(useTangents ? vertexCount : 0, Vector4());
    out.uv2.assign(useUv2 ? vertexCount : 0, Vector2());

    int offset = 0;
    for (const MeshInstance& c : combines)
        if (c.mesh)
            Copy(static_cast<int>(c.mesh->vertexCount()), c.mesh->vertices(), positions, offset, c.transform);
    if (useNormal) {
        // Each channel starts again at vertex 0; without the reset the writes would begin past the
        // end and be dropped by the bounds check.
        offset = 0;
        for (const MeshInstance& c : combines)
            if (c.mesh)
                CopyNormal(static_cast<int>(c.mesh->vertexCount()), c.mesh->normals(), normals, offset,
                           c.transform);
    }
    // The engine's meshes carry no tangents or second texture coordinates: those ranges stay zero.
    if (useUv) {
        offset = 0;
        for (const MeshInstance& c : combines)
            if (c.mesh) Copy(static_cast<int>(c.mesh->vertexCount()), c.mesh->uvs(), uvs, offset);
    }
    if (useColor) {
        offset = 0;
        for (const MeshInstance& c : combines)
            if (c.mesh) CopyColors(static_cast<int>(c.mesh->vertexCount()), c.mesh->colors(), colors, offset);
    }
    std::vector<uint32_t> triangles;
    triangles.reserve(triangleCount);
    uint32_t base = 0;
    for (const MeshInstance& c : combines) {
        if (!c.mesh) continue;
        // Indices are local to their mesh: after a mesh of 4 vertices, index 2 of the next becomes
        // 6. base grows by the full vertex count to match the copied ranges.
        for (uint32_t index : c.mesh->triangles(c.subMeshIndex)) triangles.push_back(index + base);
        base += static_cast<uint32_t>(c.mesh->vertexCount());
    }
    out.mesh = Mesh::create();
    out.mesh->setName("Combined Mesh");
    out.mesh->setVertices(std::move(positions));
    if (useNormal) out.mesh->setNormals(std::move(normals));
    if (useColor) out.mesh->setColors(std::move(colors));
    if (useUv) out.mesh->setUvs(std::move(uvs));
    out.mesh->setTriangles(std::move(triangles));
    return out;
}

// Hands back the mesh alone; the tangents and uv2 arrays of Combined are dropped, so a caller that
// needs them uses CombineAll.
std::shared_ptr<Mesh> cMeshCombineUtility::Combine(std::span<const MeshInstance> combines, bool useNormal,
                                                   bool useTangents, bool useUv, bool useUv2, bool useColor) {
    return CombineAll(combines, useNormal, useTangents, useUv, useUv2, useColor).mesh;
}

}  // namespace Braxo::Play
