#pragma once
// Per-type reading and writing functions that the JSON layer hangs on a type's catalogue entry, so that
// an object held through a base pointer is written and read as its run-time type. Filled by
// PLATFORM_REGISTER_JSON_TYPE (JsonTypeRegistration.h).

#include <string>
#include <typeindex>

namespace base::json {

class JsonWriteContext;
class JsonReadContext;

struct JsonTypeHooks {
    // Writes the whole object, with "$type" first when `typeName` is given.
    void (*write)(JsonWriteContext& context, const void* object, const std::string* typeName);
    // Reads members into the object; the reader stands on its StartObject and ends on its EndObject.
    void (*populate)(JsonReadContext& context, void* object);
};

// The hooks registered for a type, or null.
const JsonTypeHooks* FindJsonTypeHooks(std::type_index type);

} // namespace base::json
