#pragma once
// The link settings of a view that links itself (IViewBehaviour), shared by the plain and the parent
// views: whether it looks for its parent when created (Dynamic) or is linked by others (Manual), which
// parent it looks for, and whether it links again after its object is moved.

#include "view/behaviours/IViewBehaviour.h"
#include "view/behaviours/ViewBehaviourLinkType.h"
#include "view/behaviours/ViewBehaviourParentType.h"

namespace quarnis {

template <class TBase>
class ViewLinkSettingsOf : public TBase, public IViewBehaviour {
public:
    ViewBehaviourLinkType LinkType() const override { return _linkType; }
    void SetLinkType(ViewBehaviourLinkType type) override { _linkType = type; }
    ViewBehaviourParentType ParentType() const override { return _parentType; }
    void SetParentType(ViewBehaviourParentType type) override { _parentType = type; }
    bool RelinkOnParentChange() const { return _relinkOnParentChange; }
    void SetRelinkOnParentChange(bool relink) { _relinkOnParentChange = relink; }

    template <class V>
    void Fields(V& v) {
        TBase::Fields(v);
        v("LinkType", _linkType);
        v("ParentType", _parentType);
        v("RelinkOnParentChange", _relinkOnParentChange);
    }

protected:
    explicit ViewLinkSettingsOf(bool relinkOnParentChange) : _relinkOnParentChange(relinkOnParentChange) {}

    bool IsDynamic() const { return _linkType == ViewBehaviourLinkType::Dynamic; }
    // After a move, when asked to and dynamic; exclusive searches from the parent object.
    void RelinkIfAsked(bool exclusive) {
        if (_relinkOnParentChange && IsDynamic()) this->RelinkToParent(_parentType, exclusive);
    }

private:
    ViewBehaviourLinkType _linkType = ViewBehaviourLinkType::Dynamic;
    ViewBehaviourParentType _parentType = ViewBehaviourParentType::Immediate;
    bool _relinkOnParentChange;
};

} // namespace quarnis
