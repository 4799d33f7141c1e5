#pragma once
// A task with children: the base of composites and decorators. Children are owned and kept in order;
// the child order is what composites name by index.

#include "platform/behaviour/Task.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform::behaviour {

class ParentTask : public Task {
public:
    // Returns the child; only before the tree is loaded (the tree numbers its tasks once), and only one
    // under a decorator (std::logic_error otherwise).
    Task& AddChild(std::unique_ptr<Task> child);
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(AddChild(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Task& Child(int index) const { return *_children[static_cast<std::size_t>(index)]; }

    template <class V>
    void Fields(V& v) {
        Task::Fields(v);
        v("children", _children);
        if constexpr (engine::ReadsData<V>) {
            for (std::size_t i = 0; i < _children.size(); ++i) {
                if (!_children[i])
                    engine::RefuseData(v, "children[" + std::to_string(i) + "]", "a child cannot be null");
            }
        }
    }

private:
    std::vector<std::unique_ptr<Task>> _children;
};

} // namespace platform::behaviour
