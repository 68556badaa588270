/*
 * Passes as soon as the test program builds, links and runs.
 */
#include <gtest/gtest.h>

TEST(Build, RunsTests) {
    EXPECT_EQ(1 + 1, 2);
}
