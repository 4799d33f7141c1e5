#pragma once
// The concrete types of the program that can stand for a given type, found by scanning the modules
// of the type catalogue in their order: a module takes part when it is the target's own module or
// references it, and is not generated at run time nor excluded by a prefix of its display name.

#include "base/runtime/TypeInfo.h"

#include <string>
#include <typeindex>
#include <vector>

namespace quarnis {

struct ReflectionHelper {
    // Neither abstract (interfaces included) nor generic, and assignable to the target (the target
    // itself too); exported types only unless told otherwise. Empty when the target is not in the
    // catalogue.
    static std::vector<const base::runtime::TypeInfo*>
    GetAssignableSubtypes(std::type_index targetType, bool onlyExportedTypes = true,
                          const std::vector<std::string>& excludedModules = {});
};

} // namespace quarnis
