#include "persistence/startup/AGameLoader.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

AGameLoader* AGameLoader::FindFirst() { return engine::SceneObject::FindObjectOfType<AGameLoader>(); }

void AGameLoader::Start() { ScriptBehaviour::StartRoutine(StartRoutine()); }

engine::Routine AGameLoader::StartRoutine() {
    engine::Application::SetRunInBackground(true);
    engine::Application::SetScreenSleepTimeout(engine::SleepTimeout::NeverSleep);
    co_return;
}

} // namespace quarnis
