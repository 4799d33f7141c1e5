#pragma once
// The run-time type catalogue: a static table of the program's registered types with their names, module,
// bases and interfaces, attributes and parameterless factory. It stands in for reflection over loaded
// modules: look-up by type, full name or short name, assignability, subtypes and creation by name.
//
// A type registers with one line beside it, at namespace scope in the .cpp that defines its members
// (a registration in a .cpp that nothing else references can be dropped by the linker):
//
//     PLATFORM_REGISTER_TYPE(UDateTime, "Vanto.DataStructures.UDateTime", "Vanto", AUValue)
//         .Attribute("JsonTypeName", "UDateTime");
//
// The base list names every direct base class and interface the catalogue should know; assignability
// follows these links transitively. Registering the same type again replaces the earlier entry's data;
// a full name or a JSON type name ("JsonTypeName" attribute) that another type already holds is refused
// with std::logic_error naming both types, so a clash fails at start-up instead of one type silently
// taking the other's stored data.
// The table is a function-local static, so registrations from static initialisers in any order are safe.
//
// Types belong to modules (ModuleInfo.h), listed in the order they were first named. A module's
// references and display name are registered with one line beside the code of that module:
//
//     PLATFORM_REGISTER_MODULE("Game").References("Vanto").References("Engine");

#include "base/runtime/ModuleInfo.h"
#include "base/runtime/TypeInfo.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace base::runtime {

class TypeCatalogue {
public:
    static const TypeInfo* Find(std::type_index type);
    template <class T>
    static const TypeInfo* Find() {
        return Find(std::type_index(typeid(T)));
    }
    static const TypeInfo* FindByFullName(std::string_view fullName);
    // The first registered type with this short name.
    static const TypeInfo* FindByName(std::string_view shortName);
    // Every registered entry, in registration order.
    static std::vector<const TypeInfo*> All();

    static const ModuleInfo* FindModule(std::string_view name);
    // Every module, in the order it was first named.
    static std::vector<const ModuleInfo*> Modules();
    // The module's types, in registration order.
    static std::vector<const TypeInfo*> TypesOf(const ModuleInfo& module);

    // True when `derived` is `base` or reaches it through registered base links.
    static bool IsAssignableFrom(std::type_index base, std::type_index derived);
    // Every registered type other than `base` that is assignable to it, in registration order.
    static std::vector<const TypeInfo*> SubtypesOf(std::type_index base);

    // A new object of the registered concrete type with this full name (else short name); null for an
    // unknown or abstract type.
    static std::shared_ptr<void> Create(std::string_view name);
    // A new object of `info`'s type as a `Base`; null when it cannot be created or is not a `Base`.
    template <class Base>
    static std::shared_ptr<Base> CreateAs(const TypeInfo& info) {
        std::shared_ptr<void> object = info.Create();
        if (!object) return nullptr;
        void* base = Cast(object.get(), info.Type(), typeid(Base));
        if (!base) return nullptr;
        return std::shared_ptr<Base>(object, static_cast<Base*>(base));
    }
    template <class Base>
    static std::unique_ptr<Base> CreateUniqueAs(const TypeInfo& info) {
        static_assert(std::has_virtual_destructor_v<Base> || !std::is_polymorphic_v<Base>,
                      "a polymorphic base owned by unique_ptr needs a virtual destructor");
        if (!IsAssignableFrom(typeid(Base), info.Type())) return nullptr;
        void* raw = info.CreateRaw();
        if (!raw) return nullptr;
        return std::unique_ptr<Base>(static_cast<Base*>(Cast(raw, info.Type(), typeid(Base))));
    }

    // Converts a pointer to an object of type `from` into a pointer to its base `to` through the
    // registered links; null when `to` is not reachable.
    static void* Cast(void* object, std::type_index from, std::type_index to);

    // The qualified C++ name of a type ("quarnis::Unit"), demangled when the platform can.
    static std::string DemangledName(std::type_index type);

    // The run-time (most-derived) type of an object; for non-polymorphic types the static type.
    template <class T>
    static std::type_index RuntimeType(const T& object) {
        return std::type_index(typeid(object));
    }

private:
    friend class TypeRegistrar;
    friend class ModuleRegistrar;
    // The module entry under the name, made on first use; the caller holds the lock.
    static ModuleInfo& ModuleLocked(std::string_view name);
    // Refuses `fullName` when a type other than `type` holds it; then the entry to fill (made on first use).
    static TypeInfo& Register(std::type_index type, std::string_view fullName);
    // Throws when another type holds `value` under an attribute that names a type in stored data.
    static void CheckUniqueAttributeLocked(const TypeInfo& info, std::string_view key, std::string_view value);
};

// Builds a catalogue entry; the returned handle adds attributes and flags to it.
class TypeRegistrar {
public:
    template <class T, class... Bases>
    static TypeRegistrar Of(std::string_view fullName, std::string_view moduleName) {
        static_assert((std::is_base_of_v<Bases, T> && ...), "every listed base must be a base of the type");
        Description type{typeid(T),
                         &typeid(T),
                         fullName,
                         moduleName,
                         {TypeInfo::BaseLink{typeid(Bases), &UpcastTo<T, Bases>}...},
                         std::is_abstract_v<T>};
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            type.sharedFactory = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
            type.rawFactory = []() -> void* { return new T(); };
            type.deleter = [](void* p) { delete static_cast<T*>(p); };
        }
        return Register(std::move(type));
    }

    const TypeRegistrar& Attribute(std::string_view key, std::string_view value) const;
    // Marks a type abstract that C++ can construct (an abstract base without pure
    // virtual members); it loses its factory.
    const TypeRegistrar& Abstract() const;
    const TypeRegistrar& Extension(std::type_index key, const void* table) const;
    // Visible only inside its module.
    const TypeRegistrar& Internal() const;
    // An instance of a generic definition ("List`1") with these type arguments.
    const TypeRegistrar& GenericInstance(std::string_view definitionName,
                                         std::initializer_list<std::type_index> arguments) const;
    const TypeInfo& Info() const { return *_info; }

private:
    // What Of() learns of a type; the factories are null for types that cannot be made.
    struct Description {
        std::type_index type;
        const std::type_info* cppType;
        std::string_view fullName;
        std::string_view moduleName;
        std::vector<TypeInfo::BaseLink> bases;
        bool abstract = false;
        TypeInfo::SharedFactoryFn sharedFactory = nullptr;
        TypeInfo::RawFactoryFn rawFactory = nullptr;
        TypeInfo::DeleterFn deleter = nullptr;
    };
    static TypeRegistrar Register(Description type);
    explicit TypeRegistrar(TypeInfo& info) : _info(&info) {}
    template <class T, class B>
    static void* UpcastTo(void* p) {
        return static_cast<B*>(static_cast<T*>(p));
    }
    TypeInfo* _info;
};

// Names a module and adds its references and flags.
class ModuleRegistrar {
public:
    explicit ModuleRegistrar(std::string_view name);
    const ModuleRegistrar& References(std::string_view moduleName) const;
    const ModuleRegistrar& DisplayName(std::string_view displayName) const;
    const ModuleRegistrar& Generated() const;

private:
    ModuleInfo* _info;
};

} // namespace base::runtime

#define PLATFORM_RUNTIME_CAT_(a, b) a##b
#define PLATFORM_RUNTIME_CAT(a, b) PLATFORM_RUNTIME_CAT_(a, b)
// PLATFORM_REGISTER_TYPE(Type, "Full.Name", "Module", Bases...) [.Attribute(key, value)...];
#define PLATFORM_REGISTER_TYPE(Type, FullName, ModuleName, ...)                                                        \
    [[maybe_unused]] static const ::base::runtime::TypeRegistrar PLATFORM_RUNTIME_CAT(platformTypeRegistration_,       \
                                                                                      __COUNTER__) =                   \
        ::base::runtime::TypeRegistrar::Of<Type __VA_OPT__(, ) __VA_ARGS__>(FullName, ModuleName)
// PLATFORM_REGISTER_MODULE("Name") [.References("Other")...];
#define PLATFORM_REGISTER_MODULE(Name)                                                                                 \
    [[maybe_unused]] static const ::base::runtime::ModuleRegistrar PLATFORM_RUNTIME_CAT(                               \
        platformModuleRegistration_, __COUNTER__) = ::base::runtime::ModuleRegistrar(Name)
