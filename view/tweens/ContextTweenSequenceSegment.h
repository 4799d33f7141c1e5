#pragma once
// A preset's segment that builds one object action's tween for the caller's target and adds it by its
// operation; nothing without an action, or when the action cannot animate the target. Its target type
// is a hint for designers.

#include "core/data/UType.h"
#include "view/tweens/ABaseTweenSequenceSegment.h"
#include "view/tweens/ATweenObjectAction.h"
#include "view/tweens/IContextTweenSequenceSegment.h"

#include <memory>

namespace quarnis {

class ContextTweenSequenceSegment : public ABaseTweenSequenceSegment, public IContextTweenSequenceSegment {
public:
    void AddToSequence(platform::tween::Sequence& sequence, engine::Object* target) const override;

    const std::shared_ptr<ATweenObjectAction>& ObjectAction() const { return _ObjectAction; }
    void SetObjectAction(std::shared_ptr<ATweenObjectAction> action) { _ObjectAction = std::move(action); }

    template <class V>
    void Fields(V& v) {
        ABaseTweenSequenceSegment::Fields(v);
        v("_TargetType", _TargetType);
        v("_ObjectAction", _ObjectAction);
    }

private:
    Vanto::DataStructures::UType _TargetType;
    std::shared_ptr<ATweenObjectAction> _ObjectAction;
};

} // namespace quarnis
