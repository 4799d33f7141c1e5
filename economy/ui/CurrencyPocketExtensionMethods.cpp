/*
 * Turns a place in the game world into the start point of a currency entry's animation. The
 * overloads form a chain: a component or scene object yields its transform, a transform yields its
 * position, and the position overload alone talks to the camera, the window service and the entry.
 * A null target throws before the entry is touched, while a missing camera or window service still
 * animates it.
 */
#include "economy/ui/CurrencyPocketExtensionMethods.h"

#include "economy/records/IUpdateCurrencyDisplayValue.h"

#include "view/windows/WindowManager.h"

#include "core/services/Services.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <optional>
#include <stdexcept>

namespace quarnis {

void CurrencyPocketExtensionMethods::AnimateFromWorldPos(IUpdateCurrencyDisplayValue& currencyPocketChangeEntry,
                                                         engine::Vector3 worldPosition,
                                                         const engine::Camera* worldCamera, bool clampToZPlane,
                                                         float delay) {
    const WindowManager* windows = Service<WindowManager>();
    // Both pointers are tested before the camera is used below. The delay is passed on in this
    // case too, so only the start position is lost.
    if (windows == nullptr || worldCamera == nullptr) {
        currencyPocketChangeEntry.Animate(std::optional<engine::Vector3>{}, delay);
        return;
    }
    // Two conversions in a fixed order: the world camera gives a screen point, and the window
    // service places that point on the top UI. clampToZPlane matters only to the second.
    const engine::Vector3 screenPoint = worldCamera->WorldToScreenPoint(worldPosition);
    currencyPocketChangeEntry.Animate(
        std::optional<engine::Vector3>(windows->TransformScreenPositionToTopUI(screenPoint, clampToZPlane)), delay);
}

void CurrencyPocketExtensionMethods::AnimateFromWorldPos(IUpdateCurrencyDisplayValue& currencyPocketChangeEntry,
                                                         const engine::Transform* transform,
                                                         const engine::Camera* worldCamera, bool clampToZPlane,
                                                         float delay) {
    // Also catches a null transform handed on by the component and scene object overloads.
    if (transform == nullptr) throw std::invalid_argument("AnimateFromWorldPos needs a transform");
    AnimateFromWorldPos(currencyPocketChangeEntry, transform->Position(), worldCamera, clampToZPlane, delay);
}

void CurrencyPocketExtensionMethods::AnimateFromWorldPos(IUpdateCurrencyDisplayValue& currencyPocketChangeEntry,
                                                         const engine::Component* targetComponent,
                                                         const engine::Camera* worldCamera, bool clampToZPlane,
                                                         float delay) {
    // Tested here because GetTransform is called on the pointer in the next step. A bare nullptr
    // argument would not compile, as it fits all three pointer overloads equally well.
    if (targetComponent == nullptr) throw std::invalid_argument("AnimateFromWorldPos needs a target component");
    AnimateFromWorldPos(currencyPocketChangeEntry, targetComponent->GetTransform(), worldCamera, clampToZPlane, delay);
}

void CurrencyPocketExtensionMethods::AnimateFromWorldPos(IUpdateCurrencyDisplayValue& currencyPocketChangeEntry,
                                                         const engine::SceneObject* targetObject,
                                                         const engine::Camera* worldCamera, bool clampToZPlane,
                                                         float delay) {
    if (targetObject == nullptr) throw std::invalid_argument("AnimateFromWorldPos needs a target object");
    AnimateFromWorldPos(currencyPocketChangeEntry, targetObject->GetTransform(), worldCamera, clampToZPlane, delay);
}

} // namespace quarnis
