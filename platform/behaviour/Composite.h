#pragma once
// A task that runs its children one after another (or all at once, RunsInParallel). The tree asks it
// which child runs next (CurrentChildIndex) and whether another child may run (CanExecute), and tells
// it each child's result, its own start and end (OnStart, OnEnd) and conditional aborts. A composite
// may name its children in any order and the same child more than once.
//
// Its result is Result(the last child's result), which is that result unless a composite decides
// otherwise; when no child ran the last result is Inactive, which the default reads as Failure.

#include "platform/behaviour/AbortType.h"
#include "platform/behaviour/ParentTask.h"

namespace platform::behaviour {

class Composite : public ParentTask {
public:
    TaskKind Kind() const final { return TaskKind::Composite; }

    virtual int CurrentChildIndex() { return 0; }
    virtual bool CanExecute() { return false; }
    virtual void OnChildExecuted(int childIndex, TaskStatus status) {
        (void)childIndex;
        (void)status;
    }
    // A conditional under the child at `childIndex` changed its result: the running branch has been
    // ended and execution resumes at that child (the next CurrentChildIndex should name it).
    virtual void OnConditionalAbort(int childIndex) { (void)childIndex; }
    virtual TaskStatus Result(TaskStatus lastChildStatus) {
        return lastChildStatus == TaskStatus::Inactive ? TaskStatus::Failure : lastChildStatus;
    }
    // All children start together and tick in child order; after each child's result the tree asks
    // CanExecute, and a no ends the others.
    virtual bool RunsInParallel() const { return false; }

    AbortType GetAbortType() const { return _abortType; }
    void SetAbortType(AbortType type) { _abortType = type; }

    template <class V>
    void Fields(V& v) {
        ParentTask::Fields(v);
        v("abortType", _abortType);
    }

private:
    friend class BehaviourTree;
    friend class ConditionalAborts;

    AbortType _abortType = AbortType::None;
    // Run state: the child now running (sequential), the last child's result, whether the children of a
    // parallel run were started.
    int _runningChild = -1;
    TaskStatus _lastChildStatus = TaskStatus::Inactive;
    bool _childrenStarted = false;
};

} // namespace platform::behaviour
