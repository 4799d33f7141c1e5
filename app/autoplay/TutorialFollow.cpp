/*
 * Next is polled: it times how long the current tutorial step has been seen and offers a button
 * only after ReadTime, starting over whenever the overlay or its step index changes.
 */
#include "app/autoplay/TutorialFollow.h"

#include "menus/tutorials/QNTutorialController.h"
#include "menus/tutorials/QNTutorialsManager.h"

#include "core/services/Services.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace quarnis::autoplay {

namespace {
engine::Button* Usable(engine::Button* button) {
    return button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable() ? button : nullptr;
}
} // namespace

bool TutorialFollow::Running() {
    const QNTutorialsManager* tutorials = Service<QNTutorialsManager>();
    return tutorials != nullptr && tutorials->IsTutorialActive();
}

engine::Button* TutorialFollow::Next() {
    const QNTutorialsManager* tutorials = Service<QNTutorialsManager>();
    // A tutorial instance of another type casts to null, so Next offers nothing even while Running
    // is true.
    const auto* overlay =
        tutorials != nullptr ? dynamic_cast<const QNTutorialController*>(tutorials->TutorialInstance()) : nullptr;
    const float now = engine::Time::UnscaledTime();
    if (overlay == nullptr) {
        // Forgetting the overlay makes its next appearance a new one, read afresh even at the same
        // address and step.
        _overlay = nullptr;
        return nullptr;
    }
    // A new step is read first.
    if (overlay != _overlay || overlay->CurrentStepIndex() != _step) {
        _overlay = overlay;
        _step = overlay->CurrentStepIndex();
        _since = now;
    }
    // A step first seen at 10.0 is answered from 11.0 on.
    if (now - _since < ReadTime) return nullptr;
    if (engine::Button* target = Usable(overlay->ButtonHelper.Get())) return target;
    return Usable(overlay->TapToContinueButton.Get());
}

} // namespace quarnis::autoplay
