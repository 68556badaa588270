/*
 * Fills a common dialog and reports which way it was closed. setText and one of the setTapFunction
 * forms prepare it for a use, overwriting what the last use left. A press on a button, or on the
 * back key when it is watched, ends in close, which hands the stored function to the window
 * controller. The SetTimeLimitOver helpers do the whole preparation for a dialog with one button.
 */
#include "framework/common_dialog.h"

#include "content/localize.h"
#include "core/misc.h"
#include "engine/input/input.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/window_controller.h"

namespace Braxo::View {

void mbWindow_CommonDialog::describe(Type<mbWindow_CommonDialog>& type) {
    type.field("m_okButton", &mbWindow_CommonDialog::m_okButton);
    type.field("m_cancelButton", &mbWindow_CommonDialog::m_cancelButton);
    type.field("m_confirmButton", &mbWindow_CommonDialog::m_confirmButton);
    type.field("m_windowTitle", &mbWindow_CommonDialog::m_windowTitle);
    type.field("m_windowText", &mbWindow_CommonDialog::m_windowText);
    type.field("m_scaleTrans", &mbWindow_CommonDialog::m_scaleTrans);
    // Buttons in a template reach these handlers by name, so the names must match those stored
    // there.
    type.method("OnClick_OK", &mbWindow_CommonDialog::OnClick_OK);
    type.method("OnClick_Cancel", &mbWindow_CommonDialog::OnClick_Cancel);
}

void mbWindow_CommonDialog::onStart() {
    mbWindow_Base::onStart();
    // The back key returns from it by default even where it is placed in a view.
    setIsInstantiated(true);
}

void mbWindow_CommonDialog::onDestroy() {
    if (m_destroyFunction) {
        // The function is moved out and the member cleared before the call, so it runs once even
        // if the call leads back here.
        auto run = std::move(m_destroyFunction);
        m_destroyFunction = nullptr;
        run();
    }
}

void mbWindow_CommonDialog::setText(const std::string& title, const std::string& context) {
    // The dialog is kept and opened again by its screen: a part given empty shows what the template
    // has there, not what an earlier use left.
    if (!m_templateTaken) {
        // Read only once, before the first text is written over them; a later read would pick up
        // the previous use's words.
        m_templateTaken = true;
        if (auto* t = m_windowTitle.get()) m_templateTitle = t->text();
        if (auto* t = m_windowText.get()) m_templateText = t->text();
    }
    if (auto* t = m_windowTitle.get()) {
        const std::string& shown = title.empty() ? m_templateTitle : title;
        t->setText(shown);
        // A message with a blank title shows no title plate at all, rather than an empty one hanging
        // over the panel. The plate is the picture the title's text lies on.
        bool blank = shown.find_first_not_of(" \t\n") == std::string::npos;
        Transform* plate = t->gameObject().transform().parent();
        // The parent counts as a plate only if it has a picture and is not the dialog itself;
        // otherwise a blank title could hide the whole window. An empty title falls back to the
        // template's, while a single space is shown as given and hides the plate. A later title
        // with text brings the plate back.
        if (plate && &plate->gameObject() != &gameObject() && plate->gameObject().getComponent<Picture>())
            plate->gameObject().setActive(!blank);
    }
    if (auto* t = m_windowText.get()) t->setText(context.empty() ? m_templateText : context);
}

void mbWindow_CommonDialog::setLabel(const Ref<Button>& button, const std::string& text,
                                     const char* defaultKey) {
    auto* b = button.get();
    if (!b) return;
    // The button may still be hidden from the one-button form or from disableAllButton.
    b->gameObject().setActive(true);
    if (auto label = b->gameObject().getComponentInChildren<Text>(true))
        label->setText(text.empty() ? GM::cLocalize::Get(defaultKey) : text);
}

void mbWindow_CommonDialog::setTapFunction(dChangeViewFunction okFunc, dChangeViewFunction cancelFunc,
                                           const std::string& okText, const std::string& cancelText,
                                           bool hasAndroidBackKeyCloseFunction) {
    m_okFunction = std::move(okFunc);
    m_cancelFunction = std::move(cancelFunc);
    if (auto* confirm = m_confirmButton.get()) confirm->gameObject().setActive(false);
    setLabel(m_okButton, okText, "WindowButtonText_Decide");
    setLabel(m_cancelButton, cancelText, "WindowButtonText_Cancel");
    // A watcher from an earlier use must end before a new one starts, or two would answer the same
    // press.
    m_backKey.stop();
    m_backKey = {};
    if (hasAndroidBackKeyCloseFunction) m_backKey = startRoutine(watchBackKey());
}

void mbWindow_CommonDialog::setTapFunction(dChangeViewFunction confirmFunc, const std::string& buttonText,
                                           bool hasAndroidBackKeyCloseFunction) {
    // The single button shares the OK slot. Cancel is emptied, so a watched back key closes the
    // dialog without running `confirmFunc`.
    m_okFunction = std::move(confirmFunc);
    m_cancelFunction = nullptr;
    if (auto* ok = m_okButton.get()) ok->gameObject().setActive(false);
    if (auto* cancel = m_cancelButton.get()) cancel->gameObject().setActive(false);
    setLabel(m_confirmButton, buttonText, "WindowButtonText_Confirm");
    m_backKey.stop();
    m_backKey = {};
    if (hasAndroidBackKeyCloseFunction) m_backKey = startRoutine(watchBackKey());
}

// Looks once a frame and ends after the first press, so watching again takes another
// setTapFunction.
Routine mbWindow_CommonDialog::watchBackKey() {
    while (!Input::backDown()) co_await nextFrame();
    OnClick_Cancel();
}

// Only hides the buttons. The stored functions stay, and a running back key watcher can still
// close the dialog.
void mbWindow_CommonDialog::disableAllButton() {
    for (auto* b : {m_okButton.get(), m_cancelButton.get(), m_confirmButton.get()})
        if (b) b->gameObject().setActive(false);
}

Ref<mbWindow_CommonDialog> mbWindow_CommonDialog::SetTimeLimitOver(const Ref<GameObject>& window,
                                                                   const std::string& textKey,
                                                                   dChangeViewFunction onTap) {
    return SetTimeLimitOver(window, GM::cLocalize::Get("Window_TimeLimitOverTitle"),
                            GM::cLocalize::Get(textKey), std::move(onTap));
}

// Gives an empty reference when the window is empty or has no common dialog, so the caller has to
// test the result. The back key is not watched here.
Ref<mbWindow_CommonDialog> mbWindow_CommonDialog::SetTimeLimitOver(const Ref<GameObject>& window,
                                                                   const std::string& title,
                                                                   const std::string& text,
                                                                   dChangeViewFunction onTap) {
    auto dialog = window ? window->getComponent<mbWindow_CommonDialog>() : Ref<mbWindow_CommonDialog>();
    if (!dialog) return {};
    dialog->setText(title, text);
    dialog->setTapFunction(std::move(onTap), GM::cLocalize::Get("Window_TimeLimitOverButton"), false);
    // Last among its siblings, the dialog lies over them.
    window->transform().setAsLastSibling();
    return dialog;
}

void mbWindow_CommonDialog::close(const dChangeViewFunction& function) {
    auto* w = mbWindowController::instance();
    if (!w) {
        // With no controller to close the window, the function still runs, so the action chosen is
        // not lost.
        if (function) function();
        return;
    }
    // The server client's dialog lies outside the views and is never the current window.
    if (state == eState::NetworkError && w->windowObj() != object())
        w->closeWindowObject(object(), function);
    else
        w->closeWindow(function);
}

void mbWindow_CommonDialog::OnClick_OK() {
    close(m_okFunction);
}

// Reached from the cancel button and from the back key watcher. An empty function is passed on as
// it is, and the dialog then just closes.
void mbWindow_CommonDialog::OnClick_Cancel() {
    close(m_cancelFunction);
}

}  // namespace Braxo::View
