// The window of the service-finish scene: the title, the text and, when the stopped service names
// one, a button to its page, from the session's error text.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Braxo {
class ScrollRect;
class Text;
}  // namespace Braxo

namespace Braxo::View {

class mbWindow_ServiceFinished final : public Component {
    BRAXO_OBJECT(mbWindow_ServiceFinished, Component)
  public:
    // The key of what stands for the user id when none is stored.
    static constexpr std::string_view UNKNOWN_USER = "ServiceFinished_UnknownUser";

    // The notice as the game server sent it with its stop.
    struct cServiceInfo {
        std::string title;
        std::string text;
        std::string button;
        std::string link;
        static void describe(Type<cServiceInfo>& type);
    };

    Ref<Text> m_title;
    Ref<Text> m_text;
    Ref<ScrollRect> m_textScroll;
    Ref<GameObject> m_buttonObj;
    Ref<Text> m_buttonText;
    cServiceInfo m_serviceInfo;

    void OnClick_Button();
    void onStart() override;

    static void describe(Type<mbWindow_ServiceFinished>& type);
};

}  // namespace Braxo::View
