// Lines and trails: strips of quads that turn to face the camera, with a width and a colour that run
// from the start of the line to its end.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/renderer.h"

namespace Braxo {

class LineRenderer final : public Renderer {
    BRAXO_OBJECT(LineRenderer, Renderer)
  public:
    void setPositions(std::vector<Vector3> positions) { m_Positions = std::move(positions); }
    size_t positionCount() const { return m_Positions.size(); }
    void setPositionCount(size_t count) { m_Positions.resize(count); }
    Vector3 position(size_t index) const;       // zero when out of range
    void setPosition(size_t index, Vector3 p);  // out of range does nothing

    void setWidth(float start, float end) {
        m_StartWidth = start;
        m_EndWidth = end;
    }
    void setColors(Color start, Color end) {
        m_StartColor = start;
        m_EndColor = end;
    }

    Bounds localBounds() const override;
    Bounds worldBounds() const override;
    void collect(detail::DrawList& list, const Camera& camera) const override;

    static void describe(Type<LineRenderer>& type);

  private:
    std::vector<Vector3> m_Positions;
    bool m_WorldSpace = true;
    bool m_Loop = false;
    float m_StartWidth = 0.1f;
    float m_EndWidth = 0.1f;
    Color m_StartColor{1, 1, 1, 1};
    Color m_EndColor{1, 1, 1, 1};
};

// Leaves a fading strip behind its object: a point every `minVertexDistance` of movement, each kept
// for `time` seconds of game time. Points are taken once a frame, before culling.
class TrailRenderer final : public Renderer {
    BRAXO_OBJECT(TrailRenderer, Renderer)
  public:
    void setWidth(float start, float end) {
        m_StartWidth = start;
        m_EndWidth = end;
    }
    void setColors(Color start, Color end) {
        m_StartColor = start;
        m_EndColor = end;
    }
    // Point i (0 is the oldest) in world space.
    Vector3 position(size_t index) const;

    Bounds localBounds() const override;
    Bounds worldBounds() const override;
    void collect(detail::DrawList& list, const Camera& camera) const override;
    void onEnable() override;
    void onDisable() override;
    // Ages the points and adds the object's position (the culling stage calls it).
    void record(float deltaTime);

    static void describe(Type<TrailRenderer>& type);

  private:
    struct Point {
        Vector3 position;
        float age;
    };
    std::vector<Point> m_Points;
    float m_Time = 1;
    float m_MinDistance = 0.1f;
    bool m_Emitting = true;
    float m_StartWidth = 0.2f;
    float m_EndWidth = 0;
    Color m_StartColor{1, 1, 1, 1};
    Color m_EndColor{1, 1, 1, 0};
};

}  // namespace Braxo
