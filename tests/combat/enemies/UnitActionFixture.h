#pragma once
// The world of the unit-action tests: an enemy brain's world (EnemyBrainFixture) with tasks that write
// their steps into one log, a conditional whose answer a test sets, and an action that performs from
// its start until told to stop.

#include "tests/combat/enemies/EnemyBrainFixture.h"

#include "combat/enemies/BaseUnitAction.h"

#include "platform/behaviour/Action.h"
#include "platform/behaviour/Conditional.h"
#include "platform/behaviour/TaskStatus.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {

using platform::behaviour::TaskStatus;

inline std::vector<std::string>& TaskLog() {
    static std::vector<std::string> log;
    return log;
}

// Answers its results in turn, the last one for ever after (Success without any).
class ScriptedAction : public platform::behaviour::Action {
public:
    ScriptedAction() = default;
    explicit ScriptedAction(std::string name, std::vector<TaskStatus> answers = {}) : results(std::move(answers)) {
        SetDisplayName(std::move(name));
    }
    void OnStart() override {
        TaskLog().push_back(DisplayName() + " start");
        _updates = 0;
    }
    TaskStatus OnUpdate() override {
        TaskLog().push_back(DisplayName() + " update");
        if (results.empty()) return TaskStatus::Success;
        const int at = std::min(_updates++, static_cast<int>(results.size()) - 1);
        return results[static_cast<std::size_t>(at)];
    }
    void OnEnd() override { TaskLog().push_back(DisplayName() + " end"); }

    std::vector<TaskStatus> results;

    template <class V>
    void Fields(V& v) {
        Action::Fields(v);
        v("results", results);
    }

private:
    int _updates = 0;
};

// Answers what `answer` points at.
class SwitchedConditional : public platform::behaviour::Conditional {
public:
    SwitchedConditional(std::string name, const TaskStatus* answer) : _answer(answer) {
        SetDisplayName(std::move(name));
    }
    TaskStatus OnUpdate() override {
        TaskLog().push_back(DisplayName() + " update");
        return *_answer;
    }

private:
    const TaskStatus* _answer;
};

// Performs from its start until it stops performing.
class PerformingAction : public BaseUnitAction {
public:
    void OnStart() override {
        BaseUnitAction::OnStart();
        _isPerforming = true;
    }
    void SetPerforming(bool performing) { _isPerforming = performing; }
};

class UnitActionFixture : public EnemyBrainFixture {
protected:
    UnitActionFixture() { TaskLog().clear(); }
    ~UnitActionFixture() override { TaskLog().clear(); }

    // The unit's tree with this root; it loads and starts at the next frame.
    template <class T, class... Args>
    T& Root(Args&&... args) {
        T& root = tree->SetRoot<T>(std::forward<Args>(args)...);
        root.SetDisplayName("Root");
        return root;
    }
    std::vector<std::string> TakeLog() { return std::exchange(TaskLog(), {}); }
};

} // namespace quarnis::test
