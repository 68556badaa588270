// The game's own request client, dispatcher, publisher stand-in and purchase sequence against the
// real local server: a frame-stepped engine, the persistent game manager that hosts the request
// routines, and the session.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "core/game_manager.h"
#include "core/local_value.h"
#include "game_client_fixture.h"
#include "server/global_value.h"
#include "server/purchase.h"
#include "server/user_actions.h"

namespace Braxo::Local::Testing {
namespace {

using Common::cPurchase;
using Status = cPurchase::PurchaseStatus;

class RealClientTest : public GameClientTest {
  protected:
    RealClientTest() { m_SignInAtStart = false; }
    void configureSdk(SdkStandIn& sdk) override { sdk.setCreditor(&Common::creditStandInPurchase); }
    void TearDown() override {
        cPurchase::instance().EndPurchase();
        GameClientTest::TearDown();
    }

    bool purchase(int storeId, bool pay) {
        auto run = m_Manager->getComponent<Sys::mbGameManager>()->startRoutine(
            cPurchase::instance().StartPurchaseEnumerator(storeId));
        if (!stepUntil([&] { return m_Alerts.waiting() != nullptr; })) return false;
        m_Alerts.answer(pay ? 0 : 1);
        return stepUntil([&] { return !run.running(); });
    }
    Network::cUserInfo storedUser(int64_t user) {
        Client check = client();
        check.cookie = Sys::cGlobalValue::instance().sessionInfo.value_or("");
        return Client::read<Network::cUserInfo>(
            check.send(Network::Actions::getUserInfo, Network::cUserIdParam(user)));
    }
};

TEST_F(RealClientTest, SignInMakesAnAccountThatSurvivesARestartOfBoth) {
    int64_t user = signIn();
    ASSERT_GT(user, 0);
    EXPECT_EQ(Sys::cGlobalValue::instance().userId(), user);
    EXPECT_EQ(Sys::cLocalValue::userId(), user);

    stopServer();
    start();
    Sys::cGlobalValue::Release();  // the game's restart drops the session state
    EXPECT_EQ(signIn(), user);
}

TEST_F(RealClientTest, APaidPurchaseIsCreditedAndACancelledOneIsNot) {
    int64_t user = signIn();
    int charged = storedUser(user).charge_gem;
    ASSERT_TRUE(purchase(9, true));
    EXPECT_EQ(cPurchase::instance().purchaseStatus, Status::PurchaseCompleteWithResultSuccess);
    cPurchase::instance().EndPurchase();
    EXPECT_EQ(storedUser(user).charge_gem, charged + 200);

    ASSERT_TRUE(purchase(10, false));
    EXPECT_EQ(cPurchase::instance().purchaseStatus, Status::PurchaseCompleteWithResultFailure);
    cPurchase::instance().EndPurchase();
    EXPECT_EQ(storedUser(user).charge_gem, charged + 200);
}

}  // namespace
}  // namespace Braxo::Local::Testing
