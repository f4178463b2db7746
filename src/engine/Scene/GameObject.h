#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One object of the scene tree: a name, an active flag, ordered children it owns, components it
// owns, and a rect transform.
//
// The rect follows the parent's rect through anchors (fixed when anchorMin == anchorMax, stretched
// otherwise) and an offset of the pivot from the anchor point. Positions read and written through
// GetPosition/SetPosition are screen pixels of the pivot, origin bottom-left, y up; a child follows
// its parent's moves and scale.
class GameObject {
public:
    explicit GameObject(std::string name = {});
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // ---- Identity and activity ----
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    bool IsActiveSelf() const { return active; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool value) { active = value; }
    // False once destroyed; a handle (see Life) outlives the object and tells so.
    bool IsAlive() const { return life != nullptr; }
    std::weak_ptr<void> Life() const { return life; }

    // ---- Tree ----
    GameObject* Parent() const { return parent; }
    size_t ChildCount() const { return children.size(); }
    GameObject* Child(size_t index) const { return children[index].get(); }
    // The first direct child of that name, active or not; none when absent.
    GameObject* FindChild(std::string_view childName) const;
    // A chain of direct-child names, "Container/Title"; none when any link is absent.
    GameObject* Find(std::string_view path) const;
    // Takes the object as the last child; its local rect and scale are kept as they are.
    GameObject& AddChild(std::unique_ptr<GameObject> child);
    // A deep copy: children and components with all their settings, no parent.
    std::unique_ptr<GameObject> Clone() const;
    // Takes the object out of the tree at once; its memory lives until the end of the frame, so an
    // object may destroy itself (or its parent) from its own handler, tween or timed task.
    void Destroy();
    void DestroyAllChildren();
    // Frees what was destroyed; the engine calls it once a frame when nothing runs.
    static void CollectGarbage();

    // ---- Components ----
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T> T* GetComponent() const {
        for (auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    // On the object itself first, then depth-first below it in sibling order; inactive included.
    template <class T> T* GetComponentInChildren() const {
        if (T* found = GetComponent<T>())
            return found;
        for (auto& child : children)
            if (T* found = child->GetComponentInChildren<T>())
                return found;
        return nullptr;
    }
    size_t ComponentCount() const { return components.size(); }
    Component* ComponentAt(size_t index) const { return components[index].get(); }

    // ---- Rect transform ----
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0}; // the pivot's offset from the anchor point, in the parent's units
    Vec2 sizeDelta{100, 100};    // the size beyond the anchors' span of the parent
    float depth = 0;             // stored, never affects drawing

    Vec3 GetLocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale) { localScale = scale; }
    // Screen position of the pivot.
    Vec2 GetPosition() const;
    void SetPosition(Vec2 position);
    // The rect's own size, before any scale.
    Vec2 GetSize() const;
    void SetSize(Vec2 size);
    // The product of the local scales from the root down to this object (x and y).
    Vec2 GetWorldScale() const;
    // The drawn rectangle on the screen, scale applied.
    Rect GetWorldRect() const;
    // The pivot in the parent's rect, measured from the parent rect's bottom-left corner.
    Vec2 GetLocalPivotPosition() const;
    void SetLocalPivotPosition(Vec2 local);
    // Anchors to the whole parent rect with no margin.
    void StretchToParent();

    // The size of the root's rect (the screen) is set here.
    void SetRootSize(Vec2 size) { rootSize = size; }

private:
    void Attach(std::unique_ptr<Component> component);
    void MarkDestroyed();
    Vec2 ParentSize() const;
    Vec2 AnchorPoint() const;

    std::string name;
    bool active = true;
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localScale{1, 1, 1};
    Vec2 rootSize{0, 0};
    std::shared_ptr<void> life;
};

// Instantiates a template as the last child of `parent`.
GameObject& Instantiate(const GameObject& templateObject, GameObject& parent);

} // namespace engine
