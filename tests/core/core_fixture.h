// A fresh engine and a fresh preference store for each test, installed as the game's platform
// services, with the log collected. Tests of the folders above that keep the asset registry or the
// session state use server/session_fixture.h, which lets those go after each test too.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/local_value.h"
#include "core/platform.h"
#include "engine/device/prefs.h"
#include "engine/device/settings.h"
#include "engine/device/system.h"
#include "engine/log_capture.h"
#include "engine/scene/engine.h"

namespace Braxo::Testing {

class CoreTest : public ::testing::Test {
  protected:
    // A test of real-time waits brings a clock that it moves itself.
    explicit CoreTest(std::unique_ptr<Clock> clock = nullptr) : engine(std::move(clock)) {
        char pattern[] = "/tmp/braxo-core-test-XXXXXX";
        folder = mkdtemp(pattern);
        prefs = std::make_unique<Prefs>(folder / "prefs.json");
        Sys::PlatformServices services;
        services.prefs = prefs.get();
        services.settings = &settings;
        services.alerts = &alerts;
        services.dataFolder = folder;
        Sys::Platform::install(services);
        // A fresh device: the tutorial mask that the game caches at its start comes from this store.
        Sys::cLocalValue::Init();
    }
    ~CoreTest() override {
        Sys::Platform::install({});
        prefs.reset();
        std::filesystem::remove_all(folder);
    }

    void step(int frames = 1) { engine.run(static_cast<uint64_t>(frames)); }

    std::filesystem::path folder;
    std::unique_ptr<Prefs> prefs;
    Settings settings;
    Alerts alerts;
    LogCapture logs;
    Engine engine;
};

}  // namespace Braxo::Testing
