#pragma once

#include "engine/Core/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class GameObject;

enum class Ease { OutExpo, OutCirc, Linear };
enum class LoopType { None };

float ApplyEase(Ease ease, float t);

struct TweenOptions {
    float time = 0;  // seconds
    float delay = 0; // seconds
    Ease ease = Ease::OutExpo;
    LoopType loop = LoopType::None;
    std::function<void()> onStart; // on the main thread when the delay has passed
};

// Moves and scalings of screen objects over time.
//
// A tween takes its from-value when it starts (after its delay), never applies at the moment it is
// made, and on starting stops a running tween of the same kind (move or scale) on the same object.
// Tweens of a destroyed object vanish without their callbacks.
class Tweens {
public:
    void ScaleTo(GameObject& object, Vec2 to, TweenOptions options);
    void MoveTo(GameObject& object, Vec2 to, TweenOptions options);
    void MoveBy(GameObject& object, Vec2 by, TweenOptions options);

    // Advances every tween to the clock `now` (seconds).
    void Update(double now);
    void SetClock(double now) { clock = now; }

    bool AnyRunning() const;
    // When the earliest waiting tween starts, if any waits.
    std::optional<double> NextStart() const;
    size_t Count() const { return tweens.size(); }

private:
    enum class Kind { Scale, Move };
    struct Tween {
        Kind kind;
        bool relative;
        GameObject* object;
        std::weak_ptr<void> life;
        double startsAt;
        float time;
        Ease ease;
        Vec2 target;
        Vec2 from{};
        bool started = false;
        bool done = false;
        std::function<void()> onStart;
    };
    void Add(Kind kind, bool relative, GameObject& object, Vec2 target, TweenOptions options);
    void StopOthers(const Tween& starting);

    std::vector<Tween> tweens;
    double clock = 0;
};

} // namespace engine
