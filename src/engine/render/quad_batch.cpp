#include "engine/render/quad_batch.h"
#include <algorithm>
#include <cstring>

#include <GLES3/gl3.h>

#include "engine/render/gpu.h"
#include "engine/render/material.h"
#include "engine/render/render_state.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Braxo {

namespace {
constexpr float kNoClip = 1e30f;
constexpr size_t kMaxVertices = 65535;
// How far back a piece looks for a run to join, and how many pieces of a run it checks one by one
// before it takes the run's bounds for them.
constexpr size_t kLookBack = 8, kBoxesChecked = 64;
// Pieces closer than this in clip space (about a pixel at 1,024) count as overlapping: the driver
// snaps corners to a fraction of a pixel, and two pieces must never reach the same sample.
constexpr float kApart = 2e-3f;
}  // namespace

struct QuadBatch::Vertex {
    float x, y, u, v;
    Color32 color;
    float clip[4];
};

struct QuadBatch::Gpu {
    uint32_t generation = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;

    ~Gpu() {
        detail::deleteBufferName(vbo, generation);
        detail::deleteBufferName(ibo, generation);
        if (vao && detail::gpuReady() && generation == detail::gpuGeneration()) glDeleteVertexArrays(1, &vao);
    }

    void ensure() {
        if (vao && generation == detail::gpuGeneration()) return;
        generation = detail::gpuGeneration();
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        const GLsizei stride = sizeof(Vertex);
        glEnableVertexAttribArray(detail::kAttribPosition);
        glVertexAttribPointer(detail::kAttribPosition, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, x)));
        glEnableVertexAttribArray(detail::kAttribUv);
        glVertexAttribPointer(detail::kAttribUv, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, u)));
        glEnableVertexAttribArray(detail::kAttribColor);
        glVertexAttribPointer(detail::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
        glEnableVertexAttribArray(detail::kAttribClip);
        glVertexAttribPointer(detail::kAttribClip, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, clip)));
        glVertexAttrib3f(detail::kAttribNormal, 0, 0, -1);
        glBindVertexArray(0);
    }
};

QuadBatch::QuadBatch() : m_Gpu(std::make_unique<Gpu>()) {}
QuadBatch::~QuadBatch() = default;

Matrix4x4 QuadBatch::pixelTransform(float width, float height) {
    Matrix4x4 m;
    m.m[0][0] = 2.0f / width;
    m.m[1][1] = 2.0f / height;
    m.m[3][0] = -1.0f;
    m.m[3][1] = -1.0f;
    return m;
}

void QuadBatch::setTransform(const Matrix4x4& canvasToClip) {
    if (std::memcmp(&canvasToClip, &m_Transform, sizeof(Matrix4x4)) == 0) return;
    flush();
    m_Transform = canvasToClip;
}

void QuadBatch::setClip(std::optional<Rect> clip) {
    m_Clip = clip;
}

QuadBatch::Run& QuadBatch::runFor(const Texture* texture, const Material* material, const Box& box) {
    // Only a flat transform (no perspective) keeps the boxes' order-free test sound.
    const Matrix4x4& m = m_Transform;
    const bool flat = m.m[0][3] == 0 && m.m[1][3] == 0 && m.m[2][3] == 0 && m.m[3][3] == 1;
    for (size_t r = m_RunCount; r-- > 0;) {
        Run& run = m_Runs[r];
        if (run.texture == texture && run.material == material) return run;
        if (!flat || m_RunCount - r >= kLookBack) break;
        // The piece may go before this run only where nothing of the run lies.
        if (run.bounds.overlaps(box) &&
            (run.boxes.size() > kBoxesChecked ||
             std::any_of(run.boxes.begin(), run.boxes.end(), [&](const Box& b) { return b.overlaps(box); })))
            break;
    }
    if (m_RunCount == m_Runs.size()) m_Runs.emplace_back();
    Run& run = m_Runs[m_RunCount++];
    run.texture = texture;
    run.material = material;
    run.indices.clear();
    run.boxes.clear();
    run.bounds = box;
    return run;
}

void QuadBatch::quad(const Texture* texture, Rect rect, Rect uv, Color32 color, const Material* material) {
    const QuadVertex corners[4] = {
        {{rect.xMin(), rect.yMin()}, {uv.x, uv.y}, color},
        {{rect.xMax(), rect.yMin()}, {uv.x + uv.width, uv.y}, color},
        {{rect.xMax(), rect.yMax()}, {uv.x + uv.width, uv.y + uv.height}, color},
        {{rect.xMin(), rect.yMax()}, {uv.x, uv.y + uv.height}, color},
    };
    quad(texture, corners, material);
}

void QuadBatch::quad(const Texture* texture, const QuadVertex (&corners)[4], const Material* material) {
    static constexpr uint16_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    triangles(texture, corners, kQuad, material);
}

void QuadBatch::triangles(const Texture* texture, std::span<const QuadVertex> vertices,
                          std::span<const uint16_t> indices, const Material* material) {
    if (vertices.empty() || indices.size() < 3 || vertices.size() > kMaxVertices) return;
    if (m_Vertices.size() + vertices.size() > kMaxVertices) flush();
    const uint16_t base = uint16_t(m_Vertices.size());
    Rect clip = m_Clip.value_or(Rect::minMax(-kNoClip, -kNoClip, kNoClip, kNoClip));
    const float edges[4] = {clip.xMin(), clip.yMin(), clip.xMax(), clip.yMax()};
    // Written in place: the lists keep their room from flush to flush.
    m_Vertices.resize(base + vertices.size());
    Vertex* v = m_Vertices.data() + base;
    float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
    // Not a number once any corner is infinite or not a number: such corners pass std::min and
    // std::max by, but their triangles may show anywhere.
    float spoilt = 0;
    for (const QuadVertex& q : vertices) {
        *v++ = {q.position.x, q.position.y, q.uv.x,
                q.uv.y,       q.color,      {edges[0], edges[1], edges[2], edges[3]}};
        x0 = std::min(x0, q.position.x), x1 = std::max(x1, q.position.x);
        y0 = std::min(y0, q.position.y), y1 = std::max(y1, q.position.y);
        spoilt += (q.position.x - q.position.x) + (q.position.y - q.position.y);
    }
    // The plain UI program shows nothing outside the clip; others (the veils) may draw the whole
    // piece. The corners of what is left, carried to clip space.
    const Shader* shader = material ? material->shader().get() : nullptr;
    if (m_Clip && (!shader || shader->options().program == "ui")) {
        x0 = std::max(x0, edges[0]), y0 = std::max(y0, edges[1]);
        x1 = std::min(x1, edges[2]), y1 = std::min(y1, edges[3]);
    }
    Box box{kNoClip, kNoClip, -kNoClip, -kNoClip};
    for (Vector2 corner : {Vector2(x0, y0), Vector2(x1, y0), Vector2(x0, y1), Vector2(x1, y1)}) {
        const Vector3 p = m_Transform.multiplyPoint3x4({corner.x, corner.y, 0});
        box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
    }
    // A piece with a corner at no number may be anywhere.
    if (spoilt != 0 || !(box.x0 <= box.x1 && box.y0 <= box.y1)) box = {-kNoClip, -kNoClip, kNoClip, kNoClip};
    box = {box.x0 - kApart, box.y0 - kApart, box.x1 + kApart, box.y1 + kApart};
    Run& run = runFor(texture, material, box);
    run.boxes.push_back(box);
    run.bounds = {std::min(run.bounds.x0, box.x0), std::min(run.bounds.y0, box.y0),
                  std::max(run.bounds.x1, box.x1), std::max(run.bounds.y1, box.y1)};
    // Room for every triangle, given back at the end for those that name a vertex not given: they
    // would read another quad's corners, so they draw nothing.
    const size_t whole = indices.size() - indices.size() % 3, from = run.indices.size();
    run.indices.resize(from + whole);
    uint16_t* out = run.indices.data() + from;
    const size_t n = vertices.size();
    for (size_t i = 0; i < whole; i += 3) {
        const uint16_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= n || b >= n || c >= n) continue;
        out[0] = uint16_t(base + a), out[1] = uint16_t(base + b), out[2] = uint16_t(base + c);
        out += 3;
    }
    run.indices.resize(size_t(out - run.indices.data()));
}

void QuadBatch::flush() {
    const std::span<Run> runs(m_Runs.data(), m_RunCount);
    m_Indices.clear();
    for (const Run& run : runs) m_Indices.insert(m_Indices.end(), run.indices.begin(), run.indices.end());
    if (!m_Indices.empty() && detail::gpuReady()) {
        // Every run's vertices and triangles go up at once; each run draws its own range.
        m_Gpu->ensure();
        glBindVertexArray(m_Gpu->vao);
        glBindBuffer(GL_ARRAY_BUFFER, m_Gpu->vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_Vertices.size() * sizeof(Vertex)), m_Vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m_Indices.size() * sizeof(uint16_t)),
                     m_Indices.data(), GL_STREAM_DRAW);
    }
    size_t first = 0;
    const Shader* plain = nullptr;  // looked up once, for the runs without a material
    for (const Run& run : runs) {
        const size_t count = run.indices.size();
        if (count == 0) continue;
        ++m_DrawCalls;
        const Shader* shader = run.material ? run.material->shader().get() : nullptr;
        if (!shader) shader = plain ? plain : (plain = Shader::find("Braxo/UI").get());
        const Texture* main = run.texture ? run.texture : (run.material ? nullptr : &Texture::white());
        detail::countDrawCall({shader, run.material, main, true, uint32_t(count)});
        if (detail::gpuReady() && shader) {
            detail::applyRenderState(shader->options());
            if (const detail::ProgramInfo* program = detail::useMaterial(*shader, run.material, main)) {
                detail::overrideViewProjection(*program, m_Transform);
                detail::setModelMatrix(*program, Matrix4x4());
                glBindVertexArray(m_Gpu->vao);
                glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_SHORT,
                               reinterpret_cast<void*>(first * sizeof(uint16_t)));
            }
        }
        first += count;
    }
    if (!m_Indices.empty() && detail::gpuReady()) glBindVertexArray(0);
    m_Vertices.clear();
    m_RunCount = 0;
}

}  // namespace Braxo
