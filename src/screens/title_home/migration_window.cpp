/*
 * Runs the account transfer form from typed fields to the server's answer. Leaving a field
 * rechecks both, and OK sends only when the id and the password pass and no transfer is pending.
 * m_CheckLogin marks the pending transfer from the send until success, failure or a dropped
 * request clears it, and the loading cover closes at the same points. A success is kept in
 * m_Response and handed to OnSuccess only when the player closes the result dialog, so that
 * dialog's close handler serves both outcomes and tells them apart by m_Response.
 */
#include "screens/title_home/migration_window.h"

#include "content/localize.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/screen_kit.h"
#include "screens/title_home/account_rules.h"
#include "screens/title_home/terms_windows.h"
#include "server/error_code.h"
#include "server/network_listener_manager.h"
#include "server/user_records.h"

namespace Braxo::View {
namespace {

using Network::cErrorCode;

// A field that is not linked reads as empty text, so the checks treat it like one left blank.
std::string fieldText(const Ref<InputField>& field) {
    auto* f = field.get();
    return f ? f->text() : std::string();
}

void setInteractable(const Ref<Button>& button, bool on) {
    if (auto* b = button.get()) b->setInteractable(on);
}

using ScreenKit::show;

}  // namespace

void mbWindow_Migration::describe(Type<mbWindow_Migration>& type) {
    type.link("InputID", &mbWindow_Migration::InputID);
    type.link("IDWorning", &mbWindow_Migration::IDWorning);
    type.link("InputPass", &mbWindow_Migration::InputPass);
    type.link("PassWorning", &mbWindow_Migration::PassWorning);
    type.link("ButtonShow", &mbWindow_Migration::ButtonShow);
    type.link("ButtonShowOff", &mbWindow_Migration::ButtonShowOff);
    type.link("ButtonHide", &mbWindow_Migration::ButtonHide);
    type.link("ButtonHideOff", &mbWindow_Migration::ButtonHideOff);
    type.link("ButtonOK", &mbWindow_Migration::ButtonOK);
    type.link("Dialog", &mbWindow_Migration::Dialog);
    type.link("DialogText", &mbWindow_Migration::DialogText);
    type.link("DialogBtnErr", &mbWindow_Migration::DialogBtnErr);
    type.link("firebaseCheckNoneDialog", &mbWindow_Migration::firebaseCheckNoneDialog);
    type.link("firebaseCheckValidDialog", &mbWindow_Migration::firebaseCheckValidDialog);
    type.link("firebaseMigrationInvalidDialog", &mbWindow_Migration::firebaseMigrationInvalidDialog);
    type.link("firebaseOverwriteCompleteDialog", &mbWindow_Migration::firebaseOverwriteCompleteDialog);
    type.method("OnClickClose", &mbWindow_Migration::OnClickClose);
    type.method("OnClickPassShow", &mbWindow_Migration::OnClickPassShow);
    type.method("OnEndEdit", &mbWindow_Migration::OnEndEdit);
    type.method("OnClickOk", &mbWindow_Migration::OnClickOk);
    type.method("onClickDialogClose", &mbWindow_Migration::onClickDialogClose);
    type.method("OnClickOpenSubWin", &mbWindow_Migration::OnClickOpenSubWin);
    type.method("OnClickCloseSubWin", &mbWindow_Migration::OnClickCloseSubWin);
}

void mbWindow_Migration::onStart() {
    mbWindow_Base::onStart();
    InitButton();
    // The typed text passed by the event is ignored: OnEndEdit reads both fields afresh, so
    // leaving one also updates the other's warning.
    for (auto* field : {&InputID, &InputPass})
        if (auto* f = field->get()) f->onEndEdit().addListener([this](std::string) { OnEndEdit(); });
}

// OK stays pressable: a press on fields left as they were says what they lack, where a button
// that took no press said nothing.
void mbWindow_Migration::InitButton() {
    PassShow(false);
    setInteractable(ButtonOK, true);
}

// An empty key means the field is valid: the warning is hidden and true is returned. Any other key
// shows its localized text and returns false. The result depends on the key alone, so a warning
// text that is not linked never makes a bad field pass.
bool mbWindow_Migration::showWarning(const Ref<Text>& warning, const std::string& key) {
    if (auto* text = warning.get()) {
        text->gameObject().setActive(!key.empty());
        if (!key.empty()) text->setText(GM::cLocalize::Get(key));
    }
    return key.empty();
}

bool mbWindow_Migration::setIdInfo() {
    // The length rule is asked first and its key wins; the number check runs only on text of an
    // accepted length, so a field shows one warning at a time.
    std::string key =
        AccountRules::selectKey(fieldText(InputID), ID_MIN, ID_MAX, "Other_Migration_ErrorInputID", "dummy",
                                "Other_Migration_ErrorInputIDOver");
    // The id must also be a plain number: anything else is never sent.
    if (key.empty() && !AccountRules::parseUserId(fieldText(InputID))) key = "Other_Migration_ErrorInputID";
    return showWarning(IDWorning, key);
}

bool mbWindow_Migration::setPassInfo() {
    return showWarning(PassWorning, AccountRules::passwordLengthKey(fieldText(InputPass)));
}

bool mbWindow_Migration::checkFields() {
    // Both checks run before the results are joined. Written as one && expression, a bad id would
    // skip the password check and leave its warning out of date.
    bool id = setIdInfo();
    bool pass = setPassInfo();
    return id && pass;
}

void mbWindow_Migration::OnEndEdit() {
    checkFields();
}

// The two buttons work as a pair: with show_ false the password is masked, ButtonShow can be
// pressed and ButtonHide cannot, and with true it is the reverse. InitButton starts from the
// masked state.
void mbWindow_Migration::PassShow(bool show_) {
    if (auto* field = InputPass.get())
        field->setContentType(show_ ? ContentType::Standard : ContentType::Password);
    setInteractable(ButtonHide, show_);
    show(ButtonHideOff, show_);
    setInteractable(ButtonShow, !show_);
    show(ButtonShowOff, !show_);
}

void mbWindow_Migration::OnClickPassShow(bool show_) {
    PassShow(show_);
}

void mbWindow_Migration::OnClickOk() {
    // A second press while a transfer is pending is ignored, so one form never has two requests
    // running.
    if (m_CheckLogin) return;
    if (!checkFields()) return;
    // checkFields only reports whether the id parses, so it is parsed again here for its value,
    // and the test below guards the dereference in the request.
    auto id = AccountRules::parseUserId(fieldText(InputID));
    if (!id) return;
    m_CheckLogin = true;
    // Any earlier reply is dropped before sending, so closing a later failure dialog cannot hand
    // over an old success.
    m_Response = nullptr;
    Network::cNetworkListenerManager::UpdateDeviceInfo(this, *id, fieldText(InputPass));
    if (auto* windows = mbWindowController::instance()) windows->OpenLoading(&gameObject(), nullptr);
}

void mbWindow_Migration::onSuccessGetUserInfo(Network::cReply<Network::cUserInfo> response) {
    // A success without a body still gets an empty record, because onClickDialogClose takes a null
    // m_Response to mean failure and would not call OnSuccess.
    m_Response = response ? response : std::make_shared<Network::cUserInfo>();
    m_CheckLogin = false;
    if (auto* windows = mbWindowController::instance()) windows->CloseLoading();
    if (auto* text = DialogText.get()) text->setText(GM::cLocalize::Get("Other_Migration_Success"));
    OpenSubWin(Dialog.get());
}

// Three error codes have a text of their own and leave the form open behind the dialog, ready for
// another try. Any other code has no key, and the window is destroyed without a dialog.
void mbWindow_Migration::onFailedGetUserInfo(int errorCode) {
    m_Response = nullptr;
    m_CheckLogin = false;
    if (auto* windows = mbWindowController::instance()) windows->CloseLoading();
    const char* key = nullptr;
    switch (errorCode) {
        case cErrorCode::Error_UserAccountIsLocked:
            key = "Error_AccountLock";
            break;
        case cErrorCode::Error_PasswordWrong:
            key = "Other_Migration_Failure";
            break;
        case cErrorCode::Error_TransferSameDevice:
            key = "Other_Migration_FailureSameDevice";
            break;
        default:
            break;
    }
    if (!key) {
        destroy(object());
        return;
    }
    if (auto* text = DialogText.get()) text->setText(GM::cLocalize::Get(key));
    OpenSubWin(Dialog.get());
}

// A transfer given up moves nothing: the form keeps what was typed, and its OK sends again.
void mbWindow_Migration::onRequestDropped(Network::eListenerType type) {
    // Drops of other request types are ignored, as they say nothing about the transfer that
    // m_CheckLogin stands for.
    if (type != Network::eListenerType::UpdateDeviceInfo) return;
    m_CheckLogin = false;
    if (auto* windows = mbWindowController::instance()) windows->CloseLoading();
}

// After a failure m_Response is null, so only the dialog closes and the form stays. After a
// success the reply and the callback are copied to locals before Return, so the call that follows
// does not depend on this window's members.
void mbWindow_Migration::onClickDialogClose() {
    CloseSubWin(Dialog.get());
    if (!m_Response) return;
    auto reply = m_Response;
    auto callback = OnSuccess;
    Return();
    if (callback) callback(reply);
}

void mbWindow_Migration::OnClickOpenSubWin(const Ref<GameObject>& tgt) {
    OpenSubWin(tgt.get());
}

void mbWindow_Migration::OnClickCloseSubWin(const Ref<GameObject>& tgt) {
    CloseSubWin(tgt.get());
}

void mbWindow_Migration::OpenSubWin(GameObject* tgt) {
    if (!tgt) return;
    tgt->setActive(true);
    if (auto direction = tgt->getComponent<mbViewDirection>()) direction->startDirection(true, false, false);
}

// With a view direction the object is not deactivated here, since that would cut off its closing
// animation; without one it is hidden at once.
void mbWindow_Migration::CloseSubWin(GameObject* tgt) {
    if (!tgt) return;
    if (auto direction = tgt->getComponent<mbViewDirection>())
        direction->startDirection(false, true, false);
    else
        tgt->setActive(false);
}

void mbWindow_Migration::OnClickClose() {
    auto* windows = mbWindowController::instance();
    if (!windows) return;
    // The callback runs when the controller has finished closing, and the window may be gone by
    // then, so it goes through a Ref that is tested first.
    Ref<mbWindow_Migration> self(this);
    windows->closeWindow([self] {
        if (auto* window = self.get()) window->CloseWindow();
    });
}

// Picks what becomes current after this window: the back window if there is one, otherwise the web
// page's own close handling, otherwise nothing.
void mbWindow_Migration::CloseWindow() {
    auto* windows = mbWindowController::instance();
    if (!windows) return;
    if (auto back = windows->GetBackWin()) {
        windows->setWindowObj(back);
        back->setActive(true);
        return;
    }
    // Opened over a web page, the page is asked to close as well.
    GameObject* top = &gameObject();
    // Climbs until the parent's name starts with VIEW or there is no parent. For a view holding
    // WINDOW_WebView, which holds this window, it moves up one step and stops at WINDOW_WebView.
    while (top->transform().parent() && !top->transform().parent()->gameObject().name().starts_with("VIEW"))
        top = &top->transform().parent()->gameObject();
    if (top->name() == "WINDOW_WebView") {
        if (auto web = top->getComponent<mbWindow_WebView>()) web->OnClickClose();
        return;
    }
    windows->setWindowObj(nullptr);
}

}  // namespace Braxo::View
