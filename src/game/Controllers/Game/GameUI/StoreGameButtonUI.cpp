#include "engine/Core/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Image.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/FBDatabaseManager.h"
#include "game/Model/Constants.h"
#include "game/Model/EnumNames.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Utils.h"

#include <string>

// H: the screen's height; a: the button's side (1.7 tokens counter heights); b: its picture's side (0.8a)

// The button that advertises our other game, in the screen's top-left corner: made once the player
// has played a few terms, and never again once it was tapped.
void GameVC::SetStoreGameButtonUI() {
    if (PlayerPrefsUtils::GetTermsPlayedCount() < Constants::minNumberOfTermsForGameStoreAd)
        return;
    const TulvarApp app = TulvarApp::zintaro;
    if (PlayerPrefsUtils::IsGameAdvertised(app))
        return;

    engine::GameObject& button = engine::Instantiate(*StoreGameButtonPrefab, *BackgroundGO);
    button.SetLocalScale({1, 1, 1});
    const float H = static_cast<float>(engine.GetApplication().ScreenHeight());
    const float a = GetTokensButtonHeight() * 1.7f;
    button.SetSize({a, a});
    button.SetPosition({a / 2, H - a / 2});
    button.depth = 0;

    if (engine::GameObject* picture = button.FindChild("Image")) {
        if (auto* image = picture->GetComponent<engine::Image>())
            image->sprite = engine.GetResources().LoadSprite("Images/APP_" + std::string(EnumName(app)));
        const float b = 0.8f * a;
        picture->SetSize({b, b});
        picture->SetPosition({button.GetPosition().x, H - b / 2 - (a - b) / 2});
        picture->depth = 0;
    }

    engine::GameObject* made = &button;
    SetOnClickAction(made, [this, app, made] { OnStoreGameButtonClicked(app, made); });
    isStoreGameButtonSet = true;
}

// The mark is saved before the counter and the store page, so neither can bring the button back.
void GameVC::OnStoreGameButtonClicked(TulvarApp app, engine::GameObject* button) {
    Utils::PlayButtonSound();
    button->SetActive(false);
    PlayerPrefsUtils::SetGameAsAdvertised(app);
    FBDatabaseManager::IncrementFirebaseValueByName(std::string(EnumName(app)), "ZOZAVEROROVID");
    Utils::GoToSpecificAppOnStore(app);
}
