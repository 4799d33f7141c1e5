#pragma once
// A one-shot promise that is either fulfilled with a value or failed with a message, for answers that
// can fail (the offer wall's credit query). The first settlement counts; later ones do nothing. A
// continuation handed in while pending runs at the settlement, in the order handed in; one handed in
// afterwards runs at once. A continuation whose target is gone is not called. Shared by
// std::shared_ptr. Main thread only.

#include "base/runtime/Delegate.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quarnis {

enum class FailablePromiseState { Pending = 0, Fulfilled = 1, Failed = 2 };

template <class T>
class FailablePromise {
public:
    using OnFulfilled = base::runtime::Delegate<void(const T&)>;
    using OnFailed = base::runtime::Delegate<void(const std::string&)>;

    FailablePromise() = default;
    FailablePromise(const FailablePromise&) = delete;
    FailablePromise& operator=(const FailablePromise&) = delete;

    // A promise that has failed already.
    static std::shared_ptr<FailablePromise> FailedWith(std::string message) {
        auto promise = std::make_shared<FailablePromise>();
        promise->Fail(std::move(message));
        return promise;
    }

    FailablePromiseState State() const { return _state; }
    bool IsPending() const { return _state == FailablePromiseState::Pending; }
    // The value once fulfilled; the message once failed.
    const std::optional<T>& Value() const { return _value; }
    const std::string& Error() const { return _error; }

    void Fulfil(T value) {
        if (!IsPending()) return;
        _value = std::move(value);
        _state = FailablePromiseState::Fulfilled;
        Settle();
    }
    void Fail(std::string message) {
        if (!IsPending()) return;
        _error = std::move(message);
        _state = FailablePromiseState::Failed;
        Settle();
    }

    // Either continuation may be empty.
    FailablePromise& Then(const OnFulfilled& onFulfilled, const OnFailed& onFailed = {}) {
        if (IsPending()) {
            _continuations.push_back({onFulfilled, onFailed});
        } else {
            Run({onFulfilled, onFailed});
        }
        return *this;
    }

private:
    struct Continuation {
        OnFulfilled onFulfilled;
        OnFailed onFailed;
    };

    void Run(const Continuation& continuation) const {
        if (_state == FailablePromiseState::Fulfilled) {
            if (continuation.onFulfilled && continuation.onFulfilled.IsTargetAlive()) continuation.onFulfilled(*_value);
        } else if (continuation.onFailed && continuation.onFailed.IsTargetAlive()) {
            continuation.onFailed(_error);
        }
    }
    void Settle() {
        std::vector<Continuation> pending;
        pending.swap(_continuations);
        for (const Continuation& continuation : pending) Run(continuation);
    }

    FailablePromiseState _state = FailablePromiseState::Pending;
    std::optional<T> _value;
    std::string _error;
    std::vector<Continuation> _continuations;
};

} // namespace quarnis
