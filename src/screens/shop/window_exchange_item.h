// The exchange counter: items traded for owned items (item mode) or for the points of an event
// (event-point mode). It fetches the owned items and the entries of its mode, shows a row for
// each, confirms an entry with a count, sends the exchange and shows what came of it. The server
// owns the lists, the points and the counts; the window checks only what it shows before it asks.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/window_base.h"
#include "server/actions/shop_listeners.h"
#include "server/actions/unit_listeners.h"
#include "server/records/item_records.h"
#include "server/records/shop_records.h"
#include "server/request_dropped.h"

namespace Braxo {
class Button;
class Dropdown;
class LayoutElement;
class Picture;
class ScrollRect;
class Text;
}  // namespace Braxo

namespace Braxo::UI {
class mbUI_ItemSimpleInfo;
class mbUI_UnitSimpleInfo;
}  // namespace Braxo::UI

namespace Braxo::View {

class mbUI_ExchangeItemButton;

class mbWindow_ExchangeItem final : public mbWindow_Base,
                                    public Network::iExchangeInfoListener,
                                    public Network::iGetUserItemListListener,
                                    public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbWindow_ExchangeItem, mbWindow_Base)
  public:
    static constexpr const char* WINNAME = "ExchangeItem";
    static constexpr int MAX_DROPDOWN_COUNT = 10;
    static constexpr float CENTER_LAYOUTELEMENT_POINT = 400;
    static constexpr float CENTER_LAYOUTELEMENT_ITEM = 530;
    enum class eExecute { None = 0, Close = 1 };

    // Authored: the list.
    Ref<GameObject> m_TopWindow;
    Ref<GameObject> m_ButtonBase;
    Ref<GameObject> m_ButtonParent;
    Ref<ScrollRect> m_Scroll;
    std::vector<Ref<Text>> m_TopTitle;
    Ref<Text> m_Period;
    Ref<Text> m_TotalPoint;
    Ref<GameObject> m_NoneExchangeListObj;
    Ref<GameObject> m_FilterObj;
    // Authored: the confirmation.
    Ref<GameObject> m_ConfirmBaseItemParent;
    std::vector<Ref<GameObject>> m_ConfirmPointObjs;
    Ref<LayoutElement> m_ConfirmCenterLayoutElement;
    Ref<UI::mbUI_ItemSimpleInfo> m_ConfirmExchangeItem;
    Ref<UI::mbUI_ItemSimpleInfo> m_ConfirmSourceItem;
    Ref<UI::mbUI_UnitSimpleInfo> m_ConfirmExchangeUnitInfo;
    Ref<Button> m_ConfirmIconButton;
    Ref<Text> m_ConfirmGetItemName, m_ConfirmGetItemTips, m_ConfirmSourceItemName, m_ConfirmUseCount;
    Ref<Text> m_ConfirmBeforeCount, m_ConfirmAfterCount, m_ConfirmBasePoint, m_ConfirmTotalPoint;
    Ref<Text> m_ConfirmRemainCountText;
    Ref<Dropdown> m_DropDown;
    Ref<Picture> m_ConfirmExchangeBg, m_ConfirmSourceBg;
    // Authored: the result.
    Ref<Text> m_ResultGetItemTips;
    Ref<UI::mbUI_ItemSimpleInfo> m_ResultExchangeItem;
    Ref<UI::mbUI_UnitSimpleInfo> m_ResultExchangeUnitInfo;

    bool m_IsExchangeItem = true;
    int64_t m_EventId = 0;
    std::optional<Network::cExchangeInfoList> m_TradeList;
    std::optional<Network::cItemInfoList> m_ItemList;
    std::optional<Network::cExchangeInfo> m_SelectExchangeInfo;
    eExecute m_Execute = eExecute::None;

    // The opener calls this at once after opening the window, before it is first shown.
    void SetExchangeType(bool isExchangeItem, int64_t evetId);
    // Opens the counter over a view or a window, in the mode asked for.
    static Ref<mbWindow_ExchangeItem> OpenAtView(mbView_Base& view, bool isExchangeItem);

    void OnClick_Back();
    void OnClick_DropDown();
    void OnClick_DecideExchangeItem();
    void OnClick_ConfirmIcon();
    void OnClick_Item(const Network::cExchangeInfo& info);
    void OnClick_OpenUnitDetail2(const Network::cExchangeInfo& info);

    void onSuccessGetExchangeInfo(Network::cReply<Network::cExchangeInfoList> tradeList) override;
    void onFailedGetExchangeInfo(int errorCode) override;
    void onSuccessExchangeItem(Network::cReply<Network::cExchangeResultInfo> result) override;
    void onFailedExchangeItem(int errorCode) override;
    // An exchange given up in the retry window says that the connection failed and reads the lists
    // again, which show whether it was made.
    void onRequestDropped(Network::eListenerType type) override;
    void onSuccessGetUserItemList(Network::cReply<Network::cItemInfoList> list) override;
    void onFailedGetUserItemList(int errorCode) override;

    int64_t GetPoint() const;
    bool CheckExchangeCount(int count) const;
    // The number on the count list's selected option (1 without a list).
    int SelectedCount() const;
    // The counts the confirmation offers for an entry, in order.
    std::vector<int> OfferedCounts(const Network::cExchangeInfo& info) const;

    void onStart() override;
    static void describe(Type<mbWindow_ExchangeItem>& type);

  private:
    Routine WaitLoad(bool isUpdate);
    Routine Execute();
    void InitSetDisplay();
    void UpdateTopDisplay();
    void SetConfirmDisplay();
    void SetResultDisplay();
    void backButtonControl();
    void fillRows(bool rebuild);
    void writePeriod();
    void requestLists();
    void endExchange(const std::string& text);
    void openDialog(const std::string& text, const Ref<GameObject>& back, std::function<void()> onConfirm);
    void openUnitDetail(const Network::cExchangeInfo& info, bool fromConfirm);
    mbUI_ExchangeItemButton* rowAt(size_t index) const;
    // The points of the window's event, none when the list has no record of it.
    const Network::cEventPointInfo* heldPoints() const;

    bool m_Loaded = false;
    // A list the window waited for to first show was given up.
    bool m_ListGivenUp = false;
};

}  // namespace Braxo::View
