#pragma once
// A window's backdrop: renders what lies behind the window into a texture before it opens and gives
// the texture back once it has closed. The window controller enables and disables the component with
// the window and calls the two operations; each CreateBackground is followed by one ReleaseBackground.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class AWindowBlurredBackground : public engine::ScriptBehaviour {
public:
    virtual void CreateBackground() = 0;
    virtual void ReleaseBackground() = 0;

    template <class V>
    void Fields(V&) {}

protected:
    AWindowBlurredBackground() = default;
};

} // namespace quarnis
