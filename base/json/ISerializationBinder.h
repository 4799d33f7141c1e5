#pragma once
// The replaceable type-name binder: type -> name for writing "$type", name -> type for reading it.
// The "$type" text is the type name alone when the assembly (module) name is empty, else
// "typeName, assemblyName". A binder may only answer with types registered in the type catalogue
// (the serializer creates objects through the catalogue alone), and fails with
// JsonSerializationBinderException for a name it cannot resolve.

#include <string>
#include <string_view>
#include <typeindex>

namespace base::json {

class ISerializationBinder {
public:
    virtual ~ISerializationBinder() = default;
    virtual void BindToName(std::type_index type, std::string& assemblyName, std::string& typeName) const = 0;
    virtual std::type_index BindToType(std::string_view assemblyName, std::string_view typeName) const = 0;
};

} // namespace base::json
