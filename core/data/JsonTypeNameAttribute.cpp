/*
 * Looks up a type's stable JSON name among its catalogue attributes, and supplies the shared
 * empty-named instance that IsDefaultAttribute compares with.
 */
#include "core/data/JsonTypeNameAttribute.h"

#include <functional>

namespace quarnis::Vanto::Serialization {

const JsonTypeNameAttribute& JsonTypeNameAttribute::Default() {
    static const JsonTypeNameAttribute instance;
    return instance;
}

// Hashes only the name, the same text Equals compares, so equal attributes hash alike.
std::int32_t JsonTypeNameAttribute::GetHashCode() const {
    return static_cast<std::int32_t>(std::hash<std::string>{}(_typeName));
}

std::optional<JsonTypeNameAttribute> JsonTypeNameAttribute::Of(const base::runtime::TypeInfo& type) {
    std::string name;
    if (!type.TryGetAttribute(Key, name, true)) return std::nullopt;
    return JsonTypeNameAttribute(std::move(name));
}

} // namespace quarnis::Vanto::Serialization
