#pragma once
// Loading and unloading scenes by name, on top of Scenes (Scenes.h: creating empty scenes, the
// active scene, the loaded list, moving objects, keeping them across loads).
//
// A scene's content is the builder registered under its name, else "<assets>/scenes/<name>.json"
// (a SceneContent, TemplateFile.h). Loading builds it as a new scene appended to the loaded list, so
// the same name loaded twice gives two scenes with their own identities. The roots are made in order
// and every component is constructed before any wakes; a Single load destroys the other loaded scenes
// (not the objects kept across loads) after the new scene is constructed and before it wakes, and
// makes it active. Bad data fails the whole load: the new scene is removed and nothing else changes.
// After a load, load hooks that have not run yet run (LoadHooks.h).

#include "engine/assets/AsyncOperation.h"
#include "engine/scenes/LoadSceneMode.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneOperation.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneManager {
public:
    // Makes the scene's root objects (SceneObject::Create puts them into `scene`, active meanwhile).
    using Builder = std::function<void(Scene scene)>;
    static void RegisterBuilder(const std::string& name, Builder builder);
    // A builder or a scene file exists for the name.
    static bool CanLoad(const std::string& name);
    // The scene files that loads asked for and did not find (no builder either), in order, since the
    // last reset: a run without a screen it needed can end with them.
    static const std::vector<std::string>& MissingSceneFiles();
    // Records the file of a name that neither a builder nor a file answers to, for a caller that
    // reports the failure itself; the file's path.
    static std::string RecordMissingScene(const std::string& name);

    // At once. Throws std::invalid_argument for an unknown name, AssetFormatError for bad data.
    static Scene LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Done after LoadFrames() frames; null (and an error logged) when the name is unknown.
    static std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects and removes it when done; null for an invalid scene, the
    // kept-across-loads scene, or one already being unloaded.
    static std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene scene);
    // Moves every root of `source` to the end of `destination`'s roots and removes `source`; the
    // destination becomes active when the source was. Throws std::invalid_argument for bad scenes.
    static void MergeScenes(Scene source, Scene destination);

    // Frames a background load or unload takes (at least 1; 1 by default).
    static int LoadFrames();
    static void SetLoadFrames(int frames);
    static ThreadPriority BackgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(ThreadPriority priority);
};

} // namespace engine
