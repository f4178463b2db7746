#include "TextsFixture.h"

#include <gtest/gtest.h>
#include <string>

using namespace textstest;

namespace {

class QuotedTextsTest : public TextsTest {};

// Texts as the game's writers wrote them, oddities included, checked code unit by code unit.
TEST_F(QuotedTextsTest, TextsMatchTheirWordingExactly) {
    const std::u16string contact = contactAddress;
    struct Case {
        Language language;
        TranslationKey key;
        Translations::InterpolationStrings insertions;
        std::u16string expected;
    };
    const Case cases[] = {
        {Language::english,
         TranslationKey::rulesMessage,
         {},
         std::u16string(
             u"<color=#e6d0b8>WHAT IS ZOBRINEL?</color>\nZobrinel is a well-known childhood game of "
             u"Hangman.\nThe app, including design, is inspired by old PC game Zobrinel.\nNo animals were "
             u"harmed while making this game. :)\n\n<color=#e6d0b8>GOAL OF THE GAME</color>\nChoose letter "
             u"by letter and try to decipher the given term.\nFree the kangaroo by guessing 10 terms in a "
             u"row.\nIn order to win, you can't make more than 3 mistakes per "
             u"term.\n\n<color=#e6d0b8>TERMS</color>\nThere are multiple term categories, such as: Idioms, "
             u"Quotes, Movies, Series, Actors, Songs, Singers, Bands, Books, Athletes, Capitals, Landmarks, "
             u"Dogs, Cars. Categories selection is available in the menu. Terms are chosen randomly. They "
             u"are recognizable in the spoken area of the chosen language, and can refer to any period of "
             u"time. The database of terms is not final, the number of terms and categories will grow over "
             u"time.\n\n<color=#e6d0b8>LANGUAGE</color>\nSelected language defines app language, keyboard, "
             u"as well as the database of terms. Language setting is located in the menu, which is in the "
             u"top right corner below the number of tokens.\n\n<color=#e6d0b8>TOKENS</color>\nEarn tokens by "
             u"guessing terms, and use them to get extra lives, extra letters or to switch terms. Try it by "
             u"clicking \"+\" button on the right.\n\n<color=#e6d0b8>CONTACT</color>\nIf you have any "
             u"questions, suggestions, or bugs to report, please do not hesitate to contact us on ") +
             contact + u".\n\nGood luck and have fun! :D\n\n"},
        {Language::serbian,
         TranslationKey::rulesMessage,
         {},
         std::u16string(
             u"<color=#e6d0b8>ШТА ЈЕ ZOBRINEL?</color>\nZobrinel је стара игра погађања појмова, позната као "
             u"Вешала. Игра је инспирисана некадашњом PC верзијом игре Zobrinel, те је и дизајн налик "
             u"оригиналном. Не подржавамо насиље над животињама.\n\n<color=#e6d0b8>ЦИЉ ИГРЕ</color>\nБирај "
             u"слово по слово и покушај да одгонетнеш задати појам.\nОслободи кенгура погађањем 10 појмова "
             u"заредом.\nЗа погађање појма није дозвољено направити више од 3 "
             u"грешке.\n\n<color=#e6d0b8>ПОЈМОВИ</color>\nПостоји више категорија појмова, као што су: "
             u"реплике, филмови, глумци, песме, певачи, бендови, књиге, књижевници, спортисти, престонице, "
             u"историјски догађаји. Мени садржи опцију одабира категорија.\nПојмови се бирају насумично. "
             u"Препознатљиви су на говорном подручју изабраног језика и могу се односити на било који "
             u"временски период. База појмова није коначна, број појмова и категорија ће временом "
             u"расти.\n\n<color=#e6d0b8>ЈЕЗИК</color>\nИзабрани језик дефинише језик апликације и тастатуре, "
             u"као и и базу појмова. Подешавање језика налази се у менију, у горњем десном углу испод броја "
             u"токена.\n\n<color=#e6d0b8>ТОКЕНИ</color>\nОсвајај токене и користи их за помоћ у виду "
             u"додатног слова, додатног живота или замене термина. Сазнај више кликом на \"+\" опцију са "
             u"десне стране екрана.\n\n<color=#e6d0b8>КОНТАКТ</color>\nЗа сва питања, сугестије или уочене "
             u"багове, слободно нас контактирај на ") +
             contact + u".\n\nСрећно! :D\n\n"},
        {Language::english, TranslationKey::capitalEU, {}, u"European\nState / Capital"},
        {Language::english, TranslationKey::quote, {}, u"Movie or TV quote"},
        {Language::english,
         TranslationKey::modeMessage4,
         {},
         u"Current max number of errors is 4, as in original Zobrinel.\nDo you want to make it a bit easier "
         u"and set number of errors to 5?\n\nIf you choose Yes, new game will start."},
        {Language::english,
         TranslationKey::feedbackMessage,
         {},
         u"Hi! We hope you enjoy the app. :)\n\nYour feedback is important to us.\n\nWould you please take a "
         u"moment to rate us?"},
        {Language::english,
         TranslationKey::achievementNotWon,
         {u"5 GUESSED TERMS", u"10"},
         u"Win \"5 GUESSED TERMS\"\nto get extra 10 tokens!"},
        {Language::english,
         TranslationKey::categorySelectionMessage,
         {},
         u"The minimal number of categories is 10.\nSelection is related to English language and will be "
         u"applied starting from the next term."},
        {Language::english,
         TranslationKey::languagesMessage,
         {},
         u"Every language has it's own database of terms.\nIf you confirm the change, new game will start."},
        {Language::english, TranslationKey::rewardErrorTitle, {}, u"Oops :("},
        {Language::serbian, TranslationKey::capitalEU, {}, u"Држава у Европи\n/ престоница"},
        {Language::serbian, TranslationKey::tvHost, {}, u"Водитељ(ка)"},
        {Language::serbian,
         TranslationKey::tokensDescription,
         {u"7"},
         u"Тренутно имаш 7 токена. За сваки погођен појам добијаш 10 токена. За сваку победу (10 погођених "
         u"појмова у низу) добијаш додатних 100 токена.\n\nИскористи их за добијање помоћног слова, додатног "
         u"живота или замену појма. Сазнај више кликом на \"+\"."},
        {Language::serbian,
         TranslationKey::modeMessage4,
         {},
         u"Тренутни максимални број грешака је 4, као и у оригиналној Zobrinel игри.\nДа ли желиш да повећаш "
         u"вредност на 5 и за нијансу олакшаш игру?\n\nАко изабереш Да, биће започета нова игра."},
        {Language::serbian,
         TranslationKey::tokensExtraLifeNotTimeForUse,
         {},
         u"За сада нема изгубљених живота за овај појам.\nИскористи ову помоћ уколико направиш једну или "
         u"више грешака у погађању слова."},
        {Language::serbian,
         TranslationKey::achievementAlreadyWon,
         {u"ГЕНИЈЕ", u"25"},
         u"Браво, достигнуће \"ГЕНИЈЕ\" је већ испуњено, што ти је донело 25 додатних токена!"},
        {Language::serbian,
         TranslationKey::categoryExcludingNotAllowed,
         {},
         u"Минималан број изабраних категорија је 10.\n\nАко желиш да искључиш ову категорију, молимо те "
         u"прво додај барем још једну."},
        {Language::serbian, TranslationKey::ok, {}, u"OK"},
        {Language::filipino, TranslationKey::adjective, {}, u" Adjective "},
        {Language::filipino, TranslationKey::fictionalCharacter, {}, u"Fictional character "},
        {Language::filipino, TranslationKey::rewardErrorTitle, {}, u" Oops :( "},
        {Language::filipino, TranslationKey::soundIsOn, {}, u"Tunog ay sa"},
        {Language::filipino,
         TranslationKey::pointsExplanationMessage,
         {},
         u"Kailangan mong manalo ang lahat ng 10 laro upang i-save ang kangaroo."},
        {Language::filipino,
         TranslationKey::modeMessage5,
         {},
         u"Kasalukuyang max number ng mga error ay 5.\nDo na nais mong itakda ito sa 4, tulad ng sa orihinal "
         u"na Zobrinel?\n\nKung pipiliin mo ang Oo, magsisimula ang bagong laro."},
        {Language::filipino,
         TranslationKey::errorsExplanationMessage,
         {},
         u"Maaari kang magkaroon ng 3 error sa bawat kataga. Kung gumawa ka ng 4, mawawala mo ang "
         u"laro.\n\nMaaari mong baguhin ang max number ng mga error sa mga setting."},
        {Language::filipino,
         TranslationKey::categorySelectionMessage,
         {},
         u"Ang minimal na bilang ng mga kategorya ay 8.\nPagpipilian ay may kaugnayan sa wikang Pilipino at "
         u"gagamitin mula sa susunod na termino."},
        {Language::filipino, TranslationKey::menuRateUs, {}, u"Rate ng laro"},
        {Language::german,
         TranslationKey::achievementAlreadyWon,
         {u"GENIE", u"25"},
         u"Herzlichen Glückwunsch, Sie haben bereits gewonnen \"GENIE\"\nund haben 25 zusätzliche Token!"},
        {Language::german,
         TranslationKey::achievementNotWon,
         {u"GENIE", u"25"},
         u"Win \"GENIE\"\num zusätzliche 25 Token zu erhalten!"},
        {Language::german,
         TranslationKey::tokensExtraLifeAlreadyUsed,
         {},
         u"Extra Life wird bereits für diesen Begriff verwendet.\nSie können diese Hilfe für den nächsten "
         u"Begriff erneut verwenden."},
        {Language::german, TranslationKey::gameLossActionNo, {}, u"Neues spiel"},
        {Language::german, TranslationKey::car, {}, u"Automarke / Auto Model"},
        {Language::german, TranslationKey::capitalUS, {}, u"Amerikanischer\nStaat / Hauptstadt"},
        {Language::german,
         TranslationKey::categorySelectionMessage,
         {},
         u"Die Mindestanzahl ausgewählter Kategorien beträgt 5.\nDie Einstellungen beziehen sich auf die "
         u"deutsche Sprache und werden ab dem nächsten term angewendet."},
        {Language::german,
         TranslationKey::modeMessage4,
         {},
         u"Die aktuelle maximale Anzahl an Fehlern beträgt 4, wie im ursprünglichen Zobrinel.\nMöchtest du "
         u"es etwas einfacher machen und die Anzahl der Fehler auf 5 setzen?\n\nWenn du Ja wählst, wird ein "
         u"neues Spiel gestartet."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Translations::Get(c.key, c.insertions, c.language), c.expected)
            << "key " << static_cast<int>(c.key) << " in language " << static_cast<int>(c.language);
}

} // namespace
