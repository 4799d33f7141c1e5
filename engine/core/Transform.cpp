/*
 * Keeps the hierarchy links and the local placement, and derives world values from them on demand.
 * The local setters end in MarkRewritten when the bits are the same, or else in MarkChanged, which
 * raises the stamps and clears the cached world values of the whole subtree. Getters recompute a
 * stale value through the parent chain and set its fresh bit. World setters convert to local
 * values through the parent and then use the local setters. A transform without a parent is held
 * in its scene's root list instead of a child list, and SetParent moves it between the two.
 */
#include "engine/core/Transform.h"

#include "engine/core/ComponentChanges.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/SameBits.h"
#include "engine/scenes/Scenes.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

Transform* Transform::Find(const std::string& name) const {
    for (Transform* child : _children) {
        if (child->GetSceneObject()->Name() == name) return child;
    }
    return nullptr;
}

// Counts a transform as its own child, which lets SetParent refuse self-parenting and cycles with
// one test; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == ancestor) return true;
    }
    return false;
}

// Takes this transform out of the list that holds it. The parent pointer is cleared before the old
// parent's callback, so that callback already sees the child gone. Until the caller links it
// again, the transform is in neither a child list nor the root list.
void Transform::DetachFromParent() {
    if (_parent) {
        Transform* old = _parent;
        std::erase(old->_children, this);
        _parent = nullptr;
        MarkWorldChanged();
        detail::Lifecycle::Guard(old, [old] { old->OnChildrenChanged(); });
    } else {
        Scenes::RemoveRoot(GetSceneObject());
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SceneObject* object = GetSceneObject();
    if (IsDestroyed() || object->_destroying) return;
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(this)) {
        throw std::invalid_argument("A transform cannot be parented to itself or to one of its descendants");
    }
    if (parent && parent->GetSceneObject()->_destroying) return;
    detail::Lifecycle::Guard(this, [this] { OnBeforeParentChanged(); });
    // OnBeforeParentChanged can run subclass code that destroys this object, so the check is made
    // again before anything moves.
    if (IsDestroyed() || object->_destroying) return;
    // Read while the old parent is still linked; after DetachFromParent the world values would be
    // computed without it.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    const Scene scene = object->_scene;

    DetachFromParent();
    _parent = parent;
    ComponentChanges::Note();
    // The parents' callbacks below may read this transform's world values already.
    MarkWorldChanged();
    if (parent) {
        parent->_children.push_back(this);
        if (parent->GetSceneObject()->_scene != scene) {
            // The list grows while it is walked by index, so every descendant takes the new scene
            // too.
            std::vector<SceneObject*> subtree{object};
            for (std::size_t i = 0; i < subtree.size(); ++i) {
                subtree[i]->_scene = parent->GetSceneObject()->_scene;
                Transform* t = subtree[i]->_transform;
                for (Transform* c : t->_children) subtree.push_back(c->GetSceneObject());
            }
        }
        detail::Lifecycle::Guard(parent, [parent] { parent->OnChildrenChanged(); });
    } else {
        Scenes::AddRoot(object, scene);
    }
    if (worldPositionStays) {
        const Quaternion parentRotation = parent ? parent->Rotation() : Quaternion::Identity();
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // Finds the local values that give back the old world ones: under an unrotated, unscaled
        // parent at (10, 0, 0), world position (12, 0, 0) becomes local (2, 0, 0).
        _localPosition = parent ? parent->InverseTransformPoint(position) : position;
        _localRotation = Quaternion::Inverse(parentRotation) * rotation;
        // An axis the parent scales by 0 cannot be restored, so its local scale becomes 0 instead
        // of infinite or NaN.
        auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        _localScale = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)};
    }
    // Drops world values that a callback above may have cached before the local ones were
    // rewritten.
    MarkChanged();
    detail::Lifecycle::RefreshActiveState(object);
    detail::Lifecycle::NotifyParentChanged(this);
}

int Transform::GetSiblingIndex() const {
    if (_parent) {
        auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
        return static_cast<int>(it - _parent->_children.begin());
    }
    const std::vector<SceneObject*>* roots = Scenes::Roots(GetSceneObject()->GetScene());
    if (!roots) return 0;
    auto it = std::find(roots->begin(), roots->end(), GetSceneObject());
    return static_cast<int>(it - roots->begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // Clamped after the erase, so the index counts places without the item itself: in a list
        // of 4, index 9 becomes 3, the last place.
        const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (_parent) {
        move(_parent->_children, this);
        Transform* parent = _parent;
        detail::Lifecycle::Guard(parent, [parent] { parent->OnChildrenChanged(); });
    } else if (std::vector<SceneObject*>* roots = Scenes::Roots(GetSceneObject()->GetScene())) {
        move(*roots, GetSceneObject());
    }
}

void Transform::SetAsLastSibling() {
    // The count is one past the last index; SetSiblingIndex clamps it to the end.
    const std::size_t count = _parent ? _parent->_children.size() : GetSceneObject()->GetScene().RootCount();
    SetSiblingIndex(static_cast<int>(count));
}

namespace {
std::uint64_t lastLocalStamp = 0;
std::uint64_t lastWorldStamp = 0;
} // namespace

void Transform::MarkChanged() {
    _localStamp = ++lastLocalStamp;
    MarkWorldChanged();
}

void Transform::MarkWorldChanged() {
    _worldStamp = ++lastWorldStamp;
    _hasChanged = true;
    _fresh = 0;
    // Goes on even below a child that is already stale, because each descendant also needs a new
    // stamp and its changed flag.
    for (Transform* child : _children) child->MarkWorldChanged();
}

namespace {
// A write of the values already held: the change flags are set, but nothing moved, so the kept world
// values and the stamps hold.
void MarkRewritten(Transform& t) {
    t.SetHasChanged(true);
    for (std::size_t i = 0; i < t.ChildCount(); ++i) MarkRewritten(*t.GetChild(i));
}
} // namespace

void Transform::SetLocalPosition(Vector3 position) {
    if (SameBits(position, _localPosition)) return MarkRewritten(*this);
    _localPosition = position;
    MarkChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // The normalised value is the one that would be stored, so it is the one compared.
    const Quaternion normalized = Quaternion::Normalize(rotation);
    if (SameBits(normalized, _localRotation)) return MarkRewritten(*this);
    _localRotation = normalized;
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (SameBits(scale, _localScale)) return MarkRewritten(*this);
    _localScale = scale;
    MarkChanged();
}

void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    const Quaternion normalized = Quaternion::Normalize(rotation);
    if (SameBits(position, _localPosition) && SameBits(normalized, _localRotation)) return MarkRewritten(*this);
    _localPosition = position;
    _localRotation = normalized;
    MarkChanged();
}

// Needs the parent's matrix alone, so this transform's own matrix is not built for it.
Vector3 Transform::Position() const {
    return _parent ? _parent->WorldMatrix().MultiplyPoint3x4(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    if (!_parent) return _localRotation;
    if (!(_fresh & FreshRotation)) {
        _worldRotation = _parent->Rotation() * _localRotation;
        _fresh |= FreshRotation;
    }
    return _worldRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->Rotation()) * rotation : rotation);
}

// Both conversions depend only on the parent, so the first write does not disturb the second.
void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
    if (!_parent) return _localScale;
    if (!(_fresh & FreshScale)) {
        _lossyScale = Vector3::Scale(_parent->LossyScale(), _localScale);
        _fresh |= FreshScale;
    }
    return _lossyScale;
}

const Matrix4x4& Transform::WorldMatrix() const {
    // A stale ancestor's matrix is filled on the way up, so siblings asked later reuse it.
    if (!(_fresh & FreshMatrix)) {
        const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
        _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
        _fresh |= FreshMatrix;
    }
    return _worldMatrix;
}

const Matrix4x4& Transform::InverseWorldMatrix() const {
    if (!(_fresh & FreshInverse)) {
        _inverseWorldMatrix = WorldMatrix().Inverse();
        _fresh |= FreshInverse;
    }
    return _inverseWorldMatrix;
}

} // namespace engine
