/*
 * Places the rect transforms of root screen-space canvases and lists the canvases to draw in their
 * order. The setters defined here and a handler that runs after LateUpdate end in UpdateLayout,
 * which leaves alone a canvas that is disabled, nested or in world space. Whether a canvas is a
 * root comes from RootCanvas, which reads a cached chain of the canvases on the object and above
 * it. That chain is found again when its flag is cleared or when a global count shows that
 * canvases, or before waking any components, have changed.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/ComponentChanges.h"
#include "engine/core/FramePhases.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/InstanceList.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

ENGINE_REGISTER_TYPE(Canvas, "Engine.UI.Canvas", "Engine", Behaviour);

namespace {

void UpdateCanvases(void*) { Canvas::UpdateRootCanvases(); }

// Last in its phase: after the animators and anything else that moves things after LateUpdate.
constexpr int kLayoutOrder = 1000;
// Joined once when the program starts; handlers outlive world resets (FramePhases.h).
const FramePhases::Id g_layout = FramePhases::Add(FramePhase::AfterLateUpdate, UpdateCanvases, nullptr, kLayoutOrder);

// Moves on whenever a canvas is made or freed, so that the canvases above any canvas may have changed.
std::uint64_t g_canvasesMade = 1;

// Exact, with no tolerance, so that even the smallest camera move is written to the transform.
bool SameBits(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Inserts by key, after the entries of the same key: a stable insertion sort, with no allocation.
template <class Key>
void InsertSorted(std::vector<Canvas::Drawn>& out, std::size_t from, Canvas::Drawn entry, Key key) {
    out.push_back(entry);
    // The strict comparison stops behind an equal key: 0 put into 0, 5 gives 0, 0, 5 with the new
    // one second. Entries before `from` belong to earlier cameras and are not moved.
    for (std::size_t i = out.size() - 1; i > from && key(out[i - 1]) > key(out[i]); --i) std::swap(out[i], out[i - 1]);
}

} // namespace

Canvas::Canvas() {
    AddCoreType(CoreType::Canvas);
    InstanceList<Canvas>::Join(this);
    ++g_canvasesMade;
}

Canvas::~Canvas() {
    InstanceList<Canvas>::Leave(this);
    // Cached chains hold plain pointers, so this makes each of them stale before it could be read
    // with a freed canvas in it.
    ++g_canvasesMade;
}

void Canvas::ForceUpdateCanvases() { UpdateRootCanvases(); }

void Canvas::UpdateRootCanvases() {
    const std::vector<Canvas*>& all = InstanceList<Canvas>::All();
    // Goes by index and reads the size on each turn, so the loop holds even if the list grows
    // during a layout.
    for (std::size_t i = 0; i < all.size(); ++i) {
        Canvas* canvas = all[i];
        if (!canvas->IsDestroyed() && canvas->IsActiveAndEnabled()) canvas->UpdateLayout();
    }
}

void Canvas::SetRenderMode(engine::RenderMode mode) {
    _renderMode = mode;
    UpdateLayout();
}

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = camera;
    UpdateLayout();
}

Camera* Canvas::RenderCamera() const {
    return _renderMode == engine::RenderMode::ScreenSpaceOverlay ? nullptr : WorldCamera();
}

bool Canvas::DrawnAsOverlay() const {
    return _renderMode == engine::RenderMode::ScreenSpaceOverlay ||
           (_renderMode == engine::RenderMode::ScreenSpaceCamera && WorldCamera() == nullptr);
}

Camera* Canvas::EventCamera() const {
    if (DrawnAsOverlay()) return nullptr;
    if (Camera* camera = WorldCamera()) return camera;
    return Camera::Main();
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negation so that NaN is refused too; `factor <= 0` would let it through.
    if (!(factor > 0.0f)) throw std::invalid_argument("The canvas scale factor must be positive");
    _scaleFactor = factor;
    UpdateLayout();
}

void Canvas::SetScaler(CanvasScaler* scaler) {
    _scaler = scaler;
    UpdateLayout();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    UpdateLayout();
}

Canvas* Canvas::NearestOf(const SceneObject* object) {
    for (const SceneObject* o = object; o != nullptr; o = o->ParentObject()) {
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            auto* canvas = Canvas::Of(o->GetComponentAt(i));
            if (canvas && canvas->Enabled()) return canvas;
        }
    }
    return nullptr;
}

void Canvas::FindChain() const {
    _chainCount = 0;
    _chainOverflow = false;
    // Walked upwards, so each object's canvases are put before those already found.
    for (const SceneObject* o = GetSceneObject(); o != nullptr && !_chainOverflow; o = o->ParentObject()) {
        const std::size_t below = _chainCount;
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            auto* canvas = Canvas::Of(o->GetComponentAt(i));
            if (!canvas) continue;
            // The canvas after the last one that fits ends the walk. The chain still counts as
            // found, and RootCanvas then walks the parents itself instead of reading the array.
            if (_chainCount == kChainKept) {
                _chainOverflow = true;
                break;
            }
            // Disabled canvases are kept as well: RootCanvas tests Enabled on each call, so
            // switching one on or off needs no new chain.
            _chain[_chainCount++] = canvas;
        }
        // Brings the canvases just added to the front in their own order: with C found first and
        // A, B on its parent, C A B becomes A B C.
        std::rotate(_chain.begin(), _chain.begin() + static_cast<std::ptrdiff_t>(below),
                    _chain.begin() + static_cast<std::ptrdiff_t>(_chainCount));
    }
    _chainFound = true;
    _chainCanvases = g_canvasesMade;
    _chainComponents = ComponentChanges::Stamp();
}

Canvas* Canvas::RootCanvas() const {
    // Once awake, a canvas has its flag cleared when its parent changes. Before that no such call
    // can be relied on, so the stamp of component changes is compared as well.
    if (!_chainFound || _chainCanvases != g_canvasesMade || (!_woke && _chainComponents != ComponentChanges::Stamp()))
        FindChain();
    if (_chainOverflow) {
        Canvas* root = const_cast<Canvas*>(this);
        for (const SceneObject* o = GetSceneObject(); o != nullptr; o = o->ParentObject()) {
            for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
                auto* canvas = Canvas::Of(o->GetComponentAt(i));
                if (canvas && canvas->Enabled()) {
                    // Overwritten at each higher object, so the topmost one wins; the break keeps
                    // the first enabled canvas within an object, as the cached chain does.
                    root = canvas;
                    break;
                }
            }
        }
        return root;
    }
    // A canvas being destroyed has left its object already (it is freed later).
    for (std::size_t i = 0; i < _chainCount; ++i) {
        if (!_chain[i]->IsDestroyed() && _chain[i]->Enabled()) return _chain[i];
    }
    return const_cast<Canvas*>(this);
}

Rect Canvas::PixelRect() const {
    if (const Camera* camera = RootCanvas()->RenderCamera()) return camera->PixelRect();
    return {0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

RectTransform* Canvas::GetRectTransform() const { return RectTransform::Of(GetTransform()); }

void Canvas::GetDrawnRootCanvases(const std::vector<Camera*>& cameras, std::vector<Drawn>& out) {
    out.clear();
    // The drawn root canvases with the camera each is drawn with, worked out once: none for those drawn
    // over everything. One drawn with a camera that has none is not drawn at all.
    static auto* roots = new std::vector<Drawn>();
    roots->clear();
    for (Canvas* canvas : InstanceList<Canvas>::All()) {
        if (canvas->IsDestroyed() || !canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
        Camera* camera = canvas->EventCamera();
        if (camera || canvas->DrawnAsOverlay()) roots->push_back({canvas, camera});
    }
    auto order = [](const Drawn& d) { return d.canvas->_sortingOrder; };
    for (Camera* camera : cameras) {
        const std::size_t from = out.size();
        for (const Drawn& root : *roots) {
            // A root whose camera is not among those given matches neither this loop nor the one
            // below, and so is left out.
            if (root.camera != camera) continue;
            if (!camera->CullingMask().Contains(root.canvas->GetSceneObject()->Layer())) continue;
            InsertSorted(out, from, root, order);
        }
    }
    // Sorted from here on among themselves, so an overlay of order -5 still comes after a camera's
    // canvas of order 10.
    const std::size_t from = out.size();
    for (const Drawn& root : *roots) {
        if (!root.camera) InsertSorted(out, from, root, order);
    }
}

void Canvas::UpdateLayout() {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || !IsActiveAndEnabled() || _renderMode == engine::RenderMode::WorldSpace) return;
    if (!IsRootCanvas()) return;
    const Rect pixels = PixelRect();
    // Has to come before the size and scale, which both use the factor. The scaler's result is
    // stored, so it stays in force after the scaler is disabled.
    if (const CanvasScaler* scaler = _scaler.Get(); scaler != nullptr && scaler->IsActiveAndEnabled())
        _scaleFactor = scaler->FactorFor(pixels);
    // Only what changed is written, so a steady frame costs a comparison.
    const Vector2 size = Vector2{pixels.width, pixels.height} / _scaleFactor;
    if (rect->SizeDelta() != size) rect->SetSizeDelta(size);
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    float scale = _scaleFactor;
    if (const Camera* camera = RenderCamera()) {
        position = camera->ViewportToWorldPoint({0.5f, 0.5f, _planeDistance});
        // The height of the camera's view at the plane distance, in world units.
        const float worldHeight = Vector3::Distance(camera->ViewportToWorldPoint({0.5f, 1.0f, _planeDistance}),
                                                    camera->ViewportToWorldPoint({0.5f, 0.0f, _planeDistance}));
        // With a world height of 10.8, 1080 pixels and factor 2 the scale is 0.02, and the rect's
        // 540 units fill the 10.8 again. A view of no height gets 1 rather than a division by
        // zero.
        scale = pixels.height > 0.0f ? worldHeight * _scaleFactor / pixels.height : 1.0f;
        rotation = camera->GetTransform()->Rotation();
    } else {
        position = {pixels.x + pixels.width / 2.0f, pixels.y + pixels.height / 2.0f, 0.0f};
    }
    const Quaternion current = rect->Rotation();
    if (!SameBits(rect->Position(), position) || current.x != rotation.x || current.y != rotation.y ||
        current.z != rotation.z || current.w != rotation.w)
        rect->SetPositionAndRotation(position, rotation);
    if (!SameBits(rect->LocalScale(), {scale, scale, scale})) rect->SetLocalScale({scale, scale, scale});
}

} // namespace engine
