#pragma once
// Handlers that join the frame at one of its phases (FramePhase.h). A handler is a plain function
// with a context pointer, so that running a phase copies and allocates nothing.
//
// Order within a phase: ascending `order`, then the order the handlers joined. A handler added while
// its phase runs first runs the next time the phase comes; one removed before its turn is not called.
// An exception from a handler is logged and the other handlers still run.
//
// Handlers belong to code, not to a world: a world reset keeps them, so an engine system or library
// may join once from a static initialiser. Code that joins for a while holds a Subscription, which
// leaves when it is destroyed.

#include "engine/core/FramePhase.h"

#include <cstddef>
#include <cstdint>

namespace engine {

class FramePhases {
public:
    using Handler = void (*)(void* context);
    using Id = std::uint64_t;

    // Leaves its phase when destroyed (or on Reset); movable, not copyable.
    class Subscription {
    public:
        Subscription() = default;
        explicit Subscription(Id id) : _id(id) {}
        Subscription(Subscription&& other) noexcept : _id(other._id) { other._id = 0; }
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { Reset(); }

        void Reset();
        Id GetId() const { return _id; }

    private:
        Id _id = 0;
    };

    // Joins a phase; returns an id for Remove. `handler` must not be null.
    static Id Add(FramePhase phase, Handler handler, void* context = nullptr, int order = 0);
    [[nodiscard]] static Subscription Join(FramePhase phase, Handler handler, void* context = nullptr, int order = 0) {
        return Subscription(Add(phase, handler, context, order));
    }
    // False when no handler has that id.
    static bool Remove(Id id);
    static std::size_t Count(FramePhase phase);

    // Runs the handlers of a phase; called by the frame loop.
    static void Run(FramePhase phase);
};

} // namespace engine
