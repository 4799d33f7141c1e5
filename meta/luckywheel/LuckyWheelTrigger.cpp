/*
 * Passes a wheel pack to the base trigger as its window context, both for a pack already set when
 * Awake runs and for one that arrives later through SetWindowContext.
 */
#include "meta/luckywheel/LuckyWheelTrigger.h"

#include "engine/assets/DescribedTypeOf.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(LuckyWheelTrigger, "Quarnis.LuckyWheelTrigger", "Quarnis", InGameWindowTrigger);

void LuckyWheelTrigger::Awake() {
    InGameWindowTrigger::Awake();
    if (wheelDefinitionPack) Initialize(wheelDefinitionPack);
}

void LuckyWheelTrigger::Initialize(std::shared_ptr<LuckyWheelDefinitionPack> pack) {
    wheelDefinitionPack = std::move(pack);
    // Must name the base class: the override below calls Initialize, so an unqualified call would
    // recurse without end.
    InGameWindowTrigger::SetWindowContext(ObjectValue(wheelDefinitionPack));
}

void LuckyWheelTrigger::SetWindowContext(ObjectValue context) {
    auto* pack = context.As<LuckyWheelDefinitionPack>();
    if (pack == nullptr) return;
    Initialize(std::static_pointer_cast<LuckyWheelDefinitionPack>(pack->shared_from_this()));
}

} // namespace quarnis
