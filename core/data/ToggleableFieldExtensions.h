#pragma once
// Values out of toggleable fields, and lists of values to and from lists of fields. The sequences are
// lazy views over the source list: each walk reads the list (and the switches) again, so the list
// must outlive them.

#include "core/data/ToggleableField.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <ranges>
#include <type_traits>
#include <vector>

namespace quarnis::Vanto::DataStructures {

// The values of a list of fields, all of them or only those whose switch matches. Unlike
// std::views::filter it caches nothing, so a switch changed between two walks shows in the second.
template <class T>
class ToggleableValueRange {
public:
    using List = std::vector<ToggleableField<T>>;

    class iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = const T&;
        using iterator_concept = std::forward_iterator_tag;

        iterator() = default;
        iterator(const List* list, std::size_t index, std::optional<bool> toggled)
            : _list(list), _index(index), _toggled(toggled) {
            SkipUnwanted();
        }
        const T& operator*() const { return (*_list)[_index].Field(); }
        iterator& operator++() {
            ++_index;
            SkipUnwanted();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a._index == b._index; }

    private:
        void SkipUnwanted() {
            while (_toggled && _index < _list->size() && (*_list)[_index].IsToggled() != *_toggled) ++_index;
        }
        const List* _list = nullptr;
        std::size_t _index = 0;
        std::optional<bool> _toggled;
    };

    ToggleableValueRange(const List& list, std::optional<bool> toggled) : _list(&list), _toggled(toggled) {}
    iterator begin() const { return iterator(_list, 0, _toggled); }
    iterator end() const { return iterator(_list, _list->size(), std::nullopt); }

private:
    const List* _list;
    std::optional<bool> _toggled;
};

struct ToggleableFieldExtensions {
    // The value when the switch is on, else the type's default.
    template <class T>
    static T EvaluateField(const ToggleableField<T>& field) {
        return field.IsToggled() ? field.Field() : T{};
    }

    // The value when the switch is on, else none.
    template <class T>
        requires(!std::is_pointer_v<T>)
    static std::optional<T> ToNullable(const ToggleableField<T>& field) {
        return field.IsToggled() ? std::optional<T>(field.Field()) : std::nullopt;
    }

    template <class T>
    static ToggleableValueRange<T> ToValueList(const std::vector<ToggleableField<T>>& list) {
        return ToggleableValueRange<T>(list, std::nullopt);
    }

    template <class T>
    static ToggleableValueRange<T> ToValueListFiltered(const std::vector<ToggleableField<T>>& list, bool toggled) {
        return ToggleableValueRange<T>(list, toggled);
    }

    // New fields, switched on, made afresh on every walk.
    template <class T>
    static auto ToToggleableList(const std::vector<T>& list) {
        return std::ranges::ref_view(list) |
               std::views::transform([](const T& value) { return ToggleableField<T>(value, true); });
    }
};

} // namespace quarnis::Vanto::DataStructures
