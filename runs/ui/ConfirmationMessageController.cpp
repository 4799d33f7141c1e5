/*
 * Registers the confirmation window's type with BaseWindowController as its parent type; it adds
 * no behaviour.
 */
#include "runs/ui/ConfirmationMessageController.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ConfirmationMessageController, "Quarnis.ConfirmationMessageController", "Quarnis",
                     BaseWindowController);

} // namespace quarnis
