#pragma once
// The run camera: follows the player character up and down only, between two bounds symmetric about
// y = 0 that the height of the room's exit sets.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace quarnis {

struct RoomInfo;

class SimpleCameraController : public engine::ScriptBehaviour {
public:
    engine::Transform* TargetTransform() const { return targetTransform.Get(); }
    // Setting either transform places the camera at once when the other one is known.
    void SetTargetTransform(engine::Transform* target);
    void SetDoorTransform(engine::Transform* door);
    engine::Transform* DoorTransform() const { return doorTransform.Get(); }
    void UpdateCamera();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> targetTransform;
    engine::Ref<engine::Transform> doorTransform;
    // Off until the run screen is ready.
    bool UpdateCameraPosition = false;

    template <class V>
    void Fields(V& v) {
        v("_camera", _camera);
        v("targetTransform", targetTransform);
        v("doorTransform", doorTransform);
        v("UpdateCameraPosition", UpdateCameraPosition);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void LevelPrepared(const RoomInfo* room);

    engine::Vector3 tempVec3;
    bool _listensToLevel = false;
};

} // namespace quarnis
