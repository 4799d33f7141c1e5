/*
 * Turns a scene name into a loaded scene, either at once or as an operation that does the same
 * work some frames later. Both ways end in Load, which creates an empty scene, has Fill put
 * objects into it from a builder or a file, and for a Single load then unloads the others.
 * Unloading and merging rest on Scenes::UnloadNow. Builders, pending unloads and settings share
 * one state, which a statics reset puts back to its defaults.
 */
#include "engine/scenes/SceneManager.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/AssetFormatError.h"
#include "engine/assets/Resources.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/scenes/SceneContent.h"
#include "engine/scenes/Scenes.h"
#include "engine/templates/TemplateFile.h"
#include "engine/templates/TreeBuilder.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <typeindex>
#include <vector>

namespace engine {
namespace {

struct State {
    std::map<std::string, SceneManager::Builder> builders;
    // Handles with an unload operation still to run; this is how a second request for the same
    // scene is turned down.
    std::set<int> unloading;
    int frames = 1;
    ThreadPriority priority = ThreadPriority::Normal;
    std::vector<std::string> missingFiles;
};

State& S() {
    static State* state = [] {
        auto* s = new State();
        Statics::Register("engine.SceneManager", [] { S() = State{}; });
        return s;
    }();
    return *state;
}

// Has no extension: "menu" gives "scenes/menu", which is also the path the loaded scene carries.
// Code that needs the file name adds ".json".
std::string ContentPath(const std::string& name) { return "scenes/" + name; }

bool HasFile(const std::string& name) { return Resources::HasFile(ContentPath(name)); }

// The error of a name with neither builder nor file: it names the file looked for, and keeps it.
std::string MissingScene(const std::string& name) {
    // Building the message also adds the file to the missing list, without a check for duplicates,
    // so it should be built once per failed request.
    return "Scene '" + name + "' couldn't be loaded: no builder and no scene file " +
           SceneManager::RecordMissingScene(name);
}

// Makes the scene's objects (constructed, not awake: the caller's batch is open).
void Fill(Scene scene, const std::string& name) {
    // A builder wins over a file of the same name.
    auto builder = S().builders.find(name);
    if (builder != S().builders.end()) {
        // ActiveScene makes a scene when there is none, hence the count check. If the builder
        // unloads the previous scene, restoring it is refused and the new scene stays active.
        Scene previous = Scenes::SceneCount() > 0 ? Scenes::ActiveScene() : Scene();
        Scenes::SetActiveScene(scene);
        try {
            builder->second(scene);
        } catch (...) {
            Scenes::SetActiveScene(previous);
            throw;
        }
        Scenes::SetActiveScene(previous);
        return;
    }
    const std::shared_ptr<Asset> asset = Resources::Load(ContentPath(name));
    if (!asset) throw std::invalid_argument(MissingScene(name));
    // A template or a data asset in the scene's place is bad data, not a wrong request.
    const std::shared_ptr<SceneContent> content = std::dynamic_pointer_cast<SceneContent>(asset);
    if (!content) {
        // typeid on a reference to a polymorphic object gives its dynamic type, so the message
        // names the class actually loaded rather than Asset.
        const Asset& held = *asset;
        const base::runtime::TypeInfo* type = base::runtime::TypeCatalogue::Find(std::type_index(typeid(held)));
        throw AssetFormatError((Resources::AssetsRoot() / (asset->Path() + ".json")).string(), "", "$type",
                               "a scene file holds a scene (\"" + std::string(TemplateFile::kSceneType) +
                                   "\"), not a " + (type ? type->FullName() : std::string(typeid(held).name())));
    }
    // The active scene is not switched for a file, so each root is moved into the new scene
    // explicitly.
    TreeBuilder::Build(content->Data(),
                       [scene](SceneObject& root, std::size_t) { Scenes::MoveObjectToScene(&root, scene); });
}

Scene Load(const std::string& name, LoadSceneMode mode) {
    // Checked before a scene is created, so an unknown name leaves the loaded list untouched.
    if (!SceneManager::CanLoad(name)) throw std::invalid_argument(MissingScene(name));
    Scene scene;
    {
        ConstructionBatch batch;
        scene = Scenes::CreateScene(name, ContentPath(name));
        try {
            Fill(scene, name);
        } catch (...) {
            Scenes::UnloadNow(scene);
            throw;
        }
        if (mode == LoadSceneMode::Single) {
            // Collected first because each unload removes an entry from the loaded list and shifts
            // the indices after it.
            std::vector<Scene> others;
            for (std::size_t i = 0; i < Scenes::SceneCount(); ++i) {
                if (Scenes::GetSceneAt(i) != scene) others.push_back(Scenes::GetSceneAt(i));
            }
            // Made active before the others go; otherwise UnloadNow would pass the active role to
            // whichever scene stands first in the list.
            Scenes::SetActiveScene(scene);
            for (Scene other : others) Scenes::UnloadNow(other);
        }
    }
    // Runs after the block above has closed the construction batch.
    LoadHooks::RunPending();
    return scene;
}

} // namespace

void SceneManager::RegisterBuilder(const std::string& name, Builder builder) {
    S().builders[name] = std::move(builder);
}

const std::vector<std::string>& SceneManager::MissingSceneFiles() { return S().missingFiles; }

std::string SceneManager::RecordMissingScene(const std::string& name) {
    std::string file = (Resources::AssetsRoot() / (ContentPath(name) + ".json")).string();
    S().missingFiles.push_back(file);
    return file;
}

bool SceneManager::CanLoad(const std::string& name) { return S().builders.contains(name) || HasFile(name); }

Scene SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { return Load(name, mode); }

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!CanLoad(name)) {
        Log::Error(MissingScene(name));
        return nullptr;
    }
    // The name is copied into the work because the caller's string may be gone by then. The frame
    // count is taken now, so a later SetLoadFrames does not affect this operation. Load checks the
    // name again when it runs.
    auto op = std::make_shared<SceneOperation>(S().frames, [name, mode] { return Load(name, mode); });
    op->SetPriority(S().priority);
    AsyncOperation::Start(op);
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    if (!scene.IsValid() || scene == Scenes::KeptAcrossLoadsScene() || S().unloading.contains(scene.Handle()))
        return nullptr;
    S().unloading.insert(scene.Handle());
    auto op = std::make_shared<SceneOperation>(S().frames, [scene] {
        S().unloading.erase(scene.Handle());
        // If the scene was unloaded by other means in the meantime, its handle is no longer valid
        // and this does nothing.
        Scenes::UnloadNow(scene);
        return Scene();
    });
    op->SetPriority(S().priority);
    AsyncOperation::Start(op);
    return op;
}

void SceneManager::MergeScenes(Scene source, Scene destination) {
    const Scene kept = Scenes::KeptAcrossLoadsScene();
    if (!source.IsValid() || !destination.IsValid() || source == destination || source == kept || destination == kept)
        throw std::invalid_argument("MergeScenes needs two different loaded scenes");
    const bool wasActive = Scenes::ActiveScene() == source;
    // GetRootObjects returns a copy, so the moves can edit the source's own list during the loop.
    for (SceneObject* root : source.GetRootObjects()) Scenes::MoveObjectToScene(root, destination);
    // Must come before the unload, which would otherwise make the first scene in the list active
    // instead of the destination.
    if (wasActive) Scenes::SetActiveScene(destination);
    Scenes::UnloadNow(source);
}

int SceneManager::LoadFrames() { return S().frames; }
// Values below 1 are raised: 0 and -3 both give 1.
void SceneManager::SetLoadFrames(int frames) { S().frames = std::max(1, frames); }
ThreadPriority SceneManager::BackgroundLoadingPriority() { return S().priority; }
void SceneManager::SetBackgroundLoadingPriority(ThreadPriority priority) { S().priority = priority; }

} // namespace engine
