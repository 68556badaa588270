// The game's own request client, dispatcher, publisher stand-in and purchase sequence against the
// real local server: a frame-stepped engine, the persistent game manager that hosts the request
// routines, and the session.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "core/game_manager.h"
#include "core/global_value.h"
#include "core/local_value.h"
#include "core/platform.h"
#include "engine/device/prefs.h"
#include "engine/device/sdk_standin.h"
#include "engine/device/settings.h"
#include "engine/device/system.h"
#include "engine/log_capture.h"
#include "engine/net/http.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scratch_folder.h"
#include "server/http_client.h"
#include "server/network_listener_manager.h"
#include "server/purchase.h"
#include "server/torvane_manager.h"
#include "server/user_actions.h"
#include "server/user_listeners.h"
#include "server_fixture.h"

namespace Braxo::Local::Testing {
namespace {

using Common::cPurchase;
using Status = cPurchase::PurchaseStatus;

struct SignInListener final : Network::iUserInfoListener {
    int64_t user = 0;
    int failed = 0;
    bool done = false;
    void onSuccessGetUserInfo(Network::cReply<Network::cUserInfo> info) override {
        user = info ? info->user_id : -1;
        done = true;
    }
    void onFailedGetUserInfo(int code) override {
        failed = code;
        done = true;
    }
};

class RealClientTest : public ServerTest {
  protected:
    void SetUp() override {
        ServerTest::SetUp();
        ::unsetenv("BRAXO_PROTOCOL_KEY");
        ::unsetenv("BRAXO_GAME_SERVER");
        m_Settings.set("protocol_key", kKey);
        m_Settings.set("game_server", m_Server->address());
        Sys::Platform::install({&m_Prefs, &m_Settings, &m_Alerts, &m_Http, nullptr, m_Saves.path()});
        Sys::cGlobalValue::Release();
        m_Engine = std::make_unique<Engine>();
        m_Engine->addSystem(FrameStage::Input, [this] { m_Alerts.poll(); });
        m_Engine->addSystem(FrameStage::Transfers, [this] { m_Http.poll(); });
        m_Manager = GameObject::create("GameManager");
        m_Manager->addComponent<Sys::mbGameManager>();
        GameObject::create("PublisherReceiver")->addComponent<Network::RuvoSDKMessageReceiver>();
        GameObject::create("Publisher")->addComponent<Network::TorvaneManager>();
        m_Alerts.hold(true);
        m_Sdk = std::make_shared<SdkStandIn>(m_Alerts, m_Saves.path());
        m_Sdk->setReceiverName("PublisherReceiver");
        m_Sdk->setCreditor(&Common::creditStandInPurchase);
        PublisherSdk::install(m_Sdk);
        Network::TorvaneManager::Instance()->Login();
        ASSERT_TRUE(stepUntil([] { return Network::TorvaneManager::Instance()->isRuvoSDKLoginSuccess; }));
    }
    void TearDown() override {
        cPurchase::instance().EndPurchase();
        stepUntil([] {
            return Network::cHttpClient::requestingCount() == 0 && Network::cHttpClient::queuedCount() == 0;
        });
        PublisherSdk::install(nullptr);
        m_Engine.reset();
        Sys::cGlobalValue::Release();
        Sys::Platform::install({});
        ServerTest::TearDown();
    }

    bool stepUntil(const std::function<bool()>& condition, int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            m_Engine->step();
            m_Http.wait(2);
        }
        return condition();
    }
    int64_t signIn() {
        auto listener = std::make_shared<SignInListener>();
        Network::cNetworkListenerManager::Login(listener.get(), false, false);
        EXPECT_TRUE(stepUntil([&] { return listener->done; }));
        EXPECT_EQ(listener->failed, 0);
        return listener->user;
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

    Braxo::Testing::LogCapture m_Quiet;
    Braxo::Testing::ScratchFolder m_Saves;
    Settings m_Settings;
    Prefs m_Prefs{m_Saves / "prefs.json"};
    Alerts m_Alerts;
    HttpClient m_Http;
    std::unique_ptr<Engine> m_Engine;
    Ref<GameObject> m_Manager;
    std::shared_ptr<SdkStandIn> m_Sdk;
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
