#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/graphics_state.h"
#include "engine/render/render_state.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Braxo {

namespace detail {

static_assert(sizeof(GLuint) == sizeof(unsigned int));

void GeometryBuffers::release() {
    detail::deleteBufferName(vbo, generation);
    detail::deleteBufferName(ibo, generation);
    if (vao && detail::gpuReady() && generation == detail::gpuGeneration()) glDeleteVertexArrays(1, &vao);
    vao = vbo = ibo = 0;
    vertexRoom = indexRoom = 0;
}
void GeometryBuffers::bindWithRoom(size_t vertices, size_t indices) {
    ensure();
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    if (vertexRoom < vertices) {
        vertexRoom = std::max(vertices, vertexRoom + vertexRoom / 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexRoom * sizeof(detail::WorldVertex)), nullptr,
                     GL_STREAM_DRAW);
    }
    if (indexRoom < indices) {
        indexRoom = std::max(indices, indexRoom + indexRoom / 2);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexRoom * sizeof(uint32_t)), nullptr,
                     GL_STREAM_DRAW);
    }
}
void GeometryBuffers::ensure() {
    if (vao && generation == detail::gpuGeneration()) return;
    generation = detail::gpuGeneration();
    vertexRoom = indexRoom = 0;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    using V = detail::WorldVertex;
    const GLsizei stride = sizeof(V);
    glEnableVertexAttribArray(detail::kAttribPosition);
    glVertexAttribPointer(detail::kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(V, position)));
    glEnableVertexAttribArray(detail::kAttribNormal);
    glVertexAttribPointer(detail::kAttribNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(V, normal)));
    glEnableVertexAttribArray(detail::kAttribUv);
    glVertexAttribPointer(detail::kAttribUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(V, uv)));
    glEnableVertexAttribArray(detail::kAttribColor);
    glVertexAttribPointer(detail::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(V, color)));
    glEnableVertexAttribArray(detail::kAttribFlash);
    glVertexAttribPointer(detail::kAttribFlash, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(V, flash)));
    glBindVertexArray(0);
}

}  // namespace detail

namespace {
bool transparentBefore(const detail::DrawItem& a, const detail::DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
}
bool sameBatch(const detail::DrawItem& a, const detail::DrawItem& b) {
    return !a.mesh && !b.mesh && a.material == b.material && a.shader == b.shader &&
           a.mainTexture == b.mainTexture;
}
}  // namespace

namespace {
// Small meshes of one material are joined into one draw of world geometry.
constexpr size_t kBatchedMeshVertices = 300;

// Programs whose "_Color" only multiplies the texture and the vertex colour, in colour and in alpha,
// so that a mesh's colour can ride in its vertices and meshes of every colour draw together.
bool colourRidesInVertices(const Shader& shader) {
    const std::string& program = shader.options().program;
    return program == "toon" || program == "unlit";
}

// Toon shading adds "_FlashColor" times "_FlashPower" to its light, which the vertices carry as well.
bool flashRidesInVertices(const Shader* shader) {
    return shader && shader->options().program == "toon";
}

// What rides in the vertices, and so does not tell looks apart.
bool isColour(const Material::PropertyValue& v, bool flash) {
    return v.id == MaterialProperty::Color ||
           (flash && (v.id == MaterialProperty::FlashColor || v.id == MaterialProperty::FlashPower));
}

bool sameValue(const Material::PropertyValue& a, const Material::PropertyValue& b) {
    return a.id == b.id && a.kind == b.kind && a.texture == b.texture && a.value.x == b.value.x &&
           a.value.y == b.value.y && a.value.z == b.value.z && a.value.w == b.value.w;
}

// A hash of everything but the colour that a material gives its shader; the order values were set in
// does not count.
uint64_t lookHash(const Material& m) {
    uint64_t h = std::hash<const void*>()(m.shader().get()) ^ uint64_t(uint32_t(m.renderQueue())) << 32;
    const bool flash = flashRidesInVertices(m.shader().get());
    for (const auto& v : m.values()) {
        if (isColour(v, flash)) continue;
        uint64_t one = std::hash<std::string_view>()(v.name) ^ std::hash<const void*>()(v.texture.get());
        for (float f : {v.value.x, v.value.y, v.value.z, v.value.w})
            one = one * 1000003u ^ std::hash<float>()(f);
        h += one;
    }
    return h;
}

bool sameLook(const Material& a, const Material& b) {
    if (a.shader().get() != b.shader().get() || a.renderQueue() != b.renderQueue()) return false;
    const bool flash = flashRidesInVertices(a.shader().get());
    size_t count = 0;
    for (const auto& v : a.values()) {
        if (isColour(v, flash)) continue;
        ++count;
        const auto& theirs = b.values();
        if (std::none_of(theirs.begin(), theirs.end(), [&](const auto& w) { return sameValue(v, w); }))
            return false;
    }
    const auto& theirs = b.values();
    return count == size_t(std::count_if(theirs.begin(), theirs.end(),
                                         [flash](const auto& w) { return !isColour(w, flash); }));
}

bool inUnitRange(Color c) {
    return c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1 && c.a >= 0 && c.a <= 1;
}

// The light a toon material's flash adds, or none.
Color flashOf(const Material& m) {
    if (!flashRidesInVertices(m.shader().get())) return Color(0, 0, 0, 0);
    const Color c = m.color(MaterialProperty::FlashColor);
    const float power = m.getFloat(MaterialProperty::FlashPower);
    return {c.r * power, c.g * power, c.b * power, 0};
}

// Whether a mesh drawn with the material can carry its colour and flash in its vertices, and if so
// which.
bool ridesInVertices(const Material& m, Color& tint, Color& flash) {
    const Shader* shader = m.shader().get();
    if (!shader || !colourRidesInVertices(*shader)) return false;
    tint = m.color();
    if (!inUnitRange(tint)) return false;
    flash = flashOf(m);
    return inUnitRange(flash);
}

// A float from 0 to 255 to the nearest whole number, halves up (std::lround's result for these,
// without its call: the sum is exact in double).
uint8_t rounded(float x) {
    return uint8_t(int(double(x) + 0.5));
}

Color32 unitColour(Color c) {
    auto channel = [](float x) { return rounded(std::clamp(x, 0.0f, 1.0f) * 255); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// `b` in the unit range.
Color32 times(Color32 a, Color b) {
    auto channel = [](uint8_t x, float y) { return rounded(float(x) * y); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

bool sameMeshBatch(const detail::DrawItem& a, const detail::DrawItem& b) {
    return a.mesh && b.mesh && a.material == b.material && a.shader == b.shader &&
           a.mainTexture == b.mainTexture && b.mesh->vertexCount() <= kBatchedMeshVertices;
}

// Whether the matrix only turns (and moves) what it carries: its axes of length 1 and square to each
// other, to a float's precision.
bool turnsOnly(const Matrix4x4& m) {
    const Vector3 x(m.m[0][0], m.m[0][1], m.m[0][2]), y(m.m[1][0], m.m[1][1], m.m[1][2]),
        z(m.m[2][0], m.m[2][1], m.m[2][2]);
    constexpr float e = 1e-6f;
    return std::abs(Vector3::dot(x, x) - 1) <= e && std::abs(Vector3::dot(y, y) - 1) <= e &&
           std::abs(Vector3::dot(z, z) - 1) <= e && std::abs(Vector3::dot(x, y)) <= e &&
           std::abs(Vector3::dot(y, z)) <= e && std::abs(Vector3::dot(z, x)) <= e;
}

// Four floats worked on at once; each lane is plain float arithmetic, so a lane's result is the one
// the same sums give one at a time.
#if defined(__GNUC__)
typedef float Float4 __attribute__((vector_size(16)));
#else
// Without the vector extension, the same operations lane by lane: the same bits, more slowly.
struct Float4 {
    float lane[4];
    float operator[](int i) const { return lane[i]; }
};
Float4 operator+(Float4 a, Float4 b) {
    return {{a.lane[0] + b.lane[0], a.lane[1] + b.lane[1], a.lane[2] + b.lane[2], a.lane[3] + b.lane[3]}};
}
Float4 operator*(Float4 a, float s) {
    return {{a.lane[0] * s, a.lane[1] * s, a.lane[2] * s, a.lane[3] * s}};
}
Float4 operator/(Float4 a, float s) {
    return {{a.lane[0] / s, a.lane[1] / s, a.lane[2] / s, a.lane[3] / s}};
}
#endif

Float4 column(const Matrix4x4& m, int i) {
    return Float4{m.m[i][0], m.m[i][1], m.m[i][2], m.m[i][3]};
}

// The matrix with columns c0 to c3 times (v, w), given c3 times w as `moved`.
Float4 carry(Float4 c0, Float4 c1, Float4 c2, Float4 moved, Vector3 v) {
    return c0 * v.x + c1 * v.y + c2 * v.z + moved;
}

// Writes a mesh draw's vertices in world space to `out`, their colours times the tint and the flash
// added to their light.
void bake(const detail::BakedMesh& baked, detail::WorldVertex* out) {
    static_assert(offsetof(detail::WorldVertex, normal) == 12 && offsetof(detail::WorldVertex, uv) == 24);
    const detail::DrawItem& item = *baked.item;
    const Color tint = baked.tint;
    const Color32 flashed = unitColour(baked.flash);
    const Mesh& mesh = *baked.mesh;
    const size_t n = mesh.vertexCount();
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uvs = mesh.uvs();
    const auto& colors = mesh.colors();
    // Without colours of its own a mesh is white, so that every vertex takes the tint alone; white
    // tints nothing.
    const bool coloured = colors.size() == n, tinted = !(tint == Color::white());
    const Color32 plain = times(Color32(255, 255, 255, 255), tint);
    const bool hasNormals = normals.size() == n, hasUvs = uvs.size() == n;
    const Matrix4x4& model = item.model;
    // A turn alone keeps normals of length 1 as they are.
    const bool keepsLength = hasNormals && mesh.unitNormals() && turnsOnly(model);
    const Float4 c0 = column(model, 0), c1 = column(model, 1), c2 = column(model, 2), c3 = column(model, 3);
    // A direction has w = 0; the fourth column still comes in, times 0, as in the full product.
    const Float4 still = c3 * 0.0f;
    const Float4 none{0, 0, -1, 0};
    for (size_t i = 0; i < n; ++i) {
        // The position and the normal are stored four floats at a time, each spilling one float
        // into the next field, which is written after it.
        auto* v = reinterpret_cast<unsigned char*>(out + i);
        const Float4 world = carry(c0, c1, c2, c3, positions[i]);
        std::memcpy(v, &world, sizeof world);
        Float4 normal = none;
        if (hasNormals) {
            normal = carry(c0, c1, c2, still, normals[i]);
            if (!keepsLength) {
                // Vector3::normalized(), lane by lane.
                const float length =
                    std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
                normal = length > 1e-5f ? normal / length : Float4{};
            }
        }
        std::memcpy(v + 12, &normal, sizeof normal);
        out[i].uv = hasUvs ? uvs[i] : Vector2();
        out[i].color = !coloured ? plain : tinted ? times(colors[i], tint) : colors[i];
        out[i].flash = flashed;
    }
}

// Appends a sub-mesh's triangles to `ordered`, its vertices numbered from `base`.
void addTriangles(const Mesh& mesh, int subMesh, uint32_t base, std::vector<uint32_t>& ordered) {
    const size_t n = mesh.vertexCount();
    // Room for every triangle, given back at the end for those that name a vertex the mesh lacks.
    const auto& triangles = mesh.triangles(subMesh);
    const size_t most = triangles.size() / 3 * 3, from = ordered.size();
    ordered.resize(from + most);
    uint32_t* out = ordered.data() + from;
    for (size_t i = 0; i < most; i += 3) {
        const uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a >= n || b >= n || c >= n) continue;
        out[0] = base + a, out[1] = base + b, out[2] = base + c;
        out += 3;
    }
    ordered.resize(size_t(out - ordered.data()));
}
}  // namespace

namespace {
const Material* lookOf(const Material& material, detail::Looks& looks) {
    auto [at, added] = looks.of.try_emplace(&material, nullptr);
    if (!added) return at->second;
    auto& candidates = looks.byHash[lookHash(material)];
    for (auto& look : candidates)
        if (sameLook(*look, material)) return at->second = look.get();
    auto look = Material::copy(material);
    look->setColor("_Color", Color::white());
    if (flashRidesInVertices(material.shader().get())) look->setFloat("_FlashPower", 0);
    candidates.push_back(look);
    return at->second = look.get();
}

// Whether the draw leaves every pixel as it was: a blended program whose output alpha (and, when
// adding, its colour) is multiplied by "_Color"'s alpha, with that alpha 0. The battle keeps such
// clear sheets across the screen until a tint or a dim fades them in.
bool drawsNothing(const detail::DrawItem& item) {
    const ShaderOptions& o = item.shader->options();
    if (o.blend != BlendMode::Alpha && o.blend != BlendMode::Additive) return false;
    const std::string& program = o.program;
    if (program != "unlit" && program != "additive" && program != "toon" && program != "mask_bar")
        return false;
    return item.material->color().a == 0;
}
}  // namespace

void Graphics::drawList(detail::DrawList& list) {
    State& s = *m_State;
    auto& items = list.items;
    std::vector<detail::DrawItem*>& opaque = s.opaque;
    std::vector<detail::DrawItem*>& transparent = s.transparent;
    opaque.clear();
    transparent.clear();
    for (auto& item : items) {
        if (!item.shader || item.shader->isDestroyed() || drawsNothing(item)) continue;
        (item.queue >= kTransparentQueue ? transparent : opaque).push_back(&item);
    }
    // Small opaque meshes whose materials differ only in colour take their look's material, so that
    // they sort and join together; each keeps its own material, colour and flash here (by sequence).
    auto& own = s.own;
    own.assign(items.size() + 1, {});
    for (detail::DrawItem* item : opaque) {
        detail::OwnLook& mine = own[item->sequence];
        if (!item->mesh || item->mesh->vertexCount() > kBatchedMeshVertices ||
            !ridesInVertices(*item->material, mine.tint, mine.flash)) {
            mine = {};
            continue;
        }
        mine.material = item->material;
        item->material = lookOf(*item->material, s.looks);
    }
    auto& keys = s.opaqueKeys;
    keys.clear();
    for (detail::DrawItem* item : opaque) keys.emplace_back(item);
    std::sort(keys.begin(), keys.end());
    for (size_t i = 0; i < keys.size(); ++i) opaque[i] = keys[i].item;
    std::sort(transparent.begin(), transparent.end(),
              [](auto* a, auto* b) { return transparentBefore(*a, *b); });

    // World geometry goes up once, its indices in drawing order so that runs draw as one call.
    std::vector<uint32_t>& ordered = s.orderedIndices;
    ordered.clear();
    // Joined meshes are numbered after the list's own geometry, and baked once the room for them is
    // known, straight into the buffer.
    std::vector<detail::BakedMesh>& bakes = s.bakes;
    bakes.clear();
    uint32_t bakedEnd = uint32_t(list.vertices.size());
    const Shader* outline = Shader::find("Braxo/Toon Outline").get();
    auto outlined = [outline](const detail::DrawItem& item) {
        return outline && item.mesh && item.shader->options().outline && item.queue < kTransparentQueue &&
               item.material->getFloat(MaterialProperty::Outline) > 0;
    };
    // A run's outline draws its hull from the indices at `hullStart`: the body's own, or where some
    // of its meshes take a coarser hull, a list of their own.
    struct Run {
        detail::DrawItem* first;
        bool geometry;
        uint32_t start, count;
        uint32_t hullStart = 0, hullCount = 0;
    };
    std::vector<Run> runs;
    std::vector<uint32_t> partStarts;  // where each mesh of a run begins in `ordered`
    auto plan = [&](std::vector<detail::DrawItem*>& group, bool batchMeshes) {
        for (size_t i = 0; i < group.size(); ++i) {
            detail::DrawItem* item = group[i];
            size_t j = i + 1;
            if (item->mesh) {
                if (batchMeshes && item->mesh->vertexCount() <= kBatchedMeshVertices)
                    while (j < group.size() && sameMeshBatch(*item, *group[j])) ++j;
                if (j - i < 2) {
                    // Alone, it draws with its own material after all.
                    if (const Material* m = own[item->sequence].material) item->material = m;
                    runs.push_back({item, false, 0, 0});
                    continue;
                }
                Run run{item, true, uint32_t(ordered.size()), 0};
                bool ownHulls = false;
                partStarts.clear();
                for (size_t k = i; k < j; ++k) {
                    const detail::OwnLook& mine = own[group[k]->sequence];
                    partStarts.push_back(uint32_t(ordered.size()));
                    addTriangles(*group[k]->mesh, group[k]->subMesh, bakedEnd, ordered);
                    bakes.push_back({group[k], group[k]->mesh, bakedEnd,
                                     mine.material ? mine.tint : Color::white(),
                                     mine.material ? mine.flash : Color(0, 0, 0, 0)});
                    bakedEnd += uint32_t(group[k]->mesh->vertexCount());
                    ownHulls = ownHulls || group[k]->hullMesh;
                }
                run.count = uint32_t(ordered.size()) - run.start;
                run.hullStart = run.start, run.hullCount = run.count;
                if (ownHulls && outlined(*item)) {
                    run.hullStart = uint32_t(ordered.size());
                    partStarts.push_back(run.hullStart);
                    for (size_t k = i; k < j; ++k) {
                        const detail::DrawItem& part = *group[k];
                        if (!part.hullMesh) {
                            // The body's own triangles, as they were just written.
                            const size_t from = partStarts[k - i], to = partStarts[k - i + 1],
                                         at = ordered.size();
                            ordered.resize(at + (to - from));
                            std::copy(ordered.begin() + from, ordered.begin() + to, ordered.begin() + at);
                            continue;
                        }
                        addTriangles(*part.hullMesh, part.subMesh, bakedEnd, ordered);
                        bakes.push_back({&part, part.hullMesh, bakedEnd, Color::white(), Color(0, 0, 0, 0)});
                        bakedEnd += uint32_t(part.hullMesh->vertexCount());
                    }
                    run.hullCount = uint32_t(ordered.size()) - run.hullStart;
                }
                i = j - 1;
                if (run.count) runs.push_back(run);
                continue;
            }
            while (j < group.size() && sameBatch(*group[j], *item)) ++j;
            Run run{item, true, uint32_t(ordered.size()), 0};
            for (size_t k = i; k < j; ++k)
                ordered.insert(ordered.end(), list.indices.begin() + group[k]->firstIndex,
                               list.indices.begin() + group[k]->firstIndex + group[k]->indexCount);
            run.count = uint32_t(ordered.size()) - run.start;
            i = j - 1;
            if (run.count) runs.push_back(run);
        }
    };
    // Transparent meshes keep their back-to-front order: only neighbours in it of one material join,
    // which draws them in the same order.
    plan(opaque, true);
    plan(transparent, true);
    if (runs.empty()) return;

    if (s.pass >= s.geometry.size()) s.geometry.resize(s.pass + 1);
    detail::GeometryBuffers& geometry = s.geometry[s.pass++];
    if (!ordered.empty()) {
        geometry.bindWithRoom(bakedEnd, ordered.size());
        using V = detail::WorldVertex;
        const GLsizeiptr bytes = GLsizeiptr(size_t(bakedEnd) * sizeof(V));
        auto* mapped = static_cast<V*>(
            glMapBufferRange(GL_ARRAY_BUFFER, 0, bytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT));
        if (mapped) {
            std::copy(list.vertices.begin(), list.vertices.end(), mapped);
            for (const detail::BakedMesh& baked : bakes) bake(baked, mapped + baked.base);
            // A buffer whose contents were lost while mapped is filled again from a copy.
            if (glUnmapBuffer(GL_ARRAY_BUFFER) == GL_FALSE) mapped = nullptr;
        }
        if (!mapped) {
            list.vertices.resize(bakedEnd);
            for (const detail::BakedMesh& baked : bakes) bake(baked, list.vertices.data() + baked.base);
            glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, list.vertices.data());
        }
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(ordered.size() * sizeof(uint32_t)),
                        ordered.data());
    }
    const Matrix4x4 identity;
    // Binds what the run draws from, its body or its outline's hull, and draws it with the program in
    // use.
    auto drawRun = [&](const Run& run, bool hull, const detail::ProgramInfo& program, const Shader& shader) {
        const detail::DrawItem& item = *run.first;
        uint32_t first = hull ? run.hullStart : run.start, count = hull ? run.hullCount : run.count;
        if (run.geometry) {
            glBindVertexArray(geometry.vao);
            detail::setModelMatrix(program, identity);
        } else {
            const Mesh& mesh = hull && item.hullMesh ? *item.hullMesh : *item.mesh;
            if (!mesh.bindForDraw(item.subMesh, first, count)) return;
            detail::setModelMatrix(program, item.model);
        }
        glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(uintptr_t(first) * sizeof(uint32_t)));
        detail::countDrawCall({&shader, item.material, item.mainTexture, run.geometry, count});
    };
    // A driver that rasterises on the processor, in tiles, starts on what it was given only at a
    // flush: with one where the draws pass from the background to the other opaque queues, and one
    // before the transparent ones, its threads fill the ground while this thread sets up the
    // figures, and the figures while it sets up the transparent draws and the overlays, instead of
    // every pixel waiting for the end of the frame.
    auto band = [](int queue) { return queue < kGeometryQueue ? 0 : queue < kTransparentQueue ? 1 : 2; };
    for (size_t r = 0; r < runs.size(); ++r) {
        if (r > 0 && band(runs[r].first->queue) != band(runs[r - 1].first->queue)) glFlush();
        const Run& run = runs[r];
        const detail::DrawItem& item = *run.first;
        if (outlined(item)) {
            detail::applyRenderState(outline->options());
            if (const detail::ProgramInfo* program = detail::useMaterial(*outline, item.material))
                drawRun(run, true, *program, *outline);
        }
        detail::applyRenderState(item.shader->options());
        if (const detail::ProgramInfo* program =
                detail::useMaterial(*item.shader, item.material, item.mainTexture))
            drawRun(run, false, *program, *item.shader);
    }
}

}  // namespace Braxo
