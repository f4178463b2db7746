#pragma once

#include "services/remote/DataSnapshot.h"

#include <functional>
#include <string>

namespace services {

enum class DatabaseStatus {
    succeeded,
    failed,
    // The client shut down before the request ended.
    cancelled,
};

struct WriteResult {
    DatabaseStatus status = DatabaseStatus::failed;
    std::string error;

    bool Succeeded() const { return status == DatabaseStatus::succeeded; }
};

struct ReadResult {
    DatabaseStatus status = DatabaseStatus::failed;
    std::string error;
    DataSnapshot snapshot;

    bool Succeeded() const { return status == DatabaseStatus::succeeded; }
};

// Completions run on the client's worker thread, never on the caller's.
using ReadCompletion = std::function<void(const ReadResult&)>;
using WriteCompletion = std::function<void(const WriteResult&)>;

} // namespace services
