#pragma once
// The keyed-list operations every stat shares. Keys compare ordinally; the empty key is a key like any
// other. A stat cleared at every full refresh keeps its keys' storage as spare keys, so that setting the
// same owners again allocates nothing, however long their keys.

#include "combat/units/AModifierItem.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace quarnis {

struct ModifierLists {
    using SpareKeys = std::vector<std::string>;

    // Replaces the value of the first item with that key, in its place, or appends a new item, whose key
    // reuses a spare key's storage when there is one.
    template <class T>
    static void Set(std::vector<ModifierItemOf<T>>& list, std::string_view id, T value, SpareKeys* spare = nullptr) {
        for (ModifierItemOf<T>& item : list) {
            if (item.ID() == id) {
                item.SetValue(value);
                return;
            }
        }
        if (spare != nullptr && !spare->empty()) {
            std::string key = std::move(spare->back());
            spare->pop_back();
            key.assign(id);
            list.emplace_back(std::move(key), value);
            return;
        }
        list.emplace_back(std::string(id), value);
    }
    // Empties the list; its keys' storage goes to the spare keys.
    template <class T>
    static void Clear(std::vector<ModifierItemOf<T>>& list, SpareKeys& spare) {
        for (ModifierItemOf<T>& item : list) spare.push_back(item.TakeID());
        list.clear();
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
