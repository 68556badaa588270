// The window of the service-finish scene: the title, the text and, when the stopped service names
// one, a button to its page, from the session's error text.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Braxo {
class Button;
class Text;
}  // namespace Braxo

namespace Braxo::View {

class mbWindow_ServiceFinished final : public Component {
    BRAXO_OBJECT(mbWindow_ServiceFinished, Component)
  public:
    // What stands for the user id when none is stored.
    static constexpr std::string_view UNKNOWN_USER = "不明";

    Ref<Text> m_title;
    Ref<Text> m_text;
    Ref<GameObject> m_button;
    Ref<Text> m_buttonText;

    void OnClick_Button();
    void onStart() override;

    static void describe(Type<mbWindow_ServiceFinished>& type);

  private:
    std::string m_link;
};

}  // namespace Braxo::View
