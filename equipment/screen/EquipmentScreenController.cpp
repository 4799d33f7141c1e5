/*
 * Registers the screen controller with the engine under its type name and base.
 */
#include "equipment/screen/EquipmentScreenController.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(EquipmentScreenController, "Quarnis.EquipmentScreenController", "Quarnis",
                     QuarnisBaseScreenController);

} // namespace quarnis
