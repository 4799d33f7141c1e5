/*
 * Connects a button, an observed bool and a toggle in one direction: a click writes the bool, and
 * the bool's change sets the toggle.
 */
#include "view/progress/ToggleObserverButton.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ToggleObserverButton, "Vanto.UI.ToggleObserverButton", "Vanto", engine::ScriptBehaviour);

void ToggleObserverButton::Start() {
    engine::Button* button = Button.Get();
    if (button == nullptr) {
        engine::Log::Error("[" + GetSceneObject()->Name() + "] => ToggleObserverButton missing reference", this);
        return;
    }
    button->OnClick().AddListener(ClickHandler());
}

void ToggleObserverButton::OnDestroy() {
    // The handler is bound afresh and must equal the one added in Start; the button may already be
    // gone by now.
    if (engine::Button* button = Button.Get()) button->OnClick().RemoveListener(ClickHandler());
    Button = {};
    ObserverBehaviour<bool>::OnDestroy();
}

void ToggleObserverButton::OnValueChanged(const bool& newValue, const bool&) {
    if (AToggleableBehaviour* toggle = ToggleableBehaviour.Get()) toggle->SetState(newValue);
}

void ToggleObserverButton::OnClick() {
    bool value = false;
    // The toggle is not touched here; it follows through OnValueChanged, so it also mirrors
    // changes made elsewhere.
    if (TryGetObservedValue(value)) TrySetObservedValue(!value);
}

} // namespace quarnis
