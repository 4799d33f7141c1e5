/*
 * Follows the random reward definition display on the same object between OnShow and OnHide,
 * passing its changes to the subclass's UpdateDisplay. Without such a display nothing is
 * subscribed or drawn.
 */
#include "economy/ui/AProbabilityDisplay.h"

#include "economy/ui/RandomRewardDefinitionDisplay.h"

#include "engine/core/SceneObject.h"

namespace quarnis {

namespace {
using Handler = ABaseRewardDefinitionDisplay::DisplayChangedEvent::DelegateType;
}

void AProbabilityDisplay::OnShow() {
    AViewBehaviour::OnShow();
    auto* display = GetComponent<RandomRewardDefinitionDisplay>();
    if (display == nullptr) return;
    _display = display;
    display->OnDisplayChanged().AddUnique(Handler::Bind(this, &AProbabilityDisplay::OnDisplayChanged));
    // Draws once straight away, because changes raised while hidden were not heard.
    UpdateDisplay(*display);
}

void AProbabilityDisplay::OnHide() {
    AViewBehaviour::OnHide();
    // Uses the display remembered in OnShow, so the removal targets the one subscribed to.
    if (RandomRewardDefinitionDisplay* display = _display.Get())
        display->OnDisplayChanged().Remove(Handler::Bind(this, &AProbabilityDisplay::OnDisplayChanged));
    _display = nullptr;
}

void AProbabilityDisplay::OnDisplayChanged(ABaseRewardDefinitionDisplay& sender) {
    if (const auto* random = dynamic_cast<const RandomRewardDefinitionDisplay*>(&sender)) UpdateDisplay(*random);
}

} // namespace quarnis
