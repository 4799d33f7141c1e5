#pragma once
// Typed look-up in an argument list of polymorphic objects (raw or smart pointers).

#include <memory>
#include <typeinfo>
#include <vector>

namespace quarnis {

struct ParamsExtensions {
    // The first element that is a T (T itself, derived from it, or implementing it). An absent list or no
    // match gives nullptr and false; absent elements never match.
    template <class T, class Ptr>
    static bool TryGetParam(const std::vector<Ptr>* args, T*& value) {
        return Find(args, value, [](auto* element) { return dynamic_cast<T*>(element); });
    }

    // The same, but only an element whose run-time class is exactly T matches. Absent elements are
    // skipped rather than read.
    template <class T, class Ptr>
    static bool TryGetExactParam(const std::vector<Ptr>* args, T*& value) {
        return Find(args, value, [](auto* element) -> T* {
            return typeid(*element) == typeid(T) ? dynamic_cast<T*>(element) : nullptr;
        });
    }

private:
    template <class T, class Ptr, class Match>
    static bool Find(const std::vector<Ptr>* args, T*& value, Match match) {
        value = nullptr;
        if (args == nullptr) return false;
        for (const Ptr& element : *args) {
            if (!element) continue;
            if (T* found = match(std::to_address(element))) {
                value = found;
                return true;
            }
        }
        return false;
    }
};

} // namespace quarnis
