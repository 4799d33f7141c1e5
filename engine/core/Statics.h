#pragma once
// Static state that must be reset between worlds. Every static that outlives a scene (registries,
// queues, caches) registers how it is reset; ResetAll puts them back as a fresh process would have them.
// World::Reset (engine/core/World.h) destroys every object first and then calls ResetAll.

#include <functional>
#include <string>

namespace engine {

class Statics {
public:
    // Registers a reset under a name. Idempotent per name: a second registration under the same name
    // replaces the reset function but keeps its place in the order.
    static void Register(std::string name, std::function<void()> reset);
    // Runs every registered reset in registration order. A reset that throws is logged; the others still run.
    static void ResetAll();
    static bool IsRegistered(const std::string& name);
};

} // namespace engine
