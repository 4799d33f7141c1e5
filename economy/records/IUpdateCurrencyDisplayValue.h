#pragma once
// The handle a silent currency change returns: brings the displayed value up by the change, at once or
// animated by the fly-in from a position after a delay. The scene forms take the world position of
// their target, which must be given.

#include "engine/math/Vector3.h"

#include <optional>

namespace engine {
class Component;
class SceneObject;
class Transform;
} // namespace engine

namespace quarnis {

class ACurrencyPocket;

class IUpdateCurrencyDisplayValue {
public:
    virtual ~IUpdateCurrencyDisplayValue() = default;
    // None for an invalid entry.
    virtual ACurrencyPocket* CurrencyPocket() const = 0;
    virtual bool IsValid() const = 0;
    virtual void ApplyToDisplayValue() = 0;
    virtual void Animate(std::optional<engine::Vector3> fromPosition, float delay) = 0;
    virtual void Animate(const engine::Transform* transform, float delay) = 0;
    virtual void Animate(const engine::Component* component, float delay) = 0;
    virtual void Animate(const engine::SceneObject* sceneObject, float delay) = 0;
};

} // namespace quarnis
