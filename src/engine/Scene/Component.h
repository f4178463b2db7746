#pragma once

#include <memory>

namespace engine {

class GameObject;

// A piece of behaviour or look attached to one object. Owned by the object; copied with it when a
// template is instantiated.
class Component {
public:
    virtual ~Component() = default;

    GameObject* Owner() const { return owner; }
    virtual std::unique_ptr<Component> Clone() const = 0;

private:
    friend class GameObject;
    GameObject* owner = nullptr;
};

// Gives a component its copy for instantiation.
template <class Derived> class ComponentOf : public Component {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace engine
