// The accessory list of the growth window for one slot of one unit: the piece worn there ("before")
// and the piece tapped ("after") with their values compared, each piece's wearing rule as text, and
// a grid with an icon for every owned piece of the slot's kind: free stock first, then the pieces
// this unit wears, then those other units wear. It decides what may be chosen and equipped; the
// growth window reads the choice and sends the request.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "server/records/accessory_records.h"
#include "server/records/item_records.h"
#include "server/records/unit_records.h"

namespace Braxo {
class Button;
class Text;
}  // namespace Braxo

namespace Braxo::View {
class mbGridScrollControl;
}

namespace Braxo::UI {

class mbUI_EquipSort;
class mbUI_ItemIcon;
class mbUI_ItemInfo;

class mbUI_EquipList final : public Component {
    BRAXO_OBJECT(mbUI_EquipList, Component)
  public:
    static constexpr const char* NONE_VALUE = "-";
    // The key of the text that an accessory with no effect shows.
    static constexpr const char* NO_EFFECT = "EquipList_NoEffect";
    static constexpr const char* UP_VALUE = "<color=#47fffeff>{0} <size=15>▲</size></color>";
    static constexpr const char* DOWN_VALUE = "<color=#ff3446ff>{0} <size=15>▼</size></color>";

    // One grid entry: which accessory of the list it shows and whose piece it is.
    enum class eEntryKind { Free, Mine, Other };
    struct sEntry {
        int accessory = -1;  // index into the list
        eEntryKind kind = eEntryKind::Free;
        int64_t wearer = 0;  // the other unit, for Other
        int first = 0;       // the entry number of the accessory's first icon
    };

    // ---- authored
    Ref<mbUI_ItemInfo> m_EquipItem, m_SelectItem;
    // The "before" and "after" columns: life, attack, score, effect, wearing rule.
    std::vector<Ref<Text>> m_EquipTexts, m_SelectTexts;
    Ref<Text> m_TitleText;
    Ref<Button> m_EquipBtn, m_TakeOffBtn;
    Ref<View::mbGridScrollControl> m_Scroll;
    Ref<mbUI_EquipSort> m_EquipSort;
    Ref<GameObject> m_OutLinePrefab, m_EquipMinePrefab, m_OtherUnitPrefab, m_NotEquipPrefab, m_NewPrefab;
    Ref<GameObject> m_UnitPrefab;
    std::vector<Ref<GameObject>> m_ChangeUnitHolders;  // the wearer, then this unit
    Ref<Text> m_ChangeConfirmText;

    // ---- state
    std::shared_ptr<Network::cAbleEquipAccessoryList> m_AccList;
    std::shared_ptr<Network::cItemInfoList> m_ItemList;
    std::vector<int64_t> m_MyAccList;
    std::shared_ptr<Network::cUnitData> m_Unit;
    int64_t m_EquipAccId = 0;
    int m_AccSlotNum = 0;
    int m_StartItem = 0;
    int m_EndItem = 0;
    int64_t m_SelectId = 0;
    int m_SelectNumber = 0;
    int64_t m_ChangeUnitId = 0;
    Ref<GameObject> m_OutLineObject;

    void SetDisplay(std::shared_ptr<Network::cAbleEquipAccessoryList> accessoryList, int equipType,
                    std::shared_ptr<Network::cUnitData> unit, int64_t equipAccId,
                    std::vector<int64_t> myAccList, std::shared_ptr<Network::cItemInfoList> itemList);
    void SetShow(bool isEquip);
    void InitItemDetaile(int64_t equipId);
    // The grid's cell callback.
    void SetItemParam(Ref<GameObject> obj, int number, int arrayNumber);
    void OnClick_Icon(mbUI_ItemIcon* icon);
    int64_t GetSelectId() const { return m_SelectId; }
    int64_t GetChangeUnitId() const { return m_ChangeUnitId; }
    const Network::cAbleEquipAccessory* GetSelectAccInfo() const;
    void Sort(std::shared_ptr<Network::cAbleEquipAccessoryList> accessoryList);
    void Exit();

    bool IsEquipLimit(const Network::cAbleEquipAccessory& acc) const;
    static bool IsLimit(int64_t flag, int64_t num);
    std::string GetEquipLimit(const Network::cAbleEquipAccessory& acc) const;
    // The names of the values a restriction set allows, joined by ","; empty when it allows every
    // value of its enumeration (1 to enumLengh - 1).
    static std::string CheckFlag(int enumLengh, int64_t flag, const std::string& localizeName);
    void SetAccState(const Network::cAbleEquipAccessory* acc, const std::string& limit);
    void SetEquipState(const Network::cAbleEquipAccessory* acc, const std::string& limit);
    static std::string GetUpDownText(float before, float after);
    static Ref<GameObject> CreateCloneObj(const GameObject& baseObj, Transform& parent);

    // The list's category of a slot (1 weapon, 2 guard, 3 the other accessories).
    static int SlotCategory(int slot);
    // The entry at a grid number, or none past the entries.
    std::optional<sEntry> EntryAt(int number) const;
    // How many of this unit's slots counted for the shown slot wear the accessory.
    int MineCount(int64_t accessoryId) const;

    static void describe(Type<mbUI_EquipList>& type);

  private:
    void GetList();
    void fillIcon(GameObject& cell, int number, bool scrolled);
    void clearMarks(mbUI_ItemIcon& icon);
    void addMark(const Ref<GameObject>& prefab, mbUI_ItemIcon& icon);
    void moveOutline(mbUI_ItemIcon& icon);
    void setButton(const Ref<Button>& button, bool on);
    void prepareChangeWearer(const Network::cAbleEquipAccessory& acc, int64_t wearer);
    // The numbers the "before" column shows, for the comparison of the "after" column.
    float m_BeforeLife = 0, m_BeforeAtk = 0, m_BeforeScore = 0;
    // The entry each cell shows, for taps.
    std::unordered_map<const GameObject*, int> m_CellEntries;
    int m_ScrollListener = 0;
};

}  // namespace Braxo::UI
