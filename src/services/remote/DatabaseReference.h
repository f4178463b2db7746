#pragma once

#include "services/remote/DatabaseResult.h"

#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace services {

class RealtimeDatabase;

// A node of the remote database, named by its path from the root. Cheap to copy; any thread.
// A reference built from a refused name is invalid: its reads and writes fail without a request.
class DatabaseReference {
public:
    DatabaseReference() = default;

    // "a/b/c": one child per "/"-separated piece.
    DatabaseReference Child(std::string_view path) const;
    // One child per piece, in order; a piece holding "/" is refused like any other bad name.
    DatabaseReference Child(const std::vector<std::string>& pieces) const;
    DatabaseReference Child(std::initializer_list<std::string_view> pieces) const;

    bool IsValid() const { return database != nullptr && valid; }
    // The node's own name; empty for the root.
    std::string Key() const;
    // The pieces joined by "/", unencoded; empty for the root.
    std::string Path() const;

    // A one-time read of the node's value.
    void GetValueAsync(ReadCompletion completion) const;
    // Replaces the node's value; null removes it.
    void SetValueAsync(nlohmann::json value, WriteCompletion completion = {}) const;

private:
    friend class RealtimeDatabase;
    DatabaseReference(std::shared_ptr<RealtimeDatabase> database) : database(std::move(database)) {}
    DatabaseReference WithPiece(std::string_view piece) const;

    std::shared_ptr<RealtimeDatabase> database;
    std::vector<std::string> pieces;
    bool valid = true;
};

} // namespace services
