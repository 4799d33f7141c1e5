#pragma once
// Readable type names ("Dictionary<String,List<Int32>>") and declared-attribute tests, read from the
// type catalogue. GetFriendlyName<T>() also takes C++ types the catalogue does not hold: the built-in
// numbers, bool and std::string by their platform names (int is Int32, float Single, ...),
// std::vector as List, std::map and std::unordered_map as Dictionary, arrays as their element's name
// and "[]"; any other type by its demangled name without its namespaces.

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace quarnis {

struct TypeExtensions {
    // A catalogue type by its short name, a generic instance as its definition's name cut at the first
    // "`" (from position 1 on), then "<", its arguments' friendly names joined by ",", ">".
    static std::string GetFriendlyName(std::type_index type);
    template <class T>
    static std::string GetFriendlyName();

    // Whether the attribute is declared on the type itself (not inherited through its bases).
    static bool SpecificallyDefinesAttribute(std::type_index type, std::string_view attribute);
};

namespace detail {

template <class T>
struct FriendlyName {
    static std::string Get() { return TypeExtensions::GetFriendlyName(typeid(T)); }
};
template <class T, class A>
struct FriendlyName<std::vector<T, A>> {
    static std::string Get() { return "List<" + FriendlyName<T>::Get() + ">"; }
};
template <class K, class V, class C, class A>
struct FriendlyName<std::map<K, V, C, A>> {
    static std::string Get() { return "Dictionary<" + FriendlyName<K>::Get() + "," + FriendlyName<V>::Get() + ">"; }
};
template <class K, class V, class H, class E, class A>
struct FriendlyName<std::unordered_map<K, V, H, E, A>> {
    static std::string Get() { return "Dictionary<" + FriendlyName<K>::Get() + "," + FriendlyName<V>::Get() + ">"; }
};
template <class T, std::size_t N>
struct FriendlyName<std::array<T, N>> {
    static std::string Get() { return FriendlyName<T>::Get() + "[]"; }
};
template <class T, std::size_t N>
struct FriendlyName<T[N]> {
    static std::string Get() { return FriendlyName<T>::Get() + "[]"; }
};
template <class T>
struct FriendlyName<T[]> {
    static std::string Get() { return FriendlyName<T>::Get() + "[]"; }
};

} // namespace detail

template <class T>
std::string TypeExtensions::GetFriendlyName() {
    return detail::FriendlyName<T>::Get();
}

} // namespace quarnis
