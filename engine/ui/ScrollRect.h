#pragma once
// A viewport onto a larger content: the normalised position says where the content sits, per axis 0
// at its left (bottom) edge against the viewport's and 1 at its right (top) edge against the viewport's;
// setting it moves the content (its rect transform) so. Without a viewport its own rect is the viewport.
// The horizontal and vertical switches say which ways the player may scroll; setting the position by
// code moves both ways regardless. Along an axis where the content is no larger than the viewport the
// position reads 1 once the content's start edge lies before the viewport's, else 0.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Behaviour {
public:
    ScrollRect() = default;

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
    }

private:
    // The content's and the viewport's rectangles in the viewport's space.
    bool Bounds(Rect& content, Rect& view) const;
    void SetNormalized(int axis, float position);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
};

} // namespace engine
