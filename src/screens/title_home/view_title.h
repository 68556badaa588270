// The title view: the title art with the version, the title music, and the start, settings,
// cache-clear and account-transfer buttons. A tap on start runs the start sequence from the title
// to the home view, or into the first tutorial stage: launch check, terms, the publisher's
// sign-in, the account-link check, the existing-user check, the first download, the login, and
// after it the link of a new account and the purchase set-up.
#pragma once

#include <memory>
#include <string>

#include "core/local_value.h"
#include "framework/view_base.h"
#include "server/request_dropped.h"
#include "server/user_listeners.h"

namespace Braxo {
class Animator;
class InputField;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
class cUserInfo;
}

namespace Braxo::View {

class mbWindow_Base;

class mbView_Title final : public mbView_Base,
                           public Network::iUserInfoListener,
                           public Network::iCheckLaunchListener,
                           public Network::iCheckExistUserListener,
                           public Network::IFirebaseOverwriteListener,
                           public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbView_Title, mbView_Base)
  public:
    static constexpr const char* BG_SHADOW_PATH = "/Canvas-BG_Model/Canvas_BG/BG/Image-BG_Shadow";
    static constexpr const char* BG_LEFT_PATH = "/Background/Canvas-Background/Image-L";
    static constexpr const char* BG_RIGHT_PATH = "/Background/Canvas-Background/Image-R";

    static constexpr const char* WINDOW_GAME_SETTING = "GameSetting";
    static constexpr const char* WINDOW_CACHE_CLEAR = "CacheClear";
    static constexpr const char* WINDOW_TRANSFER_Data = "Migration";
    static constexpr const char* WINDOW_INPUT_ID = "InputID";
    static constexpr const char* WINDOW_INPUT_PASS = "InputPass";
    static constexpr const char* WINDOW_DESCRIPTION = "MigrationDescription";
    static constexpr const char* WINDOW_ACTION = "Action";
    static constexpr const char* WINDOW_ANNOUNCE = "Announce";
    static constexpr const char* WINDOW_NOWLOADING = "NowLoading";
    static constexpr const char* WINDOW_TERMS_AGREEMENT = "TermsAgreement";
    static constexpr const char* TERMS_KEY = "terms_of_service_agreed";
    // The publisher user under whom the stored account last signed in.
    static constexpr const char* ACCOUNT_PUBLISHER_KEY = Sys::cLocalValue::PUBLISHER_USER.data();

    static constexpr int eMaskUI_Login = 1;
    static constexpr int eMaskUI_WaitCaching = 2;
    static constexpr int eMaskUI_Caching = 4;
    static constexpr int eMaskUI_CheckLaunch = 8;
    static constexpr int eMaskUI_GameStart = 16;
    static constexpr int eMaskUI_CheckExistUser = 32;

    // The first tutorial stage: category 1, chapter 1, order 1, difficulty 1.
    static constexpr int64_t FIRST_STAGE_ID = 1001001001;
    // Content of at least this many bytes is downloaded under the progress window.
    static constexpr float CACHING_DONE_WAIT = 0.5f;
    // How long the sequence waits for an answer that the server client may never give (a link
    // sign-in, the first download), in seconds.
    static constexpr float ANSWER_WAIT = 75.0f;

    enum class eApiMode { None = 0, Login = 1, DeviceChange = 2 };
    enum class eExistUser { Checking = 0, None = 1, Exist = 2, Cancel = 3 };

    Ref<Text> m_version;
    Ref<GameObject> ButtonMigration;
    Ref<Animator> GameStart;
    Ref<mbWindow_Base> m_WinBase;
    Ref<InputField> InputPassword;
    Ref<InputField> InputID;

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;

    void onSuccessGetUserInfo(Network::cReply<Network::cUserInfo> response) override;
    void onFailedGetUserInfo(int errorCode) override;
    // The existing-user check or the sign-in given up in the retry window: the start ends, and the
    // player may tap to start again.
    void onRequestDropped(Network::eListenerType type) override;
    void onSuccessCheckLaunchInfo() override;
    void onFailedCheckLaunchInfo(int errorCode) override;
    void onSuccessCheckExistUser() override;
    void onFailedCheckExistUser(int errorCode) override;
    void OnFirebaseOverwriteSuccess(int id) override;
    void OnFirebaseOverwriteFailure(int errorCode) override;

    void OnClick_GameStart();
    void OnClick_GameSetting();
    void OnClick_CacheClear();
    void OnClick_TransferData();
    void OnClick_OpenInputID();
    void OnClick_OpenInputPass();
    void OnClick_Action();
    void OnClick_Description();
    void OnClick_DicedeID();
    void OnClick_DicedePass();
    void OnClick_CloseWinGoToTransferData();
    void OnClick_Action_No();
    void OnClick_Close();
    void OnClick_Action_Yes();
    void OnClick_MigrateOldUser();
    void OnClick_CreateNewUser();
    void OnClick_CancelSelectUser();

    bool isMaskUI() const { return m_maskUI != 0; }
    void setMaskUI(int f) { m_maskUI |= f; }
    void resetMaskUI(int f) { m_maskUI &= ~f; }
    int maskUI() const { return m_maskUI; }
    eExistUser existUser() const { return m_existUser; }

    // Deletes every device value but the cache-clear time and the launch date, with a new device
    // token and the terms flag kept agreed.
    static void ResetPlayerPrefs();
    // Whether a publisher account that is linked to nothing finds another publisher user's account
    // stored here, which it must not take.
    static bool holdsAnotherPublisherAccount(const std::string& publisherUser);
    static bool termsAgreed();
    // Gives the background images their sprites and materials from the background atlas, or with
    // `remove` clears them; an image that is not found is skipped with an error line.
    static void setBGAtlas(bool remove);
    static void setBGAtlas(const std::string& objPath, int id, bool remove);

    void onCreate() override;
    void onStart() override;

    static void describe(Type<mbView_Title>& type);

  private:
    Routine CoGameStart(bool launchChecked);
    Routine OverwriteAccountWithFirebaseCheckEnumerator();
    Routine checkExistUser();
    Routine CoCaching();
    Routine WaitCaching(std::shared_ptr<Network::cUserInfo> response);
    Routine RuvoLoginEnumerator(std::shared_ptr<Network::cUserInfo> response);
    Routine Execplay();
    Routine startUpCoroutine();
    void sdkLoginStart();
    void Login();
    void successStartStage();
    void failedStartStage(int errorCode);
    void closeSelectUserWindow();
    void hideBlocker();
    void closeLoading();
    void openWindow(const std::string& name);
    void openAnnounce(const std::string& key);
    // The common dialog with the texts of those keys, closed by its button.
    void openNotice(const std::string& titleKey, const std::string& textKey);

    eApiMode m_ApiMode = eApiMode::None;
    eExistUser m_existUser = eExistUser::Checking;
    int m_maskUI = 255;
    // The overwrite of an account linked elsewhere: 0 waiting, 1 done, -1 failed.
    int m_overwrite = 1;
    // The launch check of the content-update restart is out and has not been answered.
    bool m_restartCheck = false;
    bool m_started = false;
};

BRAXO_ENUM(mbView_Title::eApiMode, None, Login, DeviceChange)
BRAXO_ENUM(mbView_Title::eExistUser, Checking, None, Exist, Cancel)

}  // namespace Braxo::View
