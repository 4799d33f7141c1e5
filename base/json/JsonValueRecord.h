#pragma once
// Marks a record (a type read through JsonMembers) as a value type. Ordinary records are populated in
// place: members absent from the text keep what they held. A value record is instead replaced as a
// whole: wherever one is read (a member, a list element, a root) a default-constructed value is filled
// from the text and then assigned, so "{}" reads as the default value, never as the old one.
//
// Mark a type either with a static member, which needs no include of this library:
//
//     struct Money { static constexpr bool kJsonValueType = true; ... };
//
// or, for a type that cannot be edited, by specialising the trait:
//
//     template <> struct base::json::IsValueRecord<Money> : std::true_type {};

#include <type_traits>

namespace base::json {

template <class T>
    struct IsValueRecord : std::bool_constant < requires {
    requires T::kJsonValueType;
} > {};

template <class T>
inline constexpr bool IsValueRecordV = IsValueRecord<T>::value;

} // namespace base::json
