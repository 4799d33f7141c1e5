/*
 * Connects the spirit's engine events to the spirit service. Awake hands this object to
 * FloatingSpiritManager if that service exists, and button clicks are passed on through
 * SignalOnClicked. The click listener is held from OnEnable to OnDisable, so a disabled spirit
 * reports no taps.
 */
#include "meta/spirit/FloatingSpiritObjectController.h"

#include "meta/spirit/FloatingSpiritManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/Button.h"
#include "engine/ui/PersistentEvent.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(FloatingSpiritObjectController, "Quarnis.FloatingSpiritObjectController", "Quarnis",
                     engine::ScriptBehaviour);

void FloatingSpiritObjectController::Awake() {
    if (FloatingSpiritManager* spirits = Service<FloatingSpiritManager>()) spirits->Initialize(this);
}

void FloatingSpiritObjectController::OnEnable() {
    if (engine::Button* button = Button.Get())
        button->OnClick().AddListener(
            engine::PersistentEvent::Listener::Bind(this, &FloatingSpiritObjectController::OnClicked));
}

void FloatingSpiritObjectController::OnDisable() {
    // Bound to the same object and method as in OnEnable, so that it matches the listener added
    // there.
    if (engine::Button* button = Button.Get())
        button->OnClick().RemoveListener(
            engine::PersistentEvent::Listener::Bind(this, &FloatingSpiritObjectController::OnClicked));
}

} // namespace quarnis
