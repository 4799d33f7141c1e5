/*
 * Carries rectangles between canvases by way of root canvas units, so that canvases of different
 * scale agree on place and size. Both operations share one path: find the rectangle transform,
 * find its root canvas, then bring the position into that root's local space and the size into its
 * units. MatchPosition runs the path backwards for the object it moves, while BoundingBox merges
 * the results of several targets. Overloads that take components unwrap them and forward to the
 * object version.
 */
#include "view/tutorials/TutorialUtils.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <typeinfo>

namespace quarnis {

namespace {

engine::RectTransform& RectOf(const engine::SceneObject& object) {
    // A null transform fails the cast as well, so the check below covers both a missing transform
    // and one of another kind.
    auto* rect = dynamic_cast<engine::RectTransform*>(object.GetTransform());
    if (rect == nullptr) throw std::bad_cast();
    return *rect;
}

// The transform of the root canvas above an object; none outside every canvas, which then measures
// in world units.
const engine::Transform* RootCanvasTransform(const engine::SceneObject& object) {
    engine::Canvas* nearest = engine::Canvas::NearestOf(&object);
    return nearest == nullptr ? nullptr : nearest->RootCanvas()->GetTransform();
}

engine::Vector3 ToRootLocal(const engine::Transform* root, engine::Vector3 world) {
    return root == nullptr ? world : root->InverseTransformPoint(world);
}

engine::Vector3 Divide(engine::Vector3 a, engine::Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }

// Outside a canvas the scale is one, so dividing or multiplying by it changes nothing and sizes
// stay in world units.
engine::Vector3 RootScale(const engine::Transform* root) {
    return root == nullptr ? engine::Vector3::One() : root->LocalScale();
}

// A rectangle's size carried to world space by its transform, in the layout units of its root canvas.
engine::Vector3 SizeInRootUnits(const engine::RectTransform& rect, const engine::Transform* root) {
    const engine::Rect r = rect.GetRect();
    // For example, a width of 100 at a world scale of 0.5 is 50 in the world; under a root scaled
    // by 0.5 that is 100 units again.
    return Divide(rect.TransformVector(engine::Vector3(r.width, r.height, 0.0f)), RootScale(root));
}

// Passes null through, so a missing component meets the same checks as a missing object.
engine::SceneObject* ObjectOf(engine::Component* component) {
    return component == nullptr ? nullptr : component->GetSceneObject();
}

} // namespace

void TutorialUtils::MatchPosition(engine::SceneObject* obj, engine::SceneObject* templateObject) {
    // Tested first, so a missing template throws even when obj is missing too.
    if (templateObject == nullptr) throw std::invalid_argument("template");
    if (obj == nullptr) return;
    engine::RectTransform& source = RectOf(*templateObject);
    engine::RectTransform& target = RectOf(*obj);
    const engine::Transform* sourceRoot = RootCanvasTransform(*templateObject);
    const engine::Transform* targetRoot = RootCanvasTransform(*obj);

    // Place and size are both read before the target changes, because a template sitting below the
    // target would move along with it.
    const engine::Vector3 p = ToRootLocal(sourceRoot, source.Position());
    const engine::Vector3 size = SizeInRootUnits(source, sourceRoot);
    // The position is that of the pivot, so the pivots must agree before equal positions can mean
    // equal placement.
    target.SetPivot(source.Pivot());
    target.SetPosition(targetRoot == nullptr ? p : targetRoot->TransformPoint(p));
    // Reverses SizeInRootUnits. With a root scale of 2 and a target scaled by 1.5 below it, the
    // world scale is 3, so a size of 90 becomes 90 / 3 * 2 = 60 local units, which the target's
    // own scale shows as 90.
    const engine::Vector3 local = engine::Vector3::Scale(target.InverseTransformVector(size), RootScale(targetRoot));
    target.SetSizeDelta(engine::Vector2(local.x, local.y));
}

void TutorialUtils::MatchPosition(engine::Component* obj, engine::SceneObject* templateObject) {
    MatchPosition(ObjectOf(obj), templateObject);
}

void TutorialUtils::MatchPosition(engine::SceneObject* obj, engine::Component* templateObject) {
    MatchPosition(obj, ObjectOf(templateObject));
}

void TutorialUtils::MatchPosition(engine::Component* obj, engine::Component* templateObject) {
    MatchPosition(ObjectOf(obj), ObjectOf(templateObject));
}

bool TutorialUtils::BoundingBox(const std::vector<engine::Component*>& targets, const engine::RectTransform& hole,
                                engine::Vector2& centre, engine::Vector2& size) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The limits start inverted, so the first target sets all four sides whatever its coordinates
    // are.
    engine::Vector2 min(inf, inf);
    engine::Vector2 max(-inf, -inf);
    const engine::Transform* holeRoot = RootCanvasTransform(*hole.GetSceneObject());
    for (engine::Component* target : targets) {
        if (target == nullptr) continue;
        const engine::SceneObject& object = *target->GetSceneObject();
        // Unlike a null target, one without a rectangle transform is not passed over: RectOf
        // throws and no box is given.
        const engine::RectTransform& rect = RectOf(object);
        const engine::Transform* root = RootCanvasTransform(object);
        const engine::Vector3 p = ToRootLocal(root, rect.Position());
        engine::Vector3 s = SizeInRootUnits(rect, root);
        // For a hole root with no parent and no rotation this step and the next cancel out: at
        // scale 2, a size of 100 becomes 50 and then 100 again.
        if (holeRoot != nullptr) s = holeRoot->InverseTransformVector(s);
        s = engine::Vector3::Scale(s, RootScale(holeRoot));
        const engine::Vector2 pivot = rect.Pivot();
        // The pivot's share of the size lies before the position and the rest after it: position
        // 50, width 100 and pivot 0.25 give 25 to 125.
        min.x = std::min(min.x, p.x - s.x * pivot.x);
        max.x = std::max(max.x, p.x + s.x * (1.0f - pivot.x));
        min.y = std::min(min.y, p.y - s.y * pivot.y);
        max.y = std::max(max.y, p.y + s.y * (1.0f - pivot.y));
    }
    const engine::Vector2 extent = max - min;
    // Also false for no targets: the extents stay infinite and their difference is not above 0.
    if (!(extent.x > 0.0f) || !(extent.y > 0.0f)) return false;
    // The outputs are written only from here on, so a false result leaves the caller's values
    // alone.
    centre = (min + max) * 0.5f;
    size = extent;
    return true;
}

} // namespace quarnis
