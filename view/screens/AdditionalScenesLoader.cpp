/*
 * Polls a batch of additive scene loads from a single coroutine. A load that has finished empties
 * its slot, gives the loaders on its scene's roots a first step, and is merged; nested routines
 * that need more frames wait in _subScenesEnumerators, which the same loop steps. A pass that
 * finds no pending load and no live nested routine ends the loop, and only then is the component
 * or its object destroyed.
 */
#include "view/screens/AdditionalScenesLoader.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/SceneManager.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AdditionalScenesLoader, "Vanto.Screens.AdditionalScenesLoader", "Vanto", engine::ScriptBehaviour);

engine::Routine AdditionalScenesLoader::LoadAdditionalScenes(engine::Scene destinationScene) {
    _loadOperations.clear();
    for (const std::string& name : AdditionalScenes) {
        _loadOperations.push_back(engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive));
    }
    while (true) {
        bool waiting = false;
        for (auto& operation : _loadOperations) {
            // An empty slot is a scene already handled, or a load that gave no operation.
            if (!operation) continue;
            if (!operation->IsDone()) {
                waiting = true;
                continue;
            }
            const engine::Scene loaded = operation->GetScene();
            operation.reset();
            if (!loaded.IsValid()) continue;
            // The roots are asked before the merge, while they can still be listed through the
            // loaded scene.
            for (engine::SceneObject* root : loaded.GetRootObjects()) {
                IAdditionalSceneLoader* nested = nullptr;
                if (!root->TryGetComponent(nested)) continue;
                engine::Routine routine = nested->LoadAdditionalScenes(destinationScene);
                if (!routine.MoveNext()) continue;
                if (!_subScenesEnumerators) _subScenesEnumerators = std::make_unique<std::vector<engine::Routine>>();
                _subScenesEnumerators->push_back(std::move(routine));
                waiting = true;
            }
            engine::SceneManager::MergeScenes(loaded, destinationScene);
        }
        if (_subScenesEnumerators) {
            auto& nested = *_subScenesEnumerators;
            // Backwards, so an erase shifts only entries already stepped: with three, erasing
            // index 1 moves index 2, which has had its turn.
            for (std::size_t i = nested.size(); i-- > 0;) {
                if (nested[i].MoveNext()) {
                    waiting = true;
                } else {
                    nested.erase(nested.begin() + static_cast<std::ptrdiff_t>(i));
                }
            }
        }
        if (!waiting) break;
        co_await engine::NextFrame{};
    }
    if (DestroySceneObjectWhenDone) {
        Destroy(GetSceneObject());
    } else {
        Destroy(this);
    }
}

} // namespace quarnis
