/*
 * Splits a controller's contract into hooks that bring news in and three const queries that report
 * the state it holds.
 */
#pragma once
// The hooks and states a screen service drives on a screen's controller.

#include "view/screens/ScreenParams.h"

#include "engine/routines/Routine.h"

namespace quarnis {

class IScreenController {
public:
    virtual ~IScreenController() = default;

    // A routine, so the work may span frames; the caller steps it until MoveNext() returns false.
    virtual engine::Routine InitializeScreen() = 0;
    virtual void PrepareScreen(const ScreenParams& list) = 0;
    virtual void OnScreenOccludedChange(bool occluded) = 0;
    virtual void OnScreenActiveChange(bool active) = 0;
    virtual void OnScreenFocusChange(bool hasFocus) = 0;
    virtual void OnScreenOpened() = 0;
    virtual void OnScreenReady() = 0;
    virtual void OnScreenClosing() = 0;
    virtual bool IsOccluded() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool HasFocus() const = 0;
};

} // namespace quarnis
