/*
 * Pairs a type check with a display step for currency rewards, and lists its two display
 * references by name for a visitor.
 */
#pragma once
// Shows one currency reward instance: its currency and its amount.

#include "economy/ui/ABaseRewardInstanceDisplay.h"
#include "economy/ui/CurrencyDefinitionDisplay.h"
#include "economy/ui/CurrencyDisplay.h"

#include "engine/core/Ref.h"

namespace quarnis {

class IRewardInstance;

class CurrencyRewardInstanceDisplay : public ABaseRewardInstanceDisplay {
public:
    // The member has the same name as its type, so the type must be written with quarnis:: here
    // and in the methods.
    engine::Ref<quarnis::CurrencyDefinitionDisplay> CurrencyDefinitionDisplay;
    engine::Ref<quarnis::CurrencyDisplay> CurrencyDisplay;

    bool CanDisplay(const IRewardInstance* instance) const override;
    void DisplayRewardInstance(const IRewardInstance* instance) override;

    template <class V>
    void Fields(V& v) {
        ABaseRewardInstanceDisplay::Fields(v);
        v("CurrencyDefinitionDisplay", CurrencyDefinitionDisplay);
        v("CurrencyDisplay", CurrencyDisplay);
    }
};

} // namespace quarnis
