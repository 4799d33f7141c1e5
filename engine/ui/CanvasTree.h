#pragma once
// The UI under a root canvas, walked as it is drawn and hit: depth first in child order, the components
// of an object in order, skipping inactive objects and objects whose own canvas is disabled (with what
// is below them: a nested canvas switched off hides its part of the UI). On the way down it
// carries what the objects above a graphic do to it: the nearest enabled canvas, the canvas groups'
// alpha and raycast blocking (CanvasGroup.h), and the clip rect of the enabled rect masks (RectMask2D.h)
// in screen pixels; and of the graphic's own object its local-to-world matrix (the transform's own,
// kept by the transform until it or a parent moves), rect transform and rect, enabled outline effect,
// and whether an enabled mesh modifier rewrites its mesh. The camera's screen mapping is taken once
// per walk. Allocates nothing.

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenProjection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace engine {

class CanvasTree {
public:
    struct State {
        // The nearest enabled canvas on the graphic's object or above it.
        Canvas* canvas = nullptr;
        CanvasGroup::Effect groups;
        bool clipped = false;
        Rect clip;
        Matrix4x4 toWorld = Matrix4x4::Identity();
        // Null on a plain transform; its rect (GetRect, zero without a rect transform).
        const RectTransform* rect = nullptr;
        Rect localRect;
        const Outline* outline = nullptr;
        bool meshModified = false;
        // The walk's camera mapping, for the visitor's screen points.
        const ScreenProjection* projection = nullptr;
    };

    // What a walk passes over, with what is below it, unless a canvas group that ignores its parents
    // could change it below: what the canvas groups make wholly transparent (alpha 0), or what they
    // keep from blocking raycasts.
    enum class Skip : std::uint8_t { Unseen, Unhittable };

    // Calls visit(graphic, state) for every active, enabled graphic under the root canvas, nested
    // canvases included, except below what `skip` passes over; `camera` turns the masks into screen
    // pixels (null over everything).
    template <Skip skip, class Visit>
    static void Walk(Canvas& root, const Camera* camera, Visit&& visit) {
        WalkFrom<skip>(root, camera, visit);
    }

    static Rect Intersect(const Rect& a, const Rect& b) {
        const float xMin = std::max(a.XMin(), b.XMin());
        const float yMin = std::max(a.YMin(), b.YMin());
        const float xMax = std::max(xMin, std::min(a.XMax(), b.XMax()));
        const float yMax = std::max(yMin, std::min(a.YMax(), b.YMax()));
        return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
    }

private:
    // What a component is to the walk, in the order the walk tests it, read from its core-type bits
    // (a cast would walk the type tree of every component of the UI every frame).
    enum class Part : std::uint8_t { Other, Graphic, Group, Canvas, Mask, Outline, Modifier };
    static constexpr std::uint16_t kParts = static_cast<std::uint16_t>(Object::CoreType::Graphic) |
                                            static_cast<std::uint16_t>(Object::CoreType::CanvasGroup) |
                                            static_cast<std::uint16_t>(Object::CoreType::Canvas) |
                                            static_cast<std::uint16_t>(Object::CoreType::RectMask2D) |
                                            static_cast<std::uint16_t>(Object::CoreType::Outline) |
                                            static_cast<std::uint16_t>(Object::CoreType::MeshModifier);

    static Part PartOf(const Component& c) {
        const std::uint16_t kinds = c.CoreTypes() & kParts;
        if (kinds == 0) return Part::Other;
        if (c.Is(Object::CoreType::Graphic)) return Part::Graphic;
        if (c.Is(Object::CoreType::CanvasGroup)) return Part::Group;
        if (c.Is(Object::CoreType::Canvas)) return Part::Canvas;
        if (c.Is(Object::CoreType::RectMask2D)) return Part::Mask;
        if (c.Is(Object::CoreType::Outline)) return Part::Outline;
        return Part::Modifier;
    }

    template <Skip skip, class Visit>
    static void WalkFrom(Canvas& root, const Camera* camera, Visit& visit) {
        const ScreenProjection projection(camera);
        State state;
        state.projection = &projection;
        // What is above the root counts too.
        if (const SceneObject* parent = root.GetSceneObject()->ParentObject()) {
            state.groups = CanvasGroup::EffectOn(parent);
            if (const auto* rect = RectTransform::Of(parent->GetTransform())) state.localRect = rect->GetRect();
        }
        if (Skipped<skip>(state)) return;
        WalkObject<skip>(*root.GetSceneObject(), state, visit);
    }

    template <Skip skip>
    static bool Skipped(const State& state) {
        if constexpr (skip == Skip::Unseen) {
            return state.groups.alpha == 0.0f && !CanvasGroup::AnyIgnoresParents();
        } else {
            return !state.groups.blocksRaycasts && !CanvasGroup::AnyIgnoresParents();
        }
    }

    template <Skip skip, class Visit>
    static void WalkObject(const SceneObject& object, State state, Visit& visit) {
        if (!object.ActiveInHierarchy()) return;
        const Transform* transform = object.GetTransform();
        state.toWorld = transform->LocalToWorldMatrix();
        state.rect = RectTransform::Of(transform);
        state.localRect = state.rect ? state.rect->GetRectIn(state.localRect) : Rect{};
        state.outline = nullptr;
        state.meshModified = false;
        CanvasGroup::Effect own;
        bool ignoresParents = false;
        Graphic* graphic = nullptr;
        bool severalGraphics = false;
        // The components are read only on an object that holds a part; the transform, always first, is
        // passed over.
        const std::size_t count = (object.ComponentKinds() & kParts) != 0 ? object.ComponentCount() : 0;
        for (std::size_t i = 1; i < count; ++i) {
            Component* c = object.GetComponentAt(i);
            switch (PartOf(*c)) {
            case Part::Graphic:
                severalGraphics = severalGraphics || graphic != nullptr;
                graphic = graphic ? graphic : static_cast<Graphic*>(c);
                break;
            case Part::Group: ignoresParents = static_cast<CanvasGroup*>(c)->AddTo(own) || ignoresParents; break;
            case Part::Canvas: {
                auto* canvas = static_cast<Canvas*>(c);
                if (!canvas->Enabled()) return;
                state.canvas = canvas;
                break;
            }
            case Part::Mask:
                if (static_cast<RectMask2D*>(c)->IsActiveAndEnabled() && state.rect) Clip(state);
                break;
            case Part::Outline: {
                auto* outline = static_cast<Outline*>(c);
                if (outline->Enabled() && !state.outline) state.outline = outline;
                break;
            }
            case Part::Modifier:
                state.meshModified = state.meshModified || dynamic_cast<IMeshModifier*>(c)->ModifiesMesh();
                break;
            default: break;
            }
        }
        CanvasGroup::Merge(state.groups, own, ignoresParents);
        if (Skipped<skip>(state)) return;
        const State& seen = state;
        if (severalGraphics) {
            for (std::size_t i = 1; i < object.ComponentCount(); ++i) {
                Component* c = object.GetComponentAt(i);
                if (PartOf(*c) != Part::Graphic) continue;
                auto* g = static_cast<Graphic*>(c);
                if (g->IsActiveAndEnabled()) visit(*g, seen);
            }
        } else if (graphic && graphic->IsActiveAndEnabled()) {
            visit(*graphic, seen);
        }
        for (std::size_t i = 0; i < transform->ChildCount(); ++i)
            WalkObject<skip>(*transform->GetChild(i)->GetSceneObject(), state, visit);
    }

    static void Clip(State& state) {
        const Rect screen = RectTransformUtility::Bounds(
            RectTransformUtility::ScreenCorners(state.toWorld, state.localRect, *state.projection));
        state.clip = state.clipped ? Intersect(state.clip, screen) : screen;
        state.clipped = true;
    }
};

} // namespace engine
