#pragma once

namespace engine {

// Code attached to the scene: created once, started before the first frame, stepped every frame.
class Behaviour {
public:
    virtual ~Behaviour() = default;
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
};

} // namespace engine
