#include "Pixels.h"
#include "Screens.h"
#include "engine/UI/Text.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"
#include "sdl/Screenshot.h"
#include "sdl/TtfFonts.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

using engine::Color;
using sdltest::Bounds;
using sdltest::Near;
using sdltest::PixelAt;

constexpr int screenWidth = 1920, screenHeight = 1080;
const Color letter{251, 207, 153, 255};

// An engine rect in window pixels (origin top-left, y down).
SDL_Rect Window(const engine::Rect& r) {
    return {static_cast<int>(r.x), static_cast<int>(screenHeight - r.y - r.height), static_cast<int>(r.width),
            static_cast<int>(r.height)};
}

bool IsLetter(Color c) {
    return Near(c, letter, 40);
}

class DialogScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        sdl::InstallFonts(h.Engine());
        PlayerPrefsUtils::IncrementTermsPlayedCount();
        game = &h.Launch();
        // Played letters on the screen beneath show whether the backdrop dims them.
        h.Frame();
        beforeDialog = sdl::RenderToSurface(h.Engine());
    }

    sdl::SurfacePtr Shoot(const std::string& name) {
        h.Frame();
        auto file = sdltest::ShotFile(name);
        EXPECT_TRUE(sdl::RenderToPng(h.Engine(), file));
        return sdl::SurfacePtr(IMG_Load(file.string().c_str()));
    }

    // The backdrop darkens what lies outside the frame.
    void ExpectDimmedOutside(SDL_Surface* shot, const engine::Rect& frame) {
        int x = static_cast<int>(frame.x) / 2, y = screenHeight / 2;
        Color before = PixelAt(beforeDialog.get(), x, y), after = PixelAt(shot, x, y);
        EXPECT_LT(after.r + after.g + after.b, before.r + before.g + before.b);
    }

    // A button shows its label in the game's letter colour inside its own rect.
    void ExpectLabel(SDL_Surface* shot, engine::GameObject* button) {
        SDL_Rect rect = Window(button->GetWorldRect());
        auto ink = Bounds(shot, rect, IsLetter);
        ASSERT_TRUE(ink) << button->Name();
        EXPECT_GT(ink->w, rect.w / 8) << button->Name();
    }

    testsupport::GameHarness h{screenWidth, screenHeight};
    testsupport::GameProbe* game = nullptr;
    sdl::SurfacePtr beforeDialog;
};

TEST_F(DialogScreenshot, OKAndNoYesDialogs) {
    game->ShowOKDialog(Translations::Get(TranslationKey::rewardErrorTitle),
                       u"\n\n\n" + Translations::Get(TranslationKey::rewardNotWatchedCompletelyMessage) +
                           u"\n\n\n",
                       nullptr);
    sdl::SurfacePtr ok = Shoot("dialog-ok");
    ASSERT_TRUE(ok);
    engine::Rect frame = h.Get("DialogPanelGO/Container").GetWorldRect();
    ExpectDimmedOutside(ok.get(), frame);
    ExpectLabel(ok.get(), &h.Get("DialogPanelGO/Container/OK"));
    // The message is drawn between the title row and the buttons.
    engine::Rect title = h.Get("DialogPanelGO/Container/Title").GetWorldRect();
    engine::Rect button = h.Get("DialogPanelGO/Container/OK").GetWorldRect();
    auto message = Bounds(
        ok.get(), Window({frame.x + 40, button.Top(), frame.width - 80, title.y - button.Top()}), IsLetter);
    ASSERT_TRUE(message);
    EXPECT_GT(message->w, 300);

    game->ShowNoYesDialog(Translations::Get(TranslationKey::feedbackTitle),
                          Translations::Get(TranslationKey::feedbackMessage), nullptr, nullptr, nullptr,
                          false);
    sdl::SurfacePtr noYes = Shoot("dialog-no-yes");
    ASSERT_TRUE(noYes);
    ExpectLabel(noYes.get(), &h.Get("DialogPanelGO/Container/No"));
    ExpectLabel(noYes.get(), &h.Get("DialogPanelGO/Container/Yes"));
    SDL_Rect okRect = Window(h.Get("DialogPanelGO/Container/OK").GetWorldRect());
    EXPECT_FALSE(Bounds(noYes.get(), {okRect.x + 30, okRect.y, okRect.w - 60, okRect.h}, IsLetter));
    auto heading =
        Bounds(noYes.get(), Window(h.Get("DialogPanelGO/Container/Title").GetWorldRect()), [](Color c) {
            return Near(c, {230, 208, 184, 255}, 30);
        });
    ASSERT_TRUE(heading);
}

TEST_F(DialogScreenshot, TheEndOfTermDialogOfEachKind) {
    struct Case {
        const char* name;
        TermDialogType type;
        std::u16string title, message;
        TranslationKey button;
        int achievements;
    } cases[] = {
        {"term-dialog-term-win", TermDialogType::termWin,
         Translations::Get(TranslationKey::termWinTitle, {u"2"}),
         u"PIECE OF CAKE\nEasy.\n\n+10 " + Translations::Get(TranslationKey::termTokensMessage),
         TranslationKey::nextTerm, 0},
        {"term-dialog-achievements", TermDialogType::termWin,
         Translations::Get(TranslationKey::termWinTitle, {u"5"}),
         u"PIECE OF CAKE\nEasy.\n\n+10 " + Translations::Get(TranslationKey::termTokensMessage) + u"\n",
         TranslationKey::nextTerm, 2},
        {"term-dialog-game-win", TermDialogType::gameWin, Translations::Get(TranslationKey::gameWinTitle),
         Translations::Get(TranslationKey::gameWinMessage) + u"\n\n+10 " +
             Translations::Get(TranslationKey::termTokensMessage) + u"\n+100 " +
             Translations::Get(TranslationKey::gameTokensMessage),
         TranslationKey::playAgain, 0},
        {"term-dialog-loss", TermDialogType::loss, Translations::Get(TranslationKey::gameLossTitle),
         Translations::Get(TranslationKey::gameLossMessage, {u"PIECE OF CAKE"}) + u"\nEasy.",
         TranslationKey::tryAgain, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::GameProbe::ResetGameObject(&h.Get("TermDialogPanelGO/Container/Content/Achievements"));
        for (int i = 0; i < c.achievements; ++i) {
            auto& item = engine::Instantiate(*h.Scene().Template("AchievementSmallPrefab"),
                                             h.Get("TermDialogPanelGO/Container/Content/Achievements"));
            item.GetComponentInChildren<engine::Text>()->text = u"Achievement " + std::u16string(1, u'1' + i);
        }
        game->ShowTermDialog(c.type, c.title, c.message, nullptr, c.achievements > 0,
                             Translations::Get(c.button));
        sdl::SurfacePtr shot = Shoot(c.name);
        ASSERT_TRUE(shot);
        engine::Rect frame = h.Get("TermDialogPanelGO/Container").GetWorldRect();
        ExpectDimmedOutside(shot.get(), frame);
        ExpectLabel(shot.get(), &h.Get("TermDialogPanelGO/Container/OK"));

        // The content stays between the title row and the button, inside the frame.
        engine::Rect title = h.Get("TermDialogPanelGO/Container/Title").GetWorldRect();
        engine::Rect content = h.Get("TermDialogPanelGO/Container/Content").GetWorldRect();
        EXPECT_LE(content.Top(), title.y + 1);
        EXPECT_GE(content.y, h.Get("TermDialogPanelGO/Container/OK").GetWorldRect().Top());
        auto text = Bounds(shot.get(), Window(game->GetTermDialogText()->Owner()->GetWorldRect()), IsLetter);
        ASSERT_TRUE(text);
        EXPECT_GT(text->w, 300);

        // The picture of the kind is drawn where it stands: not the frame's plain face.
        for (engine::GameObject* picture : {&h.Get("TermDialogPanelGO/Container/Content/Happy"),
                                            &h.Get("TermDialogPanelGO/Container/Content/Sad")}) {
            if (!picture->IsActiveSelf())
                continue;
            engine::Rect r = picture->GetWorldRect();
            EXPECT_GE(r.x, frame.x);
            auto face = Bounds(shot.get(), Window(r), [](Color p) { return p.r > 200 && p.g > 150; });
            ASSERT_TRUE(face);
            EXPECT_GT(face->w, r.width / 2);
        }
    }
}

} // namespace
