#pragma once
// A plain view that joins a part of a screen scene lying outside the controller's object tree to the
// controller's show/hide tree. Dynamic links when created; Manual is linked by the screen's setup
// when it sits on a root object. The parent type is stored only: a screen root always links to the
// screen controller.

#include "view/behaviours/ABaseViewBehaviour.h"
#include "view/behaviours/IViewBehaviour.h"
#include "view/behaviours/ViewBehaviourLinkType.h"
#include "view/behaviours/ViewBehaviourParentType.h"

namespace quarnis {

class ScreenRootBehaviour : public ABaseViewBehaviour, public IViewBehaviour {
public:
    ViewBehaviourLinkType LinkType() const override { return _linkType; }
    void SetLinkType(ViewBehaviourLinkType type) override { _linkType = type; }
    ViewBehaviourParentType ParentType() const override { return _parentType; }
    void SetParentType(ViewBehaviourParentType type) override { _parentType = type; }

    // Links to the controller of the first root object of this scene that has one; false when none has.
    bool FindAndLinkToScreenController();

    template <class V>
    void Fields(V& v) {
        v("LinkType", _linkType);
        v("ParentType", _parentType);
    }

protected:
    void Awake() override;

private:
    ViewBehaviourLinkType _linkType = ViewBehaviourLinkType::Dynamic;
    ViewBehaviourParentType _parentType = ViewBehaviourParentType::Immediate;
};

} // namespace quarnis
