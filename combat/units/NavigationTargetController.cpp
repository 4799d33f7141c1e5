/*
 * Fetches the level's joystick once in Awake and follows it every frame; without a joystick or an
 * icon, Update does nothing.
 */
#include "combat/units/NavigationTargetController.h"

#include "combat/units/IGameLevelManager.h"
#include "combat/units/Joystick.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(NavigationTargetController, "Quarnis.NavigationTargetController", "Quarnis",
                     engine::ScriptBehaviour);

void NavigationTargetController::Awake() {
    if (IGameLevelManager* level = Service<IGameLevelManager>()) _joystick = level->PlayersJoystick();
}

void NavigationTargetController::Update() {
    const Joystick* joystick = _joystick.Get();
    engine::Transform* icon = targetIcon.Get();
    if (joystick == nullptr || icon == nullptr) return;
    const float smallest = engine::Mathf::Epsilon;
    // Visibility follows the unsmoothed direction and position the smoothed one, so the marker
    // vanishes as soon as the joystick is released instead of sliding back to the centre. Squared
    // lengths are compared, which saves a root.
    icon->GetSceneObject()->SetActive(joystick->Direction().SqrMagnitude() > smallest * smallest);
    const engine::Vector2 smooth = joystick->SmoothDirection();
    icon->SetLocalPosition(engine::Vector3(smooth.x * maxRange, smooth.y * maxRange, 0.0f));
}

} // namespace quarnis
