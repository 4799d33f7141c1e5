#pragma once
// The main-menu navigation bar: a view whose buttons lead to the game's screens. The UI hub slides it
// in and out, locks its buttons and asks it to highlight the current screen's button.

#include "menus/navigation/UINavigationButton.h"

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/game/ScreenIDs.h"
#include "view/hub/INavigationBar.h"

#include "engine/core/Ref.h"

#include <vector>

namespace quarnis {

class UINavigationController : public ParentViewBehaviour, public INavigationBar {
public:
    // Designer settings.
    std::vector<engine::Ref<UINavigationButton>> buttons;

    // The first button for the screen; none for Unknown or a screen without one.
    UINavigationButton* GetRecordForScreen(ScreenID screen) override;
    // Highlights the button of the screen service's current screen and no other (none without a
    // service or on a screen that is not one of the game's).
    void UpdateSelection() override;

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("buttons", buttons);
    }
};

} // namespace quarnis
