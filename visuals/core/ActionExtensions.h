#pragma once
// Runs a callback (a delegate, a function object or a function pointer) only when it is set.

#include <utility>

namespace quarnis {

struct ActionExtensions {
    template <class Action, class... Args>
    static void SafeInvoke(const Action& action, Args&&... args) {
        if (action) action(std::forward<Args>(args)...);
    }
};

} // namespace quarnis
