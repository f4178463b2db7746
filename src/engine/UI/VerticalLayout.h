#pragma once

#include "engine/Scene/Component.h"
#include "engine/UI/Alignment.h"

namespace engine {

class FontMetrics;

// Stacks the active children from the top down; a stack shorter than the layout sits where the
// alignment puts it.
class VerticalLayout : public ComponentOf<VerticalLayout> {
public:
    Padding padding;
    float spacing = 0;
    Alignment childAlignment = Alignment::UpperCenter;
    bool controlChildWidth = true;  // children take the width inside the padding
    bool controlChildHeight = true; // children take the height their content needs
    // A stack taller than the layout takes the difference from its best-fit texts, which then fit
    // themselves into less, so that every child stays inside.
    bool shrinkTextsToFit = false;

    float PreferredHeight(const GameObject& owner, float width, FontMetrics& metrics) const;
    void Arrange(GameObject& owner, FontMetrics& metrics) const;
};

// Sizes its object to what its content needs, so a scroll view's content grows with its text.
class ContentSizeFitter : public ComponentOf<ContentSizeFitter> {
public:
    bool fitHeight = true;
    bool fitWidth = false;
};

// The height an object's content needs at `width`: its layout's, its text's, or its own.
float PreferredHeight(const GameObject& object, float width, FontMetrics& metrics);

} // namespace engine
