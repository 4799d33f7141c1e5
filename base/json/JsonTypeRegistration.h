#pragma once
// PLATFORM_REGISTER_JSON_TYPE: the catalogue registration line of PLATFORM_REGISTER_TYPE plus the JSON
// hooks, for types that may stand in a polymorphic position of a JSON document (or be read by run-time
// type). Attributes chain on as usual:
//
//     PLATFORM_REGISTER_JSON_TYPE(ItemReward, "Game.Rewards.ItemReward", "Game", AReward)
//         .Attribute("JsonTypeName", "ItemRew");

#include "base/json/JsonReadContext.h"
#include "base/json/JsonTypeHooks.h"
#include "base/json/JsonWriteContext.h"
#include "base/runtime/TypeCatalogue.h"

namespace base::json {

template <class T>
struct JsonTypeHooksFor {
    static void Write(JsonWriteContext& context, const void* object, const std::string* typeName) {
        context.WriteObject(*static_cast<const T*>(object), typeName);
    }
    static void Populate(JsonReadContext& context, void* object) { context.PopulateObject(*static_cast<T*>(object)); }
    static constexpr JsonTypeHooks Table{&Write, &Populate};
};

} // namespace base::json

#define PLATFORM_REGISTER_JSON_TYPE(Type, FullName, ModuleName, ...)                                                   \
    PLATFORM_REGISTER_TYPE(Type, FullName, ModuleName __VA_OPT__(, ) __VA_ARGS__)                                      \
        .Extension(typeid(::base::json::JsonTypeHooks), &::base::json::JsonTypeHooksFor<Type>::Table)
