#pragma once
// A navigation bar double for the UI hub's tests: a parent view with one recording button per screen
// it is given, counting the selection updates it is asked for.

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/game/ScreenIDs.h"
#include "view/hub/INavigationBar.h"
#include "view/hub/INavigationButton.h"

#include "engine/core/ScriptBehaviour.h"

#include <map>
#include <vector>

namespace quarnis::test {

class RecordingNavigationButton : public engine::ScriptBehaviour, public INavigationButton {
public:
    void SetButtonLockedOverlayActive(bool active) override { locks.push_back(active); }
    std::vector<bool> locks;
};

class FakeNavigationBar : public ParentViewBehaviour, public INavigationBar {
public:
    INavigationButton* GetRecordForScreen(ScreenID screen) override {
        const auto found = buttons.find(screen);
        return found != buttons.end() ? found->second : nullptr;
    }
    void UpdateSelection() override { ++selectionUpdates; }

    RecordingNavigationButton* AddButton(ScreenID screen) {
        auto* button = GetSceneObject()->AddComponent<RecordingNavigationButton>();
        buttons[screen] = button;
        return button;
    }

    std::map<ScreenID, RecordingNavigationButton*> buttons;
    int selectionUpdates = 0;
};

} // namespace quarnis::test
