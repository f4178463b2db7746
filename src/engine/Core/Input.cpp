#include "engine/Core/Input.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Text.h"

#include <cmath>

namespace engine {

namespace {

bool IsRaycastTarget(const GameObject& object) {
    if (auto* image = object.GetComponent<Image>(); image && image->raycastTarget)
        return true;
    auto* text = object.GetComponent<Text>();
    return text && text->raycastTarget;
}

// Later siblings are drawn on top, so they are tried first; a scroll view clips what lies inside.
GameObject* HitBelow(GameObject& object, Vec2 position) {
    if (!object.IsActiveSelf())
        return nullptr;
    Rect rect = object.GetWorldRect();
    if (object.GetComponent<ScrollView>() && !rect.Contains(position))
        return nullptr;
    for (size_t i = object.ChildCount(); i-- > 0;)
        if (GameObject* hit = HitBelow(*object.Child(i), position))
            return hit;
    if (IsRaycastTarget(object) && rect.Contains(position))
        return &object;
    return nullptr;
}

template <class T> GameObject* NearestWith(GameObject* object) {
    for (; object; object = object->Parent())
        if (object->GetComponent<T>())
            return object;
    return nullptr;
}

} // namespace

void Input::PointerDown(Vec2 position) {
    events.push_back({Kind::Down, position});
}
void Input::PointerMove(Vec2 position) {
    events.push_back({Kind::Move, position});
}
void Input::PointerUp(Vec2 position) {
    events.push_back({Kind::Up, position});
}
void Input::Wheel(Vec2 position, float lines) {
    events.push_back({Kind::Wheel, position, lines});
}
void Input::BackKey() {
    events.push_back({Kind::Back, {}});
}

GameObject* Input::HitTest(GameObject& root, Vec2 position) {
    return HitBelow(root, position);
}

void Input::Dispatch(GameObject& root) {
    backThisFrame = false;
    std::vector<Event> batch;
    batch.swap(events);
    for (const Event& event : batch) {
        switch (event.kind) {
        case Kind::Back:
            backThisFrame = true;
            break;
        case Kind::Down: {
            GameObject* hit = HitTest(root, event.position);
            pressed = true;
            dragging = false;
            pressPosition = lastPosition = event.position;
            pressedButton = NearestWith<Button>(hit);
            pressedButtonLife = pressedButton ? pressedButton->Life() : std::weak_ptr<void>{};
            GameObject* scrollObject = NearestWith<ScrollView>(hit);
            pressedScroll = scrollObject ? scrollObject->GetComponent<ScrollView>() : nullptr;
            pressedScrollLife = scrollObject ? scrollObject->Life() : std::weak_ptr<void>{};
            break;
        }
        case Kind::Move: {
            if (!pressed)
                break;
            Vec2 moved = event.position - pressPosition;
            if (!dragging && pressedScroll && std::hypot(moved.x, moved.y) > dragThreshold)
                dragging = true;
            if (dragging && !pressedScrollLife.expired())
                pressedScroll->ScrollBy(event.position - lastPosition);
            lastPosition = event.position;
            break;
        }
        case Kind::Up: {
            if (!pressed)
                break;
            pressed = false;
            if (dragging || pressedButtonLife.expired())
                break;
            GameObject* released = NearestWith<Button>(HitTest(root, event.position));
            if (released == pressedButton && released)
                released->GetComponent<Button>()->Click();
            break;
        }
        case Kind::Wheel: {
            GameObject* scrollObject = NearestWith<ScrollView>(HitTest(root, event.position));
            if (scrollObject)
                scrollObject->GetComponent<ScrollView>()->ScrollBy({0, -event.amount * 60});
            break;
        }
        }
    }
}

} // namespace engine
