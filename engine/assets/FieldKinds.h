#pragma once
// Which kind of serialized field a C++ type is, for the field reader and writer: records (a class
// with `Fields`, or a value type described by a free `DescribeFields(v, value)`), lists and arrays,
// asset references (shared_ptr or Ref to an Asset), scene references (Ref or raw pointer to a scene
// object or component), references to any scene object or component (Ref<Object>), and owned, possibly
// polymorphic records (unique_ptr or shared_ptr).

#include "base/runtime/Members.h"
#include "engine/assets/MathFields.h"
#include "engine/core/Ref.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Asset;
class Component;
class Object;
class SceneObject;

namespace fields {

template <class T>
concept DescribedExternally = requires(base::runtime::MemberProbe& v, T& t) {
    DescribeFields(v, t);
};
template <class T>
concept Record = base::runtime::HasFields<T> || DescribedExternally<T>;

// Visits a record's fields: its own hook, else the free description.
template <class T, class V>
void Walk(T& t, V& v) {
    if constexpr (base::runtime::HasFields<T>) {
        base::runtime::VisitFields(t, v);
    } else {
        DescribeFields(v, t);
    }
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsUnique : std::false_type {};
template <class T>
struct IsUnique<std::unique_ptr<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct Pointee {};
template <class T>
struct Pointee<Ref<T>> {
    using Type = T;
};
template <class T>
struct Pointee<std::shared_ptr<T>> {
    using Type = T;
};
template <class T>
struct Pointee<std::unique_ptr<T>> {
    using Type = T;
};
template <class T>
struct Pointee<T*> {
    using Type = T;
};
template <class T>
using PointeeOf = typename Pointee<T>::Type;

template <class T>
concept SceneTarget = std::derived_from<T, SceneObject> || std::derived_from<T, Component>;
template <class T>
concept AssetTarget = std::derived_from<T, Asset>;

// The field kinds that hold pointers.
template <class T>
concept SharedAssetField = IsShared<T>::value && AssetTarget<PointeeOf<T>>;
template <class T>
concept RefAssetField = IsRef<T>::value && AssetTarget<PointeeOf<T>>;
template <class T>
concept SceneRefField = (IsRef<T>::value && SceneTarget<PointeeOf<T>>) ||
                        (std::is_pointer_v<T> && SceneTarget<std::remove_pointer_t<T>>);
// A Ref<Object> names a scene object, or one of its components when its path says "#Type".
template <class T>
concept AnyObjectRefField = IsRef<T>::value && std::is_same_v<PointeeOf<T>, Object>;
template <class T>
concept OwnedRecordField = (IsUnique<T>::value || IsShared<T>::value) && !AssetTarget<PointeeOf<T>>;

} // namespace fields
} // namespace engine
