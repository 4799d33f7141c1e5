#pragma once
// Adds every real change of one wallet to another (Manual), until disposed. Both wallets must outlive
// it or it must be disposed first.

#include "economy/currencies/Wallet.h"

#include "economy/records/ACurrencyPocket.h"
#include "economy/records/ICurrencyChange.h"

namespace quarnis {

class WalletChangesMirroring {
public:
    // A missing wallet is a std::invalid_argument naming it.
    WalletChangesMirroring(Wallet* sourceWallet, Wallet* targetWallet);
    ~WalletChangesMirroring() { Dispose(); }
    WalletChangesMirroring(const WalletChangesMirroring&) = delete;
    WalletChangesMirroring& operator=(const WalletChangesMirroring&) = delete;

    void Dispose();

private:
    void OnChange(ACurrencyPocket* pocket, const ICurrencyChange& change);
    Wallet::ChangeSignal::Callback Listener() {
        return Wallet::ChangeSignal::Callback::Bind(this, &WalletChangesMirroring::OnChange);
    }

    Wallet* _sourceWallet;
    Wallet* _targetWallet;
};

} // namespace quarnis
