// The menu view: settings, the profile and its name, the account and its transfer password, the
// owned items, terms and privacy pages, the support page and mail, return to title, coupons and
// the account link. Every entry is a button of the view's template bound to a handler here.
#pragma once

#include <future>
#include <optional>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "framework/view_base.h"
#include "server/actions/shop_listeners.h"
#include "server/actions/unit_listeners.h"
#include "server/records/item_records.h"
#include "server/request_dropped.h"
#include "server/user_listeners.h"

namespace Braxo {
class Button;
class InputField;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cUserPasswordLength;
}

namespace Braxo::UI {
class mbUI_ItemDetailedData;
class mbUI_ItemIcon;
}  // namespace Braxo::UI

namespace Braxo::View {

class mbGridScrollControl;

class mbView_Other final : public mbView_Base,
                           public Network::iSetUserNameListener,
                           public Network::iUserInfoListener,
                           public Network::IGetSocialMigrationPlatformListener,
                           public Network::IRegisterCouponListener,
                           public Network::iSetUserPasswordListener,
                           public Network::iGetUserPasswordListener,
                           public Network::iGetUserItemListListener,
                           public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbView_Other, mbView_Base)
  public:
    static constexpr const char* WINDOW_GAME_SETTING = "GameSetting";
    static constexpr const char* WINDOW_USER = "User";
    static constexpr const char* WINDOW_SET_ACCOUNT = "SetAccount";
    static constexpr const char* WINDOW_ITEM_LIST = "ItemList";
    static constexpr const char* WINDOW_TEXT = "Common";
    static constexpr const char* WINDOW_INPUT_PASS = "InputPass";
    static constexpr const char* WINDOW_CHANGE_PASS = "ChangePass";
    static constexpr const char* WINDOW_DESCRIPTION = "Description";
    static constexpr const char* WINDOW_TERMS = "Terms";
    static constexpr const char* WINDOW_BACKTITLE = "Common";
    static constexpr const char* WINDOW_LICENSE = "License";
    static constexpr const char* WINDOW_SELECT_MIGRATION_MODE = "SelectMigrationMode";
    static constexpr const char* WINDOW_SELECT_MIGRATION_PLATFORM = "SelectMigrationPlatform";
    static constexpr const char* WINDOW_MIGRATION_OVERWRITE = "MigrationOverwrite";
    static constexpr const char* WINDOW_MIGRATION_SIGNOUT_GOOGLE = "MigrationSignOut_Google";
    static constexpr const char* WINDOW_MIGRATION_SIGNOUT_FACEBOOK = "MigrationSignOut_Facebook";
    static constexpr const char* WINDOW_SIGNIN_COMPLETE = "SignInComplete";
    static constexpr const char* WINDOW_SIGNOUT_COMPLETE = "SignOutComplete";
    static constexpr const char* WINDOW_SIGNIN_FAILURE = "SignInFailure";
    static constexpr const char* WINDOW_INPUT_COUPON = "InputCoupon";
    static constexpr const char* WINDOW_COUPON_SUCCESS = "CouponResultSuccess";
    static constexpr const char* WINDOW_COUPON_FAILURE = "CouponResultFailure";
    static constexpr const char* WINDOW_SHOW_RANKING = "ShowFinishedRanking";
    static constexpr int COUPON_ACCEPTED = 1000;

    enum class InputError { NotInput = 0, Unavailable = 1, Taboo = 2, Blank = 3, None = 4, Forbidden = 5 };

    // A pair of toggles that show or mask the typed passwords.
    struct cPassButton {
        Ref<GameObject> m_enableButton;
        Ref<GameObject> m_disableButton;
        Ref<Button> m_button;
        void setEnableButton(bool enable);
        static void describe(Type<cPassButton>& type);
    };

    // The owned-item list.
    GM::eItemCategory m_selectItemCategory = GM::eItemCategory::ConsumerGoods;
    Network::cReply<Network::cItemInfoList> m_ItemInfoList;
    bool m_ItemListFailed = false;
    // Counts the openings of the item list: only the latest may open the list once its reply came.
    int m_ItemOpening = 0;
    Ref<mbGridScrollControl> m_Scroll;
    std::vector<Ref<UI::mbUI_ItemIcon>> m_Item;
    Ref<UI::mbUI_ItemDetailedData> m_ItemData;
    Ref<GameObject> m_ItemButton;
    Ref<GameObject> m_PieceButton;
    Ref<GameObject> m_SpriteButton;
    Ref<GameObject> m_OutLinePrefab;
    Ref<GameObject> m_OutLineObject;
    int64_t m_OutLineID = 0;
    int startItem = 0;
    int endItem = 0;
    int64_t m_SelectItemID = -1;

    // Authored.
    Ref<GameObject> m_ItemWin;
    Ref<GameObject> m_accountSettingWindow;
    Ref<GameObject> m_officialSiteButton;
    Ref<GameObject> m_helpButton;
    Ref<GameObject> m_couponButton;
    Ref<InputField> couponInputField;
    Ref<InputField> m_InputName;
    Ref<Text> m_ID;
    Ref<Text> m_FreeGem;
    Ref<Text> m_ChargeGem;
    Ref<Button> m_EditButton;
    Ref<Button> m_ChangeButton;
    Ref<Text> m_IdText, m_PassText, m_InfoText, m_ButtonText;
    Ref<InputField> m_SetPass;
    Ref<Text> m_SetInfo;
    Ref<InputField> m_AgainSetPass;
    Ref<Text> m_AgainSetInfo;
    Ref<InputField> m_BeforePass;
    Ref<Text> m_BeforeInfo;
    Ref<InputField> m_ChangePass;
    Ref<Text> m_ChangeInfo;
    Ref<InputField> m_AgainChangePass;
    Ref<Text> m_AgainChangeInfo;
    std::vector<cPassButton> m_PassView;
    std::vector<cPassButton> m_PassHide;

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;

    // ---- entries
    void OnClick_Setting(int isGameSetting);
    void OnClick_ItemList();
    void OnClick_Item() { selectItemCategory(GM::eItemCategory::ConsumerGoods); }
    void OnClick_Piece() { selectItemCategory(GM::eItemCategory::Slate); }
    void OnClick_Sprite() { selectItemCategory(GM::eItemCategory::Sprite); }
    void selectItemCategory(GM::eItemCategory itemCategory);
    void SetItemParam(Ref<GameObject> obj, int number, int arrayNumber);
    void OnClick_Icon(UI::mbUI_ItemIcon* icon);
    void setItemListButtonState();
    void setEnableItemCategoryButton(bool enable);
    void ExitItem(bool iconUnload);
    void InitItem();
    bool InitItemList() const;
    void OnClick_User();
    void OnClick_TransferData();
    void OpenSetPasswordWindow();
    void OnClick_Inquiry();
    void OnClick_MailStart(int type);
    void OnClick_Terms();
    void OnClick_Policy();
    void OnClick_License();
    void OnClick_HelpItem();
    void OnClick_Title();
    void OnClick_TitleBack();
    void OnClick_TitleBackCancel();
    void OnClick_OfficialSite();
    void OnClick_Help();
    void OnClick_Coupon();
    void RegisterCoupon();
    void OnClick_ShowRanking();
    void OpenSelectMigrationModeWindow();
    void OpenSelectMigrationPlatformWindow();
    void OpenSelectOverwritePlatformWindow();
    // The account-link sign-ins: the complete window on success, the failure window otherwise.
    void FirebaseGoogleSignIn();
    void FirebaseFacebookSignIn();
    void FirebaseGoogleSignOut();
    void OnClick_CloseWindow();
    void OnClick_Back();
    void openTextWindow(const std::string& text);
    void setBackWindow();

    // ---- profile and account
    void OnClick_InputOn();
    void NameInputEnd();
    void OnClick_ChangeName_Ok();
    void OnClick_Description();
    void OnClick_CloseWinGoToSetAccount();
    void OnClick_PassButton();
    void BeforePassInputEnd();
    void PassInputEnd();
    void AgainPassInputEnd();
    void OnClick_PassView();
    void OnClick_PassHide();
    void Onclick_InputPass(Ref<InputField> input);
    void OnClick_DecidePass();
    void OnClick_DecideChangePass();
    void OnClick_InputPass();
    void OnClick_ChangePass();
    void PassInit();

    // ---- server answers
    void onSuccessSetUserName() override;
    void onFailedSetUserName(int errorCode) override;
    void onSuccessGetUserInfo(Network::cReply<Network::cUserInfo> response) override;
    void onFailedGetUserInfo(int errorCode) override;
    void OnSuccess(const std::string& socialMigrationPlatform) override;
    void OnFailure(int errorCode) override;
    void OnRegisterCouponResponse(Network::cReply<Network::ResponseRegisterCoupon> response) override;
    void onSuccessSetUserPassword() override;
    void onFailedSetUserPassword(int errorCode) override;
    void onSuccessGetUserPasswordLength(Network::cReply<Network::cUserPasswordLength> length) override;
    void onFailedGetUserPasswordLength(int errorCode) override;
    void onSuccessGetUserItemList(Network::cReply<Network::cItemInfoList> itemList) override;
    void onFailedGetUserItemList(int errorCode) override;
    void onRequestDropped(Network::eListenerType type) override;

    // The markup words a name may not hold, in the order that `taboo` counts them.
    static const std::vector<std::string>& markupWords();
    // Checks what was typed into a field: empty, characters the field cannot show, or only blanks.
    // A field without a text display takes every character.
    static InputError InputEnd(InputField* field);
    // Checks a typed name: the field's check first, then the markup words of `m_ErrorWord` and the
    // forbidden words of the text table; on Taboo or Forbidden `taboo` and `forbiddenIndex` tell
    // which word and where.
    InputError InputEnd(InputField* field, int& taboo, int& forbiddenIndex) const;
    // The same checks on a text alone, as a field with no text display would make them.
    static InputError InputEnd(const std::string& text);
    static InputError InputEnd(const std::string& text, const std::vector<std::string>& errorWord, int& taboo,
                               int& forbiddenIndex);
    // The window that the option of the view change leads to: the finished event's id after
    // "ShowRanking" and one separator, 0 when none or not a number; none without "ShowRanking".
    static std::optional<int64_t> rankingEventId(const std::string& option);

    void onUpdate() override;

    static void describe(Type<mbView_Other>& type);

  private:
    void providerSignIn(bool facebook);
    Routine SetItem();
    Routine Init();
    Routine delayOpenRankingWindow(int64_t id);
    Routine ExecuteInquiry();
    // Shows the mail's address and subject when no mail program takes the mail.
    Routine ExecuteMail(std::string subject, std::shared_future<bool> taken);
    Routine PassInputInit();
    void SetPlayerStatus();
    void CheckInputName();
    void PassInputCheck(InputField* field);
    void CheckPassMatch();
    void CheckButton();
    void setPassParameter(bool hide, bool resetText);
    void setEnableDirectionScript(GameObject* window, bool enable);
    void openCommon(const std::string& title, const std::string& text);
    void closeLoading();
    InputField* newField();
    InputField* againField();
    Text* newInfo();
    Text* againInfo();

    bool m_IsSetting = false;
    bool m_InputSuccessFlag = false;
    std::vector<std::string> m_ErrorWord;
    bool m_InitPassFlag = false;
    // The last password-length query failed: the account window has nothing to show yet.
    bool m_PassLengthFailed = false;
    bool m_AlreadyPassInput = false;
    bool m_BeforePassInput = false;
    bool m_PassInput = false;
    bool m_AgainPassInput = false;
    bool m_RenameSent = false;
};

BRAXO_ENUM(mbView_Other::InputError, NotInput, Unavailable, Taboo, Blank, None, Forbidden)

}  // namespace Braxo::View
