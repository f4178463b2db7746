#pragma once

#include "engine/Scene/GameObject.h"
#include "engine/UI/Text.h"

#include <string>

// The panels' buttons and rows carry their text on a child; these reach the first one.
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
