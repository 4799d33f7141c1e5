/*
 * Ties a click listener to the component's lifetime: Awake finds the button and subscribes,
 * OnClick forwards the screen name with empty parameters, and OnDestroy unsubscribes.
 */
#include "view/screens/ChangeScreenButton.h"

#include "view/screens/ScreenManager.h"

#include "core/services/AGame.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ChangeScreenButton, "Vanto.Screens.ChangeScreenButton", "Vanto", engine::ScriptBehaviour);

namespace {
using ClickHandler = base::runtime::Delegate<void()>;
}

engine::Button* ChangeScreenButton::Button() {
    if (!_button) _button = GetSceneObject()->GetComponent<engine::Button>();
    return _button.Get();
}

void ChangeScreenButton::Awake() {
    if (engine::Button* button = Button())
        button->OnClick().AddListener(ClickHandler::Bind(this, &ChangeScreenButton::OnClick));
}

void ChangeScreenButton::OnDestroy() {
    // Reads the kept reference instead of calling Button(), so teardown starts no new component
    // lookup.
    if (engine::Button* button = _button.Get())
        button->OnClick().RemoveListener(ClickHandler::Bind(this, &ChangeScreenButton::OnClick));
    engine::ScriptBehaviour::OnDestroy();
}

void ChangeScreenButton::OnClick() {
    // Without a ScreenManager in the service registry the click is dropped.
    if (ScreenManager* screens = AGame::Service<ScreenManager>()) screens->ChangeScreen(_Screen, {});
}

} // namespace quarnis
