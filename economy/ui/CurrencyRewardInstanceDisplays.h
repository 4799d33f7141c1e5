#pragma once
// One designer-placed slot of a currency reward list: its root, three currency displays and the
// toggle that shows it, each optional.

#include "economy/ui/CurrencyDisplay.h"

#include "view/states/AToggleableBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace quarnis {

struct CurrencyRewardInstanceDisplays {
    engine::Ref<engine::Transform> RootTransform;
    engine::Ref<quarnis::CurrencyDisplay> CurrencyDisplay;
    engine::Ref<quarnis::CurrencyDisplay> CurrencyDefinitionDisplay;
    engine::Ref<quarnis::CurrencyDisplay> CurrencyValueDisplay;
    engine::Ref<AToggleableBehaviour> VisibilityToggle;

    template <class V>
    void Fields(V& v) {
        v("RootTransform", RootTransform);
        v("CurrencyDisplay", CurrencyDisplay);
        v("CurrencyDefinitionDisplay", CurrencyDefinitionDisplay);
        v("CurrencyValueDisplay", CurrencyValueDisplay);
        v("VisibilityToggle", VisibilityToggle);
    }
};

} // namespace quarnis
