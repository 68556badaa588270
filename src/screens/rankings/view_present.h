// The present box: the gift manager's presents in pages of rows with a stock counter; a present is
// received alone or with all others, each kind of result is told in a dialog and every unit
// received is presented. The page widget, the row and the page-number button belong to it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "framework/view_base.h"
#include "server/actions/shop_listeners.h"
#include "server/records/gift_records.h"
#include "server/request_dropped.h"
#include "server/user_listeners.h"

namespace Braxo {
class Button;
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::View {

class mbView_Present;

class mbUI_PresentPageNumber final : public Component {
    BRAXO_OBJECT(mbUI_PresentPageNumber, Component)
  public:
    int m_SetNumber = 0;
    Ref<Text> m_NumberText;
    Ref<Picture> m_NowPegeRenderer;

    void SetPresentPageNumber(int number, int currentPage);
    void SetHide();
    static void describe(Type<mbUI_PresentPageNumber>& type);
};

class mbUI_PresentItem final : public Component {
    BRAXO_OBJECT(mbUI_PresentItem, Component)
  public:
    static constexpr const char* m_CheckText = "9999-12-31 23:59:59";

    Ref<Picture> m_ImageIcon;
    Ref<Picture> m_UnitImageIcon;
    Ref<Picture> m_SlateImageIcon;
    Ref<Picture> m_ElementIcon;
    Ref<Picture> m_ClassIcon;
    std::vector<Ref<Picture>> m_RarityIcons;
    Ref<GameObject> m_RarityParent;
    Ref<Text> m_RarityText;
    Ref<Text> m_TextDesciption;
    Ref<Text> m_TextName;
    Ref<Text> m_TextButton;
    Ref<Text> m_TextLimit;
    Ref<Text> m_TextCreate;

    int64_t m_ID = -1;
    std::string m_LimitText;
    bool m_UseLimit = false;

    static void SetPresentView(mbView_Present* view);
    static void DeletePresentView();
    void SetItemInformation(const Network::cGiftItem& gift);
    void setRarity(int rarity);
    void SetHide();
    void OnClick_Receive();

    void onUpdate() override;
    static void describe(Type<mbUI_PresentItem>& type);

  private:
    void writeLimit();
};

class mbUI_PresentPage final : public Component {
    BRAXO_OBJECT(mbUI_PresentPage, Component)
  public:
    int m_MaxPageGiftNumber = 10;  // rows per page
    int m_MaxPageNumber = 5;       // page-number buttons
    int m_CenterPageNumber = 2;    // the button the current page is held at while paging the middle
    Ref<GameObject> m_ItemParentTransform;
    Ref<GameObject> m_ItemPrefab;
    std::vector<Ref<mbUI_PresentItem>> m_Item;
    Ref<GameObject> m_PageNumberParentTransform;
    Ref<GameObject> m_PageNumberPrefab;
    std::vector<Ref<mbUI_PresentPageNumber>> m_PageNumber;
    int m_GiftStartNumber = 0;
    int m_NowPageNumber = 0;
    int m_PrevMaxActive = 0;

    void Init();
    void PageRightMove();
    void PageLeftMove();
    void ItemUpDate();
    void End();
    void destroyChild();
    int PageItemSet(int start, bool shrank);
    void PageNumberSet(int start, bool shrank);
    // The number of pages.
    int PageCount() const;

    static void describe(Type<mbUI_PresentPage>& type);

  private:
    int listLength() const;
    int lastPageStart() const;
};

class mbView_Present final : public mbView_Base,
                             public Network::iUserInfoListener,
                             public Network::iExchangeCardListener,
                             public Network::iGiftCustomSkillListener,
                             public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbView_Present, mbView_Base)
  public:
    static constexpr const char* WINDOW_ANNOUNCE = "Common";
    static constexpr const char* BUTTON_RECEIVE = "Button_Receive";
    static constexpr const char* BUTTON_ALLRECEIVE = "Button_AllReceive";
    static constexpr const char* BUTTON_BTN = "Button_Btn";
    static constexpr int LIST_FAILURES = 3;  // failed list requests in a row before the box gives up

    Ref<Button> m_ButtonAll;
    Ref<Button> m_ButtonRightPage;
    Ref<Button> m_ButtonLeftPage;
    Ref<mbUI_PresentPage> m_Page;
    Ref<Text> m_ItemLimitNumberText;
    Ref<GameObject> m_ItemNone;
    // Says, while the box holds any, that exchange cards and custom skills are not received with
    // the rest: each waits for its own Receive and the choice it asks for.
    Ref<GameObject> m_OneByOneNote;
    Ref<GameObject> m_Mask;
    int m_BoxWarningNumber = 180;
    bool m_ReceiveFlag = false;
    RoutineHandle m_BlinkFlag;
    Color m_BlinkColor{1, 0.6f, 0.6f, 1};
    Color m_BlinkBaseColor{1, 0, 0, 1};
    float m_BlinkSecond = 0.5f;
    bool m_EndUpdateUserInfo = false;
    std::array<int64_t, 1> m_GiftId{};

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    bool onTapBackButton() override;

    void OnClick_Receive(int64_t id);
    void OnClick_AllReceive();
    void OnClick_SwitchRightPage();
    void OnClick_SwitchLeftPage();
    void OnClick_Back();
    void OnClick_Ok();

    void onSuccessGetUserInfo(Network::cReply<Network::cUserInfo> response) override;
    void onFailedGetUserInfo(int errorCode) override;
    void onSuccessGetAbleExchangeList(Network::cReply<Network::cItemInfoList> list) override;
    void onFailedGetAbleExchangeList(int errorCode) override;
    void onSuccessExchangeCard(Network::cReply<Network::cReceiveGiftResultSet> result) override;
    void onFailedExchangeCard(int errorCode) override;
    void onSuccessGetGiftCustomSkillInfo(Network::cReply<Network::cCustomSkill> info) override;
    void onFailedGetGiftCustomSkillInfo(int errorCode) override;
    void onSuccessUpdateCustomSkill(Network::cReply<Network::cUnitData>) override {}
    void onFailedUpdateCustomSkill(int) override {}
    void onSuccessConvertCustomSkillToItem() override {}
    // A request of the box's own given up in the retry window ends as its failure would, but
    // nothing is asked again.
    void onRequestDropped(Network::eListenerType type) override;
    void onFailedConvertCustomSkillToItem(int) override {}

    void setItemCountInfo(int received);
    void setItemCountText(int shown);

    static void describe(Type<mbView_Present>& type);

  private:
    Routine ItemGet();
    void callbacklist(bool success);
    Routine IconLoad();
    Routine retryLater();
    void callbackreceive(bool success);
    Routine ItemReceive();
    Routine LimitItemBox();
    Routine ItemLimitWarning(int shown);
    Routine CloseWindow();
    Routine dialog(std::string title, std::string text);
    void failedFlow(int errorCode);
    void openLoading();
    void closeLoading();
    static std::string digits(int value);

    int m_ListFailures = 0;
    bool m_Receiving = false;  // a receipt's sequence runs and refills the page at its end
    int64_t m_SpentGift = 0;   // the present that an exchange or a custom skill just used up
};

}  // namespace Braxo::View
