#pragma once
// The base of most views that have child views: when created it links its listed children, then
// (Dynamic) links itself to the nearest parent view or root above its own object, never to itself. It
// links again after a move unless RelinkOnParentChange is cleared.

#include "view/behaviours/BaseParentViewBehaviour.h"
#include "view/behaviours/IViewBehaviour.h"
#include "view/behaviours/ViewBehaviourLinkType.h"
#include "view/behaviours/ViewBehaviourParentType.h"

namespace quarnis {

class ParentViewBehaviour : public BaseParentViewBehaviour, public IViewBehaviour {
public:
    ViewBehaviourLinkType LinkType() const override { return _linkType; }
    void SetLinkType(ViewBehaviourLinkType type) override { _linkType = type; }
    ViewBehaviourParentType ParentType() const override { return _parentType; }
    void SetParentType(ViewBehaviourParentType type) override { _parentType = type; }
    bool RelinkOnParentChange() const { return _relinkOnParentChange; }
    void SetRelinkOnParentChange(bool relink) { _relinkOnParentChange = relink; }

    template <class V>
    void Fields(V& v) {
        BaseParentViewBehaviour::Fields(v);
        v("LinkType", _linkType);
        v("ParentType", _parentType);
        v("RelinkOnParentChange", _relinkOnParentChange);
    }

protected:
    void Awake() override;
    void OnTransformParentChanged() override;

private:
    ViewBehaviourLinkType _linkType = ViewBehaviourLinkType::Dynamic;
    ViewBehaviourParentType _parentType = ViewBehaviourParentType::Immediate;
    bool _relinkOnParentChange = true;
};

} // namespace quarnis
