/*
 * Finds the hook table in a type's catalogue entry, stored under the table's own type, which
 * justifies the cast.
 */
#include "base/json/JsonTypeHooks.h"

#include "base/runtime/TypeCatalogue.h"

namespace base::json {

const JsonTypeHooks* FindJsonTypeHooks(std::type_index type) {
    const base::runtime::TypeInfo* info = base::runtime::TypeCatalogue::Find(type);
    return info ? static_cast<const JsonTypeHooks*>(info->Extension(typeid(JsonTypeHooks))) : nullptr;
}

} // namespace base::json
