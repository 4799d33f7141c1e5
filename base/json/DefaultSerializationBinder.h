#pragma once
// The library's default naming: a registered type is written as its full name with its module name
// ("Vanto.DataStructures.UDateTime, Vanto"), and read back by full name (and module, when one is given).

#include "base/json/ISerializationBinder.h"

namespace base::json {

class DefaultSerializationBinder : public ISerializationBinder {
public:
    void BindToName(std::type_index type, std::string& assemblyName, std::string& typeName) const override;
    std::type_index BindToType(std::string_view assemblyName, std::string_view typeName) const override;
};

} // namespace base::json
