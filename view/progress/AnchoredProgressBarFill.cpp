/*
 * Turns a fill amount, a direction and four paddings into the anchors, position and size of a
 * layout rectangle. SetFillAmount lays out by itself; a new direction or padding shows at the next
 * UpdateFill.
 */
#include "view/progress/AnchoredProgressBarFill.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <stdexcept>

namespace quarnis {

ENGINE_REGISTER_TYPE(AnchoredProgressBarFill, "Vanto.UI.AnchoredProgressBarFill", "Vanto", engine::ScriptBehaviour);

void AnchoredProgressBarFill::SetFillAmount(float value) {
    _fillAmount = std::clamp(value, 0.0f, 1.0f);
    UpdateFill();
}

void AnchoredProgressBarFill::UpdateFill() {
    // Clamped again because Fields can reach the stored amount without passing through
    // SetFillAmount.
    const float a = std::clamp(_fillAmount, 0.0f, 1.0f);
    engine::Vector2 min;
    engine::Vector2 max;
    switch (_fillDirection) {
    case BarFillDirection::LeftToRight:
        min = {0.0f, 0.0f};
        max = {a, 1.0f};
        break;
    case BarFillDirection::RightToLeft:
        // The right edge stays fixed and the left one moves: an amount of 0.3 spans 0.7 to 1.
        min = {1.0f - a, 0.0f};
        max = {1.0f, 1.0f};
        break;
    case BarFillDirection::BottomToTop:
        min = {0.0f, 0.0f};
        max = {1.0f, a};
        break;
    case BarFillDirection::TopToBottom:
        min = {0.0f, 1.0f - a};
        max = {1.0f, 1.0f};
        break;
    default:
        throw std::out_of_range("[AnchoredProgressBarFill] unknown fill direction " +
                                std::to_string(static_cast<int>(_fillDirection)));
    }
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (rect == nullptr) return;
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
    // With 10 on the left and 4 on the right the centre moves by 3 and the width shrinks by 14,
    // which leaves gaps of 10 and 4.
    rect->SetAnchoredPosition({(PaddingLeft - PaddingRight) * 0.5f, (PaddingBottom - PaddingTop) * 0.5f});
    rect->SetSizeDelta({-PaddingLeft - PaddingRight, -PaddingBottom - PaddingTop});
}

} // namespace quarnis
