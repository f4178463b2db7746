#include "engine/Scene/GameObject.h"

#include <algorithm>

namespace engine {

namespace {

// Destroyed objects wait here until the frame ends, so code running on them finishes safely.
std::vector<std::unique_ptr<GameObject>>& Graveyard() {
    static std::vector<std::unique_ptr<GameObject>> graveyard;
    return graveyard;
}

std::string_view NextLink(std::string_view& path) {
    size_t slash = path.find('/');
    std::string_view link = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return link;
}

} // namespace

GameObject::GameObject(std::string name) : name(std::move(name)), life(std::make_shared<char>(0)) {}

GameObject::~GameObject() = default;

// ---- Identity and activity --------------------------------------------------------------------

bool GameObject::IsActiveInHierarchy() const {
    for (const GameObject* object = this; object; object = object->parent)
        if (!object->active)
            return false;
    return true;
}

// ---- Tree -------------------------------------------------------------------------------------

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (auto& child : children)
        if (child->name == childName)
            return child.get();
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* object = this;
    while (object && !path.empty())
        object = object->FindChild(NextLink(path));
    return const_cast<GameObject*>(object);
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
    child->parent = this;
    children.push_back(std::move(child));
    return *children.back();
}

std::unique_ptr<GameObject> GameObject::Clone() const {
    auto copy = std::make_unique<GameObject>(name);
    copy->active = active;
    copy->anchorMin = anchorMin;
    copy->anchorMax = anchorMax;
    copy->pivot = pivot;
    copy->anchoredPosition = anchoredPosition;
    copy->sizeDelta = sizeDelta;
    copy->depth = depth;
    copy->localScale = localScale;
    for (auto& component : components)
        copy->Attach(component->Clone());
    for (auto& child : children)
        copy->AddChild(child->Clone());
    return copy;
}

void GameObject::Destroy() {
    if (!parent) {
        MarkDestroyed();
        return;
    }
    auto& siblings = parent->children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    if (it == siblings.end())
        return;
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    self->parent = nullptr;
    self->MarkDestroyed();
    Graveyard().push_back(std::move(self));
}

void GameObject::DestroyAllChildren() {
    for (auto& child : children) {
        child->parent = nullptr;
        child->MarkDestroyed();
        Graveyard().push_back(std::move(child));
    }
    children.clear();
}

void GameObject::MarkDestroyed() {
    life.reset();
    for (auto& child : children)
        child->MarkDestroyed();
}

void GameObject::CollectGarbage() {
    // Destructors may not destroy further objects, but swap first in case one does.
    std::vector<std::unique_ptr<GameObject>> dead;
    dead.swap(Graveyard());
}

// ---- Components -------------------------------------------------------------------------------

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    components.push_back(std::move(component));
}

// ---- Rect transform ---------------------------------------------------------------------------

Vec2 GameObject::ParentSize() const {
    return parent ? parent->GetSize() : Vec2{0, 0};
}

Vec2 GameObject::AnchorPoint() const {
    Vec2 span = anchorMax - anchorMin;
    return ParentSize() * (anchorMin + span * pivot);
}

Vec2 GameObject::GetSize() const {
    if (!parent && rootSize != Vec2{0, 0})
        return rootSize;
    return (anchorMax - anchorMin) * ParentSize() + sizeDelta;
}

void GameObject::SetSize(Vec2 size) {
    sizeDelta = size - (anchorMax - anchorMin) * ParentSize();
}

Vec2 GameObject::GetLocalPivotPosition() const {
    return AnchorPoint() + anchoredPosition;
}

void GameObject::SetLocalPivotPosition(Vec2 local) {
    anchoredPosition = local - AnchorPoint();
}

void GameObject::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

Vec2 GameObject::GetWorldScale() const {
    Vec2 scale{1, 1};
    for (const GameObject* object = this; object; object = object->parent)
        scale = scale * object->localScale.XY();
    return scale;
}

Vec2 GameObject::GetPosition() const {
    if (!parent)
        return rootSize != Vec2{0, 0} ? rootSize * pivot : anchoredPosition;
    Vec2 parentScale = parent->GetWorldScale();
    Vec2 fromParentPivot = GetLocalPivotPosition() - parent->GetSize() * parent->pivot;
    return parent->GetPosition() + parentScale * fromParentPivot;
}

void GameObject::SetPosition(Vec2 position) {
    if (!parent) {
        anchoredPosition = position;
        return;
    }
    Vec2 parentScale = parent->GetWorldScale();
    Vec2 offset = position - parent->GetPosition();
    Vec2 local = GetLocalPivotPosition();
    Vec2 parentPivot = parent->GetSize() * parent->pivot;
    // A parent scaled to nothing has no inverse: leave that axis where it is.
    if (parentScale.x != 0)
        local.x = offset.x / parentScale.x + parentPivot.x;
    if (parentScale.y != 0)
        local.y = offset.y / parentScale.y + parentPivot.y;
    SetLocalPivotPosition(local);
}

Rect GameObject::GetWorldRect() const {
    Vec2 scale = GetWorldScale();
    Vec2 size = GetSize() * scale;
    Vec2 bottomLeft = GetPosition() - size * pivot;
    // A negative scale would flip; no object uses one, so the rect stays as measured.
    return {bottomLeft.x, bottomLeft.y, std::fabs(size.x), std::fabs(size.y)};
}

GameObject& Instantiate(const GameObject& templateObject, GameObject& parent) {
    return parent.AddChild(templateObject.Clone());
}

} // namespace engine
