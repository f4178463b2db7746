#include "engine/Text/Unicode.h"

#include <gtest/gtest.h>

namespace {

TEST(Unicode, UpperCasingKeepsLengthAndSharpS) {
    EXPECT_EQ(engine::ToUpper(u"straße"), u"STRAßE");
    EXPECT_EQ(engine::ToUpper(u"ђурђевак"), u"ЂУРЂЕВАК");
    EXPECT_EQ(engine::ToUpper(u"it’s a-ok"), u"IT’S A-OK");
}

TEST(Unicode, RoundTripsUtf8) {
    std::u16string text = u"Ćevapi, Äpfel, ЉУБАВ ’";
    EXPECT_EQ(engine::ToUtf16(engine::ToUtf8(text)), text);
    EXPECT_EQ(engine::ToUtf8(u"Ж"), "\xD0\x96");
}

} // namespace
