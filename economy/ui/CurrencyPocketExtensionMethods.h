#pragma once
// Starts a fly-in from a point in the game world: the point is seen through the world camera and
// placed on the top UI canvas, where the HUD bar's chunks start.

#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Component;
class SceneObject;
class Transform;
} // namespace engine

namespace quarnis {

class IUpdateCurrencyDisplayValue;

struct CurrencyPocketExtensionMethods {
    // Without a window service or a camera there is no place to start from: the entry animates
    // without a start position, which brings the displayed value up at once.
    static void AnimateFromWorldPos(IUpdateCurrencyDisplayValue& currencyPocketChangeEntry,
                                    engine::Vector3 worldPosition, const engine::Camera* worldCamera,
                                    bool clampToZPlane, float delay);
    // The same from the world position of a transform, a component's or a scene object's, which must
    // be given (std::invalid_argument).
    static void AnimateFromWorldPos(IUpdateCurrencyDisplayValue& currencyPocketChangeEntry,
                                    const engine::Transform* transform, const engine::Camera* worldCamera,
                                    bool clampToZPlane, float delay);
    static void AnimateFromWorldPos(IUpdateCurrencyDisplayValue& currencyPocketChangeEntry,
                                    const engine::Component* targetComponent, const engine::Camera* worldCamera,
                                    bool clampToZPlane, float delay);
    static void AnimateFromWorldPos(IUpdateCurrencyDisplayValue& currencyPocketChangeEntry,
                                    const engine::SceneObject* targetObject, const engine::Camera* worldCamera,
                                    bool clampToZPlane, float delay);
};

} // namespace quarnis
