#pragma once
// Shows an integer stat with at least two digits ("05"), beside its icon.

#include "combat/units/AAttributeDisplay.h"
#include "combat/units/IntDynamicAttribute.h"

#include "engine/core/Ref.h"
#include "engine/ui/RichTextLabel.h"

namespace quarnis {

class IntAttributeDisplay : public AAttributeDisplay<IntDynamicAttribute> {
public:
    engine::Ref<engine::RichTextLabel> value;

    void RefreshDisplay() override;

    template <class V>
    void Fields(V& v) {
        AAttributeDisplay::Fields(v);
        v("value", value);
    }
};

} // namespace quarnis
