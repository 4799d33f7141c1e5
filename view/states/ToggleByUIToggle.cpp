/*
 * Follows a UI toggle control: Awake starts listening, Start copies the control's present value,
 * and OnDestroy stops listening.
 */
#include "view/states/ToggleByUIToggle.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ToggleByUIToggle, "Vanto.UI.ToggleByUIToggle", "Vanto", engine::ScriptBehaviour);

void ToggleByUIToggle::Awake() {
    engine::Toggle* toggle = _Toggle.Get();
    // Without a control at this point no listener is added, even if the field is set afterwards.
    if (!toggle) return;
    _listened = toggle;
    toggle->OnValueChanged().AddListener(
        engine::PersistentEventOf<bool>::Listener::Bind(this, &ToggleByUIToggle::OnToggleChanged));
}

void ToggleByUIToggle::Start() {
    engine::Toggle* toggle = _Toggle.Get();
    AToggleableBehaviour* driven = _ToggleableBehaviour.Get();
    // The listener runs on change events, so the starting value has to be copied here; both
    // references must be set.
    if (toggle && driven) driven->SetState(toggle->IsOn());
}

void ToggleByUIToggle::OnDestroy() {
    // Empty when Awake found no control, in which case no listener was added.
    if (engine::Toggle* toggle = _listened.Get()) {
        toggle->OnValueChanged().RemoveListener(
            engine::PersistentEventOf<bool>::Listener::Bind(this, &ToggleByUIToggle::OnToggleChanged));
    }
    _listened = nullptr;
}

void ToggleByUIToggle::OnToggleChanged(bool isOn) {
    if (AToggleableBehaviour* driven = _ToggleableBehaviour.Get()) driven->SetState(isOn);
}

} // namespace quarnis
