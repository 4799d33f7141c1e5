// The catalogue entries of the purchasing service's base types.
#include "services/purchasing/ABundleRewardResolver.h"
#include "services/purchasing/APurchaseListener.h"
#include "services/purchasing/APurchaseRewardResolver.h"
#include "services/purchasing/RewardlessPurchaseResolver.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(APurchaseRewardResolver, "Quarnis.APurchaseRewardResolver", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(ABundleRewardResolver, "Quarnis.ABundleRewardResolver", "Quarnis", APurchaseRewardResolver)
    .Abstract();
// ApplyReward is pure virtual here, so only a subclass that supplies it can be instantiated.
ENGINE_REGISTER_TYPE(RewardlessPurchaseResolver, "Quarnis.RewardlessPurchaseResolver", "Quarnis",
                     APurchaseRewardResolver)
    .Abstract();
// Listeners descend from ScriptBehaviour while the resolvers above descend from Asset, so the two
// families sit in separate branches of the type hierarchy.
ENGINE_REGISTER_TYPE(APurchaseListener, "Quarnis.APurchaseListener", "Quarnis", engine::ScriptBehaviour).Abstract();

} // namespace quarnis
