#pragma once
// An ordered list of non-owning handler pointers that may change while it is being walked.
// One pass visits the handlers in list order; a handler that leaves the list during the pass (itself or
// through another) never makes another one be skipped, a handler removed before its turn is not called,
// and a handler added during the pass is called in the same pass, after those already listed.
// Removal during a pass leaves a hole that the outermost pass closes when it ends, so indices stay put;
// a steady pass allocates nothing.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quarnis {

template <class H>
class HandlerList {
public:
    // Appends, also a duplicate.
    void Add(H* handler) {
        if (handler != nullptr) _items.push_back(handler);
    }

    // Appends unless already listed; returns whether it was added.
    bool AddUnique(H* handler) {
        if (handler == nullptr || Contains(handler)) return false;
        _items.push_back(handler);
        return true;
    }

    // Removes the first entry equal to the handler; returns whether there was one.
    bool Remove(H* handler) {
        auto it = std::find(_items.begin(), _items.end(), handler);
        if (handler == nullptr || it == _items.end()) return false;
        if (_passDepth > 0) {
            *it = nullptr;
            _holes = true;
        } else {
            _items.erase(it);
        }
        return true;
    }

    bool Contains(const H* handler) const {
        return handler != nullptr && std::find(_items.begin(), _items.end(), handler) != _items.end();
    }

    std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(_items.begin(), _items.end(), [](H* h) { return h != nullptr; }));
    }
    bool Empty() const { return Count() == 0; }

    void Clear() {
        if (_passDepth > 0) {
            std::fill(_items.begin(), _items.end(), nullptr);
            _holes = true;
        } else {
            _items.clear();
        }
    }

    // Calls visit(handler) for every handler by the pass rule above. An exception from visit ends the pass
    // and leaves the list consistent.
    template <class F>
    void ForEach(F&& visit) {
        PassScope scope(*this);
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (H* h = _items[i]) visit(*h);
        }
    }

private:
    struct PassScope {
        explicit PassScope(HandlerList& list) : _list(list) { ++_list._passDepth; }
        ~PassScope() {
            if (--_list._passDepth == 0 && _list._holes) {
                std::erase(_list._items, nullptr);
                _list._holes = false;
            }
        }
        PassScope(const PassScope&) = delete;
        PassScope& operator=(const PassScope&) = delete;
        HandlerList& _list;
    };

    std::vector<H*> _items;
    int _passDepth = 0;
    bool _holes = false;
};

} // namespace quarnis
