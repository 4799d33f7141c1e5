#pragma once
// A value read once from the remote configuration and kept for the rest of the run: a blank id, a
// read before the fetch has finished, a missing value or one that does not read as T gives the
// default function's value (T's default without one).

#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteDataValue.h"
#include "persistence/storage/TypeAllowList.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace quarnis {

template <class T>
class RemoteConfigField {
public:
    RemoteConfigField(std::string remoteId, std::function<T()> defaultValue, TypeAllowList allowed = {})
        : _remoteId(std::move(remoteId)), _defaultValue(std::move(defaultValue)), _allowed(std::move(allowed)) {}

    const T& Value() {
        if (!_value) _value = Compute();
        return *_value;
    }

private:
    T Default() const { return _defaultValue ? _defaultValue() : T{}; }

    // Before the fetch has finished nothing is queued: the late answer would be dropped anyway.
    T Compute() const {
        if (_remoteId.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return Default();
        if (!RemoteConfigFetcher::IsFetchFinished()) return Default();
        const RemoteDataValue value = RemoteConfigFetcher::GetValueImmediately(_remoteId);
        T typed{};
        if (value.HasValue() && value.TryGetTypedValue(typed, _allowed)) return typed;
        return Default();
    }

    std::string _remoteId;
    std::function<T()> _defaultValue;
    TypeAllowList _allowed;
    std::optional<T> _value;
};

} // namespace quarnis
