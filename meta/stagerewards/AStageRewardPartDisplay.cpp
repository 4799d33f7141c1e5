/*
 * Registers the base cell of the stage rewards list with the engine.
 */
#include "meta/stagerewards/AStageRewardPartDisplay.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AStageRewardPartDisplay, "Quarnis.AStageRewardPartDisplay", "Quarnis",
                     engine::RecyclingScrollListCell);

} // namespace quarnis
