#pragma once
// Runs the marked layout groups once a frame, after the late step and before the root canvases are
// laid out and recorded: the input passes deepest groups first, so that a group reads the sizes of
// the groups it holds, then the set passes outermost first. Groups marked while the run places
// children are run again in the same frame, a few rounds at most. With nothing marked a frame lays
// out nothing and allocates nothing.

#include <cstddef>

namespace engine {

class LayoutGroup;

class LayoutRebuilder {
public:
    static void Mark(LayoutGroup* group);
    static void Unmark(LayoutGroup* group);
    // Runs every marked group now; called by the frame.
    static void RunMarked();
    // How many group rebuilds ran since the program started.
    static std::size_t RebuildCount();

private:
    template <class Set>
    static void Placing(LayoutGroup* group, Set set);
};

} // namespace engine
