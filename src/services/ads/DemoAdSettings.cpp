#include "services/ads/DemoAdSettings.h"

namespace services {

DemoAdBehaviour ParseDemoAdBehaviour(std::string_view name) {
    if (name == "neverFill") {
        return DemoAdBehaviour::neverFill;
    }
    if (name == "failToShow") {
        return DemoAdBehaviour::failToShow;
    }
    return DemoAdBehaviour::alwaysFill;
}

} // namespace services
