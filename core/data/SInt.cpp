#include "core/data/SInt.h"

#include "core/data/IntegerDivision.h"

namespace quarnis::Vanto::DataStructures::Protected {

SInt operator/(SInt a, SInt b) { return SInt(IntegerDivision::Quotient(a.Value(), b.Value())); }

} // namespace quarnis::Vanto::DataStructures::Protected
