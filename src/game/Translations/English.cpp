#include "game/Extensions.h"
#include "game/Model/Constants.h"
#include "game/Translations/TextPieces.h"
#include "game/Translations/Translations.h"

using CustomExtensions::StringExtension;
using namespace TextPieces;

std::u16string Translations::GetEnglishTranslation(TranslationKey key,
                                                   const InterpolationStrings& interpolationStrings) {
    const auto insertion = [&](int index) { return GetInterpolationString(index, interpolationStrings); };
    switch (key) {
    // Category names
    case TranslationKey::adjective:
        return u"Adjective";
    case TranslationKey::idiom:
        return u"Idiom";
    case TranslationKey::proverb:
        return u"Proverb";
    case TranslationKey::quote:
        return u"Movie or TV quote";
    case TranslationKey::tvHost:
        return u"TV host";
    case TranslationKey::movie:
        return u"Movie";
    case TranslationKey::series:
        return u"TV Series";
    case TranslationKey::actor:
        return u"Actor";
    case TranslationKey::actress:
        return u"Actress";
    case TranslationKey::fictionalCharacter:
        return u"Fictional character";
    case TranslationKey::song:
        return u"Song";
    case TranslationKey::singerMale:
        return u"Male singer";
    case TranslationKey::singerFemale:
        return u"Female singer";
    case TranslationKey::band:
        return u"Band";
    case TranslationKey::book:
        return u"Book";
    case TranslationKey::writer:
        return u"Writer";
    case TranslationKey::artist:
        return u"Artist";
    case TranslationKey::fashionBrand:
        return u"Fashion brand";
    case TranslationKey::athlete:
        return u"Professional athlete";
    case TranslationKey::coach:
        return u"Coach";
    case TranslationKey::capitalEU:
        return u"European\nState / Capital";
    case TranslationKey::capitalUS:
        return u"US State / Capital";
    case TranslationKey::capitalWorld:
        return u"State / Capital";
    case TranslationKey::landmark:
        return u"Landmark / Location";
    case TranslationKey::geography:
        return u"Geography";
    case TranslationKey::dog:
        return u"Dog breed";
    case TranslationKey::car:
        return u"Car make / model";
    case TranslationKey::eventSport:
        return u"Sporting event";
    case TranslationKey::eventMusic:
        return u"Musical event";
    case TranslationKey::eventHistorical:
        return u"Historical event";
    // Category explanations
    case TranslationKey::adjectiveExplanation:
        return u"Word used to describe nouns or pronouns.";
    case TranslationKey::idiomExplanation:
        return u"A widely used saying or expression that contains a figurative meaning that is different "
               u"from the phrase's literal meaning.";
    case TranslationKey::proverbExplanation:
        return u"A simple and insightful, traditional saying that expresses a perceived truth based on "
               u"common sense or experience.";
    case TranslationKey::quoteExplanation:
        return u"Popular saying from a movie or TV series. Can be from any period of time.";
    case TranslationKey::tvHostExplanation:
        return u"Name of a male or female TV host. Can be from any period of time.";
    case TranslationKey::movieExplanation:
        return u"Name of a movie. Can be from any period of time.";
    case TranslationKey::seriesExplanation:
        return u"Name of TV Series. Can be from any period of time.";
    case TranslationKey::actorExplanation:
        return u"Name of an actor. Can be from any period of time.";
    case TranslationKey::actressExplanation:
        return u"Name of an actress. Can be from any period of time.";
    case TranslationKey::fictionalCharacterExplanation:
        return u"A person or animal in a narrative work of art (such as a novel, TV series, movie or "
               u"cartoon).";
    case TranslationKey::songExplanation:
        return u"Name of a song. Can be from any period of time.";
    case TranslationKey::singerMaleExplanation:
        return u"Name of a male singer. Can be from any period of time.";
    case TranslationKey::singerFemaleExplanation:
        return u"Name of a female singer. Can be from any period of time.";
    case TranslationKey::bandExplanation:
        return u"Name of a band. Can be from any period of time.";
    case TranslationKey::bookExplanation:
        return u"Title of a book. Can be from any period of time.";
    case TranslationKey::writerExplanation:
        return u"Name of a writer. Can be from any period of time.";
    case TranslationKey::artistExplanation:
        return u"Name of an artist. Can be from any period of time.";
    case TranslationKey::fashionBrandExplanation:
        return u"Name of a fashion brand.";
    case TranslationKey::athleteExplanation:
        return u"Name of a professional athlete, sportsman. Can be from any period of time.";
    case TranslationKey::coachExplanation:
        return u"Name of a professional sport coach. Can be from any period of time.";
    case TranslationKey::capitalEUExplanation:
        return u"European state with its capital.";
    case TranslationKey::capitalUSExplanation:
        return u"USA state with its capital.";
    case TranslationKey::capitalWorldExplanation:
        return u"World state with its capital (non European and non USA).";
    case TranslationKey::landmarkExplanation:
        return u"Famous landmark, sight, notability, with its location.";
    case TranslationKey::geographyExplanation:
        return u"Geography term, such as river, lake, mountain, etc.";
    case TranslationKey::dogExplanation:
        return u"Name of a dog breed.";
    case TranslationKey::carExplanation:
        return u"Name of a car manufacturer paired with a car model.";
    case TranslationKey::eventSportExplanation:
        return u"Name of an event or competition related to sport.";
    case TranslationKey::eventMusicExplanation:
        return u"Name of an event or a festival related to music.";
    case TranslationKey::eventHistoricalExplanation:
        return u"Battle, war, etc.";
    // Tokens and helps
    case TranslationKey::tokensTitle:
        return u"Tokens";
    case TranslationKey::tokensDescription:
        return u"You have " + insertion(0) + u" tokens at the moment. Each guessed term brings you " +
               Number(Constants::tokensEarnedForSingleTerm) + u" tokens. Each game victory (" +
               Number(Constants::guessesNeededForTheWin) + u" terms guessed in a row) brings you extra " +
               Number(Constants::tokensEarnedForGameWin) +
               u" tokens.\n\nUse tokens to get extra letters, extra lives, or to replace the terms. Find out "
               u"more by clicking \"+\" button.";
    case TranslationKey::tokensShop:
        return u"Shop";
    case TranslationKey::tokensExtraLetterName:
        return u"Extra letter";
    case TranslationKey::tokensSkipTheTermName:
        return u"Change term";
    case TranslationKey::tokensExtraLifeName:
        return u"Extra life";
    case TranslationKey::tokensRewardedAdName:
        return Number(Constants::tokensEarnedForRewardedAd) + u" tokens";
    case TranslationKey::tokensExtraLetterDescription:
        return u"An additional letter can be used once for each term and its value is " + insertion(0) +
               u" tokens. The letter you will get is the first letter in the given term that is not guessed.";
    case TranslationKey::tokensSkipTheTermDescription:
        return u"Changing the term can be used once per game, and its value is " + insertion(0) +
               u" tokens. One game is an array of guessed terms without losing.";
    case TranslationKey::tokensExtraLifeDescription:
        return u"Extra life can be used once for each term, and its value is " + insertion(0) +
               u" tokens. It will undo one error (life).";
    case TranslationKey::tokensExtraLetterAlreadyUsed:
        return u"Extra letter is already used for this term.\nYou can use it for the next one.";
    case TranslationKey::tokensSkipTheTermAlreadyUsed:
        return u"Already used in this game.\nYou can use it in the next one.";
    case TranslationKey::tokensExtraLifeAlreadyUsed:
        return u"Extra life is already used for this term.\nYou can use it in the next one.";
    case TranslationKey::tokensExtraLifeNotTimeForUse:
        return u"You haven't lost any lives for this term so far.\nUse this help if you make 1 or more "
               u"errors.";
    case TranslationKey::tokensAreYouSure:
        return u"Do you want to activate this help?";
    case TranslationKey::tokensNotEnough:
        return u"You don't have enough tokens to use this help.\nYour number of tokens is " + insertion(0) +
               u".";
    // Achievements panel
    case TranslationKey::achievementsTitle:
        return u"Achievements";
    case TranslationKey::achievementsTokensReward:
        return u"+" + insertion(0) + u" tokens";
    case TranslationKey::achievementAlreadyWon:
        return u"Congrats, you've already won \"" + insertion(0) + u"\"\nand got " + insertion(1) +
               u" extra tokens!";
    case TranslationKey::achievementNotWon:
        return u"Win \"" + insertion(0) + u"\"\nto get extra " + insertion(1) + u" tokens!";
    case TranslationKey::achievementCurrentTermsCount:
        return u"\n\nCurrent number of guessed terms is " + insertion(0) + u".";
    case TranslationKey::achievementCurrentTermsInARowCount:
        return u"\n\nCurrent number of guessed terms in a row is " + insertion(0) + u".";
    case TranslationKey::achievementCurrentWinsCount:
        return u"\n\nCurrent number of game wins is " + insertion(0) + u".";
    // Achievement names
    case TranslationKey::totalTermWins5:
        return u"5 guessed terms";
    case TranslationKey::totalTermWins50:
        return u"50 guessed terms";
    case TranslationKey::totalTermWins500:
        return u"500 guessed terms";
    case TranslationKey::totalTermWins1000:
        return u"1000 guessed terms";
    case TranslationKey::termWinsInARow2:
        return u"2 terms in a row";
    case TranslationKey::termWinsInARow3:
        return u"3 terms in a row";
    case TranslationKey::termWinsInARow4:
        return u"4 terms in a row";
    case TranslationKey::termWinsInARow5:
        return u"5 terms in a row";
    case TranslationKey::termWinsInARow6:
        return u"6 terms in a row";
    case TranslationKey::termWinsInARow7:
        return u"7 terms in a row";
    case TranslationKey::termWinsInARow8:
        return u"8 terms in a row";
    case TranslationKey::termWinsInARow9:
        return u"9 terms in a row";
    case TranslationKey::termWinsInARow20:
        return u"20 terms in a row";
    case TranslationKey::termWinsInARow50:
        return u"50 terms in a row";
    case TranslationKey::termWinsInARow100:
        return u"100 terms in a row";
    case TranslationKey::totalGameWins1:
        return u"1 game win";
    case TranslationKey::totalGameWins5:
        return u"5 game wins";
    case TranslationKey::totalGameWins50:
        return u"50 game wins";
    case TranslationKey::totalGameWins100:
        return u"100 game wins";
    case TranslationKey::termGuessWithoutError:
        return u"Guess without errors";
    // Languages panel
    case TranslationKey::languagesTitle:
        return u"Language selection";
    case TranslationKey::languagesMessage:
        return u"Every language has it's own database of terms.\nIf you confirm the change, new game will "
               u"start.";
    case TranslationKey::languagesCancel:
        return u"Cancel";
    case TranslationKey::languagesConfirm:
        return u"Confirm";
    // Errors-limit dialog
    case TranslationKey::modeTitle:
        return u"Number of errors";
    case TranslationKey::modeMessage4:
        return u"Current max number of errors is 4, as in original Zobrinel.\nDo you want to make it a bit "
               u"easier and set number of errors to 5?\n\nIf you choose Yes, new game will start.";
    case TranslationKey::modeMessage5:
        return u"Current max number of errors is 5.\nDo you want to set it to 4, as in original "
               u"Zobrinel?\n\nIf you choose Yes, new game will start.";
    // Sound and voice items
    case TranslationKey::soundIsOn:
        return u"Sound is on";
    case TranslationKey::soundIsOff:
        return u"Sound is off";
    case TranslationKey::kangarooSoundIsOn:
        return u"Voice is on";
    case TranslationKey::kangarooSoundIsOff:
        return u"Voice is off";
    // Rewarded advertisement
    case TranslationKey::watchAd:
        return u"Watch ad";
    case TranslationKey::rewardErrorTitle:
        return u"Oops :(";
    case TranslationKey::rewardLoadError:
        return u"Sorry, there was an error loading the reward ad. Please check your internet connection or "
               u"try again later.";
    case TranslationKey::rewardNotWatchedCompletelyMessage:
        return u"You must watch entire ad in order to win this reward.";
    // Rules
    case TranslationKey::rulesTitle:
        return u"About the game";
    case TranslationKey::rulesMessage:
        return StringExtension::Emphasize(u"What is Zobrinel?") +
               u"\nZobrinel is a well-known childhood game of Hangman.\nThe app, including design, is "
               u"inspired by old PC game Zobrinel.\nNo animals were harmed while making this game. :)\n\n" +
               StringExtension::Emphasize(u"Goal of the game") +
               u"\nChoose letter by letter and try to decipher the given term.\nFree the kangaroo by "
               u"guessing " +
               Number(Constants::guessesNeededForTheWin) +
               u" terms in a row.\nIn order to win, you can't make more than " + ErrorsLimitMinusOne() +
               u" mistakes per term.\n\n" + StringExtension::Emphasize(u"Terms") +
               u"\nThere are multiple term categories, such as: Idioms, Quotes, Movies, Series, Actors, "
               u"Songs, Singers, Bands, Books, Athletes, Capitals, Landmarks, Dogs, Cars. Categories "
               u"selection is available in the menu. Terms are chosen randomly. They are recognizable in the "
               u"spoken area of the chosen language, and can refer to any period of time. The database of "
               u"terms is not final, the number of terms and categories will grow over time.\n\n" +
               StringExtension::Emphasize(u"Language") +
               u"\nSelected language defines app language, keyboard, as well as the database of terms. "
               u"Language setting is located in the menu, which is in the top right corner below the number "
               u"of tokens.\n\n" +
               StringExtension::Emphasize(u"Tokens") +
               u"\nEarn tokens by guessing terms, and use them to get extra lives, extra letters or to "
               u"switch terms. Try it by clicking \"+\" button on the right.\n\n" +
               StringExtension::Emphasize(u"Contact") +
               u"\nIf you have any questions, suggestions, or bugs to report, please do not hesitate to "
               u"contact us on " +
               GetContactAddress() + u".\n\nGood luck and have fun! :D\n\n";
    // Language menu item
    case TranslationKey::languagesMenuTitle:
        return u"Language";
    // Play-area explanations
    case TranslationKey::categoryExplanationTitle:
        return u"Category";
    case TranslationKey::categoryExplanationMessage:
        return u"Category of the term is:\n" + insertion(0);
    case TranslationKey::errorsExplanationTitle:
        return u"Errors";
    case TranslationKey::errorsExplanationMessage:
        return u"You may have " + ErrorsLimitMinusOne() + u" errors per term.\nIf you make " + ErrorsLimit() +
               u", you will lose the game.\n\nYou can change max number of errors in settings.";
    case TranslationKey::pointsExplanationTitle:
        return u"Points";
    case TranslationKey::pointsExplanationMessage:
        return u"You must win all 10 games\nin order to save the kangaroo.";
    // Buttons
    case TranslationKey::ok:
        return u"OK";
    case TranslationKey::no:
        return u"No";
    case TranslationKey::yes:
        return u"Yes";
    case TranslationKey::close:
        return u"Close";
    case TranslationKey::playAgain:
        return u"Play again";
    case TranslationKey::tryAgain:
        return u"Try again";
    case TranslationKey::nextTerm:
        return u"Next";
    // End-of-term dialogs
    case TranslationKey::gameWinTitle:
        return u"CONGRATS!";
    case TranslationKey::gameWinMessage:
        return u"You've saved the kangaroo!";
    case TranslationKey::gameTokensMessage:
        return u"tokens for game win";
    case TranslationKey::termWinTitle:
        return u"Level " + insertion(0) + u" completed!";
    case TranslationKey::termTokensMessage:
        return u"tokens for guessed term";
    case TranslationKey::gameLossTitle:
        return u"GAME OVER";
    case TranslationKey::gameLossMessage:
        return u"The term was:\n\"" + insertion(0) + u"\"";
    case TranslationKey::gameLossActionNo:
        return u"Start\nnew game";
    case TranslationKey::gameLossActionYes:
        return u"Watch ad to\nrepeat level " + insertion(0);
    // Menu title
    case TranslationKey::menuTitle:
        return u"Menu";
    // Rating prompt
    case TranslationKey::feedbackTitle:
        return u"Thank you for playing";
    case TranslationKey::feedbackMessage:
        return u"Hi! We hope you enjoy the app. :)\n\nYour feedback is important to us.\n\nWould you please "
               u"take a moment to rate us?";
    // Welcome panel
    case TranslationKey::welcomeDescription:
        return u"Language defines the keyboard and the database.\nYou can change it at any moment.";
    case TranslationKey::welcomeStartButton:
        return u"Tap to play";
    // Menu items
    case TranslationKey::menuRateUs:
        return u"Rate the app";
    case TranslationKey::menuOtherApps:
        return u"More games";
    case TranslationKey::menuExit:
        return u"Exit";
    case TranslationKey::menuExitConfirmation:
        return u"Are you sure you want to exit the app? :(";
    case TranslationKey::menuCategories:
        return u"Terms";
    case TranslationKey::menuMode4:
        return u"Four errors";
    case TranslationKey::menuMode5:
        return u"Five errors";
    // Categories selection
    case TranslationKey::categorySelectionTitle:
        return u"Categories selection";
    case TranslationKey::categorySelectionMessage:
        return u"The minimal number of categories is " + MinimumCategories(Language::english) +
               u".\nSelection is related to English language and will be applied starting from the next "
               u"term.";
    case TranslationKey::categoryExcludingNotAllowed:
        return u"The minimal number of categories is " + MinimumCategories(Language::english) +
               u".\n\nPlease select at least one more category first, if you want to remove this one.";
    }
    return u"";
}
