/*
 * Runs the title screen and the way from a tap on start to the home view or the first stage.
 * CoGameStart is the spine: launch check, terms, publisher sign-in, account checks, downloads and
 * then the login, whose reply passes through onSuccessGetUserInfo to RuvoLoginEnumerator. Routines
 * and network callbacks meet in fields: a routine stores a waiting value in m_existUser,
 * m_overwrite or m_restartCheck, sends its request and polls until a callback changes the field.
 * m_ApiMode tells the shared user-info callbacks whether a login or an account transfer is being
 * answered. Stages raise and drop their own mask flags, so a new early exit has to drop what was
 * raised before it.
 */
#include "screens/title_home/view_title.h"

#include "content/asset_holders.h"
#include "content/caching.h"
#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "content/master/master_data.h"
#include "content/resources.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/game_config.h"
#include "core/game_manager.h"
#include "core/game_setting.h"
#include "core/local_value.h"
#include "core/setting_base.h"
#include "core/sound/bgm.h"
#include "core/text_util.h"
#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "framework/common_dialog.h"
#include "framework/loading.h"
#include "framework/view_controller.h"
#include "framework/window_base.h"
#include "framework/window_controller.h"
#include "screens/gacha/gacha_manager.h"
#include "screens/quests/start_stage_manager.h"
#include "screens/quests/window_stage_story.h"
#include "screens/rankings/gift_manager.h"
#include "screens/title_home/account_rules.h"
#include "screens/title_home/home_manager.h"
#include "screens/title_home/migration_window.h"
#include "screens/title_home/terms_windows.h"
#include "server/error_code.h"
#include "server/firebase_manager.h"
#include "server/global_value.h"
#include "server/http_client.h"
#include "server/network_listener_manager.h"
#include "server/pellorin_ui_manager.h"
#include "server/purchase.h"
#include "server/records/battle_params.h"
#include "server/server_time.h"
#include "server/torvane_manager.h"
#include "server/user_records.h"

namespace Braxo::View {

namespace {

constexpr std::string_view BATTLE_SCENE_BUNDLE = "bench01";  // the battle scene's bundle

using Network::cErrorCode;
using Network::cNetworkListenerManager;
using Network::FirebaseCheckResult;
using Network::FirebaseManager;
using Network::TorvaneManager;
using Sys::cGlobalValue;
using Sys::cLocalValue;
using Sys::cSettingBase;

// CoGameStart lets both values through its first step, but after the existing-user check it goes
// on with kLaunchOk alone. An unchecked launch therefore has to have become 0 by then.
constexpr int kLaunchOk = 0;
constexpr int kLaunchUnchecked = -1;

// Without the SDK manager this is an empty model, so callers have to allow for a userId that holds
// no value.
Network::RuvoSDKUserModel sdkUser() {
    if (auto* sdk = TorvaneManager::Instance()) return sdk->user;
    return {};
}

void sendTracking(const std::string& event) {
    TorvaneManager::SendTrackingEventLog(event, Sys::Helper::GetCSTNow().format("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace

// Each link and handler is registered under a text name beside its pointer. The compiler checks
// the pointer but not the text, so a renamed member needs its string looked at by hand.
void mbView_Title::describe(Type<mbView_Title>& type) {
    type.link("m_version", &mbView_Title::m_version);
    type.link("ButtonMigration", &mbView_Title::ButtonMigration);
    type.link("GameStart", &mbView_Title::GameStart);
    type.link("m_WinBase", &mbView_Title::m_WinBase);
    type.link("InputPassword", &mbView_Title::InputPassword);
    type.link("InputID", &mbView_Title::InputID);
    type.method("OnClick_GameStart", &mbView_Title::OnClick_GameStart);
    type.method("OnClick_GameSetting", &mbView_Title::OnClick_GameSetting);
    type.method("OnClick_CacheClear", &mbView_Title::OnClick_CacheClear);
    type.method("OnClick_TransferData", &mbView_Title::OnClick_TransferData);
    type.method("OnClick_OpenInputID", &mbView_Title::OnClick_OpenInputID);
    type.method("OnClick_OpenInputPass", &mbView_Title::OnClick_OpenInputPass);
    type.method("OnClick_Action", &mbView_Title::OnClick_Action);
    type.method("OnClick_Description", &mbView_Title::OnClick_Description);
    type.method("OnClick_DicedeID", &mbView_Title::OnClick_DicedeID);
    type.method("OnClick_DicedePass", &mbView_Title::OnClick_DicedePass);
    type.method("OnClick_CloseWinGoToTransferData", &mbView_Title::OnClick_CloseWinGoToTransferData);
    type.method("OnClick_Action_No", &mbView_Title::OnClick_Action_No);
    type.method("OnClick_Close", &mbView_Title::OnClick_Close);
    type.method("OnClick_Action_Yes", &mbView_Title::OnClick_Action_Yes);
    type.method("OnClick_MigrateOldUser", &mbView_Title::OnClick_MigrateOldUser);
    type.method("OnClick_CreateNewUser", &mbView_Title::OnClick_CreateNewUser);
    type.method("OnClick_CancelSelectUser", &mbView_Title::OnClick_CancelSelectUser);
}

// The mask starts full and onStart clears it, which keeps the buttons from acting before the first
// frame.
void mbView_Title::onCreate() {
    m_maskUI = 255;
}

// A key that was never stored reads as 0, so a new player counts as not having agreed.
bool mbView_Title::termsAgreed() {
    return cSettingBase::getInt(TERMS_KEY, 0) != 0;
}

// ---- entering and the first frame

void mbView_Title::OnEnter(OnEnterHandler handler) {
    auto& global = cGlobalValue::instance();
    // A stopped service ends the entry before the base class is reached: the handler is not passed
    // on, and no music, images or restart follow.
    if (global.LaunchError() == cErrorCode::Error_ServiceStopped) {
        Network::cNetworkListenerManager::openServiceStopped();
        return;
    }
    // The first entry comes while the game scene is still being built: the first frame puts the
    // images in place then.
    if (m_started) setBGAtlas(false);
    if (auto* version = m_version.get()) version->setText("ver. " + Sys::cGameConfig::GetVersionString());
    mbView_Base::OnEnter(std::move(handler));
    // This zeroes the id held in memory. The stored id in cLocalValue is untouched, and that is
    // the one Login reads.
    if (global.userInfo()) global.userInfo()->user_id = 0;
    if (Sys::cDebugSetting::isNoMigrate())
        if (auto* button = ButtonMigration.get()) button->setActive(false);
    // This launch error means that the content has changed, so the title fetches it anew without
    // waiting for a tap.
    if (global.LaunchError() == cErrorCode::Error_UpdateAssetBundle) startRoutine(startUpCoroutine());
    Sys::cBgm::Play(Sys::eBgmId::SysTitle, 0.5f);
    Common::cIconManager::LoadUIAtlas4();
    cHomeManager::release();
    cGiftManager::release();
    cGachaManager::release();
}

// Execplay shows this holder for the story before the first stage; it is hidden again here, so the
// next entry finds the title uncovered.
void mbView_Title::OnLeave(OnLeaveHandler handler) {
    mbView_Base::OnLeave(std::move(handler));
    if (auto* holder = m_WinBase.get()) holder->gameObject().setActive(false);
}

void mbView_Title::onStart() {
    int error = cGlobalValue::instance().LaunchError();
    if (error == cErrorCode::Error_DoingMaintenance) cNetworkListenerManager::doingMaintenance();
    if (error == cErrorCode::Error_UpdateAppVersion) cNetworkListenerManager::needUpdateApp();
    if (auto* views = mbViewController::instance()) views->setEnableMultiTouch(false);
    m_maskUI = 0;
    // From now on OnEnter places the images itself. The first entry came too early for that, so
    // the call below does it once.
    m_started = true;
    setBGAtlas(false);
}

// ---- buttons

void mbView_Title::OnClick_GameStart() {
    if (isMaskUI()) return;
    if (auto* animator = GameStart.get()) animator->setTrigger("Start");
    startRoutine(CoGameStart(false));
}

void mbView_Title::OnClick_GameSetting() {
    if (isMaskUI()) return;
    openWindow(WINDOW_GAME_SETTING);
}

void mbView_Title::OnClick_CacheClear() {
    if (isMaskUI()) return;
    openWindow(WINDOW_CACHE_CLEAR);
}

void mbView_Title::OnClick_TransferData() {
    if (isMaskUI()) return;
    openWindow(WINDOW_TRANSFER_Data);
    // The window has to be opened first, because windowObj() is read to find the migration
    // component of the window just opened. Without that component the mode is left as it was.
    auto window = windowObj();
    auto migration = window ? window->getComponent<mbWindow_Migration>() : nullptr;
    if (!migration) return;
    m_ApiMode = eApiMode::DeviceChange;
    Ref<mbView_Title> self(this);
    // The callback holds a Ref and tests it, since the reply may come after the title is gone. It
    // joins the path of the title's own transfer in onSuccessGetUserInfo, where DeviceChange picks
    // the branch.
    migration->SetCallBack([self](std::shared_ptr<Network::cUserInfo> reply) {
        if (auto* title = self.get()) title->onSuccessGetUserInfo(std::move(reply));
    });
}

void mbView_Title::OnClick_OpenInputID() {
    openWindow(WINDOW_INPUT_ID);
}
void mbView_Title::OnClick_OpenInputPass() {
    openWindow(WINDOW_INPUT_PASS);
}
void mbView_Title::OnClick_Action() {
    openWindow(WINDOW_ACTION);
}
void mbView_Title::OnClick_Description() {
    openWindow(WINDOW_DESCRIPTION);
}
// Going back to the transfer window reads nothing: what was typed stays in the fields until
// OnClick_Action_Yes takes it.
void mbView_Title::OnClick_DicedeID() {
    openWindow(WINDOW_TRANSFER_Data);
}
void mbView_Title::OnClick_DicedePass() {
    openWindow(WINDOW_TRANSFER_Data);
}
void mbView_Title::OnClick_CloseWinGoToTransferData() {
    openWindow(WINDOW_TRANSFER_Data);
}
void mbView_Title::OnClick_Action_No() {
    openWindow(WINDOW_TRANSFER_Data);
}

void mbView_Title::OnClick_Close() {
    ActiveWin(false);
}

void mbView_Title::OnClick_Action_Yes() {
    auto* idField = InputID.get();
    auto* passField = InputPassword.get();
    const std::string idText = idField ? idField->text() : std::string();
    const std::string password = passField ? passField->text() : std::string();
    // The fields are held to the transfer window's rules, and what is wrong is said: a user id that
    // is missing, too long or no plain number, or a password outside its lengths, is never sent.
    auto id = AccountRules::parseUserId(idText);
    std::string key =
        AccountRules::selectKey(idText, mbWindow_Migration::ID_MIN, mbWindow_Migration::ID_MAX,
                                "Other_Migration_ErrorInputID", "dummy", "Other_Migration_ErrorInputIDOver");
    // Catches a text whose length is accepted but which is no number. It also guarantees that id
    // holds a value when it is dereferenced for the request below.
    if (key.empty() && !id) key = "Other_Migration_ErrorInputID";
    // The password is looked at once the id has passed, so the player is told of one mistake at a
    // time, the id first.
    if (key.empty()) key = AccountRules::passwordLengthKey(password);
    if (!key.empty()) {
        openAnnounce(key);
        return;
    }
    cNetworkListenerManager::UpdateDeviceInfo(this, *id, password);
    setMaskUI(eMaskUI_Login);
    if (auto* windows = mbWindowController::instance()) windows->OpenLoading(&gameObject(), nullptr);
    // Both user-info callbacks read this. A failure then opens the transfer announcement, and a
    // success clears the local data before going on.
    m_ApiMode = eApiMode::DeviceChange;
}

// The three answers steer the start: Exist is passed on to the login, None makes checkExistUser
// clear the local data, and Cancel ends the start before the downloads. Any of them ends a wait on
// Checking.
void mbView_Title::OnClick_MigrateOldUser() {
    m_existUser = eExistUser::Exist;
    closeSelectUserWindow();
}
void mbView_Title::OnClick_CreateNewUser() {
    m_existUser = eExistUser::None;
    closeSelectUserWindow();
}
void mbView_Title::OnClick_CancelSelectUser() {
    m_existUser = eExistUser::Cancel;
    closeSelectUserWindow();
}

void mbView_Title::openWindow(const std::string& name) {
    OpenWin(name, nullptr);
}

// The announce is opened again for each transfer not made, and says each time why.
void mbView_Title::openAnnounce(const std::string& key) {
    openWindow(WINDOW_ANNOUNCE);
    Ref<GameObject> window = windowObj();
    // If the window, the path or the text component is missing, the window stays up with the text
    // it already has.
    Transform* body = window ? window->transform().find("Panel/Text") : nullptr;
    if (auto text = body ? body->gameObject().getComponent<Text>() : Ref<Text>())
        text->setText(GM::cLocalize::Get(key));
}

// ---- the start sequence

void mbView_Title::sdkLoginStart() {
    // The overlay's blocker takes over from the mask here. The exits that follow have to call
    // hideBlocker, or the title stays covered.
    resetMaskUI(eMaskUI_CheckLaunch);
    if (auto* overlay = Network::PellorinUIManager::Instance())
        if (auto* blocker = overlay->blockerImage.get()) blocker->setActive(true);
}

void mbView_Title::hideBlocker() {
    if (auto* overlay = Network::PellorinUIManager::Instance())
        if (auto* blocker = overlay->blockerImage.get()) blocker->setActive(false);
}

void mbView_Title::closeLoading() {
    if (auto* windows = mbWindowController::instance()) windows->CloseLoading();
}

// launchChecked is true when onSuccessCheckLaunchInfo starts the routine again after a passed
// check. It then skips the first step even if the stored launch error is still set, which prevents
// an endless round of checks.
Routine mbView_Title::CoGameStart(bool launchChecked) {
    int launch = cGlobalValue::instance().LaunchError();
    // State 0: the launch check, unless it has passed.
    if (!launchChecked && launch != kLaunchOk && launch != kLaunchUnchecked) {
        setMaskUI(eMaskUI_CheckLaunch);
        // This run ends here and does not wait. The success callback starts a fresh run from the
        // top, while the failure callback drops the mask so that the player can tap again.
        cNetworkListenerManager::checkLaunchInfo(this);
        co_return;
    }
    setMaskUI(eMaskUI_CheckLaunch);
    if (!termsAgreed()) {
        openWindow(WINDOW_TERMS_AGREEMENT);
        auto window = windowObj();
        auto terms = window ? window->getComponent<mbWindow_TermsAgreement>() : nullptr;
        // With no terms component there is nothing to wait for, so the mask is dropped to leave
        // the start button usable.
        if (!terms) {
            resetMaskUI(eMaskUI_CheckLaunch);
            co_return;
        }
        co_await terms->Execute();
        // States 1 and 2: the answer.
        co_await until([terms] { return !terms || terms->isComplete; });
        // The answer is read from the stored settings, not from the window. A window that was
        // destroyed without an answer ends the wait above and counts as a refusal.
        if (!termsAgreed()) {
            resetMaskUI(eMaskUI_CheckLaunch);
            co_return;
        }
    }
    sdkLoginStart();
    if (auto* sdk = TorvaneManager::Instance()) co_await sdk->WaitForRuvoSDKLoginFinishedEnumerator();
    // State 3: the link check.
    auto* sdk = TorvaneManager::Instance();
    if (!sdk || !sdk->isRuvoSDKLoginSuccess) {
        hideBlocker();
        co_return;
    }
    co_await OverwriteAccountWithFirebaseCheckEnumerator();
    if (m_overwrite < 0) {
        // The account linked elsewhere could not be taken over: the player may tap again.
        hideBlocker();
        co_return;
    }
    // State 4: the existing-user check.
    setMaskUI(eMaskUI_GameStart);
    // Comes after the overwrite check because that step may replace the stored account or wipe it,
    // and the answers here are weighed against the stored user id.
    co_await checkExistUser();
    // State 5: the download.
    if (cGlobalValue::instance().LaunchError() != kLaunchOk || m_existUser == eExistUser::Cancel) {
        resetMaskUI(eMaskUI_GameStart);
        hideBlocker();
        co_return;
    }
    // Awaited before the login, because the login's reply can lead straight to the home view or
    // into the first stage, with no further wait for data.
    co_await CoCaching();
    // State 6: the login.
    Login();
    // Login has raised its own mask by now, so dropping this one leaves no moment in which a
    // second tap could start another run.
    resetMaskUI(eMaskUI_GameStart);
}

void mbView_Title::onSuccessCheckLaunchInfo() {
    // Two askers share this callback. When startUpCoroutine is the one waiting, clearing the flag
    // is the whole answer, and starting the game from here would skip the player's tap.
    if (m_restartCheck) {
        m_restartCheck = false;
        return;
    }
    resetMaskUI(eMaskUI_CheckLaunch);
    // The facade may call this before it clears the launch error: the restart says it passed.
    startRoutine(CoGameStart(true));
}

void mbView_Title::onFailedCheckLaunchInfo(int) {
    if (m_restartCheck) {
        m_restartCheck = false;
        return;
    }
    closeLoading();
    resetMaskUI(eMaskUI_CheckLaunch);
    // A launch check that never reached the server, or whose reply could not be opened, is a fault
    // of the settings that no tap mends: the player is told so instead of being left to tap.
    if (m_ApiMode == eApiMode::DeviceChange)
        openAnnounce("Other_Migration_AnnounceText");
    else if (Network::cHttpClient::cannotTalkToServer()) {
        const std::string notice = Sys::cGameConfig::serverSettingsNotice();
        openNotice("Error_SettingsTitle", notice.empty() ? "Error_CannotTalkToServer" : notice);
    }
    // Reset after the test above has used it, so that a later failure is not announced as a failed
    // transfer.
    m_ApiMode = eApiMode::None;
}

Routine mbView_Title::OverwriteAccountWithFirebaseCheckEnumerator() {
    // The values are 1 for nothing to do or done, 0 for waiting and -1 for failed. Starting at 1
    // lets each path that needs no overwrite, also the one without Firebase, pass the caller's
    // test.
    m_overwrite = 1;
    auto* firebase = FirebaseManager::Instance();
    if (!firebase) co_return;
    // The answer lives in shared storage because the callback keeps its own hold on it, even if
    // this routine is gone by then. An empty optional means not answered yet.
    auto result = std::make_shared<std::optional<FirebaseCheckResult>>();
    firebase->FirebaseCheck(sdkUser(), [result](FirebaseCheckResult answer) { *result = answer; });
    co_await until([result] { return result->has_value(); });
    switch (**result) {
        case FirebaseCheckResult::Invalid:
            // The wipe has to come before the overwrite: OnFirebaseOverwriteSuccess stores the new
            // account's id, and a later wipe would delete it.
            ResetPlayerPrefs();
            // The overwrite decides which account the login finds: it is awaited.
            m_overwrite = 0;
            // The waiting value is already stored, so an answer given within this call is not
            // lost. A request that is given up sets -1 through onRequestDropped, which ends the
            // wait as a failure does.
            firebase->FirebaseOverwrite(sdkUser(), this);
            co_await until([this] { return m_overwrite != 0; });
            break;
        case FirebaseCheckResult::None:
            // The reset is for an account that belongs to another publisher user. An account whose
            // link failed on an earlier start is kept (the login links it), and so are the options
            // a new player set before the first start.
            if (holdsAnotherPublisherAccount(sdkUser().userId.value_or(""))) ResetPlayerPrefs();
            break;
        case FirebaseCheckResult::Default:
        case FirebaseCheckResult::Valid:
            break;
    }
}

void mbView_Title::OnFirebaseOverwriteSuccess(int id) {
    // The id is stored before the flag is raised, since the waiting routine goes on to Login,
    // which decides by the stored id.
    cLocalValue::setUserId(id);
    m_overwrite = 1;
}

void mbView_Title::OnFirebaseOverwriteFailure(int) {
    m_overwrite = -1;
}

// Without a stored account, or with no owner recorded for it, the answer is no. An account
// recorded for "A" belongs to another when "B" signs in, and also when publisherUser is empty.
bool mbView_Title::holdsAnotherPublisherAccount(const std::string& publisherUser) {
    if (cLocalValue::userId() == 0) return false;
    std::string owner = cSettingBase::getString(ACCOUNT_PUBLISHER_KEY, "");
    return !owner.empty() && owner != publisherUser;
}

void mbView_Title::ResetPlayerPrefs() {
    // What is to survive is read before deleteAll and written back after it. A further setting
    // that should outlive a change of account needs both halves.
    int64_t cacheClear = cLocalValue::cacheClearTime();
    std::string launchDate = cLocalValue::launchDate();
    // The account the store names is forgotten here: a copy of the store keeps it.
    cLocalValue::keepAccountCopy();
    cSettingBase::deleteAll();
    Sys::Helper::GenerateNewUUIDToken();
    // The start sequence gets here after the terms were agreed to, so the agreement is put back;
    // otherwise the player would be asked again on the next start.
    cSettingBase::setInt(TERMS_KEY, 1);
    cLocalValue::setCacheClearTime(cacheClear);
    cLocalValue::setLaunchDate(launchDate);
}

Routine mbView_Title::checkExistUser() {
    setMaskUI(eMaskUI_CheckExistUser);
    // Set before the request, so that an answer given within the call is not overwritten by the
    // waiting value.
    m_existUser = eExistUser::Checking;
    cNetworkListenerManager::CheckExistUser(this);
    co_await until([this] { return m_existUser != eExistUser::Checking; });
    // The local data goes only when the server knows no account and the launch error is clear. A
    // Cancel, or an error raised meanwhile, leaves everything stored as it was.
    if (m_existUser == eExistUser::None && cGlobalValue::instance().LaunchError() == kLaunchOk) {
        Sys::cGameSetting::Clear();
        cLocalValue::Clear({});
    }
    resetMaskUI(eMaskUI_CheckExistUser);
}

// Success means that no account was found for this device. A known device is reported as the error
// Error_TransferSameDevice, which is why the Exist answer is set in the failure callback.
void mbView_Title::onSuccessCheckExistUser() {
    m_existUser = eExistUser::None;
}

void mbView_Title::onFailedCheckExistUser(int errorCode) {
    switch (errorCode) {
        case cErrorCode::Error_UpdateAppVersion:
        case cErrorCode::Error_SessionTimeOut:
        case cErrorCode::Error_HttpTimeOut:
        case cErrorCode::Error_UpdateAssetBundle:
            // Cancel ends the wait and with it the start; no message is opened from here for these
            // codes.
            m_existUser = eExistUser::Cancel;
            break;
        case cErrorCode::Error_TransferSameDevice:
            if (cLocalValue::userId() != 0) {
                m_existUser = eExistUser::Exist;
            } else {
                // With no stored user id the device token decides: if one is held the account is
                // taken to exist, otherwise the player counts as new and checkExistUser clears the
                // local data.
                m_existUser = Sys::Helper::HasUUIDToken() ? eExistUser::Exist : eExistUser::None;
                closeSelectUserWindow();
            }
            break;
        case cErrorCode::Error_DoingMaintenance:
        case cErrorCode::Error_ServiceStopped:
            // Their own dialogs have told the player already.
            m_existUser = eExistUser::Cancel;
            break;
        default:
            // Only a plain answer says that the server knows no account for this device: an error
            // says nothing of the kind, and taking it for one would forget the account stored
            // here. The start ends, and the player is asked to tap again.
            m_existUser = eExistUser::Cancel;
            openNotice("Error_Title", "Error_NetworkConnectionFailed");
            break;
    }
}

void mbView_Title::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    // A dropped request is taken as its answer here. Without these values the polls in
    // checkExistUser and in the overwrite step would never end, as they have no time limit.
    if (type == T::CheckExistUser) {
        m_existUser = eExistUser::Cancel;
    } else if (type == T::Login || type == T::UpdateDeviceInfo) {
        // A transfer given up moves nothing: the title takes the player's taps again.
        closeLoading();
        resetMaskUI(eMaskUI_Login);
        hideBlocker();
        m_ApiMode = eApiMode::None;
    } else if (type == T::FirebaseOverwrite) {
        m_overwrite = -1;
    }
}

void mbView_Title::closeSelectUserWindow() {
    if (auto* windows = mbWindowController::instance()) {
        if (windows->windowObj()) windows->ActiveWindow(true);
        windows->setWindowObj(nullptr);
    }
}

Routine mbView_Title::CoCaching() {
    setMaskUI(eMaskUI_Caching);
    Sys::cCaching caching;
    if (caching.isNeedCaching()) {
        // Released before the cache is brought up to date and asked for again below, so that the
        // later loads start afresh.
        Sys::cGameAsset::Unload();
        Sys::cPlayAsset::Unload();
        Sys::cSeAsset::Unload();
        openWindow(WINDOW_NOWLOADING);
        auto window = windowObj();
        auto progress = window ? window->getComponent<mbWindow_NowLoading>() : nullptr;
        while (!caching.isDone()) {
            caching.Update();
            // The bar is optional: without its component the loop still drives the caching, one
            // Update per frame.
            if (progress) progress->SetProgress(caching.progress());
            co_await nextFrame();
        }
        co_await seconds(CACHING_DONE_WAIT);
        if (window) destroy(window);
        // The controller must not keep the destroyed window as its current one, because
        // WaitCaching takes any current window as a reason to wait.
        if (auto* windows = mbWindowController::instance()) windows->setWindowObj(nullptr);
    }
    // The calls from here to the master data start ten loads and wait for none. Each has its row
    // in kReady below; a load added here without a row would not be waited for.
    Sys::cGameAsset::Download(true);
    Sys::cSeAsset::Download(true);
    // The battle scene's own bundle, with the HUD's presentations, which the play view loads.
    Sys::cResources::PreloadAssetBundles({std::string(BATTLE_SCENE_BUNDLE)});
    Common::cBGAtlas::Download(true);
    GM::cSettingData::Startup();
    GM::cItemData::Startup();
    GM::cPassiveSkill::Startup();
    GM::cSpecialSpec::Startup();
    Common::cIconManager::LoadUIAtlas4();
    Sys::cMasterData::Download();
    struct Ready {
        const char* what;
        bool (*ready)();
    };
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // built at compile time. The text names the part in the log.
    static constexpr Ready kReady[] = {
        {"setting data", [] { return GM::cSettingData::isDoneStartup(); }},
        {"item data", [] { return GM::cItemData::isDoneStartup(); }},
        {"sound effects", [] { return Sys::cSeAsset::isDownloaded(); }},
        {"game assets", [] { return Sys::cGameAsset::isDownloaded(); }},
        {"background atlas", [] { return Common::cBGAtlas::IsDownloaded(); }},
        {"icon atlases", [] { return Common::cIconManager::IsLoadedUIAtlas4(); }},
        {"master data", [] { return Sys::cMasterData::isDownloaded(); }},
        {"battle scene", [] { return Sys::cResources::IsRegistAssetBundle(BATTLE_SCENE_BUNDLE); }},
        {"passive skills", [] { return GM::cPassiveSkill::isDoneStartup(); }},
        {"special specs", [] { return GM::cSpecialSpec::isDoneStartup(); }},
    };
    auto allReady = [] {
        for (const Ready& r : kReady)
            if (!r.ready()) return false;
        return true;
    };
    // A part that never becomes ready would hold the title for good: after the bound the login
    // goes on, and what is missing is logged.
    float waited = 0;
    while (!allReady() && waited < ANSWER_WAIT) {
        co_await nextFrame();
        // Counts frames as sixtieths of a second, not real time: 300 frames add 5 seconds, even if
        // at 30 frames a second they took 10.
        waited += 1.0f / 60.0f;
    }
    for (const Ready& r : kReady)
        if (!r.ready())
            Sys::cDebug::LogWarning(std::string("the first download did not make ready: ") + r.what);
    resetMaskUI(eMaskUI_Caching);
}

void mbView_Title::Login() {
    setMaskUI(eMaskUI_Login);
    // The first flag says that no account is stored here, the second that the server knows one for
    // this device. Both depend on checkExistUser having run, since it may clear the stored values.
    cNetworkListenerManager::Login(this, cLocalValue::userId() == 0, m_existUser == eExistUser::Exist);
    if (auto* windows = mbWindowController::instance()) windows->OpenLoading(&gameObject(), nullptr);
    m_ApiMode = eApiMode::Login;
}

void mbView_Title::onSuccessGetUserInfo(Network::cReply<Network::cUserInfo> response) {
    // Anything but a transfer goes straight on, because CoGameStart has already awaited the
    // downloads. A transfer can come without a start, so it takes the way through WaitCaching.
    if (m_ApiMode != eApiMode::DeviceChange) {
        startRoutine(RuvoLoginEnumerator(std::move(response)));
        return;
    }
    Sys::cGameSetting::Clear();
    cLocalValue::Clear({});
    // Sent from the title's own confirmation: nothing else closes the loading window or that
    // confirmation, and the download waits until no window is up.
    auto* windows = mbWindowController::instance();
    if (windows && windows->IsOpenLoading()) {
        closeLoading();
        // A window without mbWindow_Base is taken to be the title's own confirmation and is put
        // away here. One that has the component is left alone, and WaitCaching waits until it has
        // gone.
        if (auto current = windows->windowObj(); current && !current->getComponent<mbWindow_Base>()) {
            current->setActive(false);
            windows->setWindowObj({});
        }
    }
    startRoutine(WaitCaching(std::move(response)));
}

void mbView_Title::onFailedGetUserInfo(int errorCode) {
    closeLoading();
    resetMaskUI(eMaskUI_Login);
    hideBlocker();
    // The mode is tested before it is reset in the next step; the other way round a failed
    // transfer would go unannounced.
    if (m_ApiMode == eApiMode::DeviceChange) openAnnounce("Other_Migration_AnnounceText");
    m_ApiMode = eApiMode::None;
    if (errorCode != cErrorCode::Error_UserAccountIsLocked) return;
    openNotice("Window_LoginFailedTitle", "Error_AccountLock");
}

void mbView_Title::openNotice(const std::string& titleKey, const std::string& textKey) {
    openWindow("Common");
    auto window = windowObj();
    auto dialog = window ? window->getComponent<mbWindow_CommonDialog>() : nullptr;
    if (!dialog) return;
    dialog->setText(GM::cLocalize::Get(titleKey), GM::cLocalize::Get(textKey));
    // The tap handler keeps its own reference to this dialog, so it destroys the right window even
    // if another has become the current one by then.
    Ref<GameObject> dialogObject = window;
    dialog->setTapFunction(
        [dialogObject] {
            if (dialogObject) destroy(dialogObject);
            if (auto* windows = mbWindowController::instance()) windows->GetBackWin();
        },
        "", false);
}

Routine mbView_Title::WaitCaching(std::shared_ptr<Network::cUserInfo> response) {
    setMaskUI(eMaskUI_WaitCaching);
    // CoCaching may open its own window and afterwards clears the controller's current one. A
    // window still up at that point would be lost to the controller.
    co_await until([] {
        auto* windows = mbWindowController::instance();
        return !windows || !windows->windowObj();
    });
    co_await CoCaching();
    startRoutine(RuvoLoginEnumerator(std::move(response)));
    resetMaskUI(eMaskUI_WaitCaching);
}

Routine mbView_Title::RuvoLoginEnumerator(std::shared_ptr<Network::cUserInfo> response) {
    // Stored once the server has answered with an account. If the SDK gives no id, the value
    // stored earlier stays.
    if (auto publisherUser = sdkUser().userId; publisherUser && !publisherUser->empty())
        cLocalValue::setPublisherUser(*publisherUser);
    auto* firebase = FirebaseManager::Instance();
    if (firebase) {
        auto result = std::make_shared<std::optional<FirebaseCheckResult>>();
        firebase->FirebaseCheck(sdkUser(), [result](FirebaseCheckResult answer) { *result = answer; });
        co_await until([result] { return result->has_value(); });
        // None means that the account has no link yet, so a sign-in is tried. Its outcome decides
        // just the tracking event: the login goes on after a refusal or a timeout as well.
        if (**result == FirebaseCheckResult::None) {
            auto signedIn = std::make_shared<std::optional<bool>>();
            firebase->FirebaseSignIn(sdkUser(), [signedIn](bool ok) { *signedIn = ok; });
            // A failed sign-in reaches no callback: after a bound it counts as refused.
            float waited = 0;
            while (!signedIn->has_value() && waited < ANSWER_WAIT) {
                co_await nextFrame();
                waited += 1.0f / 60.0f;
            }
            if (signedIn->value_or(false)) sendTracking("ad_onlevel1");
        }
    }
    if (response && TorvaneManager::isAndroidRuntime()) TorvaneManager::SetUserRole(*response);
    hideBlocker();
    sendTracking("ad_lastlogin");
    Common::cPurchase::instance().Initialize();
    auto& global = cGlobalValue::instance();
    if (global.checkClearTutorial(GM::eTutorialType::FirstPlay)) {
        // The home branch drops the mask and the loading window at once. The stage branch leaves
        // both up until successStartStage or failedStartStage is called.
        resetMaskUI(eMaskUI_Login);
        closeLoading();
        cNetworkListenerManager::ReceiveRankingReward(nullptr);
        cNetworkListenerManager::getUserAllUnitInfoList(nullptr);
        changeView(eView::Home, nullptr, true);
    } else {
        global.setReceiveRewardTime(Sys::mbServerTimeManager::getCurrentDay());
        global.consumeItemList = std::make_shared<std::vector<Network::cConsumeItemInfo>>();
        // Has to precede startStage: the success path ends in Execplay, which reads the stage id
        // back from the global values to choose the story.
        global.setStageId(FIRST_STAGE_ID);
        cLocalValue::setAdventureStageId(static_cast<int>(FIRST_STAGE_ID));
        cLocalValue::setPartyId(0);
        Ref<mbView_Title> self(this);
        cStartStageManager::startStage(
            [self] {
                if (auto* title = self.get()) title->successStartStage();
            },
            [self](int code) {
                if (auto* title = self.get()) title->failedStartStage(code);
            });
    }
    m_ApiMode = eApiMode::None;
}

// ---- the first tutorial stage

void mbView_Title::successStartStage() {
    startRoutine(Execplay());
}

// The story is awaited before the view changes, so the play view does not start beneath it.
// Without the window holder the story is skipped and the stage begins directly.
Routine mbView_Title::Execplay() {
    resetMaskUI(eMaskUI_Login);
    closeLoading();
    if (auto* holder = m_WinBase.get()) {
        holder->gameObject().setActive(true);
        holder->transform().setAsLastSibling();
        co_await Story::mbWindow_StageStory::ExecutePre(m_WinBase, cGlobalValue::instance().getStageId(),
                                                        false);
    }
    if (auto* views = mbViewController::instance()) views->Change(eView::Play, true, std::string());
}

// Drops the mask and the loading window, so the title takes taps again; the player sees no
// message, and the reason goes to the log.
void mbView_Title::failedStartStage(int errorCode) {
    resetMaskUI(eMaskUI_Login);
    closeLoading();
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
}

// ---- the content-update restart

Routine mbView_Title::startUpCoroutine() {
    if (auto* windows = mbWindowController::instance()) windows->OpenLoading(&gameObject(), nullptr);
    auto& global = cGlobalValue::instance();
    // Read before the request, as the wait below compares against it to notice a new version.
    int version = global.versionNum;
    // The view hears this check only to know that it was answered: a failed check, or one that
    // names the same version, ends the wait as well as a new version does.
    m_restartCheck = true;
    cNetworkListenerManager::checkLaunchInfo(this);
    // Clears the launch error that led here. Left in place, it would make the next OnEnter start
    // this restart again.
    global.setLaunchError(kLaunchOk);
    co_await until([this, &global, version] { return !m_restartCheck || global.versionNum != version; });
    m_restartCheck = false;
    Sys::mbGameManager::Startup();
    co_await until([] { return Sys::mbGameManager::IsDoneStartup(); });
    closeLoading();
    co_await CoCaching();
    // CoCaching has asked for the background atlas anew, so the pictures are given their sprites
    // and materials once more.
    setBGAtlas(false);
}

// ---- background images

void mbView_Title::setBGAtlas(bool remove) {
    setBGAtlas(BG_SHADOW_PATH, static_cast<int>(Common::eBGAtlas::BG_SHADOW), remove);
    setBGAtlas(BG_LEFT_PATH, static_cast<int>(Common::eBGAtlas::BG_SIDE), remove);
    setBGAtlas(BG_RIGHT_PATH, static_cast<int>(Common::eBGAtlas::BG_SIDE), remove);
}

namespace {

// The object at an absolute path, also when it is hidden: the side images are hidden while the
// screen is no wider than the layout.
Ref<GameObject> findByPath(const std::string& path) {
    if (auto shown = GameObject::find(path)) return shown;
    // A hidden object is reached through its parent: for "/A/B/C" it finds "/A/B" and asks it for
    // "C". Just the last step may be hidden, and a path such as "/A" has no parent to ask.
    size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return nullptr;
    auto parent = GameObject::find(path.substr(0, slash));
    if (!parent) return nullptr;
    Transform* child = parent->transform().find(path.substr(slash + 1));
    return child ? Ref<GameObject>(&child->gameObject()) : nullptr;
}

}  // namespace

void mbView_Title::setBGAtlas(const std::string& objPath, int id, bool remove) {
    Ref<GameObject> found = findByPath(objPath);
    if (!found) {
        Sys::cDebug::LogError("not found:" + objPath);
        return;
    }
    Ref<Picture> picture = found->getComponent<Picture>();
    if (!picture) return;
    // The enumerator's name is the key for both the sprite and the material, so renaming a value
    // of eBGAtlas changes what is looked up.
    const std::string name = enumName(static_cast<Common::eBGAtlas>(id));
    picture->setSprite(remove ? Ref<Sprite>() : Common::cBGAtlas::GetSprite(std::string_view(name)));
    picture->setMaterial(remove ? Ref<Material>() : Common::cBGAtlas::GetMaterial(std::string_view(name)));
}

}  // namespace Braxo::View
