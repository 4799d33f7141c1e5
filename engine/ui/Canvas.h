#pragma once
// The root of a piece of UI: a behaviour on a scene object whose transform is a RectTransform.
//
// A root canvas drawn in screen space has its rect transform driven, as a layout would: in overlay
// mode (and in camera mode without a camera, which is drawn as an overlay) it covers the screen in
// pixels (centre of the screen, scale = scale factor, size = screen / scale factor); in camera mode it
// faces the camera at the plane distance, scaled so it fills the camera's view. It is placed when
// enabled, when one of these settings or its parent changes, every frame after LateUpdate (so a screen
// resize or a camera moved during the frame reaches it before it is drawn), and by ForceUpdateCanvases().
// World-space and nested canvases are left where they are. On a plain Transform nothing is driven.
//
// Draw order of the root canvases (the render record's, and the event system's "later in draw
// order"): the canvases drawn with a camera, cameras by depth (then creation order), each camera's
// canvases by sorting order, then creation order; then the canvases drawn over everything, by sorting
// order, then creation order. A camera draws a canvas only when its culling mask holds the canvas's layer.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/DataCheck.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RenderMode.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class CanvasScaler;

class Canvas : public Behaviour {
public:
    Canvas();
    ~Canvas() override;
    // The component as a canvas, or nullptr: a flag test, not a cast.
    static Canvas* Of(Component* component) {
        return component && component->Is(CoreType::Canvas) ? static_cast<Canvas*>(component) : nullptr;
    }

    // Places every enabled root canvas again.
    static void ForceUpdateCanvases();

    engine::RenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(engine::RenderMode mode);

    // As set, whatever the render mode; empty once the camera is destroyed.
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    // The camera this canvas is drawn through: none in overlay mode, else the world camera (may be none).
    Camera* RenderCamera() const;
    // The camera that turns screen points into this canvas's space and draws it: none when it is drawn
    // over everything (overlay mode, or camera mode without a camera); the world camera otherwise, and
    // for a world-space canvas without one the main camera (none when there is no main camera either).
    Camera* EventCamera() const;
    // Whether it is drawn over everything, in screen pixels.
    bool DrawnAsOverlay() const;

    // UI units per screen pixel are 1 / scale factor. Throws std::invalid_argument unless positive.
    // An enabled canvas scaler on the object sets it whenever the canvas is placed.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    // The scaler that sets the factor (its own OnEnable and OnDisable call this).
    void SetScaler(CanvasScaler* scaler);
    // Distance in front of the camera in camera mode.
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The outermost enabled canvas among this object and its ancestors; this one when none is enabled.
    // The canvases above are kept from one call to the next and found again only after the parent
    // chain or the canvases on it changed, so the per-frame callers cost no walk.
    Canvas* RootCanvas() const;
    bool IsRootCanvas() const { return RootCanvas() == this; }
    // The pixels the root canvas covers: its camera's pixel rect, or the whole screen without one.
    engine::Rect PixelRect() const;

    // The transform as a RectTransform, or nullptr on a plain Transform.
    engine::RectTransform* GetRectTransform() const;

    // The nearest enabled canvas on the object or above it, or null.
    static Canvas* NearestOf(const SceneObject* object);

    // A root canvas that is drawn, and the camera it is drawn with (null over everything).
    struct Drawn {
        Canvas* canvas;
        Camera* camera;
    };
    // The active, enabled root canvases that are drawn, in draw order, given the cameras that render
    // in depth order. Clears `out` first; allocates nothing once it has room.
    static void GetDrawnRootCanvases(const std::vector<Camera*>& cameras, std::vector<Drawn>& out);

    // The AfterLateUpdate work: every active, enabled root canvas is placed. Allocates nothing when
    // nothing moved.
    static void UpdateRootCanvases();

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
        v("renderMode", _renderMode);
        v("worldCamera", _worldCamera);
        v("scaleFactor", _scaleFactor);
        if (!(_scaleFactor > 0.0f)) RefuseData(v, "scaleFactor", "the scale factor must be positive");
        v("planeDistance", _planeDistance);
        v("sortingOrder", _sortingOrder);
    }

protected:
    void Awake() override {
        _woke = true;
        _chainFound = false;
    }
    void OnEnable() override { UpdateLayout(); }
    void OnTransformParentChanged() override {
        _chainFound = false;
        UpdateLayout();
    }

private:
    // Drives the rect transform of a root screen-space canvas; does nothing otherwise.
    void UpdateLayout();
    // The canvases on this object and its ancestors, outermost object first, each object's in component
    // order: found again when this canvas heard that its parent chain changed (once awake), when a
    // canvas was made or freed anywhere, and before it wakes whenever any component or parent changed.
    void FindChain() const;

    static constexpr std::size_t kChainKept = 6;

    engine::RenderMode _renderMode = engine::RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    Ref<CanvasScaler> _scaler;
    float _scaleFactor = 1.0f;
    float _planeDistance = 100.0f;
    int _sortingOrder = 0;

    mutable std::array<Canvas*, kChainKept> _chain{};
    mutable std::size_t _chainCount = 0;
    mutable bool _chainFound = false;
    bool _woke = false;                  // from then on it is told of every change of its parent chain
    mutable bool _chainOverflow = false; // more canvases above than kept: walked on each call
    mutable std::uint64_t _chainCanvases = 0;
    mutable std::uint64_t _chainComponents = 0;
};

} // namespace engine
