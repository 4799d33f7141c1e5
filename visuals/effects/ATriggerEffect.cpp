#include "visuals/effects/ATriggerEffect.h"

namespace quarnis {

void ATriggerEffect::CopyValuesTo(AEffect& targetEffect) const {
    AEffect::CopyValuesTo(targetEffect);
    auto* target = dynamic_cast<ATriggerEffect*>(&targetEffect);
    if (!_triggers || !target) return;
    target->_triggers = std::make_shared<TriggerList>(*_triggers);
}

} // namespace quarnis
