/*
 * Registers the confirmation window's setup as an asset type under its engine name.
 */
#include "view/windows/utilities/ConfirmationWindowSetup.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ConfirmationWindowSetup, "Vanto.Windows.ConfirmationWindowSetup", "Vanto", engine::Asset);

} // namespace quarnis
