/*
 * Passes a task's scene access and routine calls on to the tree it belongs to, lets a parent
 * collect its children, and registers the base kinds of task. The tree pointer divides a task's
 * life in two: while it is null the accessors answer null and children may be added; once it is
 * set the accessors reach the tree and AddChild throws.
 */
#include "platform/behaviour/Task.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/behaviour/Action.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/Composite.h"
#include "platform/behaviour/Conditional.h"
#include "platform/behaviour/Decorator.h"

namespace platform::behaviour {

engine::SceneObject* Task::GetSceneObject() const { return _tree ? _tree->GetSceneObject() : nullptr; }

engine::Transform* Task::GetTransform() const { return _tree ? _tree->GetTransform() : nullptr; }

engine::RoutineHandle Task::StartRoutine(engine::Routine routine) {
    if (!_tree) return {};
    return _tree->StartRoutine(std::move(routine));
}

void Task::StopRoutine(engine::RoutineHandle handle) {
    // Without a tree the call does nothing, which matches StartRoutine having handed out an empty
    // handle.
    if (_tree) _tree->StopRoutine(handle);
}

// Takes ownership of the child and returns a reference to it for further building. The checks come
// before the push, so a throw leaves the list of children as it was.
Task& ParentTask::AddChild(std::unique_ptr<Task> child) {
    if (!child) throw std::invalid_argument("a task's child cannot be null");
    if (Tree()) throw std::logic_error("children cannot be added to a task of a loaded tree");
    // The first child finds a count of 0 and passes; a second finds 1 and is refused.
    if (Kind() == TaskKind::Decorator && ChildCount() == 1) throw std::logic_error("a decorator has one child");
    _children.push_back(std::move(child));
    return *_children.back();
}

// The bases, so that data can name the game's tasks as kinds of them.
ENGINE_REGISTER_TYPE(Task, "Platform.Behaviour.Task", "Platform.Behaviour");
ENGINE_REGISTER_TYPE(Action, "Platform.Behaviour.Action", "Platform.Behaviour", Task);
ENGINE_REGISTER_TYPE(Conditional, "Platform.Behaviour.Conditional", "Platform.Behaviour", Task);
ENGINE_REGISTER_TYPE(ParentTask, "Platform.Behaviour.ParentTask", "Platform.Behaviour", Task);
ENGINE_REGISTER_TYPE(Composite, "Platform.Behaviour.Composite", "Platform.Behaviour", ParentTask);
ENGINE_REGISTER_TYPE(Decorator, "Platform.Behaviour.Decorator", "Platform.Behaviour", ParentTask);

} // namespace platform::behaviour
