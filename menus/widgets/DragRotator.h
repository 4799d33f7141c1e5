#pragma once
// Lets the player spin a target by dragging across its object: each pointer move turns it by
// sensitivity degrees a pixel about its own rotationAxis, against the move; let go, it spins on and
// slows over decelerationTime, and rotateBackDelay seconds after the release it turns back to the
// rest pose it had when the component woke, in one second. A new drag stops the return.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "platform/tween/Tween.h"

namespace quarnis {

class DragRotator : public engine::ScriptBehaviour,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    engine::Ref<engine::Transform> target;
    float sensitivity = 0.5f;
    float decelerationTime = 0.5f;
    float rotateBackDelay = 2.0f;
    engine::Vector3 rotationAxis{0.0f, 1.0f, 0.0f};

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    float RotationVelocity() const { return _rotationVelocity; }
    const platform::tween::Tween& RotateBackTweener() const { return _rotateBackTweener; }

    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("sensitivity", sensitivity);
        v("decelerationTime", decelerationTime);
        v("rotateBackDelay", rotateBackDelay);
        v("rotationAxis", rotationAxis);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void Turn(float degrees);

    float _rotationVelocity = 0.0f;
    float _decelerationVelocity = 0.0f;
    bool _isDragged = false;
    engine::Vector3 _defaultRotation;
    platform::tween::Tween _rotateBackTweener;
};

} // namespace quarnis
