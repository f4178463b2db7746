#pragma once

#include "engine/Scene/GameObject.h"
#include "engine/UI/Text.h"

#include <string>

// A panel's object carries its text on itself or on a child; these reach the first one, and do
// nothing where there is none.
namespace panel_text {

inline engine::Text* TextOf(const engine::GameObject* obj) {
    return obj ? obj->GetComponentInChildren<engine::Text>() : nullptr;
}

inline void SetText(const engine::GameObject* obj, const std::u16string& value) {
    if (engine::Text* text = TextOf(obj))
        text->text = value;
}

inline void SetBestFitMax(const engine::GameObject* obj, int maxSize) {
    if (engine::Text* text = TextOf(obj))
        text->maxSize = maxSize;
}

} // namespace panel_text
