#include "engine/Scene/GameObject.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/Keyboard.h"
#include "game/PlayerPrefsUtils.h"

#include <memory>

// The language and the new game in it are saved as one step: a restart never finds a term of one
// language with the keys of another.
void GameVC::ChangeLanguage(Language language) {
    auto step = PlayerPrefsUtils::SaveTogether();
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
