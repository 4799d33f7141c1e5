#pragma once
// One entry of the chapter carousel: a world, or none for the placeholder after the last world.

#include <memory>

namespace quarnis {

class GameWorld;

struct ChapterItemData {
    std::shared_ptr<GameWorld> World;

    bool HasWorld() const { return World != nullptr; }
};

} // namespace quarnis
