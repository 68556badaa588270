// The one message dialog of the game (the window "Common"): a title, a text and either OK and
// Cancel or a single Confirm, each with a callback that runs once the dialog has closed.
#pragma once

#include <functional>
#include <string>

#include "framework/window_base.h"

namespace Braxo {
class Button;
class Text;
}  // namespace Braxo

namespace Braxo::View {

class mbWindow_CommonDialog final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_CommonDialog, mbWindow_Base)
  public:
    using dChangeViewFunction = std::function<void()>;
    enum class eState { Normal = 0, NetworkError = 1 };

    dChangeViewFunction m_okFunction;
    dChangeViewFunction m_cancelFunction;
    dChangeViewFunction m_destroyFunction;
    // Authored.
    Ref<Button> m_okButton;
    Ref<Button> m_cancelButton;
    Ref<Button> m_confirmButton;
    Ref<Text> m_windowTitle;
    Ref<Text> m_windowText;
    Ref<GameObject> m_scaleTrans;
    eState state = eState::Normal;

    // An empty string leaves that part as the template has it.
    void setText(const std::string& title, const std::string& context);
    // OK and Cancel; an empty label takes the default one.
    void setTapFunction(dChangeViewFunction okFunc, dChangeViewFunction cancelFunc, const std::string& okText,
                        const std::string& cancelText, bool hasAndroidBackKeyCloseFunction);
    // Confirm alone.
    void setTapFunction(dChangeViewFunction confirmFunc, const std::string& buttonText,
                        bool hasAndroidBackKeyCloseFunction);
    void setDestroyFunction(dChangeViewFunction destroyFunc) { m_destroyFunction = std::move(destroyFunc); }
    void disableAllButton();
    // The dialog of `window`, when it is one, shows the time-limit-over title, the text of
    // `textKey` and one button to the quests that runs `onTap`; the window comes in front of its
    // siblings. The back key does not close it.
    static Ref<mbWindow_CommonDialog> SetTimeLimitOver(const Ref<GameObject>& window,
                                                       const std::string& textKey, dChangeViewFunction onTap);
    // The same with a title and a text of the caller's.
    static Ref<mbWindow_CommonDialog> SetTimeLimitOver(const Ref<GameObject>& window,
                                                       const std::string& title, const std::string& text,
                                                       dChangeViewFunction onTap);
    void OnClick_OK();
    void OnClick_Cancel();

    void onStart() override;
    void onDestroy() override;

    static void describe(Type<mbWindow_CommonDialog>& type);

  private:
    Routine watchBackKey();
    void close(const dChangeViewFunction& function);
    static void setLabel(const Ref<Button>& button, const std::string& text, const char* defaultKey);
    RoutineHandle m_backKey;
    // The title and body as the template has them, taken before the first message is put in.
    bool m_templateTaken = false;
    std::string m_templateTitle;
    std::string m_templateText;
};

}  // namespace Braxo::View
