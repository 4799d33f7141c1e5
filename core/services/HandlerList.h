#pragma once
// An ordered list of non-owning handler pointers that may change while it is being walked.
// One pass visits the handlers in list order; a handler that leaves the list during the pass (itself or
// through another) never makes another one be skipped, a handler removed before its turn is not called,
// and a handler added during the pass is called in the same pass, after those already listed.
// Removal during a pass leaves a hole that the outermost pass closes when it ends, so indices stay put;
// a steady pass allocates nothing.
//
// A handler that is an engine object (through whichever interface it was added) is never called once it
// is destroyed: the pass that meets it takes it out as a removal would. Until then it is counted, but
// neither found nor removed, so that a new handler at the same address is not mistaken for it.

#include "base/runtime/LivenessToken.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quarnis {

template <class H>
class HandlerList {
public:
    // Appends, also a duplicate.
    void Add(H* handler) {
        if (handler != nullptr) _items.push_back({handler, base::runtime::LivenessOf(handler)});
    }

    // Appends unless already listed; returns whether it was added.
    bool AddUnique(H* handler) {
        if (handler == nullptr || Contains(handler)) return false;
        Add(handler);
        return true;
    }

    // Removes the first entry equal to the handler; returns whether there was one.
    bool Remove(H* handler) {
        const std::size_t i = IndexOf(handler);
        if (i == _items.size()) return false;
        if (_passDepth > 0) {
            _items[i].handler = nullptr;
            _holes = true;
        } else {
            _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return true;
    }

    bool Contains(const H* handler) const { return IndexOf(handler) != _items.size(); }

    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(_items.begin(), _items.end(), [](const Item& item) { return item.handler != nullptr; }));
    }
    bool Empty() const { return Count() == 0; }

    void Clear() {
        if (_passDepth > 0) {
            for (Item& item : _items) item.handler = nullptr;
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
            H* h = _items[i].handler;
            if (h == nullptr) continue;
            if (!_items[i].liveness.IsAlive()) {
                _items[i].handler = nullptr;
                _holes = true;
                continue;
            }
            visit(*h);
        }
    }

private:
    struct Item {
        H* handler;
        base::runtime::LivenessToken liveness;
    };

    // The index of the first live entry of the handler; the count of entries when there is none.
    std::size_t IndexOf(const H* handler) const {
        auto it = std::find_if(_items.begin(), _items.end(), [handler](const Item& item) {
            return handler != nullptr && item.handler == handler && item.liveness.IsAlive();
        });
        return static_cast<std::size_t>(it - _items.begin());
    }

    struct PassScope {
        explicit PassScope(HandlerList& list) : _list(list) { ++_list._passDepth; }
        ~PassScope() {
            if (--_list._passDepth == 0 && _list._holes) {
                std::erase_if(_list._items, [](const Item& item) { return item.handler == nullptr; });
                _list._holes = false;
            }
        }
        PassScope(const PassScope&) = delete;
        PassScope& operator=(const PassScope&) = delete;
        HandlerList& _list;
    };

    std::vector<Item> _items;
    int _passDepth = 0;
    bool _holes = false;
};

} // namespace quarnis
