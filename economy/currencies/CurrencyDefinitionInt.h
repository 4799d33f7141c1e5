#pragma once
// A whole-number currency: the factory of int pockets over "_CInt" saved pockets (and those derived
// from them).

#include "economy/currencies/CurrencyPocketInt.h"
#include "economy/currencies/CurrencyPocketIntSO.h"

#include "economy/records/ACurrencyDefinition.h"
#include "economy/records/ACurrencyPocket.h"

#include "core/data/SInt.h"

#include <memory>

namespace quarnis {

class CurrencyDefinitionInt : public ACurrencyDefinition<int> {
public:
    bool CanInitializeFrom(const ACurrencyPocketSO* currencyPocketSO) const override {
        return dynamic_cast<const CurrencyPocketIntSO*>(currencyPocketSO) != nullptr;
    }
    std::shared_ptr<ACurrencyPocket> InitCurrencyPocket(const std::shared_ptr<ACurrencyPocketSO>& currencyPocketSO,
                                                        ISaveObjectDirty* saveObject) override {
        auto pocketSO = std::dynamic_pointer_cast<CurrencyPocketIntSO>(currencyPocketSO);
        if (!pocketSO) return nullptr;
        return std::make_shared<CurrencyPocketInt>(SharedDefinition(), std::move(pocketSO), saveObject);
    }
    std::shared_ptr<ACurrencyPocket> CreateNewCurrencyPocket(ISaveObjectDirty* saveObject) override {
        return CreateNewCurrencyPocket(saveObject, InitialAmount);
    }
    // The new saved pocket holds the word of the amount; it is not put into any wallet data here.
    std::shared_ptr<ACurrencyPocket> CreateNewCurrencyPocket(ISaveObjectDirty* saveObject, int initialAmount) {
        auto pocketSO =
            std::make_shared<CurrencyPocketIntSO>(UniqueID(), Vanto::DataStructures::Protected::SInt(initialAmount));
        return std::make_shared<CurrencyPocketInt>(SharedDefinition(), std::move(pocketSO), saveObject);
    }
};

} // namespace quarnis
