#pragma once
// One entry of the navigation bar: the screen a button leads to.

#include "menus/navigation/UINavigationButton.h"

#include "view/game/ScreenIDs.h"

#include "engine/core/Ref.h"

namespace quarnis {

struct NavigationButtonRecord {
    ScreenID screen = ScreenID::Unknown;
    engine::Ref<UINavigationButton> button;

    ScreenID Screen() const { return screen; }
    UINavigationButton* Button() const { return button.Get(); }

    template <class V>
    void Fields(V& v) {
        v("screen", screen);
        v("button", button);
    }
};

} // namespace quarnis
