#pragma once
// The pending display update of an item a reward granted: shown at once, or animated from a place after a
// delay. An invalid handle does nothing.

#include <memory>

namespace engine {
class Component;
class SceneObject;
class Transform;
struct Vector3;
} // namespace engine

namespace quarnis {

namespace InventorySystem {
class ItemInstance;
}

class IUpdateItemDisplayValue {
public:
    virtual ~IUpdateItemDisplayValue() = default;
    virtual std::shared_ptr<InventorySystem::ItemInstance> UpdatedItem() const = 0;
    virtual bool IsValid() const = 0;
    virtual void ApplyToDisplayValue() = 0;
    virtual void Animate(const engine::Vector3& worldPosition, float delay) = 0;
    virtual void Animate(const engine::Transform* transform, float delay) = 0;
    virtual void Animate(const engine::Component* component, float delay) = 0;
    virtual void Animate(const engine::SceneObject* sceneObject, float delay) = 0;
};

} // namespace quarnis
