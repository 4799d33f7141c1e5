#pragma once
// A type binder over the shared serializer's binder that answers only with the types of an allow
// list: any other name, even one registered in the catalogue, fails the binding, so nothing of that
// type is ever built from the text.

#include "persistence/storage/TypeAllowList.h"

#include "base/json/ISerializationBinder.h"

#include <memory>

namespace quarnis {

class RestrictedTypeBinder : public base::json::ISerializationBinder {
public:
    RestrictedTypeBinder(std::shared_ptr<const base::json::ISerializationBinder> inner, TypeAllowList allowed)
        : _inner(std::move(inner)), _allowed(std::move(allowed)) {}

    void BindToName(std::type_index type, std::string& assemblyName, std::string& typeName) const override;
    // Throws JsonSerializationBinderException for a name outside the list.
    std::type_index BindToType(std::string_view assemblyName, std::string_view typeName) const override;

private:
    std::shared_ptr<const base::json::ISerializationBinder> _inner;
    TypeAllowList _allowed;
};

} // namespace quarnis
