/*
 * Finds the JSON hooks attached to a type's catalogue entry; a type without an entry gives null.
 */
#include "platform/json/JsonTypeHooks.h"

#include "platform/runtime/TypeCatalogue.h"

namespace platform::json {

const JsonTypeHooks* FindJsonTypeHooks(std::type_index type) {
    const platform::runtime::TypeInfo* info = platform::runtime::TypeCatalogue::Find(type);
    // The cast is unchecked, so whatever is stored under this key must be a JsonTypeHooks.
    return info ? static_cast<const JsonTypeHooks*>(info->Extension(typeid(JsonTypeHooks))) : nullptr;
}

} // namespace platform::json
