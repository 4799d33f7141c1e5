/*
 * Shows as many of the object's direct children as the stat counts, applied once on Awake and
 * again on each change of the stat until OnDestroy.
 */
#include "runs/records/ProtectorShieldsController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <cstddef>

namespace quarnis {

namespace {

// Built anew for adding and for removing, so removal relies on callbacks with the same target and
// method comparing equal.
platform::signals::Signal<>::Callback Listener(ProtectorShieldsController* controller) {
    return platform::signals::Signal<>::Callback::Bind(
        controller, static_cast<void (ProtectorShieldsController::*)()>(&ProtectorShieldsController::UpdateShields));
}

} // namespace

std::vector<engine::SceneObject*> ProtectorShieldsController::AvailableShields() const {
    std::vector<engine::SceneObject*> shields;
    const engine::Transform* self = GetTransform();
    for (std::size_t i = 0; i < self->ChildCount(); ++i) shields.push_back(self->GetChild(i)->GetSceneObject());
    return shields;
}

void ProtectorShieldsController::UpdateShields(int count) {
    const std::vector<engine::SceneObject*> shields = AvailableShields();
    // With four children and a count of 2, children 0 and 1 are shown, 2 and 3 hidden.
    for (std::size_t i = 0; i < shields.size(); ++i) shields[i]->SetActive(static_cast<int>(i) < count);
}

void ProtectorShieldsController::UpdateShields() { UpdateShields(shieldCount ? shieldCount->CurrentValue() : 0); }

void ProtectorShieldsController::Awake() {
    if (shieldCount) shieldCount->ValueChanged.AddListener(Listener(this));
    UpdateShields();
}

void ProtectorShieldsController::OnDestroy() {
    if (shieldCount) shieldCount->ValueChanged.RemoveListener(Listener(this));
}

} // namespace quarnis
