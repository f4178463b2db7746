#include "engine/Text/Unicode.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/Achievement.h"
#include "game/Model/Constants.h"
#include "game/Model/Delays.h"
#include "game/Model/Milliseconds.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Sounds.h"
#include "game/Translations/Translations.h"

#include <string>

namespace {

std::u16string Number(int value) {
    return engine::ToUtf16(std::to_string(value));
}

} // namespace

// The dialog's confirmation moves on only while the won (or lost) term is still the current one; if
// a new game replaced it meanwhile, the confirmation just closes the dialog.
GameVC::Action GameVC::IfStillCurrent(std::shared_ptr<Term> term, Action action) {
    return [this, term = std::move(term), action = std::move(action)] {
        if (theTerm == term)
            action();
    };
}

// ---- The last letter --------------------------------------------------------------------------

void GameVC::OnTermGuessed() {
    PlayerPrefsUtils::IncrementTermsWonCount();
    PlayerPrefsUtils::IncrementTermsWonInARowCount();
    ++pointsCount;
    RefreshPointsUI();
    IncrementTokens(Constants::tokensEarnedForSingleTerm);
    if (pointsCount >= Constants::guessesNeededForTheWin) {
        IncrementTokens(Constants::tokensEarnedForGameWin);
        OnEntireGameWin();
    } else {
        onSingleTermWin();
    }
}

// The sequences keep the won term and its counts from the moment it was won, and record its
// achievements in that same step: a restart or a new game during the wait then loses nothing, and
// the dialog always tells what this term earned.
GameVC::WonTerm GameVC::KeepWonTerm() {
    WonTerm won{theTerm, pointsCount, errorsCount, Achievement::GetNewAchievements(errorsCount)};
    if (!won.newAchievements.empty())
        AddNewAchievements(won.newAchievements);
    return won;
}

engine::Task GameVC::onSingleTermWin() {
    WonTerm won = KeepWonTerm();
    Sounds::PlaySound(Sounds::goodTermAudio);
    co_await WaitFor(SecondsToMilliseconds(Delays::goodTermAlert));
    std::u16string message = won.term->GetText() + u"\n" + won.term->GetDetails() + u"\n\n+" +
                             Number(Constants::tokensEarnedForSingleTerm) + u" " +
                             Translations::Get(TranslationKey::termTokensMessage);
    if (!won.newAchievements.empty())
        message += u"\n";
    ShowTermDialog(
        TermDialogType::termWin, Translations::Get(TranslationKey::termWinTitle, {Number(won.points)}),
        message, IfStillCurrent(won.term, [this] { ShowInterstitialIfNeeded(InterstitialAdType::newTerm); }),
        !won.newAchievements.empty(), Translations::Get(TranslationKey::nextTerm));
}

engine::Task GameVC::OnEntireGameWin() {
    PlayerPrefsUtils::SetGameInProgressValue(false);
    PlayerPrefsUtils::IncrementGamesWonCount();
    WonTerm won = KeepWonTerm();
    Sounds::PlaySound(Sounds::winAudio);
    FreeTheKangaroo();
    co_await WaitFor(SecondsToMilliseconds(Delays::goodTermAlert));
    std::u16string message = engine::ToUpper(Translations::Get(TranslationKey::gameWinMessage)) + u"\n\n+" +
                             Number(Constants::tokensEarnedForSingleTerm) + u" " +
                             Translations::Get(TranslationKey::termTokensMessage) + u"\n+" +
                             Number(Constants::tokensEarnedForGameWin) + u" " +
                             Translations::Get(TranslationKey::gameTokensMessage);
    if (!won.newAchievements.empty())
        message += u"\n";
    ShowTermDialog(
        TermDialogType::gameWin, Translations::Get(TranslationKey::gameWinTitle), message,
        IfStillCurrent(won.term, [this] { ShowInterstitialIfNeeded(InterstitialAdType::newGame); }),
        !won.newAchievements.empty(), Translations::Get(TranslationKey::playAgain));
}

// ---- The last error ---------------------------------------------------------------------------

void GameVC::OnGameOver() {
    PlayerPrefsUtils::SetGameInProgressValue(false);
    Sounds::PlaySound(Sounds::badTermAudio);
    HangTheKangaroo();
    std::u16string message = Translations::Get(TranslationKey::gameLossMessage, {theTerm->GetText()}) +
                             u"\n" + theTerm->GetDetails();
    ShowTermDialog(TermDialogType::loss, Translations::Get(TranslationKey::gameLossTitle), message,
                   IfStillCurrent(theTerm,
                                  [this] {
                                      OnDefiniteGameOver();
                                      ShowInterstitialIfNeeded(InterstitialAdType::newGame);
                                  }),
                   false, Translations::Get(TranslationKey::tryAgain));
}

void GameVC::OnDefiniteGameOver() {
    PlayerPrefsUtils::ResetTermsWonInARowCount();
}
