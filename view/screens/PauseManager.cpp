/*
 * Flips the canvas and the global time scale with each Pause() call, starting from a hidden
 * canvas.
 */
#include "view/screens/PauseManager.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(PauseManager, "Vanto.Screens.PauseManager", "Vanto", engine::ScriptBehaviour);

void PauseManager::Start() {
    _canvas = GetSceneObject()->GetComponent<engine::Canvas>();
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
}

void PauseManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Pause();
}

void PauseManager::Pause() {
    // Each is flipped from its own current value, not from a shared flag: a time scale of 0.5
    // becomes 0, then 1, and without a canvas time still stops.
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(!canvas->Enabled());
    engine::Time::SetTimeScale(engine::Time::TimeScale() == 0.0f ? 1.0f : 0.0f);
}

void PauseManager::Quit() { engine::Application::Quit(); }

} // namespace quarnis
