/*
 * Builds a readable line from an event's stored listeners; an event without any gives an empty
 * string.
 */
#include "core/extensions/PersistentEventExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/PersistentEventBase.h"

#include <cstddef>

namespace quarnis {

std::string PersistentEventExtensions::GetSummary(const engine::PersistentEventBase& event) {
    std::string summary;
    for (std::size_t i = 0; i < event.GetPersistentEventCount(); ++i) {
        if (i > 0) summary += ", ";
        const engine::Component* target = event.GetPersistentTarget(i);
        // Added for the first listener too, so the summary starts with a space and later entries
        // have two after the comma.
        summary += " ";
        summary += target != nullptr ? target->GetSceneObject()->Name() : "no target";
        summary += ": ";
        summary += event.GetPersistentMethodName(i);
    }
    return summary;
}

} // namespace quarnis
