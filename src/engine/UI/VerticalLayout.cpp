#include "engine/UI/VerticalLayout.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/Text.h"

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
    float alignX = AlignmentFactors(childAlignment).x;
    float top = static_cast<float>(padding.top);
    for (size_t i = 0; i < owner.ChildCount(); ++i) {
        GameObject& child = *owner.Child(i);
        if (!child.IsActiveSelf())
            continue;
        Vec2 own = child.GetSize();
        float w = controlChildWidth ? inner : own.x;
        float h = controlChildHeight ? engine::PreferredHeight(child, w, metrics) : own.y;
        child.SetSize({w, h});
        float left = padding.left + (inner - w) * alignX;
        child.SetLocalPivotPosition({left + child.pivot.x * w, size.y - top - (1 - child.pivot.y) * h});
        top += h + spacing;
    }
}

} // namespace engine
