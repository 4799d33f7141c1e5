#pragma once
// Per-type execution order of components: lower runs first in every pass (wake, enable, start,
// fixed step, update, late update, pause, quit); equal orders run in creation order.
// A type states its order with `static constexpr int kExecutionOrder = -1000;` (inherited by its
// subclasses), or code sets it with ExecutionOrder::Set<T>(order), which wins for exactly that type.
// This is type configuration, not world state: World::Reset keeps it.

#include <typeindex>
#include <typeinfo>

namespace engine {

class ExecutionOrder {
public:
    template <class T>
    static void Set(int order) {
        SetFor(typeid(T), order);
    }
    template <class T>
    static int Of() {
        int order = 0;
        if (TryGetFor(typeid(T), order)) return order;
        if constexpr (requires { T::kExecutionOrder; }) {
            return T::kExecutionOrder;
        } else {
            return 0;
        }
    }
    static void SetFor(std::type_index type, int order);
    static bool TryGetFor(std::type_index type, int& order);
};

} // namespace engine
