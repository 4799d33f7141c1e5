#pragma once
// What every screen root adds to its view base: with link type Dynamic it links when created, with
// Manual the screen's setup links it when it sits on a root object. It always links to the controller
// of its own scene, so the parent type is stored only and it never relinks after a move.

#include "view/behaviours/ViewLinkSettingsOf.h"
#include "view/screens/BaseScreenController.h"

namespace quarnis {

template <class Base>
class ScreenRootOf : public ViewLinkSettingsOf<Base> {
public:
    ScreenRootOf() : ViewLinkSettingsOf<Base>(false) {}

    // Links to the controller of the first root object of this scene that has one; false when none has.
    bool FindAndLinkToScreenController() { return BaseScreenController::LinkToSceneController(this); }

protected:
    // The base's creation first (a parent links its own manual children there), then the link.
    void Awake() override {
        Base::Awake();
        if (this->IsDynamic()) FindAndLinkToScreenController();
    }
};

} // namespace quarnis
