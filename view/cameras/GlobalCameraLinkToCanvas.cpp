/*
 * Points a canvas at the global camera's active camera, once on Start and again at each override
 * change. Subscribing is tried in Awake and repeated in Start, which covers a service that was not
 * yet there at the first try.
 */
#include "view/cameras/GlobalCameraLinkToCanvas.h"

#include "view/cameras/GlobalCamera.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GlobalCameraLinkToCanvas, "Vanto.Cameras.GlobalCameraLinkToCanvas", "Vanto",
                     engine::ScriptBehaviour);

void GlobalCameraLinkToCanvas::Awake() {
    _canvas = GetComponent<engine::Canvas>();
    Subscribe();
}

void GlobalCameraLinkToCanvas::Start() {
    Subscribe();
    Apply(Service<GlobalCamera>());
}

void GlobalCameraLinkToCanvas::OnDestroy() {
    // Unsubscribes from the camera it subscribed to, not from whatever the service lookup would
    // return now.
    if (GlobalCamera* globalCamera = _listenedTo.Get())
        globalCamera->OnOverrideBaseCameraChanged().Remove(ChangeHandler());
    _listenedTo.Reset();
    _canvas.Reset();
}

void GlobalCameraLinkToCanvas::Subscribe() {
    // Keeps the call from Start from adding the handler a second time when Awake has already
    // subscribed.
    if (!_listenedTo.IsNull()) return;
    GlobalCamera* globalCamera = Service<GlobalCamera>();
    if (globalCamera == nullptr) return;
    globalCamera->OnOverrideBaseCameraChanged().Add(ChangeHandler());
    _listenedTo = globalCamera;
}

void GlobalCameraLinkToCanvas::Apply(GlobalCamera* globalCamera) {
    engine::Canvas* canvas = _canvas.Get();
    if (globalCamera == nullptr || canvas == nullptr) return;
    canvas->SetWorldCamera(globalCamera->ActiveCamera());
}

void GlobalCameraLinkToCanvas::OnOverrideChanged(GlobalCamera& globalCamera, engine::Camera* previousOverrideCamera) {
    (void)previousOverrideCamera;
    Apply(&globalCamera);
}

} // namespace quarnis
