#pragma once

#include <cstdint>

namespace quarnis {

// Selects the rule LogicGates applies; the default in GateLogicNode is AND.
enum class LogicGate : std::int32_t { AND = 0, OR = 1, XOR = 2, NAND = 3, NOR = 4, XNOR = 5, TRUE = 6, FALSE = 7 };

} // namespace quarnis
