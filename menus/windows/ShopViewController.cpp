#include "menus/windows/ShopViewController.h"

#include "view/hub/WindowExtensions.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ShopViewController, "Quarnis.ShopViewController", "Quarnis", engine::ScriptBehaviour);

IShopTabScroller* ShopViewController::TabScroller() const { return dynamic_cast<IShopTabScroller*>(tabScroller.Get()); }

void ShopViewController::Awake() {
    // The hub comes up at start-up, before any screen holding the shop view is loaded.
    if (WindowExtensions* hub = Service<WindowExtensions>()) hub->RegisterShopView(this);
}

} // namespace quarnis
