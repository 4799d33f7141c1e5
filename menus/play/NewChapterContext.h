#pragma once
// What the new chapter window celebrates: the world just reached.

#include <memory>

namespace quarnis {

class GameWorld;

struct NewChapterContext {
    explicit NewChapterContext(std::shared_ptr<GameWorld> newChapter) : NewChapter(std::move(newChapter)) {}

    std::shared_ptr<GameWorld> NewChapter;
};

} // namespace quarnis
