#pragma once

#include "engine/Store/KeyValueStore.h"
#include "support/TempDir.h"

namespace testsupport {

// A fresh store in its own temporary folder, bound to PlayerPrefsUtils for the fixture's life, so
// every test starts as a fresh install.
class PrefsStore {
public:
    PrefsStore();
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    engine::KeyValueStore& Store() { return store; }
    const std::filesystem::path& File() const { return store.File(); }

private:
    TempDir dir;
    engine::KeyValueStore store;
};

} // namespace testsupport
