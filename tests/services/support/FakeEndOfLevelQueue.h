#pragma once
// The run service's end-of-run queue as its users see it: equal actions are kept once, and the test
// runs them when it lets the run end.

#include "services/records/IEndOfLevelQueue.h"

#include <algorithm>
#include <vector>

namespace quarnis::test {

class FakeEndOfLevelQueue : public IEndOfLevelQueue {
public:
    std::vector<Action> queued;
    void DoOnEndOfLevel(const Action& action) override {
        if (std::find(queued.begin(), queued.end(), action) == queued.end()) queued.push_back(action);
    }
    void RunAll() {
        std::vector<Action> running;
        running.swap(queued);
        for (const Action& action : running) action();
    }
};

} // namespace quarnis::test
