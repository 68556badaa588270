/*
 * Judges and sends what the player types in the profile and account windows, and moves between
 * those windows as the server answers. A field's end-of-input handler runs the checks and records
 * the outcome in a member flag; the confirm handlers and buttons go by those flags. A send hides
 * the current window and raises the loading sign, and the answer, the failure or the dropped
 * request takes the sign down again. The password length steers the account part: it decides
 * whether the set or the change fields are in use, and its first answer is what the account window
 * waits for.
 */
#include "screens/title_home/view_other.h"

#include "content/localize.h"
#include "core/debug.h"
#include "core/game_config.h"
#include "core/misc.h"
#include "core/support.h"
#include "core/text_util.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/device/system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/common_dialog.h"
#include "framework/grid_scroll_control.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_base.h"
#include "framework/window_controller.h"
#include "screens/rankings/window_finished_ranking.h"
#include "screens/title_home/account_rules.h"
#include "screens/title_home/game_settings_window.h"
#include "screens/title_home/item_detailed_data.h"
#include "screens/title_home/migration_window.h"
#include "screens/title_home/terms_windows.h"
#include "screens/title_home/view_other_kit.h"
#include "screens/units/item_icon.h"
#include "server/account_records.h"
#include "server/error_code.h"
#include "server/firebase_manager.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/pellorin_ui_manager.h"
#include "server/records/item_records.h"
#include "server/records/ranking_records.h"
#include "server/torvane_manager.h"
#include "server/user_records.h"

namespace Braxo::View {
namespace {

using Network::cNetworkListenerManager;
using Sys::cGlobalValue;

// Grapheme clusters as the name field counts them: a base character with its combining marks.
bool hasCombinedCharacters(const std::string& text) {
    // Works on code points, since one UTF-8 character may span several bytes. A base letter
    // followed by U+0301 is refused for its second code point, while the single precomposed U+00E9
    // passes.
    std::u32string points = decodeUtf8(text);
    for (char32_t c : points) {
        // Besides the combining mark blocks this takes the zero width joiner, the variation
        // selectors and the two combining kana voice marks, which alter or join their neighbours
        // instead of standing as characters of their own.
        bool combining = (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
                         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200D ||
                         (c >= 0xFE00 && c <= 0xFE0F) || c == 0x3099 || c == 0x309A;
        // Code points above 0xFFFF are refused too, which covers most emoji and also the rarer
        // ideographs: U+1F600 fails, U+4E00 passes.
        if (combining || c > 0xFFFF) return true;
    }
    return false;
}

}  // namespace

// ---- profile

const std::vector<std::string>& mbView_Other::markupWords() {
    // The position in this list is what the name check reports through `taboo` for a markup word,
    // so a reordering changes the reported numbers. Built once, on the first call, which keeps the
    // returned reference valid.
    static const std::vector<std::string> words = {"</size>", "</b>", "\"", "'", "</color>", "</i>"};
    return words;
}

namespace {

// Counts the ordinary space and the ideographic space U+3000 as blanks; a tab or other white space
// makes the text non-blank. An empty text gives true, so callers must sort out empty input
// beforehand.
bool blankOnly(const std::string& text) {
    for (char32_t c : decodeUtf8(text))
        if (c != U' ' && c != 0x3000) return false;
    return true;
}

}  // namespace

mbView_Other::InputError mbView_Other::InputEnd(const std::string& text) {
    // Has to come first: an empty text would pass the blank test below and be reported as Blank
    // instead of NotInput.
    if (text.empty()) return InputError::NotInput;
    if (hasCombinedCharacters(text)) return InputError::Unavailable;
    return blankOnly(text) ? InputError::Blank : InputError::None;
}

mbView_Other::InputError mbView_Other::InputEnd(InputField* field) {
    // A missing field reads as empty text, which yields NotInput and returns below before `field`
    // is dereferenced.
    std::string text = field ? field->text() : std::string();
    InputError result = InputEnd(text);
    // Blank does not return yet, but the loop further down skips both blanks, so such a text still
    // ends as Blank.
    if (result != InputError::None && result != InputError::Blank) return result;
    // Each character alone in the field's display: one that its font has no glyph for, or that
    // takes no width, cannot be shown. The two blanks are left to the blank test: a line's layout
    // gives no width to the blanks at its end, so alone they always measure 0.
    Text* shown = field->textComponent().get();
    if (!shown) return result;
    // The field's own text component serves as the measuring device, so its content is kept here
    // and put back after the loop. The loop leaves by break and not by return so that the
    // restoring line is reached in either case.
    std::string display = shown->text();
    bool unavailable = false;
    for (char32_t c : decodeUtf8(text)) {
        if (c == U' ' || c == 0x3000) continue;
        shown->setText(encodeUtf8(std::u32string(1, c)));
        if (!shown->fontHasCharacter(c) || shown->preferredWidth() <= 0) {
            unavailable = true;
            break;
        }
    }
    shown->setText(std::move(display));
    return unavailable ? InputError::Unavailable : result;
}

// Runs the cheap checks, then the markup words, then the forbidden words, and stops at the first
// hit. `taboo` has two meanings: for Taboo the index in `errorWord` counted from 0, for Forbidden
// the number in the table's key counted from 1. Both outputs stay -1 for the other results.
mbView_Other::InputError mbView_Other::InputEnd(const std::string& text,
                                                const std::vector<std::string>& errorWord, int& taboo,
                                                int& forbiddenIndex) {
    taboo = -1;
    forbiddenIndex = -1;
    if (InputError result = InputEnd(text); result != InputError::None) return result;
    for (size_t i = 0; i < errorWord.size(); ++i) {
        if (auto at = AccountRules::checkString(text, errorWord[i])) {
            taboo = static_cast<int>(i);
            forbiddenIndex = static_cast<int>(*at);
            return InputError::Taboo;
        }
    }
    // The markup words were sought in the text as typed; the forbidden words are sought in its
    // half-width form, so that a full-width spelling does not slip past a half-width entry.
    std::string half = Common::cStringConverter::ConvertToHalfWidth(text);
    for (int n = 1;; ++n) {
        std::string key = format("ForbiddenWord_{0:D4}", n);
        std::string word = GM::cLocalize::Get(key);
        // A lookup that gives back the key itself marks the end of the table. With entries 0001 to
        // 0040 the loop stops at n = 41 and the name is accepted; a gap in the numbering would end
        // the list early, leaving later words unchecked.
        if (word == key) return InputError::None;
        if (auto at = AccountRules::checkString(half, word)) {
            taboo = n;
            forbiddenIndex = static_cast<int>(*at);
            return InputError::Forbidden;
        }
    }
}

mbView_Other::InputError mbView_Other::InputEnd(InputField* field, int& taboo, int& forbiddenIndex) const {
    // Set here as well as in the text overload, because a failing field check returns before that
    // overload is reached.
    taboo = -1;
    forbiddenIndex = -1;
    if (InputError result = InputEnd(field); result != InputError::None) return result;
    // The text checks run a second time inside this call and pass again; what it adds are the two
    // word lists.
    return InputEnd(field->text(), m_ErrorWord, taboo, forbiddenIndex);
}

// Fills the profile from the stored user record; without a record the fields keep what they show.
// The markup words are loaded in either case, and a name check made before this has none to look
// for.
void mbView_Other::SetPlayerStatus() {
    auto info = cGlobalValue::instance().userInfo();
    if (info) {
        if (auto* field = m_InputName.get())
            field->setText(Network::cRankingUserInfo::GetUserName(info->name));
        OtherViewKit::setText(m_ID, std::to_string(info->user_id));
        OtherViewKit::setText(m_FreeGem, std::to_string(info->free_gem));
        OtherViewKit::setText(m_ChargeGem, std::to_string(info->charge_gem));
    }
    m_ErrorWord = markupWords();
    // A freshly opened profile counts as unchecked, so pressing OK without finishing an edit only
    // closes the window.
    m_InputSuccessFlag = false;
}

void mbView_Other::OnClick_User() {
    OpenWin(WINDOW_USER, nullptr);
    if (auto window = windowObj()) window->transform().setAsLastSibling();
    SetPlayerStatus();
}

void mbView_Other::OnClick_InputOn() {
    if (auto* field = m_InputName.get()) field->activateInputField();
}

void mbView_Other::Onclick_InputPass(Ref<InputField> input) {
    if (input) input->activateInputField();
}

// Ends an edit of the name. Success is withdrawn first and granted only for None, so a name that
// fails cannot be sent on the strength of an earlier good one. Unavailable, Blank and Forbidden
// put the current name back; an empty field and a markup word leave the field as typed.
void mbView_Other::NameInputEnd() {
    m_InputSuccessFlag = false;
    auto* field = m_InputName.get();
    if (!field) return;
    // Taken before the checks, since the forbidden-word message marks the offending part of the
    // name as it was typed.
    std::string text = field->text();
    int taboo = -1, index = -1;
    InputError result = InputEnd(field, taboo, index);
    auto info = cGlobalValue::instance().userInfo();
    std::string current = info ? Network::cRankingUserInfo::GetUserName(info->name) : std::string();
    switch (result) {
        case InputError::NotInput:
            openTextWindow(GM::cLocalize::Get("Other_User_ErrorTextNone"));
            break;
        case InputError::Unavailable:
            openTextWindow(GM::cLocalize::Get("Other_User_ErrorTextInput"));
            field->setText(current);
            break;
        case InputError::Taboo:
            openTextWindow(GM::cLocalize::Get("Other_User_ErrorTextInput"));
            break;
        case InputError::Blank:
            openTextWindow(GM::cLocalize::Get("Other_User_ErrorTextNone"));
            field->setText(current);
            break;
        case InputError::None:
            m_InputSuccessFlag = true;
            break;
        case InputError::Forbidden: {
            // For Forbidden, `taboo` is the number of the table entry, so the word is fetched
            // again by the same key: 12 gives ForbiddenWord_0012. Its length tells how much of the
            // name to mark from `index` on.
            std::string word = GM::cLocalize::Get(format("ForbiddenWord_{0:D4}", taboo));
            std::string marked =
                AccountRules::markWord(text, static_cast<size_t>(index), AccountRules::length(word));
            openTextWindow(format(GM::cLocalize::Get("Other_User_ErrorForbiddenTextInput"), marked));
            field->setText(current);
            break;
        }
    }
}

void mbView_Other::OnClick_ChangeName_Ok() {
    if (auto* field = m_InputName.get())
        if (auto* shown = field->textComponent().get()) shown->rectTransform().setPivot({0.5f, 0.5f});
    auto info = cGlobalValue::instance().userInfo();
    std::string typed = OtherViewKit::fieldText(m_InputName);
    // Compares with the stored name in the form `SetPlayerStatus` put into the field. An unchanged
    // name, one that did not pass the last check, or a missing user record costs no request: the
    // window just closes.
    if (info && typed != Network::cRankingUserInfo::GetUserName(info->name) && m_InputSuccessFlag)
        CheckInputName();
    else
        OnClick_CloseWindow();
}

void mbView_Other::CheckInputName() {
    // Read and escaped before the window is hidden and dropped as the current one. The escaped
    // form is what goes to the server; the checks ran on the text as typed.
    std::string sent = AccountRules::escapeName(OtherViewKit::fieldText(m_InputName));
    ActiveWin(true);
    if (auto* windows = mbWindowController::instance()) windows->setWindowObj(nullptr);
    // Raised before the request goes, so that no answer can clear it ahead of time. The end of the
    // rename, good or bad, lowers it.
    m_RenameSent = true;
    cNetworkListenerManager::setUserName(this, sent);
    if (auto* windows = mbWindowController::instance()) windows->OpenLoading(&gameObject(), nullptr);
}

void mbView_Other::onSuccessSetUserName() {
    // The rename is only half done here: the user record is fetched anew so that the stored name
    // is the server's. The loading sign and `m_RenameSent` stay up until that second answer.
    cNetworkListenerManager::getUserInfo(this);
}

void mbView_Other::onFailedSetUserName(int) {
    m_RenameSent = false;
    closeLoading();
}

void mbView_Other::onSuccessGetUserInfo(Network::cReply<Network::cUserInfo> response) {
    // An empty reply leaves the stored record alone, yet the window handling below still runs, so
    // the player is not left behind the loading sign.
    if (response) cGlobalValue::instance().setUserInfo(response);
    closeLoading();
    UpdateUserInfo(true);
    m_RenameSent = false;
    setBackWindow();
}

void mbView_Other::onFailedGetUserInfo(int) {
    m_RenameSent = false;
    closeLoading();
}

// ---- account and password

void mbView_Other::PassInit() {
    m_BeforePassInput = m_PassInput = m_AgainPassInput = false;
    m_InitPassFlag = false;
    m_PassLengthFailed = false;
    if (auto* windows = mbWindowController::instance()) windows->OpenLoading(&gameObject(), nullptr);
    cNetworkListenerManager::GetUserPasswordLength(this);
}

void mbView_Other::onSuccessGetUserPasswordLength(Network::cReply<Network::cUserPasswordLength> length) {
    OtherViewKit::setText(m_IdText, std::to_string(cGlobalValue::instance().userId()));
    // An empty reply counts as length 0 and is shown as a password not set yet.
    int64_t count = length ? length->password_length : 0;
    std::string label;
    if (count != 0) {
        // From here on `newField`, `againField`, their messages and the confirm button belong to
        // the change window; the other branch selects those of the set window.
        m_AlreadyPassInput = true;
        // One star per character, at most 64: a length of 8 gives 8 stars, a length of 100 gives
        // 64.
        OtherViewKit::setText(m_PassText,
                              std::string(static_cast<size_t>(std::min<int64_t>(count, 64)), '*'));
        OtherViewKit::setText(m_InfoText, GM::cLocalize::Get("Other_Account_WarningStorage"));
        label = "Other_Account_ButtonChange";
    } else {
        m_AlreadyPassInput = false;
        OtherViewKit::setText(m_PassText, GM::cLocalize::Get("Other_Account_PassNotSet"));
        OtherViewKit::setText(m_InfoText, GM::cLocalize::Get("Other_Account_WarningSetNeed"));
        label = "Other_Account_ButtonSet";
    }
    OtherViewKit::setText(m_ButtonText, GM::cLocalize::Get(label));
    closeLoading();
    // The first answer after `PassInit` merely raises the flag and leaves the opening to
    // `PassInputInit`. Later answers, such as the one asked for after a password change, find it
    // raised and bring the account window back with its new texts.
    if (m_InitPassFlag) {
        // The account window may be back already (the password window returned to it): opening a
        // shown window would close it, so it is only brought to the front then.
        Ref<GameObject> account = GetTargetWin(WINDOW_SET_ACCOUNT);
        if (!account || !account->activeSelf()) OpenWin(WINDOW_SET_ACCOUNT, nullptr);
        if (auto window = windowObj()) window->transform().setAsLastSibling();
    } else {
        m_InitPassFlag = true;
    }
}

void mbView_Other::onFailedGetUserPasswordLength(int errorCode) {
    Sys::cDebug::LogWarning("the password length was not received: " + std::to_string(errorCode));
    closeLoading();
    // The account window waits for this answer: the failure ends its wait.
    m_PassLengthFailed = true;
}

void mbView_Other::OnClick_TransferData() {
    startRoutine(PassInputInit());
}

void mbView_Other::OpenSetPasswordWindow() {
    startRoutine(PassInputInit());
}

// Opens the account window once the password length is known. The flag stays raised after the
// first answer, so later openings pass the wait without a new query.
Routine mbView_Other::PassInputInit() {
    // Undoes the switching off done by `OnClick_PassButton` before it opened a password window
    // over this one.
    setEnableDirectionScript(m_accountSettingWindow.get(), true);
    // The length that failed on entering is asked for once more; when that fails too, the account
    // window stays closed rather than show an account it knows nothing of.
    if (m_PassLengthFailed)
        PassInit();
    else if (auto* windows = mbWindowController::instance())
        windows->OpenLoading(&gameObject(), nullptr);
    co_await until([this] { return m_InitPassFlag || m_PassLengthFailed; });
    closeLoading();
    if (!m_InitPassFlag) co_return;
    // Masks and empties the five password fields, so nothing typed during an earlier visit is
    // still there.
    setPassParameter(true, true);
    // Opened from the linked sign-in window, the account window returns to it: closed or backed
    // out of, it brings that window back as the current one, whose close then answers.
    Ref<GameObject> from = windowObj();
    Ref<GameObject> account = GetTargetWin(WINDOW_SET_ACCOUNT);
    OpenWin(WINDOW_SET_ACCOUNT, from && from != account ? from : Ref<GameObject>());
    if (auto window = windowObj()) window->transform().setAsLastSibling();
}

void mbView_Other::setEnableDirectionScript(GameObject* window, bool enable) {
    if (!window) return;
    // Only direct children named PanelMask are looked at; a mask deeper in the window keeps its
    // state.
    for (Transform* child : window->transform().children())
        if (child->gameObject().name() == "PanelMask")
            if (auto direction = child->gameObject().getComponent<mbViewDirection>())
                direction->setEnabled(enable);
}

void mbView_Other::OnClick_Description() {
    // Kept before opening: its mask's direction script is switched off and it is named as the
    // window to return to.
    auto current = windowObj();
    setEnableDirectionScript(current.get(), false);
    OpenWin(WINDOW_DESCRIPTION, current);
    if (auto window = windowObj()) {
        window->transform().setAsLastSibling();
        // Set at each opening, so the text starts from the same place however far it was scrolled
        // last time.
        if (auto scroll = window->getComponentInChildren<ScrollRect>(true))
            scroll->setVerticalNormalizedPosition(1);
    }
}

void mbView_Other::OnClick_CloseWinGoToSetAccount() {
    OnClick_Back();
    if (auto window = windowObj()) window->transform().setAsLastSibling();
}

// This and the next three getters hide which password window is in use, so the input handlers
// serve both. A reference that is not bound gives null, which the callers allow for.
InputField* mbView_Other::newField() {
    return m_AlreadyPassInput ? m_ChangePass.get() : m_SetPass.get();
}
InputField* mbView_Other::againField() {
    return m_AlreadyPassInput ? m_AgainChangePass.get() : m_AgainSetPass.get();
}
Text* mbView_Other::newInfo() {
    return m_AlreadyPassInput ? m_ChangeInfo.get() : m_SetInfo.get();
}
Text* mbView_Other::againInfo() {
    return m_AlreadyPassInput ? m_AgainChangeInfo.get() : m_AgainSetInfo.get();
}

// Opens the change window when a password exists, the set window otherwise. The fields are not
// emptied here; running the input handlers by hand judges what they hold, so messages and button
// are right before the first key is typed.
void mbView_Other::OnClick_PassButton() {
    m_BeforePassInput = m_PassInput = m_AgainPassInput = false;
    if (auto* b = m_EditButton.get()) b->setInteractable(false);
    if (auto* b = m_ChangeButton.get()) b->setInteractable(false);
    auto account = windowObj();
    setEnableDirectionScript(account.get(), false);
    if (m_AlreadyPassInput) {
        OpenWin(WINDOW_CHANGE_PASS, account);
        BeforePassInputEnd();
    } else {
        OpenWin(WINDOW_INPUT_PASS, account);
    }
    PassInputEnd();
    AgainPassInputEnd();
    if (auto window = windowObj()) window->transform().setAsLastSibling();
    CheckButton();
}

// Empties the field only for characters that cannot be shown. Callers must read the text after
// this call, so that they judge the emptied field; empty and blank input is left to their own
// rules.
void mbView_Other::PassInputCheck(InputField* field) {
    if (!field) return;
    if (InputEnd(field) == InputError::Unavailable) {
        field->setText("");
        openTextWindow(GM::cLocalize::Get("Other_Account_ErrorTextInput"));
    }
}

// Asks merely that something was typed. Whether it is the right password is for the server to say,
// see `onFailedSetUserPassword`.
void mbView_Other::BeforePassInputEnd() {
    m_BeforePassInput = false;
    PassInputCheck(m_BeforePass.get());
    if (OtherViewKit::fieldText(m_BeforePass).empty()) {
        OtherViewKit::setText(m_BeforeInfo, GM::cLocalize::Get("Other_Account_ErrorPassInput"));
    } else {
        OtherViewKit::setText(m_BeforeInfo, "");
        m_BeforePassInput = true;
    }
    CheckButton();
}

void mbView_Other::PassInputEnd() {
    m_PassInput = false;
    InputField* field = newField();
    PassInputCheck(field);
    // An empty key means that the password meets the rules; otherwise the key names the message to
    // show.
    std::string key = AccountRules::getErrorText(field ? field->text() : std::string());
    OtherViewKit::setText(newInfo(), OtherViewKit::localized(key));
    if (key.empty()) {
        // The confirmation is compared again because a new first password can break a match made
        // earlier: confirm a password, then alter the first field, and the two differ without the
        // second field being touched.
        CheckPassMatch();
        m_PassInput = true;
    }
    CheckButton();
}

void mbView_Other::AgainPassInputEnd() {
    m_AgainPassInput = false;
    PassInputCheck(againField());
    CheckPassMatch();
    CheckButton();
}

void mbView_Other::CheckPassMatch() {
    InputField* field = newField();
    InputField* again = againField();
    std::string typed = field ? field->text() : std::string();
    std::string confirm = again ? again->text() : std::string();
    // Two empty fields do not count as a match, so the confirmation flag needs a typed password.
    if (!confirm.empty() && confirm == typed) {
        OtherViewKit::setText(againInfo(), "");
        m_AgainPassInput = true;
    } else {
        // A confirmation not typed yet asks for it: "differ" is only said of two typed passwords.
        m_AgainPassInput = false;
        OtherViewKit::setText(againInfo(),
                              GM::cLocalize::Get(confirm.empty() ? "Other_Account_ErrorPassAgain"
                                                                 : "Other_Account_ErrorPassWrong"));
    }
}

void mbView_Other::CheckButton() {
    // The old password counts only when one exists. Setting a first password needs two flags,
    // changing one needs all three.
    bool ready = m_PassInput && m_AgainPassInput && (!m_AlreadyPassInput || m_BeforePassInput);
    if (auto* button = (m_AlreadyPassInput ? m_ChangeButton : m_EditButton).get())
        button->setInteractable(ready);
}

// Switches the five fields between masked and plain, and the toggles with them: a view toggle and
// its hide toggle always get opposite states. `resetText` is true only on the way into the account
// window; the toggles themselves keep what was typed.
void mbView_Other::setPassParameter(bool hide, bool resetText) {
    for (auto* field : {&m_SetPass, &m_AgainSetPass, &m_BeforePass, &m_ChangePass, &m_AgainChangePass}) {
        auto* f = field->get();
        if (!f) continue;
        f->setContentType(hide ? ContentType::Password : ContentType::Standard);
        if (resetText) f->setText("");
    }
    for (size_t i = 0; i < m_PassView.size(); ++i) {
        m_PassView[i].setEnableButton(!hide);
        if (i < m_PassHide.size()) m_PassHide[i].setEnableButton(hide);
    }
}

void mbView_Other::OnClick_PassView() {
    setPassParameter(false, false);
}

void mbView_Other::OnClick_PassHide() {
    setPassParameter(true, false);
}

void mbView_Other::OnClick_DecidePass() {
    if (auto* windows = mbWindowController::instance()) windows->OpenLoading(&gameObject(), nullptr);
    ActiveWin(true);
    // No password exists yet, so the old one is sent as an empty text. The field is only hidden,
    // not emptied, which lets a failure bring the window back as typed.
    cNetworkListenerManager::UpdateUserPassword(this, "", OtherViewKit::fieldText(m_SetPass));
}

void mbView_Other::OnClick_DecideChangePass() {
    if (auto* windows = mbWindowController::instance()) windows->OpenLoading(&gameObject(), nullptr);
    ActiveWin(true);
    cNetworkListenerManager::UpdateUserPassword(this, OtherViewKit::fieldText(m_BeforePass),
                                                OtherViewKit::fieldText(m_ChangePass));
}

void mbView_Other::onSuccessSetUserPassword() {
    m_BeforePassInput = m_PassInput = m_AgainPassInput = false;
    // The password window was hidden when the request went: toggling it here would show it again.
    auto window = windowObj();
    if (window && window->activeSelf()) ActiveWin(false);
    setBackWindow();
    if (auto* windows = mbWindowController::instance()) windows->OpenLoading(&gameObject(), nullptr);
    // Asks directly and not through `PassInit`, which would lower `m_InitPassFlag`: the answer
    // would then just raise the flag again instead of bringing the account window to the front.
    cNetworkListenerManager::GetUserPasswordLength(this);
}

void mbView_Other::onFailedSetUserPassword(int errorCode) {
    closeLoading();
    // The message belongs to the old password's field and is written before the window returns.
    // Other error codes get no text here.
    if (errorCode == Network::cErrorCode::Error_PasswordWrong)
        OtherViewKit::setText(m_BeforeInfo, GM::cLocalize::Get("Other_Account_ErrorPassMistaken"));
    // The window was hidden before the send: it comes back with the typed values.
    ActiveWin(true);
}

// A request the player gave up in the retry window leaves each window as its failure would, so
// that nothing waits for an answer that will not come: the rename and the password are not
// changed, the account window asks for the length again when it is opened, and a redeemed code
// is said not to have gone through.
void mbView_Other::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    switch (type) {
        case T::SetUserName:
        case T::Login:
            m_RenameSent = false;
            closeLoading();
            break;
        case T::GetUserPasswordLength:
            closeLoading();
            m_PassLengthFailed = true;
            break;
        case T::UpdateUserPassword:
            closeLoading();
            // The password window was hidden when the request went: it comes back as typed.
            if (auto window = windowObj(); window && !window->activeSelf()) ActiveWin(true);
            break;
        case T::RegisterCoupon:
            // A coupon request is covered by the overlay's own loading sign, so that one is
            // switched off and `closeLoading` is not used.
            if (auto* overlay = Network::PellorinUIManager::Instance())
                if (auto* loading = overlay->loadingPrefab.get()) loading->setActive(false);
            openTextWindow(GM::cLocalize::Get("Error_NetworkConnectionFailed"));
            break;
        case T::GetUserItemList:
            // Tells the item list that its reply will not come, as a failed answer would.
            m_ItemListFailed = true;
            closeLoading();
            break;
        default:
            break;
    }
}

void mbView_Other::OnClick_InputPass() {
    // Unlike `OnClick_PassButton`, names no window to return to and leaves the input flags,
    // messages and buttons as they are; the same holds for `OnClick_ChangePass`.
    OpenWin(WINDOW_INPUT_PASS, nullptr);
}

void mbView_Other::OnClick_ChangePass() {
    OpenWin(WINDOW_CHANGE_PASS, nullptr);
}

}  // namespace Braxo::View
