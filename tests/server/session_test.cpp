// The session state: launch values, gems with their local correction, the play selection and the
// stage id it makes, the party of the play (a stored index beyond the list reads as the first),
// and the state put aside around a unit try-out.
#include "core/local_value.h"
#include "server/global_value.h"
#include "server/records/battle_params.h"
#include "server/records/unit_records.h"
#include "server/session_fixture.h"
#include "server/user_records.h"

namespace Braxo::Testing {
namespace {

using namespace Braxo::Sys;
using GM::eDifficulty;
using GM::eStageCategory;

class Session : public SessionStateTest {
  protected:
    ~Session() override { cGlobalValue::Release(); }
    cGlobalValue& session() { return cGlobalValue::instance(); }
    // Each inner array is one party, its four unit ids in slot order, and parties are numbered
    // from 0 as they are added. An empty argument gives a list with no parties, which is a
    // different case from having no list at all.
    static std::shared_ptr<Network::cPartyList> parties(std::vector<std::array<int64_t, 4>> members) {
        auto list = std::make_shared<Network::cPartyList>();
        int number = 0;
        for (auto& m : members) {
            Network::cPartyInfo party(0, number++);
            for (int slot = 0; slot < 4; ++slot) party.SetUnitId(slot, m[static_cast<size_t>(slot)]);
            list->party_list.push_back(party);
        }
        return list;
    }
};

// The value -1 means the check has no result yet. Setting -5 still reads as -1, whereas 49 is
// kept.
TEST_F(Session, ANewStateWaitsForTheLaunchCheck) {
    EXPECT_EQ(session().LaunchError(), -1);
    EXPECT_EQ(session().getStageId(), 0);
    session().setLaunchError(-5);
    EXPECT_EQ(session().LaunchError(), -1);
    session().setLaunchError(49);
    EXPECT_EQ(session().LaunchError(), 49);
}

// Setting the gems to 20 on top of 10 free and 5 charged ones leaves a correction of 5. A new user
// record drops it: the last check expects 1, where a correction carried over would give 6.
TEST_F(Session, GemsAreTheServersCountsPlusALocalCorrection) {
    auto user = std::make_shared<Network::cUserInfo>();
    user->free_gem = 10;
    user->charge_gem = 5;
    session().setUserInfo(user);
    EXPECT_EQ(session().gem(), 15);
    session().setGem(20);
    EXPECT_EQ(session().gem(), 20);
    auto next = std::make_shared<Network::cUserInfo>();
    next->free_gem = 1;
    session().setUserInfo(next);
    EXPECT_EQ(session().gem(), 1);
}

TEST_F(Session, TheSelectionMakesTheStageId) {
    session().setPlayCategory(eStageCategory::InfiniteTry);
    session().setPlayChapter(2);
    session().setPlayOrder(7);
    session().infiniteTryDifficulty = eDifficulty::Hard;
    // For this category the separate infinite-try difficulty wins over the one set here, so Hard
    // is read back and not Easy.
    session().setPlayDifficulty(eDifficulty::Easy);
    EXPECT_EQ(session().playDifficulty(), eDifficulty::Hard);
    // The id is category, chapter, order and difficulty, the last three with three digits each: 4,
    // 002, 007 and 003. It can exceed 32 bits and needs a 64-bit type.
    EXPECT_EQ(session().getStageId(), 4002007003);

    // Setting an id runs the same split backwards: 11 is the test category, followed by 001, 001
    // and 001.
    session().setStageId(11001001001);
    EXPECT_EQ(session().playCategory(), eStageCategory::Test);
    EXPECT_EQ(session().playChapter(), 1);
    EXPECT_EQ(session().playOrder(), 1);
    EXPECT_TRUE(session().isTestPlay());
    // An id too short to split is returned as it was given, yet it still counts as a test stage.
    session().setStageId(5);
    EXPECT_EQ(session().playCategory(), eStageCategory::Test);
    EXPECT_EQ(session().getStageId(), 5);
    // A value of -1 takes the explicit id away, and the id is made from the selection again. That
    // selection still holds the parts of 11001001001, as setting 5 did not disturb them.
    session().setStageId(-1);
    EXPECT_EQ(session().getStageId(), 11001001001);
}

TEST_F(Session, ThePartyIndexIsCheckedWhereverItIsRead) {
    // With no party list there is no answer at all, so callers must test the result before
    // dereferencing it.
    EXPECT_FALSE(session().GetCurrentPartyUnitId());
    // Slots holding -1 or 0 are empty and left out of the result, so the first party yields only 8
    // and 27, and positions in the result need not match slots.
    session().partyList = parties({{8, -1, 27, 0}, {5, 6, 7, 9}});
    session().setPartyId(1);
    session().setPartyId(3);  // beyond the two parties: kept as it was
    EXPECT_EQ(session().PartyId(), 1);
    EXPECT_EQ(*session().GetCurrentPartyUnitId(), (std::vector<int>{5, 6, 7, 9}));
    cLocalValue::setPartyId(7);                                                // stored by another path
    EXPECT_EQ(*session().GetCurrentPartyUnitId(), (std::vector<int>{8, 27}));  // the first party
    // A list without parties has no first one to fall back on, so the result is absent again.
    session().partyList = parties({});
    EXPECT_FALSE(session().GetCurrentPartyUnitId());
}

// Plain fields such as continueCount belong to the copy and vanish with it, while the user record
// is shared, so coins set during the try-out remain. Each push needs its pop, or the session would
// stay on the copy.
TEST_F(Session, ATryOutRunsOnACopyThatSharesTheRecords) {
    session().continueCount = 2;
    session().setCoin(100);
    cGlobalValue::PushInstance();
    session().continueCount = 5;
    session().setStageId(cGlobalValue::TEST_STAGE_ID);
    session().testUnitId = 12;
    // No party list was set here: in the test stage the party is the single try-out unit.
    EXPECT_EQ(*session().GetCurrentPartyUnitId(), std::vector<int>{12});
    session().setCoin(250);  // inside the shared user record
    cGlobalValue::PopInstance();
    EXPECT_EQ(session().continueCount, 2);
    EXPECT_EQ(session().getStageId(), 0);
    EXPECT_EQ(session().coin(), 250);
}

// Without a user the steps read as cleared and setting a state stores nothing. Once user 7 is
// signed in, the state is a set of bits: 8 is 1 << 3, so step 3 is cleared and step 2 is not.
TEST_F(Session, TutorialStepsNeedASignedInUser) {
    EXPECT_TRUE(session().checkClearTutorial(3));  // nobody signed in
    session().setTutorialState(8);
    EXPECT_EQ(cLocalValue::tutorialState(), 0);
    auto user = std::make_shared<Network::cUserInfo>();
    user->user_id = 7;
    session().setUserInfo(user);
    session().setTutorialState(8);
    EXPECT_TRUE(session().checkClearTutorial(3));
    EXPECT_FALSE(session().checkClearTutorial(2));
    EXPECT_EQ(cLocalValue::tutorialState(), 8);
}

TEST_F(Session, ReleaseMakesANewState) {
    session().htmlNum = 3;
    session().token = "t";
    cGlobalValue::Release();
    // This has to be asked before session() is called again, because that call makes a new state.
    EXPECT_FALSE(cGlobalValue::exists());
    EXPECT_FALSE(session().token);
    EXPECT_EQ(session().LaunchError(), -1);
}

// The support items taken into a play are the consumer goods of the play's item list; without a
// stage the boss has ninety seconds, and the boss-time item adds nothing without the play settings.
TEST_F(Session, SupportItemsOfThePlayAndTheBossTime) {
    EXPECT_FALSE(session().isUseSupportItem03());
    EXPECT_FLOAT_EQ(session().bossLimitTime(), 90.0f);
    using GM::eItemCategory;
    // The accessory stands between the two consumer goods on purpose: it must be passed over by
    // category even though its id matches a support item, and item 04 behind it must still be
    // found.
    session().consumeItemList =
        std::make_shared<std::vector<Network::cConsumeItemInfo>>(std::vector<Network::cConsumeItemInfo>{
            {eItemCategory::ConsumerGoods, static_cast<int64_t>(GM::eConsumeItem::SupportItem03), 1},
            {eItemCategory::Accessory, static_cast<int64_t>(GM::eConsumeItem::SupportItem05), 1},
            {eItemCategory::ConsumerGoods, static_cast<int64_t>(GM::eConsumeItem::SupportItem04), 1}});
    EXPECT_TRUE(session().isUseSupportItem03());
    EXPECT_TRUE(session().isUseSupportItem04());
    EXPECT_FALSE(session().isUseSupportItem05()) << "an accessory of the same id is no support item";
    EXPECT_FLOAT_EQ(session().bossLimitTime(), 90.0f);
}

}  // namespace
}  // namespace Braxo::Testing
