#pragma once
// The conditional aborts of one tree. The rules:
//  1. A conditional that is a direct child, at index k, of a composite C whose abort type is not None
//     is watched from the moment it ends with Success or Failure, with that result.
//  2. It is ticked again (its update step alone) while:
//     - Self or Both: C runs, and the child it runs has an index above k;
//     - Lower Priority or Both: the same, and after C has ended: the nearest running ancestor P of C
//       is a sequential composite running a child with an index above that of its child holding C.
//     A parallel composite or a decorator as that nearest running task watches nothing.
//  3. Watched conditionals are ticked at the start of each tick, before the running tasks, in
//     depth-first order. The first whose result differs from the one it is watched with aborts: the
//     running children of the composite it was ticked for (C, or P) end, deepest first; that composite
//     is told OnConditionalAbort with the index of its child holding the conditional, then the tick
//     runs the tree as usual, so that the composite's next child (normally that one) starts at once.
//     No other conditional is ticked in that tick.
//  4. A watch is forgotten when its conditional or any task above it starts, and when the tree stops.
// Storage is sized when the tree loads; ticking allocates nothing.

#include "platform/behaviour/TaskStatus.h"

#include <vector>

namespace platform::behaviour {

class BehaviourTree;
class Composite;
class Task;

class ConditionalAborts {
public:
    struct Abort {
        Composite* composite = nullptr;
        int childIndex = -1;
    };

    // Finds the watchable conditionals of a numbered tree of `taskCount` tasks.
    void Build(Task& root, int taskCount);
    void Clear();
    // Forgets the watches of the tasks numbered [begin, end).
    void Forget(int begin, int end);
    // A task ended with a result; a watchable conditional is watched from now on.
    void Ended(const Task& task, TaskStatus result);
    // Ticks the watched conditionals that the rules reach; true, with the abort, on the first change.
    bool Check(BehaviourTree& tree, Abort& abort);

private:
    struct Watch {
        Task* conditional = nullptr;
        Composite* owner = nullptr;
        bool active = false;
        TaskStatus result = TaskStatus::Inactive;
    };
    void Collect(Task& task);
    // The composite whose running branch the watch may abort now, with its child index; false when none.
    static bool Target(const Watch& watch, Abort& target);

    std::vector<Watch> _watches;
    // For each task number, its watch's position or -1.
    std::vector<int> _watchOfTask;
};

} // namespace platform::behaviour
