// A test that draws through GL ES 3 cannot run where no context can be made, and skips there. The
// check (./check) sets BRAXO_NEED_GPU, since SDL's offscreen driver always gives it one: there such a
// test fails instead, so that it cannot pass unrun.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#define BRAXO_NEED_GPU(ready, why)                                                \
    if (ready) {                                                                  \
    } else if (std::getenv("BRAXO_NEED_GPU"))                                     \
        FAIL() << "no GL ES 3 context, which BRAXO_NEED_GPU asks for: " << (why); \
    else                                                                          \
        GTEST_SKIP() << "no GL ES 3 context: " << (why)
