#pragma once
// A priority list borrowed from a shared pool for one operation. GetList hands out an empty list (a
// cached one when the pool has one); the handle disposes it when it goes out of scope, also when the
// operation throws, and gives it back to the pool unless it grew beyond MaxCount.

#include "core/data/ITempCollection.h"
#include "core/data/ObjectCachePool.h"
#include "core/data/PriorityList.h"

#include <memory>
#include <ranges>

namespace quarnis {

template <class T>
class TempPriorityList : public PriorityList<T>, public ITempCollection<T> {
public:
    struct Release {
        void operator()(TempPriorityList* list) const {
            list->Dispose();
            std::unique_ptr<TempPriorityList> owned(list);
            if (owned->Capacity() <= owned->MaxCount) Pool().Return(std::move(owned));
        }
    };
    using Handle = std::unique_ptr<TempPriorityList, Release>;

    // The largest capacity a disposed list may have and still go back to the pool.
    int MaxCount = 254;

    TempPriorityList() = default;
    explicit TempPriorityList(int count) : PriorityList<T>(count) {}
    template <std::ranges::input_range Range>
    explicit TempPriorityList(const Range& items) : PriorityList<T>(items) {}

    static Handle GetList() { return Handle(Pool().Get().release()); }
    template <std::ranges::input_range Range>
    static Handle GetList(const Range& items) {
        std::unique_ptr<TempPriorityList> list;
        if (!Pool().TryTake(list)) return Handle(new TempPriorityList(items));
        list->AddRange(items);
        return Handle(list.release());
    }
    static Handle GetList(int count) {
        std::unique_ptr<TempPriorityList> list;
        if (!Pool().TryTake(list)) return Handle(new TempPriorityList(count));
        list->Reserve(count);
        return Handle(list.release());
    }

    // Adding through the collection interface keeps the order too.
    void Add(const T& item) override { PriorityList<T>::Add(item); }
    void Dispose() override { this->Clear(); }

    // One pool per item type, with room for 10 lists. It holds only empty lists, so nothing in it
    // needs resetting between worlds.
    static ObjectCachePool<TempPriorityList>& Pool() {
        static ObjectCachePool<TempPriorityList> pool(10, [] { return std::make_unique<TempPriorityList>(); });
        return pool;
    }
};

} // namespace quarnis
