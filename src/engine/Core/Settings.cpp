#include "engine/Core/Settings.h"

#include "engine/Log.h"

#include <cstdlib>
#include <fstream>

namespace engine {

Settings Settings::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Log("Settings: missing " + file.string() + "; using defaults");
        return {};
    }
    nlohmann::json values = nlohmann::json::parse(in, nullptr, false);
    if (!values.is_object()) {
        Log("Settings: " + file.string() + " is not a JSON object; using defaults");
        return {};
    }
    return Settings(std::move(values));
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values.find(key);
    return it != values.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) const {
    auto it = values.find(key);
    return it != values.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

std::string Settings::GetStringOrEnv(const char* variable, std::string_view key,
                                     std::string_view fallback) const {
    if (const char* value = std::getenv(variable); value && *value)
        return value;
    return GetString(key, fallback);
}

} // namespace engine
