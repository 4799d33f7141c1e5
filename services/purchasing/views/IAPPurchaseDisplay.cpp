/*
 * Registers the text-based purchase display with the engine under its type name and base.
 */
#include "services/purchasing/views/IAPPurchaseDisplay.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(IAPPurchaseDisplay, "Quarnis.IAPPurchaseDisplay", "Quarnis", AIAPPurchaseDisplay);

} // namespace quarnis
