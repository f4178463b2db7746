#include "game/Model/Delays.h"
#include "game/Model/Durations.h"
#include "game/Model/Milliseconds.h"

#include <gtest/gtest.h>

namespace {

TEST(Constants, SecondsBecomeTruncatedMilliseconds) {
    EXPECT_EQ(SecondsToMilliseconds(Delays::goodTermAlert), 500);
    EXPECT_EQ(SecondsToMilliseconds(Delays::nextTerm), 1000);
    EXPECT_EQ(SecondsToMilliseconds(Delays::hangmanHang), 0);
    EXPECT_EQ(SecondsToMilliseconds(Delays::hangmanFree), 0);
    EXPECT_EQ(SecondsToMilliseconds(0.0299), 29);
    EXPECT_EQ(SecondsToMilliseconds(0.9999), 999);
}

TEST(Constants, FirstTermRevealsWhenTheKangarooHasRisen) {
    EXPECT_DOUBLE_EQ(Delays::hangmanAppear + Durations::hangmanAppear, 1.5);
    // The last of 48 cells starts shrinking after the next term has already replaced the cells.
    EXPECT_GT(Delays::termLetterRevealing * 48, Delays::nextTerm);
}

} // namespace
