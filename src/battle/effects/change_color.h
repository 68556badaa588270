// Cycles a target renderer's material colour through a gradient, fading in at the start; its stop
// flag fades it out, after which it destroys its own object and gives the target its colours back.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/particles/particle.h"
#include "engine/scene/component.h"

namespace Braxo {
class Renderer;
}

namespace Braxo::Play {

class mbChangeColor final : public Component {
    BRAXO_OBJECT(mbChangeColor, Component)
  public:
    std::string m_ColorProperty = "_Color";
    ParticleGradient m_Colors;  // no keys: white throughout
    float m_Cycle = 0.5f;       // seconds of one pass
    Ref<GameObject> m_Target;
    bool m_Stop = false;
    float m_FadeInTime = 0.1f;
    float m_FadeOutTime = 0.1f;
    float m_FadeRate = 0;
    std::vector<Color> m_Colors1;
    bool m_LastStop = false;
    bool m_FadeOutDone = false;

    // Whether it found its target and cycles (then its stop flag also removes its object).
    bool Running() const { return m_Running; }

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    static void describe(Type<mbChangeColor>& type);

  private:
    Routine FadeIn();
    Routine FadeOut();
    Routine Cycle();

    Ref<Renderer> m_Renderer;
    bool m_Running = false;
};

}  // namespace Braxo::Play
