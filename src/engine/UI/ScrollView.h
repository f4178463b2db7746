#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace engine {

class GameObject;

// Shows its content (its first child) through its own rect, which clips. The normalised position
// runs from (0, 0), the bottom-right end of the content, to (0, 1), its top-left end.
class ScrollView : public ComponentOf<ScrollView> {
public:
    bool horizontal = false;
    bool vertical = true;
    Vec2 normalizedPosition{0, 1};

    GameObject* Content() const;
    // Moves the content by a drag of `delta` screen pixels (y up).
    void ScrollBy(Vec2 delta);
    // Places the content for the normalised position; runs in the layout pass.
    void PlaceContent() const;
    // How far the content reaches past the viewport.
    Vec2 Overflow() const;
};

} // namespace engine
