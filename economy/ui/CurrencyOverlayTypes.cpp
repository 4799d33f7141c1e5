// The HUD currency bar's slots, their layout and particles registered with the catalogue.
#include "economy/ui/CurrencyChangeParticles.h"
#include "economy/ui/CurrencyOverlayItem.h"
#include "economy/ui/DynamicCurrencyOverlayItem.h"

#include "economy/ui/DynamicCurrencyOverlay.h"
#include "view/hub/ACurrencyOverlay.h"

#include "view/behaviours/AViewBehaviour.h"
#include "view/behaviours/ParentViewBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

// Registered here, not with the records the earlier subsystems read: the overlay is a view.
ENGINE_REGISTER_TYPE(ACurrencyOverlay, "Vanto.Currencies.ACurrencyOverlay", "Vanto", ParentViewBehaviour).Abstract();
ENGINE_REGISTER_TYPE(DynamicCurrencyOverlay, "Vanto.Currencies.DynamicCurrencyOverlay", "Vanto", ACurrencyOverlay);
ENGINE_REGISTER_TYPE(CurrencyOverlayItem, "Vanto.Currencies.CurrencyOverlayItem", "Vanto", ParentViewBehaviour);
ENGINE_REGISTER_TYPE(DynamicCurrencyOverlayItem, "Vanto.Currencies.DynamicCurrencyOverlayItem", "Vanto",
                     CurrencyOverlayItem);
ENGINE_REGISTER_TYPE(CurrencyChangeParticles, "Vanto.Currencies.CurrencyChangeParticles", "Vanto", AViewBehaviour);

} // namespace quarnis
