#pragma once
// A fractional currency: the factory of double pockets over "_CDbl" saved pockets (and those derived
// from them).

#include "economy/currencies/CurrencyPocketDouble.h"
#include "economy/currencies/CurrencyPocketDoubleSO.h"

#include "economy/records/ACurrencyDefinition.h"
#include "economy/records/ACurrencyPocket.h"

#include "core/data/SDouble.h"

#include <memory>

namespace quarnis {

class CurrencyDefinitionDouble : public ACurrencyDefinition<double> {
public:
    bool CanInitializeFrom(const ACurrencyPocketSO* currencyPocketSO) const override {
        return dynamic_cast<const CurrencyPocketDoubleSO*>(currencyPocketSO) != nullptr;
    }
    std::shared_ptr<ACurrencyPocket> InitCurrencyPocket(const std::shared_ptr<ACurrencyPocketSO>& currencyPocketSO,
                                                        ISaveObjectDirty* saveObject) override {
        auto pocketSO = std::dynamic_pointer_cast<CurrencyPocketDoubleSO>(currencyPocketSO);
        if (!pocketSO) return nullptr;
        return std::make_shared<CurrencyPocketDouble>(SharedDefinition(), std::move(pocketSO), saveObject);
    }
    std::shared_ptr<ACurrencyPocket> CreateNewCurrencyPocket(ISaveObjectDirty* saveObject) override {
        return CreateNewCurrencyPocket(saveObject, InitialAmount);
    }
    // The new saved pocket holds the words of the amount; it is not put into any wallet data here.
    std::shared_ptr<ACurrencyPocket> CreateNewCurrencyPocket(ISaveObjectDirty* saveObject, double initialAmount) {
        auto pocketSO = std::make_shared<CurrencyPocketDoubleSO>(
            UniqueID(), Vanto::DataStructures::Protected::SDouble(initialAmount));
        return std::make_shared<CurrencyPocketDouble>(SharedDefinition(), std::move(pocketSO), saveObject);
    }
};

} // namespace quarnis
