// The account transfer window: the player types an account's user id and its transfer password,
// and the game server moves that account onto this device. The title opens it as "Migration";
// the menu opens it as "MigrationOverwrite" for the account-link overwrite.
#pragma once

#include <functional>
#include <memory>

#include "framework/window_base.h"
#include "server/request_dropped.h"
#include "server/user_listeners.h"

namespace Braxo {
class Button;
class InputField;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
class cUserInfo;
}

namespace Braxo::View {

class mbWindow_Migration final : public mbWindow_Base,
                                 public Network::iUserInfoListener,
                                 public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbWindow_Migration, mbWindow_Base)
  public:
    static constexpr size_t ID_MIN = 0, ID_MAX = 8;

    Ref<InputField> InputID;
    Ref<Text> IDWorning;
    Ref<InputField> InputPass;
    Ref<Text> PassWorning;
    Ref<Button> ButtonShow;
    Ref<GameObject> ButtonShowOff;
    Ref<Button> ButtonHide;
    Ref<GameObject> ButtonHideOff;
    Ref<Button> ButtonOK;
    Ref<GameObject> Dialog;
    Ref<Text> DialogText;
    Ref<GameObject> DialogBtnErr;
    Ref<GameObject> firebaseCheckNoneDialog;
    Ref<GameObject> firebaseCheckValidDialog;
    Ref<GameObject> firebaseMigrationInvalidDialog;
    Ref<GameObject> firebaseOverwriteCompleteDialog;

    std::function<void()> backToTitleCallback;

    void SetCallBack(std::function<void(std::shared_ptr<Network::cUserInfo>)> callback) {
        OnSuccess = std::move(callback);
    }

    void OnClickClose();
    void OnClickOpenSubWin(const Ref<GameObject>& tgt);
    void OnClickCloseSubWin(const Ref<GameObject>& tgt);
    void OnClickPassShow(bool show);
    void OnEndEdit();
    void OnClickOk();
    void onClickDialogClose();
    // Provider sign-in is not offered on this edition: these open nothing.
    void StartFirebaseGoogleCheck() {}
    void StartFirebaseFacebookCheck() {}

    void onSuccessGetUserInfo(Network::cReply<Network::cUserInfo> response) override;
    void onFailedGetUserInfo(int errorCode) override;
    void onRequestDropped(Network::eListenerType type) override;

    bool setIdInfo();
    bool setPassInfo();
    // Both fields' warnings shown or hidden; whether both are valid.
    bool checkFields();

    void onStart() override;

    static void describe(Type<mbWindow_Migration>& type);

  private:
    void InitButton();
    void CloseWindow();
    void OpenSubWin(GameObject* tgt);
    void CloseSubWin(GameObject* tgt);
    void PassShow(bool show);
    bool showWarning(const Ref<Text>& warning, const std::string& key);

    std::shared_ptr<Network::cUserInfo> m_Response;
    bool m_CheckLogin = false;
    std::function<void(std::shared_ptr<Network::cUserInfo>)> OnSuccess;
};

}  // namespace Braxo::View
