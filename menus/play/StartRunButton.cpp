#include "menus/play/StartRunButton.h"

#include "runs/run/GameLevelManager.h"

#include "view/hub/ALevelLoadingOverlay.h"
#include "view/hub/WindowExtensions.h"

#include "core/services/Services.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Button.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(StartRunButton, "Quarnis.StartRunButton", "Quarnis", engine::ScriptBehaviour);

namespace {
using ClickHandler = base::runtime::Delegate<void()>;
}

engine::Button* StartRunButton::Button() {
    if (!_button) _button = GetSceneObject()->GetComponent<engine::Button>();
    return _button.Get();
}

void StartRunButton::Awake() {
    if (engine::Button* button = Button())
        button->OnClick().AddListener(ClickHandler::Bind(this, &StartRunButton::OnClicked));
}

void StartRunButton::OnDestroy() {
    if (engine::Button* button = _button.Get())
        button->OnClick().RemoveListener(ClickHandler::Bind(this, &StartRunButton::OnClicked));
    engine::ScriptBehaviour::OnDestroy();
}

void StartRunButton::StartTheRun() {
    if (_starting) return;
    _starting = true;
    SetInteractable(false);
    StartRoutine(AnimateMatchStart());
}

void StartRunButton::SetInteractable(bool interactable) {
    if (engine::Button* button = Button()) button->SetInteractable(interactable);
}

// The room behind the overlay is built by the run, so the run starts only once the overlay is opaque.
engine::Routine StartRunButton::AnimateMatchStart() {
    auto* hub = Service<WindowExtensions>();
    if (ALevelLoadingOverlay* overlay = hub ? hub->LevelLoadingOverlay() : nullptr) overlay->ShowInvisible();
    co_await engine::NextFrame{};
    co_await GameLevelManager::FadeInLoadingOverlay();
    if (GameLevelManager* run = Service<GameLevelManager>()) run->StartNormalRun(false);
    _starting = false;
    SetInteractable(true);
}

} // namespace quarnis
