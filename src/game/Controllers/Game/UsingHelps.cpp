#include "engine/Core/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Text/Unicode.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/Delays.h"
#include "game/Model/KeyboardLetter.h"
#include "game/Model/Milliseconds.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Sounds.h"
#include "game/Translations/Translations.h"
#include "game/Utils.h"

#include <string>

// ---- A tap on a help --------------------------------------------------------------------------

void GameVC::OnTokenHelpClicked(TokenHelp type, int errorsCount) {
    Utils::PlayButtonSound();
    auto refuse = [&](const std::u16string& reason) {
        ShowOKDialog(GetTokenHelpTitle(type), GetTokenHelpDescription(type) + reason, nullptr);
    };
    if (!HasEnoughTokens(type)) {
        std::u16string balance = engine::ToUtf16(std::to_string(PlayerPrefsUtils::GetNumberOfTokens()));
        refuse(Translations::Get(TranslationKey::tokensNotEnough, {balance}));
        return;
    }
    switch (type) {
    case TokenHelp::extraLetter:
        if (extraLetterIsUsedForThisTerm)
            refuse(Translations::Get(TranslationKey::tokensExtraLetterAlreadyUsed));
        else
            ShowTokenHelpConfirmDialog(type);
        break;
    case TokenHelp::switchTerm:
        if (switchedTermIsUsedForThisGame)
            refuse(Translations::Get(TranslationKey::tokensSkipTheTermAlreadyUsed));
        else
            ShowTokenHelpConfirmDialog(type);
        break;
    case TokenHelp::extraLife:
        if (errorsCount == 0)
            refuse(Translations::Get(TranslationKey::tokensExtraLifeNotTimeForUse));
        else if (extraLifeIsUsedForThisTerm)
            refuse(Translations::Get(TranslationKey::tokensExtraLifeAlreadyUsed));
        else
            ShowTokenHelpConfirmDialog(type);
        break;
    case TokenHelp::rewardedAd:
        UseTokenHelp(type);
        break;
    }
}

void GameVC::ShowTokenHelpConfirmDialog(TokenHelp type) {
    if (type == TokenHelp::rewardedAd || !IsTermInPlay())
        return;
    ShowNoYesDialog(
        GetTokenHelpTitle(type),
        GetTokenHelpDescription(type) + Translations::Get(TranslationKey::tokensAreYouSure), nullptr,
        [this, type] { UseTokenHelp(type); }, nullptr, false);
}

// The charge and what it buys (a flag, a new term) are saved as one step.
void GameVC::UseTokenHelp(TokenHelp type) {
    auto step = PlayerPrefsUtils::SaveTogether();
    Utils::PlayButtonSound();
    if (type == TokenHelp::rewardedAd) {
        DecrementTokens(type);
        ShowRewardedAd(RewardedAdType::extraTokens);
        return;
    }
    // The term may have ended while the question was open: then nothing is charged.
    if (!IsTermInPlay() || !HasEnoughTokens(type))
        return;
    ShopPanelGO->SetActive(false);
    DecrementTokens(type);
    switch (type) {
    case TokenHelp::extraLetter:
        extraLetterIsUsedForThisTerm = true;
        PlayerPrefsUtils::SetExtraLetterIsUsedForThisTerm(true);
        GetExtraLetter();
        break;
    case TokenHelp::switchTerm:
        switchedTermIsUsedForThisGame = true;
        PlayerPrefsUtils::SetSwitchedTermIsUsedForThisGame(true);
        switchedTermJustUsed = true;
        SetNewTerm();
        break;
    case TokenHelp::extraLife:
        extraLifeIsUsedForThisTerm = true;
        PlayerPrefsUtils::SetExtraLifeIsUsedForThisTerm(true);
        GetExtraLife();
        break;
    default:
        break;
    }
}

// ---- The two sequences ------------------------------------------------------------------------
// Each is charged before its wait and gives its effect after it. A mark saved with the charge and
// cleared with the effect lets a restart in between deliver what was paid for; a new term clears it
// with the term's other flags.

engine::Task GameVC::GetExtraLetter() {
    std::shared_ptr<Term> term = theTerm;
    std::u16string letter;
    for (const TermLetter& cell : term->GetLetters()) {
        std::u16string value = cell.GetValue();
        if (Term::IsPlaceholderSign(value) || Term::IsSpecialTermSign(value) || cell.IsGuessed())
            continue;
        letter = value;
        break;
    }
    if (letter.empty())
        co_return;
    HoldLetterGateForHelp();
    PlayerPrefsUtils::SetExtraLetterIsPendingForThisTerm(true);
    co_await WaitFor(SecondsToMilliseconds(Delays::extraLetterDelay));
    if (!ReleaseHelpHold(term))
        co_return;
    // The letter and all that follows from it are saved when it shows, with the help done.
    auto step = PlayerPrefsUtils::SaveTogether();
    PlayerPrefsUtils::SetExtraLetterIsPendingForThisTerm(false);
    KeyboardLetter press(letter);
    OnClickedLetter(press);
}

engine::Task GameVC::GetExtraLife() {
    std::shared_ptr<Term> term = theTerm;
    HoldLetterGateForHelp();
    PlayerPrefsUtils::SetExtraLifeIsPendingForThisTerm(true);
    Sounds::PlaySound(Sounds::goodTermAudio);
    if (engine::GameObject* grid = GetErrorsGrid()) {
        if (engine::GameObject* marker = grid->FindChild(std::to_string(errorsCount - 1))) {
            engine.GetTweens().ScaleTo(*marker, {1.2f, 1.2f}, {.time = 0.2f, .delay = 0.1f});
            engine.GetTweens().ScaleTo(*marker, {0, 0}, {.time = 0.2f, .delay = 0.3f});
        }
    }
    co_await WaitFor(500);
    if (!ReleaseHelpHold(term))
        co_return;
    auto step = PlayerPrefsUtils::SaveTogether();
    PlayerPrefsUtils::SetExtraLifeIsPendingForThisTerm(false);
    --errorsCount;
    RefreshErrorsUI();
    OpenLetterGate();
}
