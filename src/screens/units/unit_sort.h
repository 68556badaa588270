// The owned-unit sort window, and the sorting engine of every owned-unit grid: it filters a unit
// list by class, element and rarity and orders it by one of eleven keys, larger first or
// reversed, and leaves the result in the session for the calling view. Views call the sorting
// operations on the window's component without opening it. In local mode the window edits
// settings its caller keeps and stores nothing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/local_value.h"
#include "engine/base/math.h"
#include "framework/window_base.h"
#include "server/actions/unit_listeners.h"
#include "server/view_id.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
class cUnitData;
class cUserUnitList;
struct cAccessoryStatus;
}  // namespace Braxo::Network

namespace Braxo::View {

class mbWindow_UnitSort final : public mbWindow_Base, public Network::iAccessoryListener {
    BRAXO_OBJECT(mbWindow_UnitSort, mbWindow_Base)
  public:
    using dCallBackFunc = std::function<void()>;
    using Flags = std::vector<bool>;
    static constexpr int SORT_MODE_NUM = 11;

    // Authored.
    std::vector<Ref<Picture>> m_ClassImg;
    std::vector<Ref<Picture>> m_ElementImg;
    std::vector<Ref<Picture>> m_ModeBGImg;
    Ref<Picture> m_AscendingOrderImg;
    Ref<Picture> m_DescendingOrderImg;
    Ref<Text> m_SortModeText;
    std::vector<Ref<Picture>> m_RarityImg;
    Color m_NotEnableColor{80 / 255.0f, 80 / 255.0f, 80 / 255.0f, 1};

    Sys::eSortMode m_SortMode = Sys::eSortMode::None;
    std::shared_ptr<Network::cUserUnitList> m_UnitListAll;
    Flags m_UnitNarrowDownClass;
    Flags m_UnitNarrowDownElem;
    Flags m_UnitNarrowDownRarity;
    std::shared_ptr<std::vector<Network::cAccessoryStatus>> m_AccessoryList;
    bool m_IsAscendingOrder = false;
    eView m_CurrentView = eView::None;
    dCallBackFunc m_okFunction;
    dCallBackFunc m_cancelFunction;
    bool m_IsLocal = false;

    // ---- the engine
    // Sorts `unitList` with the values stored for `view` into the session's list of that view.
    void SortUnit(eView view, const Network::cUserUnitList& unitList);
    std::vector<Network::cUnitData> LocalSortUnit(Sys::eSortMode sortMode, const Flags& isLocalNarrowDownElem,
                                                  const Flags& isLocalNarrowDownClass,
                                                  const Flags& isLocalNarrowDownRarity,
                                                  const std::vector<Network::cUnitData>& unitList);

    // The rules, without a window: the narrow-down test, the comparison of key `key` (1 to 11;
    // -1 puts x first), and the whole filter and order of a stored mode (1 to 22).
    static bool PassesNarrowDown(const Network::cUnitData& unit, const Flags& classFlags,
                                 const Flags& elemFlags, const Flags& rarityFlags);
    static int CompareUnit(const Network::cUnitData& x, const Network::cUnitData& y, int key,
                           const std::vector<Network::cAccessoryStatus>* accessories);
    static int SortDetail(const Network::cUnitData& x, const Network::cUnitData& y,
                          const std::vector<Network::cAccessoryStatus>* accessories);
    static std::vector<Network::cUnitData> FilterAndSort(
        const std::vector<Network::cUnitData>& units, int storedMode, const Flags& classFlags,
        const Flags& elemFlags, const Flags& rarityFlags,
        const std::vector<Network::cAccessoryStatus>* accessories);
    // The mode label number and the card's sort index of a stored mode.
    static int ModeLabelNumber(int storedMode) { return storedMode % SORT_MODE_NUM; }
    static int CardSortIndex(int storedMode) {
        return ((storedMode - 1) % SORT_MODE_NUM + SORT_MODE_NUM) % SORT_MODE_NUM;
    }

    // ---- the window
    void SetUnitList(std::shared_ptr<Network::cUserUnitList> unitList) {
        m_UnitListAll = std::move(unitList);
    }
    void SetTapFunction(dCallBackFunc okFunk, dCallBackFunc cancelFunk);
    void SetLocalSort(Sys::eSortMode sortMode, const Flags& isLocalNarrowDownElem,
                      const Flags& isLocalNarrowDownClass, const Flags& isLocalNarrowDownRarity);
    Sys::eSortMode GetLocalSortMode() const { return m_SortMode; }
    const Flags& GetLocalNarrowDownElem() const { return m_UnitNarrowDownElem; }
    const Flags& GetLocalNarrowDownClass() const { return m_UnitNarrowDownClass; }
    const Flags& GetLocalNarrowDownRarity() const { return m_UnitNarrowDownRarity; }

    void OnClick_SortCondition(int num);
    void OnClick_SortOrder(bool isAscendingOrder);
    void OnClick_SortTirgetClass(int i);
    void OnClick_SortTirgetElement(int i);
    void OnClick_SortTirgetRarity(int i);
    void OnClick_ChangeSort();
    void OnClick_Cancel();

    void onStart() override;

    // ---- accessories (the tie-break); the rest only log failures
    void onSuccessGetAccessory(Network::cReplyArray<Network::cAccessoryStatus> response) override;
    void onFailedGetAccessory(int errorCode) override;
    void onSuccessAddAccessory(Network::cReplyArray<Network::cAccessoryStatus>) override {}
    void onFailedAddAccessory(int errorCode) override;
    void onSuccessComposeAccessory(Network::cReplyArray<Network::cAccessoryStatus>) override {}
    void onFailedComposeAccessory(int errorCode) override;
    void onSuccessEquipAccessory(Network::cReplyArray<Network::cAccessoryStatus>) override {}
    void onFailedEquipAccessory(int errorCode) override;
    void onSuccessDebug(Network::cReplyArray<Network::cAccessoryStatus>) override {}
    void onFailedDebug(int errorCode) override;
    void onSuccessDebugEffect(Network::cReply<Network::cAccessoryEffect>) override {}
    void onFailedDebugEffect(int errorCode) override;

    static void describe(Type<mbWindow_UnitSort>& type);

  private:
    void Sort(const Network::cUserUnitList& unitList);
    void DisplaySortCondition();
    void DisplayOrder();
    void tint(const Ref<Picture>& image, bool on) const;
};

}  // namespace Braxo::View
