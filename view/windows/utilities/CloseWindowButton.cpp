/*
 * Showing adds a click listener to the button beside this component and hiding removes it. A click
 * picks the result by ReturnValue, wraps the matching Return field and passes it to CloseWindow
 * along with CloseImmediately.
 */
#include "view/windows/utilities/CloseWindowButton.h"

#include "view/behaviours/ObjectValue.h"

#include "engine/assets/DescribedTypeOf.h"

#include <stdexcept>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(CloseWindowButton, "Vanto.Windows.CloseWindowButton", "Vanto", AWindowBehaviour);

namespace {

using ClickListener = engine::PersistentEvent::Listener;

} // namespace

void CloseWindowButton::OnShowView(BaseParentViewBehaviour* parentView) {
    AWindowBehaviour::OnShowView(parentView);
    // Looked up on the first show and kept for later ones.
    if (!_button) _button = GetComponent<engine::Button>();
    if (engine::Button* button = _button.Get()) {
        button->OnClick().AddListener(ClickListener::Bind(this, &CloseWindowButton::OnClicked));
    }
}

void CloseWindowButton::OnHideView(BaseParentViewBehaviour* parentView) {
    AWindowBehaviour::OnHideView(parentView);
    if (engine::Button* button = _button.Get()) {
        // Object and method must match those bound in OnShowView, or the listener would stay and a
        // later show would add a second one.
        button->OnClick().RemoveListener(ClickListener::Bind(this, &CloseWindowButton::OnClicked));
    }
}

void CloseWindowButton::OnClicked() {
    switch (ReturnValue) {
    // Closes without a result, unlike an empty string or a zero, which are passed on as values.
    case ReturnType::Nothing: CloseWindow(CloseImmediately); return;
    case ReturnType::String: CloseWindow(CloseImmediately, ObjectValue::Of(ReturnString)); return;
    case ReturnType::Integer: CloseWindow(CloseImmediately, ObjectValue::Of(ReturnInt)); return;
    case ReturnType::Bool: CloseWindow(CloseImmediately, ObjectValue::Of(ReturnBool)); return;
    }
    // Each case returns, so only a value without a case gets here, and the window is not closed.
    throw std::out_of_range("[CloseWindowButton] ReturnValue: " + std::to_string(static_cast<int>(ReturnValue)));
}

void CloseWindowButton::OnDestroy() {
    _button.Reset();
    AWindowBehaviour::OnDestroy();
}

} // namespace quarnis
