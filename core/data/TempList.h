#pragma once
// A plain list borrowed from a shared pool for one operation, for look-ups that would otherwise
// allocate a list per call. The handle empties the list and gives it back when it goes out of scope.

#include "core/data/ITempCollection.h"
#include "core/data/ObjectCachePool.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace quarnis {

template <class T>
class TempList : public ITempCollection<T> {
public:
    struct Release {
        void operator()(TempList* list) const {
            list->Dispose();
            std::unique_ptr<TempList> owned(list);
            if (owned->_items.capacity() <= MaxCount) Pool().Return(std::move(owned));
        }
    };
    using Handle = std::unique_ptr<TempList, Release>;

    // Lists that grew beyond this are freed instead of cached.
    static constexpr std::size_t MaxCount = 254;

    static Handle Get() { return Handle(Pool().Get().release()); }

    void Add(const T& item) override { _items.push_back(item); }
    void Dispose() override { _items.clear(); }
    std::vector<T>& Items() { return _items; }
    const std::vector<T>& Items() const { return _items; }

    static ObjectCachePool<TempList>& Pool() {
        static ObjectCachePool<TempList> pool(10, [] { return std::make_unique<TempList>(); });
        return pool;
    }

private:
    std::vector<T> _items;
};

} // namespace quarnis
