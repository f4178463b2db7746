#include "services/remote/DatabasePath.h"

namespace services {

bool DatabasePath::IsValidPiece(std::string_view piece) {
    if (piece.empty()) {
        return false;
    }
    for (char c : piece) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '.' || byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

std::string DatabasePath::PercentEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                          (byte >= '0' && byte <= '9') || c == '-' || c == '_' || c == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
    return out;
}

std::string DatabasePath::Encode(const std::vector<std::string>& pieces) {
    std::string out;
    for (const auto& piece : pieces) {
        if (!out.empty()) {
            out += '/';
        }
        out += PercentEncode(piece);
    }
    return out;
}

} // namespace services
