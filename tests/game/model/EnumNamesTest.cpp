#include "game/Model/EnumNames.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Every name parses back to its own value, and the tables have one name per value.
template <class E> void ExpectRoundTrip(size_t count) {
    ASSERT_EQ(EnumNames<E>::names.size(), count);
    for (size_t i = 0; i < count; ++i) {
        const E value = static_cast<E>(i);
        EXPECT_EQ(ParseEnum<E>(EnumName(value)), value) << EnumName(value);
    }
}

TEST(EnumNames, NamesRoundTrip) {
    ExpectRoundTrip<Language>(4);
    ExpectRoundTrip<TermCategory>(30);
    ExpectRoundTrip<TokenHelp>(4);
    ExpectRoundTrip<AchievementType>(20);
    ExpectRoundTrip<TulvarApp>(2);
}

// The names are part of the saved format.
TEST(EnumNames, NamesAreSpelledAsStored) {
    EXPECT_EQ(EnumName(Language::filipino), "filipino");
    EXPECT_EQ(EnumName(TermCategory::tvHost), "tvHost");
    EXPECT_EQ(EnumName(TermCategory::capitalEU), "capitalEU");
    EXPECT_EQ(EnumName(TermCategory::eventHistorical), "eventHistorical");
    EXPECT_EQ(EnumName(TokenHelp::rewardedAd), "rewardedAd");
    EXPECT_EQ(EnumName(AchievementType::termWinsInARow20), "termWinsInARow20");
    EXPECT_EQ(EnumName(AchievementType::termGuessWithoutError), "termGuessWithoutError");
    EXPECT_EQ(EnumName(AchievementType::totalGameWins100), "totalGameWins100");
    EXPECT_EQ(EnumName(TulvarApp::zintaro), "zintaro");
    EXPECT_EQ(static_cast<int>(AchievementType::totalGameWins1), 16);
    EXPECT_EQ(static_cast<int>(TokenHelp::extraLife), 2);
}

TEST(EnumNames, UnknownNameGivesTheFirstValue) {
    EXPECT_EQ(ParseEnum<Language>("German"), Language::english);
    EXPECT_EQ(ParseEnum<Language>(""), Language::english);
    EXPECT_EQ(ParseEnum<TermCategory>("movie "), TermCategory::adjective);
    EXPECT_EQ(ParseEnum<AchievementType>("3"), AchievementType::totalTermWins5);
    EXPECT_FALSE(TryParseEnum<TulvarApp>("Zintaro").has_value());
    EXPECT_EQ(EnumName(static_cast<Language>(9)), "");
}

TEST(EnumNames, ShopComparesIgnoringCase) {
    EXPECT_TRUE(EqualsIgnoringCase(EnumName(TokenHelp::extraLetter), "ExtraLetter"));
    EXPECT_TRUE(EqualsIgnoringCase(EnumName(TokenHelp::switchTerm), "SWITCHTERM"));
    EXPECT_FALSE(EqualsIgnoringCase(EnumName(TokenHelp::extraLife), "extraLifes"));
    EXPECT_FALSE(EqualsIgnoringCase("extraLife", "extraLetter"));
}

} // namespace
