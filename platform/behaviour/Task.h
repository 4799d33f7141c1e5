#pragma once
// The base of every behaviour-tree task. A task has four steps, each optional:
//  - OnLoad: once, when its tree is first enabled with it (the tree's object has its components);
//  - OnStart: each time it begins to run;
//  - OnUpdate: each tick while it runs, answering Running, Success or Failure;
//  - OnEnd: when it stops running, because it finished or because it was aborted or stopped.
// An exception from a step is logged with the tree's object and the task's display name; the task then
// ends with Failure and the tree goes on.

#include "engine/assets/FieldKinds.h"
#include "engine/render/DataCheck.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "platform/behaviour/TaskStatus.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace platform::behaviour {

class BehaviourTree;
class ParentTask;

enum class TaskKind { Action, Conditional, Composite, Decorator };

class Task {
public:
    virtual ~Task() = default;

    virtual TaskKind Kind() const = 0;

    virtual void OnLoad() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnEnd() {}

    // The name given to the task in its tree.
    const std::string& DisplayName() const { return _displayName; }
    void SetDisplayName(std::string name) { _displayName = std::move(name); }

    // Null until the task is part of a loaded tree.
    BehaviourTree* Tree() const { return _tree; }
    engine::SceneObject* GetSceneObject() const;
    engine::Transform* GetTransform() const;
    ParentTask* Parent() const { return _parent; }

    bool IsRunning() const { return _running; }
    // Running while it runs; after it ends its result, or Inactive when it was aborted or stopped.
    TaskStatus Status() const { return _status; }

    // Routines of a task run on its tree's component and are stopped when the tree is disabled,
    // deactivated or destroyed. Without a tree nothing is started and the handle is empty.
    engine::RoutineHandle StartRoutine(engine::Routine routine);
    void StopRoutine(engine::RoutineHandle handle);

    template <class V>
    void Fields(V& v) {
        v("name", _displayName);
        if constexpr (engine::ReadsData<V>) {
            // Only composites and decorators have children; a list under any other task is refused here
            // rather than as an unknown field, so that the message says what is wrong.
            if (Kind() == TaskKind::Action || Kind() == TaskKind::Conditional) {
                v.Property(
                    "children", [] { return std::vector<std::unique_ptr<Task>>{}; },
                    [&v](const std::vector<std::unique_ptr<Task>>&) {
                        v.Fail("an action or conditional has no children");
                    });
            }
        }
    }

private:
    friend class BehaviourTree;
    friend class ConditionalAborts;

    std::string _displayName;
    BehaviourTree* _tree = nullptr;
    ParentTask* _parent = nullptr;
    int _indexInParent = -1;
    // Position in the tree in depth-first order; the task's subtree is [_index, _subtreeEnd).
    int _index = -1;
    int _subtreeEnd = -1;
    bool _running = false;
    TaskStatus _status = TaskStatus::Inactive;
};

} // namespace platform::behaviour
