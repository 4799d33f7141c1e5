/*
 * Moves a content rectangle behind a viewport by normalised position, by dragging, and by the
 * glide or spring that follows. ReadRects measures both in the viewport's local space;
 * UpdateBounds stores the result, which CalculateOffset reads, so UpdateBounds must run first.
 * OnBeginDrag records the starting points, OnDrag places the content relative to them, and
 * LateUpdate tracks the speed and carries the motion on after release. _released keeps LateUpdate
 * working from the start of a drag until the content has settled.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

ENGINE_REGISTER_TYPE(ScrollRect, "Engine.UI.ScrollRect", "Engine", ScriptBehaviour);

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) return viewport;
    return RectTransform::Of(GetTransform());
}

bool ScrollRect::ReadRects(Rect& content, Rect& view) const {
    const RectTransform* target = _content.Get();
    const RectTransform* viewport = Viewport();
    if (!target || !viewport) return false;
    view = viewport->GetRect();
    // Going through world space lets the content have a scale or rotation of its own; a rotated
    // content is measured by its upright bounding box in the viewport's space.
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
    if (!ReadRects(content, view)) return Vector2::Zero();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        // A view of 0..100 over content of -50..250 hides 200 with an offset of 50, giving 0.25.
        // On y the start edge is the bottom, so 1 shows the top. The result is not clamped and
        // leaves 0..1 when the content is past an edge.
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
    if (!ReadRects(content, view)) return;
    const float hidden = content.Size()[axis] - view.Size()[axis];
    // The inverse of NormalizedPosition: 0.25 with 200 hidden and the view starting at 0 wants the
    // content's minimum at -50.
    const float wantedMin = view.Min()[axis] - position * hidden;
    const float delta = wantedMin - content.Min()[axis];
    if (delta == 0.0f) return;
    const Vector3 shift = axis == 0 ? Vector3{delta, 0.0f, 0.0f} : Vector3{0.0f, delta, 0.0f};
    // The shift is in the viewport's space; the content moves in its parent's.
    RectTransform* target = _content.Get();
    // Converted as a vector, so rotation and scale apply but the positions of the viewport and the
    // parent do not.
    const Vector3 world = Viewport()->TransformVector(shift);
    const Transform* parent = target->Parent();
    const Vector3 local = parent ? parent->InverseTransformVector(world) : world;
    target->SetLocalPosition(target->LocalPosition() + local);
}

} // namespace engine

namespace engine {

namespace {

// How far an elastic edge lets the content go for a finger past it: less and less, never a view.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // A pull of 100 on a view of 200 gives (1 - 1 / 1.275) * 200, about 43; longer pulls approach
    // 200 without reaching it.
    const float pulled = (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretching < 0.0f ? -pulled : pulled;
}

// Below this speed (units a second) the glide and the spring stop.
constexpr float kRestSpeed = 1.0f;

} // namespace

void ScrollRect::UpdateBounds() {
    Rect content;
    Rect view;
    if (!ReadRects(content, view)) {
        _contentBounds = {};
        _viewBounds = {};
        return;
    }
    _viewBounds = engine::Bounds({view.Center().x, view.Center().y, 0.0f}, {view.width, view.height, 0.0f});
    Vector2 min = content.Min();
    Vector2 max = content.Max();
    // Content smaller than the view counts as the view's size, grown about its pivot.
    const Vector2 pivot = _content.Get()->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view 300 high, content 100 high and the pivot at the top (y = 1), all 200 missing
        // units are added below, so short content rests against the top.
        const float missing = view.Size()[axis] - (max[axis] - min[axis]);
        if (missing <= 0.0f) continue;
        min[axis] -= missing * pivot[axis];
        max[axis] += missing * (1.0f - pivot[axis]);
    }
    _contentBounds.SetMinMax({min.x, min.y, 0.0f}, {max.x, max.y, 0.0f});
}

// Returns the correction that, added to a move by delta, closes the gap between the content and
// the view's edge. Content at 0..500 over a view of 0..200 moved by +30 leaves a gap on the left
// and gives -30. UpdateBounds has made the content at least as large as the view, so correcting
// one edge per axis is enough.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    const Vector3 min = _contentBounds.Min() + Vector3{delta.x, delta.y, 0.0f};
    const Vector3 max = _contentBounds.Max() + Vector3{delta.x, delta.y, 0.0f};
    const Vector3 viewMin = _viewBounds.Min();
    const Vector3 viewMax = _viewBounds.Max();
    if (_horizontal) {
        if (min.x > viewMin.x) {
            offset.x = viewMin.x - min.x;
        } else if (max.x < viewMax.x) {
            offset.x = viewMax.x - max.x;
        }
    }
    if (_vertical) {
        if (max.y < viewMax.y) {
            offset.y = viewMax.y - max.y;
        } else if (min.y > viewMin.y) {
            offset.y = viewMin.y - min.y;
        }
    }
    return offset;
}

Vector2 ScrollRect::LocalCursor(const PointerEventData& eventData, bool& inside) const {
    const Canvas* canvas = Canvas::NearestOf(GetSceneObject());
    const Camera* camera = canvas ? canvas->RootCanvas()->EventCamera() : nullptr;
    Vector2 local;
    // This tells only whether the pointer's line meets the viewport's plane; a pointer beyond the
    // viewport's edges still counts, so a drag can continue there.
    inside = Viewport() &&
             RectTransformUtility::ScreenPointToLocalPointInRectangle(*Viewport(), eventData.Position(), camera, local);
    return local;
}

void ScrollRect::MoveContent(Vector2 anchored) {
    RectTransform* content = _content.Get();
    if (!content) return;
    const Vector2 now = content->AnchoredPosition();
    // An axis that is switched off keeps its present position, whatever the caller computed for
    // it.
    if (!_horizontal) anchored.x = now.x;
    if (!_vertical) anchored.y = now.y;
    if (anchored != now) content->SetAnchoredPosition(anchored);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.Button() != InputButton::Left) return;
    // Stops a glide as soon as the left button goes down, even if no drag follows.
    _velocity = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.Button() != InputButton::Left || !IsActiveAndEnabled() || !_content.Get()) return;
    bool inside = false;
    const Vector2 cursor = LocalCursor(eventData, inside);
    if (!inside) return;
    UpdateBounds();
    _pointerStart = cursor;
    _contentStart = _content.Get()->AnchoredPosition();
    // Starts the speed measurement at the present position, so movement from before the drag does
    // not count as drag speed.
    _previousPosition = _contentStart;
    _dragging = true;
    _released = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.Button() != InputButton::Left || !IsActiveAndEnabled() || !_content.Get()) return;
    bool inside = false;
    const Vector2 cursor = LocalCursor(eventData, inside);
    if (!inside) return;
    UpdateBounds();
    // Measured from the start of the drag rather than the previous event, so rounding and edge
    // corrections do not add up.
    Vector2 position = _contentStart + (cursor - _pointerStart);
    const Vector2 offset = CalculateOffset(position - _content.Get()->AnchoredPosition());
    // This puts the content exactly on the edge; the elastic branch then gives part of the
    // overshoot back. With a view of 200 and a pull 100 too far, the offset is -100 and the
    // content ends about 43 past the edge.
    position += offset;
    if (_movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], _viewBounds.Size()[axis]);
        }
    }
    MoveContent(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.Button() != InputButton::Left) return;
    // _released stays set, so LateUpdate can still glide or spring the content back.
    _dragging = false;
}

// Clearing _released stops LateUpdate from moving the content, which stays where it is until
// another drag.
void ScrollRect::OnDisable() {
    _dragging = false;
    _released = false;
    _velocity = Vector2::Zero();
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (!content || !_released) return;
    // Unscaled time keeps the glide and the spring running while the game's time scale is zero.
    const float dt = Time::UnscaledDeltaTime();
    UpdateBounds();
    const Vector2 offset = CalculateOffset(Vector2::Zero());
    if (!_dragging && (offset != Vector2::Zero() || _velocity != Vector2::Zero())) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (_movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = _velocity[axis];
                // The floor keeps the smoothing time above zero when the elasticity is set to 0.
                const float smooth = std::max(_elasticity, 0.0001f);
                // The target is the edge itself, the position plus its correction; speed is
                // carried over in _velocity so the spring continues smoothly from frame to frame.
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, smooth, dt);
                if (std::fabs(speed) < kRestSpeed) speed = 0.0f;
                _velocity[axis] = speed;
            } else if (_inertia) {
                // The rate is the share of speed kept after one second, whatever the frame rate:
                // at 0.25, a speed of 1000 falls to 500 after half a second.
                _velocity[axis] *= std::pow(_decelerationRate, dt);
                if (std::fabs(_velocity[axis]) < kRestSpeed) _velocity[axis] = 0.0f;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0.0f;
            }
        }
        if (_movementType == MovementType::Clamped) {
            // Takes back the part of this frame's step that would go past an edge.
            position += CalculateOffset(position - content->AnchoredPosition());
        }
        MoveContent(position);
    }
    if (_dragging && _inertia && dt > 0.0f) {
        const Vector2 moved = (content->AnchoredPosition() - _previousPosition) / dt;
        // Blends towards the measured speed to even out jerky input: a frame of 0.02 s takes 20%
        // of the new value.
        _velocity = Vector2::Lerp(_velocity, moved, dt * 10.0f);
    }
    const Vector2 now = content->AnchoredPosition();
    // _previousPosition must be overwritten only after this comparison and the speed measurement
    // above, since both need the last frame's value.
    if (now != _previousPosition) _onValueChanged.Invoke(NormalizedPosition());
    _previousPosition = now;
    // At rest inside the edges: nothing to do until the next drag.
    if (!_dragging && _velocity == Vector2::Zero() && CalculateOffset(Vector2::Zero()) == Vector2::Zero()) {
        _released = false;
    }
}

} // namespace engine
