// The owned-unit list: every owned unit in a five-column recycled grid, ordered and narrowed down
// by the unit list's own sort settings, with a caution mark where an owned item is aimed at a unit.
#pragma once

#include <memory>

#include "framework/view_base.h"
#include "server/actions/unit_listeners.h"

namespace Braxo {
class Text;
}

namespace Braxo::Network {
class cUserUnitList;
class cUnitData;
struct cItemInfoList;
}  // namespace Braxo::Network

namespace Braxo::UI {
class mbUI_UnitInfo;
}

namespace Braxo::View {

class mbGridScrollControl;

class mbView_UnitList final : public mbView_Base,
                              public Network::iGetUserUnitListListener,
                              public Network::iGetUserUnitInfoListener,
                              public Network::iGetUserItemListListener {
    BRAXO_OBJECT(mbView_UnitList, mbView_Base)
  public:
    Ref<Text> m_SortModeText;
    Ref<mbGridScrollControl> m_Scroll;
    std::shared_ptr<Network::cUserUnitList> m_UnitList;
    std::shared_ptr<Network::cItemInfoList> m_ItemList;
    bool m_IsUnitInfoUpdate = false;
    bool m_UnitListFailed = false;  // the list request of this entry failed: the view shows no units

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;

    void SetScrollItem(Ref<GameObject> obj, int number, int arrayNumber);
    void SetUnitIconParam(UI::mbUI_UnitInfo& info, int num);
    void SetUnitListData(bool isItemUpdate);
    void SetDisplay();
    void UpdateUnitList();
    void OnClick_Back();
    void OnClick_OpenSortWindow();
    void OnClick_Icon(const Network::cUnitData& unitD);

    void onSuccessGetUserUnitList(Network::cReply<Network::cUserUnitList>) override;
    void onFailedGetUserUnitList(int errorCode) override;
    void onSuccessGetUserUnitInfo(Network::cReply<Network::cUnitData> unitData) override;
    void onFailedGetUserUnitInfo(int errorCode) override;
    void onSuccessGetUserItemList(Network::cReply<Network::cItemInfoList> itemList) override;
    void onFailedGetUserItemList(int errorCode) override;

    static void describe(Type<mbView_UnitList>& type);

  private:
    Routine Init();
    void startInDirection();
    void sortStored();
    void listenToGrid();
    int m_scrollListener = 0;
};

}  // namespace Braxo::View
