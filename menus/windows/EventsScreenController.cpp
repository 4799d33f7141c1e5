/*
 * Registers the events screen controller as a QuarnisBaseScreenController, adding no behaviour of
 * its own.
 */
#include "menus/windows/EventsScreenController.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(EventsScreenController, "Quarnis.EventsScreenController", "Quarnis", QuarnisBaseScreenController);

} // namespace quarnis
