#pragma once
// One side of a swipe: it prepares its screen, moves it to a progress between 0 and 1, and restores it.

#include "view/transitions/SwipeDirection.h"
#include "view/transitions/SwipeMode.h"

namespace quarnis {

class ISwipeTransitionController {
public:
    virtual ~ISwipeTransitionController() = default;

    virtual SwipeDirection Direction() const = 0;
    virtual void SetDirection(SwipeDirection direction) = 0;
    virtual SwipeMode Mode() const = 0;
    virtual void SetMode(SwipeMode mode) = 0;
    virtual void PrepareAnimation() = 0;
    // A direction outside the four is std::out_of_range.
    virtual void Animate(float progress) = 0;
    virtual void CleanUpAfterAnimation() = 0;
};

} // namespace quarnis
