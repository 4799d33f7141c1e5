#pragma once
// The pocket of a double currency. The real balance is an SDouble whose three words are also written
// into the pocket's save object at once after every change; the save object never holds the plain
// balance.

#include "economy/currencies/ACurrencyPocketOf.h"
#include "economy/currencies/CurrencyPocketDoubleSO.h"

#include "economy/records/ACurrencyDefinition.h"
#include "economy/records/ACurrencyPocket.h"
#include "economy/records/CurrencyAmountDouble.h"

#include "core/data/SDouble.h"

#include <memory>
#include <stdexcept>

namespace quarnis {

class ISaveObjectDirty;

class CurrencyPocketDouble : public ACurrencyPocketOf<double> {
public:
    using SDouble = Vanto::DataStructures::Protected::SDouble;

    // Takes the save object's words as they stand. The displayed balance starts at 0.
    CurrencyPocketDouble(std::shared_ptr<ACurrencyDefinition<double>> definition,
                         std::shared_ptr<CurrencyPocketDoubleSO> pocketDoubleSO, ISaveObjectDirty* saveObject)
        : ACurrencyPocketOf<double>(std::move(definition), saveObject), _pocketDoubleSO(std::move(pocketDoubleSO)) {
        if (!_pocketDoubleSO) throw std::invalid_argument("Value cannot be null. (Parameter 'pocketDoubleSO')");
        _value = SDouble(_pocketDoubleSO->P1, _pocketDoubleSO->P2, _pocketDoubleSO->Side);
    }

    double Value() const override { return _value.Value(); }
    std::shared_ptr<ACurrencyPocketSO> PocketSO() const override { return _pocketDoubleSO; }
    const std::shared_ptr<CurrencyPocketDoubleSO>& PocketDoubleSO() const { return _pocketDoubleSO; }

    ChangeEntry Add(double value) override { return Store(_value + value); }
    ChangeEntry Subtract(double value) override { return Store(_value - value); }
    ChangeEntry Set(double value) override { return Store(SDouble(value)); }
    void ReadSavedValue() override {
        _value = SDouble(_pocketDoubleSO->P1, _pocketDoubleSO->P2, _pocketDoubleSO->Side);
        SyncDisplayValue(true);
    }
    ChangeEntry Add(const SDouble& value) { return Store(_value + value); }
    ChangeEntry Subtract(const SDouble& value) { return Store(_value - value); }
    ChangeEntry Set(const SDouble& value) { return Store(value); }

private:
    ChangeEntry Store(const SDouble& newValue) {
        const double old = _value.Value();
        _value = newValue;
        if (_pocketDoubleSO) {
            _pocketDoubleSO->P1 = _value.P1;
            _pocketDoubleSO->P2 = _value.P2;
            _pocketDoubleSO->Side = _value.Side;
        }
        return DispatchChange(_value.Value() - old);
    }

    SDouble _value;
    std::shared_ptr<CurrencyPocketDoubleSO> _pocketDoubleSO;
};

} // namespace quarnis
