/*
 * Computes rectangles on demand from the parent's rectangle, the anchors, the pivot and the size
 * delta. The position is held twice, as the local position and as _anchoredPosition, and
 * _placedLocal is the local value at which the two last agreed. Sync carries outside moves into
 * the anchored position and Place goes the other way. Sync must therefore run before the
 * rectangle's inputs change and Place after, the order ChangeRect keeps for the whole subtree
 * before it tells the listeners.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransformListener.h"

#include <cstddef>
#include <vector>

namespace engine {

namespace {

// This transform and the rect transforms below it, parents first. A plain transform in between cuts
// the chain: its children see a zero rectangle whatever happens above.
void CollectSubtree(RectTransform* rect, std::vector<RectTransform*>& out) {
    out.push_back(rect);
    for (std::size_t i = 0; i < rect->ChildCount(); ++i) {
        if (auto* child = RectTransform::Of(rect->GetChild(i))) CollectSubtree(child, out);
    }
}

// Exact, without a tolerance, so that even a tiny outside move is noticed.
bool SameBits(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Tells the listening components of a transform's object; by index, as a listener may add components.
template <class Call>
void Tell(const Transform* transform, Call call) {
    const SceneObject* object = transform->GetSceneObject();
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        if (auto* listener = dynamic_cast<IRectTransformListener*>(object->GetComponentAt(i))) call(*listener);
    }
}

} // namespace

Rect RectTransform::ParentRect() const {
    if (const auto* parent = RectTransform::Of(Parent())) return parent->GetRect();
    return {};
}

// In the parent's local space. For a parent spanning x -100 to 100, anchors 0.5 and 1 give lo 0
// and hi 100, and a pivot of 0.5 puts the reference at 50.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vector2 lo = parentRect.Position() + Vector2::Scale(_anchorMin, parentRect.Size());
    const Vector2 hi = parentRect.Position() + Vector2::Scale(_anchorMax, parentRect.Size());
    return lo + Vector2::Scale(hi - lo, _pivot);
}

Rect RectTransform::GetRect() const { return GetRectIn(ParentRect()); }

Rect RectTransform::GetRectIn(const Rect& parent) const {
    // Anchors 0 to 1 in a parent 200 wide with a size delta of -20 give 180, spanning -90 to 90 at
    // pivot 0.5. Where the anchors coincide, the size delta is the size itself.
    const Vector2 size = Vector2::Scale(_anchorMax - _anchorMin, parent.Size()) + _sizeDelta;
    return {-Vector2::Scale(_pivot, size), size};
}

void RectTransform::Sync() const {
    const Vector3 local = LocalPosition();
    if (SameBits(local, _placedLocal)) return;
    // Measured against the current anchors and parent rectangle, so a late call would read the
    // move against the wrong ones.
    _anchoredPosition = static_cast<Vector2>(local) - AnchorReference(ParentRect());
    _placedLocal = local;
}

void RectTransform::Place() {
    const Vector2 xy = AnchorReference(ParentRect()) + _anchoredPosition;
    SetLocalPosition({xy.x, xy.y, LocalPosition().z});
    // Read back after the set, so the next Sync compares with what the transform really returns.
    _placedLocal = LocalPosition();
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Sync();
    _anchoredPosition = value;
    Place();
}

Vector3 RectTransform::AnchoredPosition3D() const {
    const Vector2 anchored = AnchoredPosition();
    return {anchored.x, anchored.y, LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    const Vector3 local = LocalPosition();
    // The z goes in first, as Place keeps whatever local z it finds.
    SetLocalPosition({local.x, local.y, value.z});
    SetAnchoredPosition(static_cast<Vector2>(value));
}

void RectTransform::ChangeRect(const std::function<void()>& change) {
    std::vector<RectTransform*> subtree;
    CollectSubtree(this, subtree);
    // Read outside moves against the old rectangles, before they change.
    std::vector<Vector2> sizes;
    sizes.reserve(subtree.size());
    for (RectTransform* rect : subtree) {
        rect->Sync();
        sizes.push_back(rect->GetRect().Size());
    }
    change();
    // Parents come first, so each child is placed in its parent's new rectangle.
    for (RectTransform* rect : subtree) rect->Place();
    // A new size can leave the local position as it was, so the change is marked explicitly.
    MarkChanged();
    TellResized(subtree, sizes);
}

void RectTransform::TellResized(const std::vector<RectTransform*>& subtree, const std::vector<Vector2>& sizes) {
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        RectTransform* rect = subtree[i];
        // An earlier listener may have destroyed a later entry, hence the check on each turn.
        // sizes[i] belongs to subtree[i].
        if (rect->IsDestroyed() || rect->GetRect().Size() == sizes[i]) continue;
        Tell(rect, [](IRectTransformListener& l) { l.OnRectTransformDimensionsChange(); });
        // A parent laying out its children hears of a child's new size as a change of its children.
        if (i == 0 && rect->Parent()) {
            Tell(rect->Parent(), [](IRectTransformListener& l) { l.OnTransformChildrenChanged(); });
        }
    }
}

void RectTransform::OnBeforeParentChanged() {
    // Taken while the old parent is still attached, as stretched anchors make the size depend on
    // it.
    _sizeBeforeParentChange = GetRect().Size();
    Tell(this, [](IRectTransformListener& l) { l.OnBeforeTransformParentChanged(); });
}

void RectTransform::OnChildrenChanged() {
    Tell(this, [](IRectTransformListener& l) { l.OnTransformChildrenChanged(); });
}

void RectTransform::OnParentChanged() {
    std::vector<RectTransform*> subtree;
    CollectSubtree(this, subtree);
    // Parents first again: each child's reference point needs its parent's rectangle in the new
    // place.
    for (RectTransform* rect : subtree) {
        if (SameBits(rect->LocalPosition(), rect->_placedLocal)) {
            // Local placement kept: keep the anchored position in the new parent.
            rect->Place();
        } else {
            // The local position differs from the last placement, as when the world position was
            // kept, so it is read as a new anchored position.
            rect->Sync();
        }
    }
    Tell(this, [](IRectTransformListener& l) { l.OnAfterTransformParentChanged(); });
    // Only its own size is compared: enough for the layouts that hold it, old and new.
    TellResized({this}, {_sizeBeforeParentChange});
}

void RectTransform::SetAnchorMin(Vector2 value) {
    ChangeRect([&] { _anchorMin = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    ChangeRect([&] { _anchorMax = value; });
}

void RectTransform::SetPivot(Vector2 value) {
    ChangeRect([&] { _pivot = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    ChangeRect([&] { _sizeDelta = value; });
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 shift = value - OffsetMin();
    // Moves only the lower-left corner. With pivot 0.5, size delta 100 and anchored 0, going from
    // -50 to -30 shifts by 20: anchored becomes 10, size delta 80, and the upper offset stays 50.
    const Vector2 anchored = AnchoredPosition() + Vector2::Scale(shift, Vector2::One() - _pivot);
    SetSizeDelta(_sizeDelta - shift);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 shift = value - OffsetMax();
    // The mirror case, weighted by the pivot: from 50 to 70 gives anchored 10 and size delta 120,
    // so the lower offset stays -50.
    const Vector2 anchored = AnchoredPosition() + Vector2::Scale(shift, _pivot);
    SetSizeDelta(_sizeDelta + shift);
    SetAnchoredPosition(anchored);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3{r.XMin(), r.YMin(), 0.0f}, Vector3{r.XMin(), r.YMax(), 0.0f}, Vector3{r.XMax(), r.YMax(), 0.0f},
            Vector3{r.XMax(), r.YMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4 toWorld = LocalToWorldMatrix();
    for (Vector3& corner : corners) corner = toWorld.MultiplyPoint3x4(corner);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Vector2 parentSize = ParentRect().Size();
    Vector2 delta = _sizeDelta;
    // Solves GetRectIn's size formula for the delta: a size of 150 with anchors 0.25 and 0.75 in a
    // parent of 200 needs 150 - 100 = 50.
    delta[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 anchored = AnchoredPosition();
    // The pivot's distance from the edge: inset 10, size 40 and pivot 0.5 give 30 from the left,
    // or -30 from the right, where the rectangle spans -50 to -10.
    anchored[i] = fromEnd ? -inset - size * (1.0f - _pivot[i]) : inset + size * _pivot[i];
    Vector2 anchorMin = _anchorMin;
    Vector2 anchorMax = _anchorMax;
    Vector2 delta = _sizeDelta;
    anchorMin[i] = anchor;
    anchorMax[i] = anchor;
    delta[i] = size;
    // One change for all three, so listeners hear of the final size and not of steps in between.
    ChangeRect([&] {
        _anchorMin = anchorMin;
        _anchorMax = anchorMax;
        _sizeDelta = delta;
    });
    // Set afterwards, since ChangeRect puts the old anchored position back.
    SetAnchoredPosition(anchored);
}

} // namespace engine
