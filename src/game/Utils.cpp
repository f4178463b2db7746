#include "game/Utils.h"

#include "engine/Core/Engine.h"
#include "game/Model/EnumNames.h"
#include "game/Sounds.h"

#include <algorithm>
#include <nlohmann/json.hpp>

engine::Engine* Utils::engine = nullptr;

void Utils::SetEngine(engine::Engine* value) {
    engine = value;
}

void Utils::PlayButtonSound() {
    Sounds::PlaySound(Sounds::buttonAudio);
}

// ---- Store pages

void Utils::OpenStoreAddress(const std::string& address) {
    // An unset address has no page to open.
    if (engine && !address.empty())
        engine->GetApplication().OpenUrl(address);
}

void Utils::GoToStoreToRateApp() {
    PlayButtonSound();
    if (engine)
        OpenStoreAddress(engine->GetSettings().GetString("rateAppUrl"));
}

void Utils::GoToOurOtherApps() {
    PlayButtonSound();
    if (engine)
        OpenStoreAddress(engine->GetSettings().GetString("otherAppsUrl"));
}

void Utils::GoToSpecificAppOnStore(TulvarApp app) {
    std::string_view name = EnumName(app);
    if (!engine || name.empty())
        return;
    const nlohmann::json& values = engine->GetSettings().Values();
    auto pages = values.find("appStoreUrls");
    if (pages == values.end() || !pages->is_object())
        return;
    auto page = pages->find(name);
    if (page != pages->end() && page->is_string())
        OpenStoreAddress(page->get<std::string>());
}

// ---- Device

bool Utils::IsAndroid() {
    return engine && engine->GetApplication().Kind() == engine::PlatformKind::Android;
}

bool Utils::IsBackButton() {
    return engine && engine->GetInput().IsBackPressed();
}

void Utils::CloseAndroidApp() {
    if (engine)
        engine->GetApplication().MoveToBackground();
}

std::string Utils::GetBundleVersion() {
    if (!engine)
        return {};
    std::string version = engine->GetApplication().Version();
    std::replace(version.begin(), version.end(), '.', '_');
    return version;
}
