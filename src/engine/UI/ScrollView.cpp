#include "engine/UI/ScrollView.h"

#include "engine/Scene/GameObject.h"

#include <algorithm>

namespace engine {

GameObject* ScrollView::Content() const {
    return Owner() && Owner()->ChildCount() ? Owner()->Child(0) : nullptr;
}

Vec2 ScrollView::Overflow() const {
    GameObject* content = Content();
    if (!content)
        return {0, 0};
    Vec2 view = Owner()->GetSize(), size = content->GetSize();
    return {std::max(0.f, size.x - view.x), std::max(0.f, size.y - view.y)};
}

void ScrollView::ScrollBy(Vec2 delta) {
    Vec2 overflow = Overflow();
    Vec2 scale = Owner()->GetWorldScale();
    if (horizontal && overflow.x > 0 && scale.x != 0)
        normalizedPosition.x = std::clamp(normalizedPosition.x - delta.x / scale.x / overflow.x, 0.f, 1.f);
    if (vertical && overflow.y > 0 && scale.y != 0)
        normalizedPosition.y = std::clamp(normalizedPosition.y - delta.y / scale.y / overflow.y, 0.f, 1.f);
}

void ScrollView::PlaceContent() const {
    GameObject* content = Content();
    if (!content)
        return;
    Vec2 view = Owner()->GetSize(), size = content->GetSize(), overflow = Overflow();
    // Anchored at the top-left end, so content that grows later keeps its top in place.
    float left = -normalizedPosition.x * overflow.x;
    float top = view.y + (1 - normalizedPosition.y) * overflow.y;
    content->SetLocalPivotPosition({left + content->pivot.x * size.x, top - (1 - content->pivot.y) * size.y});
}

} // namespace engine
