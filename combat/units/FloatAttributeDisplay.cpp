/*
 * Writes the stat's current value as text whenever the display refreshes. The base class refreshes
 * first, then the number is written.
 */
#include "combat/units/FloatAttributeDisplay.h"

#include "base/runtime/NumberFormat.h"

namespace quarnis {

std::string FloatAttributeDisplay::FormatValue(float number) {
    return base::runtime::FormatComposite("{0:00}", number);
}

void FloatAttributeDisplay::RefreshDisplay() {
    AAttributeDisplay::RefreshDisplay();
    RefreshValue();
}

void FloatAttributeDisplay::RefreshValue() {
    // Without a stat the label keeps its previous text.
    if (!attribute) return;
    if (engine::RichTextLabel* text = value.Get()) text->SetText(FormatValue(attribute->CurrentValue()));
}

} // namespace quarnis
