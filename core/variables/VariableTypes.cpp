// The variable and constant assets in the type catalogue, so that authored assets load by "$type".

#include "core/variables/BoolVariable.h"
#include "core/variables/DoubleVariable.h"
#include "core/variables/FloatRangeVariable.h"
#include "core/variables/FloatVariable.h"
#include "core/variables/IntVariable.h"
#include "core/variables/PersistentBoolVariable.h"
#include "core/variables/PersistentFloatVariable.h"
#include "core/variables/PersistentIntVariable.h"
#include "core/variables/PersistentStringVariable.h"
#include "core/variables/StringVariable.h"
#include "core/variables/TemplateReference.h"
#include "core/variables/Vector2Variable.h"
#include "core/variables/Vector3Variable.h"

#include "engine/assets/Asset.h"
#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

// The quoted name is what an authored asset's "$type" is matched with, and it is spelled out apart
// from the C++ name: the class lives in namespace quarnis, the string says Vanto.Variables.
// Renaming a class can therefore leave its string as it is, while changing the string cuts off
// assets that carry the old one.
ENGINE_REGISTER_TYPE(BoolVariable, "Vanto.Variables.BoolVariable", "Vanto", engine::Asset);
ENGINE_REGISTER_TYPE(IntVariable, "Vanto.Variables.IntVariable", "Vanto", engine::Asset);
ENGINE_REGISTER_TYPE(FloatVariable, "Vanto.Variables.FloatVariable", "Vanto", engine::Asset);
ENGINE_REGISTER_TYPE(DoubleVariable, "Vanto.Variables.DoubleVariable", "Vanto", engine::Asset);
ENGINE_REGISTER_TYPE(StringVariable, "Vanto.Variables.StringVariable", "Vanto", engine::Asset);
ENGINE_REGISTER_TYPE(Vector2Variable, "Vanto.Variables.Vector2Variable", "Vanto", engine::Asset);
ENGINE_REGISTER_TYPE(Vector3Variable, "Vanto.Variables.Vector3Variable", "Vanto", engine::Asset);
ENGINE_REGISTER_TYPE(FloatRangeVariable, "Vanto.Variables.FloatRangeVariable", "Vanto", engine::Asset);
// The persistent kinds have names of their own, so "$type" decides whether an asset gets the class
// that goes through the preferences or the plain one. Bool, int, float and string have both forms
// here.
ENGINE_REGISTER_TYPE(PersistentBoolVariable, "Vanto.Variables.PersistentBoolVariable", "Vanto", engine::Asset);
ENGINE_REGISTER_TYPE(PersistentIntVariable, "Vanto.Variables.PersistentIntVariable", "Vanto", engine::Asset);
ENGINE_REGISTER_TYPE(PersistentFloatVariable, "Vanto.Variables.PersistentFloatVariable", "Vanto", engine::Asset);
ENGINE_REGISTER_TYPE(PersistentStringVariable, "Vanto.Variables.PersistentStringVariable", "Vanto", engine::Asset);
// The one constant in the list; it derives from AConstant, not AVariable.
ENGINE_REGISTER_TYPE(TemplateReference, "Vanto.Variables.TemplateReference", "Vanto", engine::Asset);

} // namespace quarnis
