#pragma once
// A view component whose switching can be turned off: with IgnoreViewVisibility the driven component
// is left as it is, shown or hidden.

#include "view/views/ViewComponentBehaviourOf.h"

namespace quarnis {

template <class T>
class IgnorableViewComponentBehaviourOf : public ViewComponentBehaviourOf<T> {
public:
    bool IgnoreViewVisibility = false;

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("IgnoreViewVisibility", IgnoreViewVisibility);
    }

protected:
    IgnorableViewComponentBehaviourOf() = default;

    void Switch(T& component, bool shown) override {
        if (!IgnoreViewVisibility) component.SetEnabled(shown);
    }
};

} // namespace quarnis
