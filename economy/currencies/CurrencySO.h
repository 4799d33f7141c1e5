#pragma once
// The currency store's save object: the global wallet's saved pockets ("GlobalW") and the custom
// wallets ("CustomWs", null when there are none). Only the members listed here are written.

#include "economy/currencies/BaseWalletData.h"
#include "economy/currencies/Wallet.h"

#include "persistence/storage/AJsonSaveObjectDirty.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis {

class CurrencySO : public AJsonSaveObjectDirty {
public:
    // A custom wallet's entry: its id ("WID"), its saved pockets ("WData") and the live wallet over them,
    // which is never saved.
    struct CustomWallet {
        CustomWallet() = default;
        explicit CustomWallet(std::string walletID) : WalletID(std::move(walletID)) {}

        std::string WalletID;
        std::shared_ptr<BaseWalletData> WalletData;
        std::shared_ptr<quarnis::Wallet> Wallet;

        template <class V>
        void JsonMembers(V& v) {
            v("WID", WalletID);
            v("WData", WalletData);
        }
    };

    std::shared_ptr<BaseWalletData> GlobalWalletData = std::make_shared<BaseWalletData>();
    std::optional<std::vector<CustomWallet>> CustomWallets;

    // The global data is kept (made when absent) with no saved pockets; no custom wallets.
    void WriteDefaults() override {
        if (!GlobalWalletData) GlobalWalletData = std::make_shared<BaseWalletData>();
        GlobalWalletData->WriteDefaults();
        CustomWallets.reset();
    }

    template <class V>
    void JsonMembers(V& v) {
        v("GlobalW", GlobalWalletData);
        v("CustomWs", CustomWallets);
    }
};

} // namespace quarnis
