// Backgrounds that move on their own: a rotated tiled picture drifting diagonally without end, and
// rotated pictures whose texture scrolls through their material's scale-and-offset vector (the
// full-screen cross pattern, and the level-up cut-in's band, which restarts for each unit).
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Material;
class RectTransform;
}  // namespace Braxo

namespace Braxo::View {

class mbBgScroll final : public Component {
    BRAXO_OBJECT(mbBgScroll, Component)
  public:
    static constexpr int SCREEN_WID = 576;
    static constexpr int SCREEN_HEI = 1024;
    float m_unitWid = 128, m_unitHei = 128;
    float uSpeed = 32, vSpeed = 32;
    float zRotDegree = 45;
    Ref<RectTransform> m_t;
    float m_u = 0, m_v = 0;
    float zRotRad = 0;
    float unitWid = 0, unitHei = 0;

    // The displacement after adding `step`, whole tiles taken out (toward zero).
    static float wrap(float value, float unit);

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbBgScroll>& type);
};

// The shared design of the two texture scrollers; the area and the time step tell them apart.
class mbBgScrollTexture : public Component {
    BRAXO_OBJECT(mbBgScrollTexture, Component)
  public:
    float zRotDeg = -17;
    float vRotDeg = 90;
    float vSizeDot = 80;
    Ref<RectTransform> m_t;
    Vector2 m_uv;
    Vector2 m_uvSpeed;
    Ref<Material> m_mat;
    float m_texWid = 0, m_texHei = 0;
    Vector4 m_st{1, 1, 0, 0};

    void setup();
    // One step of `dt` seconds: the offset moves against the velocity and wraps into the texture.
    void advance(float dt);

    void onStart() override { setup(); }
    static void describe(Type<mbBgScrollTexture>& type);

  protected:
    virtual Vector2 area() const = 0;
    void restartTexture();
};

class mbBgScroll_cross8 final : public mbBgScrollTexture {
    BRAXO_OBJECT(mbBgScroll_cross8, mbBgScrollTexture)
  public:
    static constexpr int SCREEN_WID = 576;
    static constexpr int SCREEN_HEI = 1024;
    void onUpdate() override;
    static void describe(Type<mbBgScroll_cross8>&) {}

  protected:
    Vector2 area() const override { return {SCREEN_WID, SCREEN_HEI}; }
};

class mbBgScroll_ResultLvUpCutIn final : public mbBgScrollTexture {
    BRAXO_OBJECT(mbBgScroll_ResultLvUpCutIn, mbBgScrollTexture)
  public:
    static constexpr int SCREEN_WID = 768;
    static constexpr int SCREEN_HEI = 256;
    static constexpr float STEP = 0.016f;
    // Restarts the scroll once the picture or its material changed.
    void Reset() { restartTexture(); }
    void onUpdate() override { advance(STEP); }
    static void describe(Type<mbBgScroll_ResultLvUpCutIn>& type);

  protected:
    Vector2 area() const override { return {SCREEN_WID, SCREEN_HEI}; }
};

}  // namespace Braxo::View
