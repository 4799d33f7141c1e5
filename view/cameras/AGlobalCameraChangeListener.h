#pragma once
// A component that follows the global camera: when it starts it listens to the override changes and is
// initialised with the global camera; when destroyed it stops listening. Without the service it does
// nothing.

#include "base/runtime/Delegate.h"
#include "engine/core/ScriptBehaviour.h"

namespace engine {
class Camera;
}

namespace quarnis {

class GlobalCamera;

class AGlobalCameraChangeListener : public engine::ScriptBehaviour {
public:
    // No designer data of its own.
    template <class V>
    void Fields(V& v) {
        (void)v;
    }

protected:
    AGlobalCameraChangeListener() = default;

    void Start() override;
    void OnDestroy() override;

    virtual void Initialize(GlobalCamera& globalCamera) = 0;
    virtual void OnOverrideBaseCameraChanged(GlobalCamera& globalCamera, engine::Camera* previousOverrideCamera) = 0;

private:
    void HandleOverrideChanged(GlobalCamera& globalCamera, engine::Camera* previousOverrideCamera) {
        OnOverrideBaseCameraChanged(globalCamera, previousOverrideCamera);
    }
    base::runtime::Delegate<void(GlobalCamera&, engine::Camera*)> ChangeHandler() {
        return base::runtime::Delegate<void(GlobalCamera&, engine::Camera*)>::Bind(
            this, &AGlobalCameraChangeListener::HandleOverrideChanged);
    }
};

} // namespace quarnis
