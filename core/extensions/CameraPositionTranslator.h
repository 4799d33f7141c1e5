#pragma once
// A position translator through one camera: the camera's own conversions, the z of a result being the
// depth in front of the camera. With no camera set it takes the one on its own object when created.
// Used without a camera after that (none found, or destroyed since) it throws std::logic_error;
// CameraNotAssigned() tells beforehand.

#include "core/extensions/APositionTranslator.h"

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace quarnis {

class CameraPositionTranslator : public APositionTranslator {
public:
    engine::Vector3 WorldToViewport(engine::Vector3 worldPosition) const override;
    engine::Vector3 ViewportToWorld(engine::Vector3 viewportPosition) const override;
    engine::Vector3 WorldToScreen(engine::Vector3 worldPosition) const override;
    engine::Vector3 ScreenToWorld(engine::Vector3 screenPosition) const override;

    bool CameraNotAssigned() const { return _Camera == nullptr; }
    engine::Camera* GetCamera() const { return _Camera.Get(); }
    // As the designer sets it.
    void SetCamera(engine::Camera* camera) { _Camera = camera; }

    template <class V>
    void Fields(V& v) {
        v("_Camera", _Camera);
    }

protected:
    // Subclasses extend both and call the base.
    void Awake() override;
    void OnDestroy() override;

private:
    const engine::Camera& RequireCamera() const;

    engine::Ref<engine::Camera> _Camera;
};

} // namespace quarnis
