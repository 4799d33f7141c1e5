/*
 * Edits a transform's direct children, and derives paths, canvas positions and cameras by walking
 * up its ancestors. The loops that remove children while iterating depend on the child count
 * shrinking and stop or step on when it doesn't. The path functions build on each other: a
 * component's path is its transform's path, with the type name added in one variant.
 */
#include "core/extensions/TransformExtensions.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <stdexcept>
#include <typeindex>

namespace quarnis {
namespace {

using engine::Transform;

bool IsExcluded(const Transform* child, const std::vector<Transform*>* excluded) {
    return excluded && std::find(excluded->begin(), excluded->end(), child) != excluded->end();
}

std::string QualifiedName(const engine::Component& component) {
    // Applied to a reference, typeid gives the component's actual class, not the base type it is
    // passed as.
    const std::type_index type(typeid(component));
    if (const auto* info = base::runtime::TypeCatalogue::Find(type)) return info->FullName();
    return base::runtime::TypeCatalogue::DemangledName(type);
}

} // namespace

void TransformExtensions::DestroyChildren(Transform& transform, const std::vector<Transform*>* excluded) {
    // The destroy is deferred, so the children keep their indices during the loop and the index
    // can advance every time.
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        Transform* child = transform.GetChild(i);
        if (!IsExcluded(child, excluded)) engine::Object::Destroy(child->GetSceneObject());
    }
}

void TransformExtensions::DestroyChildrenImmediate(Transform& transform, const std::vector<Transform*>* excluded) {
    // The index moves only past children that stay. With A, B, C and B excluded: A goes at 0, B is
    // then at 0 and kept, C goes at 1, and the count of 1 ends the loop.
    for (std::size_t i = 0; i < transform.ChildCount();) {
        Transform* child = transform.GetChild(i);
        if (IsExcluded(child, excluded)) {
            ++i;
            continue;
        }
        const std::size_t before = transform.ChildCount();
        engine::Object::DestroyImmediate(child->GetSceneObject());
        if (transform.ChildCount() == before) ++i; // could not go (already dying): step over it
    }
}

void TransformExtensions::ReParentChildren(Transform& transform, Transform* newParent, bool worldPositionStays) {
    // Checked before the first move, so a rejected call leaves the hierarchy untouched. A null
    // parent skips the check and makes the children roots.
    if (newParent && newParent->IsChildOf(&transform))
        throw std::invalid_argument(
            "ReParentChildren: the new parent is the transform itself or one of its descendants");
    // Index 0 is taken each time because a moved child leaves the list and the next one slides
    // into its place; this also moves them in their original order.
    while (transform.ChildCount() > 0) {
        Transform* child = transform.GetChild(0);
        child->SetParent(newParent, worldPositionStays);
        if (child->Parent() == &transform) break; // refused by the engine (a dying object): stop, not spin
    }
}

std::string TransformExtensions::GetPath(const engine::Component& component) {
    return GetFullPath(*component.GetTransform());
}

std::string TransformExtensions::GetFullPath(const Transform& transform) {
    const std::string& name = transform.GetSceneObject()->Name();
    // The recursion ends at a root, which supplies the leading slash: "/Root", then "/Root/Panel",
    // then "/Root/Panel/Button".
    if (!transform.Parent()) return "/" + name;
    return GetFullPath(*transform.Parent()) + "/" + name;
}

std::string TransformExtensions::GetFullPath(const engine::Component& component) {
    return GetFullPath(*component.GetTransform()) + "/" + QualifiedName(component);
}

engine::Vector3 TransformExtensions::GetCanvasPosition(const Transform& transform) {
    const engine::Canvas* canvas = transform.GetComponentInParent<engine::Canvas>();
    if (!canvas) return engine::Vector3::Zero();
    // Converts from world space, so the canvas's own position, rotation and scale are taken out of
    // the result.
    return canvas->GetTransform()->InverseTransformPoint(transform.Position());
}

bool TransformExtensions::TryGetCanvasCamera(const engine::RectTransform& transform, engine::Camera*& camera) {
    const engine::Canvas* canvas = transform.GetComponentInParent<engine::Canvas>();
    camera = canvas ? canvas->WorldCamera() : nullptr;
    return camera != nullptr;
}

void TransformExtensions::Reset(Transform& transform) {
    transform.SetPosition(engine::Vector3::Zero());
    transform.SetRotation(engine::Quaternion::Identity());
    transform.SetLocalScale(engine::Vector3::One());
}

} // namespace quarnis
