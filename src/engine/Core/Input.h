#pragma once

#include "engine/Core/Math.h"

#include <memory>
#include <vector>

namespace engine {

class GameObject;
class ScrollView;

// Pointer and key input for one frame. The back end (or a test) queues events in screen pixels,
// origin bottom-left; the engine dispatches them at the start of its frame, one at a time, so a
// tap's handler runs to completion before the next tap is looked at.
class Input {
public:
    // How far a press may move and still be a tap; beyond it, it drags the scroll view under it.
    static constexpr float dragThreshold = 12;

    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    void Wheel(Vec2 position, float lines);
    void BackKey();

    // True only in the frame in which the back key went down.
    bool IsBackPressed() const { return backThisFrame; }

    // The engine's part: dispatches the queued events against the scene.
    void Dispatch(GameObject& root);
    bool HasQueued() const { return !events.empty(); }

    // The object a tap at `position` reaches: the topmost active raycast target under it (inside
    // every clipping scroll view above it), or none.
    static GameObject* HitTest(GameObject& root, Vec2 position);

private:
    enum class Kind { Down, Move, Up, Wheel, Back };
    struct Event {
        Kind kind;
        Vec2 position;
        float amount = 0;
    };

    std::vector<Event> events;
    bool backThisFrame = false;
    bool pressed = false;
    bool dragging = false;
    Vec2 pressPosition, lastPosition;
    GameObject* pressedButton = nullptr;
    std::weak_ptr<void> pressedButtonLife;
    ScrollView* pressedScroll = nullptr;
    std::weak_ptr<void> pressedScrollLife;
};

} // namespace engine
