#pragma once

#include "engine/Scene/GameObject.h"

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class Resources;

// A scene file that cannot be built: the message names the file and the JSON path of the fault.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The objects on the screen, under one root the size of the screen, and the templates that code
// copies into it.
class Scene {
public:
    Scene();

    GameObject& Root() { return *root; }
    GameObject* Find(std::string_view path) { return root->Find(path); }
    // A template by name; none when absent. Templates are never shown.
    const GameObject* Template(std::string_view name) const;
    void AddTemplate(std::unique_ptr<GameObject> object);

    // Builds the scene of `file` (see assets/Scenes/README.md for the format). On any fault it
    // throws SceneError and leaves the scene as it was.
    void Load(const std::filesystem::path& file, Resources& resources);

private:
    std::unique_ptr<GameObject> root;
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> templates;
};

} // namespace engine
