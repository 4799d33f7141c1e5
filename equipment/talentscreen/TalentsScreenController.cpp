/*
 * Registers the talent screen's controller type with the engine and hands ShowScreen straight on
 * to the base controller.
 */
#include "equipment/talentscreen/TalentsScreenController.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TalentsScreenController, "Quarnis.TalentsScreenController", "Quarnis",
                     QuarnisBaseScreenController);

void TalentsScreenController::ShowScreen() { QuarnisBaseScreenController::ShowScreen(); }

} // namespace quarnis
