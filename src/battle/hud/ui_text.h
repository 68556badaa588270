// A label that shows a slider's value, for a slider's value-changed event on a template.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Braxo {
class Slider;
}

namespace Braxo::Play {

class mbUIText final : public Component {
    BRAXO_OBJECT(mbUIText, Component)
  public:
    std::string m_LabelName;
    Ref<Slider> m_Slider;

    void OnChangeValue();

    static void describe(Type<mbUIText>& type);
};

}  // namespace Braxo::Play
