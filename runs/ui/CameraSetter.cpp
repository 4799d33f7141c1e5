/*
 * Subscribes to the run service's StartGamePlay signal for the component's lifetime and hands the
 * service's current camera to the canvas at each dispatch.
 */
#include "runs/ui/CameraSetter.h"

#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(CameraSetter, "Quarnis.CameraSetter", "Quarnis", engine::ScriptBehaviour);

namespace {
using Listener = base::signals::Signal<>::Callback;
}

void CameraSetter::Awake() {
    // Replaces whatever the public field held with the Canvas on this same object; without one,
    // UpdateCamera does nothing.
    canvas = GetSceneObject()->GetComponent<engine::Canvas>();
    if (IGameLevelManager* run = Service<IGameLevelManager>())
        run->StartGamePlay().AddListener(Listener::Bind(this, &CameraSetter::UpdateCamera));
}

void CameraSetter::OnDestroy() {
    // The service is looked up afresh, since it may be gone by now and no pointer was kept.
    if (IGameLevelManager* run = Service<IGameLevelManager>())
        run->StartGamePlay().RemoveListener(Listener::Bind(this, &CameraSetter::UpdateCamera));
}

void CameraSetter::UpdateCamera() {
    engine::Canvas* target = canvas.Get();
    if (target == nullptr) return;
    IGameLevelManager* run = Service<IGameLevelManager>();
    target->SetWorldCamera(run != nullptr ? run->LevelCamera() : nullptr);
}

} // namespace quarnis
