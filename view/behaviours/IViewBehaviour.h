#pragma once
// A view that may link itself: how, and to which parent.

#include "view/behaviours/ViewBehaviourLinkType.h"
#include "view/behaviours/ViewBehaviourParentType.h"

namespace quarnis {

class IViewBehaviour {
public:
    virtual ~IViewBehaviour() = default;

    virtual ViewBehaviourLinkType LinkType() const = 0;
    virtual void SetLinkType(ViewBehaviourLinkType type) = 0;
    virtual ViewBehaviourParentType ParentType() const = 0;
    virtual void SetParentType(ViewBehaviourParentType type) = 0;
};

} // namespace quarnis
