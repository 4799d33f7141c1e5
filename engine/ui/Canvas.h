#pragma once
// The root of a piece of UI: a behaviour on a scene object whose transform is a RectTransform.
//
// A root canvas drawn in screen space has its rect transform driven, as a layout would: in overlay
// mode (and in camera mode without a camera, which is drawn as an overlay) it covers the screen in
// pixels (centre of the screen, scale = scale factor, size = screen / scale factor); in camera mode it
// faces the camera at the plane distance, scaled so it fills the camera's view. It is placed when
// enabled, when one of these settings or its parent changes, and by ForceUpdateCanvases() (call it after
// moving the camera or resizing the screen). World-space and nested canvases are left where they are.
// On a plain Transform nothing is driven.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RenderMode.h"

namespace engine {

class Canvas : public Behaviour {
public:
    Canvas() = default;

    // Places every enabled root canvas again.
    static void ForceUpdateCanvases();

    engine::RenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(engine::RenderMode mode);

    // As set, whatever the render mode; empty once the camera is destroyed.
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    // The camera this canvas is drawn through: none in overlay mode, else the world camera (may be none).
    Camera* RenderCamera() const;

    // UI units per screen pixel are 1 / scale factor. Throws std::invalid_argument unless positive.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    // Distance in front of the camera in camera mode.
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The outermost enabled canvas among this object and its ancestors; this one when none is enabled.
    Canvas* RootCanvas() const;
    bool IsRootCanvas() const { return RootCanvas() == this; }
    // The pixels the root canvas covers: its camera's pixel rect, or the whole screen without one.
    engine::Rect PixelRect() const;

    // The transform as a RectTransform, or nullptr on a plain Transform.
    engine::RectTransform* GetRectTransform() const;

protected:
    void OnEnable() override { UpdateLayout(); }
    void OnTransformParentChanged() override { UpdateLayout(); }

private:
    // Drives the rect transform of a root screen-space canvas; does nothing otherwise.
    void UpdateLayout();

    engine::RenderMode _renderMode = engine::RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    float _scaleFactor = 1.0f;
    float _planeDistance = 100.0f;
    int _sortingOrder = 0;
};

} // namespace engine
