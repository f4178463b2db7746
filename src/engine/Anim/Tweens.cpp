#include "engine/Anim/Tweens.h"

#include "engine/Scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
    case Ease::OutExpo:
        // Exactly 1 at the end, so a move ends on its target.
        return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::Linear:
        return t;
    }
    return t;
}

void Tweens::ScaleTo(GameObject& object, Vec2 to, TweenOptions options) {
    Add(Kind::Scale, false, object, to, std::move(options));
}

void Tweens::MoveTo(GameObject& object, Vec2 to, TweenOptions options) {
    Add(Kind::Move, false, object, to, std::move(options));
}

void Tweens::MoveBy(GameObject& object, Vec2 by, TweenOptions options) {
    Add(Kind::Move, true, object, by, std::move(options));
}

void Tweens::Add(Kind kind, bool relative, GameObject& object, Vec2 target, TweenOptions options) {
    tweens.push_back({kind,
                      relative,
                      &object,
                      object.Life(),
                      clock + std::max(0.f, options.delay),
                      std::max(0.f, options.time),
                      options.ease,
                      target,
                      {},
                      false,
                      false,
                      std::move(options.onStart)});
}

void Tweens::StopOthers(const Tween& starting) {
    for (Tween& other : tweens)
        if (&other != &starting && other.started && !other.done && other.object == starting.object &&
            other.kind == starting.kind)
            other.done = true;
}

void Tweens::Update(double now) {
    clock = now;
    // Tweens made by a start callback join in the next update.
    size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        if (tweens[i].done || tweens[i].life.expired()) {
            tweens[i].done = true;
            continue;
        }
        if (!tweens[i].started) {
            if (now < tweens[i].startsAt)
                continue;
            tweens[i].started = true;
            StopOthers(tweens[i]);
            GameObject& object = *tweens[i].object;
            tweens[i].from =
                tweens[i].kind == Kind::Scale ? object.GetLocalScale().XY() : object.GetPosition();
            if (tweens[i].relative)
                tweens[i].target = tweens[i].from + tweens[i].target;
            if (auto callback = std::move(tweens[i].onStart))
                callback(); // may add tweens (the vector may move) or destroy the object
            if (tweens[i].life.expired()) {
                tweens[i].done = true;
                continue;
            }
        }
        Tween& tween = tweens[i];
        float t = tween.time <= 0 ? 1.f : static_cast<float>((now - tween.startsAt) / tween.time);
        float k = ApplyEase(tween.ease, t);
        Vec2 value{Lerp(tween.from.x, tween.target.x, k), Lerp(tween.from.y, tween.target.y, k)};
        if (t >= 1)
            value = tween.target;
        if (tween.kind == Kind::Scale) {
            Vec3 scale = tween.object->GetLocalScale();
            tween.object->SetLocalScale({value.x, value.y, scale.z});
        } else {
            tween.object->SetPosition(value);
        }
        tween.done = t >= 1;
    }
    std::erase_if(tweens, [](const Tween& tween) { return tween.done; });
}

bool Tweens::AnyRunning() const {
    return std::any_of(tweens.begin(), tweens.end(),
                       [&](const Tween& t) { return t.started || t.startsAt <= clock; });
}

std::optional<double> Tweens::NextStart() const {
    std::optional<double> next;
    for (const Tween& tween : tweens)
        if (!tween.started && (!next || tween.startsAt < *next))
            next = tween.startsAt;
    return next;
}

} // namespace engine
