// The party screens' rules worked by hand: cost against the party cost, packing on save, the
// wrap of the party index, party-skill overlap and precedence and the overlap window's cards, the
// card's stars and number, the pager's glide, OK after a failed save, and a model loaded for a
// party switched away.
#include "content/resources.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/swipe_scroller.h"
#include "screens/units/confirm_party_skill.h"
#include "screens/units/element_color.h"
#include "screens/units/grid_cells.h"
#include "screens/units/party_scroll.h"
#include "screens/units/unit_info.h"
#include "screens/units/view_party_formation.h"
#include "server/global_value.h"
#include "server/records/unit_records.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

using Network::cPassiveSkillData;
using Network::cUnitData;
using View::mbView_PartyFormation;
using View::mbWindow_ConfirmPartySkill;

Network::cUserUnitList owned(std::initializer_list<std::pair<int64_t, int>> costs) {
    Network::cUserUnitList list;
    for (auto [id, cost] : costs) {
        cUnitData u;
        u.unit_id = id;
        u.cost = cost;
        list.unit_list.push_back(u);
    }
    return list;
}

TEST(PartyRules, TheCostSumsTheFilledSlotsAndEqualToTheLimitIsWithinIt) {
    auto units = owned({{1, 8}, {17, 8}, {34, 8}, {9, 8}, {4, 10}});
    EXPECT_EQ(mbView_PartyFormation::PartyCost({1, 17, 34, 9}, &units), 32);
    EXPECT_EQ(mbView_PartyFormation::PartyCost({1, -1, 77, 0}, &units), 8);  // empty and unowned add nothing
    EXPECT_FALSE(mbView_PartyFormation::IsOverCost(32, 32));
    EXPECT_TRUE(
        mbView_PartyFormation::IsOverCost(mbView_PartyFormation::PartyCost({1, 17, 34, 4}, &units), 32));
}

TEST(PartyRules, SavingPacksTheFilledSlotsToTheFrontInTheirOrder) {
    using S = mbView_PartyFormation::Slots;
    EXPECT_EQ(mbView_PartyFormation::Packed(S{-1, 5, -1, 7}), (S{5, 7, -1, -1}));
    EXPECT_EQ(mbView_PartyFormation::Packed(S{3, 4, 5, 6}), (S{3, 4, 5, 6}));
    EXPECT_EQ(mbView_PartyFormation::Packed(S{-1, -1, -1, 2}), (S{2, -1, -1, -1}));
}

TEST(PartyRules, ThePartyIndexWrapsBothWays) {
    EXPECT_EQ(mbView_PartyFormation::WrapParty(5, 5), 0);
    EXPECT_EQ(mbView_PartyFormation::WrapParty(-1, 5), 4);
    EXPECT_EQ(mbView_PartyFormation::WrapParty(2, 5), 2);
}

cUnitData withPassives(int64_t id, std::vector<int> types, int priority, int64_t skillLevel) {
    cUnitData u;
    u.unit_id = id;
    u.skill_level = skillLevel;
    for (int t : types) {
        cPassiveSkillData p;
        p.type_id = static_cast<GM::ePassiveSkill>(t);
        p.effect_priority = static_cast<GM::eEffectPriority>(priority);
        u.passive_skills.push_back(p);
    }
    return u;
}

TEST(PartySkills, OverlapIsASharedPassiveTypeOrTheSameSpecialSpecType) {
    cUnitData a = withPassives(1, {10, 20}, 2, 1), b = withPassives(2, {30, 20}, 1, 1),
              c = withPassives(3, {40}, 1, 1);
    EXPECT_TRUE(mbWindow_ConfirmPartySkill::IsOverlap(&a, &b));
    EXPECT_FALSE(mbWindow_ConfirmPartySkill::IsOverlap(&a, &c));
    EXPECT_FALSE(mbWindow_ConfirmPartySkill::IsOverlap(&a, &a));
    cUnitData s1 = withPassives(4, {10}, 1, 1), s2 = withPassives(5, {10}, 1, 1);
    s1.spec = s2.spec = static_cast<GM::eSpecialSpec>(1);
    s1.spec_info = std::make_shared<GM::cSpecialSpecData>();
    s2.spec_info = std::make_shared<GM::cSpecialSpecData>();
    s1.spec_info->typeId = s2.spec_info->typeId = static_cast<GM::eSpecialSpec>(7);
    EXPECT_TRUE(mbWindow_ConfirmPartySkill::IsOverlap(&s1, &s2));
    EXPECT_FALSE(mbWindow_ConfirmPartySkill::IsOverlap(&s1, &a));  // a spec never overlaps a passive skill
}

TEST(PartySkills, PrecedenceThenSkillLevelThenTheEarlierSlotTakesEffect) {
    cUnitData big = withPassives(1, {20}, 3, 1), middle = withPassives(2, {20}, 2, 9);
    EXPECT_TRUE(mbWindow_ConfirmPartySkill::IsOnSkill(big, middle, 3, 0));
    EXPECT_FALSE(mbWindow_ConfirmPartySkill::IsOnSkill(middle, big, 0, 3));
    cUnitData high = withPassives(3, {20}, 2, 5), low = withPassives(4, {20}, 2, 4);
    EXPECT_TRUE(mbWindow_ConfirmPartySkill::IsOnSkill(high, low, 2, 1));
    cUnitData tie1 = withPassives(5, {20}, 2, 4), tie2 = withPassives(6, {20}, 2, 4);
    EXPECT_TRUE(mbWindow_ConfirmPartySkill::IsOnSkill(tie1, tie2, 1, 3));
    EXPECT_FALSE(mbWindow_ConfirmPartySkill::IsOnSkill(tie2, tie1, 3, 1));
    cUnitData alone = withPassives(7, {99}, 1, 1);
    EXPECT_TRUE(mbWindow_ConfirmPartySkill::IsOnSkill(alone, big, 3, 0));  // no overlap: always on
}

TEST(UnitCard, TheLongNameBreaksAtItsFirstCommaAndTheSkillNameBeforeItsBracket) {
    // "【" at position 7 with "】" after 8 breaks; at position 8 it does not.
    EXPECT_EQ(UI::mbUI_UnitInfo::BrokenLine("abcdefg【skill】", 8),
              std::optional<std::string>("abcdefg\n【skill】"));
    EXPECT_EQ(UI::mbUI_UnitInfo::BrokenLine("abcdefgh【skill】", 8), std::nullopt);
    EXPECT_EQ(UI::mbUI_UnitInfo::BrokenLine("plain", 8), std::nullopt);
    EXPECT_EQ(UI::mbUI_UnitInfo::FrameSpriteName(0), "thumbnail19");
    EXPECT_EQ(UI::mbUI_UnitInfo::FrameSpriteName(3), "Info160");
    EXPECT_EQ(UI::mbUI_UnitInfo::FrameSpriteName(5), "thumbnail19");
}

class UnitWidgets : public SessionStateTest {};

// A card refilled with a lower rarity shows its stars again and hides the number.
TEST_F(UnitWidgets, TheCardSetsStarsAndTheNumberOnEveryFill) {
    auto card = GameObject::create("Card");
    auto stars = GameObject::create("Stars", &card->transform());
    auto info = card->addComponent<UI::mbUI_UnitInfo>();
    for (int i = 0; i < 6; ++i)
        info->m_unitRarity.push_back(GameObject::create("S", &stars->transform())->addComponent<Picture>());
    info->m_UnitOverRarity = GameObject::create("Over", &card->transform());
    auto number = GameObject::create("Number", &info->m_UnitOverRarity->transform())->addComponent<Text>();
    info->setRarity(7);
    EXPECT_FALSE(stars->activeSelf());
    EXPECT_TRUE(info->m_UnitOverRarity->activeSelf());
    EXPECT_EQ(number->text(), "7");
    info->setRarity(4);
    EXPECT_TRUE(stars->activeSelf());
    EXPECT_FALSE(info->m_UnitOverRarity->activeSelf());
    int shown = 0;
    for (auto& star : info->m_unitRarity) shown += star->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 4);
}

// Back from the growth window the grid is re-sorted in place: the cards go on from the old first
// unit's old place, filled from the new list even when that list is longer than the old one.
TEST_F(UnitWidgets, ARefillAfterAReSortReadsTheNewList) {
    auto gridObject = GameObject::create("Grid");
    auto grid = gridObject->addComponent<View::mbGridScrollControl>();
    auto content = GameObject::create("Content", &gridObject->transform());
    grid->m_Transform = content->addComponent<RectTransform>();
    auto oldList = owned({{5, 1}, {6, 1}});
    auto list = std::make_shared<Network::cUserUnitList>(oldList);
    for (int i = 0; i < 3; ++i) {
        auto card = GameObject::create("Cell", &content->transform())->addComponent<UI::mbUI_UnitInfo>();
        card->setUnitParameter(&list->unit_list[1]);  // the first card shows unit 6
    }
    std::shared_ptr<Network::cUserUnitList> kept = list;  // the old list outlives the re-sort
    std::vector<std::pair<int, int64_t>> filled;
    View::refillSortedCards(
        grid.get(), list,
        [&] { list = std::make_shared<Network::cUserUnitList>(owned({{7, 1}, {6, 1}, {8, 1}, {9, 1}})); },
        [&](UI::mbUI_UnitInfo&, int index) {
            filled.emplace_back(index, list->unit_list[static_cast<size_t>(index)].unit_id);
        });
    EXPECT_EQ(filled, (std::vector<std::pair<int, int64_t>>{{1, 6}, {2, 8}, {3, 9}}));
}

TEST_F(UnitWidgets, TheElementColoursAreWhitePastTheTable) {
    auto colours = GameObject::create("Colours")->addComponent<UI::mbUI_ElementColor>();
    colours->m_LongNameBGTextColor = {Color::white(), Color::red()};
    EXPECT_EQ(colours->GetLongNameBGTextColor(1), Color::red());
    EXPECT_EQ(colours->GetLongNameBGTextColor(2), Color::white());
    EXPECT_EQ(colours->GetLongNameBGTextColor(-1), Color::white());
}

TEST(UnitSwipe, ASwipeTurnsFiveDegreesAgainstItsDirectionAndNothingWithinTheDistance) {
    Vector2 press{100, 100};
    EXPECT_EQ(UI::mbUI_SwipeUnit::TurnOf(press, press, {100.05f, 100}, 0.1f), 0);
    EXPECT_EQ(UI::mbUI_SwipeUnit::TurnOf(press, {110, 100}, {120, 100}, 0.1f), -5);
    EXPECT_EQ(UI::mbUI_SwipeUnit::TurnOf(press, {110, 100}, {105, 100}, 0.1f), 5);
    EXPECT_EQ(UI::mbUI_SwipeUnit::TurnOf(press, {100, 110}, {100, 130}, 0.1f), 5);  // straight up
}

TEST(PartyPager, TheGlideEndsOnceItPassesItsTarget) {
    bool passed = false;
    float p = UI::cPager::glide(0.5f, 1.0f, 3, 1.0f / 60, passed);
    EXPECT_FALSE(passed);
    EXPECT_FLOAT_EQ(p, 0.55f);
    UI::cPager::glide(0.98f, 1.0f, 3, 1.0f / 60, passed);
    EXPECT_TRUE(passed);
    UI::cPager::glide(0.02f, 0.0f, 3, 1.0f / 60, passed);
    EXPECT_TRUE(passed);
}

class PartyFormationView : public SessionStateTest {};

// After a failed save OK can send the party again.
TEST_F(PartyFormationView, AFailedSaveLeavesOkUsable) {
    auto view = GameObject::create("VIEW_PartyFormation")->addComponent<mbView_PartyFormation>();
    view->m_IsOkBtn = true;
    view->onFailedUpdatePartyList(3);
    EXPECT_FALSE(view->m_IsOkBtn);
}

// A unit put in just before the party is switched away leaves no model in the staging
// container, which would hold up every later single load.
TEST_F(PartyFormationView, AModelLoadedForAPartySwitchedAwayIsDestroyed) {
    // No download left queued by another test, which nothing here would advance.
    Sys::cResources::Release();
    auto view = GameObject::create("VIEW_PartyFormation")->addComponent<mbView_PartyFormation>();
    view->m_Edit3DCharaContent = GameObject::create("Edit3DCharaContent");
    view->m_EditPartyId = 0;
    view->m_TargetNum = 0;
    view->m_AfterTargetId = 0;  // no bundle: an empty model is made
    view->ChangeUnit();
    view->m_EditPartyId = 1;
    step(5);
    EXPECT_EQ(view->m_Edit3DCharaContent->transform().childCount(), 0u);
    EXPECT_FALSE(view->m_IsUnitLoading);
}

class PartySkillWindow : public SessionStateTest {};

// Only the members that overlap are listed, in slot order from the first card; the one whose
// party skill loses is faded and the cards left over are hidden.
TEST_F(PartySkillWindow, TheOverlappingMembersFillTheFirstCardsAndTheLoserIsFaded) {
    auto& session = Sys::cGlobalValue::instance();
    session.unitList = std::make_shared<Network::cUserUnitList>();
    session.unitList->unit_list = {withPassives(11, {30}, 1, 1), withPassives(12, {20}, 2, 3),
                                   withPassives(13, {40}, 1, 1), withPassives(14, {20}, 2, 5)};
    auto window = GameObject::create("WINDOW_ConfirmPartySkill")->addComponent<mbWindow_ConfirmPartySkill>();
    std::vector<Ref<GameObject>> parents;
    std::vector<Ref<Text>> levels, names;
    for (int i = 0; i < 4; ++i) {
        Ref<GameObject> parent = GameObject::create("Slot" + std::to_string(i));
        Ref<GameObject> card = GameObject::create("Card");
        card->transform().setParent(&parent->transform(), false);
        window->m_UnitInfo.push_back(card->addComponent<UI::mbUI_UnitInfo>());
        Ref<GameObject> level = GameObject::create("Text_SkillLv");
        level->transform().setParent(&card->transform(), false);
        levels.push_back(level->addComponent<Text>());
        Ref<GameObject> other = GameObject::create("Text_Caption");
        other->transform().setParent(&card->transform(), false);
        names.push_back(other->addComponent<Text>());
        parents.push_back(parent);
    }
    std::vector<int64_t> party = {11, 12, 13, 14};
    window->SetDisplay(&party);
    EXPECT_TRUE(parents[0]->activeSelf());
    EXPECT_TRUE(parents[1]->activeSelf());
    EXPECT_FALSE(parents[2]->activeSelf());
    EXPECT_FALSE(parents[3]->activeSelf());
    EXPECT_EQ(levels[0]->text(), "LV03");  // slot 1, beaten by the higher skill level
    EXPECT_NEAR(levels[0]->color().a, 80 / 255.0f, 1e-6);
    EXPECT_NEAR(names[0]->color().a, 80 / 255.0f, 1e-6);  // every text of the card fades
    EXPECT_EQ(levels[1]->text(), "LV05");                 // slot 3
    EXPECT_FLOAT_EQ(levels[1]->color().a, 1.0f);
    EXPECT_TRUE(window->m_IsAutoClose);
    session.unitList.reset();
}

}  // namespace
}  // namespace Braxo::Testing
