#pragma once
// The fade-out of a renderer, a component built later that implements this interface; combat finds it
// on the unit's objects.

#include "base/signals/Signal.h"

namespace quarnis {

class IRendererFadeOut {
public:
    virtual ~IRendererFadeOut() = default;

    // Fades over `fadeTime` seconds after waiting `delay` seconds; the plain form uses the component's
    // own authored time and delay.
    virtual void FadeOutImplementation(float fadeTime, float delay) = 0;
    virtual void FadeOutImplementation() = 0;
    // Dispatched when a fade-out has finished.
    virtual base::signals::Signal<>& FadeComplete() = 0;
};

} // namespace quarnis
