/*
 * Reads a root object whose type is known only at run time: it checks the first token and the
 * type, then lets the type's hooks fill a new instance.
 */
#include "base/json/JsonSerializer.h"

namespace base::json {

bool JsonSerializer::IsBlank(std::string_view text) {
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
    }
    return true;
}

std::shared_ptr<void> JsonSerializer::Deserialize(std::string_view text, const base::runtime::TypeInfo& type) const {
    // Has to come before the reader, for which text without a value is an error that Read throws.
    if (IsBlank(text)) return nullptr;
    JsonReader reader(text, _settings.MaxDepth);
    // JSON null is answered before the type is checked, so it gives a null pointer even for an
    // abstract type.
    if (!reader.Read() || reader.TokenType() == JsonToken::Null) return nullptr;
    const JsonTypeHooks* hooks = FindJsonTypeHooks(type.Type());
    if (!hooks) reader.FailSerialization("Type '" + type.FullName() + "' has no JSON description");
    if (!type.CanCreate()) {
        reader.FailSerialization("Could not create an instance of type " + type.FullName() +
                                 ". Type is an interface or abstract class and cannot be instantiated");
    }
    if (reader.TokenType() != JsonToken::StartObject) {
        reader.FailSerialization("Cannot read type '" + type.FullName() + "'; a JSON object is required");
    }
    std::shared_ptr<void> object = type.Create();
    JsonReadContext context(reader, *this, _settings);
    hooks->populate(context, object.get());
    return object;
}

} // namespace base::json
