#pragma once
// A display that shares one data object with its elements (AModularDisplayElement). Linking new data
// tells the old data it is leaving (OnDataWillUnlink, SignalDataWillUnlink), then the new data
// (OnDataLinked, SignalLinkedDataChanged); linking what is linked already, or none over none, does
// nothing. Equality is by value: pointed-to values compare with their own ==, when they have one; a
// data type that cannot be none starts linked to its default value.

#include "view/behaviours/AViewBehaviour.h"

#include "base/signals/Signal.h"

#include <memory>
#include <utility>

namespace quarnis {

namespace detail {

template <class T>
bool IsNullData(const T& data) {
    if constexpr (requires { data == nullptr; }) {
        return data == nullptr;
    } else {
        return false;
    }
}

template <class T>
bool SameData(const T& a, const T& b) {
    if constexpr (requires {
                      *a == *b;
                      a == nullptr;
                  }) {
        if (a == nullptr || b == nullptr) return a == b;
        return a == b || *a == *b;
    } else {
        return a == b;
    }
}

} // namespace detail

template <class TData>
class AModularDisplay : public AViewBehaviour {
public:
    using DataSignal = base::signals::Signal<TData>;

    const TData& LinkedData() const { return _linkedData; }
    void SetLinkedData(TData data) { LinkData(std::move(data)); }

    void LinkData(TData data) {
        const bool dataIsNull = detail::IsNullData(data);
        const bool nothingLinked = detail::IsNullData(_linkedData);
        if (!dataIsNull && detail::SameData(data, _linkedData)) return;
        if (nothingLinked && dataIsNull) return;
        if (!nothingLinked) {
            // Copies: a hook may link other data while it runs.
            const TData old = _linkedData;
            OnDataWillUnlink(old);
            if (_signalDataWillUnlink) _signalDataWillUnlink->Dispatch(old);
        }
        _linkedData = std::move(data);
        const TData linked = _linkedData;
        OnDataLinked(linked);
        _signalLinkedDataChanged.Dispatch(linked);
    }

    DataSignal& SignalLinkedDataChanged() { return _signalLinkedDataChanged; }
    DataSignal& SignalDataWillUnlink() {
        if (!_signalDataWillUnlink) _signalDataWillUnlink = std::make_unique<DataSignal>();
        return *_signalDataWillUnlink;
    }

protected:
    AModularDisplay() = default;

    virtual void OnDataWillUnlink(const TData& data) { (void)data; }
    virtual void OnDataLinked(const TData& data) { (void)data; }

private:
    TData _linkedData{};
    DataSignal _signalLinkedDataChanged;
    std::unique_ptr<DataSignal> _signalDataWillUnlink;
};

} // namespace quarnis
