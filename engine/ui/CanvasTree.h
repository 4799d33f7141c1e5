#pragma once
// The UI under a root canvas, walked as it is drawn and hit: depth first in child order, the components
// of an object in order, skipping inactive objects (with what is below them). On the way down it
// carries what the objects above a graphic do to it: the nearest enabled canvas, the canvas groups'
// alpha and raycast blocking (CanvasGroup.h), and the clip rect of the enabled rect masks (RectMask2D.h)
// in screen pixels. Allocates nothing.

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cstddef>

namespace engine {

class CanvasTree {
public:
    struct State {
        // The nearest enabled canvas on the graphic's object or above it.
        Canvas* canvas = nullptr;
        CanvasGroup::Effect groups;
        bool clipped = false;
        Rect clip;
    };

    // Calls visit(graphic, state) for every active, enabled graphic under the root canvas, nested
    // canvases included; `camera` turns the masks into screen pixels (null over everything).
    template <class Visit>
    static void Walk(Canvas& root, const Camera* camera, Visit&& visit) {
        State state;
        // The groups above the root count too.
        if (const SceneObject* parent = root.GetSceneObject()->ParentObject())
            state.groups = CanvasGroup::EffectOn(parent);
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
    template <class Visit>
    static void WalkObject(const SceneObject& object, const Camera* camera, State state, Visit& visit) {
        if (!object.ActiveInHierarchy()) return;
        CanvasGroup::Apply(object, state.groups);
        const std::size_t count = object.ComponentCount();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = object.GetComponentAt(i);
            if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && canvas->Enabled()) state.canvas = canvas;
            if (auto* mask = dynamic_cast<RectMask2D*>(c); mask && mask->IsActiveAndEnabled()) {
                if (const auto* rect = dynamic_cast<const RectTransform*>(object.GetTransform())) {
                    const Rect screen = RectTransformUtility::Bounds(
                        RectTransformUtility::ScreenCorners(*rect, rect->GetRect(), camera));
                    state.clip = state.clipped ? Intersect(state.clip, screen) : screen;
                    state.clipped = true;
                }
            }
        }
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(object.GetComponentAt(i));
            if (graphic && graphic->IsActiveAndEnabled()) visit(*graphic, static_cast<const State&>(state));
        }
        const Transform* transform = object.GetTransform();
        for (std::size_t i = 0; i < transform->ChildCount(); ++i)
            WalkObject(*transform->GetChild(i)->GetSceneObject(), camera, state, visit);
    }
};

} // namespace engine
