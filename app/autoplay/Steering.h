#pragma once
// Where the scripted player's finger steers the character in a room, from what it sees on the floor:
// while enemies live it stands (the character shoots when the joystick is released) and steps away from
// every enemy closer than the keep-away distance; once no enemy lives it walks to the nearest active
// window trigger, and with none left to the exit when its door is open. Positions are on the floor's
// plane (x, y); a zero direction means the finger is lifted.

#include "engine/math/Vector2.h"

#include <optional>
#include <vector>

namespace quarnis::autoplay {

struct RoomSight {
    engine::Vector2 player;
    // The living enemies.
    std::vector<engine::Vector2> enemies;
    // The triggers that can be entered now.
    std::vector<engine::Vector2> activeTriggers;
    // The exit, when its door is open.
    std::optional<engine::Vector2> openExit;
};

class Steering {
public:
    static constexpr float KeepAwayDistance = 2.0f;

    // A unit direction, or zero to stand.
    static engine::Vector2 Steer(const RoomSight& sight);
};

} // namespace quarnis::autoplay
