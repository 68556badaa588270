// The core fixture for tests of the server folder and those above it: the session state and the
// asset registry live for the process, as in the game, whose stop lets them go, so they are let go
// after each test too: what one test signed in or asked for must not reach the next.
#pragma once

#include "content/resources.h"
#include "core/core_fixture.h"
#include "server/global_value.h"

namespace Braxo::Testing {

class SessionStateTest : public CoreTest {
  protected:
    using CoreTest::CoreTest;
    ~SessionStateTest() override {
        Sys::cGlobalValue::Release();
        Sys::cResources::Release();
    }
};

}  // namespace Braxo::Testing
