#pragma once
// What the shop's tab scroller needs of the menus' scroller: a tweened or immediate scroll to a
// rectangle, to the top or to the bottom, each reporting its end once through the callback, and a
// cancel that ends the running scroll.

#include "engine/ui/RectTransform.h"

#include <functional>

namespace quarnis {

class IAutoScroller {
public:
    using Callback = std::function<void()>;

    virtual ~IAutoScroller() = default;
    virtual void ScrollTo(const engine::RectTransform* target, bool immediate, Callback completedCallback) = 0;
    virtual void ScrollToTop(bool immediate, Callback completedCallback) = 0;
    virtual void ScrollToBottom(bool immediate, Callback completedCallback) = 0;
    virtual void CancelScroll() = 0;
};

} // namespace quarnis
