#include "engine/Text/Unicode.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/Constants.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"

#include <string>

// ---- The balance ------------------------------------------------------------------------------
// The store holds the one balance; every change ends with the counter redrawn.

void GameVC::IncrementTokens(int value) {
    PlayerPrefsUtils::IncrementTokensCount(value);
    RefreshTokensUI();
}

void GameVC::DecrementTokens(TokenHelp type) {
    PlayerPrefsUtils::IncrementTokensCount(-GetNumberOfTokensByHelpType(type));
    RefreshTokensUI();
}

// ---- Prices and names -------------------------------------------------------------------------

int GameVC::GetNumberOfTokensByHelpType(TokenHelp type) const {
    switch (type) {
    case TokenHelp::extraLetter:
        return Constants::tokensNeededForLetter;
    case TokenHelp::switchTerm:
        return Constants::tokensNeededForSkip;
    case TokenHelp::extraLife:
        return Constants::tokensNeededForLife;
    default:
        return 0;
    }
}

bool GameVC::HasEnoughTokens(TokenHelp type) const {
    return PlayerPrefsUtils::GetNumberOfTokens() >= GetNumberOfTokensByHelpType(type);
}

std::u16string GameVC::GetTokenHelpTitle(TokenHelp type) const {
    switch (type) {
    case TokenHelp::extraLetter:
        return Translations::Get(TranslationKey::tokensExtraLetterName);
    case TokenHelp::switchTerm:
        return Translations::Get(TranslationKey::tokensSkipTheTermName);
    case TokenHelp::extraLife:
        return Translations::Get(TranslationKey::tokensExtraLifeName);
    default:
        return u"";
    }
}

std::u16string GameVC::GetTokenHelpDescription(TokenHelp type) const {
    TranslationKey key;
    switch (type) {
    case TokenHelp::extraLetter:
        key = TranslationKey::tokensExtraLetterDescription;
        break;
    case TokenHelp::switchTerm:
        key = TranslationKey::tokensSkipTheTermDescription;
        break;
    case TokenHelp::extraLife:
        key = TranslationKey::tokensExtraLifeDescription;
        break;
    default:
        return u"";
    }
    std::u16string price = engine::ToUtf16(std::to_string(GetNumberOfTokensByHelpType(type)));
    return Translations::Get(key, {price}) + u"\n\n";
}
