#pragma once
// The conditions the game's tutorials start on and wait for: a currency's balance, the timed chests in
// their slots and whether a view is shown.

#include "persistence/conditions/ABoolCondition.h"
#include "persistence/conditions/AComparingCondition.h"
#include "persistence/conditions/GameConditions.h"

#include "economy/records/ABaseCurrencyDefinition.h"

#include "view/views/ViewIdentifier.h"

#include <memory>

namespace quarnis {

class TimedChestsManager;

// The real balance of the currency's pocket; 0 without a currency, a wallet or a pocket.
class CurrencyAmountCondition : public AIntCondition {
public:
    std::shared_ptr<ABaseCurrencyDefinition> currency;

    bool TryGetValue(int& value) override;

    template <class V>
    void Fields(V& v) {
        AIntCondition::Fields(v);
        v("currency", currency);
    }
};

// How many slots hold a chest; false without the timed chests service.
class TimedChestsInSlotsCountCondition : public AIntCondition {
public:
    bool TryGetValue(int& value) override;
};

class AllTimedChestsClosedCondition : public AServiceBoolCondition<TimedChestsManager> {
protected:
    bool GetValue(TimedChestsManager& service) override;
};

class AnyTimedChestReadyToOpenCondition : public AServiceBoolCondition<TimedChestsManager> {
protected:
    bool GetValue(TimedChestsManager& service) override;
};

// Whether the view of that identifier is visible; false without one.
class ViewVisibilityCondition : public ABoolCondition {
public:
    std::shared_ptr<ViewIdentifier> viewID;

    bool GetValue() override { return viewID && viewID->IsVisible(); }

    template <class V>
    void Fields(V& v) {
        ABoolCondition::Fields(v);
        v("viewID", viewID);
    }
};

} // namespace quarnis
