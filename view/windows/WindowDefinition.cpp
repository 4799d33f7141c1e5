/*
 * Registers the asset type of the window catalogue and opens such a window through the registered
 * window service.
 */
#include "view/windows/WindowDefinition.h"

#include "view/windows/IWindowManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowDefinition, "Vanto.Windows.WindowDefinition", "Vanto", engine::Asset);

void WindowDefinition::OpenWindow() {
    IWindowManager* service = Service<IWindowManager>();
    if (service == nullptr) return;
    // Requires the asset to be owned by a shared_ptr.
    service->OpenWindowOnRoot(std::static_pointer_cast<WindowDefinition>(shared_from_this()), ObjectValue{});
}

} // namespace quarnis
