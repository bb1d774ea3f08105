/*
 * Checks that appVersion returns exactly the text 0.1.1.
 */
#include "app/version.h"

#include <gtest/gtest.h>

TEST(Version, MatchesWhatThePagesAreTold) { EXPECT_EQ(purrloft::appVersion(), "0.1.1"); }
