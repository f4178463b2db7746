#include "game/Extensions.h"
#include "game/Model/Constants.h"
#include "game/Translations/TextPieces.h"
#include "game/Translations/Translations.h"

using CustomExtensions::StringExtension;
using namespace TextPieces;

std::u16string Translations::GetFilipinoTranslation(TranslationKey key,
                                                    const InterpolationStrings& interpolationStrings) {
    const auto insertion = [&](int index) { return GetInterpolationString(index, interpolationStrings); };
    switch (key) {
    // Category names
    case TranslationKey::adjective:
        return u" Adjective ";
    case TranslationKey::idiom:
        return u"Parirala";
    case TranslationKey::proverb:
        return u"Kawikaan";
    case TranslationKey::quote:
        return u"Sipi sa telebisyon";
    case TranslationKey::tvHost:
        return u"TV presenter";
    case TranslationKey::movie:
        return u"Pelikula";
    case TranslationKey::series:
        return u"Serye ng tv";
    case TranslationKey::actor:
        return u"Aktor";
    case TranslationKey::actress:
        return u"Aktres";
    case TranslationKey::fictionalCharacter:
        return u"Fictional character ";
    case TranslationKey::song:
        return u"Awitin";
    case TranslationKey::singerMale:
        return u"Lalaking mang-aaliw";
    case TranslationKey::singerFemale:
        return u"Babae mang-aaliw";
    case TranslationKey::band:
        return u"Musika band";
    case TranslationKey::book:
        return u"Aklat";
    case TranslationKey::writer:
        return u"Manunulat";
    case TranslationKey::artist:
        return u"Artista";
    case TranslationKey::fashionBrand:
        return u"Fashion tatak";
    case TranslationKey::athlete:
        return u"Propesyonal na atleta";
    case TranslationKey::coach:
        return u"Karuwahe";
    case TranslationKey::capitalEU:
        return u"European Estado\n/ Capital";
    case TranslationKey::capitalUS:
        return u"US Estado / Capital";
    case TranslationKey::capitalWorld:
        return u"Estado / Kabisera";
    case TranslationKey::landmark:
        return u"Palatandaan";
    case TranslationKey::geography:
        return u"Heograpiya";
    case TranslationKey::dog:
        return u"Aso breed";
    case TranslationKey::car:
        return u"Kotse gumawa / modelo";
    case TranslationKey::eventSport:
        return u"Pampalakasan kaganapan";
    case TranslationKey::eventMusic:
        return u"Musikal na kaganapan";
    case TranslationKey::eventHistorical:
        return u"Makasaysayang pangyayari";
    // Category explanations
    case TranslationKey::adjectiveExplanation:
        return u"Salitang naglalarawan sa pangngalan o panghalip.";
    case TranslationKey::idiomExplanation:
        return u"Isang kilalang kasabihan o pahayag na may matalinghagang kahulugan na iba sa literal na "
               u"kahulugan ng mga salita nito.";
    case TranslationKey::proverbExplanation:
        return u"Isang simple at makahulugang tradisyonal na kasabihan na nagpapahayag ng katotohanang batay "
               u"sa sentido komun o karanasan.";
    case TranslationKey::quoteExplanation:
        return u"Sikat na linya mula sa isang pelikula o serye sa TV. Maaaring mula sa anumang panahon.";
    case TranslationKey::tvHostExplanation:
        return u"Pangalan ng isang lalaki o babaeng TV host. Maaaring mula sa anumang panahon.";
    case TranslationKey::movieExplanation:
        return u"Pamagat ng isang pelikula. Maaaring mula sa anumang panahon.";
    case TranslationKey::seriesExplanation:
        return u"Pamagat ng isang serye sa TV. Maaaring mula sa anumang panahon.";
    case TranslationKey::actorExplanation:
        return u"Pangalan ng isang aktor. Maaaring mula sa anumang panahon.";
    case TranslationKey::actressExplanation:
        return u"Pangalan ng isang aktres. Maaaring mula sa anumang panahon.";
    case TranslationKey::fictionalCharacterExplanation:
        return u"Isang tao o hayop sa isang likhang-sining na may kuwento (gaya ng nobela, serye sa TV, "
               u"pelikula o cartoon).";
    case TranslationKey::songExplanation:
        return u"Pamagat ng isang awitin. Maaaring mula sa anumang panahon.";
    case TranslationKey::singerMaleExplanation:
        return u"Pangalan ng isang lalaking mang-aawit. Maaaring mula sa anumang panahon.";
    case TranslationKey::singerFemaleExplanation:
        return u"Pangalan ng isang babaeng mang-aawit. Maaaring mula sa anumang panahon.";
    case TranslationKey::bandExplanation:
        return u"Pangalan ng isang banda. Maaaring mula sa anumang panahon.";
    case TranslationKey::bookExplanation:
        return u"Pamagat ng isang aklat. Maaaring mula sa anumang panahon.";
    case TranslationKey::writerExplanation:
        return u"Pangalan ng isang manunulat. Maaaring mula sa anumang panahon.";
    case TranslationKey::artistExplanation:
        return u"Pangalan ng isang alagad ng sining. Maaaring mula sa anumang panahon.";
    case TranslationKey::fashionBrandExplanation:
        return u"Pangalan ng isang tatak ng fashion.";
    case TranslationKey::athleteExplanation:
        return u"Pangalan ng isang propesyonal na atleta o manlalaro. Maaaring mula sa anumang panahon.";
    case TranslationKey::coachExplanation:
        return u"Pangalan ng isang propesyonal na tagapagsanay sa isports. Maaaring mula sa anumang panahon.";
    case TranslationKey::capitalEUExplanation:
        return u"Bansa sa Europa at ang kabisera nito.";
    case TranslationKey::capitalUSExplanation:
        return u"Estado ng USA at ang kabisera nito.";
    case TranslationKey::capitalWorldExplanation:
        return u"Bansa sa mundo at ang kabisera nito (wala sa Europa at wala sa USA).";
    case TranslationKey::landmarkExplanation:
        return u"Tanyag na palatandaan, pasyalan o kilalang lugar, kasama ang lokasyon nito.";
    case TranslationKey::geographyExplanation:
        return u"Terminong pangheograpiya, gaya ng ilog, lawa, bundok, atbp.";
    case TranslationKey::dogExplanation:
        return u"Pangalan ng isang lahi ng aso.";
    case TranslationKey::carExplanation:
        return u"Pangalan ng gumagawa ng kotse kasama ang modelo nito.";
    case TranslationKey::eventSportExplanation:
        return u"Pangalan ng isang kaganapan o paligsahan sa isports.";
    case TranslationKey::eventMusicExplanation:
        return u"Pangalan ng isang kaganapan o pista ng musika.";
    case TranslationKey::eventHistoricalExplanation:
        return u"Labanan, digmaan, atbp.";
    // Tokens and helps
    case TranslationKey::tokensTitle:
        return u"Mga Token";
    case TranslationKey::tokensDescription:
        return u"Mayroon kang " + insertion(0) +
               u" token sa sandaling iyon. Bawat hula termino ay nagdudulot sa iyo ng " +
               Number(Constants::tokensEarnedForSingleTerm) + u" token. Bawat laro tagumpay (" +
               Number(Constants::guessesNeededForTheWin) +
               u" tuntunin hulaan sa isang hilera) nagdudulot sa iyo ng dagdag na " +
               Number(Constants::tokensEarnedForGameWin) +
               u" token.\n\nGamitin ang mga token upang makakuha ng dagdag na mga titik, dagdag na buhay, o "
               u"upang palitan ang mga tuntunin. Alamin ang higit pa sa pamamagitan ng pag-click sa \"+\" "
               u"button.";
    case TranslationKey::tokensShop:
        return u"Tindahan";
    case TranslationKey::tokensExtraLetterName:
        return u"Dagdag na titik";
    case TranslationKey::tokensSkipTheTermName:
        return u"Palitan ang termino";
    case TranslationKey::tokensExtraLifeName:
        return u"Dagdag na buhay";
    case TranslationKey::tokensRewardedAdName:
        return Number(Constants::tokensEarnedForRewardedAd) + u" token";
    case TranslationKey::tokensExtraLetterDescription:
        return u"Ang karagdagang liham ay maaaring gamitin nang isang beses para sa bawat kataga at ang "
               u"halaga nito ay " +
               insertion(0) +
               u" token. Ang liham na makukuha mo ay ang unang liham sa ibinigay na termino na hindi hulaan.";
    case TranslationKey::tokensSkipTheTermDescription:
        return u"Pagbabago ng termino ay maaaring gamitin isang beses bawat laro, at ang halaga nito ay " +
               insertion(0) +
               u" token. Ang isang laro ay isang array ng hulaan mga tuntunin nang hindi nawawala.";
    case TranslationKey::tokensExtraLifeDescription:
        return u"Dagdag na buhay ay maaaring gamitin minsan para sa bawat kataga, at ang halaga nito ay " +
               insertion(0) + u" token. Hindi ito magbabago ng isang pagkakamali (buhay).";
    case TranslationKey::tokensExtraLetterAlreadyUsed:
        return u"Nagamit mo na ang dagdag na titik sa terminong ito.\nMagagamit mo ito sa susunod na "
               u"termino.";
    case TranslationKey::tokensSkipTheTermAlreadyUsed:
        return u"Nagamit mo na ito sa larong ito.\nMagagamit mo ito sa susunod na laro.";
    case TranslationKey::tokensExtraLifeAlreadyUsed:
        return u"Nagamit mo na ang dagdag na buhay sa terminong ito.\nMagagamit mo ito sa susunod na "
               u"termino.";
    case TranslationKey::tokensExtraLifeNotTimeForUse:
        return u"Wala ka pang nawawalang buhay sa terminong ito.\nGamitin ang tulong na ito kapag nagkaroon "
               u"ka ng 1 o higit pang error.";
    case TranslationKey::tokensAreYouSure:
        return u"Gusto mo bang gamitin ang tulong na ito?";
    case TranslationKey::tokensNotEnough:
        return u"Wala kang sapat na mga token para magamit ang tulong na ito.\nAng iyong bilang ng mga token "
               u"ay " +
               insertion(0) + u".";
    // Achievements panel
    case TranslationKey::achievementsTitle:
        return u"Mga Tagumpay";
    case TranslationKey::achievementsTokensReward:
        return u"+" + insertion(0) + u" token";
    case TranslationKey::achievementAlreadyWon:
        return u"Binabati kita, nanalo ka na \"" + insertion(0) + u"\"\nat nakakuha ng " + insertion(1) +
               u" dagdag na token!";
    case TranslationKey::achievementNotWon:
        return u"Panalo \"" + insertion(0) + u"\"\nupang makakuha ng dagdag na " + insertion(1) + u" token!";
    case TranslationKey::achievementCurrentTermsCount:
        return u"\n\nKasalukuyang bilang ng mga hulaan tuntunin ay " + insertion(0) + u".";
    case TranslationKey::achievementCurrentTermsInARowCount:
        return u"\n\nKasalukuyang bilang ng mga hulaan tuntunin sa isang hilera ay " + insertion(0) + u".";
    case TranslationKey::achievementCurrentWinsCount:
        return u"\n\nKasalukuyang bilang ng mga laro nanalo ay " + insertion(0) + u".";
    // Achievement names
    case TranslationKey::totalTermWins5:
        return u"5 nahulaang termino";
    case TranslationKey::totalTermWins50:
        return u"50 nahulaang termino";
    case TranslationKey::totalTermWins500:
        return u"500 nahulaang termino";
    case TranslationKey::totalTermWins1000:
        return u"1000 nahulaang termino";
    case TranslationKey::termWinsInARow2:
        return u"2 sunod-sunod na termino";
    case TranslationKey::termWinsInARow3:
        return u"3 sunod-sunod na termino";
    case TranslationKey::termWinsInARow4:
        return u"4 sunod-sunod na termino";
    case TranslationKey::termWinsInARow5:
        return u"5 sunod-sunod na termino";
    case TranslationKey::termWinsInARow6:
        return u"6 sunod-sunod na termino";
    case TranslationKey::termWinsInARow7:
        return u"7 sunod-sunod na termino";
    case TranslationKey::termWinsInARow8:
        return u"8 sunod-sunod na termino";
    case TranslationKey::termWinsInARow9:
        return u"9 sunod-sunod na termino";
    case TranslationKey::termWinsInARow20:
        return u"20 sunod-sunod na termino";
    case TranslationKey::termWinsInARow50:
        return u"50 sunod-sunod na termino";
    case TranslationKey::termWinsInARow100:
        return u"100 sunod-sunod na termino";
    case TranslationKey::totalGameWins1:
        return u"1 panalong laro";
    case TranslationKey::totalGameWins5:
        return u"5 panalong laro";
    case TranslationKey::totalGameWins50:
        return u"50 panalong laro";
    case TranslationKey::totalGameWins100:
        return u"100 panalong laro";
    case TranslationKey::termGuessWithoutError:
        return u"Hula nang walang error";
    // Languages panel
    case TranslationKey::languagesTitle:
        return u"Pagpili ng wika";
    case TranslationKey::languagesMessage:
        return u"May sariling database ng mga termino ang bawat wika.\nKapag kinumpirma mo ang pagbabago, "
               u"magsisimula ang bagong laro.";
    case TranslationKey::languagesCancel:
        return u"Kanselahin";
    case TranslationKey::languagesConfirm:
        return u"Kumpirmahin";
    // Errors-limit dialog
    case TranslationKey::modeTitle:
        return u"Bilang ng mga error";
    case TranslationKey::modeMessage4:
        return u"Kasalukuyang max number ng mga error ay 4, tulad ng sa orihinal na Zobrinel.\nDo nais mong "
               u"gawin itong isang bit mas madali at itakda ang bilang ng mga error sa 5?\n\nKung pipiliin "
               u"mo ang Oo, magsisimula ang bagong laro.";
    case TranslationKey::modeMessage5:
        return u"Kasalukuyang max number ng mga error ay 5.\nDo na nais mong itakda ito sa 4, tulad ng sa "
               u"orihinal na Zobrinel?\n\nKung pipiliin mo ang Oo, magsisimula ang bagong laro.";
    // Sound and voice items
    case TranslationKey::soundIsOn:
        return u"Tunog ay sa";
    case TranslationKey::soundIsOff:
        return u"Tunog ay off";
    case TranslationKey::kangarooSoundIsOn:
        return u"Ang boses ay sa";
    case TranslationKey::kangarooSoundIsOff:
        return u"Ang boses ay off";
    // Rewarded advertisement
    case TranslationKey::watchAd:
        return u"Manood ng ad";
    case TranslationKey::rewardErrorTitle:
        return u" Oops :( ";
    case TranslationKey::rewardLoadError:
        return u"Paumanhin, nagkaroon ng error sa pag-load ng reward ad. Pakisuri ang iyong koneksyon sa "
               u"internet o subukang muli mamaya.";
    case TranslationKey::rewardNotWatchedCompletelyMessage:
        return u"Kailangan mong panoorin ang buong ad para makuha ang gantimpalang ito.";
    // Rules
    case TranslationKey::rulesTitle:
        return u"Tungkol sa laro";
    case TranslationKey::rulesMessage:
        return StringExtension::Emphasize(u"Ano ang Zobrinel? ") +
               u"\nSi Zobrinel ay isang kilalang-kilalang laro ng Hangman.\nAng app, kabilang ang disenyo, "
               u"ay inspirasyon sa pamamagitan ng lumang PC laro Zobrinel.\nWalang mga hayop kung saan "
               u"nasaktan habang ginagawa ang larong ito. :)\n\n" +
               StringExtension::Emphasize(u"Layunin ng laro") +
               u"\nPumili ng liham sa pamamagitan ng liham at sikaping ilaraw ang ibinigay na kataga.\nLibre "
               u"ang kangaroo sa pamamagitan ng hulaan " +
               Number(Constants::guessesNeededForTheWin) +
               u" tuntunin sa isang hilera.\nUpang manalo, hindi ka maaaring gumawa ng higit sa " +
               ErrorsLimitMinusOne() + u" pagkakamali bawat term.\n\n" +
               StringExtension::Emphasize(u"Mga Tuntunin") +
               u"\nMayroong maraming mga kategorya ng kategorya, tulad ng: parirala, pelikula, aktor, "
               u"aktres, awitin, lalaking mang-aaliw, babae mang-aaliw, propesyonal na atleta, palatandaan, "
               u"manunulat, estado / kabisera. Ang mga kategorya pagpipilian ay magagamit sa menu.Ang mga "
               u"tuntunin ay napili nang hindi suntok. Kinikilala ang mga ito sa wikang sinasalita ng "
               u"napiling wika, at maaaring tumukoy sa anumang panahon. Ang database ng mga tuntunin ay "
               u"hindi panghuli, ang bilang ng mga tuntunin at kategorya ay lalago sa paglipas ng "
               u"panahon.\n\n" +
               StringExtension::Emphasize(u"Wika") +
               u"\nAng napiling wika ay tumutukoy sa wika ng app, keyboard, pati na rin ang database ng mga "
               u"tuntunin. Ang setting ng wika ay matatagpuan sa menu, na nasa kanang sulok sa ibaba ng "
               u"bilang ng mga token.\n\n" +
               StringExtension::Emphasize(u"Mga Token") +
               u"\nKumita ng mga token sa pamamagitan ng hulaan tuntunin, at gamitin ang mga ito upang "
               u"makakuha ng dagdag na buhay, dagdag na mga titik o upang lumipat ng mga tuntunin.Subukan "
               u"ito sa pamamagitan ng pag-click ng \"+\" button sa kanan.\n\n" +
               StringExtension::Emphasize(u"Makipag-ugnay sa") +
               u"\nKung mayroon kang anumang mga katanungan, mungkahi, o bug para magreport, mangyaring "
               u"huwag mag-atubiling makipag-ugnay sa amin sa " +
               GetContactAddress() + u".\n\nGood luck at magsaya! :D\n\n";
    // Language menu item
    case TranslationKey::languagesMenuTitle:
        return u"Wika";
    // Play-area explanations
    case TranslationKey::categoryExplanationTitle:
        return u"Kategorya";
    case TranslationKey::categoryExplanationMessage:
        return u"Kategorya ng termino ay:\n" + insertion(0);
    case TranslationKey::errorsExplanationTitle:
        return u"Mga Error";
    case TranslationKey::errorsExplanationMessage:
        return u"Maaari kang magkaroon ng " + ErrorsLimitMinusOne() +
               u" error sa bawat kataga. Kung gumawa ka ng " + ErrorsLimit() +
               u", mawawala mo ang laro.\n\nMaaari mong baguhin ang max number ng mga error sa mga setting.";
    case TranslationKey::pointsExplanationTitle:
        return u"Mga Puntos";
    case TranslationKey::pointsExplanationMessage:
        return u"Kailangan mong manalo ang lahat ng 10 laro upang i-save ang kangaroo.";
    // Buttons
    case TranslationKey::ok:
        return u"OK";
    case TranslationKey::no:
        return u"Hindi";
    case TranslationKey::yes:
        return u"Oo";
    case TranslationKey::close:
        return u"Isara";
    case TranslationKey::playAgain:
        return u"Maglaro muli";
    case TranslationKey::tryAgain:
        return u"Subukang muli";
    case TranslationKey::nextTerm:
        return u"Susunod";
    // End-of-term dialogs
    case TranslationKey::gameWinTitle:
        return u"BINABATI KITA!";
    case TranslationKey::gameWinMessage:
        return u"Nailigtas mo ang kangaroo!";
    case TranslationKey::gameTokensMessage:
        return u"token para sa panalong laro";
    case TranslationKey::termWinTitle:
        return u"Natapos na ang Level " + insertion(0);
    case TranslationKey::termTokensMessage:
        return u"token para sa nahulaang termino";
    case TranslationKey::gameLossTitle:
        return u"TAPOS NA ANG LARO";
    case TranslationKey::gameLossMessage:
        return u"Ang kataga ay:\n\"" + insertion(0) + u"\"";
    case TranslationKey::gameLossActionNo:
        return u"Magsimula ng\nbagong laro";
    case TranslationKey::gameLossActionYes:
        return u"Panoorin ang ad\nulitin ang level " + insertion(0);
    // Menu title
    case TranslationKey::menuTitle:
        return u"Menu";
    // Rating prompt
    case TranslationKey::feedbackTitle:
        return u"Salamat sa paglalaro";
    case TranslationKey::feedbackMessage:
        return u"Kumusta! Sana ay nasisiyahan ka sa app. :)\n\nMahalaga sa amin ang iyong "
               u"feedback.\n\nMaaari ka bang maglaan ng sandali para i-rate kami?";
    // Welcome panel
    case TranslationKey::welcomeDescription:
        return u"Ang wika ang nagtatakda ng keyboard at ng database.\nMaaari mo itong palitan anumang oras.";
    case TranslationKey::welcomeStartButton:
        return u"Pindutin para maglaro";
    // Menu items
    case TranslationKey::menuRateUs:
        return u"Rate ng laro";
    case TranslationKey::menuOtherApps:
        return u"Iba pang laro";
    case TranslationKey::menuExit:
        return u"Lumabas";
    case TranslationKey::menuExitConfirmation:
        return u"Sigurado ka bang gusto mong lumabas sa app? :(";
    case TranslationKey::menuCategories:
        return u"Mga Termino";
    case TranslationKey::menuMode4:
        return u"Apat na error";
    case TranslationKey::menuMode5:
        return u"Limang error";
    // Categories selection
    case TranslationKey::categorySelectionTitle:
        return u"Pagpili ng mga kategorya";
    case TranslationKey::categorySelectionMessage:
        return u"Ang minimal na bilang ng mga kategorya ay " + MinimumCategories(Language::filipino) +
               u".\nPagpipilian ay may kaugnayan sa wikang Pilipino at gagamitin mula sa susunod na termino.";
    case TranslationKey::categoryExcludingNotAllowed:
        return u"Ang minimal na bilang ng mga kategorya ay " + MinimumCategories(Language::filipino) +
               u".\n\nPumili lamang ng isa pang kategorya una, kung gusto mong tanggalin ito.";
    }
    return u"";
}
