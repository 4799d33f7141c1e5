/*
 * Finds the button on its object once, listens to its clicks from Awake to OnDestroy, and opens
 * the Android address on a click.
 */
#include "core/platform/OpenWebsiteButton.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(OpenWebsiteButton, "Vanto.Utils.OpenWebsiteButton", "Vanto", engine::ScriptBehaviour);

engine::Button* OpenWebsiteButton::GetButton() {
    // The flag also remembers a failed search, so a button added after the first call is not
    // found.
    if (!_buttonLooked) {
        _button = GetComponent<engine::Button>();
        _buttonLooked = true;
    }
    return _button.Get();
}

void OpenWebsiteButton::Awake() {
    engine::Button* button = GetButton();
    if (button == nullptr) {
        engine::Log::Error("[OpenWebsiteButton] '" + GetSceneObject()->Name() + "' has no button to open its address",
                           this);
        return;
    }
    button->OnClick().AddListener(engine::PersistentEvent::Listener::Bind(this, &OpenWebsiteButton::OnClick));
}

void OpenWebsiteButton::OnDestroy() {
    // Reads the reference without searching: if no button was found, or it is already destroyed,
    // there is no listener to remove.
    if (engine::Button* button = _button.Get())
        button->OnClick().RemoveListener(engine::PersistentEvent::Listener::Bind(this, &OpenWebsiteButton::OnClick));
}

void OpenWebsiteButton::OnClick() {
    if (!_AndroidURL.empty()) engine::Application::OpenURL(_AndroidURL);
}

} // namespace quarnis
