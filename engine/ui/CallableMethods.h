#pragma once
// The methods that data may call: designer-bound events (PersistentEvent.h) name a target component
// and a method by name, and only a method registered here, beside its type's catalogue line, can be
// named:
//
//     ENGINE_REGISTER_TYPE(Counter, "Game.Counter", "Game", engine::ScriptBehaviour);
//     ENGINE_REGISTER_METHOD(Counter, Add);
//
// A method of a type is found on its subclasses too (through the catalogue's base links), a
// subclass's own registration first. Methods take no arguments for now.

#include "base/runtime/TypeCatalogue.h"
#include "engine/core/Component.h"

#include <functional>
#include <string_view>
#include <typeindex>

namespace engine {

class CallableMethods {
public:
    using Invoker = std::function<void(Component&)>;

    // Registers (or replaces) a method of a component type under a name.
    static void Register(std::type_index type, std::string_view name, Invoker invoker);
    template <class T>
    static bool Register(std::string_view name, void (T::*method)()) {
        Register(typeid(T), name, [method](Component& target) { (dynamic_cast<T&>(target).*method)(); });
        return true;
    }

    // The method of that name for the target's run-time type, or null.
    static const Invoker* Find(const Component& target, std::string_view name);
};

} // namespace engine

#define ENGINE_REGISTER_METHOD(Type, Method)                                                                           \
    [[maybe_unused]] static const bool PLATFORM_RUNTIME_CAT(engineMethodRegistration_, __COUNTER__) =                  \
        ::engine::CallableMethods::Register<Type>(#Method, &Type::Method)
