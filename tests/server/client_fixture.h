// The real request client against the small wire server: an engine stepped frame by frame, the
// platform services, the persistent game manager that hosts the request routines, and the session.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <functional>
#include <memory>

#include "content/resources.h"
#include "core/game_manager.h"
#include "core/platform.h"
#include "engine/device/prefs.h"
#include "engine/device/settings.h"
#include "engine/device/system.h"
#include "engine/log_capture.h"
#include "engine/net/http.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scratch_folder.h"
#include "server/global_value.h"
#include "server/http_client.h"
#include "server/network_screens.h"
#include "wire_server.h"

namespace Braxo::Testing {

inline constexpr const char* kProtocolKey = "0123456789abcdef";

// The screens' side of the error reactions, noting what it was asked to show.
class FakeScreens final : public Network::iNetworkScreens {
  public:
    int view = 1;  // Home
    std::vector<std::string> dialogs;
    std::vector<std::shared_ptr<Network::cHttpClient>> retryWindow;
    std::function<void()> dialogAction;

    bool hasViewManager() const override { return true; }
    int currentView() const override { return view; }
    bool addToCurrentRetryWindow(const std::shared_ptr<Network::cHttpClient>& request) override {
        if (retryWindow.empty()) return false;
        retryWindow.push_back(request);
        return true;
    }
    void openRetryWindow(const std::shared_ptr<Network::cHttpClient>& request) override {
        retryWindow.push_back(request);
    }
    void openNetworkErrorDialog(const std::string&, const std::string& textKey, const std::string&,
                                std::function<void()> action) override {
        dialogs.push_back(textKey);
        dialogAction = std::move(action);
    }
    bool isNetworkErrorDialogCurrent() const override { return !dialogs.empty(); }
    void destroyCurrentWindow() override {}
    void openServiceStopped(const std::string& title, const std::string& text) override {
        dialogs.push_back(title + ": " + text);
    }
    std::string localize(const std::string& key) const override { return key; }
    void resetParameters() override {}
};

class ClientTest : public ::testing::Test {
  protected:
    ClientTest() : m_Prefs(m_Folder / "prefs.json"), m_Server(kProtocolKey) {
        ::unsetenv("BRAXO_PROTOCOL_KEY");
        ::unsetenv("BRAXO_GAME_SERVER");
        m_Settings.set("protocol_key", kProtocolKey);
        m_Settings.set("game_server", m_Server.base());
        Sys::Platform::install({&m_Prefs, &m_Settings, &m_Alerts, &m_Http, nullptr, m_Folder.path()});
        Sys::cGlobalValue::Release();
        m_Engine = std::make_unique<Engine>();
        m_Engine->addSystem(FrameStage::Input, [this] { m_Alerts.poll(); });
        m_Engine->addSystem(FrameStage::Transfers, [this] { m_Http.poll(); });
        m_Manager = GameObject::create("GameManager");
        m_Manager->addComponent<Sys::mbGameManager>();
        Network::setNetworkScreens(&screens);
    }
    ~ClientTest() override {
        m_Server.release();
        // Let what is still in flight end, so that the next test starts with empty queues.
        stepUntil(
            [] {
                return Network::cHttpClient::requestingCount() == 0 &&
                       Network::cHttpClient::queuedCount() == 0;
            },
            4000);
        Network::setNetworkScreens(nullptr);
        // What the game lets go when it stops: the asset registry with the bundles this test asked
        // for, and the session.
        Sys::cResources::Release();
        m_Engine.reset();
        Sys::cGlobalValue::Release();
        Sys::Platform::install({});
    }

    // Steps frames (letting the transfers move between them) until the condition holds; false when
    // it still does not after `frames` frames.
    // Up to 50 s of game time, inside the 60 s request time-out, so that a loaded machine
    // gets time to answer without a time-out firing.
    bool stepUntil(const std::function<bool()>& condition, int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            m_Engine->step();
            m_Http.wait(2);
        }
        return condition();
    }
    void stepFrames(int frames, int waitMilliseconds = 0) {
        for (int i = 0; i < frames; ++i) {
            m_Engine->step();
            if (waitMilliseconds) m_Http.wait(waitMilliseconds);
        }
    }

    Sys::cGlobalValue& session() { return Sys::cGlobalValue::instance(); }
    Engine& engine() { return *m_Engine; }
    WireServer& server() { return m_Server; }
    Alerts& alerts() { return m_Alerts; }
    Settings& settings() { return m_Settings; }
    Ref<GameObject> manager() { return m_Manager; }

    FakeScreens screens;

  private:
    LogCapture m_Quiet;  // the errors these tests provoke stay off the terminal
    ScratchFolder m_Folder;
    Settings m_Settings;
    Prefs m_Prefs;
    Alerts m_Alerts;
    WireServer m_Server;  // ends after the client, whose open connections it would wait for
    HttpClient m_Http;
    std::unique_ptr<Engine> m_Engine;
    Ref<GameObject> m_Manager;
};

}  // namespace Braxo::Testing
