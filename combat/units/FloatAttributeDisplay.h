#pragma once
// Shows a float stat as a whole number of at least two digits ("07", "123"), beside its icon.

#include "combat/units/AAttributeDisplay.h"
#include "combat/units/FloatDynamicAttribute.h"

#include "engine/core/Ref.h"
#include "engine/ui/RichTextLabel.h"

#include <string>

namespace quarnis {

class FloatAttributeDisplay : public AAttributeDisplay<FloatDynamicAttribute> {
public:
    engine::Ref<engine::RichTextLabel> value;

    // The number's text: rounded half away from zero, at least two digits.
    static std::string FormatValue(float number);

    void RefreshDisplay() override;
    // Writes the stat's value into the text, when there is a text.
    virtual void RefreshValue();

    template <class V>
    void Fields(V& v) {
        AAttributeDisplay::Fields(v);
        v("value", value);
    }
};

} // namespace quarnis
