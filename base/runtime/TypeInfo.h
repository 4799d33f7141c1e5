#pragma once
// One entry of the run-time type catalogue: the names, bases, attributes and factory of a registered
// type. Entries are made by TypeRegistrar (TypeCatalogue.h) and live for the whole process, so a
// `const TypeInfo*` can be kept.

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace base::runtime {

class TypeInfo {
public:
    // Converts a pointer to an object of the registered type into a pointer to one of its direct bases.
    using UpcastFn = void* (*)(void*);
    // A new object of the type, owned by the shared pointer (which points at the object itself).
    using SharedFactoryFn = std::shared_ptr<void> (*)();
    // A new object of the type allocated with new; the caller owns it and frees it through a base with a
    // virtual destructor, or with DeleteRaw.
    using RawFactoryFn = void* (*)();
    using DeleterFn = void (*)(void*);

    struct BaseLink {
        std::type_index type;
        UpcastFn upcast;
    };

    explicit TypeInfo(std::type_index type) : _type(type) {}

    std::type_index Type() const { return _type; }
    // The C++ type information the registration was made from (its class bases included); null for an
    // entry that no registration has filled.
    const std::type_info* CppType() const { return _cppType; }
    // The last segment of the full name ("Vanto.DataStructures.UDateTime" -> "UDateTime").
    const std::string& Name() const { return _name; }
    const std::string& FullName() const { return _fullName; }
    const std::string& ModuleName() const { return _moduleName; }
    // Direct base classes and interfaces, in the order they were listed.
    const std::vector<BaseLink>& Bases() const { return _bases; }
    bool IsAbstract() const { return _abstract; }
    bool CanCreate() const { return _sharedFactory != nullptr; }
    // Visible outside its module (true unless registered as internal).
    bool IsExported() const { return _exported; }
    // An instance of a generic definition, such as a class template instance.
    bool IsGeneric() const { return _generic; }
    // For a generic instance: the definition's name ("List`1") and the type arguments, in order.
    const std::string& GenericDefinitionName() const { return _genericDefinition; }
    const std::vector<std::type_index>& GenericArguments() const { return _genericArguments; }

    // Attributes are text values under a text key (e.g. "JsonTypeName" -> "UDateTime").
    const std::map<std::string, std::string, std::less<>>& Attributes() const { return _attributes; }
    // With inherit, an attribute missing here is looked up through the bases, first base first.
    bool TryGetAttribute(std::string_view key, std::string& out, bool inherit = false) const;

    // Parameterless construction; null for abstract types and types registered without a factory.
    std::shared_ptr<void> Create() const { return _sharedFactory ? _sharedFactory() : nullptr; }
    void* CreateRaw() const { return _rawFactory ? _rawFactory() : nullptr; }
    void DeleteRaw(void* object) const {
        if (_deleter && object) _deleter(object);
    }

    // Slot for other libraries (the JSON layer) to hang per-type hooks on, filled by the same registration
    // line; keyed by the hook table's own type.
    const void* Extension(std::type_index key) const;

private:
    friend class TypeCatalogue;
    friend class TypeRegistrar;

    std::type_index _type;
    const std::type_info* _cppType = nullptr;
    std::string _name;
    std::string _fullName;
    std::string _moduleName;
    std::vector<BaseLink> _bases;
    bool _abstract = false;
    bool _exported = true;
    bool _generic = false;
    std::string _genericDefinition;
    std::vector<std::type_index> _genericArguments;
    std::map<std::string, std::string, std::less<>> _attributes;
    SharedFactoryFn _sharedFactory = nullptr;
    RawFactoryFn _rawFactory = nullptr;
    DeleterFn _deleter = nullptr;
    std::map<std::type_index, const void*> _extensions;
};

} // namespace base::runtime
