/*
 * Moves between the play screen and the shop by the screen shown, with one timer serving both
 * stays. Leaving the shop marks the visit as done, and a run clears that mark.
 */
#include "app/autoplay/ShopVisit.h"

#include "app/autoplay/MenuScreens.h"

#include "engine/core/Time.h"

#include <optional>
#include <string>

namespace quarnis::autoplay {

engine::Button* ShopVisit::Next(bool mayStart) {
    const std::optional<std::string> screen = MenuScreens::Shown();
    const float now = engine::Time::UnscaledTime();
    if (!screen) {
        _since.reset();
        return nullptr;
    }
    if (*screen == "ShopScreen") {
        if (!_since) _since = now;
        if (now - *_since < LookTime || MenuScreens::AnyWindowOpen()) return nullptr;
        _done = true;
        return MenuScreens::ChangeTo("PlayScreen");
    }
    if (*screen != "PlayScreen") {
        // Away in a run: the next return visits again.
        if (*screen == "DungeonScreen") _done = false;
        _since.reset();
        return nullptr;
    }
    // Restarting the timer here makes the 2 seconds count from when `mayStart` turns true, not
    // from arrival.
    if (_done || !mayStart) {
        _since.reset();
        return nullptr;
    }
    if (!_since) _since = now;
    if (now - *_since < SettleTime || MenuScreens::AnyWindowOpen()) return nullptr;
    engine::Button* shop = MenuScreens::ChangeTo("ShopScreen");
    if (shop == nullptr) {
        _done = true;
        return nullptr;
    }
    ++_visits;
    // The shop's look time must start from its own arrival.
    _since.reset();
    return shop;
}

} // namespace quarnis::autoplay
