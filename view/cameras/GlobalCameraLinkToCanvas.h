#pragma once
// Makes the canvas on its object render with the global camera's active camera, and keeps it so on
// every override change. It listens from when it is created, or from when it starts when the service
// did not exist yet, with one subscription, until it is destroyed.

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Canvas.h"

namespace quarnis {

class GlobalCamera;

class GlobalCameraLinkToCanvas : public engine::ScriptBehaviour {
public:
    engine::Canvas* GetCanvas() const { return _canvas.Get(); }

    template <class V>
    void Fields(V& v) {
        (void)v;
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Apply(GlobalCamera* globalCamera);
    void OnOverrideChanged(GlobalCamera& globalCamera, engine::Camera* previousOverrideCamera);
    base::runtime::Delegate<void(GlobalCamera&, engine::Camera*)> ChangeHandler() {
        return base::runtime::Delegate<void(GlobalCamera&, engine::Camera*)>::Bind(
            this, &GlobalCameraLinkToCanvas::OnOverrideChanged);
    }

    engine::Ref<engine::Canvas> _canvas;
    // The service listened to, so the subscription is made once and removed from the same one.
    engine::Ref<GlobalCamera> _listenedTo;
};

} // namespace quarnis
