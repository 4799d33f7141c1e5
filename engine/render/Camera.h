#pragma once
// A camera model: the properties the game sets and reads, its matrices and the conversions between
// world, viewport and screen space. Nothing is drawn: each frame's render step records what every
// enabled camera would draw, and Render() records a hand render (engine/render/FrameRecord.h). A
// camera that renders into a render texture clears it to its background colour first (unless its
// clear flags keep the colour).
//
// Conventions: the camera looks along its transform's +z with +y up. Camera space is the transform's
// local space without scale and with z flipped (the camera looks down camera-space -z), so the
// projection matrices are the usual right-handed clip-space ones (depth -1 at the near plane, +1 at the
// far plane). Viewport space is 0..1 across the camera's viewport rect, origin bottom left; screen space
// is pixels, origin bottom left. In every converted point z is the depth: the distance in front of the
// camera measured along its forward axis (negative behind it).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Camera : public Behaviour {
public:
    static inline const std::string kMainCameraTag = "MainCamera";

    Camera();
    ~Camera() override;

    // The first active and enabled camera, in creation order, whose scene object is tagged "MainCamera".
    static Camera* Main();
    // The active and enabled cameras in creation order.
    static std::vector<Camera*> AllCameras();
    // The same into a list the caller keeps (cleared first), so that a frame need not allocate.
    static void GetAllCameras(std::vector<Camera*>& out);
    // The same by depth, then creation order: the order they render in.
    static void GetAllCamerasInDepthOrder(std::vector<Camera*>& out);
    static std::size_t AllCamerasCount();

    static constexpr Color kDefaultBackground{49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 0.0f};

    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    // Cameras with a lower depth render first.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // Everything by default.
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }

    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the height of the view in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // The vertical field of view in degrees, kept within [1e-5, 179].
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }

    // Width over height of the pixel rect (1 when it has no height) unless set.
    float Aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { _aspectSet = false; }

    // The normalised viewport rect on the screen or target texture; (0, 0, 1, 1) by default.
    engine::Rect ViewportRect() const { return _viewportRect; }
    void SetViewportRect(const engine::Rect& rect) { _viewportRect = rect; }
    // The viewport rect in pixels of the target texture, or of the screen without one; the part outside
    // 0..1 is cut off.
    engine::Rect PixelRect() const;
    // Sets the viewport rect that gives this pixel rect on the current target.
    void SetPixelRect(const engine::Rect& pixels);
    int PixelWidth() const;
    int PixelHeight() const;

    // Any engine object; when it is an IRenderTarget its size replaces the screen's. Empty once destroyed.
    Object* TargetTexture() const { return _targetTexture.Get(); }
    void SetTargetTexture(Object* texture) { _targetTexture = texture; }

    // Renders once by hand, also when disabled: recorded as a command of the render record with the
    // mask and target it has now, and counted.
    void Render();
    int RenderCount() const { return _renderCount; }

    Matrix4x4 ProjectionMatrix() const;
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;

    // A world point seen exactly in the camera's own plane (depth 0, perspective) maps to the centre.
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    // The steps of WorldToScreenPoint, for callers that hold the matrices (ScreenProjection.h): a point
    // in camera space to the viewport, and a viewport point to the pixels of a rect.
    static Vector3 CameraToViewport(const Matrix4x4& projection, Vector3 view);
    static Vector3 ViewportToScreen(const Rect& pixels, Vector3 viewport);
    // From the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(Vector3 position) const;
    Ray ViewportPointToRay(Vector3 position) const;

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
        v("clearFlags", _clearFlags);
        v("backgroundColor", _backgroundColor);
        v("cullingMask", _cullingMask);
        v("depth", _depth);
        v("orthographic", _orthographic);
        v("orthographicSize", _orthographicSize);
        v.Property(
            "fieldOfView", [this] { return _fieldOfView; }, [this](float fov) { SetFieldOfView(fov); });
        v("nearClipPlane", _nearClipPlane);
        v("farClipPlane", _farClipPlane);
        v("rect", _viewportRect);
        v.Property(
            "targetTexture", [this] { return Ref<RenderTexture>(dynamic_cast<RenderTexture*>(TargetTexture())); },
            [this](Ref<RenderTexture> texture) { SetTargetTexture(texture.Get()); });
    }

private:
    // Half the height of the view at a depth, in world units.
    float HalfHeightAt(float depth) const;

    // A placement matrix kept for the transform and the world stamp it was worked out at: the canvases,
    // the pointer and the record read them many times a frame, and the camera seldom moves.
    struct KeptMatrix {
        const Transform* transform = nullptr;
        std::uint64_t stamp = 0;
        Matrix4x4 matrix;
    };
    // The matrix kept in `kept`, or `make` worked out and kept.
    template <class Make>
    const Matrix4x4& Kept(KeptMatrix& kept, Make make) const;

    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _backgroundColor = kDefaultBackground;
    float _depth = 0.0f;
    LayerMask _cullingMask{-1};
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    float _aspect = 1.0f;
    bool _aspectSet = false;
    engine::Rect _viewportRect{0.0f, 0.0f, 1.0f, 1.0f};
    Ref<Object> _targetTexture;
    int _renderCount = 0;
    mutable KeptMatrix _worldToCamera;
    mutable KeptMatrix _cameraToWorld;
};

} // namespace engine
