#pragma once
// Reuse of an owned collection: cleared when it exists, made when it does not.

namespace quarnis::Vanto::Utils::Helpers {

struct CollectionHelper {
    // Ptr is a std::unique_ptr or std::shared_ptr to a list, queue or dictionary.
    template <class Ptr>
    static typename Ptr::element_type& ClearOrCreateNew(Ptr& currentValue) {
        using Collection = typename Ptr::element_type;
        if (!currentValue)
            currentValue = Ptr(new Collection());
        else
            Clear(*currentValue);
        return *currentValue;
    }

private:
    template <class C>
    static void Clear(C& collection) {
        if constexpr (requires { collection.clear(); })
            collection.clear();
        else
            collection = C(); // std::queue has no clear
    }
};

} // namespace quarnis::Vanto::Utils::Helpers
