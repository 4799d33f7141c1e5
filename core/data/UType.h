#pragma once
// A type reference that can be stored: the type's full name and module as text ("Full.Name, Module"),
// resolved through the type catalogue after loading. A name the catalogue no longer knows resolves to
// no type, silently.

#include "base/runtime/TypeCatalogue.h"
#include "base/runtime/TypeInfo.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace quarnis::Vanto::DataStructures {

class UType final {
public:
    UType() = default;
    // No type is accepted and stores an empty reference.
    UType(const base::runtime::TypeInfo* type) { SetType(type); }

    // A registered class type; a type that is not a class throws std::invalid_argument
    // "'<full name>' is not a class type." (parameter "value"); an unregistered type gives no type.
    template <class T>
    static UType Of() {
        const base::runtime::TypeInfo* info = base::runtime::TypeCatalogue::Find<T>();
        if constexpr (!std::is_class_v<T>) {
            std::string name = info ? info->FullName() : std::string(typeid(T).name());
            throw std::invalid_argument("'" + name + "' is not a class type. (Parameter 'value')");
        }
        return UType(info);
    }

    const base::runtime::TypeInfo* Type() const { return _type; }
    void SetType(const base::runtime::TypeInfo* type) {
        _type = type;
        _ClassRef = GetClassRef(type);
    }
    operator const base::runtime::TypeInfo*() const { return _type; }

    // Empty for no type, else "Full.Name, Module".
    static std::string GetClassRef(const base::runtime::TypeInfo* type);
    // The full name, or "(None)".
    std::string ToString() const;
    bool Equals(const UType& other) const { return _type == other._type; }
    friend bool operator==(const UType& a, const UType& b) { return a.Equals(b); }
    std::int32_t GetHashCode() const;

    template <class V>
    void Fields(V& v) {
        v("_ClassRef", _ClassRef);
    }
    void OnBeforeSerialize() {}
    void OnAfterDeserialize();

private:
    std::string _ClassRef;
    const base::runtime::TypeInfo* _type = nullptr;
};

} // namespace quarnis::Vanto::DataStructures
