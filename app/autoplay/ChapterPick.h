#pragma once
// The scripted player's choice of chapter, a test option: before it presses Play it drags the play
// screen's carousel with a finger until the wanted normal world is the centred card, which makes it the
// next run's world. Without a wish, or without a carousel, there is nothing to pick.

#include <optional>

namespace quarnis::autoplay {

class Finger;

class ChapterPick {
public:
    ChapterPick() = default;
    // The index among the normal worlds; none: the carousel is left as it is.
    explicit ChapterPick(std::optional<int> world) : _world(world) {}

    // Whether Play may be pressed: the wanted world is centred and the carousel at rest. Otherwise
    // it starts a drag towards it when the finger and the carousel are free.
    bool Ready(Finger& finger);
    int Drags() const { return _drags; }

private:
    std::optional<int> _world;
    int _drags = 0;
};

} // namespace quarnis::autoplay
