#pragma once
// The single-currency fly-in of a currency's pocket in the global wallet.

#include "economy/ui/AWalletChunksManager.h"

#include <memory>

namespace quarnis {

class GlobalCurrencyChunksManager : public AWalletChunksManager {
public:
    // Stores the currency and follows its global pocket.
    void SetCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency) override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    ACurrencyPocket* GlobalPocket() const;
};

} // namespace quarnis
