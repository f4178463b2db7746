#include "support/Texts.h"

#include "engine/UI/Text.h"

namespace testsupport {

std::u16string TextOf(const engine::GameObject* obj) {
    auto* text = obj ? obj->GetComponentInChildren<engine::Text>() : nullptr;
    return text ? text->text : u"";
}

std::u16string TextOf(const engine::GameObject& obj) {
    return TextOf(&obj);
}

std::u16string TextAt(Harness& h, std::string_view path) {
    return TextOf(h.Get(path));
}

} // namespace testsupport
