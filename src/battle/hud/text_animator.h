// Eases an animator float toward a value chosen by a text's preferred width, so that a speech window
// grows and shrinks with its text; it runs in real time, also during a pause.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Braxo {
class Animator;
class Text;
}  // namespace Braxo

namespace Braxo::Play {

class mbTextAnimator final : public Component {
    BRAXO_OBJECT(mbTextAnimator, Component)
  public:
    Ref<Text> m_Text;
    Ref<Animator> m_TargetAnim;
    std::string m_ParameterName;
    float m_Width = 20;  // UI units of one step of the table
    std::vector<float> m_Value = std::vector<float>(20, 0.0f);
    float m_Speed = 1;  // parameter change per second of real time
    float m_TargetValue = 0.32f;
    float m_LastPreferredWidth = 0;

    float GetParam() const;
    void ForceUpdate();
    void onUpdate() override;

    static void describe(Type<mbTextAnimator>& type);

  private:
    float valueForWidth(float width) const;
};

}  // namespace Braxo::Play
