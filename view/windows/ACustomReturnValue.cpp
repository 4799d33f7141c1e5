/*
 * Registers the abstract return value and its bool, int and string forms.
 */
#include "view/windows/ACustomReturnValue.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ACustomReturnValue, "Vanto.Windows.ACustomReturnValue", "Vanto", engine::Asset);
// The concrete types list ACustomReturnValue as base, leaving out the template they derive from.
ENGINE_REGISTER_TYPE(BoolReturnValue, "Vanto.Windows.BoolReturnValue", "Vanto", ACustomReturnValue);
ENGINE_REGISTER_TYPE(IntReturnValue, "Vanto.Windows.IntReturnValue", "Vanto", ACustomReturnValue);
ENGINE_REGISTER_TYPE(StringReturnValue, "Vanto.Windows.StringReturnValue", "Vanto", ACustomReturnValue);

} // namespace quarnis
