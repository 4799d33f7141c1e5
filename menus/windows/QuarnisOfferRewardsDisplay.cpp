/*
 * Registers the reward row under its type name and base; its whole behaviour sits inline in the
 * class.
 */
#include "menus/windows/QuarnisOfferRewardsDisplay.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis::Entities::UI::Menu::SpecialOfferWindow {

ENGINE_REGISTER_TYPE(QuarnisOfferRewardsDisplay, "Quarnis.QuarnisOfferRewardsDisplay", "Quarnis",
                     SpecialOfferRewardsDisplay);

} // namespace quarnis::Entities::UI::Menu::SpecialOfferWindow
