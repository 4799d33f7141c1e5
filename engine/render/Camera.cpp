/*
 * Places points between world, viewport and screen space, and answers which cameras count from a
 * registry that each camera joins when constructed and leaves when freed. A world point passes
 * through the view matrix, the projection and the divide by w to the viewport, then through the
 * pixel rect to the screen. The way back inverts no projection matrix: it scales by the half
 * height of the view at the given depth, then applies the camera-to-world matrix. Both ways take
 * their size from PixelRect and Aspect, so a change of target texture or viewport rect shows in
 * the next conversion.
 */
#include "engine/render/Camera.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/render/IRenderTarget.h"
#include "engine/render/RenderRecord.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_TYPE(Camera, "Engine.Camera", "Engine", Behaviour);

namespace {

// Every constructed camera in creation order; a camera leaves it when its memory goes, so a world
// reset (which frees every object) empties it without a reset of its own. Never destroyed: cameras
// may outlive the other statics at exit.
std::vector<Camera*>& Registry() {
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

// A destroyed camera stays in the registry until its memory goes, so it has to be passed over
// here. That test comes first, so a destroyed camera is not asked for its active state.
bool Counts(const Camera* camera) { return !camera->IsDestroyed() && camera->IsActiveAndEnabled(); }

} // namespace

Camera::Camera() { Registry().push_back(this); }

Camera::~Camera() {
    auto& cameras = Registry();
    // Removing keeps the order of the remaining cameras, on which Main and the order among equal
    // depths rely.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Camera* Camera::Main() {
    for (Camera* camera : Registry()) {
        if (Counts(camera) && camera->GetSceneObject()->CompareTag(kMainCameraTag)) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    GetAllCameras(out);
    return out;
}

void Camera::GetAllCameras(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* camera : Registry()) {
        if (Counts(camera)) out.push_back(camera);
    }
}

void Camera::GetAllCamerasInDepthOrder(std::vector<Camera*>& out) {
    GetAllCameras(out);
    // Insertion keeps creation order among equal depths; there are few cameras.
    for (std::size_t i = 1; i < out.size(); ++i) {
        // The strict comparison stops at an equal depth. Cameras a, b, c with depths 1, 0, 0
        // become b, a, c and then b, c, a: c passes a but not b.
        for (std::size_t j = i; j > 0 && out[j]->Depth() < out[j - 1]->Depth(); --j) std::swap(out[j], out[j - 1]);
    }
}

std::size_t Camera::AllCamerasCount() {
    return static_cast<std::size_t>(std::count_if(Registry().begin(), Registry().end(), Counts));
}

// The limits keep the tangent of the half angle above zero and finite: at 0 degrees
// ProjectionMatrix would divide by zero, and towards 180 the half height grows without bound.
void Camera::SetFieldOfView(float degrees) { _fieldOfView = Mathf::Clamp(degrees, 1e-5f, 179.0f); }

float Camera::Aspect() const {
    // A set aspect stays through changes of target or viewport until ResetAspect.
    if (_aspectSet) return _aspect;
    const Rect pixels = PixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

void Camera::SetAspect(float aspect) {
    _aspect = aspect;
    _aspectSet = true;
}

Rect Camera::PixelRect() const {
    float width = static_cast<float>(Screen::Width());
    float height = static_cast<float>(Screen::Height());
    // The cast gives null both without a target and for an object that is no IRenderTarget; the
    // screen's size then stands.
    if (const auto* target = dynamic_cast<const IRenderTarget*>(_targetTexture.Get())) {
        width = static_cast<float>(target->Width());
        height = static_cast<float>(target->Height());
    }
    // The edges are clamped, not the size, so a part outside is cut off rather than pushed in. A
    // rect from x -0.5 with width 1 keeps 0 to 0.5, which is 400 pixels of an 800 pixel target.
    const float x0 = Mathf::Clamp01(_viewportRect.XMin());
    const float x1 = Mathf::Clamp01(_viewportRect.XMax());
    const float y0 = Mathf::Clamp01(_viewportRect.YMin());
    const float y1 = Mathf::Clamp01(_viewportRect.YMax());
    return Rect::MinMaxRect(x0 * width, y0 * height, x1 * width, y1 * height);
}

void Camera::SetPixelRect(const Rect& pixels) {
    float width = static_cast<float>(Screen::Width());
    float height = static_cast<float>(Screen::Height());
    if (const auto* target = dynamic_cast<const IRenderTarget*>(_targetTexture.Get())) {
        width = static_cast<float>(target->Width());
        height = static_cast<float>(target->Height());
    }
    // Stored unclamped, so PixelRect may read back less. On an 800 pixel target, x 600 with width
    // 400 is stored as 0.75 and 0.5, and reads back 200 pixels wide.
    _viewportRect = {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
}

void Camera::Render() {
    ++_renderCount;
    RenderRecord::RecordRender(*this);
}

int Camera::PixelWidth() const { return Mathf::RoundToInt(PixelRect().width); }
int Camera::PixelHeight() const { return Mathf::RoundToInt(PixelRect().height); }

float Camera::HalfHeightAt(float depth) const {
    // An orthographic view is equally high at every depth. In perspective it grows with depth: 60
    // degrees at depth 10 gives 10 * tan(30), about 5.77.
    return _orthographic ? _orthographicSize : depth * std::tan(_fieldOfView * Mathf::Deg2Rad / 2.0f);
}

Matrix4x4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    const float n = _nearClipPlane;
    const float f = _farClipPlane;
    const float depth = f - n;
    Matrix4x4 p;
    if (_orthographic) {
        p(0, 0) = 1.0f / (_orthographicSize * aspect);
        p(1, 1) = 1.0f / _orthographicSize;
        // Depth maps linearly from -1 to 1. With near 1 and far 3 this row is -1 and -2, so z -1
        // gives -1 and z -3 gives 1.
        p(2, 2) = -2.0f / depth;
        p(2, 3) = -(f + n) / depth;
        p(3, 3) = 1.0f;
    } else {
        const float cot = 1.0f / std::tan(_fieldOfView * Mathf::Deg2Rad / 2.0f);
        p(0, 0) = cot / aspect;
        p(1, 1) = cot;
        p(2, 2) = -(f + n) / depth;
        p(2, 3) = -2.0f * f * n / depth;
        // Makes clip w the distance in front of the camera, since the view looks down -z; the
        // divide in CameraToViewport then shrinks what is further off.
        p(3, 2) = -1.0f;
    }
    return p;
}

template <class Make>
const Matrix4x4& Camera::Kept(KeptMatrix& kept, Make make) const {
    const Transform* t = GetTransform();
    const std::uint64_t stamp = t->WorldStamp();
    // Stamp 0 (never moved) is not kept: it would not tell two transforms made in one place apart.
    if (stamp != 0 && kept.transform == t && kept.stamp == stamp) return kept.matrix;
    // A matrix made at stamp 0 is stored as well, but the test above never matches it, so it is
    // worked out anew at each call.
    kept.matrix = make(*t);
    kept.transform = t;
    kept.stamp = stamp;
    return kept.matrix;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    return Kept(_worldToCamera, [](const Transform& t) {
        // Applied right to left: move the camera to the origin, undo its rotation, then flip z.
        // CameraToWorldMatrix runs the opposite steps in reverse order; the flip is its own
        // inverse. The transform's scale is left out of both.
        return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * Matrix4x4::Rotate(Quaternion::Inverse(t.Rotation())) *
               Matrix4x4::Translate(-t.Position());
    });
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
    return Kept(_cameraToWorld, [](const Transform& t) {
        return Matrix4x4::Translate(t.Position()) * Matrix4x4::Rotate(t.Rotation()) *
               Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
    });
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    return CameraToViewport(ProjectionMatrix(), WorldToCameraMatrix().MultiplyPoint3x4(position));
}

Vector3 Camera::CameraToViewport(const Matrix4x4& projection, Vector3 view) {
    const Vector4 clip = projection * Vector4{view.x, view.y, view.z, 1.0f};
    if (clip.w == 0.0f) return {0.5f, 0.5f, -view.z};
    // z is the distance along the forward axis, not the clip depth, because ViewportToWorldPoint
    // needs that distance to find the way back.
    return {(clip.x / clip.w + 1.0f) / 2.0f, (clip.y / clip.w + 1.0f) / 2.0f, -view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    const float depth = position.z;
    const float halfHeight = HalfHeightAt(depth);
    // Viewport 0..1 becomes -1..1 and is scaled to the size of the view. With 90 degrees, aspect 2
    // and depth 10 the half height is 10, so viewport (1, 0.5) gives (20, 0, -10).
    const Vector3 view{(2.0f * position.x - 1.0f) * halfHeight * Aspect(), (2.0f * position.y - 1.0f) * halfHeight,
                       -depth};
    return CameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const { return ViewportToScreen(PixelRect(), position); }

Vector3 Camera::ViewportToScreen(const Rect& pixels, Vector3 viewport) {
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    const Rect pixels = PixelRect();
    // A viewport cut down to nothing has no inside: every point is at its corner.
    const float x = pixels.width > 0.0f ? (position.x - pixels.x) / pixels.width : 0.0f;
    const float y = pixels.height > 0.0f ? (position.y - pixels.y) / pixels.height : 0.0f;
    return {x, y, position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
    // The z passed in is ignored. Two points one unit of depth apart give a direction that suits
    // both projections: parallel to the forward axis when orthographic, spreading from the camera
    // in perspective.
    const Vector3 nearPoint = ViewportToWorldPoint({position.x, position.y, _nearClipPlane});
    const Vector3 further = ViewportToWorldPoint({position.x, position.y, _nearClipPlane + 1.0f});
    return {nearPoint, further - nearPoint};
}

Ray Camera::ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

} // namespace engine
