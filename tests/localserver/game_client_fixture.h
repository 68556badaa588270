// The game's own server client against the real local server: a frame-stepped engine with the
// persistent game manager that hosts the request routines, a signed-in session, and direct access
// to the server's state for setting up a case. A case that signs in itself clears m_SignInAtStart in
// its constructor.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <memory>

#include "core/game_manager.h"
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
#include "server/global_value.h"
#include "server/http_client.h"
#include "server/network_listener_manager.h"
#include "server/torvane_manager.h"
#include "server/user_listeners.h"
#include "server/user_records.h"
#include "server_fixture.h"
#include "store.h"

namespace Braxo::Local::Testing {

class GameClientTest : public ServerTest {
  protected:
    struct SignIn final : Network::iUserInfoListener {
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
        configureSdk(*m_Sdk);
        PublisherSdk::install(m_Sdk);
        Network::TorvaneManager::Instance()->Login();
        ASSERT_TRUE(stepUntil([] { return Network::TorvaneManager::Instance()->isRuvoSDKLoginSuccess; }));
        if (!m_SignInAtStart) return;
        m_User = signIn();
        ASSERT_GT(m_User, 0);
    }
    // What a case adds to the publisher stand-in before it is installed.
    virtual void configureSdk(SdkStandIn&) {}
    void TearDown() override {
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
    // Steps until no request of the client is in flight.
    void settle() {
        stepUntil([] {
            return Network::cHttpClient::requestingCount() == 0 && Network::cHttpClient::queuedCount() == 0;
        });
        m_Engine->step();
    }
    int64_t signIn() {
        auto listener = std::make_shared<SignIn>();
        Network::cNetworkListenerManager::Login(listener.get(), false, false);
        EXPECT_TRUE(stepUntil([&] { return listener->done; }));
        EXPECT_EQ(listener->failed, 0);
        return listener->user;
    }
    // The server's own state, for what no action of the game sets.
    void sql(std::string_view statement, std::initializer_list<Value> values = {}) {
        Store(m_Folder.path() / "state" / "state.sqlite").run(statement, values);
    }
    std::optional<int64_t> sqlNumber(std::string_view statement, std::initializer_list<Value> values = {}) {
        return Store(m_Folder.path() / "state" / "state.sqlite").integer(statement, values);
    }
    // Arms an error reply with that code on the next request of the action.
    void failNext(const std::string& action, int code) {
        Fault fault;
        fault.kind = FaultKind::Fail;
        fault.target = action;
        fault.code = code;
        std::string error;
        ASSERT_TRUE(m_Server->inject(fault, error)) << error;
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
    int64_t m_User = 0;
    bool m_SignInAtStart = true;
};

}  // namespace Braxo::Local::Testing
