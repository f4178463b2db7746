#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace services {

// Node names and how they go into a request address.
struct DatabasePath {
    // A piece names exactly one child: not empty, no "/", no "." (so neither "." nor ".."), no
    // control character. Anything else could reach a node other than the one named.
    static bool IsValidPiece(std::string_view piece);

    // Every byte outside the unreserved set percent-encoded.
    static std::string PercentEncode(std::string_view text);

    // "a/b/c" for the pieces a, b, c, each encoded; "" for the root.
    static std::string Encode(const std::vector<std::string>& pieces);
};

} // namespace services
