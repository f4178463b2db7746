#include "services/remote/DatabaseReference.h"

#include "engine/Log.h"
#include "services/remote/DatabasePath.h"
#include "services/remote/RealtimeDatabase.h"

namespace services {

// ---- Navigation

DatabaseReference DatabaseReference::WithPiece(std::string_view piece) const {
    DatabaseReference child = *this;
    if (!child.valid) {
        return child;
    }
    if (!DatabasePath::IsValidPiece(piece)) {
        // The name itself stays out of the log: it may be anything a caller passed.
        engine::Log("Remote database: refused a node name that does not name a single child");
        child.valid = false;
        return child;
    }
    child.pieces.emplace_back(piece);
    return child;
}

DatabaseReference DatabaseReference::Child(std::string_view path) const {
    DatabaseReference child = *this;
    std::size_t start = 0;
    for (;;) {
        std::size_t slash = path.find('/', start);
        child = child.WithPiece(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) {
            return child;
        }
        start = slash + 1;
    }
}

DatabaseReference DatabaseReference::Child(const std::vector<std::string>& names) const {
    DatabaseReference child = *this;
    for (const auto& name : names) {
        child = child.WithPiece(name);
    }
    return child;
}

DatabaseReference DatabaseReference::Child(std::initializer_list<std::string_view> names) const {
    return Child(std::vector<std::string>(names.begin(), names.end()));
}

std::string DatabaseReference::Key() const {
    return pieces.empty() ? std::string() : pieces.back();
}

std::string DatabaseReference::Path() const {
    std::string path;
    for (const auto& piece : pieces) {
        if (!path.empty()) {
            path += '/';
        }
        path += piece;
    }
    return path;
}

// ---- Reading and writing

void DatabaseReference::GetValueAsync(ReadCompletion completion) const {
    if (!database) {
        return; // a default-made reference has no client to call back from
    }
    if (!valid) {
        database->Refuse([completion = std::move(completion)] {
            if (completion) {
                completion(ReadResult{DatabaseStatus::failed, "refused node name", {}});
            }
        });
        return;
    }
    database->Read(pieces, std::move(completion));
}

void DatabaseReference::SetValueAsync(nlohmann::json value, WriteCompletion completion) const {
    if (!database) {
        return;
    }
    if (!valid) {
        database->Refuse([completion = std::move(completion)] {
            if (completion) {
                completion(WriteResult{DatabaseStatus::failed, "refused node name"});
            }
        });
        return;
    }
    database->Write(pieces, std::move(value), std::move(completion));
}

} // namespace services
