#include "game/Extensions.h"
#include "game/Model/Constants.h"
#include "game/Translations/TextPieces.h"
#include "game/Translations/Translations.h"

using CustomExtensions::StringExtension;
using namespace TextPieces;

std::u16string Translations::GetSerbianTranslation(TranslationKey key,
                                                   const InterpolationStrings& interpolationStrings) {
    const auto insertion = [&](int index) { return GetInterpolationString(index, interpolationStrings); };
    switch (key) {
    // Category names
    case TranslationKey::adjective:
        return u"Придев";
    case TranslationKey::idiom:
        return u"Фраза";
    case TranslationKey::proverb:
        return u"Пословица";
    case TranslationKey::quote:
        return u"Реплика из\nфилма или серије";
    case TranslationKey::tvHost:
        return u"Водитељ(ка)";
    case TranslationKey::movie:
        return u"Филм";
    case TranslationKey::series:
        return u"Серија";
    case TranslationKey::actor:
        return u"Глумац";
    case TranslationKey::actress:
        return u"Глумица";
    case TranslationKey::fictionalCharacter:
        return u"Фиктивни лик";
    case TranslationKey::song:
        return u"Песма";
    case TranslationKey::singerMale:
        return u"Певач";
    case TranslationKey::singerFemale:
        return u"Певачица";
    case TranslationKey::band:
        return u"Музичка група";
    case TranslationKey::book:
        return u"Књига";
    case TranslationKey::writer:
        return u"Књижевник";
    case TranslationKey::artist:
        return u"Уметник";
    case TranslationKey::fashionBrand:
        return u"Модна марка";
    case TranslationKey::athlete:
        return u"Спортиста";
    case TranslationKey::coach:
        return u"Тренер";
    case TranslationKey::capitalEU:
        return u"Држава у Европи\n/ престоница";
    case TranslationKey::capitalUS:
        return u"Држава у Америци\n/ престоница";
    case TranslationKey::capitalWorld:
        return u"Држава ван Европе\n/ престоница";
    case TranslationKey::landmark:
        return u"Знаменитост / Локација";
    case TranslationKey::geography:
        return u"Географски појам";
    case TranslationKey::dog:
        return u"Раса пса";
    case TranslationKey::car:
        return u"Марка аутомобила / модел";
    case TranslationKey::eventSport:
        return u"Спортски догађај";
    case TranslationKey::eventMusic:
        return u"Музички догађај";
    case TranslationKey::eventHistorical:
        return u"Историјски догађај";
    // Category explanations
    case TranslationKey::adjectiveExplanation:
        return u"Реч која описује именице или заменице.";
    case TranslationKey::idiomExplanation:
        return u"Широко распрострањена изрека или израз чије је пренесено значење другачије од дословног "
               u"значења речи.";
    case TranslationKey::proverbExplanation:
        return u"Једноставна и мудра народна изрека која изражава истину засновану на здравом разуму или "
               u"искуству.";
    case TranslationKey::quoteExplanation:
        return u"Позната реплика из филма или серије. Може бити из било ког временског периода.";
    case TranslationKey::tvHostExplanation:
        return u"Име телевизијског водитеља или водитељке. Може бити из било ког временског периода.";
    case TranslationKey::movieExplanation:
        return u"Назив филма. Може бити из било ког временског периода.";
    case TranslationKey::seriesExplanation:
        return u"Назив телевизијске серије. Може бити из било ког временског периода.";
    case TranslationKey::actorExplanation:
        return u"Име глумца. Може бити из било ког временског периода.";
    case TranslationKey::actressExplanation:
        return u"Име глумице. Може бити из било ког временског периода.";
    case TranslationKey::fictionalCharacterExplanation:
        return u"Особа или животиња из уметничког дела (као што су роман, серија, филм или цртани филм).";
    case TranslationKey::songExplanation:
        return u"Назив песме. Може бити из било ког временског периода.";
    case TranslationKey::singerMaleExplanation:
        return u"Име певача. Може бити из било ког временског периода.";
    case TranslationKey::singerFemaleExplanation:
        return u"Име певачице. Може бити из било ког временског периода.";
    case TranslationKey::bandExplanation:
        return u"Назив музичке групе. Може бити из било ког временског периода.";
    case TranslationKey::bookExplanation:
        return u"Наслов књиге. Може бити из било ког временског периода.";
    case TranslationKey::writerExplanation:
        return u"Име књижевника. Може бити из било ког временског периода.";
    case TranslationKey::artistExplanation:
        return u"Име уметника. Може бити из било ког временског периода.";
    case TranslationKey::fashionBrandExplanation:
        return u"Назив модне марке.";
    case TranslationKey::athleteExplanation:
        return u"Име професионалног спортисте. Може бити из било ког временског периода.";
    case TranslationKey::coachExplanation:
        return u"Име професионалног спортског тренера. Може бити из било ког временског периода.";
    case TranslationKey::capitalEUExplanation:
        return u"Европска држава и њена престоница.";
    case TranslationKey::capitalUSExplanation:
        return u"Америчка савезна држава и њена престоница.";
    case TranslationKey::capitalWorldExplanation:
        return u"Држава света и њена престоница (ван Европе и ван САД).";
    case TranslationKey::landmarkExplanation:
        return u"Позната знаменитост или знаменито место, са локацијом на којој се налази.";
    case TranslationKey::geographyExplanation:
        return u"Географски појам, као што су река, језеро, планина итд.";
    case TranslationKey::dogExplanation:
        return u"Назив расе пса.";
    case TranslationKey::carExplanation:
        return u"Назив произвођача аутомобила заједно са моделом аутомобила.";
    case TranslationKey::eventSportExplanation:
        return u"Назив спортског догађаја или такмичења.";
    case TranslationKey::eventMusicExplanation:
        return u"Назив музичког догађаја или фестивала.";
    case TranslationKey::eventHistoricalExplanation:
        return u"Битка, рат итд.";
    // Tokens and helps
    case TranslationKey::tokensTitle:
        return u"Токени";
    case TranslationKey::tokensDescription:
        return u"Тренутно имаш " + insertion(0) + u" токена. За сваки погођен појам добијаш " +
               Number(Constants::tokensEarnedForSingleTerm) + u" токена. За сваку победу (" +
               Number(Constants::guessesNeededForTheWin) + u" погођених појмова у низу) добијаш додатних " +
               Number(Constants::tokensEarnedForGameWin) +
               u" токена.\n\nИскористи их за добијање помоћног слова, додатног живота или замену појма. "
               u"Сазнај више кликом на \"+\".";
    case TranslationKey::tokensShop:
        return u"Продавница";
    case TranslationKey::tokensExtraLetterName:
        return u"Додатно слово";
    case TranslationKey::tokensSkipTheTermName:
        return u"Замена појма";
    case TranslationKey::tokensExtraLifeName:
        return u"Додатни живот";
    case TranslationKey::tokensRewardedAdName:
        return Number(Constants::tokensEarnedForRewardedAd) + u" токена";
    case TranslationKey::tokensExtraLetterDescription:
        return u"Додатно слово је могуће искористити по једном за сваки појам и вреди " + insertion(0) +
               u" токена. Слово које се добија је прво слово у задатом појму које није погођено.";
    case TranslationKey::tokensSkipTheTermDescription:
        return u"Замену појма је могуће искористити по једном у свакој игри и вреди " + insertion(0) +
               u" токена. Под игром се мисли на непрекинут низ тачно погођених појмова.";
    case TranslationKey::tokensExtraLifeDescription:
        return u"Додатни живот је могуће добити по једном за сваки појам и вреди " + insertion(0) +
               u" токена. Поништава једну грешку (враћа живот).";
    case TranslationKey::tokensExtraLetterAlreadyUsed:
        return u"Додатно слово је већ искоришћено за овај појам.\nМожеш га искористити за следећи.";
    case TranslationKey::tokensSkipTheTermAlreadyUsed:
        return u"Замена појма је већ искоришћена у овој игри.\nМожеш је искористити у следећој.";
    case TranslationKey::tokensExtraLifeAlreadyUsed:
        return u"Додатни живот је већ искоришћен за овај појам.\nМожеш га искористити за следећи.";
    case TranslationKey::tokensExtraLifeNotTimeForUse:
        return u"За сада нема изгубљених живота за овај појам.\nИскористи ову помоћ уколико направиш једну "
               u"или више грешака у погађању слова.";
    case TranslationKey::tokensAreYouSure:
        return u"Да ли желиш да активираш ову помоћ?";
    case TranslationKey::tokensNotEnough:
        return u"Нема довољно токена за коришћење ове помоћи.\nТвој број токена је " + insertion(0) + u".";
    // Achievements panel
    case TranslationKey::achievementsTitle:
        return u"Достигнућа";
    case TranslationKey::achievementsTokensReward:
        return u"+" + insertion(0) + u" токена";
    case TranslationKey::achievementAlreadyWon:
        return u"Браво, достигнуће \"" + insertion(0) + u"\" је већ испуњено, што ти је донело " +
               insertion(1) + u" додатних токена!";
    case TranslationKey::achievementNotWon:
        return u"Испуни циљ за \"" + insertion(0) + u"\" и освоји додатних " + insertion(1) + u" токена!";
    case TranslationKey::achievementCurrentTermsCount:
        return u"\n\nТренутни број тачно погођених појмова је " + insertion(0) + u".";
    case TranslationKey::achievementCurrentTermsInARowCount:
        return u"\n\nТренутни број тачно погођених појмова у низу је " + insertion(0) + u".";
    case TranslationKey::achievementCurrentWinsCount:
        return u"\n\nТренутни број победа је " + insertion(0) + u".";
    // Achievement names
    case TranslationKey::totalTermWins5:
        return u"5 погођених појмова";
    case TranslationKey::totalTermWins50:
        return u"50 погођених појмова";
    case TranslationKey::totalTermWins500:
        return u"500 погођених појмова";
    case TranslationKey::totalTermWins1000:
        return u"1000 погођених појмова";
    case TranslationKey::termWinsInARow2:
        return u"2 појма заредом";
    case TranslationKey::termWinsInARow3:
        return u"3 појма заредом";
    case TranslationKey::termWinsInARow4:
        return u"4 појма заредом";
    case TranslationKey::termWinsInARow5:
        return u"5 појмова заредом";
    case TranslationKey::termWinsInARow6:
        return u"6 појмова заредом";
    case TranslationKey::termWinsInARow7:
        return u"7 појмова заредом";
    case TranslationKey::termWinsInARow8:
        return u"8 појмова заредом";
    case TranslationKey::termWinsInARow9:
        return u"9 појмова заредом";
    case TranslationKey::termWinsInARow20:
        return u"20 појмова заредом";
    case TranslationKey::termWinsInARow50:
        return u"50 појмова заредом";
    case TranslationKey::termWinsInARow100:
        return u"100 појмова заредом";
    case TranslationKey::totalGameWins1:
        return u"1 победа";
    case TranslationKey::totalGameWins5:
        return u"5 победа";
    case TranslationKey::totalGameWins50:
        return u"50 победа";
    case TranslationKey::totalGameWins100:
        return u"100 победа";
    case TranslationKey::termGuessWithoutError:
        return u"Погодак без грешке";
    // Languages panel
    case TranslationKey::languagesTitle:
        return u"Избор језика";
    case TranslationKey::languagesMessage:
        return u"Сваки језик има своју базу појмова.\nАко потврдиш промену, почеће нова игра.";
    case TranslationKey::languagesCancel:
        return u"Откажи";
    case TranslationKey::languagesConfirm:
        return u"Потврди";
    // Errors-limit dialog
    case TranslationKey::modeTitle:
        return u"Број грешака";
    case TranslationKey::modeMessage4:
        return u"Тренутни максимални број грешака је 4, као и у оригиналној Zobrinel игри.\nДа ли желиш да "
               u"повећаш вредност на 5 и за нијансу олакшаш игру?\n\nАко изабереш Да, биће започета нова "
               u"игра.";
    case TranslationKey::modeMessage5:
        return u"Тренутни максимални број грешака је 5.\nДа ли желиш да подесиш вредност на 4 као и у "
               u"оригиналној Zobrinel игри?\n\nАко изабереш Да, биће започета нова игра.";
    // Sound and voice items
    case TranslationKey::soundIsOn:
        return u"Звук је укључен";
    case TranslationKey::soundIsOff:
        return u"Звук је искључен";
    case TranslationKey::kangarooSoundIsOn:
        return u"Глас је укључен";
    case TranslationKey::kangarooSoundIsOff:
        return u"Глас је искључен";
    // Rewarded advertisement
    case TranslationKey::watchAd:
        return u"Погледај рекламу";
    case TranslationKey::rewardErrorTitle:
        return u"Упс :(";
    case TranslationKey::rewardLoadError:
        return u"Нажалост, дошло је до грешке при учитавању рекламе. Провери интернет везу или покушај "
               u"поново касније.";
    case TranslationKey::rewardNotWatchedCompletelyMessage:
        return u"Награда се добија тек када погледаш целу рекламу.";
    // Rules
    case TranslationKey::rulesTitle:
        return u"О игри";
    case TranslationKey::rulesMessage:
        return StringExtension::Emphasize(u"Шта је Zobrinel?") +
               u"\nZobrinel је стара игра погађања појмова, позната као Вешала. Игра је инспирисана "
               u"некадашњом PC верзијом игре Zobrinel, те је и дизајн налик оригиналном. Не подржавамо "
               u"насиље над животињама.\n\n" +
               StringExtension::Emphasize(u"Циљ игре") +
               u"\nБирај слово по слово и покушај да одгонетнеш задати појам.\nОслободи кенгура погађањем " +
               Number(Constants::guessesNeededForTheWin) +
               u" појмова заредом.\nЗа погађање појма није дозвољено направити више од " +
               ErrorsLimitMinusOne() + u" грешке.\n\n" + StringExtension::Emphasize(u"Појмови") +
               u"\nПостоји више категорија појмова, као што су: реплике, филмови, глумци, песме, певачи, "
               u"бендови, књиге, књижевници, спортисти, престонице, историјски догађаји. Мени садржи опцију "
               u"одабира категорија.\nПојмови се бирају насумично. Препознатљиви су на говорном подручју "
               u"изабраног језика и могу се односити на било који временски период. База појмова није "
               u"коначна, број појмова и категорија ће временом расти.\n\n" +
               StringExtension::Emphasize(u"Језик") +
               u"\nИзабрани језик дефинише језик апликације и тастатуре, као и и базу појмова. Подешавање "
               u"језика налази се у менију, у горњем десном углу испод броја токена.\n\n" +
               StringExtension::Emphasize(u"Токени") +
               u"\nОсвајај токене и користи их за помоћ у виду додатног слова, додатног живота или замене "
               u"термина. Сазнај више кликом на \"+\" опцију са десне стране екрана.\n\n" +
               StringExtension::Emphasize(u"Контакт") +
               u"\nЗа сва питања, сугестије или уочене багове, слободно нас контактирај на " +
               GetContactAddress() + u".\n\nСрећно! :D\n\n";
    // Language menu item
    case TranslationKey::languagesMenuTitle:
        return u"Језик";
    // Play-area explanations
    case TranslationKey::categoryExplanationTitle:
        return u"Категорија";
    case TranslationKey::categoryExplanationMessage:
        return u"Категорија загонетног појма је:\n" + insertion(0);
    case TranslationKey::errorsExplanationTitle:
        return u"Грешке";
    case TranslationKey::errorsExplanationMessage:
        return u"Дозвољено је направити " + ErrorsLimitMinusOne() +
               u" грешке по задатом појму.\nУколико направиш " + ErrorsLimit() +
               u", игра је готова.\n\nУ подешавањима можеш изменити максимални број грешака.";
    case TranslationKey::pointsExplanationTitle:
        return u"Поени";
    case TranslationKey::pointsExplanationMessage:
        return u"Потребно је проћи свих 10 нивоа\nда би кенгур био спасен.";
    // Buttons
    case TranslationKey::ok:
        return u"OK";
    case TranslationKey::no:
        return u"Не";
    case TranslationKey::yes:
        return u"Да";
    case TranslationKey::close:
        return u"Затвори";
    case TranslationKey::playAgain:
        return u"Играј поново";
    case TranslationKey::tryAgain:
        return u"Покушај поново";
    case TranslationKey::nextTerm:
        return u"Даље";
    // End-of-term dialogs
    case TranslationKey::gameWinTitle:
        return u"ЧЕСТИТАМО!";
    case TranslationKey::gameWinMessage:
        return u"Кенгур је спасен!";
    case TranslationKey::gameTokensMessage:
        return u"токена за победу";
    case TranslationKey::termWinTitle:
        return u"Браво, пређен " + insertion(0) + u". ниво!";
    case TranslationKey::termTokensMessage:
        return u"токена за погођен појам";
    case TranslationKey::gameLossTitle:
        return u"КРАЈ ИГРЕ";
    case TranslationKey::gameLossMessage:
        return u"Појам је био:\n\"" + insertion(0) + u"\"";
    case TranslationKey::gameLossActionNo:
        return u"Започни\nнову игру";
    case TranslationKey::gameLossActionYes:
        return u"Види рекламу да\nпоновиш ниво " + insertion(0);
    // Menu title
    case TranslationKey::menuTitle:
        return u"Мени";
    // Rating prompt
    case TranslationKey::feedbackTitle:
        return u"Хвала што играш";
    case TranslationKey::feedbackMessage:
        return u"Здраво! Надамо се да ти се апликација допада. :)\n\nТвоје мишљење нам је важно.\n\nМожеш ли "
               u"да одвојиш тренутак и оцениш нас?";
    // Welcome panel
    case TranslationKey::welcomeDescription:
        return u"Језик одређује тастатуру и базу појмова.\nМожеш га променити у сваком тренутку.";
    case TranslationKey::welcomeStartButton:
        return u"Додирни за почетак";
    // Menu items
    case TranslationKey::menuRateUs:
        return u"Оцени апликацију";
    case TranslationKey::menuOtherApps:
        return u"Још игара";
    case TranslationKey::menuExit:
        return u"Излаз";
    case TranslationKey::menuExitConfirmation:
        return u"Да ли сигурно желиш да изађеш из апликације? :(";
    case TranslationKey::menuCategories:
        return u"Појмови";
    case TranslationKey::menuMode4:
        return u"Четири грешке";
    case TranslationKey::menuMode5:
        return u"Пет грешака";
    // Categories selection
    case TranslationKey::categorySelectionTitle:
        return u"Избор категорија";
    case TranslationKey::categorySelectionMessage:
        return u"Минималан број изабраних категорија је " + MinimumCategories(Language::serbian) +
               u".\nОдабир се односи на српски језик и биће примењен од првог следећег појма.";
    case TranslationKey::categoryExcludingNotAllowed:
        return u"Минималан број изабраних категорија је " + MinimumCategories(Language::serbian) +
               u".\n\nАко желиш да искључиш ову категорију, молимо те прво додај барем још једну.";
    }
    return u"";
}
