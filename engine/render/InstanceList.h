#pragma once
// Every live instance of a type in creation order: an instance joins in its constructor and leaves
// in its destructor. The engine frees destroyed objects only at safe points, never while a frame
// phase runs, so a system may walk the list by index during a phase; instances made meanwhile join
// at the end.

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class InstanceList {
public:
    static void Join(T* instance) { Items().push_back(instance); }
    static void Leave(T* instance) {
        std::vector<T*>& items = Items();
        items.erase(std::remove(items.begin(), items.end(), instance), items.end());
    }
    static const std::vector<T*>& All() { return Items(); }

private:
    // Never destroyed: instances may outlive the other statics at exit.
    static std::vector<T*>& Items() {
        static auto* items = new std::vector<T*>();
        return *items;
    }
};

} // namespace engine
