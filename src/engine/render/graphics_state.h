// The drawing's own state, shared by the frame's passes (graphics.cpp) and the joining of a camera's
// draw list into batches (graphics_draw_list.cpp).
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/culling.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/quad_batch.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace Braxo {

namespace detail {

struct OverlayEntry {
    int id;
    int order;
    Graphics::Overlay draw;
};

// World geometry of a camera's draw list, uploaded once per camera pass. The buffers keep their
// storage from frame to frame and only grow: storage made anew each frame is cleared by the driver
// before it is filled.
struct GeometryBuffers {
    uint32_t generation = 0;
    unsigned int vao = 0, vbo = 0, ibo = 0;  // GL names
    size_t vertexRoom = 0, indexRoom = 0;

    void release();
    // Binds the buffers with room for that many vertices and indices, their contents undefined.
    void bindWithRoom(size_t vertices, size_t indices);
    void ensure();
};

// Materials that differ only in "_Color" (and, in toon shading, the damage flash) share a look for the
// frame: one copy of them in white and unflashed, with each mesh's colour and flash carried in its
// vertices instead.
struct Looks {
    std::unordered_map<const Material*, const Material*> of;
    std::unordered_map<uint64_t, std::vector<std::shared_ptr<Material>>> byHash;
};

// A mesh draw joined into the world geometry (its mesh, or its outline's own hull): its vertices'
// place there, its colour and its flash.
struct BakedMesh {
    const detail::DrawItem* item;
    const Mesh* mesh;
    uint32_t base;
    Color tint, flash;
};

// A mesh draw's own material, colour and flash, while it draws with its look's material.
struct OwnLook {
    const Material* material = nullptr;
    Color tint, flash;
};

// Opaque draws go by program, material, picture and mesh, each by its id (the order it was made
// in), not by its address: where two parts lie in one plane the first drawn shows, and an order of
// addresses would change with the heap's layout from run to run.
inline uint32_t idOf(const Object* o) {
    return o ? o->instanceId() : 0;
}
// An opaque draw's place in that order, read out of the draw once rather than at every comparison:
// queue, sorting order, program, material, picture, whether it has a mesh (draws without one go
// first), mesh and sequence, two to a word, so that a comparison is at most four.
struct OpaqueKey {
    uint64_t words[4];
    detail::DrawItem* item;

    explicit OpaqueKey(detail::DrawItem* d) : item(d) {
        // Signed numbers with their sign bit flipped keep their order as unsigned ones.
        auto order = [](int v) { return uint64_t(uint32_t(v) ^ 0x80000000u); };
        auto pair = [](uint64_t high, uint32_t low) { return high << 32 | low; };
        words[0] = pair(order(d->queue), uint32_t(order(d->sortingOrder)));
        words[1] = pair(idOf(d->shader), idOf(d->material));
        words[2] = pair(idOf(d->mainTexture), d->mesh != nullptr);
        words[3] = pair(idOf(d->mesh), d->sequence);
    }
    bool operator<(const OpaqueKey& o) const {
        if (words[0] != o.words[0]) return words[0] < o.words[0];
        if (words[1] != o.words[1]) return words[1] < o.words[1];
        if (words[2] != o.words[2]) return words[2] < o.words[2];
        return words[3] < o.words[3];
    }
};

}  // namespace detail

struct Graphics::State {
    int cullSystem = -1, drawSystem = -1;
    bool gpu = false;
    Ref<RenderTexture> screenTarget;
    std::shared_ptr<RenderTexture> keptTarget;
    std::vector<detail::OverlayEntry> overlays;
    int nextOverlay = 1;
    // What each camera saw in the last culling pass, in drawing order.
    detail::SeenLists seen;
    std::unique_ptr<QuadBatch> batch;
    detail::DrawList list;
    std::vector<uint32_t> orderedIndices;
    std::vector<detail::BakedMesh> bakes;
    std::vector<detail::OwnLook> own;
    std::vector<detail::OpaqueKey> opaqueKeys;
    // A pass's draws split by queue.
    std::vector<detail::DrawItem*> opaque, transparent;
    // The renderers a camera pass draws, held while it draws them.
    std::vector<std::shared_ptr<Renderer>> alive;
    size_t pass = 0;
    // One set for each camera pass of a frame, so that a pass never writes into buffers that an
    // earlier pass still draws from.
    std::vector<detail::GeometryBuffers> geometry;
    detail::Looks looks;
};

}  // namespace Braxo
