#pragma once
// Variable assets: shared data objects that hold one value of a fixed type, start every load from an
// authored initial value and tell their subscribers when the value changes. AVariable<> is the
// untyped base every variable shares; AVariable<T> holds the value.
//
// Setting Value to an equal value (see ValueEquality) does nothing. Otherwise the new value is stored
// and DispatchChangeEvent(old value) calls the OnValueChangedEvent handlers with (variable, old value),
// then the OnChanged handlers with (variable), each in subscription order from the list as it was
// when the dispatch began. A handler that throws ends the dispatch; the value stays stored.
// The run-time value is never saved with the asset: only _initialValue is.

#include "core/data/ValueEquality.h"
#include "core/variables/VariableText.h"

#include "base/runtime/CallbackList.h"
#include "base/runtime/Delegate.h"
#include "engine/assets/Asset.h"
#include "engine/assets/InvalidCastException.h"

#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace quarnis {

template <class T = void>
class AVariable;

template <>
class AVariable<void> : public engine::Asset {
public:
    using ChangedEvent = base::runtime::CallbackList<void(AVariable<>&)>;

    ChangedEvent& OnChanged() { return _onChanged; }

    virtual std::string ToString() const = 0;
    // The value from an untyped object holding exactly the variable's type; another type throws
    // engine::InvalidCastException and changes nothing.
    virtual void SetValue(const std::any& value) = 0;
    virtual std::any GetValue() const = 0;
    // The change notification without a change.
    virtual void ForceUpdate() { RaiseChanged(); }
    // Unless a typed variable formats its value, the format is ignored.
    virtual std::string ToString(std::string_view formatString) const {
        (void)formatString;
        return ToString();
    }

protected:
    AVariable() = default;

    void RaiseChanged() { _onChanged.Invoke(*this); }

private:
    ChangedEvent _onChanged;
};

template <class T>
class AVariable : public AVariable<> {
public:
    using OnValueChangedDelegate = base::runtime::Delegate<void(AVariable<T>& variable, const T& oldValue)>;
    using ValueChangedEvent = base::runtime::CallbackList<void(AVariable<T>&, const T&)>;

    const T& InitialValue() const { return _initialValue; }
    // Changes neither the run-time value nor raises any event.
    void SetInitialValue(const T& value) { _initialValue = value; }

    const T& Value() const { return _value; }
    void SetValue(const T& value) {
        if (ValueEquals(_value, value)) return;
        T old = std::exchange(_value, value);
        DispatchChangeEvent(old);
    }
    // Anything convertible to T (text literals for a text variable) sets the value as a T.
    template <class U>
        requires(std::convertible_to<U, T> && !std::same_as<std::decay_t<U>, T> &&
                 !std::same_as<std::decay_t<U>, std::any>)
    void SetValue(U&& value) { SetValue(static_cast<const T&>(T(std::forward<U>(value)))); }
    void SetValue(const std::any& value) override {
        if (const T* typed = std::any_cast<T>(&value)) {
            SetValue(*typed);
        } else if (!value.has_value() && kNullable) {
            SetValue(T{});
        } else {
            throw engine::InvalidCastException("Specified cast is not valid.");
        }
    }
    std::any GetValue() const override { return _value; }

    ValueChangedEvent& OnValueChangedEvent() { return _onValueChangedEvent; }

    // Subscribes the callback once (whatever it was before) and calls it at once with the current value.
    void RegisterAutoUpdate(const OnValueChangedDelegate& autoUpdateCallback) {
        _onValueChangedEvent.Remove(autoUpdateCallback);
        _onValueChangedEvent.Add(autoUpdateCallback);
        if (autoUpdateCallback) autoUpdateCallback(*this, _value);
    }
    void UnregisterAutoUpdate(const OnValueChangedDelegate& autoUpdateCallback) {
        _onValueChangedEvent.Remove(autoUpdateCallback);
    }

    // Typed handlers receive the current value in the old-value position.
    void ForceUpdate() override {
        const T current = _value;
        DispatchChangeEvent(current);
    }

    // The value's text (VariableText.h); with a format string for numbers and ranges.
    std::string ToString() const override {
        if constexpr (kHasText) {
            return VariableText::Of(_value);
        } else {
            return {};
        }
    }
    std::string ToString(std::string_view formatString) const override {
        if constexpr (kHasText) {
            return VariableText::Of(_value, formatString);
        } else {
            return ToString();
        }
    }

    // Copies the initial value into the run-time value: no comparison, no event.
    virtual void ApplyInitialValue() { _value = _initialValue; }

    template <class V>
    void Fields(V& v) {
        v("_initialValue", _initialValue);
    }

protected:
    AVariable() = default;

    // Runs once each time the asset is created or loaded.
    void Awake() override { ApplyInitialValue(); }

    virtual void DispatchChangeEvent(const T& oldValue) {
        _onValueChangedEvent.Invoke(*this, oldValue);
        RaiseChanged();
    }

private:
    // Variables of text or shared objects accept an empty object as an empty value.
    static constexpr bool kHasText = requires(const T& v) { VariableText::Of(v); };
    static constexpr bool kNullable = std::is_same_v<T, std::string> || requires(T t) { t = nullptr; };

    T _initialValue{};
    T _value{};
    ValueChangedEvent _onValueChangedEvent;
};

} // namespace quarnis
