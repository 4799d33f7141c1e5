/*
 * Gathers helpers that place and copy UI rectangles and images, switch objects on and off, find
 * objects by tag and run an action after a delay. They keep no state and check pointers first, so
 * a null target or source means no change or an empty result. SetChildrenActive serves both child
 * switches, and the tag search orders its result through SortByName and CompareSceneObjects.
 */
#include "visuals/core/SceneComponentExtensions.h"

#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>
#include <limits>

namespace quarnis {

namespace {

using engine::Vector2;

// Drops the fraction towards zero, 3.9 to 3 and -3.9 to -3. Converting NaN or a value outside
// int's range is undefined in C++, so those cases are settled before the cast.
int Truncated(float value) {
    if (std::isnan(value)) return 0;
    // 2^31: every float below it (and from its negative on) truncates to an int.
    constexpr float kLimit = 2147483648.0f;
    // The largest int has no exact float and would round up to 2^31, hence the comparison with the
    // limit itself. The lower test is strict because -2^31 does fit.
    if (value >= kLimit) return std::numeric_limits<int>::max();
    if (value < -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Sets the flag of direct children; deeper descendants keep their own flags.
void SetChildrenActive(engine::Transform* transform, bool active) {
    if (transform == nullptr) return;
    for (std::size_t i = 0; i < transform->ChildCount(); ++i)
        transform->GetChild(i)->GetSceneObject()->SetActive(active);
}

// Where the pivot lies in the rectangle's local space.
Vector2 PivotOffset(const engine::RectTransform& rect) {
    const engine::Rect r = rect.GetRect();
    return {r.width * rect.Pivot().x + r.x, r.height * rect.Pivot().y + r.y};
}

} // namespace

// Changes the pivot while holding the rectangle in place. Moving the pivot's x from 0 to 0.5 on a
// rectangle 100 wide shifts the local position by 50 to make up for it.
void SceneComponentExtensions::SetPivot(engine::RectTransform* rect, Vector2 pivot) {
    if (rect == nullptr) return;
    const engine::Rect r = rect->GetRect();
    const Vector2 delta = pivot - rect->Pivot();
    rect->SetPivot(pivot);
    // Read after the pivot is set, so the correction adds to the position the new pivot left.
    const engine::Vector3 position = rect->LocalPosition();
    rect->SetLocalPosition({position.x + delta.x * r.width, position.y + delta.y * r.height, position.z});
}

// Computes the anchored position that would bring `to` over `from` and moves neither; the caller
// applies the result. A null on either side gives (0, 0).
Vector2 SceneComponentExtensions::SwitchToRectTransform(const engine::RectTransform* from,
                                                        const engine::RectTransform* to, bool centerX) {
    if (from == nullptr || to == nullptr) return {};
    const Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(nullptr, from->Position()) + PivotOffset(*from);
    Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*to, screen, nullptr, local);
    Vector2 toOffset = PivotOffset(*to);
    // Corrects for a source that is not anchored at the horizontal centre. With its left anchor at
    // 0 and a width of 200, the offset drops by 100 and the result moves right by 100.
    if (centerX && from->AnchorMin().x != 0.5f) toOffset.x += (from->AnchorMin().x - 0.5f) * from->GetRect().width;
    return to->AnchoredPosition() + local - toOffset;
}

void SceneComponentExtensions::SetFillParent(engine::RectTransform* rect) {
    if (rect == nullptr) return;
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // Size delta is measured against the span of the anchors, so zero with anchors at opposite
    // corners means exactly the parent's size.
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

// Pivot and scale are not copied, so the two rectangles coincide only if those already agree and
// the parents match.
void SceneComponentExtensions::CopyFrom(engine::RectTransform* rect, const engine::RectTransform* other) {
    if (rect == nullptr || other == nullptr) return;
    rect->SetAnchorMin(other->AnchorMin());
    rect->SetAnchorMax(other->AnchorMax());
    rect->SetSizeDelta(other->SizeDelta());
    rect->SetAnchoredPosition(other->AnchoredPosition());
}

void SceneComponentExtensions::CopySize(engine::RectTransform* rect, const engine::RectTransform* other) {
    if (rect == nullptr || other == nullptr) return;
    rect->SetLocalScale(other->LocalScale());
    // Takes the measured size rather than the size delta: a stretched source may have a delta of 0
    // and still be 300 wide. As anchors are not copied, the new delta equals the size when the
    // target's own anchors coincide.
    const engine::Rect r = other->GetRect();
    rect->SetSizeDelta({r.width, r.height});
    rect->SetAnchoredPosition(other->AnchoredPosition());
    rect->SetPivot(other->Pivot());
}

void SceneComponentExtensions::CopyFrom(engine::Image* image, const engine::Image* other) {
    if (image == nullptr || other == nullptr) return;
    image->SetSprite(other->GetSprite());
    image->SetType(other->Type());
    image->SetFillAmount(other->FillAmount());
    image->SetFillMethod(other->FillMethod());
    image->SetPreserveAspect(other->PreserveAspect());
    image->SetColor(other->GetColor());
}

void SceneComponentExtensions::Activate(engine::SceneObject* item) {
    // Tests the object's own flag, not whether it is visible: under an inactive parent the flag is
    // set but the object stays hidden.
    if (item != nullptr && !item->ActiveSelf()) item->SetActive(true);
}

void SceneComponentExtensions::Deactivate(engine::SceneObject* item) {
    if (item != nullptr && item->ActiveSelf()) item->SetActive(false);
}

int SceneComponentExtensions::X(Vector2 vector) { return Truncated(vector.x); }

int SceneComponentExtensions::Y(Vector2 vector) { return Truncated(vector.y); }

void SceneComponentExtensions::EnableChildern(engine::Transform* transform) { SetChildrenActive(transform, true); }

void SceneComponentExtensions::DisableChildern(engine::Transform* transform) { SetChildrenActive(transform, false); }

std::vector<engine::SceneObject*> SceneComponentExtensions::FindSceneObjectsOfTag(const std::string& tag) {
    std::vector<engine::SceneObject*> objects;
    // Objects with equal names keep the order of this search, because the sort is stable.
    for (engine::Transform* transform : engine::SceneObject::FindObjectsOfType<engine::Transform>()) {
        if (transform->GetSceneObject()->CompareTag(tag)) objects.push_back(transform->GetSceneObject());
    }
    SortByName(objects);
    return objects;
}

int SceneComponentExtensions::CompareSceneObjects(const engine::SceneObject* a, const engine::SceneObject* b) {
    // Null sorts before any object, and two nulls are equal.
    if (a == nullptr || b == nullptr) return (a != nullptr) - (b != nullptr);
    // Compares character by character, so "Item10" comes before "Item2".
    return a->Name().compare(b->Name());
}

// Looks at direct children and returns the first match in child order. An empty tag finds nothing.
engine::Transform* SceneComponentExtensions::FindChildByTag(const engine::Transform* parent, const std::string& tag) {
    if (parent == nullptr || tag.empty()) return nullptr;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (child->GetSceneObject()->CompareTag(tag)) return child;
    }
    return nullptr;
}

engine::RoutineHandle SceneComponentExtensions::Execute(engine::ScriptBehaviour& component,
                                                        std::function<void()> action, float delay) {
    // Returns as soon as the routine is started; the handle refers to the pending action.
    return component.StartRoutine(ExecuteAfterTime(std::move(action), delay));
}

// The action is taken by value so that the coroutine keeps its own copy across the wait; a
// reference could outlive the caller's object.
engine::Routine SceneComponentExtensions::ExecuteAfterTime(std::function<void()> action, float delay) {
    engine::Seconds wait{delay};
    co_await wait;
    // Calling an empty std::function would throw, so an empty action just lets the delay pass.
    if (action) action();
}

void SceneComponentExtensions::SortByName(std::vector<engine::SceneObject*>& objects) {
    std::stable_sort(objects.begin(), objects.end(), [](const engine::SceneObject* a, const engine::SceneObject* b) {
        // The strict comparison reports equal names as not less, which the sort requires.
        return CompareSceneObjects(a, b) < 0;
    });
}

} // namespace quarnis
