#pragma once
// A boot of the shipped game stepped until its loader has loaded every manager, then a few frames
// more: a fixed count of frames breaks each time the load order gains a section.

#include "persistence/startup/Game.h"

#include "engine/backends/HeadlessDriver.h"

namespace quarnis::test {

// Steps until the game says it is loaded (at most `most` frames), then `after` more; whether it was.
inline bool BootUntilLoaded(engine::HeadlessDriver& driver, int after = 10, int most = 900) {
    // Captures nothing, and is taken off again either way, so no listener outlives the call.
    static bool loaded = false;
    loaded = false;
    const auto heard = base::signals::Signal<>::Callback::FromLambda([] { loaded = true; });
    Game::GameLoaded().AddListener(heard);
    for (int frame = 0; frame < most && !loaded; ++frame) driver.Step();
    Game::GameLoaded().RemoveListener(heard);
    if (!loaded) return false;
    driver.Run(after);
    return true;
}

} // namespace quarnis::test
