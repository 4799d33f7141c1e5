#include "tests/engine/render/AnimationTestSupport.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/render/AnimationEventHandlers.h"

namespace engine::test {

std::vector<std::string>& AnimationEventLog() {
    static std::vector<std::string> log;
    return log;
}

ENGINE_REGISTER_TYPE(EventReceiver, "Tests.EventReceiver", "Tests", ScriptBehaviour);
ENGINE_REGISTER_ANIMATION_EVENT(EventReceiver, PerformAttackByAnim);
ENGINE_REGISTER_ANIMATION_EVENT(EventReceiver, StopAttackByAnim);
ENGINE_REGISTER_ANIMATION_EVENT(EventReceiver, WithFloat);
ENGINE_REGISTER_ANIMATION_EVENT(EventReceiver, WithInt);
ENGINE_REGISTER_ANIMATION_EVENT(EventReceiver, WithString);
ENGINE_REGISTER_ANIMATION_EVENT(EventReceiver, WithObject);
ENGINE_REGISTER_ANIMATION_EVENT(EventReceiver, WithEvent);

ENGINE_REGISTER_TYPE(LateReceiver, "Tests.LateReceiver", "Tests", EventReceiver);
ENGINE_REGISTER_ANIMATION_EVENT(LateReceiver, StopAttackByAnim);

} // namespace engine::test
