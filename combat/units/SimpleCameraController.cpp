/*
 * Keeps the camera's height on the target within bounds taken from the door's height. The level's
 * prepared signal supplies the door, and the target is set from outside; whichever arrives second
 * places the camera. After that, the late-frame step follows the target while UpdateCameraPosition
 * is on. The flag does not hold back the placement done by the setters.
 */
#include "combat/units/SimpleCameraController.h"

#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SimpleCameraController, "Quarnis.SimpleCameraController", "Quarnis", engine::ScriptBehaviour);

namespace {
using Callback = base::signals::Signal<const RoomInfo*>::Callback;
}

void SimpleCameraController::Awake() {
    if (IGameLevelManager* level = Service<IGameLevelManager>()) {
        level->LevelPrepared().AddListener(Callback::Bind(this, &SimpleCameraController::LevelPrepared));
        // Remembers that the listener was added, so OnDestroy skips the removal when no level
        // manager was found here.
        _listensToLevel = true;
    }
}

void SimpleCameraController::OnDestroy() {
    if (!_listensToLevel) return;
    if (IGameLevelManager* level = Service<IGameLevelManager>())
        level->LevelPrepared().RemoveListener(Callback::Bind(this, &SimpleCameraController::LevelPrepared));
}

void SimpleCameraController::LevelPrepared(const RoomInfo*) {
    IGameLevelManager* level = Service<IGameLevelManager>();
    engine::Transform* exit = level != nullptr ? level->CurrentLevelExitTransform() : nullptr;
    // The camera's own transform stands in for a missing exit, so a door is still set.
    SetDoorTransform(exit != nullptr ? exit : GetTransform());
}

void SimpleCameraController::SetTargetTransform(engine::Transform* target) {
    targetTransform = target;
    if (doorTransform) UpdateCamera();
}

void SimpleCameraController::SetDoorTransform(engine::Transform* door) {
    doorTransform = door;
    if (targetTransform) UpdateCamera();
}

void SimpleCameraController::LateUpdate() {
    if (UpdateCameraPosition && targetTransform && doorTransform) UpdateCamera();
}

void SimpleCameraController::UpdateCamera() {
    const engine::Transform* target = targetTransform.Get();
    const engine::Transform* door = doorTransform.Get();
    if (target == nullptr || door == nullptr) return;
    const engine::Camera* camera = _camera.Get();
    const float halfView = camera != nullptr ? camera->OrthographicSize() * 0.5f : 0.0f;
    // With the door at 12 and an orthographic size of 10, halfView is 5 and the bounds are -7 and
    // 7, so a target at 9 puts the camera at 7.
    const float first = -(door->Position().y - halfView);
    const float second = door->Position().y - halfView;
    // Two steps rather than a clamp: a low exit puts the first bound above the second.
    float y = target->Position().y;
    // With the door at 3 and the same size the bounds are 2 and -2: a target at 0 is raised to 2,
    // and the else keeps it there.
    if (y < first)
        y = first;
    else if (y > second)
        y = second;
    // Starts from the current position so that x and z are kept.
    tempVec3 = GetTransform()->Position();
    tempVec3.y = y;
    GetTransform()->SetPosition(tempVec3);
}

} // namespace quarnis
