#pragma once
// A handle to a scene, held by value: a default Scene is invalid, and a
// handle to an unloaded scene turns invalid. The scene's data (name, path, ordered roots) lives in
// Scenes (Scenes.h), which creates, lists and unloads them.

#include <cstddef>
#include <string>
#include <typeindex> // declares std::hash without the rest of <functional>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
public:
    Scene() = default;

    int Handle() const { return _handle; }
    bool IsValid() const;
    bool IsLoaded() const;
    // "" for an invalid scene.
    const std::string& Name() const;
    const std::string& Path() const;
    std::size_t RootCount() const;
    std::vector<SceneObject*> GetRootObjects() const;
    void GetRootObjects(std::vector<SceneObject*>& out) const;

    friend bool operator==(Scene a, Scene b) = default;

private:
    friend class Scenes;
    explicit Scene(int handle) : _handle(handle) {}
    int _handle = 0;
};

} // namespace engine

template <>
struct std::hash<engine::Scene> {
    std::size_t operator()(engine::Scene s) const noexcept { return static_cast<std::size_t>(s.Handle()); }
};
