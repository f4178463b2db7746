#pragma once

#include "engine/Scene/GameObject.h"
#include "support/Harness.h"

#include <string>
#include <string_view>

namespace testsupport {

// The text a panel's object shows: that of the first Text on it or below it; "" when it has none.
std::u16string TextOf(const engine::GameObject* obj);
std::u16string TextOf(const engine::GameObject& obj);
// The text of the object at `path` in the harness's scene (the test fails when it is absent).
std::u16string TextAt(Harness& h, std::string_view path);

} // namespace testsupport
