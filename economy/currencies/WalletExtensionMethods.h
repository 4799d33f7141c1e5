#pragma once
// Operations over a whole wallet.

#include "economy/currencies/Wallet.h"

namespace quarnis {

struct WalletExtensionMethods {
    // Spends that share of every pocket's real balance (the share clamped into 0..1), with Manual.
    static void ReduceCurrencyByPercentage(Wallet& wallet, float percentage);
};

} // namespace quarnis
