#pragma once
// What a finished path request calls: a plain function with a context, so that a request copies and
// allocates nothing. The path is valid during the call; claim it to keep it.

namespace platform::pathfinding {

class Path;

struct PathCallback {
    void (*function)(void* context, Path& path) = nullptr;
    void* context = nullptr;

    void operator()(Path& path) const {
        if (function) function(context, path);
    }
};

} // namespace platform::pathfinding
