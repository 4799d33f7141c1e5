/*
 * Registers the step list type under its asset name, with no further behaviour.
 */
#include "menus/tutorials/QNTutorialStepList.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(QNTutorialStepList, "Quarnis.QNTutorialStepList", "Quarnis", ATutorialStepList);

} // namespace quarnis
