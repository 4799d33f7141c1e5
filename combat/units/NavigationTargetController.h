#pragma once
// The small marker that shows where the player character is heading: shown while the joystick is
// deflected, placed along the joystick's smoothed direction.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"

namespace quarnis {

class Joystick;

class NavigationTargetController : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::Transform> targetIcon;
    float maxRange = 300.0f;

    template <class V>
    void Fields(V& v) {
        v("targetIcon", targetIcon);
        v("maxRange", maxRange);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<Joystick> _joystick;
};

} // namespace quarnis
