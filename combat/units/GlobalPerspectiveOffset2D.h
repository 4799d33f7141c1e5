#pragma once
// Draws an object higher on screen the further it stands above a reference height: the tilted view's
// perspective rule, at every physics step.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace quarnis {

class GlobalPerspectiveOffset2D : public engine::ScriptBehaviour {
public:
    bool UseWorldHeight() const { return useWorldHeight; }
    void SetUseWorldHeight(bool value) { useWorldHeight = value; }
    float WorldHeightOffsetRoot() const { return worldHeightOffsetRoot; }
    void SetWorldHeightOffsetRoot(float value) { worldHeightOffsetRoot = value; }

    bool useWorldHeight = false;
    engine::Ref<engine::Transform> offsetRoot;
    float worldHeightOffsetRoot = 5.0f;
    float perspectiveAngle = 30.0f;

    template <class V>
    void Fields(V& v) {
        v("useWorldHeight", useWorldHeight);
        v("offsetRoot", offsetRoot);
        v("worldHeightOffsetRoot", worldHeightOffsetRoot);
        v("perspectiveAngle", perspectiveAngle);
    }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    float _offsetMultiplier = 0.0f;
    engine::Vector3 _defaultLocalPosition;
};

} // namespace quarnis
