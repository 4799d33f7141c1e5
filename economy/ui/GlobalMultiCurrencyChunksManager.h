#pragma once
// The fly-in of the HUD bar over the global wallet: every landing chunk raises the displayed value of
// its currency there by its share. It serves int currencies only.

#include "economy/ui/MultiCurrencyChunksManager.h"

#include <memory>

namespace quarnis {

class ICurrencyManager;

class GlobalMultiCurrencyChunksManager : public MultiCurrencyChunksManager {
public:
    // A currency that is not an int one is engine::InvalidCastException.
    void UpdateCurrency(int chunkSize, const std::shared_ptr<ABaseCurrencyDefinition>& currency) override;
    void UpdateItems(int chunkSize, const std::shared_ptr<engine::Sprite>& itemSprite) override;

    ICurrencyManager* CurrencyManager() const { return _currencyManager; }

protected:
    // The currency service is looked up once, here.
    void Awake() override;

private:
    ICurrencyManager* _currencyManager = nullptr;
};

// The game's own global fly-in.
class GlobalChunksManager : public GlobalMultiCurrencyChunksManager {};

} // namespace quarnis
