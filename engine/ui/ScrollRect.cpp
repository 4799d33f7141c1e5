#include "engine/ui/ScrollRect.h"

#include "engine/assets/DescribedTypeOf.h"

#include <cmath>
#include <stdexcept>

namespace engine {

ENGINE_REGISTER_TYPE(ScrollRect, "Engine.UI.ScrollRect", "Engine", Behaviour);

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) return viewport;
    return dynamic_cast<RectTransform*>(GetTransform());
}

bool ScrollRect::Bounds(Rect& content, Rect& view) const {
    const RectTransform* target = _content.Get();
    const RectTransform* viewport = Viewport();
    if (!target || !viewport) return false;
    view = viewport->GetRect();
    const Matrix4x4 toView = viewport->WorldToLocalMatrix() * target->LocalToWorldMatrix();
    Vector2 min = Vector2::PositiveInfinity();
    Vector2 max = Vector2::NegativeInfinity();
    for (const Vector3& corner : target->GetLocalCorners()) {
        const Vector3 p = toView.MultiplyPoint3x4(corner);
        min = Vector2::Min(min, {p.x, p.y});
        max = Vector2::Max(max, {p.x, p.y});
    }
    content = Rect::MinMaxRect(min.x, min.y, max.x, max.y);
    return true;
}

Vector2 ScrollRect::NormalizedPosition() const {
    Rect content;
    Rect view;
    if (!Bounds(content, view)) return Vector2::Zero();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = content.Size()[axis] - view.Size()[axis];
        const float offset = view.Min()[axis] - content.Min()[axis];
        // No more content than view: 1 once its start edge is before the view's, else 0.
        if (hidden <= 0.0f) {
            out[axis] = offset > 0.0f ? 1.0f : 0.0f;
        } else {
            out[axis] = offset / hidden;
        }
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
}

void ScrollRect::SetNormalized(int axis, float position) {
    if (std::isnan(position)) throw std::invalid_argument("A scroll position must be a number");
    Rect content;
    Rect view;
    if (!Bounds(content, view)) return;
    const float hidden = content.Size()[axis] - view.Size()[axis];
    const float wantedMin = view.Min()[axis] - position * hidden;
    const float delta = wantedMin - content.Min()[axis];
    if (delta == 0.0f) return;
    const Vector3 shift = axis == 0 ? Vector3{delta, 0.0f, 0.0f} : Vector3{0.0f, delta, 0.0f};
    // The shift is in the viewport's space; the content moves in its parent's.
    RectTransform* target = _content.Get();
    const Vector3 world = Viewport()->TransformVector(shift);
    const Transform* parent = target->Parent();
    const Vector3 local = parent ? parent->InverseTransformVector(world) : world;
    target->SetLocalPosition(target->LocalPosition() + local);
}

} // namespace engine
