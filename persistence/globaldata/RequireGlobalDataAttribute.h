#pragma once
// A validation mark for the definition tools: the type should be registered in the global data
// registry. Nothing reads it at run time.

#include <string>
#include <typeindex>
#include <typeinfo>

namespace quarnis {

struct RequireGlobalDataAttribute {
    std::type_index Type = typeid(void);
    bool NotNull = true;
    std::string DisplayNameOverrideMethodName;
    int OrderPriority = 0;
};

} // namespace quarnis
