#pragma once

#include "engine/Store/KeyValueStore.h"
#include "game/PlayerPrefsUtils.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

// A real store in a fresh temporary folder, bound to the saved state while it lives.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zobrinel-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        dir = pattern;
        store = std::make_unique<engine::KeyValueStore>(dir / engine::KeyValueStore::fileName);
        PlayerPrefsUtils::SetStore(store.get());
    }
    ~BenchStore() {
        PlayerPrefsUtils::SetStore(nullptr);
        store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

private:
    std::filesystem::path dir;
    std::unique_ptr<engine::KeyValueStore> store;
};
