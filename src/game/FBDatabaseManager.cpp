#include "game/FBDatabaseManager.h"

#include "game/Utils.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

services::DatabaseReference FBDatabaseManager::reference;

namespace {

// The stored text is anyone's: only a whole 32-bit number, an optional sign and digits, counts,
// and the largest one cannot be raised.
std::optional<int32_t> Raised(std::string_view text) {
    std::string_view digits = text.empty() || (text[0] != '+' && text[0] != '-') ? text : text.substr(1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    if (text[0] == '+')
        text.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() ||
        value == std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return value + 1;
}

} // namespace

bool FBDatabaseManager::CanUseDatabase() {
    return reference.IsValid();
}

services::DatabaseReference FBDatabaseManager::GetRecursiveChild(const std::string& type,
                                                                 const std::string& prefix) {
    services::DatabaseReference node = prefix.empty() ? reference : reference.Child({prefix});
    node = node.Child({"Android", Utils::GetBundleVersion()});
    for (size_t start = 0;;) {
        size_t end = type.find('_', start);
        node =
            node.Child({std::string_view(type).substr(start, end == std::string::npos ? end : end - start)});
        if (end == std::string::npos)
            return node;
        start = end + 1;
    }
}

void FBDatabaseManager::IncrementFirebaseValueByName(const std::string& name, const std::string& prefix) {
    if (!CanUseDatabase())
        return;
    services::DatabaseReference node = GetRecursiveChild(name, prefix);
    // Runs on the client's worker thread with its own copy of the node; no game state is touched.
    node.GetValueAsync([node](const services::ReadResult& result) {
        if (!result.Succeeded())
            return;
        if (!result.snapshot.Exists()) {
            node.SetValueAsync(1);
            return;
        }
        if (std::optional<int32_t> raised = Raised(result.snapshot.Text()))
            node.SetValueAsync(*raised);
    });
}
