#include "support/GameHarness.h"

#include "engine/UI/Text.h"
#include "game/PlayerPrefsUtils.h"
#include "support/GameProbe.h"

namespace testsupport {

GameHarness::GameHarness(int width, int height, float safeAreaWidth)
    : Harness(width, height), safeAreaWidth(safeAreaWidth) {
    Prepare();
}

GameHarness::~GameHarness() {
    PlayerPrefsUtils::SetStore(nullptr);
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
    engine::GameObject* grid = game ? game->KeyboardGridGO : nullptr;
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
