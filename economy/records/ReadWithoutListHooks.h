#pragma once
// JSON hooks for a reward class whose list stays missing unless the text has one: the list member is
// dropped before the members are read, so an absent list reads as none rather than as the empty list a
// new object starts with. Register the class with PLATFORM_REGISTER_TYPE(...).Extension(typeid(
// base::json::JsonTypeHooks), &ReadWithoutListHooks<T, &T::_list>::Table) from inside its reach.

#include "base/json/JsonReadContext.h"
#include "base/json/JsonTypeHooks.h"
#include "base/json/JsonWriteContext.h"

#include <string>

namespace quarnis {

template <class T, auto ListMember>
struct ReadWithoutListHooks {
    static void Write(base::json::JsonWriteContext& context, const void* object, const std::string* typeName) {
        context.WriteObject(*static_cast<const T*>(object), typeName);
    }
    static void Populate(base::json::JsonReadContext& context, void* object) {
        T& target = *static_cast<T*>(object);
        (target.*ListMember).reset();
        context.PopulateObject(target);
    }
    static constexpr base::json::JsonTypeHooks Table{&Write, &Populate};
};

} // namespace quarnis
