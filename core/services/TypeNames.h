#pragma once
// Class names as the log headers and error messages print them: the demangled name without its
// namespaces ("quarnis::DefaultGame" -> "DefaultGame"; template arguments keep their own short names).

#include <string>
#include <typeindex>
#include <typeinfo>

namespace quarnis {

class TypeNames {
public:
    static std::string ShortName(std::type_index type);

    template <class T>
    static std::string ShortName() {
        return ShortName(std::type_index(typeid(T)));
    }

    // "a::b::C<d::E>" -> "C<E>": drops every qualifier, at every nesting level.
    static std::string StripNamespaces(const std::string& name);
};

} // namespace quarnis
