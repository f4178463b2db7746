#include "game/Controllers/Game/GameVC.h"
#include "game/PlayerPrefsUtils.h"

#include <memory>

void GameVC::ChangeLanguage(Language language) {
    PlayerPrefsUtils::SetLanguage(language);
    RefreshGameAfterLanguageChange(language);
}

// The new keyboard makes `language` the language of every text looked up without one and of every
// term drawn; the panels that built their texts in the old one are refreshed, and a new game starts.
// Statistics, tokens and achievements stay.
void GameVC::RefreshGameAfterLanguageChange(Language language) {
    temporarySelectedLanguage = language;
    keyboard = std::make_unique<Keyboard>(language);
    SetKeyboardUI();
    RefreshLanguagesUI();
    RefreshMenuUI();
    RefreshHelpsUI();
    MenuPanelGO->SetActive(false);
    StartNewGame();
}
