#pragma once
// A reveal of a window's reward slots, played once the slots are filled. The run windows name it only
// through this; the meta game's reveal implements it.

namespace quarnis {

class IRewardReveal {
public:
    virtual ~IRewardReveal() = default;

    virtual void PlayRevealEffect() = 0;
};

} // namespace quarnis
