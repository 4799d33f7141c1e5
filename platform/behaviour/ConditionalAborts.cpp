/*
 * Keeps one watch for each conditional directly under a composite that has an abort type, and
 * finds the first whose result has changed. Build fills two linked tables: the watches in
 * depth-first order and, for each task number, the position of its watch. Ended arms a watch and
 * Forget disarms it, so neither changes a table's size. Check asks Target whether an armed watch
 * is in reach, and only then has the tree tick the conditional again.
 */
#include "platform/behaviour/ConditionalAborts.h"

#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/Composite.h"

namespace platform::behaviour {

void ConditionalAborts::Build(Task& root, int taskCount) {
    Clear();
    _watchOfTask.assign(static_cast<std::size_t>(taskCount), -1);
    Collect(root);
}

void ConditionalAborts::Clear() {
    _watches.clear();
    _watchOfTask.clear();
}

void ConditionalAborts::Collect(Task& task) {
    if (task.Kind() != TaskKind::Composite && task.Kind() != TaskKind::Decorator) return;
    auto& parent = static_cast<ParentTask&>(task);
    const bool aborts =
        task.Kind() == TaskKind::Composite && static_cast<Composite&>(task).GetAbortType() != AbortType::None;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Task& child = parent.Child(i);
        if (aborts && child.Kind() == TaskKind::Conditional) {
            // Tasks must already be numbered from 0 to taskCount - 1, as the number is used as an
            // unchecked subscript.
            _watchOfTask[static_cast<std::size_t>(child._index)] = static_cast<int>(_watches.size());
            _watches.push_back(Watch{&child, static_cast<Composite*>(&task)});
        }
        Collect(child);
    }
}

void ConditionalAborts::Forget(int begin, int end) {
    for (Watch& watch : _watches) {
        const int index = watch.conditional->_index;
        if (index >= begin && index < end) watch.active = false;
    }
}

void ConditionalAborts::Ended(const Task& task, TaskStatus result) {
    if (task._index < 0 || static_cast<std::size_t>(task._index) >= _watchOfTask.size()) return;
    const int at = _watchOfTask[static_cast<std::size_t>(task._index)];
    if (at < 0) return;
    Watch& watch = _watches[static_cast<std::size_t>(at)];
    // A conditional ended with Inactive, as when the tree stops it, is disarmed here.
    watch.active = result == TaskStatus::Success || result == TaskStatus::Failure;
    watch.result = result;
}

bool ConditionalAborts::Target(const Watch& watch, Abort& target) {
    const Composite& owner = *watch.owner;
    const AbortType type = owner.GetAbortType();
    const int k = watch.conditional->_indexInParent;
    if (owner._running) {
        // For k = 1 the watch is in reach while child 2 runs, but not while child 0 or 1 does.
        if (owner.RunsInParallel() || owner._runningChild <= k) return false;
        target = {watch.owner, k};
        return true;
    }
    if (type != AbortType::LowerPriority && type != AbortType::Both) return false;
    const Task* holder = &owner;
    ParentTask* above = owner.Parent();
    // holder stays one step below above, so it ends as the direct child whose index can be
    // compared with _runningChild.
    while (above && !above->_running) {
        holder = above;
        above = above->Parent();
    }
    if (!above || above->Kind() != TaskKind::Composite) return false;
    auto* composite = static_cast<Composite*>(above);
    if (composite->RunsInParallel() || composite->_runningChild <= holder->_indexInParent) return false;
    target = {composite, holder->_indexInParent};
    return true;
}

bool ConditionalAborts::Check(BehaviourTree& tree, Abort& abort) {
    for (Watch& watch : _watches) {
        if (!watch.active) continue;
        Abort target;
        if (!Target(watch, target)) continue;
        const TaskStatus now = tree.Reevaluate(*watch.conditional);
        if (now == watch.result) continue;
        // Disarmed so that one change aborts once; Ended arms it again with the new result.
        watch.active = false;
        abort = target;
        return true;
    }
    return false;
}

} // namespace platform::behaviour
