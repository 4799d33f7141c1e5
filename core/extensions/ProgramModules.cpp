// The system's modules and what each builds on, for the type scans over the catalogue's modules.
#include "base/runtime/TypeCatalogue.h"

namespace quarnis {

PLATFORM_REGISTER_MODULE("Vanto").References("Engine");
PLATFORM_REGISTER_MODULE("Quarnis").References("Vanto").References("Engine");

} // namespace quarnis
