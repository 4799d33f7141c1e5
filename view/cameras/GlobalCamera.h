#pragma once
// The camera the game currently renders its base view with: a designer-set default camera, replaced
// for a while by an override camera. Registered as a service under its own type while it exists, so
// canvases and views can follow it.

#include "core/services/AServiceManager.h"

#include "base/runtime/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace quarnis {

class GlobalCamera : public AServiceManager<GlobalCamera> {
public:
    // (this global camera, the override camera before the change; null when there was none).
    using OverrideChangedEvent = base::runtime::CallbackList<void(GlobalCamera&, engine::Camera*)>;

    engine::Ref<engine::Camera> DefaultBaseCamera;

    engine::Camera* OverrideBaseCamera() const { return _overrideBaseCamera.Get(); }
    // Nothing when `newCamera` is the current override (a destroyed override counts as none). Otherwise
    // the default camera is enabled exactly when `newCamera` is none, and the event is raised.
    void SetOverrideBaseCamera(engine::Camera* newCamera);
    // The live override camera, else the default camera (null when neither exists).
    engine::Camera* ActiveCamera() const;
    OverrideChangedEvent& OnOverrideBaseCameraChanged() { return _onOverrideBaseCameraChanged; }

    // The active camera of a global camera; null for a missing one.
    static engine::Camera* CameraOf(const GlobalCamera* globalCamera) {
        return globalCamera != nullptr ? globalCamera->ActiveCamera() : nullptr;
    }
    operator engine::Camera*() const { return ActiveCamera(); }

    template <class V>
    void Fields(V& v) {
        v("_RegInGlobalManager", _RegInGlobalManager);
        v("_DestroyProtectionType", _DestroyProtectionType);
        v("DefaultBaseCamera", DefaultBaseCamera);
    }

private:
    engine::Ref<engine::Camera> _overrideBaseCamera;
    OverrideChangedEvent _onOverrideBaseCameraChanged;
};

} // namespace quarnis
