/*
 * Reads the window and screen services and the scene afresh on each call and keeps nothing in
 * between, so an answer holds only for the moment it is asked. The visits first ask which screen
 * has settled and whether a window lies over it, then ask for a button, which they hand back to be
 * tapped.
 */
#include "app/autoplay/MenuScreens.h"

#include "menus/navigation/UINavigationButton.h"
#include "menus/navigation/UINavigationController.h"

#include "view/game/ScreenIDs.h"
#include "view/screens/ChangeScreenButton.h"
#include "view/screens/ScreenDetail.h"
#include "view/screens/ScreenManager.h"
#include "view/windows/WindowManager.h"
#include "view/windows/utilities/OpenWindowButton.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace quarnis::autoplay {

// Empty while a screen change runs: the visits then match no screen name and restart their settle
// times.
std::optional<std::string> MenuScreens::Shown() {
    const ScreenManager* screens = Service<ScreenManager>();
    if (screens == nullptr || screens->IsChanging() || screens->ActiveScreen() == nullptr) return std::nullopt;
    return screens->ActiveScreen()->ScreenName;
}

bool MenuScreens::AnyWindowOpen() {
    const WindowManager* windows = Service<WindowManager>();
    return windows != nullptr && !windows->OpenedWindows().empty();
}

// A button that is hidden or not interactable does not end the search: the next bar is tried, then
// the loose screen buttons. Those are compared by name, so a name without an enum ID can still be
// found there.
engine::Button* MenuScreens::ChangeTo(const std::string& screen) {
    // The navigation bar first: it leads to every menu screen.
    ScreenID id = ScreenID::Unknown;
    if (ScreenIDs::TryGetEnumID(screen, id))
        for (UINavigationController* bar : engine::SceneObject::FindObjectsOfType<UINavigationController>())
            if (const UINavigationButton* record = bar->GetRecordForScreen(id))
                if (engine::Button* button = record->button.Get();
                    button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable())
                    return button;
    for (ChangeScreenButton* change : engine::SceneObject::FindObjectsOfType<ChangeScreenButton>())
        if (change->_Screen == screen)
            if (engine::Button* button = change->Button();
                button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable())
                return button;
    return nullptr;
}

// The first usable match wins; buttons with no window definition are passed over.
engine::Button* MenuScreens::OpenWindow(const std::string& windowID) {
    for (OpenWindowButton* open : engine::SceneObject::FindObjectsOfType<OpenWindowButton>())
        if (open->WindowDefinition && open->WindowDefinition->ID == windowID)
            if (auto* button = open->GetSceneObject()->GetComponent<engine::Button>();
                button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable())
                return button;
    return nullptr;
}

} // namespace quarnis::autoplay
