/*
 * Fills a grid with the accessories one equipment slot can take, compares a tapped piece with the
 * worn one, and decides which pieces the unit may wear. SetDisplay stores its inputs, narrows and
 * sorts the list, counts the cells with SetShow and then fills them. EntryAt turns a cell number
 * back into a free copy, a copy on this unit or a copy on another unit, so it and SetShow have to
 * count alike. Filling a cell records its number in m_CellEntries, from which a tap learns who
 * wears the piece; taking a piece from another unit goes through the parent window's confirmation.
 */
#include "screens/units/equip_list.h"

#include <algorithm>

#include "content/localize.h"
#include "core/misc.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/grid_scroll_control.h"
#include "screens/title_home/item_detailed_data.h"
#include "screens/units/equip_sort.h"
#include "screens/units/grid_cells.h"
#include "screens/units/item_icon.h"
#include "screens/units/item_info.h"
#include "screens/units/unit_face.h"
#include "screens/units/window_unit_detail.h"
#include "server/global_value.h"

namespace Braxo::UI {

using GM::cLocalize;
using Network::cAbleEquipAccessory;

namespace {

// The value counts of the enumerations the restriction sets index.
constexpr int RARITY_LENGTH = 10;
constexpr int CLASS_LENGTH = 15;
constexpr int ELEMENT_LENGTH = 7;
constexpr int FAMILY_LENGTH = 8;
// CheckFlag starts at value 1 and stops before the length, so a length of 4 tests bits 1 to 3.
constexpr int GENDER_LENGTH = 4;
// SetItemParam mirrors cell numbers within rows of this width.
constexpr int GRID_COLUMNS = 5;

// Which text of a column shows what.
enum eColumn : size_t { Life = 0, Attack = 1, Score = 2, Effect = 3, Limit = 4 };

// A missing or null text is skipped, so a layout may leave columns out.
void putColumn(const std::vector<Ref<Text>>& texts, size_t at, const std::string& value) {
    if (at < texts.size())
        if (auto* text = texts[at].get()) text->setText(value);
}

// Marks are recognised by how their name starts, so a suffix after the prefab's name does no harm.
// A mark prefab must not be given a name that begins with another mark prefab's name, or the two
// would be confused.
bool hasMark(const mbUI_ItemIcon& icon, const Ref<GameObject>& prefab) {
    auto* graph = icon.m_Graph.get();
    if (!graph || !prefab) return false;
    for (Transform* child : graph->transform().children())
        if (child->gameObject().name().rfind(prefab->name(), 0) == 0) return true;
    return false;
}

// The index picks the same property here, in restriction and in the table of GetEquipLimit:
// rarity, class, element, family, then gender. The three have to stay in the same order.
int64_t unitValue(const Network::cUnitData& unit, int which) {
    switch (which) {
        case 0:
            return unit.getRarity();
        case 1:
            return static_cast<int64_t>(unit.class_);
        case 2:
            return static_cast<int64_t>(unit.element);
        case 3:
            return static_cast<int64_t>(unit.family);
        default:
            return static_cast<int64_t>(unit.gender);
    }
}

// The name of a piece's special effect, as the localisation table gives it.
std::string effectText(const cAbleEquipAccessory& acc) {
    return cLocalize::Get(format("AccessoryEffect_{0:D4}", static_cast<int>(acc.effect)));
}

// Each value is a set of bits, one per permitted enumeration value; 0 means the property is not
// restricted.
int64_t restriction(const cAbleEquipAccessory& acc, int which) {
    switch (which) {
        case 0:
            return acc.equip_rarity_flag;
        case 1:
            return acc.equip_class_flag;
        case 2:
            return acc.equip_element_flag;
        case 3:
            return acc.equip_family_flag;
        default:
            return acc.equip_gender_flag;
    }
}

}  // namespace

void mbUI_EquipList::describe(Type<mbUI_EquipList>& type) {
    type.link("m_EquipItem", &mbUI_EquipList::m_EquipItem).required();
    type.link("m_SelectItem", &mbUI_EquipList::m_SelectItem).required();
    type.field("m_EquipTexts", &mbUI_EquipList::m_EquipTexts);
    type.field("m_SelectTexts", &mbUI_EquipList::m_SelectTexts);
    type.link("m_TitleText", &mbUI_EquipList::m_TitleText);
    type.link("m_EquipBtn", &mbUI_EquipList::m_EquipBtn).required();
    type.link("m_TakeOffBtn", &mbUI_EquipList::m_TakeOffBtn).required();
    type.link("m_Scroll", &mbUI_EquipList::m_Scroll).required();
    type.link("m_EquipSort", &mbUI_EquipList::m_EquipSort);
    type.link("m_OutLinePrefab", &mbUI_EquipList::m_OutLinePrefab).required();
    type.link("m_EquipMinePrefab", &mbUI_EquipList::m_EquipMinePrefab).required();
    type.link("m_OtherUnitPrefab", &mbUI_EquipList::m_OtherUnitPrefab).required();
    type.link("m_NotEquipPrefab", &mbUI_EquipList::m_NotEquipPrefab).required();
    type.link("m_NewPrefab", &mbUI_EquipList::m_NewPrefab).required();
    type.link("m_UnitPrefab", &mbUI_EquipList::m_UnitPrefab).required();
    type.field("m_ChangeUnitHolders", &mbUI_EquipList::m_ChangeUnitHolders);
    type.link("m_ChangeConfirmText", &mbUI_EquipList::m_ChangeConfirmText);
}

// Slot 0 gives 1, slot 1 gives 2, and slot 2 and later give 3. The clamp keeps the result minus
// one a valid index into the three-entry tables of SetDisplay.
int mbUI_EquipList::SlotCategory(int slot) {
    return std::clamp(slot + 1, 1, 3);
}

// ---- what the grid holds

int mbUI_EquipList::MineCount(int64_t accessoryId) const {
    // Slots 0 and 1 stand alone, while from slot 2 on the chosen slot and those after it are
    // counted together. With {5, 8, 12, 12}, slot 2 and piece 12 give 2, and slot 0 and piece 5
    // give 1.
    const auto slot = static_cast<size_t>(std::max(m_AccSlotNum, 0));
    if (slot >= m_MyAccList.size()) return 0;
    if (m_AccSlotNum < 2) return m_MyAccList[slot] == accessoryId ? 1 : 0;
    return static_cast<int>(
        std::count(m_MyAccList.begin() + static_cast<std::ptrdiff_t>(slot), m_MyAccList.end(), accessoryId));
}

// Each piece takes a run of numbers: free copies, then this unit's, then one per other wearer.
// With 2 free, 1 mine and 1 other, the first piece covers 0 to 3 and the next starts at 4; number
// 3 is then Other, with wearer index 3 - 2 - 1 = 0. A negative number, one past the last run or a
// missing list gives nullopt.
std::optional<mbUI_EquipList::sEntry> mbUI_EquipList::EntryAt(int number) const {
    if (!m_AccList || number < 0) return std::nullopt;
    int first = 0;
    for (size_t i = 0; i < m_AccList->accessory_list.size(); ++i) {
        const cAbleEquipAccessory& acc = m_AccList->accessory_list[i];
        // A negative count is taken as 0, as in SetShow, so it cannot shift the numbers of the
        // pieces that follow.
        const int free = static_cast<int>(std::max<int64_t>(acc.count, 0));
        const int mine = MineCount(acc.item_id);
        const int others = static_cast<int>(acc.equiping_unit_list.size());
        const int at = number - first;
        if (at < free + mine + others) {
            sEntry entry;
            entry.accessory = static_cast<int>(i);
            entry.first = first;
            if (at < free) {
                entry.kind = eEntryKind::Free;
            } else if (at < free + mine) {
                entry.kind = eEntryKind::Mine;
            } else {
                entry.kind = eEntryKind::Other;
                entry.wearer = acc.equiping_unit_list[static_cast<size_t>(at - free - mine)];
            }
            return entry;
        }
        first += free + mine + others;
    }
    return std::nullopt;
}

void mbUI_EquipList::SetShow(bool /*isEquip*/) {
    int total = 0;
    if (m_AccList)
        for (const cAbleEquipAccessory& acc : m_AccList->accessory_list)
            total += static_cast<int>(std::max<int64_t>(acc.count, 0) + acc.equiping_unit_list.size());
    // The unit's own pieces are added by slot, over the same range as MineCount. Empty slots hold
    // no positive id and add no cell: {5, 8, 12, 0} at slot 2 adds one.
    const auto slot = static_cast<size_t>(std::max(m_AccSlotNum, 0));
    if (slot < m_MyAccList.size()) {
        const size_t last = m_AccSlotNum < 2 ? slot + 1 : m_MyAccList.size();
        for (size_t s = slot; s < last; ++s)
            if (m_MyAccList[s] > 0) ++total;
    }
    m_EndItem = total;
    m_StartItem = 0;
}

void mbUI_EquipList::GetList() {
    if (!m_AccList) return;
    const int64_t category = SlotCategory(m_AccSlotNum);
    std::vector<cAbleEquipAccessory> kept;
    for (const cAbleEquipAccessory& acc : m_AccList->accessory_list)
        if (acc.category == category) kept.push_back(acc);
    // This writes into the shared list object, so other holders of the same pointer see the
    // narrowed list too.
    m_AccList->accessory_list = std::move(kept);
}

// The pointer leads into the list's own vector and is good only until that list is replaced or
// changed.
const cAbleEquipAccessory* mbUI_EquipList::GetSelectAccInfo() const {
    if (!m_AccList) return nullptr;
    for (const cAbleEquipAccessory& acc : m_AccList->accessory_list)
        if (acc.item_id == m_SelectId) return &acc;
    return nullptr;
}

// ---- opening

void mbUI_EquipList::SetDisplay(std::shared_ptr<Network::cAbleEquipAccessoryList> accessoryList,
                                int equipType, std::shared_ptr<Network::cUnitData> unit, int64_t equipAccId,
                                std::vector<int64_t> myAccList,
                                std::shared_ptr<Network::cItemInfoList> itemList) {
    m_AccList = std::move(accessoryList);
    m_AccSlotNum = equipType;
    m_Unit = std::move(unit);
    m_EquipAccId = equipAccId;
    m_MyAccList = std::move(myAccList);
    m_ItemList = std::move(itemList);
    const auto category = static_cast<GM::eAccessoryCategory>(SlotCategory(equipType));
    const std::string noLimit = cLocalize::Get("UnitDetail_NotEquipLimit");

    if (auto* select = m_SelectItem.get()) select->Init(category);
    // Both columns start blank. SetAccState also zeroes the values that later comparisons start
    // from, so with nothing worn a piece's positive values show as gains.
    SetAccState(nullptr, noLimit);
    SetEquipState(nullptr, noLimit);
    if (auto* worn = m_EquipItem.get()) {
        worn->Init(category);
        if (m_EquipAccId > 0 && m_AccList)
            for (const cAbleEquipAccessory& acc : m_AccList->accessory_list)
                if (acc.item_id == m_EquipAccId) {
                    worn->SetAccData(acc.item_id, acc.rarity,
                                     static_cast<uint32_t>(std::max<int64_t>(acc.count, 0)),
                                     mbUI_ItemInfo::COUNT_PLAIN);
                    // Besides filling the worn column, this stores the values against which
                    // OnClick_Icon compares each tapped piece.
                    SetAccState(&acc, GetEquipLimit(acc));
                    // This mark sits on the worn item's own picture, outside the grid, so Exit has
                    // to remove it separately.
                    if (!worn->m_IconImg.empty() && worn->m_IconImg[0] && m_EquipMinePrefab)
                        CreateCloneObj(*m_EquipMinePrefab, worn->m_IconImg[0]->transform());
                    break;
                }
    }
    static constexpr Sys::eNewFlagCategory seen[] = {Sys::eNewFlagCategory::Accessory_Weapon,
                                                     Sys::eNewFlagCategory::Accessory_Protecter,
                                                     Sys::eNewFlagCategory::Accessory_Accessory};
    Sys::cNewFlagManager::instance().SetOpenList(seen[SlotCategory(equipType) - 1]);
    static constexpr const char* titles[] = {"UnitDetail_Weapon", "UnitDetail_Guard", "UnitDetail_Acc"};
    if (auto* title = m_TitleText.get()) title->setText(cLocalize::Get(titles[SlotCategory(equipType) - 1]));

    // The order matters: narrowing comes before sorting, SetShow counts the list that results, and
    // InitItemDetaile sizes the grid from that count.
    GetList();
    if (auto* sort = m_EquipSort.get()) m_AccList = sort->SetInit(m_AccList);
    SetShow(m_EquipAccId > 0);
    InitItemDetaile(m_EquipAccId);
    m_SelectId = 0;
    m_SelectNumber = 0;
    m_ChangeUnitId = 0;
    // Nothing is selected on opening, so equipping waits for a tap, while taking off only needs a
    // worn piece.
    setButton(m_EquipBtn, false);
    setButton(m_TakeOffBtn, m_EquipAccId > 0);
    if (auto* grid = m_Scroll.get()) grid->ScrollReset();
}

// A null list just refills the grid from the current one. The cell count is not worked out again,
// so a new list should hold the same entries in another order.
void mbUI_EquipList::Sort(std::shared_ptr<Network::cAbleEquipAccessoryList> accessoryList) {
    if (accessoryList) m_AccList = std::move(accessoryList);
    InitItemDetaile(m_EquipAccId);
}

void mbUI_EquipList::Exit() {
    if (auto* grid = m_Scroll.get()) View::resetGrid(*grid);
    // The keys are raw cell pointers, so they are dropped together with the grid's contents.
    m_CellEntries.clear();
    if (auto* worn = m_EquipItem.get())
        if (!worn->m_IconImg.empty())
            if (auto* image = worn->m_IconImg[0].get())
                for (Transform* child : image->transform().children())
                    destroy(Ref<GameObject>(&child->gameObject()));
}

// ---- the grid

void mbUI_EquipList::InitItemDetaile(int64_t /*equipId*/) {
    auto* grid = m_Scroll.get();
    if (!grid) return;
    // The listener is added once, with 0 meaning none yet; repeated opening or sorting would
    // otherwise fill each cell several times. It holds a Ref and checks it, so a call after the
    // list is gone does nothing.
    if (m_ScrollListener == 0) {
        Ref<mbUI_EquipList> self(this);
        m_ScrollListener = grid->OnScroll.addListener([self](Ref<GameObject> cell, int number, int array) {
            if (auto* list = self.get()) list->SetItemParam(std::move(cell), number, array);
        });
    }
    // The outline may be a child of a cell, so it is moved back under the list and hidden before
    // the grid is reset.
    if (m_OutLineObject) {
        m_OutLineObject->transform().setParent(&transform(), false);
        m_OutLineObject->setActive(false);
    }
    View::resetGrid(*grid);
    m_CellEntries.clear();
    const int made = grid->SetCount(m_EndItem);
    if (m_EndItem <= 0 || made <= 0) return;
    grid->ScrollInit(false);
    // Scrolling starts only when the grid made fewer cells than there are entries, which means
    // cells get reused.
    if (made < m_EndItem) grid->SetScrollStart();
    // The cells the grid hands over are filled again in place order.
    if (auto* content = View::gridContent(grid))
        for (size_t i = 0; i < content->transform().childCount(); ++i)
            fillIcon(content->transform().child(i).gameObject(), static_cast<int>(i), false);
}

void mbUI_EquipList::SetItemParam(Ref<GameObject> obj, int number, int /*arrayNumber*/) {
    GameObject* cell = obj.get();
    if (!cell) return;
    if (number >= m_EndItem) {
        cell->setActive(false);
        return;
    }
    Transform* parent = cell->transform().parent();
    // Unless the cell is its parent's first child, its number is mirrored within its row: 5
    // becomes 9, 6 becomes 8 and 7 stays. Mirroring can raise the number, so the upper bound is
    // tested again afterwards.
    if (parent && parent->childCount() > 0 && &parent->child(0).gameObject() != cell)
        number = GRID_COLUMNS * (number / GRID_COLUMNS) + (GRID_COLUMNS - 1 - number % GRID_COLUMNS);
    if (number >= m_EndItem) {
        cell->setActive(false);
        return;
    }
    fillIcon(*cell, number, true);
}

void mbUI_EquipList::clearMarks(mbUI_ItemIcon& icon) {
    if (auto* graph = icon.m_Graph.get())
        for (Transform* child : graph->transform().children()) {
            // Detaching takes the old mark out of the icon's children straight away, so hasMark
            // cannot find it whenever the destruction takes effect.
            child->setParent(nullptr, false);
            destroy(Ref<GameObject>(&child->gameObject()));
        }
    // The outline follows the selection, not the cell.
    if (auto* outline = m_OutLineObject.get())
        if (outline->transform().parent() &&
            &outline->transform().parent()->gameObject() == &icon.gameObject())
            outline->setActive(false);
}

void mbUI_EquipList::addMark(const Ref<GameObject>& prefab, mbUI_ItemIcon& icon) {
    if (auto* graph = icon.m_Graph.get(); graph && prefab) CreateCloneObj(*prefab, graph->transform());
}

// Cells are reused, so old marks go first and each part is set anew. The scrolled flag is true
// when the grid's scroll callback asks for the fill, and false when InitItemDetaile runs over the
// cells in order.
void mbUI_EquipList::fillIcon(GameObject& cell, int number, bool scrolled) {
    auto icon = cell.getComponent<mbUI_ItemIcon>();
    if (!icon) return;
    clearMarks(*icon);
    cell.setActive(true);
    // The number stored is the one actually shown, after any mirroring, so a tap resolves to the
    // same entry.
    m_CellEntries[&cell] = number;
    const std::optional<sEntry> entry = EntryAt(number);
    // SetShow counts worn pieces by slot even when the narrowed list lacks them, so a number can
    // have no entry. Such a cell stays blank and cannot be tapped.
    if (!entry) {
        icon->SetGraph(GM::eItemCategory::Accessory, 0, 1, GM::eRarity::None);
        if (auto* count = icon->m_CountText.get()) count->setText("");
        if (auto* button = icon->m_Button.get()) button->setInteractable(false);
        return;
    }
    const cAbleEquipAccessory& acc = m_AccList->accessory_list[static_cast<size_t>(entry->accessory)];
    icon->SetGraph(GM::eItemCategory::Accessory, acc.item_id, 1, GM::eRarity::None);
    Ref<mbUI_EquipList> self(this);
    // The action holds a Ref to the list, so a tap that arrives after the list is gone is ignored.
    icon->SetButtonAction([self](mbUI_ItemIcon* tapped) {
        if (auto* list = self.get()) list->OnClick_Icon(tapped);
    });
    if (auto* count = icon->m_CountText.get()) count->setText("");

    bool isNew = false;
    if (m_ItemList)
        if (const auto* item = m_ItemList->getItemInfo(GM::eItemCategory::Accessory, acc.item_id))
            isNew = item->is_new;
    if (isNew) addMark(m_NewPrefab, *icon);
    if (!(scrolled && isNew)) {
        if (entry->kind == eEntryKind::Mine) addMark(m_EquipMinePrefab, *icon);
        if (entry->kind == eEntryKind::Other && m_OtherUnitPrefab)
            if (auto* graph = icon->m_Graph.get()) {
                Ref<GameObject> mark = CreateCloneObj(*m_OtherUnitPrefab, graph->transform());
                // The face is the mark's first child; the mark's own picture is its frame.
                if (mark->transform().childCount() > 0)
                    if (auto face = mark->transform().child(0).gameObject().getComponent<Picture>())
                        UnitFace::putPicture(face.get(), entry->wearer);
            }
    }
    // Several cells can show the same piece, so the id alone does not tell which one was tapped.
    // Its number is the start of the piece's run plus m_SelectNumber: a run from 4 with
    // m_SelectNumber 2 points to cell 6.
    if (scrolled && acc.item_id == m_SelectId) {
        if (number == entry->first + m_SelectNumber) {
            moveOutline(*icon);
        } else {
            return;
        }
    }
    const bool wearable = IsEquipLimit(acc);
    if (!wearable) addMark(m_NotEquipPrefab, *icon);
    if (auto* button = icon->m_Button.get()) button->setInteractable(wearable);
}

// One outline object serves the whole list: it is created on first use and handed to each newly
// selected icon after that.
void mbUI_EquipList::moveOutline(mbUI_ItemIcon& icon) {
    if (!m_OutLineObject && m_OutLinePrefab)
        m_OutLineObject = CreateCloneObj(*m_OutLinePrefab, icon.transform());
    icon.SetOutLine(m_OutLineObject);
}

void mbUI_EquipList::setButton(const Ref<Button>& button, bool on) {
    if (auto* b = button.get()) b->setInteractable(on);
}

// ---- a tap

void mbUI_EquipList::OnClick_Icon(mbUI_ItemIcon* icon) {
    if (!icon || !m_AccList) return;
    // The id is stored before the lookup because GetSelectAccInfo searches by m_SelectId.
    m_SelectId = icon->m_ID;
    moveOutline(*icon);
    const cAbleEquipAccessory* acc = GetSelectAccInfo();
    if (!acc) return;
    if (auto* select = m_SelectItem.get())
        select->SetAccData(acc->item_id, acc->rarity, static_cast<uint32_t>(std::max<int64_t>(acc->count, 0)),
                           mbUI_ItemInfo::COUNT_PLAIN);
    SetEquipState(acc, GetEquipLimit(*acc));
    // Equipping directly needs a free copy and a piece other than the one already in this slot.
    setButton(m_EquipBtn, acc->count >= 1 && acc->item_id != m_EquipAccId);

    // Counts the active cells of the same piece that come before the tapped one: if two precede
    // it, the result is 2. fillIcon uses this to put the outline back after scrolling.
    m_SelectNumber = 0;
    if (Transform* content = icon->transform().parent())
        for (Transform* child : content->children()) {
            if (child == &icon->transform()) break;
            auto other = child->gameObject().getComponent<mbUI_ItemIcon>();
            if (other && child->gameObject().activeSelf() && other->m_ID == m_SelectId) ++m_SelectNumber;
        }

    if (acc->item_id == m_EquipAccId) return;
    // The piece is on this unit but not in the chosen slot, so it sits in a later slot of the
    // group and cannot be equipped a second time.
    if (hasMark(*icon, m_EquipMinePrefab)) {
        setButton(m_EquipBtn, false);
        return;
    }
    // Without another unit's mark the copy is free, so a change of wearer left pending by an
    // earlier tap is dropped.
    if (!hasMark(*icon, m_OtherUnitPrefab)) {
        m_ChangeUnitId = 0;
        return;
    }
    // The mark does not say who wears the piece, so the wearer is looked up through the number
    // stored for the cell. If none is found, nothing is prepared.
    int64_t wearer = 0;
    if (auto found = m_CellEntries.find(&icon->gameObject()); found != m_CellEntries.end())
        if (auto entry = EntryAt(found->second); entry && entry->kind == eEntryKind::Other)
            wearer = entry->wearer;
    if (wearer > 0) prepareChangeWearer(*acc, wearer);
}

void mbUI_EquipList::prepareChangeWearer(const cAbleEquipAccessory& acc, int64_t wearer) {
    auto& session = Sys::cGlobalValue::instance();
    const Network::cUnitData* wearing = session.unitList ? session.unitList->getUnitInfo(wearer) : nullptr;
    // The first holder shows the unit that wears the piece now, the second the unit this list was
    // opened for.
    const Network::cUnitData* shown[] = {wearing, m_Unit.get()};
    for (size_t i = 0; i < m_ChangeUnitHolders.size() && i < 2; ++i) {
        auto* holder = m_ChangeUnitHolders[i].get();
        if (!holder) continue;
        // Icons from an earlier confirmation are removed before the new ones go in; a unit that is
        // not available leaves its holder empty.
        for (Transform* child : holder->transform().children()) {
            child->setParent(nullptr, false);
            destroy(Ref<GameObject>(&child->gameObject()));
        }
        if (!m_UnitPrefab || !shown[i]) continue;
        Ref<GameObject> made = CreateCloneObj(*m_UnitPrefab, holder->transform());
        if (auto unitIcon = made->getComponent<mbUI_ItemDetailedUnitIcon>())
            unitIcon->SetUnitData(*shown[i], false);
    }
    // The text's arguments are, in order, the current wearer, the piece and the receiving unit,
    // whose name is empty when no unit is set.
    if (auto* text = m_ChangeConfirmText.get())
        text->setText(
            format(cLocalize::Get("UnitDetail_ChangeEquipUnitConfirm"),
                   cLocalize::GetUnitName(static_cast<int>(wearer)),
                   cLocalize::GetAccessoryName(static_cast<int>(acc.item_id)),
                   m_Unit ? cLocalize::GetUnitName(static_cast<int>(m_Unit->unit_id)) : std::string()));
    // The wearer is stored before the confirmation opens. The direct equip button goes off because
    // this change runs through that confirmation.
    m_ChangeUnitId = wearer;
    setButton(m_EquipBtn, false);
    if (auto window = gameObject().getComponentInParent<View::mbWindow_UnitDetail>())
        window->OnClick_ConfirmChangeEquipUnit();
}

// ---- wearing rules

bool mbUI_EquipList::IsLimit(int64_t flag, int64_t num) {
    // Bits 0 to 62 can be asked for; the range check keeps the shift valid and leaves out the sign
    // bit. Flag 6 (binary 110) gives true for 1 and 2, and false for 0 and 3.
    if (num < 0 || num >= 63) return false;
    return ((flag >> num) & 1) != 0;
}

// Despite the name, true means the unit may wear the piece. A piece bound to one unit ignores the
// other restrictions; otherwise each non-zero set has to contain the unit's value. A rarity flag
// of 24 has bits 3 and 4, so rarity 4 passes and 5 fails. Without a unit nothing is wearable.
bool mbUI_EquipList::IsEquipLimit(const cAbleEquipAccessory& acc) const {
    if (!m_Unit) return false;
    if (acc.equip_unit != 0) return acc.equip_unit == m_Unit->unit_id;
    for (int which = 0; which < 5; ++which) {
        const int64_t flag = restriction(acc, which);
        if (flag != 0 && !IsLimit(flag, unitValue(*m_Unit, which))) return false;
    }
    return true;
}

// Lists the names of the permitted values, joined by commas. When every value is permitted the
// result is empty, since there is no limit to show. With length 4, flag 6 names values 1 and 2,
// while flag 14 covers 1 to 3 and gives an empty text.
std::string mbUI_EquipList::CheckFlag(int enumLengh, int64_t flag, const std::string& localizeName) {
    if (enumLengh < 2) return {};
    std::string names;
    bool all = true;
    for (int n = 1; n < enumLengh; ++n) {
        if (!IsLimit(flag, n)) {
            all = false;
            continue;
        }
        if (!names.empty()) names += ",";
        names += cLocalize::Get(format(localizeName, n));
    }
    return all ? std::string() : names;
}

std::string mbUI_EquipList::GetEquipLimit(const cAbleEquipAccessory& acc) const {
    // A piece bound to one unit shows only that unit's name, matching IsEquipLimit, which then
    // skips the other sets.
    if (acc.equip_unit != 0) return cLocalize::GetUnitName(static_cast<int>(acc.equip_unit));
    // The rows follow the index order of restriction, and each length belongs to the enumeration
    // its key names.
    static constexpr struct {
        const char* key;
        int length;
    } sets[] = {{"RarityName_{0:D4}", RARITY_LENGTH},
                {"UnitClassName_{0:D4}", CLASS_LENGTH},
                {"ElementName_{0:D4}", ELEMENT_LENGTH},
                {"FamilyName_{0:D4}", FAMILY_LENGTH},
                {"UnitGenderName_{0:D4}", GENDER_LENGTH}};
    std::string limit;
    for (int which = 0; which < 5; ++which) {
        const int64_t flag = restriction(acc, which);
        if (flag == 0) continue;
        const std::string text = CheckFlag(sets[which].length, flag, sets[which].key);
        if (text.empty()) continue;
        if (!limit.empty()) limit += ",";
        limit += text;
    }
    // Sets that are zero or permit everything added nothing above, so a piece with no real limit
    // ends up with the general text.
    return limit.empty() ? cLocalize::Get("UnitDetail_NotEquipLimit") : limit;
}

// ---- the columns

void mbUI_EquipList::SetAccState(const cAbleEquipAccessory* acc, const std::string& limit) {
    // Reset before the null check, so a missing worn piece compares as zero and not as the piece
    // worn before it.
    m_BeforeLife = m_BeforeAtk = m_BeforeScore = 0;
    if (!acc) {
        for (size_t i : {Life, Attack, Score}) putColumn(m_EquipTexts, i, NONE_VALUE);
        putColumn(m_EquipTexts, Effect, GM::cLocalize::Get(NO_EFFECT));
        putColumn(m_EquipTexts, Limit, limit);
        return;
    }
    // Values too small to show as a number stay 0 in the comparison as well, so the column and the
    // later arrows agree.
    if (acc->life >= 1) m_BeforeLife = static_cast<float>(acc->life);
    if (acc->attack >= 1) m_BeforeAtk = static_cast<float>(acc->attack);
    if (acc->score_point > 0) m_BeforeScore = acc->score_point;
    putColumn(m_EquipTexts, Life, acc->life >= 1 ? std::to_string(acc->life) : NONE_VALUE);
    putColumn(m_EquipTexts, Attack, acc->attack >= 1 ? std::to_string(acc->attack) : NONE_VALUE);
    putColumn(m_EquipTexts, Score, acc->score_point > 0 ? toString(acc->score_point) : NONE_VALUE);
    putColumn(m_EquipTexts, Effect,
              acc->effect == GM::eAccessoryEffect::None ? GM::cLocalize::Get(NO_EFFECT) : effectText(*acc));
    putColumn(m_EquipTexts, Limit, limit);
}

void mbUI_EquipList::SetEquipState(const cAbleEquipAccessory* acc, const std::string& limit) {
    if (!acc) {
        for (size_t i : {Life, Attack, Score}) putColumn(m_SelectTexts, i, NONE_VALUE);
        putColumn(m_SelectTexts, Effect, GM::cLocalize::Get(NO_EFFECT));
        putColumn(m_SelectTexts, Limit, limit);
        return;
    }
    // Reads the values SetAccState stored, so that has to run first. With a worn life of 120, a
    // piece with 150 shows as up. Unlike in the worn column, zero is written as a number here.
    putColumn(m_SelectTexts, Life, GetUpDownText(m_BeforeLife, static_cast<float>(acc->life)));
    putColumn(m_SelectTexts, Attack, GetUpDownText(m_BeforeAtk, static_cast<float>(acc->attack)));
    putColumn(m_SelectTexts, Score, GetUpDownText(m_BeforeScore, acc->score_point));
    putColumn(m_SelectTexts, Effect,
              acc->effect == GM::eAccessoryEffect::None ? GM::cLocalize::Get(NO_EFFECT) : effectText(*acc));
    putColumn(m_SelectTexts, Limit, limit);
}

// The text carries the new value, not the difference: 120 to 90 puts 90 into DOWN_VALUE, and equal
// values give the plain number.
std::string mbUI_EquipList::GetUpDownText(float before, float after) {
    if (before > after) return format(DOWN_VALUE, toString(after));
    if (before < after) return format(UP_VALUE, toString(after));
    return toString(after);
}

Ref<GameObject> mbUI_EquipList::CreateCloneObj(const GameObject& baseObj, Transform& parent) {
    // Made in place under the parent, the clone keeps the template's local placement (for a mark,
    // its anchors and offset in the icon).
    Ref<GameObject> clone = instantiate(baseObj, &parent);
    clone->transform().setLocalScale(baseObj.transform().localScale());
    clone->transform().setLocalRotation(baseObj.transform().localRotation());
    // A later clone comes before earlier ones in the parent's child order.
    clone->transform().setAsFirstSibling();
    // The clone is shown even when its template is kept inactive.
    clone->setActive(true);
    return clone;
}

}  // namespace Braxo::UI
