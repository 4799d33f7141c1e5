#pragma once
// The short, stable JSON type name of a class or struct ("UDateTime"), written in place of the full
// type name wherever a type member is needed. It lives in the type catalogue as the attribute under
// Key and is inherited by derived types:
//
//     PLATFORM_REGISTER_JSON_TYPE(UDateTime, "Vanto.DataStructures.UDateTime", "Vanto")
//         .Attribute(JsonTypeNameAttribute::Key, "UDateTime");
//
// Names are part of stored data: once used, a name is never changed or given to another type.

#include "base/runtime/TypeInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarnis::Vanto::Serialization {

class JsonTypeNameAttribute {
public:
    static constexpr std::string_view Key = "JsonTypeName";

    JsonTypeNameAttribute() = default;
    explicit JsonTypeNameAttribute(std::string typeName) : _typeName(std::move(typeName)) {}

    // The instance with the empty name.
    static const JsonTypeNameAttribute& Default();

    const std::string& TypeName() const { return _typeName; }
    // The same object, or another attribute with the same name (ordinal).
    bool Equals(const JsonTypeNameAttribute* other) const {
        return other && (other == this || other->_typeName == _typeName);
    }
    std::int32_t GetHashCode() const;
    bool IsDefaultAttribute() const { return Equals(&Default()); }

    // The type's own attribute or the nearest one of its bases; none when it has none.
    static std::optional<JsonTypeNameAttribute> Of(const base::runtime::TypeInfo& type);

private:
    std::string _typeName;
};

} // namespace quarnis::Vanto::Serialization
