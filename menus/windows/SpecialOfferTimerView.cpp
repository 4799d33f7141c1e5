/*
 * Registers the offer timer view by name, with TimerView as its base.
 */
#include "menus/windows/SpecialOfferTimerView.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SpecialOfferTimerView, "Quarnis.SpecialOfferTimerView", "Quarnis", TimerView);

} // namespace quarnis
