#pragma once
// The base of window views that link themselves: when created (Dynamic) to the nearest parent view or
// root from their own object upward; with RelinkOnParentChange again after a move, searching from the
// new parent object upward.

#include "view/windows/ABaseWindowBehaviour.h"

#include "view/behaviours/IViewBehaviour.h"
#include "view/behaviours/ViewBehaviourLinkType.h"
#include "view/behaviours/ViewBehaviourParentType.h"

namespace quarnis {

class AWindowBehaviour : public ABaseWindowBehaviour, public IViewBehaviour {
public:
    ViewBehaviourLinkType LinkType() const override { return _linkType; }
    void SetLinkType(ViewBehaviourLinkType type) override { _linkType = type; }
    ViewBehaviourParentType ParentType() const override { return _parentType; }
    void SetParentType(ViewBehaviourParentType type) override { _parentType = type; }
    bool RelinkOnParentChange() const { return _relinkOnParentChange; }
    void SetRelinkOnParentChange(bool relink) { _relinkOnParentChange = relink; }

    template <class V>
    void Fields(V& v) {
        v("LinkType", _linkType);
        v("ParentType", _parentType);
        v("RelinkOnParentChange", _relinkOnParentChange);
    }

protected:
    AWindowBehaviour() = default;
    void Awake() override;
    void OnTransformParentChanged() override;

private:
    ViewBehaviourLinkType _linkType = ViewBehaviourLinkType::Dynamic;
    ViewBehaviourParentType _parentType = ViewBehaviourParentType::Immediate;
    bool _relinkOnParentChange = false;
};

} // namespace quarnis
