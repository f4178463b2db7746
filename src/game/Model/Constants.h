#pragma once

// The game's counts, limits, token amounts and prices. The texts quote several of them.
struct Constants {
    static constexpr int minNumberOfTermsForGameStoreAd = 4;
    static constexpr int maxNumberOfTermColumns = 12;
    static constexpr int numberOfKeyboardRows = 2;
    static constexpr int defaultErrorsLimit = 4;
    static constexpr int guessesNeededForTheWin = 10;
    static constexpr int tokensEarnedForSingleTerm = 10;
    static constexpr int tokensEarnedForGameWin = 100;
    static constexpr int tokensEarnedForRewardedAd = 20;
    static constexpr int tokensNeededForSkip = 50;
    static constexpr int tokensNeededForLetter = 20;
    static constexpr int tokensNeededForLife = 80;
};
