/*
 * Declares a component whose shake lives in one tween handle, created on enable and dropped on
 * disable; the object it turns is a reference, so it may differ from the component's own.
 */
#pragma once
// Sways an object with a long rotation shake while enabled.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "platform/tween/Tween.h"

namespace quarnis {

class ZigZagMovement : public engine::ScriptBehaviour {
public:
    // In seconds; each enabling starts one shake of this length.
    static constexpr float kDuration = 10.0f;
    static constexpr int kVibrato = 5;
    static constexpr float kRandomness = 45.0f;

    engine::Ref<engine::Transform> obj;
    // Degrees.
    float strength = 25.0f;

    bool IsSwaying() const { return t.IsActive(); }

    template <class V>
    void Fields(V& v) {
        v("obj", obj);
        v("strength", strength);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::tween::Tween t;
};

} // namespace quarnis
