// Merges several meshes, each with its own placement, into one mesh with a single triangle list,
// so that many small pieces draw as one. Indices are 32-bit, so no vertex limit applies.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class cMeshCombineUtility {
  public:
    struct MeshInstance {
        Ref<Component> meshComponent;  // not read here; the caller uses it afterwards
        const Mesh* mesh = nullptr;    // an instance without a mesh is skipped
        int subMeshIndex = 0;
        Matrix4x4 transform;
    };

    // The attribute arrays of a combined mesh; the engine's mesh holds positions, normals, first
    // texture coordinates and colours, and the rest are kept here for the callers that want them.
    struct Combined {
        std::shared_ptr<Mesh> mesh;
        std::vector<Vector4> tangents;
        std::vector<Vector2> uv2;
    };

    static std::shared_ptr<Mesh> Combine(std::span<const MeshInstance> combines, bool useNormal,
                                         bool useTangents, bool useUv, bool useUv2, bool useColor);
    static Combined CombineAll(std::span<const MeshInstance> combines, bool useNormal, bool useTangents,
                               bool useUv, bool useUv2, bool useColor);

    // Each copies the source array into `dst` from `offset` on, then advances `offset` by the
    // source's vertex count.
    static void Copy(int vertexcount, std::span<const Vector3> src, std::span<Vector3> dst, int& offset,
                     const Matrix4x4& transform);
    static void CopyNormal(int vertexcount, std::span<const Vector3> src, std::span<Vector3> dst, int& offset,
                           const Matrix4x4& transform);
    static void CopyTangents(int vertexcount, std::span<const Vector4> src, std::span<Vector4> dst,
                             int& offset, const Matrix4x4& transform);
    static void Copy(int vertexcount, std::span<const Vector2> src, std::span<Vector2> dst, int& offset);
    static void CopyColors(int vertexcount, std::span<const Color32> src, std::span<Color32> dst,
                           int& offset);
};

}  // namespace Braxo::Play
