#pragma once
// A viewport onto a larger content: the normalised position says where the content sits, per axis 0
// at its left (bottom) edge against the viewport's and 1 at its right (top) edge against the viewport's;
// setting it moves the content (its rect transform) so. Without a viewport its own rect is the viewport.
// The horizontal and vertical switches say which ways the player may scroll; setting the position by
// code moves both ways regardless. Along an axis where the content is no larger than the viewport the
// position reads 1 once the content's start edge lies before the viewport's, else 0.
//
// A finger drags the content along the enabled axes. The movement type says what its edges do:
// Unrestricted lets the content go anywhere, Elastic lets it go past an edge against a growing pull
// and springs it back (over `elasticity` seconds) when let go, Clamped stops it at the edges. When
// let go with inertia the content glides on, its velocity (units a second) shrinking by the
// deceleration rate each second. The spring and the glide only follow a drag: content placed by code
// stays where it was put. A press that never passes the drag threshold is no drag: a button inside
// the content still gets its click.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PersistentEventOf.h"
#include "engine/ui/RectTransform.h"

#include "base/runtime/EnumReflection.h"

namespace engine {

enum class ScrollMovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
PLATFORM_REFLECT_ENUM(ScrollMovementType, Unrestricted, Elastic, Clamped);

class ScrollRect : public ScriptBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    using MovementType = ScrollMovementType;

    ScrollRect() = default;

    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    // The share of the velocity kept after one second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    // Dispatched with the normalised position whenever a drag, the glide or the spring moved the content.
    PersistentEventOf<Vector2>& OnValueChanged() { return _onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The one set, else its own rect transform.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }

    // (0, 0) without a content.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
        v("content", _content);
        v("viewport", _viewport);
        v("horizontal", _horizontal);
        v("vertical", _vertical);
        v("movementType", _movementType);
        v("elasticity", _elasticity);
        v("inertia", _inertia);
        v("decelerationRate", _decelerationRate);
    }

protected:
    void LateUpdate() override;
    void OnDisable() override;
    // Takes the content's and the viewport's rectangles into the bounds below.
    void UpdateBounds();

    // The content's box in the viewport's space, at least as large as the viewport (grown about the
    // content's pivot), as of the last UpdateBounds.
    engine::Bounds _contentBounds;
    engine::Bounds _viewBounds;

private:
    // The content's and the viewport's rectangles in the viewport's space.
    bool ReadRects(Rect& content, Rect& view) const;
    void SetNormalized(int axis, float position);

    // How far the content, moved by delta, lies past the viewport's edges (0 when unrestricted).
    Vector2 CalculateOffset(Vector2 delta) const;
    Vector2 LocalCursor(const PointerEventData& eventData, bool& inside) const;
    void MoveContent(Vector2 anchored);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    PersistentEventOf<Vector2> _onValueChanged;

    Vector2 _velocity;
    bool _dragging = false;
    // Set by a drag, cleared once the content has come to rest.
    bool _released = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _previousPosition;
};

} // namespace engine
