/*
 * Registers the popup task type, with AWindowPopupTask as its base type.
 */
#include "view/backend/PlayerRegisterPopup.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(PlayerRegisterPopup, "Quarnis.PlayerRegisterPopup", "Quarnis", AWindowPopupTask);

} // namespace quarnis
