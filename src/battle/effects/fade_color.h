// Fades the alpha of a target renderer's (or UI picture's) material colour in or out on the rising
// edge of its start or stop flag, showing the target before a fade-in and hiding it after a
// fade-out; each flag is lowered again one frame after its fade ends.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Renderer;
class Graphic;
}  // namespace Braxo

namespace Braxo::Play {

class mbFadeColor final : public Component {
    BRAXO_OBJECT(mbFadeColor, Component)
  public:
    std::string m_ColorProperty = "_Color";
    Ref<GameObject> m_Target;
    bool m_Start = false;
    bool m_Stop = false;
    float m_FadeInTime = 0.1f;
    float m_FadeOutTime = 0.1f;
    std::vector<Color> m_Colors1;
    float m_Rate = 0;
    bool m_LastStop = false;
    bool m_LastStart = false;

    void SetAlpha(float rate);

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbFadeColor>& type);

  private:
    Routine FadeIn();
    Routine FadeOut();
    void Show(bool on);

    Ref<Renderer> m_Renderer;
    Ref<Graphic> m_Image;
};

}  // namespace Braxo::Play
