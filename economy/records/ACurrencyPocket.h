#pragma once
// One currency's balance in a wallet.

#include "economy/records/ABaseCurrencyDefinition.h"

#include <memory>

namespace quarnis {

class ACurrencyPocket {
public:
    virtual ~ACurrencyPocket() = default;
    const std::shared_ptr<ABaseCurrencyDefinition>& Definition() const { return _definition; }
    // The real balance (not the displayed one), whatever the currency's value type.
    virtual double CurrentAmount() const = 0;

protected:
    explicit ACurrencyPocket(std::shared_ptr<ABaseCurrencyDefinition> definition)
        : _definition(std::move(definition)) {}

private:
    std::shared_ptr<ABaseCurrencyDefinition> _definition;
};

} // namespace quarnis
