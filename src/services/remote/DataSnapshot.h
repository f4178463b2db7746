#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace services {

// The value of one node as read once; a node without a value holds null.
class DataSnapshot {
public:
    DataSnapshot() = default;
    DataSnapshot(std::string key, nlohmann::json value) : key(std::move(key)), value(std::move(value)) {}

    // The node's own name; empty for the root.
    const std::string& Key() const { return key; }
    bool Exists() const { return !value.is_null(); }
    const nlohmann::json& Value() const { return value; }
    // The value's text form: a string as it stands, anything else as JSON ("41", "true", "{...}");
    // empty for a node without a value.
    std::string Text() const;

private:
    std::string key;
    nlohmann::json value;
};

} // namespace services
