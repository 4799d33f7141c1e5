#pragma once
// Keeps an object's world rotation while its parent turns, in the frame step, the late-frame step or
// both.

#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace quarnis {

class RotationImunizer : public engine::ScriptBehaviour {
public:
    // Both steps off: the component does nothing.
    bool NoUpdateUsed() const { return !useUpdate && !useLateUpdate; }

    bool useUpdate = true;
    bool useLateUpdate = true;

    template <class V>
    void Fields(V& v) {
        v("useUpdate", useUpdate);
        v("useLateUpdate", useLateUpdate);
    }

protected:
    void Awake() override { _defaultRotation = GetTransform()->Rotation(); }
    void Update() override {
        if (useUpdate) GetTransform()->SetRotation(_defaultRotation);
    }
    void LateUpdate() override {
        if (useLateUpdate) GetTransform()->SetRotation(_defaultRotation);
    }

private:
    engine::Quaternion _defaultRotation;
};

} // namespace quarnis
