/*
 * Picks the chest slot to tap during a stay on the play screen. Next() is polled: it starts a
 * timer on arrival, lets it run for SettleTime, then hands out the button from FirstFilledSlot()
 * and marks the visit done. Seeing the dungeon screen clears that mark, while other screens only
 * reset the timer.
 */
#include "app/autoplay/ChestVisit.h"

#include "app/autoplay/MenuScreens.h"

#include "meta/timedchests/ChestSlotController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace quarnis::autoplay {

engine::Button* ChestVisit::FirstFilledSlot() {
    std::vector<ChestSlotController*> slots = engine::SceneObject::FindObjectsOfType<ChestSlotController>();
    std::stable_sort(slots.begin(), slots.end(), [](const ChestSlotController* a, const ChestSlotController* b) {
        return a->Position < b->Position;
    });
    for (ChestSlotController* slot : slots) {
        engine::Button* tap = slot->OpenExchange.Get();
        if (slot->OfferDefinition() && tap != nullptr && tap->IsActiveAndEnabled() && tap->IsInteractable()) return tap;
    }
    return nullptr;
}

engine::Button* ChestVisit::Next(bool mayStart) {
    const std::optional<std::string> screen = MenuScreens::Shown();
    const float now = engine::Time::UnscaledTime();
    if (!screen || *screen != "PlayScreen") {
        // Away in a run: the next return taps again.
        if (screen && *screen == "DungeonScreen") _done = false;
        _since.reset();
        return nullptr;
    }
    if (_done || !mayStart) {
        _since.reset();
        return nullptr;
    }
    engine::Button* tap = FirstFilledSlot();
    // Nothing to open: the stay goes on at once, so the other visits keep their pace.
    if (tap == nullptr) {
        _done = true;
        return nullptr;
    }
    if (!_since) _since = now;
    // Arriving at 10.0, the earliest tap is at 11.0. An open window delays the tap without
    // restarting the timer.
    if (now - *_since < SettleTime || MenuScreens::AnyWindowOpen()) return nullptr;
    // Marked before the caller taps, so the button is handed out once per visit and has to be used
    // then.
    _done = true;
    ++_visits;
    return tap;
}

} // namespace quarnis::autoplay
