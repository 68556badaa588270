#include "engine/render/quad_batch.h"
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

void QuadBatch::begin(const Texture* texture, const Material* material, size_t vertexCount) {
    if (texture != m_Texture || material != m_Material || m_Vertices.size() + vertexCount > kMaxVertices)
        flush();
    m_Texture = texture;
    m_Material = material;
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
    begin(texture, material, vertices.size());
    const uint16_t base = uint16_t(m_Vertices.size());
    Rect clip = m_Clip.value_or(Rect::minMax(-kNoClip, -kNoClip, kNoClip, kNoClip));
    for (const QuadVertex& q : vertices)
        m_Vertices.push_back({q.position.x,
                              q.position.y,
                              q.uv.x,
                              q.uv.y,
                              q.color,
                              {clip.xMin(), clip.yMin(), clip.xMax(), clip.yMax()}});
    const size_t whole = indices.size() - indices.size() % 3;
    for (size_t i = 0; i < whole; ++i) {
        // Indices past the vertices given would read another quad's corners; they draw nothing.
        if (indices[i] >= vertices.size()) {
            m_Indices.resize(m_Indices.size() - i % 3);
            i += 2 - i % 3;
            continue;
        }
        m_Indices.push_back(uint16_t(base + indices[i]));
    }
}

void QuadBatch::flush() {
    if (m_Indices.empty()) {
        m_Vertices.clear();
        return;
    }
    ++m_DrawCalls;
    const Shader* shader = m_Material ? m_Material->shader().get() : nullptr;
    if (!shader) shader = Shader::find("Braxo/UI").get();
    const Texture* main = m_Texture ? m_Texture : (m_Material ? nullptr : &Texture::white());
    detail::countDrawCall({shader, m_Material, main, true, uint32_t(m_Indices.size())});
    if (detail::gpuReady()) {
        if (shader) {
            detail::applyRenderState(shader->options());
            if (const detail::ProgramInfo* program = detail::useMaterial(*shader, m_Material, main)) {
                detail::overrideViewProjection(*program, m_Transform);
                detail::setModelMatrix(*program, Matrix4x4());
                m_Gpu->ensure();
                glBindVertexArray(m_Gpu->vao);
                glBindBuffer(GL_ARRAY_BUFFER, m_Gpu->vbo);
                glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_Vertices.size() * sizeof(Vertex)),
                             m_Vertices.data(), GL_STREAM_DRAW);
                glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m_Indices.size() * sizeof(uint16_t)),
                             m_Indices.data(), GL_STREAM_DRAW);
                glDrawElements(GL_TRIANGLES, GLsizei(m_Indices.size()), GL_UNSIGNED_SHORT, nullptr);
                glBindVertexArray(0);
            }
        }
    }
    m_Vertices.clear();
    m_Indices.clear();
}

}  // namespace Braxo
