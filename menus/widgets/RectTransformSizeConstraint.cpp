/*
 * Works entirely inside the dimension callback: the element's own rect is read once and written to
 * each live reference, with nothing kept between calls.
 */
#include "menus/widgets/RectTransformSizeConstraint.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/math/Vector2.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(RectTransformSizeConstraint, "Quarnis.RectTransformSizeConstraint", "Quarnis",
                     engine::ScriptBehaviour);

void RectTransformSizeConstraint::OnRectTransformDimensionsChange() {
    // A transform that is not a RectTransform has no rect to copy.
    const auto* own = dynamic_cast<const engine::RectTransform*>(GetTransform());
    if (!own) return;
    const engine::Vector2 size = own->GetRect().Size();
    for (const auto& ref : controlledRectTransforms) {
        engine::RectTransform* controlled = ref.Get();
        // Its own element would hear of its own change again.
        if (!controlled || controlled == own) continue;
        // Sizing through the current anchors gives the requested width even where the anchors
        // stretch with the parent.
        controlled->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
        controlled->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    }
}

} // namespace quarnis
