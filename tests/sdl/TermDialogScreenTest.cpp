#include "Screens.h"
#include "engine/UI/Text.h"
#include "game/DB/DB.h"
#include "game/Model/EnumNames.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"
#include "sdl/Screenshot.h"
#include "sdl/TtfFonts.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Rect;

// The drawn font size of the first text on or below `obj`.
int DrawnSize(const GameObject& obj, engine::FontMetrics& metrics) {
    auto* text = obj.GetComponentInChildren<engine::Text>();
    return text->Layout(text->Owner()->GetSize(), metrics).fontSize;
}

class TermDialogScreen : public ::testing::TestWithParam<Language> {};

// On the smallest screen, a won term with the longest message of the language and the three
// achievements a term can bring at once: the message and the tiles share the height, neither left
// much smaller than the other, the last tile stands in the middle under the two above it, and the
// content keeps a margin below the title row and above the button.
TEST_P(TermDialogScreen, ALongMessageAndThreeAchievementsShareTheHeight) {
    Language language = GetParam();
    testsupport::GameHarness h(1280, 720);
    sdl::TtfFonts& fonts = sdl::InstallFonts(h.Engine());
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    PlayerPrefsUtils::SetLanguage(language);
    testsupport::GameProbe& game = h.Launch();
    h.Advance(3000);
    std::vector<Term> terms = TermsDB::GetTermsByLanguage(language, std::nullopt);
    const Term& term = *std::max_element(terms.begin(), terms.end(), [](const Term& a, const Term& b) {
        return a.GetText().size() + a.GetDetails().size() < b.GetText().size() + b.GetDetails().size();
    });
    game.AddNewAchievements({AchievementType::totalTermWins5, AchievementType::termWinsInARow2,
                             AchievementType::termGuessWithoutError});
    game.ShowTermDialog(TermDialogType::termWin, Translations::Get(TranslationKey::termWinTitle, {u"5"}),
                        term.GetText() + u"\n" + term.GetDetails() + u"\n\n+10 " +
                            Translations::Get(TranslationKey::termTokensMessage) + u"\n",
                        nullptr, true, Translations::Get(TranslationKey::nextTerm));
    h.Frame();
    ASSERT_TRUE(sdl::RenderToPng(
        h.Engine(),
        sdltest::ShotFile("term-dialog", "three-achievements-1280x720-" + std::string(EnumName(language)))));

    const float u = game.GetButtonHeight();
    GameObject* tiles = &h.Get("TermDialogPanelGO/Container/Content/Achievements");
    ASSERT_EQ(tiles->ChildCount(), 3u);
    Rect content = h.Get("TermDialogPanelGO/Container/Content").GetWorldRect();
    Rect first = tiles->Child(0)->GetWorldRect(), last = tiles->Child(2)->GetWorldRect();
    EXPECT_GT(first.height, 2 * u * 0.6f - 0.01f) << "the tiles shrink no further than readable";
    if (last.y < first.y) { // a row of its own
        EXPECT_NEAR(last.Center().x, content.Center().x, 1);
    }
    EXPECT_GE(last.y, h.Get("TermDialogPanelGO/Container/OK").GetWorldRect().Top() + u * 0.2f - 0.5f);
    Rect message = game.GetTermDialogText()->Owner()->GetWorldRect();
    EXPECT_LE(message.Top(), h.Get("TermDialogPanelGO/Container/Title").GetWorldRect().y - u * 0.2f + 0.5f);

    int messageSize = DrawnSize(*game.GetTermDialogText()->Owner(), fonts);
    for (size_t i = 0; i < tiles->ChildCount(); ++i)
        EXPECT_GE(messageSize, DrawnSize(*tiles->Child(i), fonts) * 0.8f) << "tile " << i;
}

INSTANTIATE_TEST_SUITE_P(Languages, TermDialogScreen,
                         ::testing::Values(Language::english, Language::serbian, Language::filipino,
                                           Language::german),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

} // namespace
