#pragma once
// Placement of a scene object in the hierarchy: parent, ordered children, local position, rotation
// and scale, and the world values derived from them.
//
// Subclasses (RectTransform for UI objects) are made with SceneObject::CreateWith<TTransform>(name).
// They may override the protected hooks below: OnParentChanged() runs after a re-parent has been
// carried out and before the components' OnTransformParentChanged; OnChildrenChanged() runs on the
// old and new parent when a child leaves or joins.
// HasChanged() is set by the engine on every change of this transform or of an ancestor and is
// cleared only by SetHasChanged(false). The world values are kept once computed, until such a change.

#include "engine/core/Component.h"
#include "engine/core/StorageAllocator.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Transform : public Component {
public:
    Transform() { AddCoreType(CoreType::Transform); }

    Transform* Parent() const { return _parent; }
    Transform* Root();
    std::size_t ChildCount() const { return _children.size(); }
    // Throws std::out_of_range for a bad index.
    Transform* GetChild(std::size_t index) const { return _children.at(index); }
    // Room for that many children in all, so that a copy made to a known shape grows its list once.
    void ReserveChildren(std::size_t count) { _children.reserve(count); }
    // Direct child with that name, or nullptr.
    Transform* Find(const std::string& name) const;
    bool IsChildOf(const Transform* ancestor) const;

    // Keeps the world placement by default. Throws std::invalid_argument when the new parent is this
    // transform or one of its descendants. A transform moved under a parent of another scene moves
    // to that scene; with no parent it becomes the last root of its scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // Index among the parent's children, or among the scene's roots for a root.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 euler) { SetLocalRotation(Quaternion::Euler(euler)); }
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 euler) { SetRotation(Quaternion::Euler(euler)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // World scale as the product of the local scales (exact without rotated, non-uniform parents).
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

    // The transform's own, kept until it or a parent moves: a copy is needed to hold it across a move.
    const Matrix4x4& LocalToWorldMatrix() const { return WorldMatrix(); }
    const Matrix4x4& WorldToLocalMatrix() const { return InverseWorldMatrix(); }
    Vector3 TransformPoint(Vector3 point) const { return WorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(Vector3 point) const { return InverseWorldMatrix().MultiplyPoint3x4(point); }
    // Rotation only: neither scale nor position.
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return Quaternion::Inverse(Rotation()) * direction; }
    // Rotation and scale, no position.
    Vector3 TransformVector(Vector3 vector) const { return WorldMatrix().MultiplyVector(vector); }
    Vector3 InverseTransformVector(Vector3 vector) const { return InverseWorldMatrix().MultiplyVector(vector); }

    bool HasChanged() const { return _hasChanged; }
    void SetHasChanged(bool changed) { _hasChanged = changed; }
    // Grows (across all transforms) at every change of this transform's own local values or parent,
    // not when an ancestor moves: equal stamps along a chain mean the chain's relative placement held.
    std::uint64_t LocalStamp() const { return _localStamp; }
    // Grows at every change of the world placement: a change of its own local values or parent, or of
    // an ancestor's. 0 until the first; no two transforms share another value.
    std::uint64_t WorldStamp() const { return _worldStamp; }

protected:
    virtual void OnParentChanged() {}
    // Just before a re-parent is carried out.
    virtual void OnBeforeParentChanged() {}
    // A child was added, removed, moved among its siblings, activated or deactivated.
    virtual void OnChildrenChanged() {}
    // Marks this transform and its descendants changed; subclasses call it when they move themselves.
    void MarkChanged();

private:
    friend class SceneObject;
    friend class Scenes;
    friend struct detail::Lifecycle;

    void DetachFromParent();
    void MarkWorldChanged();
    const Matrix4x4& WorldMatrix() const;
    const Matrix4x4& InverseWorldMatrix() const;

    // The world values, each computed when first asked after a change of this transform or an
    // ancestor (the Fresh bits say which are current).
    enum Fresh : std::uint8_t { FreshMatrix = 1, FreshInverse = 2, FreshRotation = 4, FreshScale = 8 };
    mutable Matrix4x4 _worldMatrix;
    mutable Matrix4x4 _inverseWorldMatrix;
    mutable Quaternion _worldRotation;
    mutable Vector3 _lossyScale;
    mutable std::uint8_t _fresh = 0;
    std::uint64_t _localStamp = 0;
    std::uint64_t _worldStamp = 0;

    Transform* _parent = nullptr;
    std::vector<Transform*, StorageAllocator<Transform*>> _children;
    Vector3 _localPosition = Vector3::Zero();
    Quaternion _localRotation = Quaternion::Identity();
    Vector3 _localScale = Vector3::One();
    bool _hasChanged = true;
};

} // namespace engine
