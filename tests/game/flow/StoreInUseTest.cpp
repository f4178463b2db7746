#include "engine/Text/Unicode.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "support/GameProbe.h"
#include "support/Play.h"
#include "support/StoreHeldElsewhere.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

// A store that another program holds, or that refuses a write, while the player presses a letter:
// the press is saved whole or not at all, and the game plays on.
namespace {

using testsupport::GameHarness;
using testsupport::StoreHeldElsewhere;

struct Trouble {
    const char* name;
    // Makes the trouble on the running game's store, just before the press.
    std::function<void(GameHarness&, std::optional<StoreHeldElsewhere>&)> make;
};

const Trouble troubles[] = {
    {"held by another program, which lets go inside the step",
     [](GameHarness& h, std::optional<StoreHeldElsewhere>& other) {
         other.emplace(h.StoreFile());
         h.onLog = [&other](std::string_view line) {
             if (line.starts_with("Store:"))
                 other->Free();
         };
     }},
    {"refusing the press's write of the keys",
     [](GameHarness& h, std::optional<StoreHeldElsewhere>&) {
         StoreHeldElsewhere::Run(h.StoreFile(),
                                 "CREATE TRIGGER refuse BEFORE INSERT ON strings WHEN NEW.key = "
                                 "'HANGMAN.currentTermKeyboardLetters' "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
     }},
};

bool Hidden(const testsupport::GameProbe& game, const std::u16string& letter) {
    auto hidden = testsupport::HiddenLetters(game);
    return std::find(hidden.begin(), hidden.end(), letter) != hidden.end();
}

TEST(StoreInUse, APressTheStoreCannotKeepWholeKeepsNothingAndTheGamePlaysOn) {
    for (const Trouble& trouble : troubles) {
        SCOPED_TRACE(trouble.name);
        GameHarness h;
        PlayerPrefsUtils::IncrementTermsPlayedCount();
        testsupport::GameProbe& game = h.Launch();
        ASSERT_TRUE(testsupport::WaitForGate(h));
        const std::u16string text = game.theTerm->GetText();
        const std::u16string letter = testsupport::HiddenLetters(game).at(0);
        auto& store = h.Store();
        const std::string guessed = store.GetString("HANGMAN.currentTermGuessedLetters", "");
        const std::string used = store.GetString("HANGMAN.currentTermKeyboardLetters", "");

        std::optional<StoreHeldElsewhere> other;
        trouble.make(h, other);
        h.ClearLog();
        ASSERT_TRUE(h.TapKey(letter));
        h.onLog = {};
        other.reset();

        EXPECT_FALSE(Hidden(game, letter)) << "the screen shows the letter found";
        EXPECT_EQ(store.GetString("HANGMAN.currentTermGuessedLetters", ""), guessed);
        EXPECT_EQ(store.GetString("HANGMAN.currentTermKeyboardLetters", ""), used);
        EXPECT_EQ(std::count_if(h.Log().begin(), h.Log().end(),
                                [](const std::string& line) { return line.starts_with("Store:"); }),
                  1);
        EXPECT_TRUE(testsupport::WaitForGate(h)) << "the keyboard opens again";

        // A restart finds the term as it was before the press.
        h.ClearLog();
        testsupport::GameProbe& resumed = h.Relaunch();
        ASSERT_TRUE(resumed.theTerm);
        EXPECT_EQ(engine::ToUtf8(resumed.theTerm->GetText()), engine::ToUtf8(text));
        EXPECT_TRUE(Hidden(resumed, letter));
        EXPECT_TRUE(testsupport::SavedTermAgrees(resumed));
        EXPECT_FALSE(h.Logged("Keyboard not matching with term state. Making new one."));
    }
}

} // namespace
