// The accessory list's rules worked by hand: who may wear a piece and how the rule reads, which
// icons the grid holds for a slot, the up and down marks, and the party cost the growth window and
// the party change check.
#include "content/localize.h"
#include "engine/scene/game_object.h"
#include "framework/common_dialog.h"
#include "framework/window_controller.h"
#include "server/global_value.h"
#include "server/session_fixture.h"

#include "screens/units/equip_list.h"
#include "screens/units/party_cost.h"
#include "screens/units/window_unit_detail.h"
#include "screens/units/window_unit_detail2.h"
#include "server/error_code.h"
#include "server/user_records.h"

namespace Braxo::Testing {
namespace {

using Network::cAbleEquipAccessory;
using UI::mbUI_EquipList;
using Kind = mbUI_EquipList::eEntryKind;

std::string text(const std::string& key) {
    return GM::cLocalize::Get(key);
}

cAbleEquipAccessory piece(int64_t id, int64_t free, std::vector<int64_t> wearers = {}) {
    cAbleEquipAccessory a;
    a.item_id = id;
    a.category = 3;
    a.count = free;
    a.equiping_unit_list = std::move(wearers);
    return a;
}

class EquipList : public SessionStateTest {
  protected:
    Ref<mbUI_EquipList> make() {
        Ref<mbUI_EquipList> list = GameObject::create("EquipList")->addComponent<mbUI_EquipList>();
        auto unit = std::make_shared<Network::cUnitData>();
        unit->unit_id = 9;
        unit->rarity = GM::eRarity::_3;
        unit->rarityup_count = 1;
        unit->class_ = GM::eUnitClass::Knight;
        unit->element = GM::eElement::Aqua;
        unit->family = GM::eFamily::Human;
        unit->gender = GM::eUnitGender::Female;
        list->m_Unit = unit;
        return list;
    }
};

// A set allowing values 1 to k names them too; only a set allowing every value reads as no rule.
TEST_F(EquipList, RestrictionSetsNameWhatTheyAllow) {
    const std::string knight = text("UnitClassName_0001");
    const std::string hunter = text("UnitClassName_0002");
    const std::string wizard = text("UnitClassName_0003");
    struct Case {
        int length;
        int64_t flag;
        std::string expected;
    } cases[] = {
        {15, 1 << 1, knight},                              // Knight only: 1 to 1
        {15, (1 << 1) | (1 << 2), knight + "," + hunter},  // 1 to 2
        {15, 1 << 2, hunter},                              // {2}
        {15, (1 << 1) | (1 << 3), knight + "," + wizard},  // {1, 3}
        {15, 0x7ffe, ""},                                  // every class, 1 to 14
        {15, 0x7fff, ""},                                  // the unused bit 0 changes nothing
        {1, 1 << 1, ""},                                   // an enumeration without values
    };
    for (const Case& c : cases)
        EXPECT_EQ(mbUI_EquipList::CheckFlag(c.length, c.flag, "UnitClassName_{0:D4}"), c.expected) << c.flag;
}

TEST_F(EquipList, TheRuleTextAndWhetherTheUnitMayWearIt) {
    mbUI_EquipList& list = *make();
    cAbleEquipAccessory free = piece(1, 1);
    EXPECT_EQ(list.GetEquipLimit(free), text("UnitDetail_NotEquipLimit"));
    EXPECT_TRUE(list.IsEquipLimit(free));

    cAbleEquipAccessory knightAqua = piece(2, 1);
    knightAqua.equip_class_flag = 1 << 1;
    knightAqua.equip_element_flag = 1 << 2;
    EXPECT_EQ(list.GetEquipLimit(knightAqua), text("UnitClassName_0001") + "," + text("ElementName_0002"));
    EXPECT_TRUE(list.IsEquipLimit(knightAqua));

    cAbleEquipAccessory hunters = piece(3, 1);
    hunters.equip_class_flag = 1 << 2;
    EXPECT_FALSE(list.IsEquipLimit(hunters));

    // The shown rarity counts its rarity ups: 3 + 1.
    cAbleEquipAccessory fourStars = piece(4, 1);
    fourStars.equip_rarity_flag = 1 << 4;
    EXPECT_TRUE(list.IsEquipLimit(fourStars));
    fourStars.equip_rarity_flag = 1 << 3;
    EXPECT_FALSE(list.IsEquipLimit(fourStars));

    // One unit's own piece: its name is the rule, and the sets do not matter.
    cAbleEquipAccessory own = piece(5, 1);
    own.equip_unit = 17;
    own.equip_class_flag = 1 << 1;
    EXPECT_EQ(list.GetEquipLimit(own), GM::cLocalize::GetUnitName(17));
    EXPECT_FALSE(list.IsEquipLimit(own));
    own.equip_unit = 9;
    EXPECT_TRUE(list.IsEquipLimit(own));
}

// Free stock, then this unit's pieces from the opened slot on, then the other wearers.
TEST_F(EquipList, TheGridCountsEachPieceForTheOpenedSlot) {
    mbUI_EquipList& list = *make();
    auto pieces = std::make_shared<Network::cAbleEquipAccessoryList>();
    pieces->accessory_list = {piece(5, 1, {17}), piece(6, 0, {21, 24})};
    list.m_AccList = pieces;
    list.m_MyAccList = {0, 0, 5, 5};

    list.m_AccSlotNum = 2;
    list.SetShow(true);
    EXPECT_EQ(list.m_EndItem, 6);  // 1 free + 2 mine + 1 other, then 2 others
    std::vector<Kind> kinds;
    for (int n = 0; n < list.m_EndItem; ++n) kinds.push_back(list.EntryAt(n)->kind);
    EXPECT_EQ(kinds,
              (std::vector<Kind>{Kind::Free, Kind::Mine, Kind::Mine, Kind::Other, Kind::Other, Kind::Other}));
    EXPECT_EQ(list.EntryAt(3)->wearer, 17);
    EXPECT_EQ(list.EntryAt(5)->wearer, 24);
    EXPECT_EQ(list.EntryAt(5)->first, 4);
    EXPECT_FALSE(list.EntryAt(6).has_value());

    list.m_AccSlotNum = 3;
    list.SetShow(true);
    EXPECT_EQ(list.m_EndItem, 5);
    EXPECT_EQ(list.MineCount(5), 1);

    // The weapon and guard slots count only themselves.
    list.m_MyAccList = {5, 0, 5, 5};
    list.m_AccSlotNum = 0;
    EXPECT_EQ(list.MineCount(5), 1);
    list.m_AccSlotNum = 1;
    EXPECT_EQ(list.MineCount(5), 0);
}

TEST_F(EquipList, TheChosenValuesAreMarkedAgainstTheWornOnes) {
    EXPECT_EQ(mbUI_EquipList::GetUpDownText(1500, 1200), "<color=#ff3446ff>1200 <size=15>▼</size></color>");
    EXPECT_EQ(mbUI_EquipList::GetUpDownText(0, 300), "<color=#47fffeff>300 <size=15>▲</size></color>");
    EXPECT_EQ(mbUI_EquipList::GetUpDownText(1.5f, 1.5f), "1.5");
}

TEST_F(EquipList, ThePartyCostStopsAtTheFirstEmptySlot) {
    Network::cUserUnitList units;
    for (auto [id, cost] : {std::pair{1, 10}, {2, 8}, {3, 13}}) {
        Network::cUnitData unit;
        unit.unit_id = id;
        unit.cost = cost;
        units.unit_list.push_back(unit);
    }
    EXPECT_EQ(UI::cPartyCost::Sum({1, 2, -1, -1}, &units), 18);
    EXPECT_EQ(UI::cPartyCost::Sum({1, 2, -1, 3}, &units), 18);
    EXPECT_EQ(UI::cPartyCost::Sum({-1, 2, 3, 1}, &units), 0);
    // The unit whose record changed counts its new cost.
    EXPECT_EQ(UI::cPartyCost::Sum({1, 2, -1, -1}, &units, 2, 13), 23);
}

// After a rarity up the shown unit's new cost counts, even before the unit list holds it; a party
// whose first slot is empty costs nothing.
TEST_F(EquipList, TheGrowthWindowWarnsOfAPartyOverItsCost) {
    auto& session = Sys::cGlobalValue::instance();
    auto parties = std::make_shared<Network::cPartyList>();
    parties->party_list.resize(1);
    parties->party_list[0].SetUnitId(0, 1);
    parties->party_list[0].SetUnitId(1, 2);
    parties->party_list[0].SetUnitId(2, -1);
    parties->party_list[0].SetUnitId(3, -1);
    session.partyList = parties;
    session.setPartyId(0);
    session.unitList = std::make_shared<Network::cUserUnitList>();
    for (auto [id, cost] : {std::pair{1, 10}, {2, 8}}) {
        Network::cUnitData unit;
        unit.unit_id = id;
        unit.cost = cost;
        session.unitList->unit_list.push_back(unit);
    }
    auto user = std::make_shared<Network::cUserInfo>();
    user->party_cost = 20;
    session.setUserInfo(user);

    Ref<View::mbWindow_UnitDetail> window =
        GameObject::create("WINDOW_UnitDetail")->addComponent<View::mbWindow_UnitDetail>();
    auto shown = std::make_shared<Network::cUnitData>(session.unitList->unit_list[1]);
    View::mbWindow_UnitDetail::m_Unit = shown;
    shown->cost = 13;
    EXPECT_TRUE(window->CheckCostOver());
    // The warning keeps the back key from the player until it closes.
    window->m_BackButton = true;
    window->CostOver();
    EXPECT_FALSE(window->m_BackButton);
    shown->cost = 9;
    EXPECT_FALSE(window->CheckCostOver());
    parties->party_list[0].SetUnitId(0, -1);
    shown->cost = 99;
    EXPECT_FALSE(window->CheckCostOver());

    View::mbWindow_UnitDetail::m_Unit = nullptr;
    session.partyList = nullptr;
    session.unitList = nullptr;
    session.setUserInfo(nullptr);
}

// The warning's confirm button gives the back key back, and a refused equip, replace, removal or
// change of wearer closes the loading window and forgets the wearer.
TEST_F(EquipList, TheGrowthWindowIsUsableAfterTheWarningAndARefusedChange) {
    Ref<View::mbWindowController> windows =
        GameObject::create("ViewController")->addComponent<View::mbWindowController>();
    std::shared_ptr<GameObject> loading = GameObject::createTemplate("WINDOW_Loading");
    windows->m_loadingPrefab = Ref<GameObject>(loading.get());
    std::shared_ptr<GameObject> common = GameObject::createTemplate("WINDOW_Common");
    common->addComponent<View::mbWindow_CommonDialog>();
    Ref<View::mbWindow_UnitDetail> window =
        GameObject::create("WINDOW_UnitDetail")->addComponent<View::mbWindow_UnitDetail>();
    window->m_WindowsObj = {Ref<GameObject>(common.get())};
    windows->setWindowObj(Ref<GameObject>(&window->gameObject()));

    auto& session = Sys::cGlobalValue::instance();
    auto parties = std::make_shared<Network::cPartyList>();
    parties->party_list.resize(1);
    parties->party_list[0].SetUnitId(0, 1);
    parties->party_list[0].SetUnitId(1, -1);
    session.partyList = parties;
    session.setPartyId(0);
    session.unitList = std::make_shared<Network::cUserUnitList>();
    Network::cUnitData member;
    member.unit_id = 1;
    member.cost = 10;
    session.unitList->unit_list.push_back(member);
    auto user = std::make_shared<Network::cUserInfo>();
    user->party_cost = 20;
    session.setUserInfo(user);
    for (int i = 0; i < 10; ++i) step();
    ASSERT_TRUE(window->m_BackButton);
    // The unit after its rarity up costs 25.
    auto shown = std::make_shared<Network::cUnitData>(member);
    shown->cost = 25;
    View::mbWindow_UnitDetail::m_Unit = shown;

    window->CostOver();
    Ref<GameObject> dialog = windows->windowObj();
    ASSERT_TRUE(dialog && dialog->getComponent<View::mbWindow_CommonDialog>());
    EXPECT_FALSE(window->m_BackButton);
    dialog->getComponent<View::mbWindow_CommonDialog>()->OnClick_OK();
    for (int i = 0; i < 120 && !window->m_BackButton; ++i) step();
    EXPECT_TRUE(window->m_BackButton);
    EXPECT_FALSE(window->m_IsOpenCommon);
    // The dialog that its own OK closed stays closed: the window's step back does not open it again.
    for (int i = 0; i < 30; ++i) step();
    EXPECT_FALSE(dialog->activeSelf());

    using Failed = void (View::mbWindow_UnitDetail::*)(int);
    for (Failed failed : {&View::mbWindow_UnitDetail::onFailedAddUnitAccessory,
                          &View::mbWindow_UnitDetail::onFailedChangeUnitAccessory,
                          &View::mbWindow_UnitDetail::onFailedRemoveUnitAccessory,
                          &View::mbWindow_UnitDetail::onFailedSwapUnitAccessory}) {
        window->m_ChangeUnitId = 17;
        windows->OpenLoading(&window->gameObject(), nullptr);
        ASSERT_TRUE(windows->IsOpenLoading());
        (window.get()->*failed)(5);
        EXPECT_FALSE(windows->IsOpenLoading());
        EXPECT_EQ(window->m_ChangeUnitId, -1);
    }

    View::mbWindow_UnitDetail::m_Unit = nullptr;
    session.partyList = nullptr;
    session.unitList = nullptr;
    session.setUserInfo(nullptr);
}

// Both detail windows answer the older accessory listener without sending its requests: a success
// changes nothing, a failure is logged.
TEST_F(EquipList, TheAccessoryRepliesNoWindowAsksForOnlyLog) {
    Ref<View::mbWindow_UnitDetail> growth =
        GameObject::create("WINDOW_UnitDetail")->addComponent<View::mbWindow_UnitDetail>();
    Ref<View::mbWindow_UnitDetail2> detail =
        GameObject::create("WINDOW_UnitDetail2")->addComponent<View::mbWindow_UnitDetail2>();
    const std::string refused = Network::cErrorCode::GetErrorInfo(5);
    for (Network::iAccessoryListener* listener : {static_cast<Network::iAccessoryListener*>(growth.get()),
                                                  static_cast<Network::iAccessoryListener*>(detail.get())}) {
        listener->onSuccessAddAccessory(nullptr);
        listener->onSuccessComposeAccessory(nullptr);
        listener->onSuccessEquipAccessory(nullptr);
        listener->onSuccessDebug(nullptr);
        listener->onSuccessDebugEffect(nullptr);
        for (auto failed :
             {&Network::iAccessoryListener::onFailedAddAccessory,
              &Network::iAccessoryListener::onFailedComposeAccessory,
              &Network::iAccessoryListener::onFailedEquipAccessory,
              &Network::iAccessoryListener::onFailedDebug, &Network::iAccessoryListener::onFailedDebugEffect,
              &Network::iAccessoryListener::onFailedGetAccessory}) {
            const size_t before = logs.text().size();
            (listener->*failed)(5);
            EXPECT_NE(logs.text().find(refused, before), std::string::npos);
        }
    }
    growth->onSuccessGetAccessory(nullptr);
    EXPECT_EQ(growth->m_ChangeUnitId, -1);
    EXPECT_EQ(growth->m_SelectSlot, -1);
}

}  // namespace
}  // namespace Braxo::Testing
