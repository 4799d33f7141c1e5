#pragma once
// The keyed-list operations every stat shares. Keys compare ordinally; the empty key is a key like any
// other.

#include "combat/units/AModifierItem.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace quarnis {

struct ModifierLists {
    // Replaces the value of the first item with that key, in its place, or appends a new item.
    template <class T>
    static void Set(std::vector<ModifierItemOf<T>>& list, std::string_view id, T value) {
        for (ModifierItemOf<T>& item : list) {
            if (item.ID() == id) {
                item.SetValue(value);
                return;
            }
        }
        list.emplace_back(std::string(id), value);
    }
    template <class T>
    static bool TryGet(const std::vector<ModifierItemOf<T>>& list, std::string_view id, T& value) {
        for (const ModifierItemOf<T>& item : list) {
            if (item.ID() == id) {
                value = item.Value();
                return true;
            }
        }
        value = T{};
        return false;
    }
    template <class T>
    static void RemoveAll(std::vector<ModifierItemOf<T>>& list, std::string_view id) {
        std::erase_if(list, [id](const ModifierItemOf<T>& item) { return item.ID() == id; });
    }
    template <class T>
    static bool RemoveFirst(std::vector<ModifierItemOf<T>>& list, std::string_view id) {
        auto found =
            std::find_if(list.begin(), list.end(), [id](const ModifierItemOf<T>& item) { return item.ID() == id; });
        if (found == list.end()) return false;
        list.erase(found);
        return true;
    }
};

} // namespace quarnis
