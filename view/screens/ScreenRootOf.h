#pragma once
// What every screen root adds to its view base: a link type (Dynamic links when created; Manual is
// linked by the screen's setup when it sits on a root object) and a parent type that is stored only,
// since a screen root always links to the controller of its own scene.

#include "view/behaviours/IViewBehaviour.h"
#include "view/behaviours/ViewBehaviourLinkType.h"
#include "view/behaviours/ViewBehaviourParentType.h"
#include "view/screens/BaseScreenController.h"

namespace quarnis {

template <class Base>
class ScreenRootOf : public Base, public IViewBehaviour {
public:
    ViewBehaviourLinkType LinkType() const override { return _linkType; }
    void SetLinkType(ViewBehaviourLinkType type) override { _linkType = type; }
    ViewBehaviourParentType ParentType() const override { return _parentType; }
    void SetParentType(ViewBehaviourParentType type) override { _parentType = type; }

    // Links to the controller of the first root object of this scene that has one; false when none has.
    bool FindAndLinkToScreenController() { return BaseScreenController::LinkToSceneController(this); }

    template <class V>
    void Fields(V& v) {
        Base::Fields(v);
        v("LinkType", _linkType);
        v("ParentType", _parentType);
    }

protected:
    // The base's creation first (a parent links its own manual children there), then the link.
    void Awake() override {
        Base::Awake();
        if (_linkType == ViewBehaviourLinkType::Dynamic) FindAndLinkToScreenController();
    }

private:
    ViewBehaviourLinkType _linkType = ViewBehaviourLinkType::Dynamic;
    ViewBehaviourParentType _parentType = ViewBehaviourParentType::Immediate;
};

} // namespace quarnis
