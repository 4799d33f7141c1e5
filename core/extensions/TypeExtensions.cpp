/*
 * Produces readable type names and checks type attributes, both through the run-time type
 * catalogue. A name comes from the built-in table first, then from the catalogue, and last from
 * the demangled C++ name, so a type unknown to the catalogue still gets one. Generic types are
 * spelled out by naming each argument the same way.
 */
#include "core/extensions/TypeExtensions.h"

#include "base/runtime/TypeCatalogue.h"

#include <cstdint>
#include <utility>

namespace quarnis {
namespace {

using base::runtime::TypeCatalogue;
using base::runtime::TypeInfo;

// Consulted before the catalogue, so these names win over any catalogue entry for the same type.
const std::pair<std::type_index, const char*> kBuiltIn[] = {
    {typeid(bool), "Boolean"},       {typeid(char), "Char"},
    {typeid(std::int8_t), "SByte"},  {typeid(std::uint8_t), "Byte"},
    {typeid(std::int16_t), "Int16"}, {typeid(std::uint16_t), "UInt16"},
    {typeid(std::int32_t), "Int32"}, {typeid(std::uint32_t), "UInt32"},
    {typeid(std::int64_t), "Int64"}, {typeid(std::uint64_t), "UInt64"},
    {typeid(float), "Single"},       {typeid(double), "Double"},
    {typeid(std::string), "String"}, {typeid(void), "Void"},
};

// The demangled name without the namespaces of the outermost name ("a::b::Box<c::D>" -> "Box<c::D>").
std::string ShortCppName(std::type_index type) {
    const std::string name = TypeCatalogue::DemangledName(type);
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        // Only separators outside angle brackets move the start: in "a::b::Box<c::D>" it goes to
        // 3, then 6, and the one inside the brackets is ignored.
        if (depth == 0 && name.compare(i, 2, "::") == 0) start = i + 2;
    }
    return name.substr(start);
}

} // namespace

std::string TypeExtensions::GetFriendlyName(std::type_index type) {
    for (const auto& [builtIn, name] : kBuiltIn) {
        if (builtIn == type) return name;
    }
    const TypeInfo* info = TypeCatalogue::Find(type);
    if (!info) return ShortCppName(type);
    if (!info->IsGeneric()) return info->Name();
    std::string name = info->GenericDefinitionName();
    // Cuts the arity suffix, so "List`1" becomes "List"; a name that starts with the tick is left
    // whole.
    if (const std::size_t tick = name.find('`'); tick != std::string::npos && tick >= 1) name.resize(tick);
    name += '<';
    for (std::size_t i = 0; i < info->GenericArguments().size(); ++i) {
        if (i > 0) name += ',';
        // Recursion handles nested generics: a "List`1" of a "List`1" of std::int32_t gives
        // "List<List<Int32>>".
        name += GetFriendlyName(info->GenericArguments()[i]);
    }
    name += '>';
    return name;
}

bool TypeExtensions::SpecificallyDefinesAttribute(std::type_index type, std::string_view attribute) {
    const TypeInfo* info = TypeCatalogue::Find(type);
    // Looks only at the attributes on the type's own entry, without visiting base types; a type
    // the catalogue doesn't know gives false.
    return info != nullptr && info->Attributes().find(attribute) != info->Attributes().end();
}

} // namespace quarnis
