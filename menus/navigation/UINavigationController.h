#pragma once
// The main-menu navigation bar: a view of buttons, each leading to a screen. A tap changes to the
// button's screen and highlights it at once; the button of the screen shown does nothing. The UI hub
// slides the bar in and out, locks its buttons and asks it to highlight the current screen's button.

#include "menus/navigation/NavigationButtonRecord.h"
#include "menus/navigation/UINavigationButton.h"

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/game/ScreenIDs.h"
#include "view/hub/INavigationBar.h"

#include <vector>

namespace quarnis {

class ScreenManager;

class UINavigationController : public ParentViewBehaviour, public INavigationBar {
public:
    // Designer settings, in the bar's order.
    std::vector<NavigationButtonRecord> buttonRecords;

    // The button of the first record for the screen; none for a screen without one.
    UINavigationButton* GetRecordForScreen(ScreenID screen) override;
    // The first record of the button; none when it has none.
    const NavigationButtonRecord* GetRecordForButton(const UINavigationButton* button) const;
    // Highlights the buttons of the screen service's current screen and no other; on a screen without
    // a record (or without a service) the previous highlight stays.
    void UpdateSelection() override;
    void OnButtonClicked(UINavigationButton* button);

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("buttonRecords", buttonRecords);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ScreensReady(ScreenManager*) { UpdateSelection(); }
};

} // namespace quarnis
