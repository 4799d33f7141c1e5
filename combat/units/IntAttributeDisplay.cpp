/*
 * Redraws the base class's part first, then the number; without an attribute the text stays as it
 * was.
 */
#include "combat/units/IntAttributeDisplay.h"

#include "base/runtime/NumberFormat.h"

namespace quarnis {

void IntAttributeDisplay::RefreshDisplay() {
    AAttributeDisplay::RefreshDisplay();
    if (!attribute) return;
    if (engine::RichTextLabel* text = value.Get())
        text->SetText(base::runtime::FormatComposite("{0:00}", attribute->CurrentValue()));
}

} // namespace quarnis
