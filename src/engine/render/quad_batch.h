// Draws 2D quads and small triangle lists (images, glyphs, fills) in canvas units, keeping the order
// in which they were given and joining runs of the same texture and material into one draw call. A
// piece also joins an earlier run of its texture and material when nothing given after that run
// lies where it lies: its pixels are then the same whichever is drawn first.
//
//   batch.setTransform(canvasToClip);
//   batch.setClip(Rect(0, 0, 576, 400));                       // nothing outside it shows
//   batch.quad(&atlas, Rect(10, 10, 64, 64), Rect(0, 0, 0.25f, 0.25f), Color32(255, 255, 255, 255));
//   batch.flush();                                              // or let the camera pass end it
//
// The drawing code hands a batch to every overlay (Graphics::addOverlay) inside each camera's pass.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace Braxo {

class Texture;
class Material;

struct QuadVertex {
    Vector2 position;  // canvas units
    Vector2 uv;
    Color32 color;
};

class QuadBatch {
  public:
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Maps canvas units to clip space (-1 to 1 on both axes). Flushes first when it changes.
    void setTransform(const Matrix4x4& canvasToClip);
    // A transform for a canvas drawn flat over a target of that size in pixels: canvas (0, 0) at the
    // bottom left, (width, height) at the top right.
    static Matrix4x4 pixelTransform(float width, float height);
    // Quads given from now on show only inside `clip` (canvas units; minimum edges inclusive, maximum
    // exclusive). A clip change needs no new draw call.
    void setClip(std::optional<Rect> clip);

    // An axis-aligned quad. A null texture is plain white; a null material is the "Braxo/UI" shader.
    void quad(const Texture* texture, Rect rect, Rect uv, Color32 color, const Material* material = nullptr);
    // Any four corners, in the order bottom left, bottom right, top right, top left.
    void quad(const Texture* texture, const QuadVertex (&corners)[4], const Material* material = nullptr);
    // Triangles over the vertices (three indices a triangle, indices into `vertices`).
    void triangles(const Texture* texture, std::span<const QuadVertex> vertices,
                   std::span<const uint16_t> indices, const Material* material = nullptr);

    // Draws what was given so far. Nothing is drawn without a GL context; the batch still counts.
    void flush();
    // Draw calls made by this batch since it was made or reset (flushes with nothing to draw cost none).
    int drawCalls() const { return m_DrawCalls; }
    void resetDrawCalls() { m_DrawCalls = 0; }

  private:
    struct Vertex;
    struct Gpu;
    // Where a piece's triangles may draw, in clip space, widened a little.
    struct Box {
        float x0, y0, x1, y1;
        bool overlaps(const Box& o) const { return o.x0 <= x1 && x0 <= o.x1 && o.y0 <= y1 && y0 <= o.y1; }
    };
    // One draw call to be: its texture and material, its triangles and where its pieces lie.
    struct Run {
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        std::vector<uint16_t> indices;
        std::vector<Box> boxes;
        Box bounds{};
    };
    Run& runFor(const Texture* texture, const Material* material, const Box& box);

    // Every run's vertices, shared; the runs are kept for their storage, the first m_RunCount in use.
    std::vector<Vertex> m_Vertices;
    std::vector<Run> m_Runs;
    size_t m_RunCount = 0;
    std::vector<uint16_t> m_Indices;  // the runs' triangles one after another, as they go up
    Matrix4x4 m_Transform;
    std::optional<Rect> m_Clip;
    int m_DrawCalls = 0;
    std::unique_ptr<Gpu> m_Gpu;
};

}  // namespace Braxo
