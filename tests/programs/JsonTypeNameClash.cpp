// A program whose two types claim one JSON type name: it must fail as it starts, naming both.
#include "base/runtime/TypeCatalogue.h"

namespace clash {

struct First {};
struct Second {};

PLATFORM_REGISTER_TYPE(First, "Clash.First", "Clash").Attribute("JsonTypeName", "Shared");
PLATFORM_REGISTER_TYPE(Second, "Clash.Second", "Clash").Attribute("JsonTypeName", "Shared");

} // namespace clash

int main() { return 0; }
