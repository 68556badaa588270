// The adventure map's and the sortie window's answers where their sequences could stall: a party
// without a model to show, a placement before the party list, a tap before the leader stands on
// the map, a skipped opening, an event that does not list the stage, and an item list that failed
// or came while something was still missing.
#include <cmath>

#include "content/icon_classes.h"
#include "content/resources.h"
#include "core/debug_setting.h"
#include "core/misc.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/window_controller.h"
#include "screens/quests/adventure_directions.h"
#include "screens/quests/adventure_stage_icon.h"
#include "screens/quests/ui_widgets.h"
#include "screens/quests/view_select_adv.h"
#include "screens/quests/window_quest_sortie.h"
#include "screens_fixture.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/records/event_records.h"
#include "server/records/item_records.h"
#include "server/records/stage_play_records.h"
#include "server/records/stage_records.h"
#include "server/records/unit_records.h"

namespace Braxo::Testing {
namespace {

using View::mbView_SelectAdv;
using View::mbWindow_QuestSortiePreparations;

// Fixture for the map view. The tests drive the view by calling its methods directly and letting
// frames pass with step(), then read its fields, so no server or tap is needed. What the view
// reads about the player comes from the session, which the constructor puts into a known state
// first.
class AdventureScreens : public ScreensTest {
  protected:
    // The session is a single shared instance, so lists left by an earlier test would otherwise
    // reach this one. Each test starts with no party, unit or stage list and with chapter 1, order
    // 1 on Easy selected, and adds just what its case needs.
    AdventureScreens() {
        auto& session = Sys::cGlobalValue::instance();
        session.partyList = nullptr;
        session.unitList = nullptr;
        session.adventureStageList = nullptr;
        session.setPlayCategory(GM::eStageCategory::Regular);
        session.setPlayChapter(1);
        session.setPlayOrder(1);
        session.setPlayDifficulty(GM::eDifficulty::Easy);
    }

    // The map with a road of two points far apart and a scroll view over a tall layout group.
    Ref<mbView_SelectAdv> map() {
        auto object = GameObject::create("VIEW_SelectAdv", &parent->transform());
        auto mapObject = GameObject::create("Map", &object->transform());
        // The viewport is 800 high and the content 3000, which leaves 2200 to scroll. Without that
        // surplus no scroll could be under way when a test wants to interrupt one.
        mapObject->addComponent<RectTransform>()->setSizeDelta({576, 800});
        auto scroll = mapObject->addComponent<ScrollRect>();
        auto content = GameObject::create("Content", &mapObject->transform());
        auto contentRect = content->addComponent<RectTransform>();
        contentRect->setSizeDelta({576, 3000});
        content->addComponent<VerticalLayoutGroup>();
        scroll->setContent(contentRect);
        auto art = GameObject::create("MapArt", &content->transform());
        art->addComponent<RectTransform>();
        auto road = GameObject::create("Road", &art->transform());
        road->addComponent<RectTransform>();
        // The digits after the dash are chapter and order, three each, so getStageObj(1, 2) finds
        // Image-001002. The points lie 2600 apart, more than three viewport heights, so going from
        // one to the other has to move the map.
        for (auto [name, y] : {std::pair{"Image-001001", -1300.f}, std::pair{"Image-001002", 1300.f}}) {
            auto point = GameObject::create(name, &road->transform());
            point->addComponent<RectTransform>()->setAnchoredPosition({0, y});
            auto icon = point->addComponent<UI::mbUI_AdventureStageIcon>();
            icon->m_passParent = GameObject::create("Passes", &point->transform());
        }
        auto view = object->addComponent<mbView_SelectAdv>();
        // The view is wired by hand. With the road marked as created and the wait for opening off,
        // the tests start from a map that is ready, and m_unitObj stays empty until a load or a
        // test sets it.
        view->m_bgViewTrans = mapObject;
        view->m_mapRoadParent = road;
        view->m_isCreatedRoad = true;
        view->m_isWaitOpen = false;
        return view;
    }

    // Builds a list holding a single party. Slots beyond the given members get -1, so partyOf({1})
    // yields 1, -1, -1, -1; members after the fourth are ignored.
    static std::shared_ptr<Network::cPartyList> partyOf(std::vector<int64_t> members) {
        auto list = std::make_shared<Network::cPartyList>();
        Network::cPartyInfo party;
        party.member01 = members.size() > 0 ? members[0] : -1;
        party.member02 = members.size() > 1 ? members[1] : -1;
        party.member03 = members.size() > 2 ? members[2] : -1;
        party.member04 = members.size() > 3 ? members[3] : -1;
        list->party_list.push_back(party);
        return list;
    }
};

// The running flag guards against two loads at once. If the first call, which has no party, left
// it set, the second would be refused and no leader could be placed any more.
TEST_F(AdventureScreens, APlacementWithoutAPartyRefusesNoLaterOne) {
    auto view = map();
    GameObject* point = view->getStageObj(1, 1);
    ASSERT_TRUE(point);
    view->setUnitParameter(point);
    EXPECT_FALSE(view->m_isRunningLoadUnit) << "no party list: no load started, nothing held";

    Sys::cGlobalValue::instance().partyList = partyOf({9001, 9002, 9003, 9004});
    view->setUnitParameter(point);
    EXPECT_TRUE(view->m_isRunningLoadUnit) << "with a party the load starts";
}

// The load has to finish even when it has nothing to show: the flag falls, the loading window
// closes and the map stays without a leader. Four filled slots make it try each member before it
// gives up.
TEST_F(AdventureScreens, APartyWithoutAModelToShowEndsTheLoadAfterItsFourthMember) {
    auto view = map();
    // No member's model can be loaded: the bundles come from inside the program, which carries
    // no unit models, and no registry is left waiting for a download.
    const auto from = Sys::cDebugSetting::assetBundleFrom();
    Sys::cDebugSetting::setAssetBundleFrom(Sys::eAssetBundleFrom::INCLUSION);
    Sys::cResources::Release();
    Sys::cGlobalValue::instance().partyList = partyOf({9001, 9002, 9003, 9004});
    view->setUnitParameter(view->getStageObj(1, 1));
    step(10);
    EXPECT_FALSE(view->m_isRunningLoadUnit) << "the load gave up and lets a later placement start";
    EXPECT_FALSE(view->m_unitObj) << "no leader stands on the map";
    auto* windows = View::mbWindowController::instance();
    ASSERT_TRUE(windows);
    EXPECT_FALSE(windows->IsOpenLoading()) << "the loading window is closed";
    // The second placement proves that the first one released the flag: it goes through the same
    // failing load and must come to rest again.
    view->setUnitParameter(view->getStageObj(1, 1));
    step(10);
    EXPECT_FALSE(view->m_isRunningLoadUnit) << "a later placement is taken and ends the same way";
    Sys::cDebugSetting::setAssetBundleFrom(from);
}

// map() leaves the view without a leader, so nobody could walk to the tapped stage. The tap must
// return before it changes the selection or locks the scrolling, because no walk would follow to
// unlock it.
TEST_F(AdventureScreens, ATapBeforeTheLeaderStandsOnTheMapIsIgnored) {
    auto view = map();
    view->OnClick_StageButton(1002);
    auto& session = Sys::cGlobalValue::instance();
    EXPECT_EQ(session.playOrder(), 1) << "the selection is unchanged";
    auto* scroll = view->m_bgViewTrans->getComponent<ScrollRect>().get();
    EXPECT_TRUE(scroll->vertical()) << "the map still scrolls";
}

TEST_F(AdventureScreens, AnOpeningSkippedWhileTheMapScrollsLeavesTheNextWalkFree) {
    auto view = map();
    // A bare object is enough as the leader: the opening needs someone standing on the map, not a
    // model.
    view->m_unitObj = GameObject::create("Walker", &view->getStageObj(1, 1)->transform());
    // The next stage starts hidden, so finding it active at the end shows that the opening was
    // completed and not just dropped by the skip.
    view->getStageObj(1, 2)->setActive(false);
    auto list = std::make_shared<Network::cStageInfoList>();
    list->next_stage_info.resize(4);
    list->next_stage_info[0].setChapterOrder(1, 2);
    Sys::cGlobalValue::instance().adventureStageList = list;
    // Scrolling starts from one end of the content, so bringing the second point into view takes
    // longer than the three steps that follow and the skip falls into the scroll.
    view->m_bgViewTrans->getComponent<ScrollRect>()->setVerticalNormalizedPosition(0);

    Network::cStageResultInfo result;
    result.result_rank = GM::eResultRank::A;
    view->openNextStage(result);
    step(3);
    auto icon = view->getStageObj(1, 2)->getComponent<UI::mbUI_AdventureStageIcon>();
    view->OnClick_SkipDirection(icon, 1, 2);
    EXPECT_TRUE(view->m_isSkipOpenStage);
    step(3);
    // The skip flag is meant for one sequence. Left set, it would also cut short the next walk, so
    // it must be cleared even when the sequence ends in its scroll phase.
    EXPECT_FALSE(view->m_isSkipOpenStage) << "the sequence that ended in its scroll clears the skip";
    EXPECT_TRUE(view->getStageObj(1, 2)->activeSelf());
    EXPECT_EQ(Sys::cGlobalValue::instance().playOrder(), 2);
}

// Adds the sortie window to the session reset and partyOf of the map fixture. The tests call the
// window's success and failure callbacks themselves, in place of a server answer.
class SortieWindow : public AdventureScreens {
  protected:
    Ref<mbWindow_QuestSortiePreparations> window() {
        auto object = GameObject::create("WINDOW_QuestSortiePreparations", &view(0).gameObject().transform());
        panel = GameObject::create("Panel", &object->transform());
        // The panel starts hidden because showing it is the visible sign that the party cards were
        // filled.
        panel->setActive(false);
        auto made = object->addComponent<mbWindow_QuestSortiePreparations>();
        made->m_preparationWindowObj = panel;
        return made;
    }
    // Holds the panel of the latest window() call. A test that makes a second window loses the
    // first panel here and has to reach it through that window's m_preparationWindowObj.
    Ref<GameObject> panel;
};

TEST_F(SortieWindow, AnEventThatDoesNotListTheStageEndsTheWaitAsFailed) {
    auto sortie = window();
    // The window waits for stage 6001001001 while the event lists just 6001002001. The request
    // itself succeeds, so without a check for the missing stage the state would stay at Wait and
    // the loading window would stay open.
    sortie->m_stageId = 6001001001;
    sortie->m_stageDataState = mbWindow_QuestSortiePreparations::eStageDataState::Wait;
    windows->OpenLoading(&sortie->gameObject(), nullptr);
    auto info = std::make_shared<Network::cPointRankingEventInfo>();
    Network::cPointRankingStageInfo other;
    other.stage_id = 6001002001;
    info->stage_list.push_back(other);
    sortie->onSuccessGetPointRankingEventInfo(info);
    EXPECT_EQ(sortie->m_stageDataState, mbWindow_QuestSortiePreparations::eStageDataState::Failed);
    EXPECT_FALSE(windows->IsOpenLoading());

    auto failed = window();
    failed->m_stageDataState = mbWindow_QuestSortiePreparations::eStageDataState::Wait;
    // A request that fails outright must end in the same state as an answer without the stage.
    failed->onFailedGetPointRankingEventInfo(2);
    EXPECT_EQ(failed->m_stageDataState, mbWindow_QuestSortiePreparations::eStageDataState::Failed);
}

TEST_F(SortieWindow, AFailedItemListCountsAsEmptyAndAFillPutOffIsTriedAgain) {
    auto sortie = window();
    step(2);
    auto& session = Sys::cGlobalValue::instance();
    sortie->m_itemList = nullptr;
    sortie->m_partyList = partyOf({1});
    session.unitList = std::make_shared<Network::cUserUnitList>();
    // The failure puts an empty list in place of the null one. Party and unit lists are already
    // there, so the item list was the last thing missing and the fill follows from this callback.
    sortie->onFailedGetUserItemList(2);
    ASSERT_TRUE(sortie->m_itemList);
    EXPECT_TRUE(sortie->m_itemList->item_list.empty());
    EXPECT_TRUE(panel->activeSelf()) << "the panel is filled all the same";

    auto later = window();
    step(2);
    later->m_itemList = std::make_shared<Network::cItemInfoList>();
    session.unitList = nullptr;
    later->m_partyList = partyOf({1});
    later->displayPartyInfo();
    EXPECT_FALSE(later->m_preparationWindowObj->activeSelf()) << "the unit list is missing";
    // displayPartyInfo is not called again here. The window itself has to remember the fill it put
    // off and repeat it in a later frame, once the unit list exists.
    session.unitList = std::make_shared<Network::cUserUnitList>();
    step(2);
    EXPECT_TRUE(later->m_preparationWindowObj->activeSelf()) << "the put-off fill ran once the list came";
}

// Back from a party member's detail, whose try-out let the unit icons go as its battle unloaded,
// the cards wait for the icons to come again: filled without them, they showed blank pictures.
TEST_F(SortieWindow, BackFromAMembersDetailTheCardsWaitForTheUnitIcons) {
    auto sortie = window();
    step(2);
    sortie->m_itemList = std::make_shared<Network::cItemInfoList>();
    sortie->m_partyList = partyOf({1});
    Sys::cGlobalValue::instance().unitList = std::make_shared<Network::cUserUnitList>();
    // A precondition: with the icons already loaded there would be nothing to wait for. Item,
    // party and unit lists are all set, so the icons are the one thing that can hold the fill
    // back.
    ASSERT_FALSE(Common::cUnitIcon::IsDownloaded());
    sortie->m_isOpenUnitDetail = true;
    sortie->displayPartyInfo();
    EXPECT_FALSE(panel->activeSelf()) << "the cards were filled without their pictures";
    // The flag doubles as the reminder to try again. Clearing it before the icons are there would
    // leave the panel hidden for good.
    EXPECT_TRUE(sortie->m_isOpenUnitDetail) << "the fill is not tried again";
}

// A failed reward list leaves the window as it was: it can be closed and asked again.
TEST_F(SortieWindow, AFailedRewardListEndsTheWaitForTheRewardWindow) {
    auto sortie = window();
    step(2);
    Sys::cGlobalValue::instance().setPlayCategory(GM::eStageCategory::Regular);
    // Makes the window the controller's current one, as it is when a player taps its reward
    // button.
    windows->setWindowObj(sortie->object());
    sortie->OnClick_Reward();
    step(2);
    // The opening mark is set while the reward list is awaited. Unless the failure clears it, the
    // window would go on counting as busy opening another.
    EXPECT_TRUE(sortie->m_IsWindowOpening);
    sortie->onFailedGetStageDropReward(2);
    step(3);
    EXPECT_FALSE(sortie->m_IsWindowOpening);
    EXPECT_FALSE(sortie->m_isOpenWindow);
    EXPECT_FALSE(windows->IsOpenLoading());
}

// Each refusal of the start shows its own notice (the stage's own text for an entry rule when it
// has one), and the window takes the next tap: the start unlocked and the input on again.
TEST_F(SortieWindow, EachRefusalOfTheStartShowsItsNoticeAndLetsTheStartBeTappedAgain) {
    Sys::cLocalization::table().load(
        "Key,English\nError_PartyCostOver,cost\nError_UnitRarityOver,rarity\n"
        "Error_UnitClassLimitFailed,class\nError_UnitElementLimitFailed,element\n"
        "Error_UnitFamilyLimitFailed,kin\nError_UnitGenderLimitFailed,gender\n"
        "Error_UnitStageRequireFailed,rule\nError_UnitStageRequireFailed_1003004002,its own rule\n");
    using E = Network::cErrorCode;
    // One refusal: the error code from the start, the stage it was for, and the text expected in
    // the notice.
    struct Case {
        int code;
        int64_t stage;
        const char* notice;  // none: no notice
    };
    // The two rarity codes share one text, and Error_UnitCostOver shows none. The same entry rule
    // code appears twice: stage 1003004002 has a text under its own key, while 1003003003 has none
    // and falls back to the general one.
    const Case cases[] = {
        {E::Error_PartyCostOver, 1002004003, "cost"},
        {E::Error_UnitCostOver, 1001001001, nullptr},
        {E::Error_UnitRarityOver, 1002002002, "rarity"},
        {E::Error_UnitRarityLimitFailed, 1003003003, "rarity"},
        {E::Error_UnitClassLimitFailed, 1003002003, "class"},
        {E::Error_UnitElementLimitFailed, 1003001002, "element"},
        {E::Error_UnitFamilyLimitFailed, 1003003002, "kin"},
        {E::Error_UnitGenderLimitFailed, 1001001001, "gender"},
        {E::Error_MeeetStageRequireFailed, 1003004002, "its own rule"},
        {E::Error_MeeetStageRequireFailed, 1003003003, "rule"},
    };
    for (const Case& c : cases) {
        auto sortie = window();
        auto notice = GameObject::create("Notice", &sortie->gameObject().transform());
        auto box = notice->addComponent<View::mbUI_Notice>();
        box->m_text = GameObject::create("Text", &notice->transform())->addComponent<Text>();
        notice->setActive(false);
        sortie->m_noticeWindow = box;
        step(2);
        // The stage's own text is looked up by the stage in the session, so it must be set before
        // the refusal arrives.
        Sys::cGlobalValue::instance().setStageId(c.stage);
        // Puts the window into the state after a tap on start, locked and with input off.
        // Otherwise the checks below would pass without the refusal releasing anything.
        sortie->m_isPlayButtonFlag = true;
        Sys::cEventSystemManager::Instance().setEnableEventSystem(false);
        sortie->failedStartStage(c.code);
        EXPECT_FALSE(sortie->m_isPlayButtonFlag) << c.code;
        EXPECT_TRUE(Sys::cEventSystemManager::Instance().enableEventSystem()) << c.code;
        EXPECT_EQ(notice->activeSelf(), c.notice != nullptr) << c.code;
        if (c.notice) EXPECT_EQ(box->m_text->text(), c.notice) << c.code;
        EXPECT_EQ(sortie->m_isCostOver, c.code == E::Error_PartyCostOver) << c.code;
        sortie->m_isCostOver = false;
        // The window goes before the next case makes its own, and the step lets the destruction
        // take effect.
        destroy(sortie->object());
        step();
    }
    Sys::mbBackButtonManager::enableBackButton(true);
}

TEST_F(SortieWindow, ExperienceElementsAndBans) {
    // The number stands first in English and last in Japanese, which shows that the text comes
    // from the template and is not joined in a fixed order.
    Sys::cLocalization::table().load("Key,English,Japanese\nQuestSortie_UnitExpEach,{0} each,各 {0}\n");
    Sys::cLocalization::setLanguage("Japanese");
    // A fifth of 1234 is 246.8; the fraction is cut off, not rounded.
    EXPECT_EQ(mbWindow_QuestSortiePreparations::unitExpText(1234), "各 246");
    Sys::cLocalization::setLanguage("English");
    EXPECT_EQ(mbWindow_QuestSortiePreparations::unitExpText(1234), "246 each");
    // The elements are packed as bits: 36 is 4 + 32, so bits 2 and 5 are set. The result lists bit
    // positions in rising order.
    EXPECT_EQ(mbWindow_QuestSortiePreparations::advantageElements(36), (std::vector<int>{2, 5}));
    EXPECT_TRUE(mbWindow_QuestSortiePreparations::advantageElements(0).empty());
    // A ban is a single bit: 8 is 1 shifted by 3, hence slot 3. The value 3 has bits 0 and 1 set,
    // names no single slot and gives -1.
    EXPECT_EQ(mbWindow_QuestSortiePreparations::bannedSlot(8), 3);
    EXPECT_EQ(mbWindow_QuestSortiePreparations::bannedSlot(3), -1);
    // A value that is no slot bit at all bans nothing.
    EXPECT_EQ(mbWindow_QuestSortiePreparations::bannedSlot(1e30), -1);
    EXPECT_EQ(mbWindow_QuestSortiePreparations::bannedSlot(std::nan("")), -1);
}

TEST_F(AdventureScreens, TheSelectorUnfoldsTheOtherOpenedDifficultiesOneAfterAnother) {
    auto object = GameObject::create("Selector", &parent->transform());
    auto selector = object->addComponent<UI::mbUI_SelectDifficultyDirection>();
    // The list is indexed by difficulty number, so entry 0 stays empty and the buttons fill 1 to
    // 4.
    selector->m_buttonList.resize(5);
    for (int i = 1; i <= 4; ++i)
        selector->m_buttonList[static_cast<size_t>(i)] =
            GameObject::create("B" + std::to_string(i), &object->transform());
    selector->setEnableDifficulty(true, true);
    selector->selectDifficulty(GM::eDifficulty::Normal, false);
    selector->OnClick_CurrentDifficulty();
    selector->advance(0.2f);
    EXPECT_FALSE(selector->m_buttonList[2]->activeSelf());
    // Normal, number 2, is the current choice and stays hidden. The others close the gap it would
    // leave: 1, 3 and 4 stand at -100, -200 and -300, a step of 100 by rank among those shown and
    // not by number.
    EXPECT_FLOAT_EQ(selector->m_buttonList[1]->transform().localPosition().y, -100);
    EXPECT_FLOAT_EQ(selector->m_buttonList[3]->transform().localPosition().y, -200);
    EXPECT_FLOAT_EQ(selector->m_buttonList[4]->transform().localPosition().y, -300);
    // The same button folds the list again, and the buttons are hidden once the folding has run
    // its time.
    selector->OnClick_CurrentDifficulty();
    selector->advance(0.25f);
    EXPECT_FALSE(selector->m_buttonList[1]->activeSelf()) << "folded and hidden";
    // Changed while the list is folded, so the next unfolding has to take the new setting into
    // account.
    selector->setEnableDifficulty(false, false);
    selector->OnClick_CurrentDifficulty();
    selector->advance(0.2f);
    EXPECT_FALSE(selector->m_buttonList[3]->activeSelf()) << "Hard not opened";
}

}  // namespace
}  // namespace Braxo::Testing
