#include "support/GameHarness.h"

#include "engine/UI/Text.h"
#include "game/FBDatabaseManager.h"
#include "game/Model/Keyboard.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Sounds.h"
#include "game/Utils.h"
#include "support/GameProbe.h"

namespace testsupport {

GameHarness::GameHarness(int width, int height, float safeAreaWidth)
    : Harness(width, height), safeAreaWidth(safeAreaWidth) {
    Prepare();
}

// The game's static state belongs to this run: the store, the engine of the sounds and the device
// services, the current keyboard and the remote counter's reference go with the harness.
GameHarness::~GameHarness() {
    game.reset();
    PlayerPrefsUtils::SetStore(nullptr);
    Sounds::SetEngine(nullptr);
    Utils::SetEngine(nullptr);
    CurrentKeyboard::keyboard.reset();
    FBDatabaseManager::reference = {};
}

void GameHarness::Prepare() {
    LoadScene();
    if (safeAreaWidth > 0)
        SetSafeAreaWidth(safeAreaWidth);
    PlayerPrefsUtils::SetStore(&Store());
}

GameProbe& GameHarness::Launch() {
    auto controller = std::make_unique<GameVC>(Engine());
    game.emplace(*controller);
    game->UseDemoAds(adSettings);
    if (beforeStart)
        beforeStart(*game);
    Engine().Attach(std::move(controller));
    Frame();
    return *game;
}

GameProbe& GameHarness::Relaunch() {
    game.reset();
    PlayerPrefsUtils::SetStore(nullptr);
    Restart();
    Prepare();
    return Launch();
}

void GameHarness::UseStoreAt(const std::filesystem::path& file) {
    Harness::UseStoreAt(file);
    PlayerPrefsUtils::SetStore(&Store());
}

bool GameHarness::TapKey(std::u16string_view letter) {
    engine::GameObject* grid = game ? &Get("KeyboardGridGO") : nullptr;
    for (size_t i = 0; grid && i < grid->ChildCount(); ++i) {
        auto* text = grid->Child(i)->GetComponentInChildren<engine::Text>();
        if (text && text->text == letter) {
            TapAt(grid->Child(i)->GetWorldRect().Center());
            return true;
        }
    }
    return false;
}

} // namespace testsupport
