// The owned-unit grids' order and filter worked by hand: each key larger first, the tie-break
// chain, the reversal for rising modes, the narrow-down flags with values that have no flag, the
// mode label and card index, and the per-screen stored settings.
#include "screens/units/unit_sort.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "screens/units/unit_sort_manager.h"
#include "server/error_code.h"
#include "server/records/accessory_records.h"
#include "server/records/unit_records.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

using Network::cAccessoryStatus;
using Network::cUnitData;
using View::mbWindow_UnitSort;

cUnitData unit(int64_t id, int level, int element = 1, int cls = 1, int rarity = 3) {
    cUnitData u;
    u.unit_id = id;
    u.id = 100 - id;
    u.level = level;
    u.element = static_cast<GM::eElement>(element);
    u.class_ = static_cast<GM::eUnitClass>(cls);
    u.rarity = static_cast<GM::eRarity>(rarity);
    return u;
}

std::vector<int64_t> ids(const std::vector<cUnitData>& units) {
    std::vector<int64_t> out;
    for (const auto& u : units) out.push_back(u.unit_id);
    return out;
}

const std::vector<bool> allClasses(14, true), allElements(5, true), allRarities(6, true);

// Every flag on but the one at `off`.
std::vector<bool> allBut(size_t count, size_t off) {
    std::vector<bool> flags(count, true);
    flags[off] = false;
    return flags;
}

TEST(UnitSort, EachKeyOrdersLargerFirstAndRisingModesReverseTheWholeList) {
    std::vector<cUnitData> units = {unit(1, 10), unit(2, 30), unit(3, 20)};
    units[0].attack = 500;
    units[1].attack = 100;
    units[2].attack = 90;
    units[2].custom_skill_correct_attack = 20;  // corrected attack 110
    units[0].score_point = 1.5f;
    units[1].score_point = 1.0f;
    units[2].score_point = 1.0f;
    units[1].custom_skill_correct_score_point = 0.75f;
    struct Case {
        int mode;
        std::vector<int64_t> order;
    };
    for (const Case& c : {Case{1, {2, 3, 1}}, Case{12, {1, 3, 2}}, Case{4, {1, 3, 2}}, Case{15, {2, 3, 1}},
                          Case{6, {2, 1, 3}}, Case{3, {1, 2, 3}}, Case{14, {3, 2, 1}}}) {
        auto sorted =
            mbWindow_UnitSort::FilterAndSort(units, c.mode, allClasses, allElements, allRarities, nullptr);
        EXPECT_EQ(ids(sorted), c.order) << "mode " << c.mode;
    }
}

TEST(UnitSort, TiesGoToAnEquippableAccessoryThenRarityLevelExpAccessoryCountAndUnitId) {
    std::vector<cUnitData> units = {unit(1, 5, 2), unit(2, 5, 2), unit(3, 5, 2), unit(4, 5, 2),
                                    unit(5, 5, 2)};
    units[1].rarity = GM::eRarity::_4;  // higher shown rarity
    units[2].rarityup_count = 1;        // the same shown rarity by its rarity-up
    units[2].exp = 10;                  // and more exp than unit 2
    std::vector<cAccessoryStatus> accessories(3);
    accessories[0].unit_id = 4;
    accessories[0].can_equip = true;  // unit 4 leads the element tie
    accessories[1].unit_id = 5;
    accessories[2].unit_id = 5;  // two accessories, none equippable
    auto sorted =
        mbWindow_UnitSort::FilterAndSort(units, 2, allClasses, allElements, allRarities, &accessories);
    EXPECT_EQ(ids(sorted), (std::vector<int64_t>{4, 3, 2, 5, 1}));
    // The comparison of one pair, which reads the accessories for the two alone, agrees.
    for (size_t i = 0; i + 1 < sorted.size(); ++i) {
        EXPECT_EQ(mbWindow_UnitSort::CompareUnit(sorted[i], sorted[i + 1], 2, &accessories), -1) << i;
        EXPECT_EQ(mbWindow_UnitSort::CompareUnit(sorted[i + 1], sorted[i], 2, &accessories), 1) << i;
    }
    auto rising =
        mbWindow_UnitSort::FilterAndSort(units, 13, allClasses, allElements, allRarities, &accessories);
    EXPECT_EQ(ids(rising), (std::vector<int64_t>{1, 5, 2, 3, 4}));
    // Without the accessory reply the first and fifth steps see nothing.
    auto none = mbWindow_UnitSort::FilterAndSort(units, 2, allClasses, allElements, allRarities, nullptr);
    EXPECT_EQ(ids(none), (std::vector<int64_t>{3, 2, 5, 4, 1}));
}

TEST(UnitSort, ModesOutsideTheKeysCompareEveryPairEqual) {
    std::vector<cUnitData> units = {unit(1, 1), unit(2, 9), unit(3, 5)};
    EXPECT_EQ(mbWindow_UnitSort::CompareUnit(units[0], units[1], 0, nullptr), 0);
    EXPECT_EQ(mbWindow_UnitSort::CompareUnit(units[0], units[1], 23, nullptr), 0);
    EXPECT_EQ(ids(mbWindow_UnitSort::FilterAndSort(units, 0, allClasses, allElements, allRarities, nullptr)),
              (std::vector<int64_t>{1, 2, 3}));
}

TEST(UnitFilter, EachFlagHidesItsClassElementOrRarityAndAllOffHidesEveryone) {
    std::vector<cUnitData> units = {unit(1, 1, 1, 1, 3), unit(2, 1, 2, 2, 4), unit(3, 1, 3, 6, 6),
                                    unit(4, 1, 4, 1, 3), unit(5, 1, 5, 2, 3)};
    struct Case {
        std::vector<bool> classes, elements, rarities;
        std::vector<int64_t> shown;
    };
    for (const Case& c : {
             Case{allClasses, allElements, allRarities, {1, 2, 3, 4, 5}},
             Case{{false, true, true, true, true, true}, allElements, allRarities, {2, 3, 5}},
             Case{allClasses, {true, false, true, true, true}, allRarities, {1, 3, 4, 5}},
             // Light and Dark have flags of their own: switching Flame off leaves them shown.
             Case{allClasses, {false, true, true, true, true}, allRarities, {2, 3, 4, 5}},
             Case{allClasses, {true, true, true, false, true}, allRarities, {1, 2, 3, 5}},
             Case{allClasses, {true, true, true, true, false}, allRarities, {1, 2, 3, 4}},
             Case{allClasses, allElements, {true, true, true, false, true, false}, {1, 4, 5}},
             Case{allClasses, {false, false, false, false, false}, allRarities, {}},
         }) {
        auto sorted = mbWindow_UnitSort::FilterAndSort(units, 3, c.classes, c.elements, c.rarities, nullptr);
        EXPECT_EQ(ids(sorted), c.shown);
    }
}

// Every class has a flag of its own, those after the Nightwalker too: switching one off hides
// that class alone, and a store of the six flags it once had reads on with the others on.
TEST(UnitFilter, EveryClassHasItsOwnFlag) {
    std::vector<cUnitData> units;
    for (int cls = 1; cls <= 14; ++cls) units.push_back(unit(cls, 1, 1, cls));
    for (size_t off = 0; off < 14; ++off) {
        auto sorted =
            mbWindow_UnitSort::FilterAndSort(units, 3, allBut(14, off), allElements, allRarities, nullptr);
        std::vector<int64_t> shown = ids(sorted);
        EXPECT_EQ(shown.size(), 13u) << "class " << off + 1;
        EXPECT_EQ(std::count(shown.begin(), shown.end(), static_cast<int64_t>(off + 1)), 0)
            << "class " << off + 1;
    }
}

// A class, element or shown rarity beyond the flags has no flag to switch it off, so it passes
// that test instead of reading past the flags.
TEST(UnitFilter, ValuesWithoutAFlagPassThatTest) {
    std::vector<bool> none6(6, false), none3(3, false), none5(5, false), none14(14, false);
    struct Case {
        int cls, element, rarity;
        std::vector<bool> classes, elements, rarities;
    };
    for (const Case& c :
         {Case{0, 1, 3, none6, allElements, allRarities}, Case{15, 1, 3, none14, allElements, allRarities},
          Case{1, 0, 3, allClasses, none3, allRarities}, Case{1, 4, 3, allClasses, none3, allRarities},
          Case{1, 6, 3, allClasses, none5, allRarities}, Case{1, 1, 0, allClasses, allElements, none6},
          Case{1, 1, 7, allClasses, allElements, none6}}) {
        cUnitData u = unit(1, 1, c.element, c.cls, c.rarity);
        EXPECT_TRUE(mbWindow_UnitSort::PassesNarrowDown(u, c.classes, c.elements, c.rarities))
            << c.cls << " " << c.element << " " << c.rarity;
    }
    EXPECT_FALSE(mbWindow_UnitSort::PassesNarrowDown(unit(1, 1, 1, 14, 3), none14, allElements, allRarities));
}

TEST(UnitSort, TheLabelNumberAndTheCardIndexFoldTheOrderAway) {
    struct Case {
        int mode, label, index;
    };
    for (Case c :
         {Case{1, 1, 0}, Case{4, 4, 3}, Case{11, 0, 10}, Case{12, 1, 0}, Case{15, 4, 3}, Case{22, 0, 10}}) {
        EXPECT_EQ(mbWindow_UnitSort::ModeLabelNumber(c.mode), c.label) << c.mode;
        EXPECT_EQ(mbWindow_UnitSort::CardSortIndex(c.mode), c.index) << c.mode;
    }
}

class UnitSortSettings : public SessionStateTest {};

TEST_F(UnitSortSettings, TheUnitListKeepsItsOwnSetAndEveryOtherScreenSharesThePartySet) {
    auto& sorter = Sys::cUnitSortManager::instance();
    EXPECT_EQ(sorter.GetSortMode(View::eView::UnitList), Sys::eSortMode::Level);
    EXPECT_EQ(sorter.GetSortMode(View::eView::PartyFormation), Sys::eSortMode::Level);
    EXPECT_EQ(sorter.GetNarrowDownClass(View::eView::Home), allClasses);
    // A store of the six class flags of an earlier version reads on with the later classes shown.
    Sys::cLocalValue::setIsUnitNarrowDownClass(allBut(6, 2));
    EXPECT_EQ(sorter.GetNarrowDownClass(View::eView::UnitList), allBut(14, 2));
    Sys::cLocalValue::setIsUnitNarrowDownClass(allClasses);
    sorter.SetSortMode(View::eView::UnitList, Sys::eSortMode::AscendingAttack);
    // Every element a unit can have, Light and Dark included, has its own flag.
    EXPECT_EQ(sorter.GetNarrowDownElem(View::eView::UnitList).size(), 5u);
    sorter.SetNarrowDownElem(View::eView::Quest, {false, true, false, true, true});
    EXPECT_EQ(sorter.GetSortMode(View::eView::UnitList), Sys::eSortMode::AscendingAttack);
    EXPECT_EQ(sorter.GetSortMode(View::eView::PartyFormation), Sys::eSortMode::Level);
    EXPECT_EQ(sorter.GetNarrowDownElem(View::eView::PartyFormation),
              (std::vector<bool>{false, true, false, true, true}));
    EXPECT_EQ(sorter.GetNarrowDownElem(View::eView::UnitList), allElements);
    EXPECT_EQ(Sys::cLocalValue::getInt(Sys::cLocalValue::SORT_MODE_UNIT, 0), 15);
    // A reset brings back the level sort of that set alone.
    sorter.SetSortMode(View::eView::PartyFormation, Sys::eSortMode::AscendingAttack);
    sorter.ResetSortMode(View::eView::UnitList, false);
    EXPECT_EQ(sorter.GetSortMode(View::eView::UnitList), Sys::eSortMode::Level);
    EXPECT_EQ(sorter.GetSortMode(View::eView::PartyFormation), Sys::eSortMode::AscendingAttack);
}

}  // namespace
}  // namespace Braxo::Testing

namespace Braxo::Testing {
namespace {

// The sort window listens to every accessory request but sends only the list of what the user
// owns: that list alone feeds the tie-break, the other replies leave it as it is, and each refusal
// is logged with its text.
class UnitSortAccessories : public SessionStateTest {
  protected:
    UnitSortAccessories() {
        sorter = GameObject::create("WINDOW_UnitSort")->addComponent<mbWindow_UnitSort>();
    }
    std::vector<int64_t> order() {
        return ids(sorter->LocalSortUnit(Sys::eSortMode::Level, allElements, allClasses, allRarities,
                                         {unit(1, 5), unit(2, 5)}));
    }
    static Network::cReplyArray<cAccessoryStatus> worn(int64_t unitId) {
        auto list = std::make_shared<std::vector<cAccessoryStatus>>(1);
        (*list)[0].unit_id = unitId;
        (*list)[0].can_equip = true;
        return list;
    }
    Ref<mbWindow_UnitSort> sorter;
};

TEST_F(UnitSortAccessories, OnlyTheOwnedListFeedsTheTieBreakAndRefusalsAreLogged) {
    EXPECT_EQ(order(), (std::vector<int64_t>{2, 1})) << "without accessories the higher id comes first";
    sorter->onSuccessGetAccessory(worn(1));
    EXPECT_EQ(order(), (std::vector<int64_t>{1, 2}));
    sorter->onSuccessAddAccessory(worn(2));
    sorter->onSuccessComposeAccessory(worn(2));
    sorter->onSuccessEquipAccessory(worn(2));
    sorter->onSuccessDebug(worn(2));
    sorter->onSuccessDebugEffect(std::make_shared<Network::cAccessoryEffect>());
    EXPECT_EQ(order(), (std::vector<int64_t>{1, 2})) << "only the owned list is the tie-break's";

    using Refusal = void (mbWindow_UnitSort::*)(int);
    const std::pair<Refusal, int> refusals[] = {
        {&mbWindow_UnitSort::onFailedGetAccessory, Network::cErrorCode::Error_ItemNotEnough},
        {&mbWindow_UnitSort::onFailedAddAccessory, Network::cErrorCode::Error_LevelNotEnough},
        {&mbWindow_UnitSort::onFailedComposeAccessory, Network::cErrorCode::Error_PartyCostOver},
        {&mbWindow_UnitSort::onFailedEquipAccessory, Network::cErrorCode::Error_InvalidParams},
        {&mbWindow_UnitSort::onFailedDebug, Network::cErrorCode::Error_HttpTimeOut},
        {&mbWindow_UnitSort::onFailedDebugEffect, Network::cErrorCode::Error_WWWError},
    };
    for (const auto& [refusal, code] : refusals) {
        (sorter.get()->*refusal)(code);
        EXPECT_TRUE(logs.contains(Network::cErrorCode::GetErrorInfo(code))) << code;
    }
    EXPECT_EQ(order(), (std::vector<int64_t>{1, 2})) << "a refusal keeps the list";
}

}  // namespace
}  // namespace Braxo::Testing
