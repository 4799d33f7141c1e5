#pragma once
// The UI under a root canvas, walked as it is drawn and hit: depth first in child order, the components
// of an object in order, skipping inactive objects and objects whose own canvas is disabled (with what
// is below them: a nested canvas switched off hides its part of the UI). On the way down it
// carries what the objects above a graphic do to it: the nearest enabled canvas, the canvas groups'
// alpha and raycast blocking (CanvasGroup.h), and the clip rect of the enabled rect masks (RectMask2D.h)
// in screen pixels; and of the graphic's own object its local-to-world matrix (built down the walk,
// the same product Transform::LocalToWorldMatrix makes), rect transform and rect, enabled outline
// effect, and whether an enabled mesh modifier rewrites its mesh.
// Allocates nothing.

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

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
    };

    // Calls visit(graphic, state) for every active, enabled graphic under the root canvas, nested
    // canvases included; `camera` turns the masks into screen pixels (null over everything).
    template <class Visit>
    static void Walk(Canvas& root, const Camera* camera, Visit&& visit) {
        State state;
        // What is above the root counts too.
        if (const SceneObject* parent = root.GetSceneObject()->ParentObject()) {
            state.groups = CanvasGroup::EffectOn(parent);
            state.toWorld = parent->GetTransform()->LocalToWorldMatrix();
            if (const auto* rect = dynamic_cast<const RectTransform*>(parent->GetTransform()))
                state.localRect = rect->GetRect();
        }
        WalkObject(*root.GetSceneObject(), camera, state, visit);
    }

    static Rect Intersect(const Rect& a, const Rect& b) {
        const float xMin = std::max(a.XMin(), b.XMin());
        const float yMin = std::max(a.YMin(), b.YMin());
        const float xMax = std::max(xMin, std::min(a.XMax(), b.XMax()));
        const float yMax = std::max(yMin, std::min(a.YMax(), b.YMax()));
        return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
    }

private:
    // What a component is to the walk, in the order the walk tests it.
    enum class Part : std::uint8_t { Unknown, Other, Graphic, Group, Canvas, Mask, Outline, Modifier };

    static Part PartOfType(Component& c) {
        if (dynamic_cast<Graphic*>(&c)) return Part::Graphic;
        if (dynamic_cast<CanvasGroup*>(&c)) return Part::Group;
        if (dynamic_cast<Canvas*>(&c)) return Part::Canvas;
        if (dynamic_cast<RectMask2D*>(&c)) return Part::Mask;
        if (dynamic_cast<Outline*>(&c)) return Part::Outline;
        if (dynamic_cast<IMeshModifier*>(&c)) return Part::Modifier;
        return Part::Other;
    }
    // Worked out once per run-time type and kept in a small open table: the walk meets every
    // component of the UI every frame, and a failed cast walks the type tree comparing type names.
    // Walks run on the main thread only.
    static Part PartOf(Component& c) {
        struct Entry {
            const std::type_info* type = nullptr;
            Part part = Part::Unknown;
        };
        static std::array<Entry, 256> table{};
        const std::type_info* type = &typeid(c);
        std::size_t slot = (reinterpret_cast<std::uintptr_t>(type) >> 4) % table.size();
        for (std::size_t probe = 0; probe < table.size(); ++probe, slot = (slot + 1) % table.size()) {
            Entry& entry = table[slot];
            if (entry.type == type) return entry.part;
            if (entry.type == nullptr) {
                entry.part = PartOfType(c);
                entry.type = type;
                return entry.part;
            }
        }
        return PartOfType(c);
    }

    template <class Visit>
    static void WalkObject(const SceneObject& object, const Camera* camera, State state, Visit& visit) {
        if (!object.ActiveInHierarchy()) return;
        const Transform* transform = object.GetTransform();
        state.toWorld = state.toWorld *
                        Matrix4x4::TRS(transform->LocalPosition(), transform->LocalRotation(), transform->LocalScale());
        state.rect = dynamic_cast<const RectTransform*>(transform);
        state.localRect = state.rect ? state.rect->GetRectIn(state.localRect) : Rect{};
        state.outline = nullptr;
        state.meshModified = false;
        CanvasGroup::Effect own;
        bool ignoresParents = false;
        Graphic* graphic = nullptr;
        bool severalGraphics = false;
        // One cast per component in the common case; the transform, always first, is passed over.
        const std::size_t count = object.ComponentCount();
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
                if (static_cast<RectMask2D*>(c)->IsActiveAndEnabled() && state.rect) Clip(state, camera);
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
            WalkObject(*transform->GetChild(i)->GetSceneObject(), camera, state, visit);
    }

    static void Clip(State& state, const Camera* camera) {
        const Rect screen =
            RectTransformUtility::Bounds(RectTransformUtility::ScreenCorners(state.toWorld, state.localRect, camera));
        state.clip = state.clipped ? Intersect(state.clip, screen) : screen;
        state.clipped = true;
    }
};

} // namespace engine
