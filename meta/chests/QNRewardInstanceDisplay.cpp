/*
 * Routes a reward to one of two displays by its runtime type, so a chest never reaches the
 * inherited currency display, even when the chest display is missing.
 */
#include "meta/chests/QNRewardInstanceDisplay.h"

#include "meta/chests/ChestRewardInstance.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(QNRewardInstanceDisplay, "Quarnis.QNRewardInstanceDisplay", "Quarnis",
                     CurrencyRIDisplayController);

bool QNRewardInstanceDisplay::TryDisplayReward(const IRewardInstance* instance) {
    if (const auto* chest = dynamic_cast<const ChestRewardInstance*>(instance)) {
        // The quarnis:: qualifier is needed because the member of the same name hides the class
        // here.
        quarnis::ChestRewardDisplay* display = ChestRewardDisplay.Get();
        if (display == nullptr) return false;
        display->SetChest(chest->ChestDefinition());
        return true;
    }
    return CurrencyRIDisplayController::TryDisplayReward(instance);
}

} // namespace quarnis
