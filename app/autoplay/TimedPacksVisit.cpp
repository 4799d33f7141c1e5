/*
 * Waits out the settle time on the play screen, counted from when `mayStart` holds, then asks for
 * the packs' button a single time.
 */
#include "app/autoplay/TimedPacksVisit.h"

#include "app/autoplay/MenuScreens.h"

#include "engine/core/Time.h"

#include <optional>
#include <string>

namespace quarnis::autoplay {

engine::Button* TimedPacksVisit::Next(bool mayStart) {
    const std::optional<std::string> screen = MenuScreens::Shown();
    if (_done || !mayStart || screen != std::optional<std::string>("PlayScreen")) {
        _since.reset();
        return nullptr;
    }
    const float now = engine::Time::UnscaledTime();
    if (!_since) _since = now;
    if (now - *_since < SettleTime || MenuScreens::AnyWindowOpen()) return nullptr;
    // Set before the search, so a missing button ends the visit too.
    _done = true;
    return MenuScreens::OpenWindow("TimedPacks");
}

} // namespace quarnis::autoplay
