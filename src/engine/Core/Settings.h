#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

// assets/settings.json: store addresses, the ad unit, the contact address, the database URL, the
// version, the window size. Read once; a missing or broken file leaves every setting at its
// default, with a log line.
class Settings {
public:
    Settings();
    explicit Settings(nlohmann::json values);
    // Copies only: a move would leave the pointer below empty.
    Settings(const Settings&) = default;
    Settings& operator=(const Settings&) = default;
    static Settings Load(const std::filesystem::path& file);

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback) const;
    // The environment variable when set and not empty, else the setting.
    std::string GetStringOrEnv(const char* variable, std::string_view key,
                               std::string_view fallback = {}) const;
    // The whole object, for settings that are more than a string or a number; readers include the
    // JSON library themselves.
    const nlohmann::json& Values() const;

private:
    // Behind a pointer so that includers need not parse the JSON library; read-only once loaded, so
    // copies share it. Never null.
    std::shared_ptr<const nlohmann::json> values;
};

} // namespace engine
