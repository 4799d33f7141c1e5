#pragma once
// A view that shows and hides the views linked to it.

#include "engine/core/Ref.h"

#include <vector>

namespace quarnis {

class ABaseViewBehaviour;

class IParentViewBehaviour {
public:
    virtual ~IParentViewBehaviour() = default;

    virtual const std::vector<engine::Ref<ABaseViewBehaviour>>& ManualChildViewBehaviours() const = 0;
    virtual void SetManualChildViewBehaviours(std::vector<engine::Ref<ABaseViewBehaviour>> views) = 0;
    // True only when the view was linked already.
    virtual bool LinkViewBehavior(ABaseViewBehaviour* view) = 0;
    // False when the view was not linked.
    virtual bool UnlinkViewBehavior(ABaseViewBehaviour* view) = 0;
    virtual bool IsViewBehaviorLinked(const ABaseViewBehaviour* view) const = 0;
};

} // namespace quarnis
