/*
 * Registers ScriptedJoystick with the engine as a kind of Joystick.
 */
#include "tests/combat/support/ScriptedJoystick.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis::test {

ENGINE_REGISTER_TYPE(ScriptedJoystick, "Tests.Combat.ScriptedJoystick", "Tests.Combat", Joystick);

} // namespace quarnis::test
