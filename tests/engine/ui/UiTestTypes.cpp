/*
 * Registers Counter and its Add method by name, so that data can refer to them.
 */
#include "tests/engine/ui/UiTestTypes.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/CallableMethods.h"

namespace engine::test {

ENGINE_REGISTER_TYPE(Counter, "Tests.Counter", "Tests", ScriptBehaviour);
ENGINE_REGISTER_METHOD(Counter, Add);

} // namespace engine::test
