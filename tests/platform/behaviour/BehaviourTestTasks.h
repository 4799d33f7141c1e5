#pragma once
// Tasks for the behaviour-tree tests. Each writes its steps into one shared log ("A start",
// "A update", "A end"), so a test compares the log with a table. Results are scripted: per update
// since the task started (LoggedAction) or per tree tick (LoggedConditional, which answers the same
// when it is ticked again by an abort). Tick() is the test's tick counter, from 1.

#include "engine/core/ScriptBehaviour.h"
#include "platform/behaviour/Action.h"
#include "platform/behaviour/Composite.h"
#include "platform/behaviour/Conditional.h"
#include "platform/behaviour/Decorator.h"
#include "platform/behaviour/SharedTypes.h"
#include "platform/behaviour/TaskStatus.h"

#include <string>
#include <vector>

namespace behaviour_test {

using platform::behaviour::TaskStatus;
constexpr TaskStatus S = TaskStatus::Success;
constexpr TaskStatus F = TaskStatus::Failure;
constexpr TaskStatus R = TaskStatus::Running;

std::vector<std::string>& Log();
int& Tick();
void Write(const std::string& name, const char* step);

// A script's entry for a step count: the last entry repeats; an empty script answers Success.
TaskStatus Scripted(const std::vector<TaskStatus>& script, int at);

class LoggedAction : public platform::behaviour::Action {
public:
    LoggedAction() = default;
    LoggedAction(std::string name, std::vector<TaskStatus> results);

    void OnLoad() override { Write(DisplayName(), "load"); }
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnEnd() override { Write(DisplayName(), "end"); }

    template <class V>
    void Fields(V& v) {
        Action::Fields(v);
        v("results", _results);
    }

private:
    std::vector<TaskStatus> _results;
    int _updates = 0;
};

class LoggedConditional : public platform::behaviour::Conditional {
public:
    LoggedConditional() = default;
    // byTick[i] is the answer in tick i + 1.
    LoggedConditional(std::string name, std::vector<TaskStatus> byTick);

    void OnStart() override { Write(DisplayName(), "start"); }
    TaskStatus OnUpdate() override;
    void OnEnd() override { Write(DisplayName(), "end"); }

    template <class V>
    void Fields(V& v) {
        Conditional::Fields(v);
        v("byTick", _byTick);
    }

private:
    std::vector<TaskStatus> _byTick;
};

// Names the children listed in `order`, one after another, and logs what it is told.
class ListedComposite : public platform::behaviour::Composite {
public:
    ListedComposite() = default;
    explicit ListedComposite(std::vector<int> order) : _order(std::move(order)) {}

    void OnStart() override;
    void OnEnd() override { Write(DisplayName(), "end"); }
    int CurrentChildIndex() override { return _order[static_cast<std::size_t>(_position)]; }
    bool CanExecute() override { return _position < static_cast<int>(_order.size()); }
    void OnChildExecuted(int childIndex, TaskStatus status) override;
    void OnConditionalAbort(int childIndex) override;

    template <class V>
    void Fields(V& v) {
        Composite::Fields(v);
        v("order", _order);
    }

private:
    std::vector<int> _order;
    int _position = 0;
};

// Stock composites that also log the aborts they are told of ("Sel abort 0").
template <class Base>
class AbortLogged : public Base {
public:
    void OnConditionalAbort(int childIndex) override {
        Write(this->DisplayName(), ("abort " + std::to_string(childIndex)).c_str());
        Base::OnConditionalAbort(childIndex);
    }
};

// A decorator whose gate is a switch the test sets.
class SwitchGate : public platform::behaviour::Decorator {
public:
    bool open = true;
    void OnStart() override { Write(DisplayName(), "start"); }
    void OnEnd() override { Write(DisplayName(), "end"); }
    bool CanExecute() override { return open; }
};

// Reads and writes shared fields for the variable tests.
class SpeedReader : public platform::behaviour::Action {
public:
    platform::behaviour::SharedFloat speed;
    platform::behaviour::SharedSceneObject target;

    template <class V>
    void Fields(V& v) {
        Action::Fields(v);
        v("speed", speed);
        v("target", target);
    }
};

// Disables its own tree in its update step.
class DisablingAction : public platform::behaviour::Action {
public:
    void OnStart() override { Write(DisplayName(), "start"); }
    TaskStatus OnUpdate() override;
    void OnEnd() override { Write(DisplayName(), "end"); }
};

// A task whose chosen step throws.
class ThrowingAction : public platform::behaviour::Action {
public:
    explicit ThrowingAction(std::string step) : _step(std::move(step)) {}
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnEnd() override { Write(DisplayName(), "end"); }

private:
    std::string _step;
};

} // namespace behaviour_test
