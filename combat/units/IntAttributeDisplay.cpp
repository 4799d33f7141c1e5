#include "combat/units/IntAttributeDisplay.h"

#include "platform/runtime/NumberFormat.h"

namespace quarnis {

void IntAttributeDisplay::RefreshDisplay() {
    AAttributeDisplay::RefreshDisplay();
    if (!attribute) return;
    if (engine::RichTextLabel* text = value.Get())
        text->SetText(platform::runtime::FormatComposite("{0:00}", attribute->CurrentValue()));
}

} // namespace quarnis
