#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// assets/settings.json: store addresses, the ad unit, the contact address, the database URL, the
// version, the window size. Read once; a missing or broken file leaves every setting at its
// default, with a log line.
class Settings {
public:
    Settings() = default;
    explicit Settings(nlohmann::json values) : values(std::move(values)) {}
    static Settings Load(const std::filesystem::path& file);

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback) const;
    // The environment variable when set and not empty, else the setting.
    std::string GetStringOrEnv(const char* variable, std::string_view key,
                               std::string_view fallback = {}) const;
    const nlohmann::json& Values() const { return values; }

private:
    nlohmann::json values = nlohmann::json::object();
};

} // namespace engine
