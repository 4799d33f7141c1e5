#pragma once
// The scenes of the world: created by name, in the order the engine keeps them, one of them active
// (new objects go there), plus the kept-across-loads pseudo-scene, which is not in the loaded list.
// Loading scenes by name from builders comes later; this holds what objects need to belong somewhere.

#include "engine/scenes/Scene.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Object;
class SceneObject;

class Scenes {
public:
    // A new, empty, loaded scene appended to the loaded list. The first one becomes the active scene.
    static Scene CreateScene(const std::string& name, const std::string& path = "");
    // The active scene; when no scene is loaded an empty "Untitled" scene is created for it.
    static Scene ActiveScene();
    // Returns false (and changes nothing) for an invalid or unloaded scene.
    static bool SetActiveScene(Scene scene);
    static std::size_t SceneCount();
    static Scene GetSceneAt(std::size_t index);
    // The first loaded scene with that name or path; an invalid scene when none.
    static Scene GetSceneByName(const std::string& name);
    static Scene GetSceneByPath(const std::string& path);
    static Scene KeptAcrossLoadsScene();

    // Moves a root object (with its subtree) to the end of another loaded scene's roots.
    // Throws std::invalid_argument for a non-root object or an invalid target.
    static void MoveObjectToScene(SceneObject* object, Scene scene);
    // Keeps a root object (or a component's root object) across scene loads. A non-root object logs
    // a warning and is left where it is.
    static void DontDestroyOnLoad(Object* object);

    // Destroys the scene's objects at once and removes it from the loaded list. When it was active,
    // the first remaining loaded scene becomes active.
    static void UnloadNow(Scene scene);

    // Every root of the loaded scenes, then of the kept-across-loads scene.
    static std::vector<SceneObject*> AllRootObjects();

private:
    friend class SceneObject;
    friend class Transform;
    friend class Scene;
    // The root list of a valid scene (the kept-across-loads scene included), or nullptr.
    static std::vector<SceneObject*>* Roots(Scene scene);
    static void AddRoot(SceneObject* object, Scene scene);
    static void RemoveRoot(SceneObject* object);
};

} // namespace engine
