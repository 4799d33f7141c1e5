#pragma once
// Keeps its object at another object's world position: after every frame's updates, whenever the
// target's transform reports a change (the flag is left as it is, for others to read too).

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"

namespace quarnis {

class SyncObjectPosition : public engine::ScriptBehaviour {
public:
    // Designer-set; nothing follows while it is empty.
    engine::Ref<engine::Transform> TargetTransform;

    // Takes the target's world position now.
    void SyncNow();

    template <class V>
    void Fields(V& v) {
        v("TargetTransform", TargetTransform);
    }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Transform* _transform = nullptr;
};

} // namespace quarnis
