/*
 * Filters and orders unit lists, and runs the window in which the player edits the filter flags,
 * sort key and direction. A stored mode holds key and direction in one number: 1 to 11 is larger
 * first, 12 to 22 the same keys reversed. The window splits it into m_SortMode and
 * m_IsAscendingOrder while editing and joins them again on confirmation. SortUnit, LocalSortUnit
 * and Sort all go through FilterAndSort; two write to the session and the local one returns its
 * list. Ties are broken with the accessory list that onStart requests, so a sort made before the
 * reply treats units as having none.
 */
#include "screens/units/unit_sort.h"

#include <optional>
#include <unordered_map>

#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/debug.h"
#include "engine/base/format.h"
#include "engine/base/sort.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "framework/view_controller.h"
#include "screens/screen_kit.h"
#include "screens/units/unit_sort_manager.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/accessory_records.h"
#include "server/records/unit_records.h"

namespace Braxo::View {
namespace {

using Network::cAccessoryStatus;
using Network::cUnitData;
using Sys::eSortMode;

int compareValues(auto x, auto y) {
    // The signs are the reverse of the usual comparison, which puts the larger value first; of two
    // bools, true comes before false.
    if (x > y) return -1;
    if (x < y) return 1;
    return 0;
}

// A value whose flag index lies outside the flags has no flag to switch it off: it passes.
bool flagAllows(const std::vector<bool>& flags, int64_t value) {
    // Values count from 1 and flags from 0, so value 3 is governed by flag 2. A value of 0 gives
    // index -1 and passes, and an empty flag list lets everything through.
    int64_t index = value - 1;
    if (index < 0 || index >= static_cast<int64_t>(flags.size())) return true;
    return flags[static_cast<size_t>(index)];
}

// What the tie-break reads of a unit's accessories: whether one can be equipped, and how many.
struct cAccessoryTally {
    bool equippable = false;
    int count = 0;
};

cAccessoryTally tallyOf(const cUnitData& unit, const std::vector<cAccessoryStatus>* accessories) {
    cAccessoryTally tally;
    // Without a list the tally stays at "none equippable, count 0", the same as for a unit that
    // has no accessories.
    if (accessories)
        for (const auto& acc : *accessories)
            if (acc.unit_id == unit.unit_id) {
                ++tally.count;
                tally.equippable = tally.equippable || acc.can_equip;
            }
    return tally;
}

// Every unit's tally at once, so that a sort reads the accessory list once rather than at each
// comparison.
std::unordered_map<int64_t, cAccessoryTally> talliesOf(const std::vector<cAccessoryStatus>* accessories) {
    std::unordered_map<int64_t, cAccessoryTally> tallies;
    if (accessories)
        for (const auto& acc : *accessories) {
            // The lookup creates an entry at a unit's first accessory. Units without accessories
            // get no entry, so readers must handle a miss.
            cAccessoryTally& tally = tallies[acc.unit_id];
            ++tally.count;
            tally.equippable = tally.equippable || acc.can_equip;
        }
    return tallies;
}

int compareDetail(const cUnitData& x, const cUnitData& y, cAccessoryTally tx, cAccessoryTally ty) {
    // The first difference decides and later values are not looked at: with equal equippable state
    // and rarity, level 40 precedes level 38 whatever their exp. The result is 0 only when all six
    // values are equal, unit_id included.
    if (int c = compareValues(tx.equippable, ty.equippable)) return c;
    if (int c = compareValues(x.getRarity(), y.getRarity())) return c;
    if (int c = compareValues(x.level, y.level)) return c;
    if (int c = compareValues(x.exp, y.exp)) return c;
    if (int c = compareValues(tx.count, ty.count)) return c;
    return compareValues(x.unit_id, y.unit_id);
}

// The key of `key` alone: larger first, 0 when equal; nullopt for a key outside the eleven.
std::optional<int> compareKey(const cUnitData& x, const cUnitData& y, int key) {
    switch (static_cast<eSortMode>(key)) {
        case eSortMode::Level:
            return compareValues(x.level, y.level);
        case eSortMode::Element:
            return compareValues(static_cast<int>(x.element), static_cast<int>(y.element));
        case eSortMode::Get:
            // This key reads the record's id, not the unit_id that links accessories and closes
            // the tie-break.
            return compareValues(x.id, y.id);
        case eSortMode::Attack:
            return compareValues(x.Attack(), y.Attack());
        case eSortMode::Life:
            return compareValues(x.Life(), y.Life());
        case eSortMode::ScorePoint:
            return compareValues(x.Scorepoint(), y.Scorepoint());
        case eSortMode::Rarity:
            return compareValues(x.getRarity(), y.getRarity());
        case eSortMode::Class_:
            return compareValues(static_cast<int>(x.class_), static_cast<int>(y.class_));
        case eSortMode::Family:
            return compareValues(static_cast<int>(x.family), static_cast<int>(y.family));
        case eSortMode::Skill:
            return compareValues(x.skill_level, y.skill_level);
        case eSortMode::Spec:
            return compareValues(static_cast<int>(x.spec), static_cast<int>(y.spec));
        default:
            // Kept apart from 0 on purpose: 0 sends the pair on to the tie-break, while an unknown
            // key must leave the order alone.
            return std::nullopt;
    }
}

using ScreenKit::logError;

}  // namespace

void mbWindow_UnitSort::describe(Type<mbWindow_UnitSort>& type) {
    type.field("m_ClassImg", &mbWindow_UnitSort::m_ClassImg);
    type.field("m_ElementImg", &mbWindow_UnitSort::m_ElementImg);
    type.field("m_ModeBGImg", &mbWindow_UnitSort::m_ModeBGImg);
    type.link("m_AscendingOrderImg", &mbWindow_UnitSort::m_AscendingOrderImg);
    type.link("m_DescendingOrderImg", &mbWindow_UnitSort::m_DescendingOrderImg);
    type.link("m_SortModeText", &mbWindow_UnitSort::m_SortModeText);
    type.field("m_RarityImg", &mbWindow_UnitSort::m_RarityImg);
    type.field("m_NotEnableColor", &mbWindow_UnitSort::m_NotEnableColor);
    type.method("OnClick_SortCondition", &mbWindow_UnitSort::OnClick_SortCondition);
    type.method("OnClick_SortOrder", &mbWindow_UnitSort::OnClick_SortOrder);
    type.method("OnClick_SortTirgetClass", &mbWindow_UnitSort::OnClick_SortTirgetClass);
    type.method("OnClick_SortTirgetElement", &mbWindow_UnitSort::OnClick_SortTirgetElement);
    type.method("OnClick_SortTirgetRarity", &mbWindow_UnitSort::OnClick_SortTirgetRarity);
    type.method("OnClick_ChangeSort", &mbWindow_UnitSort::OnClick_ChangeSort);
    type.method("OnClick_Cancel", &mbWindow_UnitSort::OnClick_Cancel);
}

// ---- the rules

bool mbWindow_UnitSort::PassesNarrowDown(const cUnitData& unit, const Flags& classFlags,
                                         const Flags& elemFlags, const Flags& rarityFlags) {
    // All three tests must pass. With class flags {true, false, true} a unit of class 2 is dropped
    // whatever its element and rarity.
    return flagAllows(classFlags, static_cast<int64_t>(unit.class_)) &&
           flagAllows(elemFlags, static_cast<int64_t>(unit.element)) &&
           flagAllows(rarityFlags, unit.getRarity());
}

int mbWindow_UnitSort::SortDetail(const cUnitData& x, const cUnitData& y,
                                  const std::vector<cAccessoryStatus>* accessories) {
    // Scans the whole accessory list once per unit, which suits a single comparison. FilterAndSort
    // takes its tallies from talliesOf instead and must rank units by the same compareDetail.
    return compareDetail(x, y, tallyOf(x, accessories), tallyOf(y, accessories));
}

int mbWindow_UnitSort::CompareUnit(const cUnitData& x, const cUnitData& y, int key,
                                   const std::vector<cAccessoryStatus>* accessories) {
    // Expects a bare key. A stored mode of 12 to 22 needs SORT_MODE_NUM subtracted first,
    // otherwise the pair counts as equal.
    std::optional<int> c = compareKey(x, y, key);
    if (!c) return 0;
    return *c != 0 ? *c : SortDetail(x, y, accessories);
}

std::vector<cUnitData> mbWindow_UnitSort::FilterAndSort(const std::vector<cUnitData>& units, int storedMode,
                                                        const Flags& classFlags, const Flags& elemFlags,
                                                        const Flags& rarityFlags,
                                                        const std::vector<cAccessoryStatus>* accessories) {
    // Mode 14 becomes key 3 and reversed, whereas mode 11 is still key 11 and larger first, so the
    // comparison must stay strict.
    int key = storedMode > SORT_MODE_NUM ? storedMode - SORT_MODE_NUM : storedMode;
    std::vector<cUnitData> passing;
    for (const auto& unit : units)
        if (PassesNarrowDown(unit, classFlags, elemFlags, rarityFlags)) passing.push_back(unit);
    const auto tallies = talliesOf(accessories);
    auto tally = [&](const cUnitData& unit) {
        // Uses find rather than the index operator because the map is const and a unit without
        // accessories has no entry; it gets the empty tally.
        auto found = tallies.find(unit.unit_id);
        return found == tallies.end() ? cAccessoryTally{} : found->second;
    };
    // Stability matters for an unknown key: each pair then compares as equal and the filtered
    // units keep their incoming order.
    stableSortBy(std::span<cUnitData>(passing), [&](const cUnitData& a, const cUnitData& b) {
        std::optional<int> c = compareKey(a, b, key);
        if (!c) return 0;
        return *c != 0 ? *c : compareDetail(a, b, tally(a), tally(b));
    });
    // Reversing the finished list also turns the tie-breaks round: among units of equal level, the
    // ones with the lower rarity or exp now come first. A comparison with only the key negated
    // would give a different order.
    if (storedMode > SORT_MODE_NUM) std::reverse(passing.begin(), passing.end());
    return passing;
}

// ---- the engine on the window

void mbWindow_UnitSort::SortUnit(eView view, const Network::cUserUnitList& unitList) {
    auto& sorter = Sys::cUnitSortManager::instance();
    int mode = static_cast<int>(sorter.GetSortMode(view));
    m_SortMode = static_cast<eSortMode>(mode > SORT_MODE_NUM ? mode - SORT_MODE_NUM : mode);
    auto result = std::make_shared<Network::cUserUnitList>();
    // Passes the full stored mode rather than m_SortMode, which has just lost the direction.
    result->unit_list = FilterAndSort(unitList.unit_list, mode, sorter.GetNarrowDownClass(view),
                                      sorter.GetNarrowDownElem(view), sorter.GetNarrowDownRarity(view),
                                      m_AccessoryList.get());
    // Only UnitList has a list of its own. All other views share unitListPartySort, so a sort for
    // one replaces the result of another.
    auto& session = Sys::cGlobalValue::instance();
    (view == eView::UnitList ? session.unitListSort : session.unitListPartySort) = std::move(result);
}

std::vector<cUnitData> mbWindow_UnitSort::LocalSortUnit(eSortMode sortMode,
                                                        const Flags& isLocalNarrowDownElem,
                                                        const Flags& isLocalNarrowDownClass,
                                                        const Flags& isLocalNarrowDownRarity,
                                                        const std::vector<cUnitData>& unitList) {
    int mode = static_cast<int>(sortMode);
    m_SortMode = static_cast<eSortMode>(mode > SORT_MODE_NUM ? mode - SORT_MODE_NUM : mode);
    // FilterAndSort takes class before element, while this method receives element first. The flag
    // lists share one type, so the compiler would not notice a swap.
    return FilterAndSort(unitList, mode, isLocalNarrowDownClass, isLocalNarrowDownElem,
                         isLocalNarrowDownRarity, m_AccessoryList.get());
}

void mbWindow_UnitSort::Sort(const Network::cUserUnitList& unitList) {
    auto& sorter = Sys::cUnitSortManager::instance();
    // The flags are stored here together with the sort that uses them; storing the mode is left to
    // OnClick_ChangeSort.
    sorter.SetNarrowDownClass(m_CurrentView, m_UnitNarrowDownClass);
    sorter.SetNarrowDownElem(m_CurrentView, m_UnitNarrowDownElem);
    sorter.SetNarrowDownRarity(m_CurrentView, m_UnitNarrowDownRarity);
    int key = static_cast<int>(m_SortMode);
    // Needs m_SortMode as a bare key, so it must run before the direction is folded in. Ascending
    // key 4 gives 15, but an already folded 15 would give 26, which is no valid mode.
    int mode = m_IsAscendingOrder ? key + SORT_MODE_NUM : key;
    auto result = std::make_shared<Network::cUserUnitList>();
    result->unit_list = FilterAndSort(unitList.unit_list, mode, m_UnitNarrowDownClass, m_UnitNarrowDownElem,
                                      m_UnitNarrowDownRarity, m_AccessoryList.get());
    auto& session = Sys::cGlobalValue::instance();
    (m_CurrentView == eView::UnitList ? session.unitListSort : session.unitListPartySort) = std::move(result);
}

// ---- the window

void mbWindow_UnitSort::onStart() {
    auto* views = mbViewController::instance();
    m_CurrentView = views ? views->GetCurrentView() : eView::None;
    Init();
    // In local mode the settings came from SetLocalSort, and loading the stored ones would
    // overwrite them. The accessory request is skipped as well.
    if (m_IsLocal) return;
    auto& sorter = Sys::cUnitSortManager::instance();
    m_UnitNarrowDownClass = sorter.GetNarrowDownClass(m_CurrentView);
    m_UnitNarrowDownElem = sorter.GetNarrowDownElem(m_CurrentView);
    m_UnitNarrowDownRarity = sorter.GetNarrowDownRarity(m_CurrentView);
    int mode = static_cast<int>(sorter.GetSortMode(m_CurrentView));
    // A stored mode of 15 opens the window with key 4 selected and ascending order; 4 opens it
    // with the same key, descending.
    m_IsAscendingOrder = mode > SORT_MODE_NUM;
    m_SortMode = static_cast<eSortMode>(m_IsAscendingOrder ? mode - SORT_MODE_NUM : mode);
    DisplayOrder();
    if (auto* text = m_SortModeText.get())
        text->setText(GM::cLocalize::Get(m_IsAscendingOrder ? "UnitSort_TitleAscendingOrder"
                                                            : "UnitSort_TitleDescendingOrder"));
    DisplaySortCondition();
    // The reply arrives through onSuccessGetAccessory, with this window as the listener. Until
    // then m_AccessoryList keeps what it held, which is null in a new window.
    Network::cNetworkListenerManager::GetAccessory(this, Sys::cGlobalValue::instance().userId());
}

void mbWindow_UnitSort::SetTapFunction(dCallBackFunc okFunk, dCallBackFunc cancelFunk) {
    m_okFunction = std::move(okFunk);
    m_cancelFunction = std::move(cancelFunk);
}

void mbWindow_UnitSort::SetLocalSort(eSortMode sortMode, const Flags& isLocalNarrowDownElem,
                                     const Flags& isLocalNarrowDownClass,
                                     const Flags& isLocalNarrowDownRarity) {
    // Makes onStart leave these settings alone and OnClick_ChangeSort hand them back without
    // touching the stored ones or the session. The fields must be filled before the display calls
    // below, which read them.
    m_IsLocal = true;
    m_UnitNarrowDownElem = isLocalNarrowDownElem;
    m_UnitNarrowDownClass = isLocalNarrowDownClass;
    m_UnitNarrowDownRarity = isLocalNarrowDownRarity;
    int mode = static_cast<int>(sortMode);
    m_IsAscendingOrder = mode > SORT_MODE_NUM;
    m_SortMode = static_cast<eSortMode>(m_IsAscendingOrder ? mode - SORT_MODE_NUM : mode);
    DisplayOrder();
    if (auto* text = m_SortModeText.get())
        text->setText(GM::cLocalize::Get(m_IsAscendingOrder ? "UnitSort_TitleAscendingOrder"
                                                            : "UnitSort_TitleDescendingOrder"));
    DisplaySortCondition();
}

void mbWindow_UnitSort::DisplayOrder() {
    // The two pictures get opposite states from one flag, so exactly one order is marked as
    // selected.
    Common::cIconManager::GetSelectSortTypeBg(m_AscendingOrderImg.get(), m_IsAscendingOrder, true);
    Common::cIconManager::GetSelectSortTypeBg(m_DescendingOrderImg.get(), !m_IsAscendingOrder, true);
}

void mbWindow_UnitSort::tint(const Ref<Picture>& image, bool on) const {
    // Missing pictures are skipped, so callers can pass their authored references unchecked.
    if (auto* picture = image.get()) picture->setColor(on ? Color{1, 1, 1, 1} : m_NotEnableColor);
}

void mbWindow_UnitSort::DisplaySortCondition() {
    // Picture i stands for key i + 1, so key 4 marks the picture at index 3. This works only while
    // m_SortMode is a bare key; a folded 15 would mark none of the first eleven.
    for (size_t i = 0; i < m_ModeBGImg.size(); ++i)
        Common::cIconManager::GetSelectSortTypeBg(
            m_ModeBGImg[i].get(), static_cast<int>(m_SortMode) == static_cast<int>(i) + 1, false);
    // Bounded by the shorter list, so fewer pictures than flags, or the reverse, causes no read
    // past the end.
    for (size_t i = 0; i < m_ClassImg.size() && i < m_UnitNarrowDownClass.size(); ++i)
        tint(m_ClassImg[i], m_UnitNarrowDownClass[i]);
    for (size_t i = 0; i < m_ElementImg.size() && i < m_UnitNarrowDownElem.size(); ++i) {
        tint(m_ElementImg[i], m_UnitNarrowDownElem[i]);
        // The label text is built from the element's number, which is the index plus 1: index 0
        // uses ElementName_0001.
        if (auto* image = m_ElementImg[i].get())
            if (auto label = image->gameObject().getComponentInChildren<Text>(true))
                label->setText(GM::cLocalize::Get(format("ElementName_{0:D4}", static_cast<int>(i) + 1)) +
                               GM::cLocalize::Get("UnitSort_ModeName002"));
    }
    for (size_t i = 0; i < m_RarityImg.size() && i < m_UnitNarrowDownRarity.size(); ++i) {
        auto* image = m_RarityImg[i].get();
        if (!image) continue;
        bool on = m_UnitNarrowDownRarity[i];
        Common::cIconManager::GetOnOFFButtonBg(image, on);
        // The on/off state also colours the other pictures found under the button's parent. The
        // button's own picture is left out because its background has just been set for that
        // state.
        if (Transform* parent = image->gameObject().transform().parent())
            for (auto& other : parent->gameObject().getComponentsInChildren<Picture>(true))
                if (other.get() != image) other->setColor(on ? Color{1, 1, 1, 1} : m_NotEnableColor);
    }
}

void mbWindow_UnitSort::OnClick_SortCondition(int num) {
    // The buttons count from 0 and the keys from 1, so button 3 selects key 4. The direction is
    // held separately and survives the change.
    m_SortMode = static_cast<eSortMode>(num + 1);
    DisplaySortCondition();
}

void mbWindow_UnitSort::OnClick_SortOrder(bool isAscendingOrder) {
    // Changes only the window's own state; no list is sorted until OnClick_ChangeSort.
    m_IsAscendingOrder = isAscendingOrder;
    DisplayOrder();
}

void mbWindow_UnitSort::OnClick_SortTirgetClass(int i) {
    // The flag list may be empty or shorter than the row of buttons, so a press without a flag is
    // ignored.
    if (i < 0 || i >= static_cast<int>(m_UnitNarrowDownClass.size())) return;
    m_UnitNarrowDownClass[static_cast<size_t>(i)] = !m_UnitNarrowDownClass[static_cast<size_t>(i)];
    DisplaySortCondition();
}

void mbWindow_UnitSort::OnClick_SortTirgetElement(int i) {
    if (i < 0 || i >= static_cast<int>(m_UnitNarrowDownElem.size())) return;
    m_UnitNarrowDownElem[static_cast<size_t>(i)] = !m_UnitNarrowDownElem[static_cast<size_t>(i)];
    DisplaySortCondition();
}

void mbWindow_UnitSort::OnClick_SortTirgetRarity(int i) {
    if (i < 0 || i >= static_cast<int>(m_UnitNarrowDownRarity.size())) return;
    m_UnitNarrowDownRarity[static_cast<size_t>(i)] = !m_UnitNarrowDownRarity[static_cast<size_t>(i)];
    DisplaySortCondition();
}

void mbWindow_UnitSort::OnClick_ChangeSort() {
    Ref<mbWindow_UnitSort> self(this);
    // Joins the direction to the key for storage: ascending 4 becomes 15, and descending 15
    // becomes 4. The range checks make a second run harmless, since a value already on the right
    // side of 11 is not shifted again.
    auto fold = [self] {
        auto* w = self.get();
        int key = static_cast<int>(w->m_SortMode);
        if (w->m_IsAscendingOrder && key <= SORT_MODE_NUM) key += SORT_MODE_NUM;
        if (!w->m_IsAscendingOrder && key > SORT_MODE_NUM) key -= SORT_MODE_NUM;
        w->m_SortMode = static_cast<eSortMode>(key);
    };
    // Called back by Return, when the window may no longer exist, so the reference is tested
    // before use.
    auto closeReturn = [self] {
        if (auto* w = self.get()) w->returnEnterDelegate();
    };
    if (m_IsLocal) {
        // Must come before the callback, so that GetLocalSortMode gives the caller a mode that
        // includes the direction.
        fold();
        if (m_okFunction) m_okFunction();
        Return(closeReturn);
        return;
    }
    // Runs before fold because Sort adds the direction itself. Without a list from SetUnitList
    // there is nothing to sort, but the chosen mode is still stored below.
    if (m_UnitListAll) Sort(*m_UnitListAll);
    fold();
    Sys::cUnitSortManager::instance().SetSortMode(m_CurrentView, m_SortMode);
    // Copied to a local because it is called after Return, and so does not depend on the window's
    // members by then. By that time the session list and the stored mode are up to date for the
    // callback.
    auto ok = m_okFunction;
    Return(closeReturn);
    if (ok) ok();
}

void mbWindow_UnitSort::OnClick_Cancel() {
    // Copied before Return for the same reason as the confirm callback. There is nothing to undo,
    // since the edits so far live only in this window's fields.
    auto cancel = m_cancelFunction;
    Return();
    if (cancel) cancel();
}

// ---- accessories

void mbWindow_UnitSort::onSuccessGetAccessory(Network::cReplyArray<cAccessoryStatus> response) {
    // Replaces the list without sorting again; the new tie-break data takes effect at the next
    // sort.
    m_AccessoryList = std::move(response);
}
void mbWindow_UnitSort::onFailedGetAccessory(int errorCode) {
    // The list held so far stays in use. If it is null, sorting still works and ties fall through
    // to rarity, level and exp.
    logError(errorCode);
}
void mbWindow_UnitSort::onFailedAddAccessory(int errorCode) {
    logError(errorCode);
}
void mbWindow_UnitSort::onFailedComposeAccessory(int errorCode) {
    logError(errorCode);
}
void mbWindow_UnitSort::onFailedEquipAccessory(int errorCode) {
    logError(errorCode);
}
void mbWindow_UnitSort::onFailedDebug(int errorCode) {
    logError(errorCode);
}
void mbWindow_UnitSort::onFailedDebugEffect(int errorCode) {
    logError(errorCode);
}

}  // namespace Braxo::View
