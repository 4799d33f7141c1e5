/*
 * Registers the window type by name with BaseWindowController as its base, adding no behaviour.
 */
#include "meta/shop/WatchCornerWindowController.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(WatchCornerWindowController, "Quarnis.WatchCornerWindowController", "Quarnis",
                     BaseWindowController);

} // namespace quarnis
