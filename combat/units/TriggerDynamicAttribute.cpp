/*
 * Puts a stat's signal off to the end of the frame with a callback run through the stat service,
 * as the stat is itself an asset and not a component of the scene.
 */
#include "combat/units/TriggerDynamicAttribute.h"

#include "combat/units/DynamicAttributesManager.h"

#include "core/extensions/ComponentExtensions.h"
#include "core/services/Services.h"

#include "engine/core/Log.h"

#include <memory>

namespace quarnis {

void TriggerDynamicAttribute::TriggerOnEOF() {
    DynamicAttributesManager* manager = Service<DynamicAttributesManager>();
    if (manager == nullptr) {
        engine::Log::Error("[TriggerDynamicAttribute] " + Name() +
                               ": no stat service to trigger it at the end of the frame; not triggered",
                           this);
        return;
    }
    // Held weakly: a stat released before the end of the frame is not triggered.
    std::weak_ptr<engine::Asset> self = weak_from_this();
    ComponentExtensions::InvokeOnEndOfFrame(*manager, [self] {
        // The lock keeps the stat alive while its listeners run; the cast restores the type that
        // the weak Asset pointer gave up.
        if (auto stat = std::static_pointer_cast<TriggerDynamicAttribute>(self.lock())) stat->Trigger();
    });
}

} // namespace quarnis
