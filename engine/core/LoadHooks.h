#pragma once
// Static "once the code is loaded" hooks, registered beside their types:
//
//     ENGINE_LOAD_HOOK(SaveDataLoadHook) { ... }
//
// They run once per process, in registration order, after the first scene has loaded and before
// the first Start (the frame loop runs the pending ones at the top of its first frame; scene loading
// may run them earlier). World::Reset does not re-arm them: a reboot never runs them again.
// A name registered twice keeps its first hook. Put the hook in a source file the program links for
// other reasons (the type's own .cpp), or the linker may leave it out of a static library.

#include <string>

namespace engine {

class LoadHooks {
public:
    static bool Register(std::string name, void (*hook)());
    // Runs every hook that has not run yet. An exception is logged; the others still run.
    static void RunPending();
    static bool HasRun(const std::string& name);
};

} // namespace engine

#define ENGINE_LOAD_HOOK(name)                                                                                         \
    static void name##_Run();                                                                                          \
    [[maybe_unused]] static const bool name##_registered = ::engine::LoadHooks::Register(#name, &name##_Run);          \
    static void name##_Run()
