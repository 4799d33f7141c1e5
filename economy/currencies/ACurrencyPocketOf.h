#pragma once
// A pocket of one value type. The real balance lives in the derived class as a scrambled number; the
// displayed balance here is plain and never saved. Three signals tell listeners (the wallet above all)
// that the real balance changed, that the displayed balance changed, and that a change entry asked
// for its fly-in. Signals run their listeners at once, also for a change of zero.
//
// Pockets are shared (change entries keep theirs): make them with std::make_shared.

#include "economy/currencies/CurrencyAnimatedChange.h"
#include "economy/currencies/CurrencyPocketChangeEntry.h"

#include "economy/records/ACurrencyPocket.h"
#include "economy/records/CurrencyAmount.h"
#include "economy/records/CurrencyChange.h"
#include "economy/records/IUpdateCurrencyDisplayValue.h"

#include "core/variables/Operators.h"

#include "base/signals/Signal.h"

#include <memory>
#include <string>

namespace quarnis {

class ISaveObjectDirty;

template <class T>
class ACurrencyPocketOf : public ACurrencyPocket, public std::enable_shared_from_this<ACurrencyPocketOf<T>> {
public:
    using ChangeSignal = base::signals::Signal<ACurrencyPocketOf<T>*, quarnis::CurrencyChange<T>>;
    using AnimateSignal = base::signals::Signal<ACurrencyPocketOf<T>*, CurrencyAnimatedChange<T>>;
    using ChangeEntry = CurrencyPocketChangeEntry<T>;

    // None once disposed.
    ChangeSignal* SignalOnCurrencyChange() const { return _signalOnCurrencyChange.get(); }
    ChangeSignal* SignalOnCurrencyDisplayValueChange() const { return _signalOnCurrencyDisplayValueChange.get(); }
    AnimateSignal* SignalOnCurrencyAnimateChange() const { return _signalOnCurrencyAnimateChange.get(); }

    virtual T Value() const = 0;
    double CurrentAmount() const override { return static_cast<double>(Value()); }
    ISaveObjectDirty* Saving() const override { return _saveObject; }

    std::shared_ptr<ICurrencyAmount> CurrencyAmount() const override {
        return quarnis::CurrencyAmount<T>::CreateNew(Definition(), Value());
    }
    std::shared_ptr<ICurrencyAmount> DisplayCurrencyAmount() const override {
        return quarnis::CurrencyAmount<T>::CreateNew(Definition(), _displayValue);
    }

    virtual ChangeEntry Add(T value) = 0;
    virtual ChangeEntry Subtract(T value) = 0;
    virtual ChangeEntry Set(T value) = 0;
    void SetToZero() override { Set(T{}); }
    void SetToZero(std::shared_ptr<IUpdateCurrencyDisplayValue>& updateCurrencyDisplayValue) override {
        updateCurrencyDisplayValue = std::make_shared<ChangeEntry>(Set(T{}));
    }

    T DisplayValue() const { return _displayValue; }
    // Stores the value and tells the displayed-value listeners the difference (also when it is 0).
    virtual void SetDisplayValue(T value) {
        const T old = _displayValue;
        _displayValue = value;
        if (_signalOnCurrencyDisplayValueChange)
            _signalOnCurrencyDisplayValueChange->Dispatch(
                this, quarnis::CurrencyChange<T>(Operator::Subtract<T>(value, old), value));
    }
    void SyncDisplayValue(bool dispatchChangeEvent) override {
        if (dispatchChangeEvent)
            SetDisplayValue(Value());
        else
            _displayValue = Value();
    }
    // Only the delta is used, not the change's current value.
    T ApplyChangeToDisplayValue(const quarnis::CurrencyChange<T>& change) {
        SetDisplayValue(Operator::Add<T>(_displayValue, change.ChangeDelta));
        return _displayValue;
    }
    T AddDisplayValue(T value) {
        SetDisplayValue(Operator::Add<T>(_displayValue, value));
        return _displayValue;
    }
    T SubtractDisplayValue(T value) {
        SetDisplayValue(Operator::Subtract<T>(_displayValue, value));
        return _displayValue;
    }

    // A valid entry of this pocket that changes nothing by itself: applying or animating it moves only
    // the displayed balance.
    ChangeEntry GetFakeChangeEntry(T changeDelta, T newValue) {
        return ChangeEntry(quarnis::CurrencyChange<T>(changeDelta, newValue), this->shared_from_this());
    }

    void Print(std::string& builder) const override {
        builder += Definition() ? Definition()->UniqueID() : std::string("_undef");
        builder += ':';
        builder += GenericCurrencyUtilityOf<T>::UtilityBundle().FormatNumber(Value(), false);
    }

    void Dispose() override {
        SetDefinition(nullptr);
        _saveObject = nullptr;
        if (_signalOnCurrencyChange) _signalOnCurrencyChange->RemoveAllListeners();
        if (_signalOnCurrencyAnimateChange) _signalOnCurrencyAnimateChange->RemoveAllListeners();
        if (_signalOnCurrencyDisplayValueChange) _signalOnCurrencyDisplayValueChange->RemoveAllListeners();
        _signalOnCurrencyChange.reset();
        _signalOnCurrencyAnimateChange.reset();
        _signalOnCurrencyDisplayValueChange.reset();
    }

protected:
    ACurrencyPocketOf(std::shared_ptr<ABaseCurrencyDefinition> definition, ISaveObjectDirty* saveObject)
        : ACurrencyPocket(std::move(definition)), _signalOnCurrencyChange(std::make_unique<ChangeSignal>()),
          _signalOnCurrencyDisplayValueChange(std::make_unique<ChangeSignal>()),
          _signalOnCurrencyAnimateChange(std::make_unique<AnimateSignal>()), _saveObject(saveObject) {}

    // Tells the value listeners and returns the entry; a derived pocket may act first.
    virtual ChangeEntry DispatchChange(T changeDelta) {
        const quarnis::CurrencyChange<T> change(changeDelta, Value());
        if (_signalOnCurrencyChange) _signalOnCurrencyChange->Dispatch(this, change);
        return ChangeEntry(change, this->shared_from_this());
    }

    void SetSignalOnCurrencyChange(std::unique_ptr<ChangeSignal> signal) {
        _signalOnCurrencyChange = std::move(signal);
    }
    void SetSignalOnCurrencyDisplayValueChange(std::unique_ptr<ChangeSignal> signal) {
        _signalOnCurrencyDisplayValueChange = std::move(signal);
    }
    void SetSignalOnCurrencyAnimateChange(std::unique_ptr<AnimateSignal> signal) {
        _signalOnCurrencyAnimateChange = std::move(signal);
    }

private:
    T _displayValue{};
    std::unique_ptr<ChangeSignal> _signalOnCurrencyChange;
    std::unique_ptr<ChangeSignal> _signalOnCurrencyDisplayValueChange;
    std::unique_ptr<AnimateSignal> _signalOnCurrencyAnimateChange;
    ISaveObjectDirty* _saveObject;
};

} // namespace quarnis
