/*
 * Backs the scripted tasks with one log and one tick counter, both function-local statics that
 * outlive a single tree, so cases that share a process must reset them. Tasks append lines of name
 * and step through one writer and take their answers from a scripted list, indexed by updates
 * since the start or by the tick counter. The composite keeps a position in its index list, which
 * moves on when a child reports and back when an abort arrives.
 */
#include "tests/platform/behaviour/BehaviourTestTasks.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/behaviour/BehaviourTree.h"

#include <algorithm>
#include <stdexcept>

namespace behaviour_test {

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

int& Tick() {
    static int tick = 0;
    return tick;
}

void Write(const std::string& name, const char* step) { Log().push_back(name + " " + step); }

TaskStatus Scripted(const std::vector<TaskStatus>& script, int at) {
    // This check has to come first: for an empty script the upper bound below would be -1, under
    // the lower bound 0, which std::clamp does not allow.
    if (script.empty()) return S;
    return script[static_cast<std::size_t>(std::clamp(at, 0, static_cast<int>(script.size()) - 1))];
}

LoggedAction::LoggedAction(std::string name, std::vector<TaskStatus> results) : _results(std::move(results)) {
    SetDisplayName(std::move(name));
}

void LoggedAction::OnStart() {
    Write(DisplayName(), "start");
    // A task that is started again replays its script from the first entry.
    _updates = 0;
}

TaskStatus LoggedAction::OnUpdate() {
    Write(DisplayName(), "update");
    return Scripted(_results, _updates++);
}

LoggedConditional::LoggedConditional(std::string name, std::vector<TaskStatus> byTick) : _byTick(std::move(byTick)) {
    SetDisplayName(std::move(name));
}

TaskStatus LoggedConditional::OnUpdate() {
    // Ticks count from 1 and entries from 0, so {F, F, S} gives S in tick 3 (index 2).
    const TaskStatus status = Scripted(_byTick, Tick() - 1);
    Write(DisplayName(), status == S ? "update S" : "update F");
    return status;
}

void ListedComposite::OnStart() {
    Write(DisplayName(), "start");
    _position = 0;
}

void ListedComposite::OnChildExecuted(int childIndex, TaskStatus status) {
    Write(DisplayName(), (std::string("child ") + std::to_string(childIndex) + (status == S ? " S" : " F")).c_str());
    // The position moves on whatever the status, so a failing child does not end the composite.
    ++_position;
}

// Goes back to the first place in the list that holds the child: with {0, 1} at position 1, an
// abort for 0 sets position 0. An index that is not listed leaves the position alone.
void ListedComposite::OnConditionalAbort(int childIndex) {
    Write(DisplayName(), ("abort " + std::to_string(childIndex)).c_str());
    for (std::size_t i = 0; i < _order.size(); ++i) {
        if (_order[i] == childIndex) {
            _position = static_cast<int>(i);
            return;
        }
    }
}

void ThrowingAction::OnStart() {
    Write(DisplayName(), "start");
    // The line is logged before the throw, so the log shows the step even when it fails.
    if (_step == "start") throw std::runtime_error("boom at start");
}

TaskStatus ThrowingAction::OnUpdate() {
    Write(DisplayName(), "update");
    if (_step == "update") throw std::runtime_error("boom at update");
    return R;
}

TaskStatus DisablingAction::OnUpdate() {
    Write(DisplayName(), "update");
    Tree()->SetEnabled(false);
    return S;
}

ENGINE_REGISTER_TYPE(LoggedAction, "Tests.Behaviour.LoggedAction", "Tests", platform::behaviour::Action);
ENGINE_REGISTER_TYPE(LoggedConditional, "Tests.Behaviour.LoggedConditional", "Tests", platform::behaviour::Conditional);
ENGINE_REGISTER_TYPE(ListedComposite, "Tests.Behaviour.ListedComposite", "Tests", platform::behaviour::Composite);
ENGINE_REGISTER_TYPE(SwitchGate, "Tests.Behaviour.SwitchGate", "Tests", platform::behaviour::Decorator);
ENGINE_REGISTER_TYPE(SpeedReader, "Tests.Behaviour.SpeedReader", "Tests", platform::behaviour::Action);

} // namespace behaviour_test
