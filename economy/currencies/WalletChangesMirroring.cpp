/*
 * Copies one wallet's currency changes to another: the constructor subscribes to the source's
 * change signal, OnChange adds each change to the target, and Dispose unsubscribes.
 */
#include "economy/currencies/WalletChangesMirroring.h"

#include "economy/records/ICurrencyAmount.h"

#include "persistence/storage/DirtyFlag.h"

#include <memory>
#include <stdexcept>

namespace quarnis {

WalletChangesMirroring::WalletChangesMirroring(Wallet* sourceWallet, Wallet* targetWallet)
    : _sourceWallet(sourceWallet), _targetWallet(targetWallet) {
    if (!sourceWallet) throw std::invalid_argument("Value cannot be null. (Parameter 'sourceWallet')");
    if (!targetWallet) throw std::invalid_argument("Value cannot be null. (Parameter 'targetWallet')");
    // Subscribing comes last: a throwing constructor runs no destructor, so a listener added
    // before the checks would never be removed.
    _sourceWallet->SignalOnCurrencyChange().AddListener(Listener());
}

void WalletChangesMirroring::Dispose() {
    // A repeated call, such as the destructor's after an explicit Dispose, finds a null source and
    // does nothing.
    if (_sourceWallet) _sourceWallet->SignalOnCurrencyChange().RemoveListener(Listener());
    _sourceWallet = nullptr;
    _targetWallet = nullptr;
}

void WalletChangesMirroring::OnChange(ACurrencyPocket* pocket, const ICurrencyChange& change) {
    if (!_targetWallet || !pocket) return;
    const std::shared_ptr<ICurrencyAmount> amount = change.GetAsCurrencyAmount(pocket->Definition());
    _targetWallet->AddCurrency(amount.get(), DirtyFlag::Manual);
}

} // namespace quarnis
