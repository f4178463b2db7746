// The engine's hot paths: the store, one frame of a busy scene, rebuilding a grid of cells.

#include "engine/Core/Engine.h"

#include "engine/Store/KeyValueStore.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace {

std::filesystem::path BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zobrinel-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

void StoreWrite(benchmark::State& state) {
    auto folder = BenchFolder();
    engine::KeyValueStore store(folder / "prefs.sqlite3");
    int i = 0;
    for (auto _ : state)
        store.SetString("HANGMAN.currentTermGuessedLetters",
                        std::to_string(i++) + "010101010101010101010101");
    std::filesystem::remove_all(folder);
}
BENCHMARK(StoreWrite);

void StoreRead(benchmark::State& state) {
    auto folder = BenchFolder();
    engine::KeyValueStore store(folder / "prefs.sqlite3");
    store.SetString("HANGMAN.currentTerm", "PIECE OF CAKE");
    for (auto _ : state)
        benchmark::DoNotOptimize(store.GetString("HANGMAN.currentTerm", ""));
    std::filesystem::remove_all(folder);
}
BENCHMARK(StoreRead);

engine::GameObject& Cell(engine::GameObject& parent, int i) {
    std::string name = "Letter";
    name += std::to_string(i);
    auto& cell = parent.AddChild(std::make_unique<engine::GameObject>(std::move(name)));
    cell.AddComponent<engine::Image>().color = {46, 7, 58, 177};
    auto& text = cell.AddChild(std::make_unique<engine::GameObject>("Text"));
    text.StretchToParent();
    text.AddComponent<engine::Text>().text = u"A";
    return cell;
}

// 300 objects: a 48-cell grid (96 objects) whose cells all pulse, and 204 more in panels.
void TickBusyScene(benchmark::State& state) {
    engine::Engine engine(ZOBRINEL_SOURCE_ASSETS);
    engine.SetScreen(1920, 1080);
    auto& root = engine.GetScene().Root();
    auto& grid = root.AddChild(std::make_unique<engine::GameObject>("TermGridGO"));
    grid.SetPosition({960, 700});
    auto& layout = grid.AddComponent<engine::GridLayout>();
    layout.cellSize = {98, 98};
    layout.constraint = engine::GridLayout::Constraint::FixedRowCount;
    layout.constraintCount = 4;
    layout.childAlignment = engine::Alignment::MiddleCenter;
    for (int i = 0; i < 48; ++i)
        Cell(grid, i);
    for (int panel = 0; panel < 6; ++panel) {
        auto& holder = root.AddChild(
            std::make_unique<engine::GameObject>(std::string("Panel").append(std::to_string(panel))));
        for (int i = 0; i < 16; ++i)
            Cell(holder, i);
        holder.AddChild(std::make_unique<engine::GameObject>("Spare"));
        holder.AddChild(std::make_unique<engine::GameObject>("Spare"));
    }
    auto pulse = [&] {
        for (size_t i = 0; i < grid.ChildCount(); ++i)
            engine.GetTweens().ScaleTo(*grid.Child(i), {1.3f, 1.3f},
                                       {.time = 10, .ease = engine::Ease::OutCirc});
    };
    pulse();
    for (auto _ : state) {
        engine.Tick(0.016);
        if (engine.GetTweens().Count() == 0)
            pulse();
    }
}
BENCHMARK(TickBusyScene);

void InstantiateAndDestroy48Cells(benchmark::State& state) {
    engine::Engine engine(ZOBRINEL_SOURCE_ASSETS);
    auto& grid = engine.GetScene().Root().AddChild(std::make_unique<engine::GameObject>("Grid"));
    engine::GameObject prefab("TermLetterPrefab");
    Cell(prefab, 0);
    for (auto _ : state) {
        grid.DestroyAllChildren();
        for (int i = 0; i < 48; ++i)
            engine::Instantiate(prefab, grid).SetName(std::string("Letter").append(std::to_string(i)));
        engine::GameObject::CollectGarbage();
    }
}
BENCHMARK(InstantiateAndDestroy48Cells);

} // namespace
