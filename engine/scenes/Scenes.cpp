/*
 * Owns the records behind Scene handles and keeps root lists, object scene fields and the active
 * scene in step. A Scene is only a number; each query looks it up through Data, which is why a
 * handle to an unloaded scene fails by itself. Objects enter a scene through AddRoot and leave its
 * list through RemoveRoot, and MoveObjectToScene pairs the two. The kept-across-loads scene has a
 * record outside the loaded list, so walks over loaded scenes do not meet it. The shared state has
 * no lock.
 */
#include "engine/scenes/Scenes.h"

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

struct SceneData {
    int handle = 0;
    std::string name;
    std::string path;
    std::vector<SceneObject*> roots;
};

struct State {
    // Held by pointer so that a record keeps its address when the list grows; UnloadNow relies on
    // this while destroy callbacks may create scenes.
    std::vector<std::unique_ptr<SceneData>> loaded; // in the engine's order
    SceneData keptAcrossLoads;
    int active = 0;
    int nextHandle = 1;
};

const std::string kNoName;

// Drops the records only; the objects behind the root pointers are not destroyed here. On first
// use the kept scene gets handle 1 and the first created scene 2. A reset with nextHandle at 5
// gives the kept scene 5, and 1 to 4 match nothing.
void ResetState(State& s) {
    s.loaded.clear();
    s.keptAcrossLoads = SceneData{};
    s.keptAcrossLoads.name = "DontDestroyOnLoad";
    s.active = 0;
    // Handles keep growing so that Scene values from before a reset stay invalid.
    s.keptAcrossLoads.handle = s.nextHandle++;
}

State& S() {
    static State* state = [] {
        auto* s = new State();
        ResetState(*s);
        Statics::Register("engine.Scenes", [] { ResetState(S()); });
        return s;
    }();
    return *state;
}

SceneData* Data(int handle) {
    State& s = S();
    if (handle == 0) return nullptr;
    if (handle == s.keptAcrossLoads.handle) return &s.keptAcrossLoads;
    for (auto& d : s.loaded) {
        if (d->handle == handle) return d.get();
    }
    return nullptr;
}

} // namespace

bool Scene::IsValid() const { return Data(_handle) != nullptr; }
bool Scene::IsLoaded() const { return IsValid(); }
// The reference points into the scene's record, so copy the name if it must outlast an unload.
const std::string& Scene::Name() const {
    SceneData* d = Data(_handle);
    return d ? d->name : kNoName;
}
const std::string& Scene::Path() const {
    SceneData* d = Data(_handle);
    return d ? d->path : kNoName;
}
std::size_t Scene::RootCount() const {
    SceneData* d = Data(_handle);
    return d ? d->roots.size() : 0;
}
std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> out;
    GetRootObjects(out);
    return out;
}
// Replaces what `out` held, and leaves it empty for an invalid scene. The pointers are a snapshot
// that later moves do not update.
void Scene::GetRootObjects(std::vector<SceneObject*>& out) const {
    out.clear();
    if (SceneData* d = Data(_handle)) out = d->roots;
}

Scene Scenes::CreateScene(const std::string& name, const std::string& path) {
    State& s = S();
    auto data = std::make_unique<SceneData>();
    data->handle = s.nextHandle++;
    data->name = name;
    data->path = path;
    const int handle = data->handle;
    s.loaded.push_back(std::move(data));
    // The first scene becomes active by itself; later ones leave the active scene alone.
    if (s.active == 0) s.active = handle;
    return Scene(handle);
}

// Not a pure query: with no active scene it creates one, so SceneCount can go from 0 to 1. Callers
// that must not cause this check the count first.
Scene Scenes::ActiveScene() {
    State& s = S();
    if (s.active == 0) return CreateScene("Untitled");
    return Scene(s.active);
}

bool Scenes::SetActiveScene(Scene scene) {
    State& s = S();
    // The kept scene can hold objects but cannot be active.
    if (!scene.IsValid() || scene.Handle() == s.keptAcrossLoads.handle) return false;
    s.active = scene.Handle();
    return true;
}

std::size_t Scenes::SceneCount() { return S().loaded.size(); }

Scene Scenes::GetSceneAt(std::size_t index) {
    const State& s = S();
    if (index >= s.loaded.size()) throw std::out_of_range("Scene index out of range");
    return Scene(s.loaded[index]->handle);
}

// Names need not be unique; the scene earliest in the loaded list is returned.
Scene Scenes::GetSceneByName(const std::string& name) {
    for (const auto& d : S().loaded) {
        if (d->name == name) return Scene(d->handle);
    }
    return Scene();
}

Scene Scenes::GetSceneByPath(const std::string& path) {
    for (const auto& d : S().loaded) {
        if (d->path == path) return Scene(d->handle);
    }
    return Scene();
}

Scene Scenes::KeptAcrossLoadsScene() { return Scene(S().keptAcrossLoads.handle); }

// Gives the live list, not a copy. Null for an invalid scene; the pointer must not be used after
// the scene is unloaded.
std::vector<SceneObject*>* Scenes::Roots(Scene scene) {
    SceneData* d = Data(scene.Handle());
    return d ? &d->roots : nullptr;
}

void Scenes::AddRoot(SceneObject* object, Scene scene) {
    // No scene at all: a root of a template's prototype stays out of every scene.
    if (scene.Handle() == 0 && object->_scene.Handle() == 0) return;
    // Looked up before anything is changed, so a bad scene throws with the object as it was. There
    // is no check for duplicates: the object must already be out of its old list.
    SceneData* d = Data(scene.Handle());
    if (!d) throw std::invalid_argument("The scene is not valid");
    d->roots.push_back(object);
    object->_scene = scene;
    // The whole subtree belongs to the root's scene.
    const auto& top = object->GetTransform()->_children;
    std::vector<Transform*> stack(top.begin(), top.end());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->GetSceneObject()->_scene = scene;
        stack.insert(stack.end(), t->_children.begin(), t->_children.end());
    }
}

// Leaves the object's scene field as it is; in a move, AddRoot overwrites it next.
void Scenes::RemoveRoot(SceneObject* object) {
    if (std::vector<SceneObject*>* roots = Roots(object->_scene)) std::erase(*roots, object);
}

void Scenes::MoveObjectToScene(SceneObject* object, Scene scene) {
    if (!IsAlive(object)) throw std::invalid_argument("The object is null or destroyed");
    if (object->ParentObject()) throw std::invalid_argument("Only root objects can be moved to another scene");
    if (!scene.IsValid()) throw std::invalid_argument("The scene is not valid");
    // Returning here keeps the object's place among the roots; removing and adding it would send
    // it to the end.
    if (object->_scene == scene) return;
    RemoveRoot(object);
    AddRoot(object, scene);
}

void Scenes::DontDestroyOnLoad(Object* target) {
    SceneObject* object = dynamic_cast<SceneObject*>(target);
    // A component stands for the object it sits on.
    if (auto* component = dynamic_cast<Component*>(target)) object = component->GetSceneObject();
    if (!IsAlive(object)) return;
    if (object->ParentObject()) {
        Log::Warning("DontDestroyOnLoad only works for root objects", object);
        return;
    }
    MoveObjectToScene(object, KeptAcrossLoadsScene());
}

void Scenes::UnloadNow(Scene scene) {
    State& s = S();
    SceneData* d = Data(scene.Handle());
    if (!d || d == &s.keptAcrossLoads) return;
    // Copy: each destroy edits the root list. Destroy callbacks may make new objects in this scene;
    // they go in the next round rather than outlive it.
    for (int round = 0; round < 16 && !d->roots.empty(); ++round) {
        std::vector<SceneObject*> roots = d->roots;
        for (SceneObject* root : roots) Object::DestroyImmediate(root);
    }
    // Removed only after the objects, so destroy callbacks still see a valid scene. This frees the
    // record, and `d` must not be used below.
    std::erase_if(s.loaded, [&](const auto& p) { return p->handle == scene.Handle(); });
    // With scenes 2, 3 and 4 loaded, unloading active scene 3 makes 2 active. When none is left, 0
    // makes the next ActiveScene call create one.
    if (s.active == scene.Handle()) s.active = s.loaded.empty() ? 0 : s.loaded.front()->handle;
}

// Loaded scenes come first in list order, then the kept objects. The result is a copy, so a caller
// may destroy or move objects while walking it, but must allow for pointers to objects destroyed
// on the way.
std::vector<SceneObject*> Scenes::AllRootObjects() {
    std::vector<SceneObject*> out;
    const State& s = S();
    for (const auto& d : s.loaded) out.insert(out.end(), d->roots.begin(), d->roots.end());
    out.insert(out.end(), s.keptAcrossLoads.roots.begin(), s.keptAcrossLoads.roots.end());
    return out;
}

} // namespace engine
