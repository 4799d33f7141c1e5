/*
 * Switches the objects of a tutorial canvas between their states before and after the level. Awake
 * sets the starting state and subscribes to the run service, whose completion signal makes the
 * swap; OnDestroy unsubscribes.
 */
#include "menus/tutorials/TutorialCanvasController.h"

#include "runs/run/GameLevelManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TutorialCanvasController, "Quarnis.TutorialCanvasController", "Quarnis", engine::ScriptBehaviour);

namespace {
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    // An object left unset is skipped, so a canvas may have no hand, for example.
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}
} // namespace

void TutorialCanvasController::Awake() {
    SetActive(handObject, ShowHand);
    SetActive(beforeLevelObject, true);
    SetActive(afterLevelObject, false);
    // Without the service nothing is listened to, and the before-level object stays shown.
    if (GameLevelManager* levels = Service<GameLevelManager>()) {
        _levels = levels;
        levels->LevelCompleted().AddListener(
            base::signals::Signal<>::Callback::Bind(this, &TutorialCanvasController::OnLevelCompleted));
    }
}

void TutorialCanvasController::OnDestroy() {
    if (GameLevelManager* levels = _levels.Get())
        levels->LevelCompleted().RemoveListener(
            base::signals::Signal<>::Callback::Bind(this, &TutorialCanvasController::OnLevelCompleted));
    _levels = nullptr;
    engine::ScriptBehaviour::OnDestroy();
}

void TutorialCanvasController::OnLevelCompleted() {
    SetActive(beforeLevelObject, false);
    SetActive(afterLevelObject, true);
}

} // namespace quarnis
