#include "services/remote/DataSnapshot.h"

namespace services {

std::string DataSnapshot::Text() const {
    if (value.is_null()) {
        return {};
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return value.dump();
}

} // namespace services
