/*
 * Registers BossIntroAnimatorHandler as a script behaviour and makes its DispatchCloseWindow
 * method callable as an animation event.
 */
#include "runs/ui/BossIntroAnimatorHandler.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/render/AnimationEventHandlers.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(BossIntroAnimatorHandler, "Quarnis.BossIntroAnimatorHandler", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_ANIMATION_EVENT(BossIntroAnimatorHandler, DispatchCloseWindow);

} // namespace quarnis
