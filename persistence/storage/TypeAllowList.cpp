/*
 * Accepts a type as soon as the type catalogue finds one listed base assignable from it.
 */
#include "persistence/storage/TypeAllowList.h"

#include "base/runtime/TypeCatalogue.h"

namespace quarnis {

bool TypeAllowList::Allows(std::type_index type) const {
    for (const std::type_index& base : _bases)
        if (base::runtime::TypeCatalogue::IsAssignableFrom(base, type)) return true;
    return false;
}

} // namespace quarnis
