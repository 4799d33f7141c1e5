/*
 * Points the canvas on the same object at the window service's main camera. Start does this once,
 * so a camera the service takes later is not followed.
 */
#include "view/windows/utilities/MoveCanvasToWindowCamera.h"

#include "view/windows/WindowManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/Canvas.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(MoveCanvasToWindowCamera, "Vanto.Windows.MoveCanvasToWindowCamera", "Vanto",
                     engine::ScriptBehaviour);

void MoveCanvasToWindowCamera::Start() {
    engine::Canvas* canvas = GetComponent<engine::Canvas>();
    const WindowManager* service = Service<WindowManager>();
    // With no canvas or no service the canvas keeps the camera it had, and nothing retries later.
    if (canvas == nullptr || service == nullptr) return;
    canvas->SetWorldCamera(service->MainCamera.Get());
}

} // namespace quarnis
