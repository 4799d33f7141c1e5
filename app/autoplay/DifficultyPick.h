#pragma once
// The scripted player's choice of difficulty, a player option: before it presses Play it taps the play
// screen's Normal/Hard switch until the wanted difficulty is chosen, which makes the next run that
// difficulty's world. Without a wish, or while the switch is hidden (hard mode still locked), there is
// nothing to pick.

#include "runs/worlds/WorldDifficultySetting.h"

#include <optional>

namespace quarnis::autoplay {

class Finger;

class DifficultyPick {
public:
    DifficultyPick() = default;
    explicit DifficultyPick(std::optional<WorldDifficultySetting> wanted) : _wanted(wanted) {}

    // Whether Play may be pressed: the wanted difficulty is chosen. Otherwise it taps the switch when
    // the finger is free.
    bool Ready(Finger& finger);
    int Taps() const { return _taps; }

private:
    std::optional<WorldDifficultySetting> _wanted;
    int _taps = 0;
};

} // namespace quarnis::autoplay
