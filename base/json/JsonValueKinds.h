/*
 * Compile-time tests that recognise containers and pointers by partial specialisation, with
 * concepts for numbers and dictionary keys. The traits match the exact type, so a const or
 * reference type, or a class derived from a container, gives false; strip qualifiers before
 * asking.
 */
#pragma once
// Traits that sort the member kinds the serializer supports.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace base::json {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsUniquePtr : std::false_type {};
template <class T, class D>
struct IsUniquePtr<std::unique_ptr<T, D>> : std::true_type {};

// C++ counts bool as arithmetic, so it is excluded by name; character types still pass as numbers.
template <class T>
concept JsonNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

// Dictionary keys written as JSON member names.
template <class K>
concept JsonKey = std::is_same_v<K, std::string> || std::is_integral_v<K> || std::is_enum_v<K>;

} // namespace base::json
