// Time and the end of an object's life: mbTimeControl plays a slow-motion curve on the engine's time
// scale and then removes its object; mbDestroy removes a target after a wait (optionally one that
// stands still during the HUD's time stop); mbLeave removes its object once the battle is gone;
// mbParticleSystemTime gives a particle system its lifetime and a saw-tooth sheet animation.
#pragma once

#include "battle/party/tuning_curve.h"
#include "engine/particles/particle.h"
#include "engine/scene/component.h"

namespace Braxo {
class ParticleSystem;
}

namespace Braxo::Play {

class mbTimeControl final : public Component {
    BRAXO_OBJECT(mbTimeControl, Component)
  public:
    cTuningCurve curve{{0, 0}, {1, 1}};  // time-scale factor over real seconds
    float m_BaseTime = 0;                // real time at start, shifted by pauses
    float m_MaxTime = 0;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbTimeControl>& type);
};

class mbDestroy final : public Component {
    BRAXO_OBJECT(mbDestroy, Component)
  public:
    float m_WaitTime = 1;  // seconds
    Ref<GameObject> m_Target;
    bool m_UseTimeStop = false;

    void onStart() override;
    static void describe(Type<mbDestroy>& type);

  private:
    Routine WaitAction();
    Ref<GameObject> Victim() const;
};

class mbLeave final : public Component {
    BRAXO_OBJECT(mbLeave, Component)
  public:
    void onUpdate() override;
    static void describe(Type<mbLeave>&) {}
};

class mbParticleSystemTime final : public Component {
    BRAXO_OBJECT(mbParticleSystemTime, Component)
  public:
    Ref<ParticleSystem> m_Target;
    float m_StartLifeTime = 1;  // seconds
    float m_CurveLifeTime = 1;  // frame cycles per particle life
    float m_MinVal = 0;
    float m_MaxVal = 40;  // the highest frame, also the curve's multiplier

    // The frame curve's keys for a cycle count and frame range.
    static std::vector<ParticleKey> FrameKeys(float curveLifeTime, float minVal, float maxVal);

    void onCreate() override;
    static void describe(Type<mbParticleSystemTime>& type);
};

}  // namespace Braxo::Play
