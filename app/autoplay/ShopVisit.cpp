#include "app/autoplay/ShopVisit.h"

#include "view/screens/ChangeScreenButton.h"
#include "view/screens/ScreenDetail.h"
#include "view/screens/ScreenManager.h"
#include "view/windows/WindowManager.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

#include <optional>
#include <string>

namespace quarnis::autoplay {

namespace {

// The screen shown and settled, if any.
std::optional<std::string> Shown() {
    const ScreenManager* screens = Service<ScreenManager>();
    if (screens == nullptr || screens->IsChanging() || screens->ActiveScreen() == nullptr) return std::nullopt;
    return screens->ActiveScreen()->ScreenName;
}

bool AnyWindowOpen() {
    const WindowManager* windows = Service<WindowManager>();
    return windows != nullptr && !windows->OpenedWindows().empty();
}

engine::Button* ChangeTo(const std::string& screen) {
    for (ChangeScreenButton* change : engine::SceneObject::FindObjectsOfType<ChangeScreenButton>())
        if (change->_Screen == screen)
            if (engine::Button* button = change->Button();
                button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable())
                return button;
    return nullptr;
}

} // namespace

engine::Button* ShopVisit::Next(bool mayStart) {
    const std::optional<std::string> screen = Shown();
    const float now = engine::Time::UnscaledTime();
    if (!screen) {
        _since.reset();
        return nullptr;
    }
    if (*screen == "ShopScreen") {
        if (!_since) _since = now;
        if (now - *_since < LookTime || AnyWindowOpen()) return nullptr;
        _done = true;
        return ChangeTo("PlayScreen");
    }
    if (*screen != "PlayScreen") {
        // Away in a run: the next return visits again.
        if (*screen == "DungeonScreen") _done = false;
        _since.reset();
        return nullptr;
    }
    if (_done || !mayStart) {
        _since.reset();
        return nullptr;
    }
    if (!_since) _since = now;
    if (now - *_since < SettleTime || AnyWindowOpen()) return nullptr;
    engine::Button* shop = ChangeTo("ShopScreen");
    if (shop == nullptr) {
        _done = true;
        return nullptr;
    }
    ++_visits;
    _since.reset();
    return shop;
}

} // namespace quarnis::autoplay
