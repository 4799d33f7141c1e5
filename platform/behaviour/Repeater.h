#pragma once
// Runs its child `count` times, or for ever with `repeatForever`; with `endOnFailure` it stops at the
// child's first failure. Its result is the child's last result. Each repeat starts in the next tick.

#include "platform/behaviour/Decorator.h"
#include "platform/behaviour/SharedTypes.h"

namespace platform::behaviour {

class Repeater : public Decorator {
public:
    SharedInt count{1};
    SharedBool repeatForever{false};
    SharedBool endOnFailure{false};

    void OnStart() override { _runs = 0; }
    void OnChildExecuted(TaskStatus status) override {
        ++_runs;
        _last = status;
    }
    bool RunChildAgain() override {
        if (endOnFailure.Value() && _last == TaskStatus::Failure) return false;
        return repeatForever.Value() || _runs < count.Value();
    }

    template <class V>
    void Fields(V& v) {
        Decorator::Fields(v);
        v("count", count);
        v("repeatForever", repeatForever);
        v("endOnFailure", endOnFailure);
    }

private:
    int _runs = 0;
    TaskStatus _last = TaskStatus::Inactive;
};

} // namespace platform::behaviour
