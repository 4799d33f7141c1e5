#pragma once
// A segment that builds one object action's tween for its own target and adds it by its operation;
// nothing without an action, or when the action cannot animate the target.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "view/tweens/ABaseTweenSequenceSegment.h"
#include "view/tweens/ATweenObjectAction.h"
#include "view/tweens/ITweenSequenceSegment.h"

#include <memory>

namespace quarnis {

class TweenSequenceSegment : public ABaseTweenSequenceSegment, public ITweenSequenceSegment {
public:
    void AddToSequence(platform::tween::Sequence& sequence) const override;

    engine::Object* Target() const { return _Target.Get(); }
    void SetTarget(engine::Object* target) { _Target = target; }
    const std::shared_ptr<ATweenObjectAction>& ObjectAction() const { return _ObjectAction; }
    void SetObjectAction(std::shared_ptr<ATweenObjectAction> action) { _ObjectAction = std::move(action); }

    template <class V>
    void Fields(V& v) {
        ABaseTweenSequenceSegment::Fields(v);
        v("_Target", _Target);
        v("_ObjectAction", _ObjectAction);
    }

private:
    engine::Ref<engine::Object> _Target;
    std::shared_ptr<ATweenObjectAction> _ObjectAction;
};

} // namespace quarnis
