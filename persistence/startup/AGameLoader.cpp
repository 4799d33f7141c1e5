/*
 * Gives the start-up loaders their shared steps. Start launches the virtual StartRoutine, so a
 * derived loader's override runs and awaits this base version first for the app settings. The
 * derived routines then call the helpers here while they load and once they have finished.
 */
#include "persistence/startup/AGameLoader.h"

#include "persistence/loading/IHasLoadingRoutine.h"

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/SceneManager.h"

#include <algorithm>
#include <utility>

namespace quarnis {

AGameLoader* AGameLoader::FindFirst() { return engine::SceneObject::FindObjectOfType<AGameLoader>(); }

// Qualified because the StartRoutine declared in this class hides the base's overload that takes a
// routine.
void AGameLoader::Start() { ScriptBehaviour::StartRoutine(StartRoutine()); }

engine::Routine AGameLoader::StartRoutine() {
    engine::Application::SetRunInBackground(true);
    engine::Application::SetScreenSleepTimeout(engine::SleepTimeout::NeverSleep);
    co_return;
}

engine::RoutineHandle AGameLoader::StartLoadingRoutine(engine::Component* component, engine::Routine routine) {
    auto* runner = dynamic_cast<engine::ScriptBehaviour*>(component);
    // The cast also gives null for a null component, so that case runs on the loader too.
    if (runner == nullptr) runner = this;
    return runner->StartRoutine(std::move(routine));
}

float AGameLoader::ClampedLoadingProgress(IHasLoadingRoutine& loadable) {
    return std::clamp(loadable.GetLoadingProgress(), 0.0f, 1.0f);
}

void AGameLoader::ApplyRunInBackground() const { engine::Application::SetRunInBackground(_ApplicationRunInBackground); }

void AGameLoader::UnloadSelfWhenSet() {
    if (_UnloadSelf) engine::SceneManager::UnloadSceneAsync(GetSceneObject()->GetScene());
}

} // namespace quarnis
