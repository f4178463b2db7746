#include "game/Extensions.h"
#include "game/Model/Constants.h"
#include "game/Translations/TextPieces.h"
#include "game/Translations/Translations.h"

using CustomExtensions::StringExtension;
using namespace TextPieces;

std::u16string Translations::GetGermanTranslation(TranslationKey key,
                                                  const InterpolationStrings& interpolationStrings) {
    const auto insertion = [&](int index) { return GetInterpolationString(index, interpolationStrings); };
    switch (key) {
    // Category names
    case TranslationKey::adjective:
        return u"Adjektiv";
    case TranslationKey::idiom:
        return u"Redewendung";
    case TranslationKey::proverb:
        return u"Sprichwort";
    case TranslationKey::quote:
        return u"Filmzitat";
    case TranslationKey::tvHost:
        return u"Fernsehmoderator";
    case TranslationKey::movie:
        return u"Film";
    case TranslationKey::series:
        return u"Fernsehserie";
    case TranslationKey::actor:
        return u"Schauspieler";
    case TranslationKey::actress:
        return u"Schauspielerin";
    case TranslationKey::fictionalCharacter:
        return u"Erfundener Charakter";
    case TranslationKey::song:
        return u"Lied";
    case TranslationKey::singerMale:
        return u"Sänger";
    case TranslationKey::singerFemale:
        return u"Sängerin";
    case TranslationKey::band:
        return u"Musik Band";
    case TranslationKey::book:
        return u"Buch";
    case TranslationKey::writer:
        return u"Schriftsteller / Schriftstellerin";
    case TranslationKey::artist:
        return u"Künstler(in)";
    case TranslationKey::fashionBrand:
        return u"Modemarke";
    case TranslationKey::athlete:
        return u"Professioneller Athlet";
    case TranslationKey::coach:
        return u"Trainer";
    case TranslationKey::capitalEU:
        return u"Europäisches\nLand / Hauptstadt";
    case TranslationKey::capitalUS:
        return u"Amerikanischer\nStaat / Hauptstadt";
    case TranslationKey::capitalWorld:
        return u"Land / Hauptstadt";
    case TranslationKey::landmark:
        return u"Wahrzeichen / Standort";
    case TranslationKey::geography:
        return u"Erdkunde";
    case TranslationKey::dog:
        return u"Hunderasse";
    case TranslationKey::car:
        return u"Automarke / Auto Model";
    case TranslationKey::eventSport:
        return u"Ein sportliches Ereignis / Wettbewerb";
    case TranslationKey::eventMusic:
        return u"Ein musikalisches Ereignis";
    case TranslationKey::eventHistorical:
        return u"Historisches Ereignis";
    // Category explanations
    case TranslationKey::adjectiveExplanation:
        return u"Wort, das Substantive oder Pronomen beschreibt.";
    case TranslationKey::idiomExplanation:
        return u"Eine verbreitete Redensart oder ein Ausdruck mit übertragener Bedeutung, die sich von der "
               u"wörtlichen Bedeutung der Worte unterscheidet.";
    case TranslationKey::proverbExplanation:
        return u"Ein einfacher, kluger und überlieferter Spruch, der eine auf gesundem Menschenverstand oder "
               u"Erfahrung beruhende Wahrheit ausdrückt.";
    case TranslationKey::quoteExplanation:
        return u"Bekanntes Zitat aus einem Film oder einer Fernsehserie. Kann aus jeder Zeit stammen.";
    case TranslationKey::tvHostExplanation:
        return u"Name eines Fernsehmoderators oder einer Fernsehmoderatorin. Kann aus jeder Zeit stammen.";
    case TranslationKey::movieExplanation:
        return u"Titel eines Films. Kann aus jeder Zeit stammen.";
    case TranslationKey::seriesExplanation:
        return u"Titel einer Fernsehserie. Kann aus jeder Zeit stammen.";
    case TranslationKey::actorExplanation:
        return u"Name eines Schauspielers. Kann aus jeder Zeit stammen.";
    case TranslationKey::actressExplanation:
        return u"Name einer Schauspielerin. Kann aus jeder Zeit stammen.";
    case TranslationKey::fictionalCharacterExplanation:
        return u"Eine Person oder ein Tier aus einem erzählenden Kunstwerk (etwa einem Roman, einer "
               u"Fernsehserie, einem Film oder einem Zeichentrickfilm).";
    case TranslationKey::songExplanation:
        return u"Titel eines Liedes. Kann aus jeder Zeit stammen.";
    case TranslationKey::singerMaleExplanation:
        return u"Name eines Sängers. Kann aus jeder Zeit stammen.";
    case TranslationKey::singerFemaleExplanation:
        return u"Name einer Sängerin. Kann aus jeder Zeit stammen.";
    case TranslationKey::bandExplanation:
        return u"Name einer Band. Kann aus jeder Zeit stammen.";
    case TranslationKey::bookExplanation:
        return u"Titel eines Buches. Kann aus jeder Zeit stammen.";
    case TranslationKey::writerExplanation:
        return u"Name eines Schriftstellers oder einer Schriftstellerin. Kann aus jeder Zeit stammen.";
    case TranslationKey::artistExplanation:
        return u"Name eines Künstlers oder einer Künstlerin. Kann aus jeder Zeit stammen.";
    case TranslationKey::fashionBrandExplanation:
        return u"Name einer Modemarke.";
    case TranslationKey::athleteExplanation:
        return u"Name eines Profisportlers oder einer Profisportlerin. Kann aus jeder Zeit stammen.";
    case TranslationKey::coachExplanation:
        return u"Name eines professionellen Trainers im Sport. Kann aus jeder Zeit stammen.";
    case TranslationKey::capitalEUExplanation:
        return u"Europäisches Land mit seiner Hauptstadt.";
    case TranslationKey::capitalUSExplanation:
        return u"US-Bundesstaat mit seiner Hauptstadt.";
    case TranslationKey::capitalWorldExplanation:
        return u"Land der Welt mit seiner Hauptstadt (außerhalb Europas und der USA).";
    case TranslationKey::landmarkExplanation:
        return u"Berühmtes Wahrzeichen, Sehenswürdigkeit oder bekannter Ort, mit seinem Standort.";
    case TranslationKey::geographyExplanation:
        return u"Geografischer Begriff, etwa Fluss, See, Berg usw.";
    case TranslationKey::dogExplanation:
        return u"Name einer Hunderasse.";
    case TranslationKey::carExplanation:
        return u"Name eines Autoherstellers zusammen mit einem Automodell.";
    case TranslationKey::eventSportExplanation:
        return u"Name eines Ereignisses oder Wettbewerbs aus dem Sport.";
    case TranslationKey::eventMusicExplanation:
        return u"Name eines Ereignisses oder Festivals aus der Musik.";
    case TranslationKey::eventHistoricalExplanation:
        return u"Schlacht, Krieg usw.";
    // Tokens and helps
    case TranslationKey::tokensTitle:
        return u"Token";
    case TranslationKey::tokensDescription:
        return u"Sie haben derzeit " + insertion(0) + u" Token. Sie erhalten " +
               Number(Constants::tokensEarnedForSingleTerm) +
               u" Token für jeden betroffenen Begriff. Für jeden Sieg (" +
               Number(Constants::guessesNeededForTheWin) +
               u" Trefferpunkte in Folge) erhältst du zusätzlich " +
               Number(Constants::tokensEarnedForGameWin) +
               u" Token.\n\nVerwenden Sie Token, um zusätzliche Buchstaben, zusätzliche Leben zu erhalten "
               u"oder die Begriffe zu ersetzen. Erfahren Sie mehr, indem Sie auf die Schaltfläche \"+\" "
               u"klicken.";
    case TranslationKey::tokensShop:
        return u"Shop";
    case TranslationKey::tokensExtraLetterName:
        return u"Zusatzbuchstabe";
    case TranslationKey::tokensSkipTheTermName:
        return u"Begriff wechseln";
    case TranslationKey::tokensExtraLifeName:
        return u"Extraleben";
    case TranslationKey::tokensRewardedAdName:
        return Number(Constants::tokensEarnedForRewardedAd) + u" Token";
    case TranslationKey::tokensExtraLetterDescription:
        return u"Ein zusätzlicher Buchstabe kann einmal für jeden Begriff verwendet werden und hat einen "
               u"Wert von " +
               insertion(0) +
               u" Token. Der Buchstabe, den Sie erhalten, ist der erste Buchstabe im angegebenen Begriff, "
               u"der nicht erraten wird.";
    case TranslationKey::tokensSkipTheTermDescription:
        return u"Der Begriff kann einmal pro Spiel geändert werden und der Wert beträgt " + insertion(0) +
               u" Token. Ein Spiel ist eine Reihe von erratenen Begriffen, ohne zu verlieren.";
    case TranslationKey::tokensExtraLifeDescription:
        return u"Extraleben kann einmal für jeden Begriff verwendet werden, und sein Wert ist " +
               insertion(0) + u" Token. Es wird einen Fehler (Leben) rückgängig machen.";
    case TranslationKey::tokensExtraLetterAlreadyUsed:
        return u"Der Zusatzbuchstabe wurde für diesen Begriff bereits verwendet.\nDu kannst ihn beim "
               u"nächsten Begriff wieder nutzen.";
    case TranslationKey::tokensSkipTheTermAlreadyUsed:
        return u"In diesem Spiel bereits verwendet.\nDu kannst es im nächsten Spiel wieder nutzen.";
    case TranslationKey::tokensExtraLifeAlreadyUsed:
        return u"Extra Life wird bereits für diesen Begriff verwendet.\nSie können diese Hilfe für den "
               u"nächsten Begriff erneut verwenden.";
    case TranslationKey::tokensExtraLifeNotTimeForUse:
        return u"Du hast in dieser Amtszeit noch kein Leben verloren.\nVerwende diese Hilfe, wenn du einen "
               u"oder mehrere Fehler machst.";
    case TranslationKey::tokensAreYouSure:
        return u"Möchtest du diese Hilfe aktivieren?";
    case TranslationKey::tokensNotEnough:
        return u"Sie haben nicht genügend Token, um diese Hilfe zu verwenden.\nIhre Anzahl an Token "
               u"beträgt " +
               insertion(0) + u".";
    // Achievements panel
    case TranslationKey::achievementsTitle:
        return u"Erfolge";
    case TranslationKey::achievementsTokensReward:
        return u"+" + insertion(0) + u" Tokens";
    case TranslationKey::achievementAlreadyWon:
        return u"Herzlichen Glückwunsch, Sie haben bereits gewonnen \"" + insertion(0) + u"\"\nund haben " +
               insertion(1) + u" zusätzliche Token!";
    case TranslationKey::achievementNotWon:
        return u"Win \"" + insertion(0) + u"\"\num zusätzliche " + insertion(1) + u" Token zu erhalten!";
    case TranslationKey::achievementCurrentTermsCount:
        return u"\n\nDie aktuelle Anzahl der erratenen Begriffe ist " + insertion(0) + u".";
    case TranslationKey::achievementCurrentTermsInARowCount:
        return u"\n\nDie aktuelle Anzahl der erratenen Begriffe hintereinander ist " + insertion(0) + u".";
    case TranslationKey::achievementCurrentWinsCount:
        return u"\n\nDie aktuelle Anzahl der Spielgewinne beträgt " + insertion(0) + u".";
    // Achievement names
    case TranslationKey::totalTermWins5:
        return u"5 erratene Begriffe";
    case TranslationKey::totalTermWins50:
        return u"50 erratene Begriffe";
    case TranslationKey::totalTermWins500:
        return u"500 erratene Begriffe";
    case TranslationKey::totalTermWins1000:
        return u"1000 erratene Begriffe";
    case TranslationKey::termWinsInARow2:
        return u"2 Begriffe in Folge";
    case TranslationKey::termWinsInARow3:
        return u"3 Begriffe in Folge";
    case TranslationKey::termWinsInARow4:
        return u"4 Begriffe in Folge";
    case TranslationKey::termWinsInARow5:
        return u"5 Begriffe in Folge";
    case TranslationKey::termWinsInARow6:
        return u"6 Begriffe in Folge";
    case TranslationKey::termWinsInARow7:
        return u"7 Begriffe in Folge";
    case TranslationKey::termWinsInARow8:
        return u"8 Begriffe in Folge";
    case TranslationKey::termWinsInARow9:
        return u"9 Begriffe in Folge";
    case TranslationKey::termWinsInARow20:
        return u"20 Begriffe in Folge";
    case TranslationKey::termWinsInARow50:
        return u"50 Begriffe in Folge";
    case TranslationKey::termWinsInARow100:
        return u"100 Begriffe in Folge";
    case TranslationKey::totalGameWins1:
        return u"1 gewonnenes Spiel";
    case TranslationKey::totalGameWins5:
        return u"5 gewonnene Spiele";
    case TranslationKey::totalGameWins50:
        return u"50 gewonnene Spiele";
    case TranslationKey::totalGameWins100:
        return u"100 gewonnene Spiele";
    case TranslationKey::termGuessWithoutError:
        return u"Ohne Fehler erraten";
    // Languages panel
    case TranslationKey::languagesTitle:
        return u"Sprachauswahl";
    case TranslationKey::languagesMessage:
        return u"Jede Sprache hat ihre eigene Begriffsdatenbank.\nWenn du die Änderung bestätigst, beginnt "
               u"ein neues Spiel.";
    case TranslationKey::languagesCancel:
        return u"Abbrechen";
    case TranslationKey::languagesConfirm:
        return u"Bestätigen";
    // Errors-limit dialog
    case TranslationKey::modeTitle:
        return u"Anzahl der Fehler";
    case TranslationKey::modeMessage4:
        return u"Die aktuelle maximale Anzahl an Fehlern beträgt 4, wie im ursprünglichen "
               u"Zobrinel.\nMöchtest du es etwas einfacher machen und die Anzahl der Fehler auf 5 "
               u"setzen?\n\nWenn du Ja wählst, wird ein neues Spiel gestartet.";
    case TranslationKey::modeMessage5:
        return u"Die aktuelle maximale Anzahl von Fehlern beträgt 5.\nMöchten Sie sie auf 4 setzen, wie im "
               u"ursprünglichen Zobrinel?\n\nWenn Sie Ja wählen, wird ein neues Spiel gestartet.";
    // Sound and voice items
    case TranslationKey::soundIsOn:
        return u"Ton ist an";
    case TranslationKey::soundIsOff:
        return u"Ton ist aus";
    case TranslationKey::kangarooSoundIsOn:
        return u"Stimme ist an";
    case TranslationKey::kangarooSoundIsOff:
        return u"Stimme ist aus";
    // Rewarded advertisement
    case TranslationKey::watchAd:
        return u"Video ansehen";
    case TranslationKey::rewardErrorTitle:
        return u"Hoppla :(";
    case TranslationKey::rewardLoadError:
        return u"Leider ist beim Laden des Belohnungsvideos ein Fehler aufgetreten. Bitte prüfe deine "
               u"Internetverbindung oder versuche es später erneut.";
    case TranslationKey::rewardNotWatchedCompletelyMessage:
        return u"Du musst das ganze Video ansehen, um diese Belohnung zu erhalten.";
    // Rules
    case TranslationKey::rulesTitle:
        return u"Über das Spiel";
    case TranslationKey::rulesMessage:
        return StringExtension::Emphasize(u"WAS IST ZOBRINEL?") +
               u"\nZobrinel ist ein bekanntes Kinderspiel - Hangman.\nDie App, inklusive Design, ist vom "
               u"alten PC-Spiel Zobrinel inspiriert.\nBei der Erstellung dieses Spiels wurden keine Tiere "
               u"verletzt. :)\n\n" +
               StringExtension::Emphasize(u"WAS IST DAS ZIEL?") +
               u"\nWählen Sie Buchstabe für Buchstabe und versuchen Sie, den angegebenen Begriff zu "
               u"entziffern.\nBefreie das Känguru, indem du " +
               Number(Constants::guessesNeededForTheWin) +
               u" Begriffe hintereinander errätst.\nUm zu gewinnen, darfst du nicht mehr als " +
               ErrorsLimitMinusOne() + u" Fehler pro Term machen.\n\n" +
               StringExtension::Emphasize(u"BEDINGUNGEN") +
               u"\nEs gibt mehrere Begriffskategorien, wie zum Beispiel: Redewendungen, Zitate, Filme, "
               u"Serien, Schauspieler, Lieder, Sänger, Bands, Bücher, Sportler, Hauptstädte, Wahrzeichen, "
               u"Hunde, Autos. Die Auswahl der Kategorien ist im Menü verfügbar.\nBegriffe werden zufällig "
               u"ausgewählt. Sie sind im gesprochenen Bereich der gewählten Sprache erkennbar und können "
               u"sich auf einen beliebigen Zeitraum beziehen.Die Begriffsdatenbank ist nicht endgültig, die "
               u"Anzahl der Begriffe und Kategorien wird im Laufe der Zeit wachsen.\n\n" +
               StringExtension::Emphasize(u"SPRACHE") +
               u"\nAusgewählte Sprache definiert App-Sprache, Tastatur sowie die Begriffsdatenbank. Die "
               u"Spracheinstellung befindet sich im Menü, das sich in der oberen rechten Ecke unter der "
               u"Anzahl der Token befindet.\n\n" +
               StringExtension::Emphasize(u"HILFE") +
               u"\nWenn Sie rechts auf die Schaltfläche + klicken, erhalten Sie Hilfe, wie z. B.: Ändern des "
               u"Begriffs für einen anderen, zusätzlichen Buchstaben oder zusätzliches Leben.\n\n" +
               StringExtension::Emphasize(u"KONTAKT") +
               u"\nWenn Sie Fragen, Anregungen oder Fehler zu melden haben, zögern Sie bitte nicht, uns "
               u"unter " +
               GetContactAddress() + u" zu kontaktieren.\n\nViel Glück und hab Spaß! :D\n\n";
    // Language menu item
    case TranslationKey::languagesMenuTitle:
        return u"Sprache";
    // Play-area explanations
    case TranslationKey::categoryExplanationTitle:
        return u"Kategorie";
    case TranslationKey::categoryExplanationMessage:
        return u"Kategorie des Begriffs ist:\n" + insertion(0);
    case TranslationKey::errorsExplanationTitle:
        return u"Fehler";
    case TranslationKey::errorsExplanationMessage:
        return u"Sie können " + ErrorsLimitMinusOne() + u" Fehler pro Begriff haben.\nWenn Sie " +
               ErrorsLimit() +
               u" machen, verlieren Sie das Spiel.\n\nSie können die maximale Anzahl von Fehlern in den "
               u"Einstellungen ändern.";
    case TranslationKey::pointsExplanationTitle:
        return u"Punkte";
    case TranslationKey::pointsExplanationMessage:
        return u"Du musst alle 10 Spiele gewinnen,\num das Känguru zu retten.";
    // Buttons
    case TranslationKey::ok:
        return u"OK";
    case TranslationKey::no:
        return u"Nein";
    case TranslationKey::yes:
        return u"Ja";
    case TranslationKey::close:
        return u"Schließen";
    case TranslationKey::playAgain:
        return u"Nochmal spielen";
    case TranslationKey::tryAgain:
        return u"Nochmal versuchen";
    case TranslationKey::nextTerm:
        return u"Weiter";
    // End-of-term dialogs
    case TranslationKey::gameWinTitle:
        return u"GLÜCKWUNSCH!";
    case TranslationKey::gameWinMessage:
        return u"Du hast das Känguru gerettet!";
    case TranslationKey::gameTokensMessage:
        return u"Token für den Spielsieg";
    case TranslationKey::termWinTitle:
        return u"Stufe " + insertion(0) + u" abgeschlossen!";
    case TranslationKey::termTokensMessage:
        return u"Token für den erratenen Begriff";
    case TranslationKey::gameLossTitle:
        return u"SPIEL VORBEI";
    case TranslationKey::gameLossMessage:
        return u"Der Begriff lautete:\n\"" + insertion(0) + u"\"";
    case TranslationKey::gameLossActionNo:
        return u"Neues spiel";
    case TranslationKey::gameLossActionYes:
        return u"Video ansehen\num es zu wiederholen";
    // Menu title
    case TranslationKey::menuTitle:
        return u"Menü";
    // Rating prompt
    case TranslationKey::feedbackTitle:
        return u"Danke fürs Spielen";
    case TranslationKey::feedbackMessage:
        return u"Hallo! Wir hoffen, dir gefällt die App. :)\n\nDein Feedback ist uns wichtig.\n\nMagst du "
               u"dir kurz Zeit nehmen und uns bewerten?";
    // Welcome panel
    case TranslationKey::welcomeDescription:
        return u"Die Sprache bestimmt die Tastatur und die Begriffsdatenbank.\nDu kannst sie jederzeit "
               u"ändern.";
    case TranslationKey::welcomeStartButton:
        return u"Tippen zum Spielen";
    // Menu items
    case TranslationKey::menuRateUs:
        return u"Rate Spiel";
    case TranslationKey::menuOtherApps:
        return u"Weitere Spiele";
    case TranslationKey::menuExit:
        return u"Beenden";
    case TranslationKey::menuExitConfirmation:
        return u"Möchtest du die App wirklich verlassen? :(";
    case TranslationKey::menuCategories:
        return u"Begriffe";
    case TranslationKey::menuMode4:
        return u"Vier Fehler";
    case TranslationKey::menuMode5:
        return u"Fünf Fehler";
    // Categories selection
    case TranslationKey::categorySelectionTitle:
        return u"Kategorienauswahl";
    case TranslationKey::categorySelectionMessage:
        return u"Die Mindestanzahl ausgewählter Kategorien beträgt " + MinimumCategories(Language::german) +
               u".\nDie Einstellungen beziehen sich auf die deutsche Sprache und werden ab dem nächsten term "
               u"angewendet.";
    case TranslationKey::categoryExcludingNotAllowed:
        return u"Die Mindestanzahl ausgewählter Kategorien beträgt " + MinimumCategories(Language::german) +
               u".\n\nBitte wählen Sie zuerst mindestens eine weitere Kategorie aus, wenn Sie diese "
               u"entfernen möchten.";
    }
    return u"";
}
