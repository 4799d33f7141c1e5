/*
 * Moves the shop view between parents and makes it known to the hub. Awake records the current
 * parent and then registers the view; AssignTo moves it and copies the new parent's layout onto
 * it, and Release takes the same path with the recorded parent. DetermineTab needs no view, so a
 * screen can map a currency to a tab by itself.
 */
#include "menus/windows/ShopViewController.h"

#include "view/hub/WindowExtensions.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ShopViewController, "Quarnis.ShopViewController", "Quarnis", ParentViewBehaviour);

IShopTabScroller* ShopViewController::TabScroller() const { return dynamic_cast<IShopTabScroller*>(tabScroller.Get()); }

void ShopViewController::Awake() {
    ParentViewBehaviour::Awake();
    // Has to be read before the first move, or Release would return the view to a host's root. If
    // the parent is not a RectTransform, nothing is recorded and Release leaves the view where it
    // is.
    _defaultParent = dynamic_cast<engine::RectTransform*>(GetTransform()->Parent());
    // Made with the hub itself, the view wakes before the hub is registered as a service.
    WindowExtensions* hub = Service<WindowExtensions>();
    if (hub == nullptr) hub = GetComponentInParent<WindowExtensions>(true);
    if (hub != nullptr) hub->RegisterShopView(this);
}

void ShopViewController::AssignTo(engine::RectTransform* newParent) {
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (newParent == nullptr || rect == nullptr) return;
    rect->SetParent(newParent, false);
    rect->SetAnchorMin(newParent->AnchorMin());
    rect->SetAnchorMax(newParent->AnchorMax());
    rect->SetSizeDelta(newParent->SizeDelta());
    rect->SetLocalScale(engine::Vector3::One());
    rect->SetLocalPosition(engine::Vector3::Zero());
    rect->SetAnchoredPosition(newParent->AnchoredPosition());
}

ShopTab ShopViewController::DetermineTab(const ABaseCurrencyDefinition* currency) {
    if (currency == nullptr) return ShopTab::Chests;
    if (currency->UniqueID() == "Diamond") return ShopTab::Diamonds;
    if (currency->UniqueID() == "Gold") return ShopTab::Coins;
    return ShopTab::Chests;
}

} // namespace quarnis
