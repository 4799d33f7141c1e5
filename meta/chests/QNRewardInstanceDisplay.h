#pragma once
// The game's reward instance display: a chest reward shows its chest in the chest display, every other
// reward as the currency display shows it.

#include "meta/chests/ChestRewardDisplay.h"

#include "economy/ui/CurrencyRIDisplayController.h"

#include "engine/core/Ref.h"

namespace quarnis {

class IRewardInstance;

class QNRewardInstanceDisplay : public CurrencyRIDisplayController {
public:
    engine::Ref<quarnis::ChestRewardDisplay> ChestRewardDisplay;

    // A chest reward: true once shown (false without a chest display).
    bool TryDisplayReward(const IRewardInstance* instance) override;

    template <class V>
    void Fields(V& v) {
        CurrencyRIDisplayController::Fields(v);
        v("ChestRewardDisplay", ChestRewardDisplay);
    }
};

} // namespace quarnis
