#include "core/data/SLong.h"

#include "core/data/IntegerDivision.h"

namespace quarnis::Vanto::DataStructures::Protected {

SLong SLong::Div(std::int64_t a, std::int64_t b) { return SLong(IntegerDivision::Quotient(a, b)); }
SLong SLong::Rem(std::int64_t a, std::int64_t b) { return SLong(IntegerDivision::Remainder(a, b)); }

} // namespace quarnis::Vanto::DataStructures::Protected
