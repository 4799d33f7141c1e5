#pragma once
// The behaviour-tree component: one root task, ticked once per frame in the Update pass while the
// component is enabled and its object active.
//  - The tasks' load steps run once, at the tree's first enable with a root, or at its first tick after
//    a root was set in code (so that a tree can be built after it is added); the root starts at its
//    first tick.
//  - Disabling, deactivating or destroying ends every running task with its end step, deepest first,
//    and stops the tasks' routines; enabling again starts from the root without loading again.
//  - With restartWhenComplete the root starts again in the tick after it ends.
// Within a tick a finished child hands over to the next one at once; a decorator that runs its child
// again does so from the next tick. Conditional aborts: ConditionalAborts.h. A steady tick allocates
// nothing.

#include "engine/core/ScriptBehaviour.h"
#include "platform/behaviour/ConditionalAborts.h"
#include "platform/behaviour/SharedOf.h"
#include "platform/behaviour/SharedVariable.h"
#include "platform/behaviour/Task.h"
#include "platform/behaviour/TaskStatus.h"
#include "platform/behaviour/VariableScope.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::behaviour {

class Composite;
class Decorator;
class ParentTask;

class BehaviourTree : public engine::ScriptBehaviour {
public:
    BehaviourTree() = default;
    ~BehaviourTree() override;

    // Ends a running tree first; the new root is loaded at the next enable or tick.
    void SetRoot(std::unique_ptr<Task> root);
    template <class T, class... Args>
    T& SetRoot(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& root = *made;
        SetRoot(std::unique_ptr<Task>(std::move(made)));
        return root;
    }
    Task* Root() const { return _root.get(); }

    bool RestartWhenComplete() const { return _restartWhenComplete; }
    void SetRestartWhenComplete(bool restart) { _restartWhenComplete = restart; }
    // Running while the root runs; else the root's last result (Inactive before it first ran).
    TaskStatus ExecutionStatus() const;
    bool Loaded() const { return _loaded; }

    // Variables: named, the names unique; adding one without a name or under a taken name throws
    // std::invalid_argument.
    void AddVariable(std::shared_ptr<SharedVariable> variable);
    const std::vector<std::shared_ptr<SharedVariable>>& Variables() const { return _variables; }
    std::shared_ptr<SharedVariable> FindVariable(std::string_view name) const;
    // The variable of that name holding a T, or null (also when it holds another type).
    template <class T>
    std::shared_ptr<VariableOf<T>> GetVariable(std::string_view name) const {
        return std::dynamic_pointer_cast<VariableOf<T>>(FindVariable(name));
    }
    // Sets the variable's value, adding the variable when there is none; throws std::invalid_argument
    // when it holds another type.
    template <class T>
    void SetVariableValue(std::string_view name, T value) {
        std::shared_ptr<SharedVariable> found = FindVariable(name);
        if (!found) {
            auto made = std::make_shared<VariableOf<T>>(std::move(value));
            made->SetName(std::string(name));
            _variables.push_back(std::move(made));
            return;
        }
        auto typed = std::dynamic_pointer_cast<VariableOf<T>>(found);
        if (!typed) throw std::invalid_argument("variable '" + std::string(name) + "' holds another type");
        typed->SetValue(std::move(value));
    }
    // Binds a field to the variable of that name; throws std::invalid_argument when there is none of
    // the field's type.
    template <class T>
    void Bind(SharedOf<T>& field, std::string_view name) const {
        auto typed = GetVariable<T>(name);
        if (!typed) throw std::invalid_argument("no variable '" + std::string(name) + "' of the field's type");
        field.Bind(std::move(typed));
    }

    template <class V>
    void Fields(V& v) {
        v("restartWhenComplete", _restartWhenComplete);
        v("variables", _variables);
        if constexpr (engine::ReadsData<V>) CheckVariables(v);
        VariableScope scope(_variables);
        v("root", _root);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend class ConditionalAborts;

    template <class V>
    void CheckVariables(V& v) {
        for (std::size_t i = 0; i < _variables.size(); ++i) {
            const std::string problem = VariableProblem(i);
            if (!problem.empty()) engine::RefuseData(v, "variables[" + std::to_string(i) + "]", problem);
        }
    }
    // Why the variable at `index` is refused (null, unnamed, a name taken before it), or "".
    std::string VariableProblem(std::size_t index) const;

    void Load();
    void Tick();
    // Ends the root and everything running under it; `Inactive` marks them stopped.
    void StopAll();

    // One tick of a running task: Running, or its result once it has ended.
    TaskStatus Run(Task& task);
    TaskStatus RunComposite(Composite& composite);
    TaskStatus RunParallel(Composite& composite);
    TaskStatus RunDecorator(Decorator& decorator);
    // Starts a task; false when its start step threw (it has then ended with Failure).
    bool Start(Task& task);
    // Ends the task's running children (deepest first), then the task; returns the result.
    TaskStatus End(Task& task, TaskStatus result);
    void EndChildren(Task& task);
    void Abort(const ConditionalAborts::Abort& abort);
    // The update step of a conditional that is not running; Failure when it threw.
    TaskStatus Reevaluate(Task& conditional);
    // Runs one hook of a task's; false (the exception logged) when it threw.
    template <class F>
    bool Guarded(const Task& task, const char* step, F&& call);
    void Number(Task& task, ParentTask* parent, int indexInParent, int& next);

    // Logs a failure of a task's step with the tree's object and the task's name.
    void Report(const Task& task, const char* step, const std::string& problem) const;

    std::unique_ptr<Task> _root;
    std::vector<std::shared_ptr<SharedVariable>> _variables;
    bool _restartWhenComplete = false;
    bool _loaded = false;
    // The root ended and waits for a restart (or for nothing).
    bool _completed = false;
    bool _ticking = false;
    // Counts stops, so that a tick learns that a task stopped the tree under it.
    unsigned _stops = 0;
    ConditionalAborts _aborts;
};

} // namespace platform::behaviour
