#pragma once
// What the equipment screen asks of the scroll view of its grid: the top of the content, or a point of
// it, brought to the view; `onCompleted` runs once the scroll has ended (within the call for an
// immediate one).

#include "engine/math/Vector3.h"

#include <functional>

namespace quarnis {

class IGridScroller {
public:
    using Callback = std::function<void()>;

    virtual ~IGridScroller() = default;
    virtual void ScrollToTop(bool immediate, const Callback& onCompleted) = 0;
    // `position` is a world point of the content; it comes to the middle of the view, as far as the
    // content reaches.
    virtual void ScrollTo(engine::Vector3 position, bool immediate, const Callback& onCompleted) = 0;
};

} // namespace quarnis
