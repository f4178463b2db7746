#include "engine/UI/VerticalLayout.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/Text.h"

#include <algorithm>
#include <vector>

namespace engine {

float PreferredHeight(const GameObject& object, float width, FontMetrics& metrics) {
    if (auto* layout = object.GetComponent<VerticalLayout>())
        return layout->PreferredHeight(object, width, metrics);
    if (auto* grid = object.GetComponent<GridLayout>()) {
        int count = 0;
        for (size_t i = 0; i < object.ChildCount(); ++i)
            count += object.Child(i)->IsActiveSelf();
        return grid->PreferredSize(count, width).y;
    }
    if (auto* text = object.GetComponent<Text>())
        return text->PreferredHeight(width, metrics);
    return object.GetSize().y;
}

float VerticalLayout::PreferredHeight(const GameObject& owner, float width, FontMetrics& metrics) const {
    float inner = width - padding.left - padding.right;
    float height = static_cast<float>(padding.top + padding.bottom);
    int shown = 0;
    for (size_t i = 0; i < owner.ChildCount(); ++i) {
        const GameObject& child = *owner.Child(i);
        if (!child.IsActiveSelf())
            continue;
        height += controlChildHeight ? engine::PreferredHeight(child, inner, metrics) : child.GetSize().y;
        ++shown;
    }
    return height + spacing * static_cast<float>(shown > 0 ? shown - 1 : 0);
}

void VerticalLayout::Arrange(GameObject& owner, FontMetrics& metrics) const {
    Vec2 size = owner.GetSize();
    float inner = size.x - padding.left - padding.right;
    struct Placed {
        GameObject* child;
        Vec2 size;
    };
    std::vector<Placed> stack;
    float needed = static_cast<float>(padding.top + padding.bottom);
    for (size_t i = 0; i < owner.ChildCount(); ++i) {
        GameObject& child = *owner.Child(i);
        if (!child.IsActiveSelf())
            continue;
        Vec2 own = child.GetSize();
        float w = controlChildWidth ? inner : own.x;
        float h = controlChildHeight ? engine::PreferredHeight(child, w, metrics) : own.y;
        needed += h + (stack.empty() ? 0 : spacing);
        stack.push_back({&child, {w, h}});
    }
    if (shrinkTextsToFit)
        for (Placed& placed : stack) {
            auto* text = placed.child->GetComponent<Text>();
            if (needed <= size.y || !text || !text->bestFit)
                continue;
            float given = std::min(placed.size.y, needed - size.y);
            placed.size.y -= given;
            needed -= given;
        }

    Vec2 align = AlignmentFactors(childAlignment);
    float top = static_cast<float>(padding.top) + std::max(0.f, size.y - needed) * align.y;
    for (const Placed& placed : stack) {
        GameObject& child = *placed.child;
        child.SetSize(placed.size);
        float left = padding.left + (inner - placed.size.x) * align.x;
        child.SetLocalPivotPosition(
            {left + child.pivot.x * placed.size.x, size.y - top - (1 - child.pivot.y) * placed.size.y});
        top += placed.size.y + spacing;
    }
}

} // namespace engine
