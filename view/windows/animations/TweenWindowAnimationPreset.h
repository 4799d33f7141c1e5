#pragma once
// Designer data: the tween animations of a window's content, background and foreground parts.

#include "view/windows/animations/AWindowTweenAnimation.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <vector>

namespace quarnis {

class TweenWindowAnimationPreset : public engine::Asset {
public:
    using Animations = std::vector<std::shared_ptr<AWindowTweenAnimation>>;

    Animations Content;
    Animations Background;
    Animations Foreground;

    template <class V>
    void Fields(V& v) {
        v("Content", Content);
        v("Background", Background);
        v("Foreground", Foreground);
    }
};

} // namespace quarnis
