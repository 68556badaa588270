/*
 * Collects what is to be drawn as items, along with shared vertex and index arrays for geometry
 * built on the fly. add fills the sorting fields; addGeometry also reserves a run of vertices for
 * the caller to write, and addIndices or addQuads appends the matching indices, while addMesh only
 * refers to an existing mesh. An item's indices must all be added before another item's, because
 * its count runs from its firstIndex to the end of the shared array.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Braxo::detail {

DrawItem& DrawList::add(const Renderer& renderer, const Material& material, Vector3 centre) {
    DrawItem& item = items.emplace_back();
    // Kept by address, so the material must outlive the item.
    item.material = &material;
    item.shader = material.shader().get();
    item.queue = material.renderQueue();
    item.sortingOrder = renderer.sortingOrder();
    // A centre at no number has no depth to sort by: it counts as infinitely far (the cameras' order
    // takes a depth at no number as infinite too), so that the back-to-front order stays a strict one.
    const float depth = Vector3::dot(centre - eye, axis);
    item.depth = std::isnan(depth) ? std::numeric_limits<float>::infinity() : depth;
    // Taken after the append, so the first item gets 1.
    item.sequence = uint32_t(items.size());
    return item;
}

// Measures at the nearest depth: radius 2 at depth 12 with reach 2 and 500 pixels per unit gives
// 100. Without a usable scale, or when that depth comes too close to the eye or behind it, the
// size counts as infinite.
float DrawList::pixelsOf(Vector3 centre, float radius, float reach) const {
    if (!(pixelsPerUnit > 0)) return std::numeric_limits<float>::infinity();
    if (orthographic) return radius * pixelsPerUnit;
    const float depth = Vector3::dot(centre - eye, axis) - reach;
    if (!(depth > 1e-4f)) return std::numeric_limits<float>::infinity();
    return radius * pixelsPerUnit / depth;
}

float DrawList::outlinePixels(Vector3 centre, float push, float reach) const {
    // In perspective the push grows with the distance as fast as the picture shrinks with the depth,
    // and the distance is never less than the depth.
    if (!orthographic) return push * pixelsPerUnit;
    return push * std::max(Vector3::dot(centre - eye, axis) - reach, 0.0f) * pixelsPerUnit;
}

DrawItem& DrawList::addGeometry(const Renderer& renderer, const Material& material, size_t vertexCount,
                                WorldVertex*& out) {
    return addGeometry(renderer, material, vertexCount, out, renderer.worldBounds().center);
}

DrawItem& DrawList::addGeometry(const Renderer& renderer, const Material& material, size_t vertexCount,
                                WorldVertex*& out, Vector3 centre) {
    DrawItem& item = add(renderer, material, centre);
    item.firstVertex = uint32_t(vertices.size());
    item.vertexCount = uint32_t(vertexCount);
    item.firstIndex = uint32_t(indices.size());
    vertices.resize(vertices.size() + vertexCount);
    // Fetched after the resize, which may move the array; it goes stale once growth for a later
    // item moves it again.
    out = vertices.data() + item.firstVertex;
    return item;
}

void DrawList::addIndices(DrawItem& item, std::initializer_list<uint32_t> local) {
    // Indices are local to the item; one past its vertices is dropped alone here, whereas the span
    // overload drops the whole triangle.
    for (uint32_t i : local)
        if (i < item.vertexCount) indices.push_back(item.firstVertex + i);
    item.indexCount = uint32_t(indices.size()) - item.firstIndex;
}

void DrawList::addIndices(DrawItem& item, std::span<const uint32_t> local) {
    // One or two trailing indices that form no triangle are ignored.
    for (size_t i = 0; i + 2 < local.size(); i += 3)
        if (local[i] < item.vertexCount && local[i + 1] < item.vertexCount && local[i + 2] < item.vertexCount)
            indices.insert(indices.end(), {item.firstVertex + local[i], item.firstVertex + local[i + 1],
                                           item.firstVertex + local[i + 2]});
    item.indexCount = uint32_t(indices.size()) - item.firstIndex;
}

// Four vertices give two triangles: a quad starting at vertex 8 becomes 8, 11, 10 and 8, 10, 9.
// Vertices left after the last full four get no indices.
void DrawList::addQuads(DrawItem& item) {
    const size_t from = indices.size();
    indices.resize(from + item.vertexCount / 4 * 6);
    uint32_t* out = indices.data() + from;
    for (uint32_t corner = item.firstVertex; corner + 4 <= item.firstVertex + item.vertexCount; corner += 4) {
        out[0] = corner, out[1] = corner + 3, out[2] = corner + 2;
        out[3] = corner, out[4] = corner + 2, out[5] = corner + 1;
        out += 6;
    }
    item.indexCount = uint32_t(indices.size()) - item.firstIndex;
}

DrawItem& DrawList::addMesh(const Renderer& renderer, const Material& material, const Mesh& mesh, int subMesh,
                            const Matrix4x4& model, Vector3 centre) {
    DrawItem& item = add(renderer, material, centre);
    item.mesh = &mesh;
    item.subMesh = subMesh;
    item.model = model;
    return item;
}

}  // namespace Braxo::detail
