/*
 * Hides both icon images when the item awakes, before its animation takes over.
 */
#include "view/notifications/InGameNotificationView.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(InGameNotificationView, "Vanto.UI.InGameNotificationView", "Vanto", engine::ScriptBehaviour);

namespace {

void Transparent(engine::Image* image) {
    if (image == nullptr) return;
    // Only alpha is changed, so the image keeps its tint for when it is shown.
    engine::Color color = image->GetColor();
    color.a = 0.0f;
    image->SetColor(color);
}

} // namespace

void InGameNotificationView::Awake() {
    Transparent(Icon.Get());
    Transparent(IconBkg.Get());
}

} // namespace quarnis
