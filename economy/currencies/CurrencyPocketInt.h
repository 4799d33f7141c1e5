#pragma once
// The pocket of an int currency. The real balance is an SInt whose word is also written into the
// pocket's save object at once after every change; the save object never holds the plain balance.
//
// Gains and spends stop at the ends of the 32-bit range instead of wrapping: a gain never turns a
// large balance negative, a spend never turns one positive, and the entry carries the change that
// really happened (a set across more than the range: the change stopped at the range's end).

#include "economy/currencies/ACurrencyPocketOf.h"
#include "economy/currencies/CurrencyPocketIntSO.h"

#include "economy/records/ACurrencyDefinition.h"
#include "economy/records/ACurrencyPocket.h"
#include "economy/records/CurrencyAmountInt.h"

#include "core/data/SInt.h"
#include "core/variables/Operators.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>

namespace quarnis {

class ISaveObjectDirty;

class CurrencyPocketInt : public ACurrencyPocketOf<int> {
public:
    using SInt = Vanto::DataStructures::Protected::SInt;

    // Takes the save object's word as it stands. The displayed balance starts at 0.
    CurrencyPocketInt(std::shared_ptr<ACurrencyDefinition<int>> definition,
                      std::shared_ptr<CurrencyPocketIntSO> pocketIntSO, ISaveObjectDirty* saveObject)
        : ACurrencyPocketOf<int>(std::move(definition), saveObject), _pocketIntSO(std::move(pocketIntSO)) {
        if (!_pocketIntSO) throw std::invalid_argument("Value cannot be null. (Parameter 'pocketIntSO')");
        _value.SetProtectedValue(_pocketIntSO->ProtectedValue);
    }

    int Value() const override { return _value.Value(); }
    std::shared_ptr<ACurrencyPocketSO> PocketSO() const override { return _pocketIntSO; }
    const std::shared_ptr<CurrencyPocketIntSO>& PocketIntSO() const { return _pocketIntSO; }

    ChangeEntry Add(int value) override { return Store(SInt(Saturate(std::int64_t{_value.Value()} + value))); }
    ChangeEntry Subtract(int value) override { return Store(SInt(Saturate(std::int64_t{_value.Value()} - value))); }
    ChangeEntry Set(int value) override { return Store(SInt(value)); }
    void ReadSavedValue() override {
        _value.SetProtectedValue(_pocketIntSO->ProtectedValue);
        SyncDisplayValue(true);
    }
    ChangeEntry Add(SInt value) { return Add(value.Value()); }
    ChangeEntry Subtract(SInt value) { return Subtract(value.Value()); }
    ChangeEntry Set(SInt value) { return Store(value); }

private:
    static std::int32_t Saturate(std::int64_t value) {
        if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
        if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(value);
    }

    ChangeEntry Store(SInt newValue) {
        const SInt old = _value;
        _value = newValue;
        if (_pocketIntSO) _pocketIntSO->ProtectedValue = _value.ProtectedValue();
        // Worked out in 64 bits: a set far from the balance changes it by more than an int holds, and the
        // entry then carries the change stopped at the range's end, never one of the wrong sign.
        return DispatchChange(Saturate(std::int64_t{newValue.Value()} - old.Value()));
    }

    SInt _value;
    std::shared_ptr<CurrencyPocketIntSO> _pocketIntSO;
};

} // namespace quarnis
