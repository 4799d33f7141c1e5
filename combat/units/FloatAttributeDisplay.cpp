#include "combat/units/FloatAttributeDisplay.h"

#include "platform/runtime/NumberFormat.h"

namespace quarnis {

std::string FloatAttributeDisplay::FormatValue(float number) {
    return platform::runtime::FormatComposite("{0:00}", number);
}

void FloatAttributeDisplay::RefreshDisplay() {
    AAttributeDisplay::RefreshDisplay();
    RefreshValue();
}

void FloatAttributeDisplay::RefreshValue() {
    if (!attribute) return;
    if (engine::RichTextLabel* text = value.Get()) text->SetText(FormatValue(attribute->CurrentValue()));
}

} // namespace quarnis
