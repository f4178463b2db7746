#include "support/PrefsStore.h"

#include "game/PlayerPrefsUtils.h"

namespace testsupport {

PrefsStore::PrefsStore() : store(dir.Path() / engine::KeyValueStore::fileName) {
    PlayerPrefsUtils::SetStore(&store);
}

PrefsStore::~PrefsStore() {
    if (PlayerPrefsUtils::GetStore() == &store)
        PlayerPrefsUtils::SetStore(nullptr);
}

} // namespace testsupport
