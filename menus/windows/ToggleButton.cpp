/*
 * Turns button clicks into state changes: the toggle itself holds the state, and each change is
 * shown there before it is dispatched. A listener that reads CurrentStatus therefore sees the new
 * value.
 */
#include "menus/windows/ToggleButton.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ToggleButton, "Quarnis.ToggleButton", "Quarnis", engine::ScriptBehaviour);

bool ToggleButton::CurrentStatus() const {
    const AToggleableBehaviour* shown = toggle.Get();
    return shown != nullptr && shown->State();
}

void ToggleButton::SetNewStatus(bool newStatus) {
    if (AToggleableBehaviour* shown = toggle.Get()) shown->SetState(newStatus);
    OnStatusChanged.Dispatch(newStatus);
}

void ToggleButton::OnEnable() {
    // A button set by the designer is kept; the lookup runs only when there is none.
    if (_button.Get() == nullptr) _button = GetSceneObject()->GetComponent<engine::Button>();
    if (engine::Button* button = _button.Get()) {
        const auto listener = engine::PersistentEvent::Listener::Bind(this, &ToggleButton::SwitchStatus);
        // Removing first keeps the listener single; with two, one click would flip the state and
        // flip it straight back.
        button->OnClick().RemoveListener(listener);
        button->OnClick().AddListener(listener);
    }
}

void ToggleButton::OnDisable() {
    if (engine::Button* button = _button.Get())
        button->OnClick().RemoveListener(engine::PersistentEvent::Listener::Bind(this, &ToggleButton::SwitchStatus));
}

} // namespace quarnis
