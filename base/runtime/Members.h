#pragma once
// Member descriptions: a class lists its serialized members once, with a visitor, and every serializer
// walks that list. Two hooks are kept apart because the sets differ:
//
//   template <class V> void Fields(V& v)       designer-set fields the engine serializes (assets, templates)
//   template <class V> void JsonMembers(V& v)  members written to JSON, under their JSON names
//
// A visitor is called as
//   v("name", field);                                  a member stored in a field
//   v("list", _list, Former{"_list", "backingList"});  also read under older names
//   v.Property("name", getter, setter);                a member read and written through functions
// A derived class visits its base's members first by calling `Base::JsonMembers(v);` (or `Fields`).
//
// Callbacks, each optional and found by name: `OnBeforeSerialize()` / `OnAfterDeserialize()` around the
// engine's serialization, `OnSerializing()` / `OnDeserialized()` around JSON writing and reading.
//
// Hooks and callbacks may be private when the class befriends `base::runtime::MemberAccess`.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace base::runtime {

// Older names under which a member may be found when reading (never written).
class Former {
public:
    static constexpr std::size_t Capacity = 4;

    constexpr Former() = default;
    constexpr Former(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) {
            if (_count < Capacity) _names[_count++] = name;
        }
    }

    constexpr const std::string_view* begin() const { return _names.data(); }
    constexpr const std::string_view* end() const { return _names.data() + _count; }
    constexpr std::size_t size() const { return _count; }
    constexpr bool Contains(std::string_view name) const {
        for (std::string_view n : *this) {
            if (n == name) return true;
        }
        return false;
    }

private:
    std::array<std::string_view, Capacity> _names{};
    std::size_t _count = 0;
};

// A visitor that accepts every member form; used only to detect the hooks.
struct MemberProbe {
    template <class T>
    void operator()(std::string_view, T&) {}
    template <class T>
    void operator()(std::string_view, T&, const Former&) {}
    template <class G, class S>
    void Property(std::string_view, G&&, S&&) {}
};

struct MemberAccess {
    template <class T, class V>
    static auto Fields(T& t, V& v) -> decltype(t.Fields(v)) {
        return t.Fields(v);
    }
    template <class T, class V>
    static auto JsonMembers(T& t, V& v) -> decltype(t.JsonMembers(v)) {
        return t.JsonMembers(v);
    }
    template <class T>
    static auto OnBeforeSerialize(T& t) -> decltype(t.OnBeforeSerialize()) {
        return t.OnBeforeSerialize();
    }
    template <class T>
    static auto OnAfterDeserialize(T& t) -> decltype(t.OnAfterDeserialize()) {
        return t.OnAfterDeserialize();
    }
    template <class T>
    static auto OnSerializing(T& t) -> decltype(t.OnSerializing()) {
        return t.OnSerializing();
    }
    template <class T>
    static auto OnDeserialized(T& t) -> decltype(t.OnDeserialized()) {
        return t.OnDeserialized();
    }
};

template <class T>
concept HasFields = requires(T& t, MemberProbe& v) {
    MemberAccess::Fields(t, v);
};
template <class T>
concept HasJsonMembers = requires(T& t, MemberProbe& v) {
    MemberAccess::JsonMembers(t, v);
};
template <class T>
concept HasBeforeSerialize = requires(T& t) {
    MemberAccess::OnBeforeSerialize(t);
};
template <class T>
concept HasAfterDeserialize = requires(T& t) {
    MemberAccess::OnAfterDeserialize(t);
};
template <class T>
concept HasOnSerializing = requires(T& t) {
    MemberAccess::OnSerializing(t);
};
template <class T>
concept HasOnDeserialized = requires(T& t) {
    MemberAccess::OnDeserialized(t);
};

template <class T, class V>
void VisitFields(T& t, V& v) {
    if constexpr (HasFields<T>) MemberAccess::Fields(t, v);
}
template <class T, class V>
void VisitJsonMembers(T& t, V& v) {
    if constexpr (HasJsonMembers<T>) MemberAccess::JsonMembers(t, v);
}

// Each call does nothing for a type without the callback.
template <class T>
void CallBeforeSerialize(T& t) {
    if constexpr (HasBeforeSerialize<T>) MemberAccess::OnBeforeSerialize(t);
}
template <class T>
void CallAfterDeserialize(T& t) {
    if constexpr (HasAfterDeserialize<T>) MemberAccess::OnAfterDeserialize(t);
}
template <class T>
void CallOnSerializing(T& t) {
    if constexpr (HasOnSerializing<T>) MemberAccess::OnSerializing(t);
}
template <class T>
void CallOnDeserialized(T& t) {
    if constexpr (HasOnDeserialized<T>) MemberAccess::OnDeserialized(t);
}

} // namespace base::runtime
