// The home model: login bonuses grouped by priority, the notice rule and its once-per-model
// check, challenge and badge counts, and the rate limit of the single refreshes.
#include <gtest/gtest.h>

#include "server/session_fixture.h"

#include "content/localize.h"
#include "screens/title_home/home_manager.h"
#include "server/account_records.h"
#include "server/global_value.h"
#include "server/http_client.h"
#include "server/listener_type.h"
#include "server/records/challenge_records.h"
#include "server/records/ranking_records.h"
#include "server/server_time.h"
#include "server/user_records.h"

namespace Braxo::View {
namespace {

using GM::eLoginBonusState;
using GM::eLoginBonusType;
using State = cHomeManager::eBonusState;

Network::cLoginBonusItem day(eLoginBonusType type, int priority, eLoginBonusState state, uint32_t id = 0) {
    Network::cLoginBonusItem item;
    item.bonus_type = type;
    item.priority = priority;
    item.bonus_state = state;
    item.bonus_id = id;
    item.name = priority;
    return item;
}

auto items(std::vector<Network::cLoginBonusItem> list) {
    return std::make_shared<std::vector<Network::cLoginBonusItem>>(std::move(list));
}

class HomeModelTest : public Testing::SessionStateTest {
  protected:
    void SetUp() override { cHomeManager::release(); }
    void TearDown() override {
        cHomeManager::release();
        Sys::cGlobalValue::instance().setUserInfo(nullptr);
        Sys::cGlobalValue::instance().NoticeCount = nullptr;
    }
    // The model of a signed-in user, at 10:00 on the server's clock.
    static std::shared_ptr<cHomeManager> signedInModel() {
        Sys::mbServerTimeManager::setCurrentServerTime("2025-03-01 10:00:00");
        auto user = std::make_shared<Network::cUserInfo>();
        user->user_id = 42;
        Sys::cGlobalValue::instance().setUserInfo(user);
        return cHomeManager::instance();
    }
};

TEST_F(HomeModelTest, BonusDaysAreGroupedByPriorityAndShownOnlyWithDaysReached) {
    cHomeManager model;
    model.onSuccessGetLoginBonus(items({}));
    EXPECT_EQ(model.BonusState(), State::None);
    EXPECT_EQ(model.MaxBonuxPriority(), 0);
    EXPECT_EQ(model.getBonusType(0), eLoginBonusType::None);

    model.onSuccessGetLoginBonus(items({
        day(eLoginBonusType::Total, 1, eLoginBonusState::Past),
        day(eLoginBonusType::Normal, 1, eLoginBonusState::Current, 7),  // Normal comes first: owns 1
        day(eLoginBonusType::Normal, 1, eLoginBonusState::Next, 7),
        day(eLoginBonusType::Campaign, 3, eLoginBonusState::Current, 9),
        day(eLoginBonusType::Monthly, 4, eLoginBonusState::Next),  // nothing reached yet
        day(eLoginBonusType::Monthly, 4, eLoginBonusState::Next),
    }));
    EXPECT_EQ(model.BonusState(), State::Received);
    EXPECT_EQ(model.MaxBonuxPriority(), 4);
    EXPECT_EQ(model.getBonusType(1), eLoginBonusType::Normal);
    EXPECT_EQ(model.getBonusType(2), eLoginBonusType::None);
    EXPECT_EQ(model.getBonusType(3), eLoginBonusType::Campaign);
    EXPECT_EQ(model.getBonusType(4), eLoginBonusType::None);
    EXPECT_EQ(model.getBonusType(5), eLoginBonusType::None);
    EXPECT_EQ(model.getBonusCount(1), 3);  // the Total day adds to the Normal summary
    EXPECT_EQ(model.getBonusCurrentCount(1), 2);
    EXPECT_EQ(model.getBonusNextCount(1), 1);
    EXPECT_EQ(model.getBonusNextCount(4), 2);
    EXPECT_EQ(model.getBonusID(1), 7);
    EXPECT_EQ(model.getBonusItem(1).size(), 2u);  // only the Normal days with that id
    EXPECT_EQ(model.BonusProperty(2).Total, 0);
    EXPECT_EQ(model.BonusProperty(2).Type, eLoginBonusType::None);
    EXPECT_EQ(model.getBonusCampaignIndex(3), 0);

    model.onFailedGetLoginBonus(2);
    EXPECT_EQ(model.BonusState(), State::None);
    EXPECT_TRUE(model.getBonusItem(1).empty());
}

TEST_F(HomeModelTest, TheHomeInformationFillsEveryPartAndTheNoticeCheckComesOnce) {
    cHomeManager model;
    EXPECT_EQ(cHomeManager::NoticeCount(), -1);
    auto info = std::make_shared<Network::cHomeInfo>();
    info->weekly_ranking = std::make_shared<Network::cWeeklyRankingDetail>();
    info->weekly_ranking->user_info.rank = 12;
    info->weekly_ranking->user_info.point = 3400;
    info->notice_count = std::make_shared<Network::cUserNoticeCount>();
    info->notice_count->count = 2;
    info->challenge = std::make_shared<Network::cChallengeStateList>();
    info->challenge->challenge_state_list = std::vector<Network::cChallengeState>(2);
    info->challenge->challenge_state_list->at(0).reward_count = 2;
    info->challenge->challenge_state_list->at(1).reward_count = 3;
    info->banner.resize(2);
    model.onSuccessGetHomeInfo(info);
    EXPECT_EQ(model.RankPosition, 12);
    EXPECT_EQ(model.RankPoint, 3400);
    EXPECT_EQ(model.cGetRank(), 12);
    EXPECT_EQ(model.cGetScore(), 3400);
    EXPECT_EQ(model.NoticeState(), cHomeManager::eNoticeState::Received);
    EXPECT_EQ(cHomeManager::NoticeCount(), 2);
    ASSERT_TRUE(model.BannerInfo());
    EXPECT_EQ(model.BannerInfo()->size(), 2u);
    EXPECT_FALSE(model.GettingBanner());
    EXPECT_TRUE(model.CheckNotice());
    EXPECT_FALSE(model.CheckNotice());  // once per model

    cHomeManager fresh;
    info->notice_count->count = 0;
    fresh.onSuccessGetHomeInfo(info);
    EXPECT_EQ(fresh.NoticeState(), cHomeManager::eNoticeState::None);
    EXPECT_FALSE(fresh.CheckNotice());
    EXPECT_EQ(cHomeManager::NoticeCount(), 0);

    cHomeManager none;
    EXPECT_EQ(none.cGetScore(), -1);
    EXPECT_EQ(none.cGetRank(), 0);
}

TEST_F(HomeModelTest, AFailedHomeInformationEndsTheCheckWithNoBonus) {
    auto model = cHomeManager::instance();
    model->checkHomeInfo();
    ASSERT_EQ(model->BonusState(), State::Checking);
    ASSERT_TRUE(model->GettingBanner());
    ASSERT_EQ(cHomeManager::ChallengeCount(), -1);
    // The home waits on this state: the failure ends the wait, and the single refreshes may run.
    model->onFailedGetHomeInfo(5);
    EXPECT_EQ(model->BonusState(), State::None);
    EXPECT_FALSE(model->GettingBanner());
    EXPECT_FALSE(model->CheckBonus());
    // The badges' counts are known as none, so that the home's buttons show.
    EXPECT_EQ(cHomeManager::ChallengeCount(), 0);
    EXPECT_EQ(cHomeManager::NoticeCount(), 0);
}

// A request the player gave up in the retry window settles what waited on it at once, as its
// failure would, and nothing is asked in its place: a failed login bonus asks the gacha and the
// presents, a dropped one does not.
TEST_F(HomeModelTest, ADroppedRequestEndsItsWaitAndAsksNothingAgain) {
    using T = Network::eListenerType;
    using Notice = cHomeManager::eNoticeState;
    auto model = signedInModel();
    auto sent = [] { return Network::cHttpClient::requestingCount() + Network::cHttpClient::queuedCount(); };

    model->checkHomeInfo();
    model->onRequestDropped(T::GetHomeInfo);
    EXPECT_EQ(model->BonusState(), State::None);
    EXPECT_FALSE(model->GettingBanner());
    EXPECT_FALSE(model->RankBusy());
    EXPECT_EQ(cHomeManager::ChallengeCount(), 0);
    EXPECT_EQ(cHomeManager::NoticeCount(), 0);

    model->checkBonus();
    ASSERT_EQ(model->BonusState(), State::Checking);
    const auto before = sent();
    model->onRequestDropped(T::GetLoginBonus);
    EXPECT_EQ(model->BonusState(), State::None);
    EXPECT_EQ(sent(), before);
    model->onRequestDropped(T::GetGiftList);  // not the model's: nothing changes
    EXPECT_EQ(sent(), before);

    model->checkRank();
    ASSERT_TRUE(model->RankBusy());
    model->onRequestDropped(T::WeeklyRankingUserInfo);
    EXPECT_FALSE(model->RankBusy());

    model->checkChallenge();
    ASSERT_EQ(cHomeManager::ChallengeCount(), -1);
    model->onRequestDropped(T::GetReceivableChallengeRewardCount);
    EXPECT_EQ(cHomeManager::ChallengeCount(), 0);

    // The home's sequence waits while the notice count is checked.
    model->checkNotice();
    ASSERT_EQ(model->NoticeState(), Notice::Checking);
    model->onRequestDropped(T::GetUserNoticeCount);
    EXPECT_EQ(model->NoticeState(), Notice::None);
    auto count = std::make_shared<Network::cUserNoticeCount>();
    count->count = 2;
    Sys::cGlobalValue::instance().NoticeCount = count;
    model->setNoticeCount(2);
    model->updateNotice();
    ASSERT_EQ(model->NoticeState(), Notice::Updating);
    model->onRequestDropped(T::UpdateUserNoticeAccessDate);
    EXPECT_EQ(model->NoticeState(), Notice::None);
}

TEST_F(HomeModelTest, ChallengeCountsAreSummedAndAFailureCountsNone) {
    auto model = cHomeManager::instance();
    EXPECT_EQ(cHomeManager::ChallengeCount(), -1);
    Network::cChallengeStateList list;
    list.challenge_state_list = std::vector<Network::cChallengeState>(2);
    (*list.challenge_state_list)[0].reward_count = 2;
    (*list.challenge_state_list)[1].reward_count = 3;
    model->SetChallengeCount(&list);
    EXPECT_EQ(cHomeManager::ChallengeCount(), 5);
    model->SetChallengeCount(nullptr);
    EXPECT_EQ(cHomeManager::ChallengeCount(), 0);
    model->onFailedGetChallengeStateList(35);
    EXPECT_EQ(cHomeManager::ChallengeCount(), 0);
    // A dropped model is replaced by a fresh one.
    cHomeManager::release();
    EXPECT_NE(cHomeManager::instance(), model);
    EXPECT_EQ(cHomeManager::ChallengeCount(), -1);
}

TEST_F(HomeModelTest, TheRateLimitRunsOnlyForASignedInUserAndOncePerPeriod) {
    Sys::mbServerTimeManager::setCurrentServerTime("2025-03-01 10:00:00");
    cHomeManager model;
    DateTime stamp = *DateTime::make(2000, 1, 1);
    int runs = 0;
    model.callAction(stamp, 1, [&] { ++runs; });
    EXPECT_EQ(runs, 0);  // nobody signed in: the stamp stays
    EXPECT_EQ(stamp, *DateTime::make(2000, 1, 1));

    auto user = std::make_shared<Network::cUserInfo>();
    user->user_id = 42;
    Sys::cGlobalValue::instance().setUserInfo(user);
    model.callAction(stamp, 1, [&] { ++runs; });
    model.callAction(stamp, 1, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    Sys::mbServerTimeManager::setCurrentServerTime("2025-03-01 10:01:30");
    model.callAction(stamp, 1, [&] { ++runs; });
    EXPECT_EQ(runs, 2);
}

// The single refreshes of the weekly standing and of the challenge count, which the home offers
// beside its one information request.
TEST_F(HomeModelTest, TheStandingRefreshIsSentOnceAMinuteAndTheChallengeRefreshStartsUncounted) {
    auto model = signedInModel();
    model->checkRank();
    EXPECT_TRUE(model->RankBusy());
    model->onFailedGetWeeklyRanking(35);
    EXPECT_FALSE(model->RankBusy());
    model->checkRank();  // within the minute: nothing is sent
    EXPECT_FALSE(model->RankBusy());
    Sys::mbServerTimeManager::setCurrentServerTime("2025-03-01 10:01:30");
    model->checkRank();
    EXPECT_TRUE(model->RankBusy());

    Network::cChallengeStateList list;
    list.challenge_state_list = std::vector<Network::cChallengeState>(1);
    (*list.challenge_state_list)[0].reward_count = 2;
    model->SetChallengeCount(&list);
    model->checkChallenge();
    EXPECT_EQ(cHomeManager::ChallengeCount(), -1);
    // The lists' own answers leave the count to the state list.
    model->onSuccessGetChallengeList(std::make_shared<Network::cChallengeInfoList>());
    model->onFailedGetChallengeList(35);
    model->onSuccessGetChallengeStateList(std::make_shared<Network::cChallengeStateList>(list));
    EXPECT_EQ(cHomeManager::ChallengeCount(), -1);
}

// The single refreshes of the notices and of the login bonus, which the home offers beside its one
// information request: each is sent at most once a period and never while its answer is awaited.
TEST_F(HomeModelTest, TheNoticeAndBonusRefreshesFollowTheirStatesAndRateLimits) {
    auto model = signedInModel();
    using Notice = cHomeManager::eNoticeState;

    model->checkNotice();
    EXPECT_EQ(model->NoticeState(), Notice::Checking);
    // An event check while the count is awaited makes the notice step due, once per model.
    EXPECT_TRUE(model->CheckEvent());
    EXPECT_TRUE(model->Notice());
    EXPECT_FALSE(model->CheckNotice());
    auto count = std::make_shared<Network::cUserNoticeCount>();
    count->count = 3;
    model->onSuccessGetUserNoticeCount(count);
    EXPECT_EQ(model->NoticeState(), Notice::Received);
    model->onSuccessGetUserNoticeCount(nullptr);  // no record counts as none unread
    EXPECT_EQ(model->NoticeState(), Notice::None);
    model->checkNotice();  // within the hour: nothing is sent
    EXPECT_EQ(model->NoticeState(), Notice::None);

    // The access date is sent only while the session counts unread notices.
    model->setNoticeCount(2);
    EXPECT_EQ(model->NoticeState(), Notice::Received);
    model->updateNotice();
    EXPECT_EQ(model->NoticeState(), Notice::Received);  // the session holds no count yet
    Sys::cGlobalValue::instance().NoticeCount = count;
    model->updateNotice();
    EXPECT_EQ(model->NoticeState(), Notice::Updating);
    model->updateNotice();  // under way: not sent twice
    EXPECT_EQ(model->NoticeState(), Notice::Updating);
    model->onSuccessUpdateUserNoticeAccessDate();
    EXPECT_EQ(model->NoticeState(), Notice::None);
    EXPECT_FALSE(model->Notice());
    model->setNoticeCount(1);
    model->updateNotice();
    model->onFailedUpdateUserNoticeAccessDate(35);
    EXPECT_EQ(model->NoticeState(), Notice::None);
    Sys::mbServerTimeManager::setCurrentServerTime("2025-03-01 11:01:00");
    model->checkNotice();
    model->onFailedGetUserNoticeCount(35);
    EXPECT_EQ(model->NoticeState(), Notice::None);

    // The bonus refresh waits for the home information's own answer first.
    model->checkHomeInfo();
    model->checkBonus();
    EXPECT_EQ(model->BonusState(), State::Checking);
    model->onDebugLoginBonus(0);
    model->checkBonus();
    EXPECT_EQ(model->BonusState(), State::Checking);
    model->onSuccessGetLoginBonus(items({day(eLoginBonusType::Normal, 2, eLoginBonusState::Current, 5)}));
    EXPECT_EQ(model->getBonusPriority(2), 2);
    EXPECT_EQ(model->getBonusAppend(2), GM::cLocalize::Get("BonusAppend0002"));
    model->checkBonus();  // within the minute of the last one: nothing is sent, nothing awaited
    EXPECT_EQ(model->BonusState(), State::None);

    model->onSuccessGetBanner(std::make_shared<std::vector<Network::cHomeBanner>>(3));
    ASSERT_TRUE(model->BannerInfo());
    EXPECT_EQ(model->BannerInfo()->size(), 3u);
    model->checkHomeInfo();
    EXPECT_TRUE(model->GettingBanner());
    model->onFailedGetBanner(35);
    EXPECT_FALSE(model->GettingBanner());
    EXPECT_EQ(model->BannerInfo()->size(), 3u);  // the banners shown stay
}

}  // namespace
}  // namespace Braxo::View
