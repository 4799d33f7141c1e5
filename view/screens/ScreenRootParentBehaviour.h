#pragma once
// A screen root (ScreenRootBehaviour.h) that has child views of its own: views below it with parent
// type Root link to it.

#include "view/behaviours/BaseParentViewBehaviour.h"
#include "view/behaviours/IRootParentBehaviour.h"
#include "view/behaviours/IViewBehaviour.h"
#include "view/behaviours/ViewBehaviourLinkType.h"
#include "view/behaviours/ViewBehaviourParentType.h"

namespace quarnis {

class ScreenRootParentBehaviour : public BaseParentViewBehaviour,
                                  public virtual IRootParentBehaviour,
                                  public IViewBehaviour {
public:
    ViewBehaviourLinkType LinkType() const override { return _linkType; }
    void SetLinkType(ViewBehaviourLinkType type) override { _linkType = type; }
    ViewBehaviourParentType ParentType() const override { return _parentType; }
    void SetParentType(ViewBehaviourParentType type) override { _parentType = type; }

    bool FindAndLinkToScreenController();

    template <class V>
    void Fields(V& v) {
        BaseParentViewBehaviour::Fields(v);
        v("LinkType", _linkType);
        v("ParentType", _parentType);
    }

protected:
    // Links its own manual children first, then itself (Dynamic).
    void Awake() override;

private:
    ViewBehaviourLinkType _linkType = ViewBehaviourLinkType::Dynamic;
    ViewBehaviourParentType _parentType = ViewBehaviourParentType::Immediate;
};

} // namespace quarnis
