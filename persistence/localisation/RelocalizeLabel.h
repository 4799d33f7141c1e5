#pragma once
// Makes the label's localize component on a parameter source's object show its term again.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "platform/localisation/LabelLocalizer.h"

namespace quarnis {

inline void RelocalizeLabelOf(const engine::Component& source) {
    if (auto* localize = source.GetComponent<platform::localisation::LabelLocalizer>()) localize->ForceLocalize();
}

} // namespace quarnis
