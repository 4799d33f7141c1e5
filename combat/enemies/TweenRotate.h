#pragma once
// Turns the unit by a fixed rotation (Euler angles, after its own) over `Duration` seconds with
// `Ease`, running while the turn plays; its end kills the turn.

#include "engine/core/Ref.h"
#include "platform/behaviour/Action.h"
#include "platform/behaviour/SharedTypes.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace quarnis {

class Unit;

class TweenRotate : public platform::behaviour::Action {
public:
    platform::behaviour::SharedVector3 Rotation;
    platform::behaviour::SharedFloat Duration{2.0f};
    platform::tween::Ease Ease = platform::tween::Ease::Linear;

    void OnStart() override;
    platform::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

    Unit* ControlledUnit() const;

    template <class V>
    void Fields(V& v) {
        Action::Fields(v);
        v("Rotation", Rotation);
        v("Duration", Duration);
        v("Ease", Ease);
    }

private:
    engine::Ref<Unit> _controlledUnit;
    platform::tween::Tween _tweener;
};

} // namespace quarnis
