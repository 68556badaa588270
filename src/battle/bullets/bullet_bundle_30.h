// The number popups: each number is one particle per glyph that rises, scales and fades along
// authored curves; plain, boss and damage popups each have their own set of curves.
#pragma once

#include "battle/bullets/bullet_base.h"

namespace Braxo::Play {

class mbBulletBundle30 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle30, mbBulletBase)
  public:
    static constexpr int PARTICLE_NUM_MAX = 512;
    static constexpr float OUT_VAL_X_MINUS = -20;
    static constexpr float OUT_VAL_Z_PLUS = 26;
    static constexpr float OUT_VAL_Z_MINUS = -20;
    static constexpr int MAX_KETA = 32;
    static constexpr float FADE_TIME = 1;

    // One popup look: offsets, random x range, glyph scale, opacity and duration.
    struct cCurveSet {
        ParticleCurve m_CurveX{{{0, 0}, {1, 1}}};
        ParticleCurve m_CurveY{{{0, 0}, {1, 0}}};
        ParticleCurve m_CurveZ{{{0, 0}, {0.8f, 1}, {1, 0.7f}}};
        float m_RandomX = 1;
        ParticleCurve m_ScaleX{{{0, 0}, {1, 1}}};
        ParticleCurve m_ScaleY{{{0, 0}, {1, 1}}};
        ParticleCurve m_Alpha{{{0, 1}, {0.7f, 1}, {1, 0}}};
        float m_CurveTime = 1;
    };

    std::vector<float> m_NumWidths{0.7f, 0.3f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f};
    std::vector<float> m_NumTime{0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    ParticleCurve m_CurveX{{{0, 0}, {1, 1}}};
    ParticleCurve m_CurveY{{{0, 0}, {1, 0}}};
    ParticleCurve m_CurveZ{{{0, 0}, {0.8f, 1}, {1, 0.7f}}};
    float m_RandomX = 1;
    ParticleCurve m_ScaleX{{{0, 0}, {1, 1}}};
    ParticleCurve m_ScaleY{{{0, 0}, {1, 1}}};
    ParticleCurve m_Alpha{{{0, 1}, {0.7f, 1}, {1, 0}}};
    float m_CurveTime = 1;
    ParticleCurve m_BossCurveX{{{0, 0}, {1, 1}}};
    ParticleCurve m_BossCurveY{{{0, 0}, {1, 0}}};
    ParticleCurve m_BossCurveZ{{{0, 0}, {0.8f, 1}, {1, 0.7f}}};
    float m_BossRandomX = 1;
    ParticleCurve m_BossScaleX{{{0, 0}, {1, 1}}};
    ParticleCurve m_BossScaleY{{{0, 0}, {1, 1}}};
    ParticleCurve m_BossAlpha{{{0, 1}, {0.7f, 1}, {1, 0}}};
    float m_BossCurveTime = 1;
    ParticleCurve m_DamageCurveX{{{0, 0}, {1, 1}}};
    ParticleCurve m_DamageCurveY{{{0, 0}, {1, 0}}};
    ParticleCurve m_DamageCurveZ{{{0, 0}, {0.8f, 1}, {1, 0.7f}}};
    float m_DamageRandomX = 1;
    ParticleCurve m_DamageScaleX{{{0, 0}, {1, 1}}};
    ParticleCurve m_DamageScaleY{{{0, 0}, {1, 1}}};
    ParticleCurve m_DamageAlpha{{{0, 1}, {0.7f, 1}, {1, 0}}};
    float m_DamageCurveTime = 0.6f;
    float m_startLifetime = 1;
    bool m_EmitTest = false;
    Vector3 m_EmitTestPos;
    bool m_BossEmit = false;
    float m_EmitInterval = 0.1f;
    int64_t m_EmitNumber = 0;
    float m_EmitScale = 1;
    int m_ColorId = 0;
    bool m_Alive = false;
    bool m_TestActionBusy = false;
    uint32_t m_SerialNo = 0;
    float zMin = 0;
    float zMax = 0;
    float x0010a = 0;
    float x0111a = 0;
    float x0010b = 0;
    float x0111b = 0;

    void Emit(Vector3 basePos, int64_t number, float scale, int colorId, bool boss, bool damage);
    void Init();
    // The tilt in degrees about x (or y) that makes a square read as a sx by sy rectangle: the
    // longer side stays, the shorter is its projection.
    static Vector3 GetRotVector(float sx, float sy);

    void onStart() override;
    void onLateUpdate() override;

    static void describe(Type<mbBulletBundle30>& type);

  private:
    Routine TestAction();
};

}  // namespace Braxo::Play
