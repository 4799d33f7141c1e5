// The battle-pass types that designer data names, and the types its remote data may name.

#include "meta/battlepass/BattlePassAllowList.h"
#include "meta/battlepass/BattlePassItemDisplay.h"
#include "meta/battlepass/UniversalBattlePassSeasonDefinition.h"

#include "economy/records/IRewardDefinition.h"
#include "persistence/remote/IRemoteConfigUpdatable.h"

#include "core/platform/EnhancedAsset.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/RecyclingScrollListCell.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(UniversalBattlePassSeasonDefinition, "Quarnis.UniversalBattlePassSeasonDefinition", "Quarnis",
                     EnhancedAsset, IRemoteConfigUpdatable);

ENGINE_REGISTER_TYPE(BattlePassItemDisplay, "Quarnis.BattlePassItemDisplay", "Quarnis",
                     engine::RecyclingScrollListCell);

// Seasons are read by their own type, so only the tiers' rewards name types.
TypeAllowList BattlePassAllowList() { return TypeAllowList::Of<IRewardDefinition>(); }

} // namespace quarnis
