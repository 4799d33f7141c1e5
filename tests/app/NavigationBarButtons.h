#pragma once
// The shipped navigation bar's button that leads to a screen, found as a player sees the bar.

#include "menus/navigation/UINavigationButton.h"
#include "menus/navigation/UINavigationController.h"

#include "view/game/ScreenIDs.h"

#include "engine/core/SceneObject.h"

#include <string>

namespace quarnis::test {

// The bar's button for the screen (also while the bar is hidden), or null.
inline UINavigationButton* BarButtonTo(const std::string& screen) {
    ScreenID id = ScreenID::Unknown;
    if (!ScreenIDs::TryGetEnumID(screen, id)) return nullptr;
    for (UINavigationController* bar : engine::SceneObject::FindObjectsOfType<UINavigationController>(true))
        if (UINavigationButton* button = bar->GetRecordForScreen(id)) return button;
    return nullptr;
}

} // namespace quarnis::test
