// The accessory panel against the real local server: which of its buttons a worn or unworn piece
// allows, the recipe's widgets with the make button, the stages that drop the accessory or a material
// (playable ones first), and the drop-stage button's rules by quest category.
#include "content/localization.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game_client_fixture.h"
#include "screens/shop/ui_acc_detail.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/records/unit_records.h"
#include "server/server_time.h"

namespace Braxo::Local::Testing {
namespace {

using GM::eStageCategory;
using Network::cAccessoryComposeMaterial;
using Network::cAccessoryStatus;
using Network::cItemDropStageInfo;
using UI::mbUI_AccDetail;
using UI::mbUI_AccMaterialIcon;
using UI::mbUI_ItemDropStageBtn;

// The armour owned from the start, and the shard its recipe takes.
constexpr int64_t kOwnedArmour = 1;
constexpr int64_t kArmourShard = 2;

// Makes a child object that carries one Text and hands that Text back, so a test can wire it
// straight into a component's public field. The object itself is held by the parent's tree and
// goes with the parent.
Ref<Text> textUnder(GameObject& parent, const std::string& name) {
    return GameObject::create(name, &parent.transform())->addComponent<Text>();
}

// A drop-stage button as the panel's template has it: a button with its four texts.
Ref<mbUI_ItemDropStageBtn> stageButton(Transform* parent, const std::string& name = "Stage") {
    auto object = GameObject::create(name, parent);
    object->addComponent<Button>();
    auto button = object->addComponent<mbUI_ItemDropStageBtn>();
    button->m_StageName = textUnder(*object, "Name");
    button->m_StageType = textUnder(*object, "Quest");
    button->m_Memo = textUnder(*object, "Memo");
    // The difficulty text sits one level deeper than the other three, under a plate of its own, so
    // hiding the text and hiding its plate are two different things here.
    auto plate = GameObject::create("DifficultyBack", &object->transform());
    button->m_Difficulty = textUnder(*plate, "Difficulty");
    return button;
}

// Builds the panel by hand instead of loading a baked window: SetUp wires the panel's public
// fields to plain objects, the tests call the panel's methods directly, and the results are read
// back from those same widgets. Requests the panel makes are answered over later frames, so tests
// that depend on them step until the widgets change.
class AccDetail : public GameClientTest {
  protected:
    void SetUp() override {
        GameClientTest::SetUp();
        // The table is comma-separated text whose header names the language column, and
        // setLanguage must be given that same name. In the last row the doubled backslash leaves a
        // backslash and an n in the loaded text; the panel is expected to show them as a real line
        // break, with the price in place of {0}.
        Sys::cLocalization::table().load(
            "Key,English\nAccessoryName_0001,Ember Mail\nAccessoryEffect_0002,Damage cut\n"
            "UnitDetail_AccDetailInfinityMemo,From floor {0}\nStageName_1001001001,Greenreach 1\n"
            "StageName_6001001000,Boss level {0}\nAccDetail_PurchaseGem,Buy for\\n{0}\n");
        Sys::cLocalization::setLanguage("English");
        root = GameObject::create("Panel");
        panel = root->addComponent<mbUI_AccDetail>();
        for (const char* name : {"Make", "Buy", "Equip"}) {
            auto button = GameObject::create(name, &root->transform())->addComponent<Button>();
            if (std::string(name) == "Make") panel->m_CreateMatsBtn = button;
            if (std::string(name) == "Buy") panel->m_CreateGemBtn = button;
            if (std::string(name) == "Equip") panel->m_EquipeBtn = button;
        }
        panel->m_AccName = {textUnder(*root, "Name")};
        panel->m_Count = textUnder(*root, "Count");
        panel->m_PurchaseGem = textUnder(*root, "Gem");
        panel->m_EffValue = textUnder(*root, "Value");
        auto materials = GameObject::create("Materials", &root->transform());
        panel->m_MaterialBtnParent = materials;
        // Six widgets are more than the recipe in these tests needs, so the unused ones can be
        // checked to be hidden.
        for (int i = 0; i < 6; ++i) {
            auto widget = GameObject::create("M" + std::to_string(i), &materials->transform());
            auto icon = widget->addComponent<mbUI_AccMaterialIcon>();
            icon->m_Count = textUnder(*widget, "Held");
            icon->m_NeedCount = textUnder(*widget, "Need");
        }
        auto list = GameObject::create("List", &root->transform());
        panel->m_NoneStageInfo = textUnder(*list, "NoStage");
        // The template row must stand under the list, because shownStages finds the list as the
        // parent of m_GetStage. It is made inactive so that it is not counted among the shown
        // stages.
        auto row = stageButton(&list->transform());
        row->gameObject().setActive(false);
        panel->m_GetStage = Ref<GameObject>(&row->gameObject());
    }
    // The panel is destroyed and settled before the base class tears down, so it goes while the
    // client it was built on still stands.
    void TearDown() override {
        destroy(root);
        settle();
        GameClientTest::TearDown();
    }
    // A record that passes every condition for the three buttons: price 50, can_equip set, and
    // is_equiped left at its default. Each test then changes just the field it is about. The
    // effect is DamagePrevent, which decides the entry of a unit's equip_correct that the panel
    // shows.
    cAccessoryStatus armour(std::vector<cAccessoryComposeMaterial> materials = {}) {
        cAccessoryStatus acc;
        acc.accessory_id = kOwnedArmour;
        acc.rarity = GM::eRarity::_2;
        acc.accessory_count = 1;
        acc.effect = GM::eAccessoryEffect::DamagePrevent;
        acc.purchase_gem = 50;
        acc.can_equip = true;
        acc.materials = std::move(materials);
        return acc;
    }
    // The shown drop-stage buttons, in their order under the list.
    std::vector<mbUI_ItemDropStageBtn*> shownStages() {
        // Inactive children are skipped, which leaves out the template row, and so are children
        // without the button component, such as the note. The pointers are raw and hold only while
        // those buttons stand, so they are taken again after the list is rebuilt.
        std::vector<mbUI_ItemDropStageBtn*> out;
        for (Transform* child : panel->m_GetStage->transform().parent()->children())
            if (child->gameObject().activeSelf())
                if (auto b = child->gameObject().getComponent<mbUI_ItemDropStageBtn>())
                    out.push_back(b.get());
        return out;
    }

    Ref<GameObject> root;
    Ref<mbUI_AccDetail> panel;
};

TEST_F(AccDetail, AWornPieceAllowsNoneOfTheThreeButtons) {
    // Each row differs from the second in one field, which shows what that field governs: worn
    // turns off all three buttons, canEquip only the equip button, and a price of 100000 only the
    // gem button. The same panel goes through all rows, so a button turned off by the first row
    // has to come on again in the second.
    struct Case {
        bool worn;
        bool canEquip;
        int purchaseGem;
        bool make, buy, equip;
    } cases[] = {
        {true, true, 50, false, false, false},
        {false, true, 50, true, true, true},
        {false, false, 50, true, true, false},
        {false, true, 100000, true, false, true},  // more gems than the user holds
    };
    for (const Case& c : cases) {
        cAccessoryStatus acc = armour();
        acc.is_equiped = c.worn;
        acc.can_equip = c.canEquip;
        acc.purchase_gem = static_cast<uint32_t>(c.purchaseGem);
        panel->SetDetailDisplay(&acc, nullptr);
        EXPECT_EQ(panel->m_CreateMatsBtn->interactable(), c.make) << c.worn << c.purchaseGem;
        EXPECT_EQ(panel->m_CreateGemBtn->interactable(), c.buy) << c.worn << c.purchaseGem;
        EXPECT_EQ(panel->m_EquipeBtn->interactable(), c.equip) << c.worn << c.canEquip;
    }
    // The panel still shows the last row, so the price reads 100000 although the gem button is
    // off: a price out of reach is displayed all the same.
    EXPECT_EQ(panel->m_AccName[0]->text(), "Ember Mail");
    EXPECT_EQ(panel->m_PurchaseGem->text(), "Buy for\n100000");

    // The effect's value is the unit's own for the accessory's effect.
    Network::cUnitData unit;
    // The entry for another effect comes first on purpose. Taking the first entry would show 3,
    // while matching on the accessory's effect finds the second and shows 12.5 with a percent
    // sign.
    auto other = std::make_shared<Network::cEquipEffectParam>();
    other->effect = GM::eAccessoryEffect::AttackAdd;
    other->value = 3;
    auto same = std::make_shared<Network::cEquipEffectParam>();
    same->effect = GM::eAccessoryEffect::DamagePrevent;
    same->value = 12.5f;
    unit.equip_correct = {other, same};
    cAccessoryStatus acc = armour();
    panel->SetDetailDisplay(&acc, &unit);
    EXPECT_EQ(panel->m_EffValue->text(), "12.5%");
    panel->SetDetailDisplay(nullptr, &unit);  // without a record nothing changes
    EXPECT_EQ(panel->m_EffValue->text(), "12.5%");
}

TEST_F(AccDetail, ARecipeShowsOneWidgetAMaterialAndAShortOneStopsTheMaking) {
    // Each material gives its id, the count held and the count needed: 3 of 3 is enough, 1 of 2 is
    // short, 5 of 1 is more than enough. The single short one is what keeps the make button off.
    cAccessoryStatus acc = armour({{kArmourShard, 3, 3}, {3, 1, 2}, {4, 5, 1}});
    panel->SetCreateDisplay(&acc);
    auto& widgets = panel->m_MaterialBtnParent->transform();
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(widgets.child(i).gameObject().activeSelf(), i < 3) << i;
    auto second = widgets.child(1).gameObject().getComponent<mbUI_AccMaterialIcon>();
    EXPECT_FALSE(second->IsEnoughMaterial());
    EXPECT_EQ(second->m_Count->text(), "1");
    EXPECT_EQ(second->m_NeedCount->text(), "2");
    EXPECT_FALSE(panel->m_CreateMatsBtn->interactable());

    // Holding 2 of 2 is enough, since the need is met by an equal count. The display has to be set
    // again after the record changes, and being worn then turns the button off even with all
    // materials at hand.
    acc.materials[1].item_count = 2;
    panel->SetCreateDisplay(&acc);
    EXPECT_TRUE(panel->m_CreateMatsBtn->interactable());
    acc.is_equiped = true;
    panel->SetCreateDisplay(&acc);
    EXPECT_FALSE(panel->m_CreateMatsBtn->interactable());
}

TEST_F(AccDetail, TheStagesOfTheAccessoryOrOfAPickedMaterialComeFromTheServer) {
    // The session's stage list is emptied first, so that finding it filled later proves the panel
    // fetched it itself.
    Sys::cGlobalValue::instance().adventureStageList.reset();
    cAccessoryStatus acc = armour({{kArmourShard, 3, 3}});
    panel->SetCreateDisplay(&acc);
    // Nothing drops the armour itself: the note says so.
    ASSERT_TRUE(stepUntil([&] { return panel->m_NoneStageInfo->gameObject().activeSelf(); }));
    EXPECT_TRUE(shownStages().empty());
    EXPECT_TRUE(Sys::cGlobalValue::instance().adventureStageList);  // asked for on the way

    // The shard drops on several stages; the playable ones stand first.
    panel->SetSelectHistory(0);
    // Picking a material hides the note at once, before the answer arrives, so the wait that
    // follows looks for buttons and not for the note.
    EXPECT_FALSE(panel->m_NoneStageInfo->gameObject().activeSelf());
    ASSERT_TRUE(stepUntil([&] { return shownStages().size() > 1; }));
    settle();
    auto stages = shownStages();
    // Once a locked stage has been met, a playable one after it fails: playable, playable, locked
    // passes, while playable, locked, playable fails at the third.
    bool lockedSeen = false;
    for (auto* stage : stages) {
        if (!stage->IsPlayStage()) lockedSeen = true;
        EXPECT_FALSE(lockedSeen && stage->IsPlayStage()) << stage->m_StageId;
    }
    EXPECT_EQ(stages.front()->m_StageId, 1001001001);
    EXPECT_EQ(stages.front()->m_StageName->text(), "Greenreach 1");
    stages.front()->SelectStage();
    EXPECT_EQ(Sys::cGlobalValue::instance().getStageId(), 1001001001);

    // Back to the accessory's own: its stages again, and none.
    panel->BackToHistory(true);
    ASSERT_TRUE(stepUntil([&] { return panel->m_NoneStageInfo->gameObject().activeSelf(); }));
    EXPECT_TRUE(shownStages().empty());
}

TEST_F(AccDetail, ADropStageButtonFollowsTheRulesOfItsQuest) {
    auto holder = GameObject::create("Holder");
    // A point-ranking stage whose boss levels are 10, 20 and 30, while the event allows up to 20.
    const int64_t ranking = static_cast<int64_t>(eStageCategory::Ranking) * 1000000000LL + 1001000;
    cItemDropStageInfo stage;
    stage.stage_id = ranking;
    stage.end_date = "9999-12-31 00:00:00";
    for (int64_t level : {10, 20, 30}) {
        auto button = stageButton(&holder->transform());
        // The last three arguments are the check points, the boss level and the highest level
        // allowed. The limit is inclusive: with 20 allowed, levels 10 and 20 can be played and 30
        // cannot.
        button->SetDisplay(stage, {}, level, 20);
        EXPECT_EQ(button->IsPlayStage(), level <= 20) << level;
        EXPECT_EQ(button->m_StageName->text(), "Boss level " + std::to_string(level));
    }
    stage.end_date = "2000-01-01 00:00:00";  // the event is over
    auto over = stageButton(&holder->transform());
    // Level 10 is within the allowed 20, so only the end date can lock this button. Selecting it
    // still puts its boss level into the session.
    over->SetDisplay(stage, {}, 10, 20);
    EXPECT_FALSE(over->IsPlayStage());
    over->SelectStage();
    EXPECT_EQ(Sys::cGlobalValue::instance().pointRankingBossLevel, 10);

    // An endless floor at 25 with check points 1, 10, 20 and 30 is played from floor 20.
    cItemDropStageInfo floor;
    // The floor stands in the thousands of the stage id: floor 25 ends the id in 1025002.
    // Selecting the stage swaps in the highest check point not above 25, which is 20, and keeps
    // the rest, so the chosen id ends in 1020002.
    floor.stage_id =
        static_cast<int64_t>(eStageCategory::InfiniteTry) * 1000000000LL + 1000000 + 25 * 1000 + 2;
    auto endless = stageButton(&holder->transform());
    endless->SetDisplay(floor, {1, 10, 20, 30}, 0, 0);
    EXPECT_EQ(endless->m_Memo->text(), "From floor 20");
    EXPECT_FALSE(endless->m_Difficulty->gameObject().activeSelf());
    endless->SelectStage();
    EXPECT_EQ(Sys::cGlobalValue::instance().getStageId(),
              static_cast<int64_t>(eStageCategory::InfiniteTry) * 1000000000LL + 1000000 + 20 * 1000 + 2);
    // With no check points, or with a floor below the first of them, play starts from floor 1.
    EXPECT_EQ(mbUI_ItemDropStageBtn::CheckPointFloor({}, 25), 1);
    EXPECT_EQ(mbUI_ItemDropStageBtn::CheckPointFloor({10, 20}, 5), 1);
}

TEST_F(AccDetail, TheEventRepliesGiveWhatTheStagesWaitForAndAFailureLeavesAStandIn) {
    // An endless event's check points, and its loop length for the session.
    auto endless = std::make_shared<Network::cInfiniteEventInfo>();
    endless->check_point_list = {1, 10, 20};
    endless->loop_floor_count = 30;
    // The reply handlers are called directly, so failures and empty answers can be produced at
    // will. The check points stay in the panel, while the loop length goes to the session's global
    // values.
    panel->onSuccessGetInfiniteEventInfo(endless);
    EXPECT_EQ(panel->m_InfinityCheckPointList, (std::vector<int64_t>{1, 10, 20}));
    EXPECT_EQ(Sys::cGlobalValue::instance().infiniteTryMaxLoopFloor, 30);
    // A failed or empty answer leaves the first floor, so that the list goes on.
    panel->onFailedGetInfiniteEventInfo(Network::cErrorCode::Error_Unknown);
    EXPECT_EQ(panel->m_InfinityCheckPointList, (std::vector<int64_t>{1}));
    panel->onSuccessGetInfiniteEventInfo(nullptr);
    EXPECT_EQ(panel->m_InfinityCheckPointList, (std::vector<int64_t>{1}));

    auto ranking = std::make_shared<Network::cPointRankingEventInfo>();
    ranking->boss_max_level = 30;
    ranking->current_boss_max_level = 19;
    panel->onSuccessGetPointRankingEventInfo(ranking);
    ASSERT_TRUE(panel->m_PointRankingInfo);
    // A current level of 19 out of 30 opens level 20, one above the current one.
    EXPECT_EQ(panel->m_PointRankingInfo->getBossMaxLevel(), 20);
    // A failure replaces the earlier ranking info with an object whose maximum is 0; it neither
    // keeps the 30 nor leaves a null.
    panel->onFailedGetPointRankingEventInfo(Network::cErrorCode::Error_Unknown);
    ASSERT_TRUE(panel->m_PointRankingInfo);
    EXPECT_EQ(panel->m_PointRankingInfo->boss_max_level, 0);

    // The other failures leave what was there.
    panel->onSuccessGetDailyStageList(std::make_shared<Network::cDailyStageList>());
    panel->onFailedGetDailyStageList(Network::cErrorCode::Error_Unknown);
    EXPECT_TRUE(panel->m_DailyStageList);
    auto adventure = std::make_shared<Network::cStageInfoList>();
    Sys::cGlobalValue::instance().adventureStageList = adventure;
    panel->onSuccessGetStageList(nullptr);
    panel->onFailedGetStageList(Network::cErrorCode::Error_Unknown);
    // The shared pointers are compared, so the list must be the very same object: an empty success
    // and a failure both leave it in place.
    EXPECT_EQ(Sys::cGlobalValue::instance().adventureStageList, adventure);
    panel->onFailedGetItemDropStageList(Network::cErrorCode::Error_Unknown);
    EXPECT_FALSE(panel->m_IsGetItemDropStageList);
    // Nothing is expected of these four calls beyond returning normally when given a null answer
    // or an error.
    panel->onSuccessGetInfiniteAllRewardList(nullptr);
    panel->onFailedGetInfiniteAllRewardList(Network::cErrorCode::Error_Unknown);
    panel->onSuccessGetDailyPointRankingInfo(nullptr);
    panel->onFailedGetDailyPointRankingInfo(Network::cErrorCode::Error_Unknown);
}

}  // namespace
}  // namespace Braxo::Local::Testing
