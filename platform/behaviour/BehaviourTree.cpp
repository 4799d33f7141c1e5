/*
 * Runs a tree of tasks, one Tick per update. Load numbers the tasks and builds the abort table;
 * Tick then starts the root or, if it is already running, first applies a conditional abort and
 * goes on. Run dispatches by task kind and recurses into children, and End closes a task together
 * with its running descendants. Task hooks go through Guarded, so an exception becomes a reported
 * failure. Hooks may stop the tree in mid-tick, which is why _running and the _stops counter are
 * checked again after calls.
 */
#include "platform/behaviour/BehaviourTree.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "platform/behaviour/Composite.h"
#include "platform/behaviour/Decorator.h"

#include <exception>

namespace platform::behaviour {

namespace {

// A composite that names children with instant results for ever would never end its tick: past this
// many children in one tick it yields and goes on in the next.
constexpr int kMaxChildRunsPerTick = 1024;

// Rethrows the exception being handled to learn its type, so it must be called from inside a catch
// block; with no active exception the bare throw would terminate the program.
std::string CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

} // namespace

BehaviourTree::~BehaviourTree() = default;

// Runs one hook and returns false if it threw, after logging task and step. An exception let
// through would leave Tick before it clears _ticking, and parents would not get to record the
// child's result.
template <class F>
bool BehaviourTree::Guarded(const Task& task, const char* step, F&& call) {
    try {
        call();
        return true;
    } catch (...) {
        Report(task, step, CurrentExceptionText());
        return false;
    }
}

void BehaviourTree::Report(const Task& task, const char* step, const std::string& problem) const {
    const engine::SceneObject* object = GetSceneObject();
    std::string message = "Behaviour tree of '";
    message += object ? object->Name() : std::string();
    message += "': task '";
    message += task.DisplayName();
    message += "' failed in its ";
    message += step;
    message += " step: ";
    message += problem;
    engine::Log::Error(message, object);
}

void BehaviourTree::SetRoot(std::unique_ptr<Task> root) {
    // Run holds references to tasks on the call stack during a tick, so destroying the tree then
    // would leave them dangling.
    if (_ticking) throw std::logic_error("a behaviour tree's root cannot be replaced while it ticks");
    // The old tasks get their OnEnd while they still exist. Conditionals ended here still report
    // to the abort table, so it is cleared afterwards. Resetting _loaded makes the next Load
    // number the new tree.
    StopAll();
    _aborts.Clear();
    _root = std::move(root);
    _loaded = false;
    _completed = false;
}

// After the root ends, its last result stays readable here until it starts again or is loaded
// anew.
TaskStatus BehaviourTree::ExecutionStatus() const { return _root ? _root->_status : TaskStatus::Inactive; }

// Null, unnamed and duplicate variables are refused with an exception before the list is touched.
void BehaviourTree::AddVariable(std::shared_ptr<SharedVariable> variable) {
    if (!variable) throw std::invalid_argument("a behaviour tree's variable cannot be null");
    if (variable->Name().empty()) throw std::invalid_argument("a behaviour tree's variable needs a name");
    if (FindVariable(variable->Name()))
        throw std::invalid_argument("the tree already has a variable '" + variable->Name() + "'");
    _variables.push_back(std::move(variable));
}

std::shared_ptr<SharedVariable> BehaviourTree::FindVariable(std::string_view name) const {
    for (const auto& variable : _variables) {
        if (variable && variable->Name() == name) return variable;
    }
    return nullptr;
}

// Returns an empty string when the entry is fine. Only earlier entries are compared, so of the
// names a, b, a the entry at index 2 is reported and the one at index 0 is not. The index must lie
// within the list.
std::string BehaviourTree::VariableProblem(std::size_t index) const {
    const auto& variable = _variables[index];
    if (!variable) return "a variable cannot be null";
    if (variable->Name().empty()) return "a variable needs a name";
    for (std::size_t i = 0; i < index; ++i) {
        if (_variables[i] && _variables[i]->Name() == variable->Name())
            return "a second variable named '" + variable->Name() + "'";
    }
    return {};
}

// Numbers in pre-order, so a task and its descendants fill the range from _index up to, but not
// including, _subtreeEnd. For a root with children A (holding B and C) and D: root 0 to 5, A 1 to
// 4, B 2 to 3, C 3 to 4, D 4 to 5. Start relies on this range to address a whole subtree.
void BehaviourTree::Number(Task& task, ParentTask* parent, int indexInParent, int& next) {
    task._tree = this;
    task._parent = parent;
    task._indexInParent = indexInParent;
    task._index = next++;
    task._running = false;
    task._status = TaskStatus::Inactive;
    if (task.Kind() == TaskKind::Composite || task.Kind() == TaskKind::Decorator) {
        auto& self = static_cast<ParentTask&>(task);
        for (int i = 0; i < self.ChildCount(); ++i) Number(self.Child(i), &self, i, next);
    }
    task._subtreeEnd = next;
}

namespace {
template <class F>
void EachTask(Task& task, F&& visit) {
    visit(task);
    if (task.Kind() == TaskKind::Composite || task.Kind() == TaskKind::Decorator) {
        auto& parent = static_cast<ParentTask&>(task);
        for (int i = 0; i < parent.ChildCount(); ++i) EachTask(parent.Child(i), visit);
    }
}
} // namespace

void BehaviourTree::Load() {
    if (!_root || _loaded) return;
    int count = 0;
    Number(*_root, nullptr, -1, count);
    _aborts.Build(*_root, count);
    // Set before the hooks run, so an OnLoad that leads back into Load returns at once. By then
    // the whole tree is numbered, and hooks can rely on parents and indices of other tasks.
    _loaded = true;
    EachTask(*_root, [this](Task& task) {
        // A decorator built in code without its child fails each time it runs; said once, here.
        if (task.Kind() == TaskKind::Decorator && static_cast<ParentTask&>(task).ChildCount() != 1)
            Report(task, "load", "a decorator needs exactly one child");
        Guarded(task, "load", [&] { task.OnLoad(); });
    });
}

void BehaviourTree::OnEnable() { Load(); }

void BehaviourTree::OnDisable() {
    StopAll();
    StopAllRoutines();
}

void BehaviourTree::Update() { Tick(); }

// Counts up even when nothing runs, because Tick compares _stops to notice a stop made from a
// hook. Clearing _completed lets the next tick start the root again, even without restart on
// completion.
void BehaviourTree::StopAll() {
    ++_stops;
    _completed = false;
    if (_root && _root->_running) End(*_root, TaskStatus::Inactive);
}

void BehaviourTree::Tick() {
    if (!_root) return;
    // Catches a root that was set after OnEnable; otherwise it returns at once.
    Load();
    _ticking = true;
    const unsigned stops = _stops;
    if (!_root->_running) {
        // A finished tree stays idle here until StopAll or SetRoot clears _completed.
        if (_completed && !_restartWhenComplete) {
            _ticking = false;
            return;
        }
        _completed = false;
        if (!Start(*_root)) {
            _completed = true;
            _ticking = false;
            return;
        }
    } else {
        ConditionalAborts::Abort abort;
        // Aborts are looked for only when the root was running before this tick. If the check
        // itself led to a stop, the abort found is dropped, since its composite has already been
        // ended.
        if (_aborts.Check(*this, abort) && stops == _stops) Abort(abort);
    }
    if (stops == _stops && _root->_running) {
        const TaskStatus status = Run(*_root);
        // A stop during Run also returns something other than Running, but it is no completion:
        // _completed stays false and the next tick starts afresh.
        if (status != TaskStatus::Running && stops == _stops) _completed = true;
    }
    _ticking = false;
}

// Returns false if OnStart threw. The task is marked running before the hook, so a StopAll made
// inside OnStart can end it properly. The abort table first forgets what it held for this subtree,
// so results of an earlier run do not carry over.
bool BehaviourTree::Start(Task& task) {
    _aborts.Forget(task._index, task._subtreeEnd);
    task._running = true;
    task._status = TaskStatus::Running;
    if (task.Kind() == TaskKind::Composite) {
        auto& composite = static_cast<Composite&>(task);
        composite._runningChild = -1;
        composite._lastChildStatus = TaskStatus::Inactive;
        composite._childrenStarted = false;
    }
    if (Guarded(task, "start", [&] { task.OnStart(); })) return true;
    // A task whose start failed still gets its OnEnd, unless the hook had already stopped it
    // before throwing.
    if (task._running) End(task, TaskStatus::Failure);
    return false;
}

// Ends direct children that run; deeper ones follow because End calls back here first. Leaves
// return at once. Resetting _runningChild makes the composite choose a child anew if it runs on.
void BehaviourTree::EndChildren(Task& task) {
    if (task.Kind() != TaskKind::Composite && task.Kind() != TaskKind::Decorator) return;
    auto& parent = static_cast<ParentTask&>(task);
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Task& child = parent.Child(i);
        if (child._running) End(child, TaskStatus::Inactive);
    }
    if (task.Kind() == TaskKind::Composite) static_cast<Composite&>(task)._runningChild = -1;
}

// Descendants end before their parent. _running is cleared before OnEnd, so a StopAll from that
// hook does not end the same task twice. An exception in OnEnd is logged but does not change the
// result.
TaskStatus BehaviourTree::End(Task& task, TaskStatus result) {
    EndChildren(task);
    task._running = false;
    task._status = result;
    Guarded(task, "end", [&] { task.OnEnd(); });
    if (task.Kind() == TaskKind::Conditional) _aborts.Ended(task, result);
    return result;
}

// Calls OnUpdate alone, without OnStart or OnEnd, and leaves the task's _running and _status
// untouched. A throw counts as Failure.
TaskStatus BehaviourTree::Reevaluate(Task& conditional) {
    TaskStatus status = TaskStatus::Failure;
    if (!Guarded(conditional, "update", [&] { status = conditional.OnUpdate(); })) return TaskStatus::Failure;
    return status;
}

// Ends the composite's children but keeps the composite itself running; its hook gets the child
// index to decide where to go on, which happens later in the same tick. If the hook throws, the
// composite ends as Failure and its parent picks that status up in RunComposite.
void BehaviourTree::Abort(const ConditionalAborts::Abort& abort) {
    Composite& composite = *abort.composite;
    EndChildren(composite);
    composite._lastChildStatus = TaskStatus::Inactive;
    if (!Guarded(composite, "conditional abort", [&] { composite.OnConditionalAbort(abort.childIndex); })) {
        End(composite, TaskStatus::Failure);
    }
}

// Expects a task that has been started. Parents go to their own runners; actions and conditionals
// leave the switch and get a single OnUpdate.
TaskStatus BehaviourTree::Run(Task& task) {
    switch (task.Kind()) {
    case TaskKind::Composite: {
        auto& composite = static_cast<Composite&>(task);
        return composite.RunsInParallel() ? RunParallel(composite) : RunComposite(composite);
    }
    case TaskKind::Decorator: return RunDecorator(static_cast<Decorator&>(task));
    case TaskKind::Action:
    case TaskKind::Conditional: break;
    }
    TaskStatus status = TaskStatus::Failure;
    if (!Guarded(task, "update", [&] { status = task.OnUpdate(); })) status = TaskStatus::Failure;
    if (!task._running) return TaskStatus::Inactive; // its update stopped the tree
    if (status == TaskStatus::Running) return status;
    // Inactive is no result: read as Failure.
    if (status != TaskStatus::Success) status = TaskStatus::Failure;
    return End(task, status);
}

// Loops over children within one tick until one returns Running or the composite ends, so three
// children with instant results can finish in the same tick. A _runningChild of -1 means that the
// next child must be chosen; any other value resumes the child left running by an earlier tick.
TaskStatus BehaviourTree::RunComposite(Composite& composite) {
    int runs = 0;
    for (;;) {
        int index = composite._runningChild;
        TaskStatus status = TaskStatus::Failure;
        if (index < 0) {
            // No child is running here, so _runningChild stays -1 and the next tick carries on
            // with the choice, its count back at 0.
            if (runs >= kMaxChildRunsPerTick) return TaskStatus::Running;
            bool may = false;
            if (!Guarded(composite, "can-execute", [&] { may = composite.CanExecute(); }))
                return End(composite, TaskStatus::Failure);
            if (!may) {
                TaskStatus result = TaskStatus::Failure;
                // _lastChildStatus is Inactive if no child has finished since the start or the
                // last abort. Anything but Success from Result becomes Failure.
                if (!Guarded(composite, "result", [&] { result = composite.Result(composite._lastChildStatus); }))
                    result = TaskStatus::Failure;
                if (result != TaskStatus::Success) result = TaskStatus::Failure;
                return End(composite, result);
            }
            if (!Guarded(composite, "child index", [&] { index = composite.CurrentChildIndex(); }))
                return End(composite, TaskStatus::Failure);
            // The index comes from the composite's own code, so it is checked before use: index 3
            // of 3 children is reported and fails the composite.
            if (index < 0 || index >= composite.ChildCount()) {
                Report(composite, "child index",
                       "child index " + std::to_string(index) + " of " + std::to_string(composite.ChildCount()) +
                           " children");
                return End(composite, TaskStatus::Failure);
            }
            ++runs;
            composite._runningChild = index;
            Task& child = composite.Child(index);
            status = Start(child) ? Run(child) : TaskStatus::Failure;
        } else {
            // A child ended from outside (a composite whose abort hook threw) hands over its result.
            Task& child = composite.Child(index);
            if (child._running) {
                status = Run(child);
            } else {
                status = child._status == TaskStatus::Success ? TaskStatus::Success : TaskStatus::Failure;
            }
        }
        // A hook below stopped this composite, and End has already run for it; ending it here
        // would call OnEnd twice.
        if (!composite._running) return TaskStatus::Inactive;
        if (status == TaskStatus::Running) return status;
        composite._runningChild = -1;
        composite._lastChildStatus = status;
        if (!Guarded(composite, "child result", [&] { composite.OnChildExecuted(index, status); }))
            return End(composite, TaskStatus::Failure);
    }
}

// The first pass starts the children in order; later passes update those still running, and a
// finished child is not started again. If CanExecute closes during the first pass, the children
// after that point are never started in this run, because _childrenStarted is already set.
TaskStatus BehaviourTree::RunParallel(Composite& composite) {
    const bool first = !composite._childrenStarted;
    composite._childrenStarted = true;
    for (int i = 0; i < composite.ChildCount(); ++i) {
        Task& child = composite.Child(i);
        TaskStatus status = TaskStatus::Failure;
        if (first) {
            status = Start(child) ? Run(child) : TaskStatus::Failure;
        } else if (child._running) {
            status = Run(child);
        } else {
            continue;
        }
        if (!composite._running) return TaskStatus::Inactive;
        if (status == TaskStatus::Running) continue;
        composite._lastChildStatus = status;
        bool may = false;
        if (!Guarded(composite, "child result", [&] { composite.OnChildExecuted(i, status); }) ||
            !Guarded(composite, "can-execute", [&] { may = composite.CanExecute(); })) {
            return End(composite, TaskStatus::Failure);
        }
        if (!may) break;
    }
    bool anyRunning = false;
    bool may = true;
    for (int i = 0; i < composite.ChildCount(); ++i) anyRunning = anyRunning || composite.Child(i)._running;
    // While children still run, the composite is asked once more whether to wait for them. A
    // refusal or a throw falls through to the result, and End then closes the remaining children
    // as Inactive.
    if (anyRunning && !Guarded(composite, "can-execute", [&] { may = composite.CanExecute(); })) may = false;
    if (anyRunning && may) return TaskStatus::Running;
    TaskStatus result = TaskStatus::Failure;
    if (!Guarded(composite, "result", [&] { result = composite.Result(composite._lastChildStatus); }))
        result = TaskStatus::Failure;
    if (result != TaskStatus::Success) result = TaskStatus::Failure;
    return End(composite, result);
}

TaskStatus BehaviourTree::RunDecorator(Decorator& decorator) {
    if (decorator.ChildCount() != 1) return End(decorator, TaskStatus::Failure);
    bool open = false;
    // Asked on every run, even with the child already under way: when the answer turns to no, the
    // running child is ended as Inactive and the decorator fails.
    if (!Guarded(decorator, "can-execute", [&] { open = decorator.CanExecute(); })) open = false;
    if (!decorator._running) return TaskStatus::Inactive;
    if (!open) return End(decorator, TaskStatus::Failure);
    Task& child = decorator.Child(0);
    TaskStatus status = child._running ? Run(child) : (Start(child) ? Run(child) : TaskStatus::Failure);
    if (!decorator._running) return TaskStatus::Inactive;
    if (status == TaskStatus::Running) return status;
    bool again = false;
    if (!Guarded(decorator, "child result", [&] {
            decorator.OnChildExecuted(status);
            again = decorator.RunChildAgain();
        })) {
        return End(decorator, TaskStatus::Failure);
    }
    // The child has ended, so the next tick starts it afresh. This gives at most one round per
    // tick: three rounds take at least three ticks, and a child with instant results cannot loop
    // for ever inside one.
    if (again) return TaskStatus::Running;
    TaskStatus result = status;
    // Decorate may turn the child's result into another; a throw or anything but Success ends as
    // Failure.
    if (!Guarded(decorator, "result", [&] { result = decorator.Decorate(status); })) result = TaskStatus::Failure;
    if (result != TaskStatus::Success) result = TaskStatus::Failure;
    return End(decorator, result);
}

ENGINE_REGISTER_TYPE(BehaviourTree, "Platform.Behaviour.BehaviourTree", "Platform.Behaviour", engine::ScriptBehaviour);

} // namespace platform::behaviour
