/*
 * Drives an image fill and a spark's position from the same fill value; either works when the
 * other's references are empty.
 */
#include "persistence/startup/SparkedLoaderDisplay.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(SparkedLoaderDisplay, "Vanto.Loading.SparkedLoaderDisplay", "Vanto", ABaseLoaderDisplay);

void SparkedLoaderDisplay::SetFillAmount(float fill) {
    MoveSpark(fill);
    if (engine::Image* image = _ImageLoading.Get()) image->SetFillAmount(fill);
}

void SparkedLoaderDisplay::MoveSpark(float t) {
    engine::RectTransform* spark = _RectTransformSpark.Get();
    engine::RectTransform* bar = _RectTransformLoadingBar.Get();
    if (spark == nullptr || bar == nullptr) return;
    const engine::Rect rect = bar->GetRect();
    engine::Vector3 position = spark->LocalPosition();
    // Keeps the spark on the bar, while the image receives the value unclamped.
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    // Linear between the edges: from -100 to 100, 0.25 gives -50.
    position.x = rect.XMin() + (rect.XMax() - rect.XMin()) * clamped;
    spark->SetLocalPosition(position);
}

} // namespace quarnis
