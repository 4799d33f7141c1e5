/*
 * Ties a component to the global camera service from Start to destruction, looking the service up
 * each time instead of keeping a pointer.
 */
#include "view/cameras/AGlobalCameraChangeListener.h"

#include "view/cameras/GlobalCamera.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AGlobalCameraChangeListener, "Vanto.Cameras.AGlobalCameraChangeListener", "Vanto",
                     engine::ScriptBehaviour);

void AGlobalCameraChangeListener::Start() {
    GlobalCamera* globalCamera = Service<GlobalCamera>();
    if (globalCamera == nullptr) return;
    globalCamera->OnOverrideBaseCameraChanged().Add(ChangeHandler());
    Initialize(*globalCamera);
}

void AGlobalCameraChangeListener::OnDestroy() {
    GlobalCamera* globalCamera = Service<GlobalCamera>();
    if (globalCamera == nullptr) return;
    // ChangeHandler builds a new delegate here, so removal relies on delegates of the same object
    // and method comparing equal.
    globalCamera->OnOverrideBaseCameraChanged().Remove(ChangeHandler());
}

} // namespace quarnis
