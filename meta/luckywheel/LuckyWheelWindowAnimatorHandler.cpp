/*
 * Registers the handler type and its four Dispatch methods as animation events, so that an event
 * in the wheel's animation ends up as a signal to whoever listens on the handler.
 */
#include "meta/luckywheel/LuckyWheelWindowAnimatorHandler.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/render/AnimationEventHandlers.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LuckyWheelWindowAnimatorHandler, "Quarnis.LuckyWheelWindowAnimatorHandler", "Quarnis",
                     engine::ScriptBehaviour);
ENGINE_REGISTER_ANIMATION_EVENT(LuckyWheelWindowAnimatorHandler, DispatchWheelChanged);
ENGINE_REGISTER_ANIMATION_EVENT(LuckyWheelWindowAnimatorHandler, DispatchFinishedSpinning);
ENGINE_REGISTER_ANIMATION_EVENT(LuckyWheelWindowAnimatorHandler, DispatchPerformRewardFlyIn);
ENGINE_REGISTER_ANIMATION_EVENT(LuckyWheelWindowAnimatorHandler, DispatchCloseWindow);

} // namespace quarnis
