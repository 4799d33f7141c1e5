#include "app/autoplay/Steering.h"

namespace quarnis::autoplay {

namespace {

engine::Vector2 Towards(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 way = to - from;
    return way.Magnitude() > 0.0f ? way.Normalized() : engine::Vector2::Zero();
}

} // namespace

engine::Vector2 Steering::Steer(const RoomSight& sight) {
    if (!sight.enemies.empty()) {
        // Each close enemy pushes the character straight away from it; one standing on the character
        // pushes it down the screen, towards where the room's entrance is.
        engine::Vector2 away = engine::Vector2::Zero();
        bool close = false;
        for (const engine::Vector2 enemy : sight.enemies) {
            const engine::Vector2 from = sight.player - enemy;
            const float distance = from.Magnitude();
            if (distance >= KeepAwayDistance) continue;
            close = true;
            away = away + (distance > 0.0f ? from / distance : engine::Vector2::Down());
        }
        if (!close) return engine::Vector2::Zero();
        // Two enemies on opposite sides cancel out: the character then slips sideways between them.
        if (away.Magnitude() < 1e-4f) return engine::Vector2::Right();
        return away.Normalized();
    }
    if (!sight.activeTriggers.empty()) {
        engine::Vector2 nearest = sight.activeTriggers.front();
        for (const engine::Vector2 trigger : sight.activeTriggers)
            if ((trigger - sight.player).SqrMagnitude() < (nearest - sight.player).SqrMagnitude()) nearest = trigger;
        return Towards(sight.player, nearest);
    }
    if (sight.openExit) return Towards(sight.player, *sight.openExit);
    return engine::Vector2::Zero();
}

} // namespace quarnis::autoplay
