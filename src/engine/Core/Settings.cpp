#include "engine/Core/Settings.h"

#include "engine/Log.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace engine {

Settings::Settings() : Settings(nlohmann::json::object()) {}

Settings::Settings(nlohmann::json values)
    : values(std::make_shared<const nlohmann::json>(std::move(values))) {}

const nlohmann::json& Settings::Values() const {
    return *values;
}

Settings Settings::Load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Log("Settings: " + file.string() +
            (std::filesystem::exists(file, error) ? " is not a file" : " is missing") + "; using defaults");
        return {};
    }
    // Read whole first: a read that fails half-way must not reach the parser as an exception.
    std::string text;
    try {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad())
            throw std::ios_base::failure("read error");
    } catch (const std::exception&) {
        Log("Settings: cannot read " + file.string() + "; using defaults");
        return {};
    }
    nlohmann::json values = nlohmann::json::parse(text, nullptr, false);
    if (!values.is_object()) {
        Log("Settings: " + file.string() + " is not a JSON object; using defaults");
        return {};
    }
    return Settings(std::move(values));
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values->find(key);
    return it != values->end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) const {
    auto it = values->find(key);
    return it != values->end() && it->is_number_integer() ? it->get<int>() : fallback;
}

std::string Settings::GetStringOrEnv(const char* variable, std::string_view key,
                                     std::string_view fallback) const {
    if (const char* value = std::getenv(variable); value && *value)
        return value;
    return GetString(key, fallback);
}

} // namespace engine
