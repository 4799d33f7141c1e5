#pragma once
// Runs the marked layout groups once a frame, after the late step and before the root canvases are
// laid out and recorded: the input passes deepest groups first, so that a group reads the sizes of
// the groups it holds, then the set passes outermost first. Groups marked while the run places
// children are run again in the same frame, a few rounds at most. With nothing marked a frame lays
// out nothing and allocates nothing. A content size fitter on a group's object sizes it in the set
// passes, just before the group places its children.

#include <cstddef>
#include <vector>

namespace engine {

class LayoutGroup;
class RectTransform;

class LayoutRebuilder {
public:
    static void Mark(LayoutGroup* group);
    static void Unmark(LayoutGroup* group);
    // Runs every marked group now; called by the frame.
    static void RunMarked();
    // Lays out every active and enabled group at and under `root` now, marked or not; the marks of
    // those groups are cleared. Allocates nothing once it has seen as many groups.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // How many group rebuilds ran since the program started.
    static std::size_t RebuildCount();

private:
    template <class Set>
    static void Placing(LayoutGroup* group, Set set);
    // The four passes over groups sorted deepest first.
    static void RunPasses(std::vector<LayoutGroup*>& batch);
};

} // namespace engine
