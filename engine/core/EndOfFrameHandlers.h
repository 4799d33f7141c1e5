#pragma once
// Handlers called once at the end of every frame, after the routines waiting for the end of the
// frame, in the order they were added. A handler added during the pass first runs in the next frame;
// one removed before its turn is not called. An exception is logged and the other handlers still run.
// A handler put to sleep keeps its place in the order and is passed over until it is woken: an owner
// that has nothing to do most frames sleeps instead of being called to find that out.

#include <cstdint>
#include <functional>

namespace engine {

class Object;

class EndOfFrameHandlers {
public:
    using Id = std::uint64_t;
    // With an owner, the handler is skipped once the owner is destroyed. Returns an id for Remove.
    static Id Add(std::function<void()> handler, const Object* owner = nullptr);
    static bool Remove(Id id);
    // Returns false when no handler has the id. Woken during the pass, a handler later in the order
    // runs in this pass.
    static bool SetAsleep(Id id, bool asleep);
    static std::size_t Count();
    static void RunAll();
};

} // namespace engine
