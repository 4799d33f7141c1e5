#pragma once
// A shop section and the rectangle the scroller brings into view for it. Pairs are equal by their tab,
// hash to the tab's number and print as the tab's name.

#include "view/hub/ShopTab.h"

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <cstddef>
#include <functional>
#include <string>

namespace quarnis {

struct ShopTabRectPair {
    ShopTabRectPair() = default;
    explicit ShopTabRectPair(ShopTab section) : tab(section) {}

    ShopTab tab = ShopTab::Unknown;
    engine::Ref<engine::RectTransform> rect;

    ShopTab Tab() const { return tab; }
    engine::RectTransform* Rect() const { return rect.Get(); }
    // The tab's enum name; the number for a value without one.
    std::string ToString() const;

    friend bool operator==(const ShopTabRectPair& a, const ShopTabRectPair& b) { return a.tab == b.tab; }

    template <class V>
    void Fields(V& v) {
        v("tab", tab);
        v("rect", rect);
    }
};

} // namespace quarnis

template <>
struct std::hash<quarnis::ShopTabRectPair> {
    std::size_t operator()(const quarnis::ShopTabRectPair& pair) const noexcept {
        return static_cast<std::size_t>(static_cast<int>(pair.tab));
    }
};
