#include "persistence/storage/LoadingUtility.h"

#include "persistence/storage/ADataStorage.h"

#include "engine/core/Statics.h"

#include <deque>
#include <mutex>

namespace quarnis {

namespace {

struct State {
    std::mutex mutex;
    int running = 0;
    std::deque<LoadingUtility::Action> queue;
};

State& S() {
    static State* state = [] {
        engine::Statics::Register("quarnis.LoadingUtility", [] {
            std::lock_guard lock(S().mutex);
            S().running = 0;
            S().queue.clear();
        });
        return new State();
    }();
    return *state;
}

void Count(int change) {
    std::lock_guard lock(S().mutex);
    S().running += change;
}

// A refused start changes nothing but the counter; the queue moves on so that it cannot stall.
void Started(bool accepted) {
    if (accepted) return;
    Count(-1);
    LoadingUtility::ProceedWithQueue();
}

void Finish(ADataStorage* storage, const LoadingUtility::FinishedCallback& callback) {
    if (callback) callback(storage);
    LoadingUtility::ProceedWithQueue();
}

// Continues the load's operation, still counted, so that no queued action can start in between.
void SaveDefaults(ADataStorage* storage, const LoadingUtility::FinishedCallback& callback) {
    auto saved = [storage, callback](ISavableObject*) {
        Count(-1);
        Finish(storage, callback);
    };
    if (!storage->SaveAsync(ISavableObject::Callback::FromLambda(std::move(saved)))) Started(false);
}

} // namespace

void LoadingUtility::Load(ADataStorage* storage, const FinishedCallback& callbackOnFinished) {
    if (storage == nullptr) return;
    auto load = [storage, callbackOnFinished] {
        Count(+1);
        auto loaded = [storage, callbackOnFinished](ISavableObject*) {
            if (storage->SaveFileExists()) {
                Count(-1);
                Finish(storage, callbackOnFinished);
            } else {
                SaveDefaults(storage, callbackOnFinished);
            }
        };
        Started(storage->LoadAsync(ISavableObject::Callback::FromLambda(std::move(loaded))));
    };
    StartOrEnqueueAction(Action::FromLambda(std::move(load)));
}

int LoadingUtility::NumProcessesRunning() {
    std::lock_guard lock(S().mutex);
    return S().running;
}

void LoadingUtility::StartOrEnqueueAction(const Action& action) {
    if (!action) return;
    {
        std::lock_guard lock(S().mutex);
        if (S().running > 0) {
            S().queue.push_back(action);
            return;
        }
    }
    action();
}

void LoadingUtility::ProceedWithQueue() {
    Action next;
    {
        std::lock_guard lock(S().mutex);
        if (S().queue.empty()) return;
        next = S().queue.front();
        S().queue.pop_front();
    }
    next();
}

} // namespace quarnis
