#pragma once
// The saved pockets of one wallet.

#include "economy/currencies/ACurrencyPocketSO.h"

#include <memory>
#include <vector>

namespace quarnis {

class IWalletData {
public:
    using PocketSOs = std::vector<std::shared_ptr<ACurrencyPocketSO>>;

    virtual ~IWalletData() = default;
    // None while the list is absent.
    virtual const PocketSOs* CurrencyPocketSOs() const = 0;
    virtual void AddCurrencyPocketSO(std::shared_ptr<ACurrencyPocketSO> currencyPocketSO) = 0;
};

} // namespace quarnis
