#pragma once
// A whole-number currency for tests of the layers below the economy: it names and formats amounts like
// the economy's own, but makes no pockets (a wallet needs the economy).

#include "economy/records/ACurrencyDefinition.h"

#include <memory>

namespace quarnis::test {

class TestCurrencyDefinition : public ACurrencyDefinition<int> {
public:
    bool CanInitializeFrom(const ACurrencyPocketSO*) const override { return false; }
    std::shared_ptr<ACurrencyPocket> InitCurrencyPocket(const std::shared_ptr<ACurrencyPocketSO>&,
                                                        ISaveObjectDirty*) override {
        return nullptr;
    }
    std::shared_ptr<ACurrencyPocket> CreateNewCurrencyPocket(ISaveObjectDirty*) override { return nullptr; }
};

} // namespace quarnis::test
