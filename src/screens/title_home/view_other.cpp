/*
 * Drives a menu view whose buttons mostly open windows by name through OpenWin. The window
 * controller holds the current window and those to go back to; setBackWindow steps back through
 * them, and onUpdate ties the escape key to that path. OnEnter wires the item list, starts the
 * delayed setup and may open the ranking window from the view's option text. Coupon and migration
 * requests are answered in separate methods, which open the next window. Callbacks stored for
 * later hold a Ref to the view and check it, since the view may be gone when they run.
 */
#include "screens/title_home/view_other.h"

#include <chrono>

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
#include "server/support.h"
#include "server/torvane_manager.h"
#include "server/user_records.h"

namespace Braxo::View {
namespace {

using Network::cNetworkListenerManager;
using Sys::cGlobalValue;
using Sys::mbBackButtonManager;

}  // namespace

// Registers the three parts under string names. The strings are separate from the member names, so
// renaming a member leaves its string as it was.
void mbView_Other::cPassButton::describe(Type<cPassButton>& type) {
    type.link("m_enableButton", &cPassButton::m_enableButton);
    type.link("m_disableButton", &cPassButton::m_disableButton);
    type.link("m_button", &cPassButton::m_button);
}

// With true the button shows its enabled object and stops taking presses, so a choice already made
// can't be pressed again; false swaps the objects and makes it pressable.
void mbView_Other::cPassButton::setEnableButton(bool enable) {
    if (auto* button = m_button.get()) button->setInteractable(!enable);
    if (auto* on = m_enableButton.get()) on->setActive(enable);
    if (auto* off = m_disableButton.get()) off->setActive(!enable);
}

// Registers object links, plain values and callable methods by string name. A name missing here
// can't be reached through this table, and a changed string breaks whatever looks the old one up.
void mbView_Other::describe(Type<mbView_Other>& type) {
    type.link("m_ItemWin", &mbView_Other::m_ItemWin);
    type.link("m_Scroll", &mbView_Other::m_Scroll);
    type.link("m_ItemData", &mbView_Other::m_ItemData);
    type.link("m_ItemButton", &mbView_Other::m_ItemButton);
    type.link("m_PieceButton", &mbView_Other::m_PieceButton);
    type.link("m_SpriteButton", &mbView_Other::m_SpriteButton);
    type.link("m_OutLinePrefab", &mbView_Other::m_OutLinePrefab);
    type.method("OnClick_ItemList", &mbView_Other::OnClick_ItemList);
    type.method("OnClick_Item", &mbView_Other::OnClick_Item);
    type.method("OnClick_Piece", &mbView_Other::OnClick_Piece);
    type.method("OnClick_Sprite", &mbView_Other::OnClick_Sprite);
    type.link("m_accountSettingWindow", &mbView_Other::m_accountSettingWindow);
    type.link("m_officialSiteButton", &mbView_Other::m_officialSiteButton);
    type.link("m_helpButton", &mbView_Other::m_helpButton);
    type.link("m_couponButton", &mbView_Other::m_couponButton);
    type.link("couponInputField", &mbView_Other::couponInputField);
    type.link("m_InputName", &mbView_Other::m_InputName);
    type.link("m_ID", &mbView_Other::m_ID);
    type.link("m_FreeGem", &mbView_Other::m_FreeGem);
    type.link("m_ChargeGem", &mbView_Other::m_ChargeGem);
    type.link("m_EditButton", &mbView_Other::m_EditButton);
    type.link("m_ChangeButton", &mbView_Other::m_ChangeButton);
    type.link("m_IdText", &mbView_Other::m_IdText);
    type.link("m_PassText", &mbView_Other::m_PassText);
    type.link("m_InfoText", &mbView_Other::m_InfoText);
    type.link("m_ButtonText", &mbView_Other::m_ButtonText);
    type.link("m_SetPass", &mbView_Other::m_SetPass);
    type.link("m_SetInfo", &mbView_Other::m_SetInfo);
    type.link("m_AgainSetPass", &mbView_Other::m_AgainSetPass);
    type.link("m_AgainSetInfo", &mbView_Other::m_AgainSetInfo);
    type.link("m_BeforePass", &mbView_Other::m_BeforePass);
    type.link("m_BeforeInfo", &mbView_Other::m_BeforeInfo);
    type.link("m_ChangePass", &mbView_Other::m_ChangePass);
    type.link("m_ChangeInfo", &mbView_Other::m_ChangeInfo);
    type.link("m_AgainChangePass", &mbView_Other::m_AgainChangePass);
    type.link("m_AgainChangeInfo", &mbView_Other::m_AgainChangeInfo);
    type.field("m_PassView", &mbView_Other::m_PassView);
    type.field("m_PassHide", &mbView_Other::m_PassHide);
    type.method("OnClick_Setting", &mbView_Other::OnClick_Setting);
    type.method("OnClick_User", &mbView_Other::OnClick_User);
    type.method("OnClick_TransferData", &mbView_Other::OnClick_TransferData);
    type.method("OpenSetPasswordWindow", &mbView_Other::OpenSetPasswordWindow);
    type.method("OnClick_Inquiry", &mbView_Other::OnClick_Inquiry);
    type.method("OnClick_MailStart", &mbView_Other::OnClick_MailStart);
    type.method("OnClick_Terms", &mbView_Other::OnClick_Terms);
    type.method("OnClick_Policy", &mbView_Other::OnClick_Policy);
    type.method("OnClick_License", &mbView_Other::OnClick_License);
    type.method("OnClick_HelpItem", &mbView_Other::OnClick_HelpItem);
    type.method("OnClick_Title", &mbView_Other::OnClick_Title);
    type.method("OnClick_TitleBack", &mbView_Other::OnClick_TitleBack);
    type.method("OnClick_TitleBackCancel", &mbView_Other::OnClick_TitleBackCancel);
    type.method("OnClick_Coupon", &mbView_Other::OnClick_Coupon);
    type.method("RegisterCoupon", &mbView_Other::RegisterCoupon);
    type.method("OnClick_ShowRanking", &mbView_Other::OnClick_ShowRanking);
    type.method("OpenSelectMigrationModeWindow", &mbView_Other::OpenSelectMigrationModeWindow);
    type.method("OpenSelectMigrationPlatformWindow", &mbView_Other::OpenSelectMigrationPlatformWindow);
    type.method("OpenSelectOverwritePlatformWindow", &mbView_Other::OpenSelectOverwritePlatformWindow);
    type.method("FirebaseGoogleSignIn", &mbView_Other::FirebaseGoogleSignIn);
    type.method("FirebaseFacebookSignIn", &mbView_Other::FirebaseFacebookSignIn);
    type.method("FirebaseGoogleSignOut", &mbView_Other::FirebaseGoogleSignOut);
    type.method("OnClick_CloseWindow", &mbView_Other::OnClick_CloseWindow);
    type.method("OnClick_Back", &mbView_Other::OnClick_Back);
    type.method("OnClick_InputOn", &mbView_Other::OnClick_InputOn);
    type.method("NameInputEnd", &mbView_Other::NameInputEnd);
    type.method("OnClick_ChangeName_Ok", &mbView_Other::OnClick_ChangeName_Ok);
    type.method("OnClick_Description", &mbView_Other::OnClick_Description);
    type.method("OnClick_CloseWinGoToSetAccount", &mbView_Other::OnClick_CloseWinGoToSetAccount);
    type.method("OnClick_PassButton", &mbView_Other::OnClick_PassButton);
    type.method("BeforePassInputEnd", &mbView_Other::BeforePassInputEnd);
    type.method("PassInputEnd", &mbView_Other::PassInputEnd);
    type.method("AgainPassInputEnd", &mbView_Other::AgainPassInputEnd);
    type.method("OnClick_PassView", &mbView_Other::OnClick_PassView);
    type.method("OnClick_PassHide", &mbView_Other::OnClick_PassHide);
    // This name and OnClick_InputPass below differ only in the case of one letter, and each is
    // bound to a method of its own.
    type.method("Onclick_InputPass", &mbView_Other::Onclick_InputPass);
    type.method("OnClick_DecidePass", &mbView_Other::OnClick_DecidePass);
    type.method("OnClick_DecideChangePass", &mbView_Other::OnClick_DecideChangePass);
    type.method("OnClick_InputPass", &mbView_Other::OnClick_InputPass);
    type.method("OnClick_ChangePass", &mbView_Other::OnClick_ChangePass);
}

// ---- entering and leaving

void mbView_Other::OnEnter(OnEnterHandler handler) {
    // Entry work for the view. The base class gets the handler before the list is wired, and the
    // ranking request comes last because it needs the view controller, without which the method
    // returns.
    setEnableView(true);
    m_IsSetting = false;
    CreateGenericShortcut(nullptr);
    mbView_Base::OnEnter(std::move(handler));
    if (auto* grid = m_Scroll.get()) {
        Ref<mbView_Other> self(this);
        // The grid outlives a single visit. Without this, each entry would add one more listener
        // and SetItemParam would run several times for the same cell.
        grid->OnScroll.removeAllListeners();
        grid->OnScroll.addListener([self](Ref<GameObject> cell, int number, int arrayNumber) {
            if (auto* view = self.get()) view->SetItemParam(std::move(cell), number, arrayNumber);
        });
    }
    // OnLeave empties m_ItemWin when a list was set, so a later entry passes this test and runs
    // the setup again.
    if (!m_ItemWin) startRoutine(Init());
    if (auto* site = m_officialSiteButton.get()) site->setActive(false);
    if (auto* help = m_helpButton.get()) help->setActive(false);
    if (Sys::cGameConfig::shouldRedirectServer)
        if (auto* coupon = m_couponButton.get()) coupon->setActive(false);
    auto* views = mbViewController::instance();
    if (!views) return;
    // An option without the word gives no value and opens nothing. A value of 0 still opens the
    // window, because the test is on the optional and not on the number.
    if (auto id = rankingEventId(views->option())) startRoutine(delayOpenRankingWindow(*id));
}

// Has three outcomes: no value when the word is absent, 0 for the ranking list, and otherwise the
// id of the event to open. The word may stand anywhere in the option, and all text after it is
// taken as the number.
std::optional<int64_t> mbView_Other::rankingEventId(const std::string& option) {
    constexpr std::string_view kWord = "ShowRanking";
    size_t at = option.find(kWord);
    if (option.empty() || at == std::string::npos) return std::nullopt;
    // Skips the word and one separator, whatever character that is. In "ShowRanking:42" the word
    // has 11 letters, so start is 12 and "42" is parsed. "ShowRanking" and "ShowRanking:" both
    // leave start at or past the end and give 0.
    size_t start = at + kWord.size() + 1;
    if (start >= option.size()) return 0;
    // A text that is no decimal number opens the ranking window on its list.
    return AccountRules::parseUserId(option.substr(start)).value_or(0);
}

void mbView_Other::OnLeave(OnLeaveHandler handler) {
    if (auto* item = m_ItemWin.get()) {
        // The item list stays in the view: its icons are kept, and what the list hid comes back.
        ExitItem(false);
        if (auto* views = mbViewController::instance()) views->SetRendererEnable(true);
        setEnableItemCategoryButton(true);
        item->setActive(false);
        m_ItemWin = nullptr;
    } else {
        ExitItem(true);
    }
    // Comes after the item window is settled, so the handler passed on doesn't meet a half-closed
    // list.
    mbView_Base::OnLeave(std::move(handler));
}

// Splits the setup in two: the password part after one frame, the item list once the opening
// animation is over. A view without an mbViewDirection stops after the first part.
Routine mbView_Other::Init() {
    Ref<mbView_Other> self(this);
    co_await nextFrame();
    PassInit();
    // The item list's unit icons come once the view has opened, not while it is opening.
    auto direction = gameObject().getComponent<mbViewDirection>();
    if (!direction) co_return;
    // The component is tested again on each check, as it may vanish during the wait; an empty link
    // ends the wait instead of being used.
    co_await asLongAs([direction] { return direction && direction->isRunDirection(); });
    // The view itself may have gone while the animation ran.
    if (self) InitItem();
}

// Holds the ranking window back while the loading display is open. With no window controller there
// is nothing to wait for and the wait ends at once.
Routine mbView_Other::delayOpenRankingWindow(int64_t eventId) {
    co_await asLongAs([] {
        auto* windows = mbWindowController::instance();
        return windows && windows->IsOpenLoading();
    });
    OnClick_ShowRanking();
    if (eventId == 0) co_return;
    auto* windows = mbWindowController::instance();
    // Read after OnClick_ShowRanking, because opening the window is what makes it the current one.
    // The event id can only be set on that new window, and is dropped if the ranking component
    // isn't there.
    Ref<GameObject> opened = windows ? windows->windowObj() : Ref<GameObject>();
    if (auto ranking = opened ? opened->getComponent<mbWindow_ShowFinishedRanking>()
                              : Ref<mbWindow_ShowFinishedRanking>())
        ranking->setDirectTransEventId(eventId);
}

// Decides each frame who owns the back button. With no window open the shared back button works;
// with one open it is turned off and escape closes the window here, so that one press doesn't also
// act on the view behind.
void mbView_Other::onUpdate() {
    auto* windows = mbWindowController::instance();
    if (!windows) return;
    if (!windows->windowObj()) {
        // Cleared whenever no window is open, so the settings state ends however that window was
        // closed.
        m_IsSetting = false;
        mbBackButtonManager::enableBackButton(true);
        return;
    }
    // While the settings window is up, this view neither changes the back button nor reads escape.
    if (m_IsSetting) return;
    mbBackButtonManager::enableBackButton(false);
    if (Sys::cInput::GetEscape()) OnClick_Back();
}

// ---- window routing

void mbView_Other::OnClick_Back() {
    auto* windows = mbWindowController::instance();
    if (!windows || !windows->windowObj()) return;
    auto window = windows->windowObj()->getComponent<mbWindow_Base>();
    // An instantiated window closes itself through Return, and the step back happens in its
    // callback. Calling setBackWindow directly here would change the current window before the old
    // one had finished.
    if (window && window->IsInstantiated()) {
        Ref<mbView_Other> self(this);
        window->Return([self] {
            if (auto* view = self.get()) view->setBackWindow();
        });
        return;
    }
    // Hides the window first, since setBackWindow replaces the current one.
    ActiveWin(false);
    setBackWindow();
}

// If an earlier window is waiting, it becomes current, is shown again and replays its opening.
// Otherwise no window is current any more and the shortcut bar returns to the front.
void mbView_Other::setBackWindow() {
    auto* windows = mbWindowController::instance();
    if (!windows) return;
    if (auto back = windows->GetBackWin()) {
        windows->setWindowObj(back);
        back->setActive(true);
        if (auto direction = back->getComponent<mbViewDirection>())
            direction->startDirection(true, false, true);
        return;
    }
    if (auto current = windows->windowObj(); current && current->name() == "WINDOW_WebView") {
        // Climbs from the web window to the last ancestor below an object whose name starts with
        // "VIEW", and destroys that whole branch. For VIEW_A / Holder / WINDOW_WebView it removes
        // Holder, so no empty wrapper stays behind. With no such ancestor the climb ends at the
        // root of the tree.
        GameObject* top = current.get();
        while (top->transform().parent() &&
               !top->transform().parent()->gameObject().name().starts_with("VIEW"))
            top = &top->transform().parent()->gameObject();
        destroy(Ref<GameObject>(top));
    }
    // An empty current window is also the sign by which onUpdate turns the shared back button on
    // again.
    windows->setWindowObj(nullptr);
    SetGenericShortcutAsLastSibling();
}

// Differs from OnClick_Back in that the window's own Return is not used: it is hidden at once and
// the step back follows. With no window open, setBackWindow still runs.
void mbView_Other::OnClick_CloseWindow() {
    auto* windows = mbWindowController::instance();
    if (windows && windows->windowObj()) ActiveWin(false);
    setBackWindow();
}

void mbView_Other::openTextWindow(const std::string& text) {
    auto* windows = mbWindowController::instance();
    // The window now open is passed along as the one to come back to when the text is tapped away;
    // with no controller there is none.
    OpenWin(WINDOW_TEXT, windows ? windows->windowObj() : nullptr);
    auto window = windowObj();
    auto dialog = window ? window->getComponent<mbWindow_CommonDialog>() : nullptr;
    if (!dialog) return;
    dialog->setText(" ", text);
    Ref<mbView_Other> self(this);
    dialog->setTapFunction(
        [self] {
            if (auto* view = self.get()) view->setBackWindow();
        },
        "", false);
}

void mbView_Other::closeLoading() {
    if (auto* windows = mbWindowController::instance()) windows->CloseLoading();
}

// ---- entries

void mbView_Other::OnClick_Setting(int isGameSetting) {
    // Set before the window opens, so that onUpdate already leaves the back button and escape
    // alone.
    m_IsSetting = true;
    OpenWin(WINDOW_GAME_SETTING, nullptr);
    auto window = windowObj();
    if (!window) return;
    // Being the last sibling puts the window in front of the others under the same parent, the
    // shortcut bar included if it is among them.
    window->transform().setAsLastSibling();
    if (auto settings = window->getComponent<mbWindow_GameSettings>())
        settings->setWindowMode(isGameSetting == 1);
}

void mbView_Other::OnClick_Inquiry() {
    startRoutine(ExecuteInquiry());
    if (auto window = windowObj()) window->transform().setAsLastSibling();
}

Routine mbView_Other::ExecuteInquiry() {
    // The signed address opens the page as this user; the log gets the page without it.
    std::string address = Sys::CSHelper::CsUrl(cGlobalValue::instance().userId());
    Ref<mbView_Other> self(this);
    co_await mbWindow_WebView::ExecWeb(
        address, GM::cLocalize::Get("Other_Various_TitleMail"), true, [](const std::string&) {}, eView::None);
}

// The number comes from the button and is cast without a range check, so it must match a value of
// eMailType. Sending starts with the press; the routine only receives the subject and the pending
// result.
void mbView_Other::OnClick_MailStart(int type) {
    Sys::cMail mail(static_cast<Sys::eMailType>(type));
    startRoutine(ExecuteMail(mail.getSubject(), mail.Send()));
}

Routine mbView_Other::ExecuteMail(std::string subject, std::shared_future<bool> taken) {
    // Asks with a zero timeout once per check, so the main loop is never blocked, and get() below
    // returns at once. A deferred future never reports ready and would keep this waiting for ever,
    // so Send must hand out one that completes by itself.
    co_await until([taken] { return taken.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    if (taken.get()) co_return;
    // No mail program took the mail: the player can still write to the address themselves.
    openTextWindow(format(GM::cLocalize::Get("Other_MailByHand"), Sys::cMail::recipient(), subject));
}

void mbView_Other::OnClick_Terms() {
    OpenWin(WINDOW_TERMS, nullptr);
    auto window = windowObj();
    if (auto terms = window ? window->getComponent<mbWindow_Terms>() : nullptr)
        startRoutine(terms->ExecuteTerms(nullptr));
    if (window) window->transform().setAsLastSibling();
}

// Shares the terms window with OnClick_Terms; which text appears depends only on the routine
// started on it.
void mbView_Other::OnClick_Policy() {
    OpenWin(WINDOW_TERMS, nullptr);
    auto window = windowObj();
    if (auto terms = window ? window->getComponent<mbWindow_Terms>() : nullptr)
        startRoutine(terms->ExecutePolicy(nullptr));
    if (window) window->transform().setAsLastSibling();
}

void mbView_Other::OnClick_License() {
    OpenWin(WINDOW_LICENSE, nullptr);
    if (auto window = windowObj()) window->transform().setAsLastSibling();
}

void mbView_Other::OnClick_HelpItem() {
    openTextWindow(GM::cLocalize::Get("Other_HelpItemWindow"));
}

// The title and text are free, but both buttons are fixed: OK goes back to the title and cancel
// closes. It therefore suits only questions about returning to the title.
void mbView_Other::openCommon(const std::string& title, const std::string& text) {
    OpenWin(WINDOW_BACKTITLE, nullptr);
    auto window = windowObj();
    if (!window) return;
    window->transform().setAsLastSibling();
    auto dialog = window->getComponent<mbWindow_CommonDialog>();
    if (!dialog) return;
    dialog->setText(title, text);
    Ref<mbView_Other> self(this);
    // The two captions are the texts of the stamina recovery dialog, so a change to those strings
    // changes these buttons too.
    dialog->setTapFunction(
        [self] {
            if (auto* view = self.get()) view->OnClick_TitleBack();
        },
        [self] {
            if (auto* view = self.get()) view->OnClick_TitleBackCancel();
        },
        GM::cLocalize::Get("RecoveryStamina_ButtonOK"), GM::cLocalize::Get("RecoveryStamina_ButtonCancel"),
        false);
}

void mbView_Other::OnClick_Title() {
    openCommon(GM::cLocalize::Get("Other_ReturnTitle_Title"), GM::cLocalize::Get("Other_ReturnTitle_Text"));
}

// Also reached from the migration window through backToTitleCallback. The current window is
// cleared first, so the change of view doesn't start with a window still set.
void mbView_Other::OnClick_TitleBack() {
    if (auto* windows = mbWindowController::instance()) windows->setWindowObj(nullptr);
    Ref<mbView_Other> self(this);
    changeView(
        eView::Title,
        [self] {
            // The view may be gone by the time the change is done, so its part is guarded; the
            // opening animation is started either way.
            if (auto* view = self.get()) view->activeGenericShortcutDelegate();
            if (auto* views = mbViewController::instance()) views->startOpenDirection();
        },
        true);
    // Runs as soon as changeView has returned, not in its callback, so it doesn't wait for the
    // title to appear.
    if (auto* firebase = Network::FirebaseManager::Instance()) firebase->FirebaseSignOut(true);
}

void mbView_Other::OnClick_TitleBackCancel() {
    if (auto* windows = mbWindowController::instance()) {
        // No window becomes current, whatever this returns; setBackWindow would instead reopen the
        // one it got.
        windows->GetBackWin();
        windows->setWindowObj(nullptr);
    }
}

void mbView_Other::OnClick_OfficialSite() {
    // Everything from the first '?' on is cut off: "page?a=b" opens "page". With no '?' find
    // returns npos, and substr then keeps the whole address.
    openAddress(Sys::CSHelper::CsUrl(std::string_view())
                    .substr(0, Sys::CSHelper::CsUrl(std::string_view()).find('?')));
}

void mbView_Other::OnClick_Help() {
    OnClick_OfficialSite();
}

void mbView_Other::OnClick_Coupon() {
    OpenWin(WINDOW_INPUT_COUPON, nullptr);
}

void mbView_Other::RegisterCoupon() {
    // Read before the field is emptied. The field is cleared even when the request isn't sent, so
    // the player starts again from a blank one.
    std::string code = OtherViewKit::fieldText(couponInputField);
    if (auto* field = couponInputField.get()) field->setText("");
    auto* sdk = Network::TorvaneManager::Instance();
    // A coupon is registered for the SDK's user. Without a user id no request goes out and the
    // failure window opens straight away; this test also permits the dereference further down.
    if (!sdk || !sdk->user.userId) {
        OpenWin(WINDOW_COUPON_FAILURE, nullptr);
        return;
    }
    // The loading display stays on until OnRegisterCouponResponse turns it off, so an early return
    // added after this line would have to hide it as well.
    if (auto* overlay = Network::PellorinUIManager::Instance())
        if (auto* loading = overlay->loadingPrefab.get()) loading->setActive(true);
    cNetworkListenerManager::RegisterCoupon(this, *sdk->user.userId, code);
}

void mbView_Other::OnRegisterCouponResponse(Network::cReply<Network::ResponseRegisterCoupon> response) {
    if (auto* overlay = Network::PellorinUIManager::Instance())
        if (auto* loading = overlay->loadingPrefab.get()) loading->setActive(false);
    // Success needs both a reply and the accepted code; an empty reply and any other code lead to
    // the failure window.
    OpenWin(response && response->code == COUPON_ACCEPTED ? WINDOW_COUPON_SUCCESS : WINDOW_COUPON_FAILURE,
            nullptr);
}

void mbView_Other::OnClick_ShowRanking() {
    OpenWin(WINDOW_SHOW_RANKING, nullptr);
    // Here the shortcut bar is put in front after the window opens, whereas the terms and licence
    // windows are moved in front themselves.
    SetGenericShortcutAsLastSibling();
}

void mbView_Other::OpenSelectMigrationModeWindow() {
    OpenWin(WINDOW_SELECT_MIGRATION_MODE, nullptr);
}

void mbView_Other::OpenSelectMigrationPlatformWindow() {
    // The choice of window waits for the reply: OnSuccess opens the one that fits the linked
    // platform.
    cNetworkListenerManager::GetSocialMigrationPlatform(this);
}

// The provider windows open over the window that asked for them, which comes back when they close.
void mbView_Other::OnSuccess(const std::string& platform) {
    // A linked account leads to the sign-out window of its provider, and "Editor" is handled like
    // Google. Any other name, an empty one included, leads to the choice of platform.
    if (platform == "Google" || platform == "Editor")
        OpenWin(WINDOW_MIGRATION_SIGNOUT_GOOGLE, windowObj());
    else if (platform == "Facebook")
        OpenWin(WINDOW_MIGRATION_SIGNOUT_FACEBOOK, windowObj());
    else
        OpenWin(WINDOW_SELECT_MIGRATION_PLATFORM, windowObj());
}

// A failed request opens nothing and leaves the current window as it is.
void mbView_Other::OnFailure(int) {}

void mbView_Other::OpenSelectOverwritePlatformWindow() {
    OpenWin(WINDOW_MIGRATION_OVERWRITE, windowObj());
    // Fetched after OpenWin, since the callback belongs on the new window and not on the one that
    // asked for it.
    auto window = windowObj();
    if (auto migration = window ? window->getComponent<mbWindow_Migration>() : nullptr) {
        Ref<mbView_Other> self(this);
        migration->backToTitleCallback = [self] {
            if (auto* view = self.get()) view->OnClick_TitleBack();
        };
    }
}

void mbView_Other::FirebaseGoogleSignIn() {
    providerSignIn(false);
}

void mbView_Other::FirebaseFacebookSignIn() {
    providerSignIn(true);
}

// Both sign-in buttons end here and differ only in the provider called. The answer arrives later,
// so the result window opens over whatever window is current then, not the one current at the
// press.
void mbView_Other::providerSignIn(bool facebook) {
    auto* firebase = Network::FirebaseManager::Instance();
    if (!firebase) return;
    Ref<mbView_Other> self(this);
    auto success = [self] {
        if (auto* view = self.get()) view->OpenWin(WINDOW_SIGNIN_COMPLETE, view->windowObj());
    };
    auto failure = [self] {
        if (auto* view = self.get()) view->OpenWin(WINDOW_SIGNIN_FAILURE, view->windowObj());
    };
    if (facebook)
        firebase->FacebookLogin(false, true, success, failure);
    else
        firebase->GoogleLogin(false, true, success, failure);
}

void mbView_Other::FirebaseGoogleSignOut() {
    if (auto* firebase = Network::FirebaseManager::Instance()) firebase->FirebaseSignOut(false);
    // Opens right after the sign-out call, without waiting for an answer. The call passes false,
    // where OnClick_TitleBack passes true.
    OpenWin(WINDOW_SIGNOUT_COMPLETE, windowObj());
}

}  // namespace Braxo::View
