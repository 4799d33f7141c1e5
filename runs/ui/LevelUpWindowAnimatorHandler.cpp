/*
 * Registers the handler type and exposes DispatchDisplaysLoaded as an animation event, which
 * passes the call on to the signal's listeners.
 */
#include "runs/ui/LevelUpWindowAnimatorHandler.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/render/AnimationEventHandlers.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LevelUpWindowAnimatorHandler, "Quarnis.LevelUpWindowAnimatorHandler", "Quarnis",
                     engine::ScriptBehaviour);
ENGINE_REGISTER_ANIMATION_EVENT(LevelUpWindowAnimatorHandler, DispatchDisplaysLoaded);

} // namespace quarnis
