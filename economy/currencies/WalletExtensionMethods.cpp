#include "economy/currencies/WalletExtensionMethods.h"

#include "economy/records/ACurrencyPocket.h"
#include "economy/records/ICurrencyAmount.h"

#include "persistence/storage/DirtyFlag.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace quarnis {

void WalletExtensionMethods::ReduceCurrencyByPercentage(Wallet& wallet, float percentage) {
    const float share = std::clamp(percentage, 0.0f, 1.0f);
    // A copy: spending never adds pockets, but the list is not walked while it is changed.
    const std::vector<std::shared_ptr<ACurrencyPocket>> pockets = wallet.CurrencyPockets();
    for (const std::shared_ptr<ACurrencyPocket>& pocket : pockets) {
        const std::shared_ptr<ICurrencyAmount> amount = pocket->CurrencyAmount()->Multiply(share);
        wallet.SpendCurrency(amount.get(), DirtyFlag::Manual);
    }
}

} // namespace quarnis
