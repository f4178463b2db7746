#pragma once

#include "game/Model/TulvarApp.h"

#include <string>

namespace engine {
class Engine;
}

// The device: store pages, the platform, the back key, the app version; and the button sound.
struct Utils {
    // Binds the engine whose application, input and settings these use; the controller calls it at
    // its creation.
    static void SetEngine(engine::Engine* engine);

    static void PlayButtonSound();

    // ---- Store pages (addresses from the settings)
    static void GoToStoreToRateApp();
    static void GoToOurOtherApps();
    // Plays no sound: the caller's handler has already.
    static void GoToSpecificAppOnStore(TulvarApp app);

    // ---- Device
    static bool IsAndroid();
    // True only in the frame in which the back key went down.
    static bool IsBackButton();
    // Moves the game to the background; it goes on from there when the player returns.
    static void CloseAndroidApp();
    // The app version with every "." replaced by "_", as the remote counter's path needs it.
    static std::string GetBundleVersion();

private:
    static void OpenStoreAddress(const std::string& address);

    static engine::Engine* engine;
};
