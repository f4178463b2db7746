#include "game/Extensions.h"

#include <gtest/gtest.h>

using CustomExtensions::StringExtension;

namespace {

TEST(EmphasizeTest, PutsTheHeadingInCapitalsInsideTheColourTag) {
    struct Case {
        std::u16string heading, expected;
    };
    const Case cases[] = {
        {u"Goal of the game", u"<color=#e6d0b8>GOAL OF THE GAME</color>"},
        {u"Циљ игре", u"<color=#e6d0b8>ЦИЉ ИГРЕ</color>"},
        {u"Шта је Zobrinel?", u"<color=#e6d0b8>ШТА ЈЕ ZOBRINEL?</color>"},
        {u"Ano ang Zobrinel? ", u"<color=#e6d0b8>ANO ANG ZOBRINEL? </color>"},
        {u"Größe", u"<color=#e6d0b8>GRÖßE</color>"},
        {u"", u"<color=#e6d0b8></color>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringExtension::Emphasize(c.heading), c.expected);
}

TEST(BoldTest, WrapsTheTextInTheBoldTagUnchanged) {
    EXPECT_EQ(StringExtension::Bold(u"Kenguru"), u"<b>Kenguru</b>");
}

} // namespace
