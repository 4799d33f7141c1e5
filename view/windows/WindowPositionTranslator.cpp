/*
 * Puts the window layers' position translator into the service registry when it wakes and takes it
 * out when it is destroyed.
 */
#include "view/windows/WindowPositionTranslator.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowPositionTranslator, "Vanto.Windows.WindowPositionTranslator", "Vanto",
                     CanvasPositionTranslator);

void WindowPositionTranslator::Awake() {
    CanvasPositionTranslator::Awake();
    if (Service<WindowPositionTranslator>() != this) RegisterService<WindowPositionTranslator>(this);
}

// Leaves the registry before the base class tears down, the reverse of Awake.
void WindowPositionTranslator::OnDestroy() {
    UnregisterService<WindowPositionTranslator>(this);
    CanvasPositionTranslator::OnDestroy();
}

} // namespace quarnis
