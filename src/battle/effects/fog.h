// Sets the scene's distance fog from a template: full strength on its first frame, a density fade in
// or out on the rising edge of its start or stop flag. The scene fog is one shared setting, so the
// component that wrote last wins and nothing restores earlier values.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class mbFog final : public Component {
    BRAXO_OBJECT(mbFog, Component)
  public:
    bool m_Start = false;
    bool m_Stop = false;
    float m_FadeInTime = 0.1f;
    float m_FadeOutTime = 0.1f;
    Color m_Color = Color::white();
    int32_t m_Mode = 1;  // 1 linear, 2 exponential, 3 exponential squared
    float m_StartDistance = 1;
    float m_EndDistance = 100;
    float m_Density = 1;
    bool m_IsFog = false;
    bool m_Update = false;
    float m_Rate = 0;
    bool m_LastStop = false;
    bool m_LastStart = false;

    void SetFog();
    void SetAlpha(float rate);

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbFog>& type);

  private:
    Routine FadeIn();
    Routine FadeOut();
};

}  // namespace Braxo::Play
